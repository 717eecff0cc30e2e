/*
 * Pins two physics bodies together with a Box2D revolute joint found through two node paths.
 * Changes pass through request_change, which rebuilds at once or queues the node until the end of
 * the step; either way apply_end_of_step drops the old joint before building.
 */
#include "engine/physics/PinJoint.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/physics/CollisionObject.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

namespace ff {

FF_IMPLEMENT_CLASS(PinJoint)

void PinJoint::bind(ClassInfo& c) {
    c.property("node_a", &PinJoint::get_node_a, &PinJoint::set_node_a);
    c.property("node_b", &PinJoint::get_node_b, &PinJoint::set_node_b);
    c.property("disable_collision", &PinJoint::disable_collision);
    c.method("release", &PinJoint::release, CALL_SCRIPT);
}

PinJoint::~PinJoint() { destroy_joint(); }

void PinJoint::set_node_a(const String& path) {
    node_a_ = path;
    request_change();
}

void PinJoint::set_node_b(const String& path) {
    node_b_ = path;
    request_change();
}

void PinJoint::release() {
    node_a_.clear();
    node_b_.clear();
    request_change();
}

// The ends may be siblings that join the tree after this node: ready waits for them all.
void PinJoint::_ready() {
    Node2D::_ready();
    request_change();
}

// The joint goes first, while get_tree still leads to the world that must retire it.
void PinJoint::_exit_tree() {
    destroy_joint();
    Node2D::_exit_tree();
}

void PinJoint::request_change() {
    // Paths set before ready build nothing; _ready asks again once.
    if (!is_inside_tree() || !is_ready()) return;
    PhysicsWorld& world = PhysicsWorld::get(*get_tree());
    if (world.must_queue())
        world.queue_joint(this);
    else
        apply_end_of_step();
}

void PinJoint::apply_end_of_step() {
    destroy_joint();
    if (is_inside_tree() && !node_a_.empty() && !node_b_.empty()) build();
}

CollisionObject* PinJoint::end(const String& path) const {
    auto* o = dynamic_cast<CollisionObject*>(get_node_or_null(path));
    // Areas live in another Box2D world, and a joint cannot span two.
    if (!o || !o->get_b2_body() || o->get_kind() == CollisionObject::Kind::AREA) {
        log_warning(cat(get_path(), ": 关节的一端 ", path, " 不是世界里的物体，关节不连接"));
        return nullptr;
    }
    return o;
}

void PinJoint::build() {
    CollisionObject* a = end(node_a_);
    CollisionObject* b = end(node_b_);
    if (!a || !b) return;
    if (a == b) {
        log_warning(cat(get_path(), ": 关节两端是同一物体，关节不连接"));
        return;
    }
    b2RevoluteJointDef def;
    // The anchor is the node's global position at this moment.
    def.Initialize(a->get_b2_body(), b->get_b2_body(), physics::to_m(get_global_position()));
    def.collideConnected = !disable_collision;
    // An id, not a pointer, so joint_gone can look the node up.
    def.userData.pointer = uintptr_t(get_instance_id().raw());
    joint_ = a->get_b2_body()->GetWorld()->CreateJoint(&def);
    // Creating a joint does not wake bodies, and sleeping ones would ignore it.
    a->get_b2_body()->SetAwake(true);
    b->get_b2_body()->SetAwake(true);
}

void PinJoint::destroy_joint() {
    if (!joint_) return;
    b2Joint* j = joint_;
    joint_ = nullptr;
    // Box2D is not told of it again when a body goes.
    j->GetUserData().pointer = 0;
    if (get_tree()) PhysicsWorld::get(*get_tree()).retire_joint(j);
}

// Box2D is already freeing the joint, so it must not be retired as well.
void PinJoint::joint_lost() { joint_ = nullptr; }

}  // namespace ff
