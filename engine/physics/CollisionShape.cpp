/*
 * Keeps one slot of the parent CollisionObject in step with this node. Entering the tree claims
 * the slot and leaving gives it back; in between, setters and changes of the node's own transform
 * resend the whole state through push().
 */
#include "engine/physics/CollisionShape.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"

namespace ff {

FF_IMPLEMENT_CLASS(CollisionShape)

void CollisionShape::bind(ClassInfo& c) {
    c.property("disabled", &CollisionShape::is_disabled, &CollisionShape::set_disabled);
    c.property("one_way_collision", &CollisionShape::is_one_way_collision, &CollisionShape::set_one_way_collision);
    c.method("set_disabled", &CollisionShape::set_disabled, CALL_SCRIPT | CALL_ANIMATION);
    c.method("is_disabled", &CollisionShape::is_disabled, CALL_SCRIPT);
    c.method("set_one_way_collision", &CollisionShape::set_one_way_collision, CALL_SCRIPT);
}

void CollisionShape::set_shape(const Shape2D& shape) {
    shape_ = shape;
    push();
}

void CollisionShape::set_disabled(bool disabled) {
    if (disabled_ == disabled) return;
    disabled_ = disabled;
    push();
}

void CollisionShape::set_one_way_collision(bool one_way) {
    if (one_way_ == one_way) return;
    one_way_ = one_way;
    push();
}

void CollisionShape::_enter_tree() {
    Node2D::_enter_tree();
    auto* owner = dynamic_cast<CollisionObject*>(get_parent());
    if (!owner) {
        log_warning(cat(get_path(), ": 碰撞形状必须是碰撞物体的直接子节点"));
        return;
    }
    // Held as an id, so push() and _exit_tree() look the owner up again and skip it when the
    // lookup gives null.
    owner_ = owner->get_instance_id();
    slot_ = owner->add_slot();
    push();
}

void CollisionShape::_exit_tree() {
    if (auto* owner = object_cast<CollisionObject>(owner_)) owner->remove_slot(slot_);
    owner_ = {};
    slot_ = -1;
    Node2D::_exit_tree();
}

void CollisionShape::_transform_changed(bool own) {
    Node2D::_transform_changed(own);
    // The slot gets get_transform(), not the global one, so other changes need no resend.
    if (own) push();
}

void CollisionShape::push() {
    auto* owner = object_cast<CollisionObject>(owner_);
    // Before entry, after exit or under a wrong parent, setters only store; _enter_tree() sends
    // the stored values.
    if (!owner || slot_ < 0) return;
    std::vector<CollisionObject::ShapeDesc> shapes;
    // NONE sends an empty list and keeps the slot claimed.
    if (shape_.kind != Shape2D::NONE) shapes.push_back({shape_, get_transform(), one_way_});
    owner->set_slot(slot_, std::move(shapes), disabled_);
}

}  // namespace ff
