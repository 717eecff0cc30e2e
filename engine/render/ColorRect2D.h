// ColorRect2D: a filled rectangle in the world, from the node's origin (its
// top-left corner) over `size`. Named apart from the UI's ColorRect.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {

class ColorRect2D : public Node2D {
    FF_CLASS(ColorRect2D, Node2D)
public:
    static void bind(ClassInfo& c);

    ColorRect2D() = default;
    ColorRect2D(Vector2 size, Color color) : size_(size), color_(color) {}

    Vector2 get_size() const { return size_; }
    void set_size(Vector2 s) { size_ = s; }
    Color get_color() const { return color_; }
    void set_color(Color c) { color_ = c; }

protected:
    void _draw(Canvas& canvas) override;

private:
    Vector2 size_{64, 64};
    Color color_;
};

}  // namespace ff
