/*
 * Keeps a node's place as separate position, rotation and scale, and turns global requests into
 * local ones. The setters store the value first and then call propagate_item_transform_changed, so
 * handlers read the new place. Global values are worked out on demand from the parent item's
 * global transform and are not stored here.
 */
#include "engine/scene/Node2D.h"

#include "engine/core/ClassInfo.h"

namespace ff {

FF_IMPLEMENT_CLASS(Node2D)

void Node2D::bind(ClassInfo& c) {
    c.property("position", &Node2D::get_position, &Node2D::set_position);
    c.property("rotation", &Node2D::get_rotation, &Node2D::set_rotation);
    c.property("scale", &Node2D::get_scale, &Node2D::set_scale);
    c.property("global_position", &Node2D::get_global_position, &Node2D::set_global_position);
    c.method("get_position", &Node2D::get_position, CALL_SCRIPT);
    c.method("set_position", &Node2D::set_position, CALL_SCRIPT | CALL_ANIMATION);
    c.method("get_rotation", &Node2D::get_rotation, CALL_SCRIPT);
    c.method("set_rotation", &Node2D::set_rotation, CALL_SCRIPT | CALL_ANIMATION);
    c.method("get_scale", &Node2D::get_scale, CALL_SCRIPT);
    c.method("set_scale", &Node2D::set_scale, CALL_SCRIPT | CALL_ANIMATION);
    c.method("get_global_position", &Node2D::get_global_position, CALL_SCRIPT);
    c.method("set_global_position", &Node2D::set_global_position, CALL_SCRIPT);
}

// Setting what is already there tells nobody: movers re-set their place
// every step, and each telling walks the whole subtree.
void Node2D::set_position(Vector2 p) {
    if (p == position_) return;
    position_ = p;
    propagate_item_transform_changed(true);
}

void Node2D::set_rotation(double radians) {
    if (radians == rotation_) return;
    rotation_ = radians;
    propagate_item_transform_changed(true);
}

void Node2D::set_scale(Vector2 s) {
    if (s == scale_) return;
    scale_ = s;
    propagate_item_transform_changed(true);
}

// Splits the matrix into the three stored parts, so skew in t is lost when get_transform rebuilds
// it. It notifies once for the whole change, even when nothing differs.
void Node2D::set_transform(const Transform2D& t) {
    position_ = t.origin;
    rotation_ = t.get_rotation();
    scale_ = t.get_scale();
    propagate_item_transform_changed(true);
}

Node2D* Node2D::get_parent_2d() const { return dynamic_cast<Node2D*>(get_parent()); }

Transform2D Node2D::get_global_transform() const { return get_global_item_transform(); }

void Node2D::set_global_transform(const Transform2D& t) {
    const CanvasItem* p = get_parent_item();
    // Solves parent * local = t for the local transform. Without a parent item, t is already
    // local.
    set_transform(p ? p->get_global_item_transform().affine_inverse() * t : t);
}

void Node2D::set_global_position(Vector2 p) {
    const CanvasItem* parent = get_parent_item();
    // With a parent at (100, 50) scaled by 2 and not rotated, global (120, 50) becomes local (10,
    // 0).
    set_position(parent ? parent->get_global_item_transform().affine_inverse().xform(p) : p);
}

}  // namespace ff
