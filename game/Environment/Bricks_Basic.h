// Bricks_Basic: a breakable brick of a map (group "Bricks"), a solid block
// that bullets, blasts and blows wear down through damage(Power) and that
// leaves the scene when its health is gone.
#pragma once

#include "engine/physics/StaticBody.h"

namespace ff::game {

class Bricks_Basic : public StaticBody {
    FF_CLASS(Bricks_Basic, StaticBody)
public:
    static void bind(ClassInfo& c);

    Bricks_Basic();

    int Health = 3;
    bool is_Broken = false;

    void damage(int Power);
};

}  // namespace ff::game
