// Brick_Stone02: a large stone block. Cracked at its last hit point; it
// breaks with a flash into a double heap of stone higher up.
#pragma once

#include "game/Environment/Bricks_Basic.h"

namespace ff::game {

class Brick_Stone02 : public Bricks_Basic {
    FF_CLASS(Brick_Stone02, Bricks_Basic)
public:
    enum Type { Stone01, Stone02 };
    static Node* build();
    Brick_Stone02();
};

}  // namespace ff::game
