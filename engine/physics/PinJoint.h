// PinJoint: pins two bodies together at the joint's own position, free to
// turn about it (a Box2D revolute joint). The ends are node paths from the
// joint; an empty path lets go of that end. The joint is made and unmade
// through the world's change queue, so a change asked for inside a step
// (a hit delivered as a contact) waits for the end of it. When either body
// leaves the world the joint goes with it and stays gone.
#pragma once

#include "engine/scene/Node2D.h"

class b2Joint;

namespace ff {

class CollisionObject;

class PinJoint : public Node2D {
    FF_CLASS(PinJoint, Node2D)
public:
    static void bind(ClassInfo& c);
    PinJoint() = default;
    explicit PinJoint(String name) { set_name(name); }
    ~PinJoint() override;

    // Bodies pinned to each other do not collide, as a hinge's two leaves.
    bool disable_collision = true;

    const String& get_node_a() const { return node_a_; }
    void set_node_a(const String& path);
    const String& get_node_b() const { return node_b_; }
    void set_node_b(const String& path);
    // Lets go of both ends.
    void release();
    // Whether the Box2D joint holds now.
    bool is_holding() const { return joint_ != nullptr; }

    // ---- for the world ----
    void apply_end_of_step();
    // Box2D destroyed the joint with one of its bodies.
    void joint_lost();

protected:
    void _ready() override;
    void _exit_tree() override;

private:
    void request_change();
    void build();
    void destroy_joint();
    CollisionObject* end(const String& path) const;

    String node_a_, node_b_;
    b2Joint* joint_ = nullptr;
};

}  // namespace ff
