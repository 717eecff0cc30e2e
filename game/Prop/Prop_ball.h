// Prop_ball: a ball lying about a room; it rolls when pushed and shot but
// never breaks.
#pragma once

#include "engine/physics/RigidBody.h"

namespace ff::game {

class Prop_ball : public RigidBody {
    FF_CLASS(Prop_ball, RigidBody)
public:
    static void bind(ClassInfo& c);
    static Node* build();
    static constexpr double RADIUS = 16;

    // Bullets and blasts call it; a ball takes no harm.
    void damage(int) {}
};

}  // namespace ff::game
