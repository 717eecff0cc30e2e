/*
 * Fills the control's whole rectangle with one stored colour, which scripts and animations can
 * change through the bound setter.
 */
#include "engine/ui/ColorRect.h"

#include "engine/render/Canvas.h"

namespace ff {

FF_IMPLEMENT_CLASS(ColorRect)

void ColorRect::bind(ClassInfo& c) {
    c.property("color", &ColorRect::get_frame_color, &ColorRect::set_frame_color);
    c.method("set_frame_color", &ColorRect::set_frame_color, CALL_SCRIPT | CALL_ANIMATION);
}

void ColorRect::_draw(Canvas& canvas) { canvas.draw_rect(Rect2(Vector2(), get_size()), color_); }

}  // namespace ff
