// StaticBody: level geometry that never moves by itself. A surface that
// moves in place (a belt) carries what stands on it at its constant velocity.
#pragma once

#include "engine/physics/CollisionObject.h"

namespace ff {

class StaticBody : public CollisionObject {
    FF_CLASS(StaticBody, CollisionObject)
public:
    static void bind(ClassInfo& c);
    StaticBody() = default;
    explicit StaticBody(String name) { set_name(name); }
    Kind get_kind() const override { return Kind::STATIC; }

    Vector2 constant_linear_velocity;  // px/s; the body itself stays put
    Vector2 velocity_at(Vector2) const override { return constant_linear_velocity; }
};

}  // namespace ff
