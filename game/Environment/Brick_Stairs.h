// Brick_Stairs: wooden stairs of a room. They wear down silently
// under hits, burn through their temperature node, and break into splinters.
#pragma once

#include "game/Environment/Bricks_Basic.h"

namespace ff::game {

class Brick_Stairs : public Bricks_Basic {
    FF_CLASS(Brick_Stairs, Bricks_Basic)
public:
    enum Type { Stair01 };
    static Node* build();
    Brick_Stairs();
};

}  // namespace ff::game
