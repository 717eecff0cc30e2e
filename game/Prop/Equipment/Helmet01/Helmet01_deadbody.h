// Helmet01_deadbody: a broken helmet flying off its wearer. It shows the
// helmet's picture, falls through characters onto the ground and frees
// itself once it leaves the screen.
#pragma once

#include "engine/physics/RigidBody.h"

namespace ff::game {

class Helmet01_deadbody : public RigidBody {
    FF_CLASS(Helmet01_deadbody, RigidBody)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Equipment/Helmet01/Helmet01_Deadbody".
    static Node* build();

    static constexpr Vector2 SIZE{12, 8};

    void set_deadbody_sprite(const String& tex);
};

}  // namespace ff::game
