/*
 * Draws a Range's share as a box growing from the left, with an optional percentage centred on
 * top. Box and text both derive from get_as_ratio() on each draw, so no geometry is kept here. One
 * helper builds the text style, so measuring and drawing agree.
 */
#include "engine/ui/ProgressBar.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/TextDraw.h"

#include <algorithm>
#include <cmath>

namespace ff {

FF_IMPLEMENT_CLASS(ProgressBar)

namespace {

TextStyle percent_style(const Control& c) {
    TextStyle s;
    s.face = c.get_font("font");
    s.size = c.get_font_size("font_size");
    s.color = c.get_color("font_color");
    return s;
}

}  // namespace

void ProgressBar::bind(ClassInfo& c) {
    c.property("percent_visible", &ProgressBar::is_percent_visible, &ProgressBar::set_percent_visible);
}

ProgressBar::ProgressBar(String name) : Range(std::move(name)) {}

void ProgressBar::set_percent_visible(bool on) {
    if (on == percent_visible_) return;
    percent_visible_ = on;
    update_minimum_size();
}

String ProgressBar::get_percent_text() const {
    // Rounds down, so a share of 99.6 reads "99%". The tiny addend is for products such as 0.29 *
    // 100, which lands just below 29 in doubles and would show as 28.
    return cat(int(std::floor(get_as_ratio() * 100 + 1e-9)), "%");
}

Rect2 ProgressBar::get_fill_rect() const {
    const StyleBoxRef fg = get_stylebox("fg");
    // The fill's own border stays whole; the rest grows with the value.
    const double edges = fg->get_minimum_size().x;
    // At width 200 with edges of 10, half way gives round(0.5 * 190) = 95 and a box 105 wide. A
    // share that rounds to 0 gives an empty rect, which _draw skips.
    const double grow = std::round(get_as_ratio() * std::max(0.0, get_size().x - edges));
    return grow > 0 ? Rect2(0, 0, grow + edges, get_size().y) : Rect2();
}

Vector2 ProgressBar::get_minimum_size() const {
    const Vector2 bg = get_stylebox("bg")->get_minimum_size();
    const Vector2 fg = get_stylebox("fg")->get_minimum_size();
    Vector2 m(std::max(bg.x, fg.x), std::max(bg.y, fg.y));
    if (percent_visible_) {
        // Measured with a fixed "100%", not the present text, so the minimum does not shift as the
        // value changes.
        const Vector2 text = text_cache().measure(percent_style(*this), "100%");
        m = {std::max(m.x, text.x), std::max(m.y, text.y)};
    }
    return m;
}

void ProgressBar::_draw(Canvas& canvas) {
    get_stylebox("bg")->draw(canvas, Rect2(Vector2(), get_size()));
    const Rect2 fill = get_fill_rect();
    if (fill.size.x > 0) get_stylebox("fg")->draw(canvas, fill);
    if (percent_visible_) {
        const TextStyle style = percent_style(*this);
        const String text = get_percent_text();
        const Vector2 size = text_cache().measure(style, text);
        const Vector2 at(std::floor((get_size().x - size.x) / 2), std::floor((get_size().y - size.y) / 2));
        draw_text(canvas, at, text, style);
    }
    Range::_draw(canvas);
}

}  // namespace ff
