// Brick_Wood01: a wooden wall or roof block. Cracked at its last hit
// point, it burns through its temperature node and breaks into splinters.
// The enumeration keeps the level data's order, which is not the sheet's.
#pragma once

#include "game/Environment/Bricks_Basic.h"

namespace ff::game {

class Brick_Wood01 : public Bricks_Basic {
    FF_CLASS(Brick_Wood01, Bricks_Basic)
public:
    enum Type { Wood01, Wood02, Wood03, Roof01, Wood04, Roof02, Roof03, Wood05, Wood06, Roof04 };
    static Node* build();
    Brick_Wood01();
};

}  // namespace ff::game
