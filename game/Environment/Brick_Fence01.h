// Brick_Fence01: a wooden fence of a room. It stops walkers and
// bullets and never breaks, whatever hits it.
#pragma once

#include "game/Environment/Bricks_Basic.h"

namespace ff::game {

class Brick_Fence01 : public Bricks_Basic {
    FF_CLASS(Brick_Fence01, Bricks_Basic)
public:
    static Node* build();
    Brick_Fence01();
};

}  // namespace ff::game
