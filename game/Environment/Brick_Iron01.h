// Brick_Iron01: an iron plate of a room, in three looks. It stops
// walkers and bullets and never breaks.
#pragma once

#include "game/Environment/Bricks_Basic.h"

namespace ff::game {

class Brick_Iron01 : public Bricks_Basic {
    FF_CLASS(Brick_Iron01, Bricks_Basic)
public:
    enum Type { Iron01, Iron02, Iron03 };
    static Node* build();
    Brick_Iron01();
};

}  // namespace ff::game
