// Treasure_Box_02: the alloy box (kind 2): as much alloy as its grade.
#pragma once

#include "game/Prop/Treasure_Box/Treasure_Box_Basic.h"

namespace ff::game {

class Treasure_Box_02 : public Treasure_Box_Basic {
    FF_CLASS(Treasure_Box_02, Treasure_Box_Basic)
public:
    static Node* build();
    void set_treasure() override;
};

}  // namespace ff::game
