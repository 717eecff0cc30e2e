// RayCast: a ray from this node to `cast_to` (in its own frame), updated
// after every physics step while enabled, or at once by force_raycast_update.
#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node2D.h"

namespace ff {

class RayCast : public Node2D {
    FF_CLASS(RayCast, Node2D)
public:
    static void bind(ClassInfo& c);
    RayCast() = default;
    explicit RayCast(String name) { set_name(name); }
    ~RayCast() override;

    bool enabled = true;
    Vector2 cast_to{0, 50};
    uint32_t collision_mask = 1;
    bool exclude_parent = true;
    bool collide_with_bodies = true;
    bool collide_with_areas = false;

    bool is_enabled() const { return enabled; }
    void set_collision_mask_bit(int bit, bool on);
    void add_exception(Node* node);
    void remove_exception(Node* node);
    void clear_exceptions() { exceptions_.clear(); }

    void force_raycast_update();
    bool is_colliding() const { return get_collider() != nullptr; }
    CollisionObject* get_collider() const;
    Vector2 get_collision_point() const { return point_; }
    Vector2 get_collision_normal() const { return normal_; }

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    PhysicsWorld* world_ = nullptr;
    std::vector<ObjectId> exceptions_;
    ObjectId collider_;
    Vector2 point_, normal_;
};

}  // namespace ff
