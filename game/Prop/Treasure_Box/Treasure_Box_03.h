// Treasure_Box_03: the chip box (kind 3): as many chips as its grade.
#pragma once

#include "game/Prop/Treasure_Box/Treasure_Box_Basic.h"

namespace ff::game {

class Treasure_Box_03 : public Treasure_Box_Basic {
    FF_CLASS(Treasure_Box_03, Treasure_Box_Basic)
public:
    static Node* build();
    void set_treasure() override;
};

}  // namespace ff::game
