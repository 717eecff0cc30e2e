/*
 * Shows text that may be translated, wrapped, clipped and partly revealed. Changes to the text,
 * the translate setting or the locale meet in retranslate(), which stores the string to show and
 * asks for a new minimum size. Measuring, counting and drawing all read one cached layout from
 * lines(), which checks by itself whether it is out of date. The visible character count affects
 * drawing only, so revealing text never changes the layout.
 */
#include "engine/ui/Label.h"

#include "engine/core/ClassInfo.h"
#include "engine/io/Utf8.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/LineBreak.h"
#include "engine/ui/UiText.h"

#include <algorithm>
#include <cmath>

namespace ff {

FF_IMPLEMENT_CLASS(Label)

void Label::bind(ClassInfo& c) {
    c.property("text", &Label::get_text, &Label::set_text);
    // This property and percent_visible write the same stored count, so whichever is set last
    // wins.
    c.property("visible_characters", &Label::get_visible_characters, &Label::set_visible_characters);
    c.property("percent_visible", &Label::get_percent_visible, &Label::set_percent_visible);
    c.method("set_text", &Label::set_text, CALL_SCRIPT | CALL_ANIMATION);
    c.method("get_text", &Label::get_text, CALL_SCRIPT);
    c.method("set_visible_characters", &Label::set_visible_characters, CALL_SCRIPT | CALL_ANIMATION);
    c.method("set_percent_visible", &Label::set_percent_visible, CALL_SCRIPT | CALL_ANIMATION);
    c.method("get_line_count", &Label::get_line_count, CALL_SCRIPT);
    c.method("get_total_character_count", &Label::get_total_character_count, CALL_SCRIPT);
}

// With this filter, picking passes over the label to the control beneath it.
Label::Label() { set_mouse_filter(MOUSE_FILTER_IGNORE); }
Label::Label(String name) : Control(std::move(name)) { set_mouse_filter(MOUSE_FILTER_IGNORE); }

void Label::set_text(const String& text) {
    if (text == text_) return;
    text_ = text;
    retranslate();
}

void Label::set_translate(bool on) {
    if (on == translate_) return;
    translate_ = on;
    retranslate();
}

void Label::retranslate() {
    String shown = translate_ ? shown_text(text_) : text_;
    // A change that leaves the shown string the same, such as a locale with no different wording,
    // costs no new layout.
    if (shown == shown_) return;
    shown_ = std::move(shown);
    update_minimum_size();
}

void Label::set_autowrap(bool on) {
    autowrap_ = on;
    update_minimum_size();
}

void Label::set_clip_text(bool on) {
    clip_text_ = on;
    update_minimum_size();
}

void Label::_enter_tree() {
    Control::_enter_tree();
    retranslate();  // the locale may have changed while it was out of the tree
    locale_ = follow_locale(this, [this] { retranslate(); });
}

void Label::_exit_tree() {
    // The callback holds a bare this, so the connection lasts only while the label is in the tree.
    locale_.disconnect();
    Control::_exit_tree();
}

void Label::_size_changed() {
    // Only a new width can change how wrapped text breaks, and with it the height. A change of
    // height alone asks for nothing.
    if (autowrap_ && lines_.wrap != wrap_width()) update_minimum_size();
}

// ---- layout ---------------------------------------------------------------------

// A label not given a width yet does not wrap: it would otherwise grow one
// character wide and as tall as every character, and stay that tall.
double Label::wrap_width() const { return autowrap_ && get_size().x > 0 ? get_size().x : 0.0; }

// Laid out again only when what it depends on changed; theme overrides
// give no notice, so the face and size are part of the check.
const Label::Lines& Label::lines() const {
    // Fills the cache lines_ even though the method is const. Callers get a reference into it, so
    // a later call may change what they hold.
    const TextStyle s = control_text_style(*this);
    const double wrap = wrap_width();
    Lines& l = lines_;
    if (l.wrap == wrap && l.size == s.size && l.face == s.face && l.text == shown_) return l;
    const Font& font = Font::get(s.face, s.size);
    const MeasureText measure = [&font](std::string_view t) { return double(font.measure_width(t)); };
    l.text = shown_;
    l.face = s.face;
    l.size = s.size;
    l.wrap = wrap;
    l.lines = break_lines(shown_, wrap, measure);
    l.widths.clear();
    l.counts.clear();
    for (const String& line : l.lines) {
        l.widths.push_back(font.measure_width(line));
        // Counted in characters, not bytes, to match visible_chars_; a negative length counts as
        // 0.
        l.counts.push_back(int(std::max(0L, utf8_length(line))));
    }
    l.skip = font.get_line_skip();
    l.height = font.get_height();
    return l;
}

int Label::get_line_count() const { return int(lines().lines.size()); }

int Label::get_line_height() const { return lines().skip; }

int Label::get_total_character_count() const {
    const Lines& l = lines();
    int n = 0;
    for (int c : l.counts) n += c;
    return n;
}

// Any negative count becomes -1, which means everything is shown; 0 shows nothing.
void Label::set_visible_characters(int count) { visible_chars_ = count < 0 ? -1 : count; }

void Label::set_percent_visible(double percent) {
    if (!(percent < 1)) {  // NaN too shows everything
        visible_chars_ = -1;
        return;
    }
    // The fraction becomes a count at once, measured against the present text, so set the text
    // first. With 10 characters, 0.25 gives floor(2.5) = 2, which reads back as 0.2.
    visible_chars_ = percent > 0 ? int(std::floor(get_total_character_count() * percent)) : 0;
}

double Label::get_percent_visible() const {
    const int total = get_total_character_count();
    // An empty text counts as fully shown, which also avoids dividing by 0.
    if (visible_chars_ < 0 || total == 0) return 1.0;
    // The stored count may exceed the length of the text, hence the cap.
    return std::min(1.0, double(visible_chars_) / total);
}

Vector2 Label::get_minimum_size() const {
    const Lines& l = lines();
    // Clipped text may be cut to any width, so it claims none, and just one line's height.
    if (clip_text_) return {0, double(l.height)};
    // The last line adds its own height instead of a full skip: 3 lines with skip 20 and height 18
    // need 2 * 20 + 18 = 58.
    const double tall = double(int(l.lines.size()) - 1) * l.skip + l.height;
    // The width is left to whoever sizes the label; the height follows from the width it has now,
    // and _size_changed() asks again when that changes.
    if (autowrap_) return {0, tall};
    const int wide = l.widths.empty() ? 0 : *std::max_element(l.widths.begin(), l.widths.end());
    return {double(wide), tall};
}

// ---- drawing --------------------------------------------------------------------

void Label::_draw(Canvas& canvas) {
    const Lines& l = lines();
    const Vector2 size = get_size();
    const double tall = double(int(l.lines.size()) - 1) * l.skip + l.height;
    // Centring rounds down to whole pixels. Text taller than the label gives a negative y when
    // centred or set at the bottom, so it starts above the top edge.
    double y = valign_ == VALIGN_CENTER ? std::floor((size.y - tall) / 2) : valign_ == VALIGN_BOTTOM ? size.y - tall : 0;
    const TextStyle s = control_text_style(*this);
    // The characters still to draw, or -1 for no limit. With lines of 5 and 4 characters and 7
    // visible, the first is drawn whole, leaving 2, and the second shows its first 2. Reaching 0
    // ends the loop.
    long left = visible_chars_ < 0 ? -1 : visible_chars_;
    for (size_t i = 0; i < l.lines.size() && left != 0; ++i, y += l.skip) {
        const int w = l.widths[i];
        const double x = align_ == ALIGN_CENTER ? std::floor((size.x - w) / 2) : align_ == ALIGN_RIGHT ? size.x - w : 0;
        // Placed by the whole line, so a line being typed out does not move.
        if (left < 0 || left >= l.counts[i]) {
            draw_line(canvas, l.lines[i], {x, y}, s);
            if (left > 0) left -= l.counts[i];
        } else {
            draw_line(canvas, String(utf8_prefix(l.lines[i], left)), {x, y}, s);
            left = 0;
        }
    }
}

void Label::draw_line(Canvas& canvas, const String& line, Vector2 at, TextStyle s) const {
    // A blank line needs no picture; _draw() still moves down past it.
    if (line.empty()) return;
    const TextureRef tex = text_cache().get(s, line);
    if (!clip_text_) {
        canvas.draw_texture(tex, at);
        return;
    }
    // The part of the line's picture inside the label's rect.
    const Vector2 size = get_size();
    // from and to bound the overlap in label coordinates; subtracting at turns it into the
    // matching part of the picture. A 100 wide line at x -10 in a 60 wide label is drawn from 0 to
    // 60, using the picture from 10 to 70.
    const Vector2 from(std::max(at.x, 0.0), std::max(at.y, 0.0));
    const Vector2 to(std::min(at.x + tex->get_width(), size.x), std::min(at.y + tex->get_height(), size.y));
    // The line lies wholly outside the label, so there is nothing to draw.
    if (to.x <= from.x || to.y <= from.y) return;
    canvas.draw_texture_rect_region(tex, Rect2(from, to - from), Rect2(from - at, to - from));
}

}  // namespace ff
