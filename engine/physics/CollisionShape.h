// CollisionShape: gives its parent CollisionObject (it must be a direct
// child) one shape, placed by this node's own transform.
#pragma once

#include "engine/physics/CollisionObject.h"

namespace ff {

class CollisionShape : public Node2D {
    FF_CLASS(CollisionShape, Node2D)
public:
    static void bind(ClassInfo& c);
    CollisionShape() = default;
    explicit CollisionShape(const Shape2D& shape) : shape_(shape) {}

    const Shape2D& get_shape() const { return shape_; }
    void set_shape(const Shape2D& shape);
    bool is_disabled() const { return disabled_; }
    void set_disabled(bool disabled);
    // Only what comes down onto the shape's top (its own up) is held.
    bool is_one_way_collision() const { return one_way_; }
    void set_one_way_collision(bool one_way);

protected:
    void _enter_tree() override;
    void _exit_tree() override;
    void _transform_changed(bool own) override;

private:
    void push();

    Shape2D shape_;
    bool disabled_ = false;
    bool one_way_ = false;
    ObjectId owner_;
    CollisionObject::SlotId slot_ = -1;
};

}  // namespace ff
