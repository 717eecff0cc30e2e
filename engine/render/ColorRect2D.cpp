/*
 * Registers size and colour as properties and draws the filled rectangle from the node's local
 * origin, taking both from the fields at each _draw.
 */
#include "engine/render/ColorRect2D.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/Canvas.h"

namespace ff {

FF_IMPLEMENT_CLASS(ColorRect2D)

void ColorRect2D::bind(ClassInfo& c) {
    c.property("size", &ColorRect2D::get_size, &ColorRect2D::set_size);
    c.property("color", &ColorRect2D::get_color, &ColorRect2D::set_color);
    c.method("set_color", &ColorRect2D::set_color, CALL_SCRIPT | CALL_ANIMATION);
}

void ColorRect2D::_draw(Canvas& canvas) { canvas.draw_rect(Rect2({0, 0}, size_), color_); }

}  // namespace ff
