// ColorRect: a control filled with one colour.
#pragma once

#include "engine/ui/Control.h"

namespace ff {

class ColorRect : public Control {
    FF_CLASS(ColorRect, Control)
public:
    static void bind(ClassInfo& c);

    ColorRect() = default;
    explicit ColorRect(String name, Color color = Color()) : Control(std::move(name)), color_(color) {}

    Color get_frame_color() const { return color_; }
    // Only stores the value: the colour has no effect on size, so no layout is asked for.
    void set_frame_color(Color c) { color_ = c; }

protected:
    void _draw(Canvas& canvas) override;

private:
    // Read by _draw each time it runs.
    Color color_;
};

}  // namespace ff
