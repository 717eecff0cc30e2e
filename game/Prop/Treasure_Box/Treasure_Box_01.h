// Treasure_Box_01: the coin box (kind 1): coins and a few gems, 2 more than the mission's threat level. Trap rooms make it a trap box.
#pragma once

#include "game/Prop/Treasure_Box/Treasure_Box_Basic.h"

namespace ff::game {

class Treasure_Box_01 : public Treasure_Box_Basic {
    FF_CLASS(Treasure_Box_01, Treasure_Box_Basic)
public:
    static Node* build();
    void set_treasure() override;
};

}  // namespace ff::game
