// NPC_Ed: the base's trader, who carries the life bottles. Before the first boss battle it waits at the
// boss map's hotel; the map picks its Current_Dialogue_Theme, puts it in
// mission mode and hears its after_conversation ("NPC_Ed_after_conversation").
#pragma once

#include "game/Character/NPC/NPC_basic.h"

namespace ff::game {

class NPC_Ed : public NPC_basic {
    FF_CLASS(NPC_Ed, NPC_basic)
public:
    static void bind(ClassInfo& c);
    // The character as it stands in a map.
    static Node* build();

    NPC_Ed();

    // Its talks before the boss: "_1" gives an assist charge, "_2" only words.
    Dictionary Dialogue_Map;
};

}  // namespace ff::game
