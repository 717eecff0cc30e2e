// CanvasModulate: tints every item of its canvas layer (night, a dark cave).
// Additive draws (lights) are left out of the tint. With more than one in a
// layer, the first in tree order counts and the others are logged.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {

class CanvasModulate : public Node2D {
    FF_CLASS(CanvasModulate, Node2D)
public:
    static void bind(ClassInfo& c);

    CanvasModulate() = default;
    explicit CanvasModulate(Color color) : color_(color) {}

    Color get_color() const { return color_; }
    void set_color(Color c) { color_ = c; }

private:
    Color color_;
};

}  // namespace ff
