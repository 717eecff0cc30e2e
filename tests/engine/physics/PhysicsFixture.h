// Builders for physics tests: a level node under the root and bodies with
// one shape each, all through the real scene tree.
#pragma once

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/StaticBody.h"
#include "tests/support/Headless.h"

#include <functional>

namespace ff::test {

class PhysicsTest : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        level_ = root()->add_new<Node2D>("Level");
    }
    Node2D* level() { return level_; }
    PhysicsWorld& world() { return PhysicsWorld::get(tree()); }

    // `setup` runs before the body joins the world, as a scene's values do.
    template <class T>
    T* add_body(const String& name, Vector2 pos, const Shape2D& shape, Node* parent = nullptr,
                const std::function<void(T*)>& setup = {}) {
        T* b = new T();
        b->set_name(name);
        b->set_position(pos);
        if (setup) setup(b);
        b->add_child(new CollisionShape(shape));
        (parent ? parent : level_)->add_child(b);
        return b;
    }
    StaticBody* add_static(const String& name, Vector2 pos, const Shape2D& shape) {
        return add_body<StaticBody>(name, pos, shape);
    }
    // A floor whose top is at y = top, from x0 to x1.
    StaticBody* add_floor(double top = 0, double x0 = -2000, double x1 = 2000) {
        return add_static("Floor", {(x0 + x1) / 2, top + 16}, Shape2D::rectangle({x1 - x0, 32}));
    }

private:
    Node2D* level_ = nullptr;
};

}  // namespace ff::test
