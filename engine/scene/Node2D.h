// Node2D: a node with a place in the 2D world. Its transform is relative to
// its CanvasItem parent (a Node2D, or a control it sits on); a plain Node or
// a CanvasLayer in between starts a new chain.
// Visibility, modulate and z come from CanvasItem.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/CanvasItem.h"

namespace ff {

class Node2D : public CanvasItem {
    FF_CLASS(Node2D, CanvasItem)
public:
    static void bind(ClassInfo& c);

    Node2D() = default;
    explicit Node2D(String name) : CanvasItem(std::move(name)) {}

    Vector2 get_position() const { return position_; }
    void set_position(Vector2 p);
    double get_rotation() const { return rotation_; }
    void set_rotation(double radians);
    Vector2 get_scale() const { return scale_; }
    void set_scale(Vector2 s);
    Transform2D get_transform() const { return Transform2D::from(rotation_, position_, scale_); }
    Transform2D get_item_transform() const override { return get_transform(); }
    void set_transform(const Transform2D& t);

    Transform2D get_global_transform() const;
    void set_global_transform(const Transform2D& t);
    Vector2 get_global_position() const { return get_global_transform().origin; }
    void set_global_position(Vector2 p);
    double get_global_rotation() const { return get_global_transform().get_rotation(); }

    // The nearest Node2D ancestor, if the chain reaches one.
    Node2D* get_parent_2d() const;

protected:
    // After this node's transform or an ancestor's changed. `own` tells the
    // node itself from an ancestor.
    virtual void _transform_changed(bool own) {}
    void _item_transform_changed(bool own) override { _transform_changed(own); }

private:

    Vector2 position_;
    double rotation_ = 0;
    Vector2 scale_{1, 1};
};

}  // namespace ff
