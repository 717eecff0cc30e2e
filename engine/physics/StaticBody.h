// StaticBody: level geometry that never moves by itself.
#pragma once

#include "engine/physics/CollisionObject.h"

namespace ff {

class StaticBody : public CollisionObject {
    FF_CLASS(StaticBody, CollisionObject)
public:
    StaticBody() = default;
    explicit StaticBody(String name) { set_name(name); }
    Kind get_kind() const override { return Kind::STATIC; }
};

}  // namespace ff
