/*
 * Casts a ray through the physics world and keeps the latest hit for others to read. Entering the
 * tree registers the node with the world and leaving it unregisters; in between,
 * force_raycast_update builds a filter from the node's settings, runs the query and stores the
 * result. The collider is kept as an id and looked up again on each read.
 */
#include "engine/physics/RayCast.h"

#include "engine/core/ClassInfo.h"

#include <algorithm>

namespace ff {

FF_IMPLEMENT_CLASS(RayCast)

void RayCast::bind(ClassInfo& c) {
    c.property("enabled", &RayCast::enabled);
    c.property("cast_to", &RayCast::cast_to);
    c.method("is_colliding", &RayCast::is_colliding, CALL_SCRIPT);
    c.method("force_raycast_update", &RayCast::force_raycast_update, CALL_SCRIPT);
    c.method("get_collision_point", &RayCast::get_collision_point, CALL_SCRIPT);
    c.method("get_collision_normal", &RayCast::get_collision_normal, CALL_SCRIPT);
}

RayCast::~RayCast() {
    if (world_) world_->remove_ray(this);
}

void RayCast::set_collision_mask_bit(int bit, bool on) { collision_mask = physics::with_layer_bit(collision_mask, bit, on); }

void RayCast::add_exception(Node* node) {
    if (node && std::find(exceptions_.begin(), exceptions_.end(), node->get_instance_id()) == exceptions_.end())
        exceptions_.push_back(node->get_instance_id());
}

void RayCast::remove_exception(Node* node) {
    if (node) std::erase(exceptions_, node->get_instance_id());
}

CollisionObject* RayCast::get_collider() const { return object_cast<CollisionObject>(collider_); }

void RayCast::_enter_tree() {
    Node2D::_enter_tree();
    world_ = &PhysicsWorld::get(*get_tree());
    world_->add_ray(this);
}

void RayCast::_exit_tree() {
    if (world_) world_->remove_ray(this);
    world_ = nullptr;
    collider_ = {};
    Node2D::_exit_tree();
}

void RayCast::force_raycast_update() {
    // Cleared first, so a miss or a ray outside the tree reads as no collision. Point and normal
    // keep their values from the last hit and mean something only while is_colliding() is true.
    collider_ = {};
    if (!world_) return;
    PhysicsWorld::QueryFilter f;
    f.mask = collision_mask;
    f.bodies = collide_with_bodies;
    f.areas = collide_with_areas;
    f.exclude = exceptions_;
    if (exclude_parent && get_parent()) f.exclude.push_back(get_parent()->get_instance_id());
    // Both ends are in world space: an unturned, unscaled node at (100, 20) with cast_to (0, 50)
    // casts from (100, 20) to (100, 70).
    const Transform2D gt = get_global_transform();
    PhysicsWorld::RayHit hit;
    if (world_->intersect_ray(gt.origin, gt.xform(cast_to), f, hit)) {
        collider_ = hit.collider->get_instance_id();
        point_ = hit.position;
        normal_ = hit.normal;
    }
}

}  // namespace ff
