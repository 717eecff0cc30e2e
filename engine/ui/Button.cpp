/*
 * Draws a button's box, icon, text and focus frame, and works out the room they need. The text as
 * set is kept apart from the text as shown: retranslate derives the second from the first, and
 * measuring and drawing use only the second. The current draw mode picks the theme names for box
 * and font colour. content_size feeds both the minimum size and the placing of the content, so the
 * two must count the same icon, gap and text.
 */
#include "engine/ui/Button.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextDraw.h"
#include "engine/ui/UiText.h"

#include <algorithm>
#include <cmath>

namespace ff {

namespace {

const char* box_name(BaseButton::DrawMode m) {
    switch (m) {
    case BaseButton::DRAW_PRESSED: return "pressed";
    case BaseButton::DRAW_HOVER: return "hover";
    case BaseButton::DRAW_DISABLED: return "disabled";
    case BaseButton::DRAW_NORMAL: break;
    }
    return "normal";
}

const char* color_name(BaseButton::DrawMode m) {
    switch (m) {
    case BaseButton::DRAW_PRESSED: return "font_color_pressed";
    case BaseButton::DRAW_HOVER: return "font_color_hover";
    case BaseButton::DRAW_DISABLED: return "font_color_disabled";
    case BaseButton::DRAW_NORMAL: break;
    }
    return "font_color";
}

}  // namespace

FF_IMPLEMENT_CLASS(Button)

void Button::bind(ClassInfo& c) {
    c.property("text", &Button::get_text, &Button::set_text);
    c.method("set_text", &Button::set_text, CALL_SCRIPT | CALL_ANIMATION);
    c.method("get_text", &Button::get_text, CALL_SCRIPT);
}

Button::Button() = default;
Button::Button(String name) : BaseButton(std::move(name)) {}

void Button::set_text(const String& text) {
    // Compares the untranslated text; a change of locale comes in through retranslate instead.
    if (text == text_) return;
    text_ = text;
    retranslate();
}

void Button::retranslate() {
    String shown = shown_text(text_);
    // An unchanged result leaves the minimum size alone, which spares the parent a needless
    // layout.
    if (shown == shown_) return;
    shown_ = std::move(shown);
    update_minimum_size();
}

void Button::set_icon(TextureRef icon) {
    icon_ = std::move(icon);
    update_minimum_size();
}

void Button::_enter_tree() {
    BaseButton::_enter_tree();
    // The locale is followed only while in the tree, so a change made before entering is caught up
    // with here.
    retranslate();
    locale_ = follow_locale(this, [this] { retranslate(); });
}

void Button::_exit_tree() {
    locale_.disconnect();
    BaseButton::_exit_tree();
}

TextStyle Button::text_style() const { return control_text_style(*this, color_name(get_draw_mode())); }

Vector2 Button::content_size() const {
    const Vector2 text = shown_.empty() ? Vector2() : text_cache().measure(text_style(), shown_);
    const Vector2 icon = icon_ ? icon_->get_size() : Vector2();
    // The gap counts only between two things: an icon alone or a text alone adds none.
    const double gap = icon_ && !shown_.empty() ? get_constant("separation") : 0;
    return {icon.x + gap + text.x, std::max(icon.y, text.y)};
}

// The normal box is measured in every state, so hovering or pressing doesn't change the box's part
// of the minimum.
Vector2 Button::get_minimum_size() const { return get_stylebox("normal")->get_minimum_size() + content_size(); }

Rect2 Button::content_rect() const {
    const Rect2 all(Vector2(), get_size());
    // Flat buttons keep the normal box's room, so they line up with the others.
    return get_stylebox(flat_ ? "normal" : box_name(get_draw_mode()))->get_content_rect(all);
}

void Button::draw_content(Canvas& canvas, Rect2 area) const {
    const Vector2 need = content_size();
    double x = area.position.x;
    // Rounded down to keep whole-pixel steps: content 60 wide in an area of 101 starts 20 in.
    // Content wider than the area gets a negative shift and overhangs both sides.
    if (align_ == ALIGN_CENTER) x += std::floor((area.size.x - need.x) / 2);
    if (align_ == ALIGN_RIGHT) x += area.size.x - need.x;
    if (icon_) {
        canvas.draw_texture(icon_, {x, area.position.y + std::floor((area.size.y - icon_->get_height()) / 2)});
        x += icon_->get_width() + get_constant("separation");
    }
    if (shown_.empty()) return;
    const TextStyle s = text_style();
    const Vector2 text = text_cache().measure(s, shown_);
    draw_text(canvas, {x, area.position.y + std::floor((area.size.y - text.y) / 2)}, shown_, s);
}

void Button::_draw(Canvas& canvas) {
    const Rect2 all(Vector2(), get_size());
    if (!flat_) get_stylebox(box_name(get_draw_mode()))->draw(canvas, all);
    draw_content(canvas, content_rect());
    if (has_focus()) get_stylebox("focus")->draw(canvas, all);
}

}  // namespace ff
