// CanvasLayer: a separate canvas drawn in screen space, above or below the
// world (layer 0, drawn through the camera) by its layer number. Items under
// it start their transform, modulate and visibility chains afresh.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace ff {

class CanvasLayer : public Node {
    FF_CLASS(CanvasLayer, Node)
public:
    static void bind(ClassInfo& c);

    CanvasLayer() = default;
    explicit CanvasLayer(int layer) : layer_(layer) {}

    int get_layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }
    Vector2 get_offset() const { return offset_; }
    void set_offset(Vector2 o) { offset_ = o; }
    double get_rotation() const { return rotation_; }
    void set_rotation(double radians) { rotation_ = radians; }
    Vector2 get_scale() const { return scale_; }
    void set_scale(Vector2 s) { scale_ = s; }
    // Layer -> screen.
    Transform2D get_transform() const { return Transform2D::from(rotation_, offset_, scale_); }

private:
    int layer_ = 1;
    Vector2 offset_;
    double rotation_ = 0;
    Vector2 scale_{1, 1};
};

}  // namespace ff
