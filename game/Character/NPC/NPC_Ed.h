// NPC_Ed: the toad of the snack shop, who also brews the life bottles.
// Before the first boss battle he waits at the boss map's hotel, where the
// map picks his theme and hears "NPC_Ed_after_conversation". Any talk counts
// as having met him.
#pragma once

#include "game/Character/NPC/NPC_basic.h"

namespace ff::game {

class NPC_Ed : public NPC_basic {
    FF_CLASS(NPC_Ed, NPC_basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/NPC/NPC_Ed".
    static Node* build();

    NPC_Ed();

    // Its lines, from its dialogue file.
    Dictionary Dialogue_Map;

    void update_NPC_state() override;
    void after_conversation() override;

};

}  // namespace ff::game
