// Treasure_Box_04: the herb box (kind 4): as many herbs as its grade.
#pragma once

#include "game/Prop/Treasure_Box/Treasure_Box_Basic.h"

namespace ff::game {

class Treasure_Box_04 : public Treasure_Box_Basic {
    FF_CLASS(Treasure_Box_04, Treasure_Box_Basic)
public:
    static Node* build();
    void set_treasure() override;
};

}  // namespace ff::game
