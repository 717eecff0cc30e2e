// NPC_Victor: the raccoon of the laboratory, who grows the clones. Before
// the first boss battle he waits at the boss map's hotel, where the map
// picks his theme and hears "NPC_Victor_after_conversation".
#pragma once

#include "game/Character/NPC/NPC_basic.h"

namespace ff::game {

class NPC_Victor : public NPC_basic {
    FF_CLASS(NPC_Victor, NPC_basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/NPC/NPC_Victor".
    static Node* build();

    NPC_Victor();

    // Its lines, from its dialogue file.
    Dictionary Dialogue_Map;

    void update_NPC_state() override;
    void after_conversation() override;

};

}  // namespace ff::game
