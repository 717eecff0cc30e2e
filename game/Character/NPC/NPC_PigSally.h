// NPC_PigSally: the pig of the weapon shop, who flies the bombing runs.
// Before the first boss battle she waits at the boss map's hotel, where the
// map picks her theme and hears "NPC_PigSally_after_conversation"; the
// teaching mission waits for her too.
#pragma once

#include "game/Character/NPC/NPC_basic.h"

namespace ff::game {

class NPC_PigSally : public NPC_basic {
    FF_CLASS(NPC_PigSally, NPC_basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/NPC/NPC_PigSally".
    static Node* build();

    NPC_PigSally();

    // Its lines, from its dialogue file.
    Dictionary Dialogue_Map;

    void update_NPC_state() override;
    void after_conversation() override;

protected:
    void _ready() override;
};

}  // namespace ff::game
