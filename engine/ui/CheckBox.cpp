/*
 * Extends the button with a square before its content, sized from the font. The minimum size and
 * the drawing both reserve the square's side plus one separation, and must stay in step or the
 * text would lose room.
 */
#include "engine/ui/CheckBox.h"

#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

namespace ff {

FF_IMPLEMENT_CLASS(CheckBox)

CheckBox::CheckBox() : CheckBox(String()) {}

CheckBox::CheckBox(String name) : Button(std::move(name)) {
    set_toggle_mode(true);
    set_flat(true);
    set_text_align(ALIGN_LEFT);
}

// As tall as a capital of the text.
double CheckBox::box_side() const { return std::round(get_font_size("font_size") * 0.8); }

Vector2 CheckBox::get_minimum_size() const {
    const Vector2 m = Button::get_minimum_size();
    const double side = box_side();
    // With font size 16 the side is 13; a separation of 4 then adds 17 to the button's width.
    return {m.x + side + get_constant("separation"), std::max(m.y, side)};
}

void CheckBox::_draw(Canvas& canvas) {
    const Rect2 all(Vector2(), get_size());
    if (!is_flat()) get_stylebox("normal")->draw(canvas, all);
    Rect2 area = content_rect();
    const double side = box_side();
    const Rect2 box(area.position.x, area.position.y + std::floor((area.size.y - side) / 2), side, side);
    const Color ink = text_style().color;
    canvas.draw_rect(box, ink, false, 2);
    // Inset by 4 on each side, so a 13 pixel square gets a 5 pixel mark.
    if (is_pressed()) canvas.draw_rect(Rect2(box.position + Vector2(4, 4), box.size - Vector2(8, 8)), ink);
    const double shift = side + get_constant("separation");
    area.position.x += shift;
    // Stops at zero when the control is narrower than the square and its gap.
    area.size.x = std::max(0.0, area.size.x - shift);
    draw_content(canvas, area);
    if (has_focus()) get_stylebox("focus")->draw(canvas, all);
}

}  // namespace ff
