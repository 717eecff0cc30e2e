// Brick_StoneStairs02: stone stairs. They break with a flash but keep
// holding whoever stands on them until they are gone.
#pragma once

#include "game/Environment/Bricks_Basic.h"

namespace ff::game {

class Brick_StoneStairs02 : public Bricks_Basic {
    FF_CLASS(Brick_StoneStairs02, Bricks_Basic)
public:
    static Node* build();
    Brick_StoneStairs02();
};

}  // namespace ff::game
