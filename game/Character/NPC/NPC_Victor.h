// NPC_Victor: the base's doctor, who sends the clones. Before the first boss battle it waits at the
// boss map's hotel; the map picks its Current_Dialogue_Theme, puts it in
// mission mode and hears its after_conversation ("NPC_Victor_after_conversation").
#pragma once

#include "game/Character/NPC/NPC_basic.h"

namespace ff::game {

class NPC_Victor : public NPC_basic {
    FF_CLASS(NPC_Victor, NPC_basic)
public:
    static void bind(ClassInfo& c);
    // The character as it stands in a map.
    static Node* build();

    NPC_Victor();

    // Its talks before the boss: "_1" gives an assist charge, "_2" only words.
    Dictionary Dialogue_Map;
};

}  // namespace ff::game
