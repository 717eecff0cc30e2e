/*
 * Edits one line of UTF-8 text, with the caret and the length limit counted in code points and
 * turned into byte offsets only where text_ is cut or joined. Typed text and editing keys enter
 * through _gui_input, go to insert() or erase(), and end in changed(), which scrolls, shows the
 * caret and then emits. set_text() follows the same steps without the signal. Focus, the editable
 * flag and leaving the tree decide together whether the platform's text input is on. Drawing only
 * reads the scroll offset that follow_caret() keeps.
 */
#include "engine/ui/LineEdit.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Keys.h"
#include "engine/io/Utf8.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/LineBreak.h"
#include "engine/scene/Timer.h"
#include "engine/ui/UiText.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace ff {

namespace {

// The platform's text input (IME, composed characters) for the line edit
// with focus. Seam: at merge this becomes Input::get_singleton().set_text_input(on).
// Typed text never carries line breaks, tabs or other control characters
// into a name or a chat line. They are all single bytes in UTF-8.
String without_controls(std::string_view s) {
    String out;
    out.reserve(s.size());
    // Works byte by byte: the cast keeps bytes from 0x80 up, which a signed char would make
    // negative and drop. "a\tb" becomes "ab", while the two bytes of "é" (C3 A9) both pass.
    for (char ch : s)
        if (uint8_t(ch) >= 0x20 && ch != 0x7F) out += ch;
    return out;
}

// A negative count becomes 0, so the result can serve as a caret bound.
int code_points(std::string_view s) { return int(std::max(0L, utf8_length(s))); }

}  // namespace

FF_IMPLEMENT_CLASS(LineEdit)

void LineEdit::bind(ClassInfo& c) {
    c.property("text", &LineEdit::get_text, &LineEdit::set_text);
    c.property("max_length", &LineEdit::get_max_length, &LineEdit::set_max_length);
    c.property("editable", &LineEdit::is_editable, &LineEdit::set_editable);
    c.method("set_text", &LineEdit::set_text, CALL_SCRIPT);
    c.method("get_text", &LineEdit::get_text, CALL_SCRIPT);
    c.method("clear", &LineEdit::clear, CALL_SCRIPT);
    c.signal("text_changed", &LineEdit::signal_text_changed);
    c.signal("text_entered", &LineEdit::signal_text_entered);
}

LineEdit::LineEdit() : LineEdit(String()) {}

// Both focus signals share one handler, which asks has_focus() instead of being told which of them
// fired.
LineEdit::LineEdit(String name) : Control(std::move(name)) {
    set_focus_mode(FOCUS_ALL);
    blink_ = add_new<Timer>("CaretBlink", CARET_BLINK);
    blink_->signal_timeout.connect(this, &LineEdit::blink);
    signal_focus_entered.connect(this, &LineEdit::focus_changed);
    signal_focus_exited.connect(this, &LineEdit::focus_changed);
}

// ---- text -----------------------------------------------------------------------

int LineEdit::length() const { return code_points(text_); }

void LineEdit::set_text(const String& text) {
    if (!is_valid_utf8(text)) {
        log_warning(cat("输入框 ", get_name(), " 收到无效的 UTF-8 文字，已拒绝"));
        return;
    }
    // The cut copy is complete before it is assigned, so `text` may be text_ itself, as when
    // set_max_length() calls this.
    text_ = max_length_ > 0 ? String(utf8_prefix(text, max_length_)) : text;
    // The caret stays where it was if the new text reaches that far: at 7 with a new length of 3
    // it moves to 3. This comes before follow_caret(), which measures up to the caret.
    caret_ = std::min(caret_, length());
    follow_caret();
    restart_blink();
}

void LineEdit::set_max_length(int n) {
    // A negative limit counts as 0, no limit.
    max_length_ = std::max(0, n);
    if (max_length_ > 0 && length() > max_length_) set_text(text_);
}

void LineEdit::set_placeholder(const String& key) {
    placeholder_ = key;
    placeholder_shown_ = shown_text(key);
}

// Exactly one code point is required so that display() has as many characters as text_; caret_ can
// then index either string.
void LineEdit::set_secret_character(const String& c) {
    if (!is_valid_utf8(c) || utf8_length(c) != 1) {
        log_warning(cat("输入框 ", get_name(), " 的密码字符必须是一个字符：", sanitize_utf8(c)));
        return;
    }
    secret_char_ = c;
    follow_caret();
}

void LineEdit::set_secret(bool on) {
    secret_ = on;
    follow_caret();
}

String LineEdit::display() const {
    if (!secret_) return text_;
    String out;
    // Counts characters, not bytes: "né" is three bytes but gives two secret characters.
    for (int i = length(); i > 0; --i) out += secret_char_;
    return out;
}

void LineEdit::set_editable(bool on) {
    editable_ = on;
    // Editability can change while the focus stays, so the text input is decided again here.
    focus_changed();
}

void LineEdit::set_caret_position(int pos) {
    caret_ = std::clamp(pos, 0, length());
    follow_caret();
    restart_blink();
}

void LineEdit::insert(std::string_view typed) {
    if (!is_valid_utf8(typed)) {
        log_warning(cat("输入框 ", get_name(), " 收到无效的 UTF-8 文字，已拒绝"));
        return;
    }
    const String clean = without_controls(typed);
    // Control characters are already gone and use up no room. With a limit of 8 and 6 characters
    // present, room is 2 and "abc" inserts "ab".
    const long room = max_length_ > 0 ? long(max_length_) - length() : LONG_MAX;
    const std::string_view fits = utf8_prefix(clean, std::max(0L, room));
    if (fits.empty()) return;
    // caret_ counts characters while insert() wants bytes, hence the conversion. `fits` points
    // into `clean`, so changing text_ does not disturb it.
    text_.insert(utf8_offset(text_, caret_), fits);
    caret_ += code_points(fits);
    changed();
}

void LineEdit::erase(int from, int to) {
    // Clamping makes the ends harmless: Backspace at caret 0 asks for -1..0, which becomes 0..0
    // and returns without a signal. Delete at the end collapses the same way.
    from = std::clamp(from, 0, length());
    to = std::clamp(to, from, length());
    if (from == to) return;
    const size_t a = utf8_offset(text_, from), b = utf8_offset(text_, to);
    text_.erase(a, b - a);
    caret_ = from;
    changed();
}

void LineEdit::changed() {
    follow_caret();
    restart_blink();
    // Emitted last, when text, caret and scroll already agree, since a handler may call set_text()
    // in turn.
    signal_text_changed.emit(text_);
}

// ---- input ----------------------------------------------------------------------

void LineEdit::_gui_input(const InputEvent& event) {
    if (const auto* b = dynamic_cast<const InputEventMouseButton*>(&event)) {
        if (b->button_index == MOUSE_BUTTON_LEFT && b->pressed) {
            caret_from_x(b->position.x);
            accept_event();
        }
        return;
    }
    if (const auto* t = dynamic_cast<const InputEventText*>(&event)) {
        // Taken even when not editable, so text sent to a read-only field goes no further.
        accept_event();
        if (editable_) insert(t->text);
        return;
    }
    // Tested before the editing keys, so a key bound to ui_accept submits the text whatever else
    // it could do here.
    if (event.is_action_pressed("ui_accept")) {
        accept_event();
        signal_text_entered.emit(text_);
        return;
    }
    const auto* k = dynamic_cast<const InputEventKey*>(&event);
    if (!k || !k->pressed) return;
    if (edit_key(k->keycode)) {
        accept_event();
        return;
    }
    // A printable key makes text (it arrives as InputEventText): it must not
    // also move focus or the player ("A" is also ui_left).
    if (editable_ && k->keycode > 0 && k->keycode < KEY_SPECIAL && !k->ctrl && !k->alt) accept_event();
}

// Returns whether the key belongs to the line edit, not whether the text changed: Backspace in a
// read-only field is still consumed. Caret movement works there too.
bool LineEdit::edit_key(int64_t code) {
    switch (code) {
    case KEY_BACKSPACE:
        if (editable_) erase(caret_ - 1, caret_);
        return true;
    case KEY_DELETE:
        if (editable_) erase(caret_, caret_ + 1);
        return true;
    case KEY_LEFT: set_caret_position(caret_ - 1); return true;
    case KEY_RIGHT: set_caret_position(caret_ + 1); return true;
    case KEY_HOME: set_caret_position(0); return true;
    case KEY_END: set_caret_position(length()); return true;
    default: return false;
    }
}

// The character boundary nearest to `x` (control pixels).
void LineEdit::caret_from_x(double x) {
    const TextStyle s = control_text_style(*this, "font_color");
    const Font& font = Font::get(s.face, s.size);
    const Rect2 area = get_stylebox("normal")->get_content_rect(Rect2(Vector2(), get_size()));
    // Adding scroll_ turns a position in the control into one along the whole text.
    const double at = x - area.position.x + scroll_;
    const String shown = display();
    const auto width_to = [&](int i) { return double(font.measure_width(utf8_prefix(shown, i))); };
    // Widths grow with the prefix: the first boundary at or past `at`, found
    // by halving (a long chat line would cost a measure per character).
    int lo = 0, hi = length();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (width_to(mid) < at)
            lo = mid + 1;
        else
            hi = mid;
    }
    // Picks the closer neighbour, the left one on a tie. With boundaries at 0, 10, 20 and 30 and
    // `at` 14, the search stops at 2; 14 - 10 = 4 is no more than 20 - 14 = 6, so the caret goes
    // to 1.
    if (lo > 0 && at - width_to(lo - 1) <= width_to(lo) - at) --lo;
    set_caret_position(lo);
}

// ---- focus, caret and the platform's text input ------------------------------------

void LineEdit::focus_changed() {
    const bool focused = has_focus();
    take_text(focused && editable_);
    if (focused)
        restart_blink();
    else
        blink_->stop();
}

void LineEdit::take_text(bool on) {
    // The switch in Input is shared. Passing on only this field's own changes keeps an unfocused
    // field that leaves the tree from turning it off for the focused one.
    if (on == taking_text_) return;
    taking_text_ = on;
    Input::get_singleton().set_text_input(on);
}

void LineEdit::restart_blink() {
    // The caret shows at once after each edit or move instead of staying in a hidden phase.
    caret_on_ = true;
    if (has_focus()) blink_->start();
}

void LineEdit::blink() { caret_on_ = !caret_on_; }

void LineEdit::_enter_tree() {
    Control::_enter_tree();
    // Looks the key up again, as the locale may have changed while the field was outside the tree.
    set_placeholder(placeholder_);
    locale_ = follow_locale(this, [this] { set_placeholder(placeholder_); });
}

void LineEdit::_exit_tree() {
    locale_.disconnect();
    take_text(false);
    Control::_exit_tree();
}

// ---- drawing --------------------------------------------------------------------

Vector2 LineEdit::get_minimum_size() const {
    const TextStyle s = control_text_style(*this, "font_color");
    const Font& font = Font::get(s.face, s.size);
    return get_stylebox("normal")->get_minimum_size() + Vector2(s.size * 5.0, font.get_height());
}

// Kept as the text, the caret or the size change rather than while drawing,
// so frames that are not drawn scroll the same as frames that are.
void LineEdit::follow_caret() {
    const Rect2 area = get_stylebox("normal")->get_content_rect(Rect2(Vector2(), get_size()));
    const double caret_x = caret_offset();
    // Keeps 2 pixels free for the caret's own width. In an area 100 wide, a caret at 150 gives
    // scroll_ 52 and is drawn at 98. Moving it back to 30 then sets scroll_ to 30 through the next
    // line.
    if (caret_x - scroll_ > area.size.x - 2) scroll_ = caret_x - area.size.x + 2;
    if (caret_x < scroll_) scroll_ = caret_x;
    scroll_ = std::max(0.0, scroll_);
}

// Pixels from the text's start to the caret.
double LineEdit::caret_offset() const {
    // An empty text gives 0, which also brings scroll_ back to 0, so the placeholder is drawn from
    // its start.
    if (text_.empty()) return 0;
    const TextStyle s = control_text_style(*this, "font_color");
    return Font::get(s.face, s.size).measure_width(utf8_prefix(display(), caret_));
}

void LineEdit::_size_changed() { follow_caret(); }

void LineEdit::_draw(Canvas& canvas) {
    const Rect2 all(Vector2(), get_size());
    const StyleBoxRef box = get_stylebox("normal");
    box->draw(canvas, all);
    const Rect2 area = box->get_content_rect(all);
    const bool empty = text_.empty();
    const TextStyle s = control_text_style(*this, empty ? "font_color_disabled" : "font_color");
    const Font& font = Font::get(s.face, s.size);
    const String shown = empty ? placeholder_shown_ : display();
    const double top = area.position.y + std::floor((area.size.y - font.get_height()) / 2);
    if (!shown.empty()) {
        const TextureRef tex = text_cache().get(s, shown);
        // Shows what remains right of the scroll, at most the area: a texture 300 wide scrolled by
        // 52 has 248 left and fills an area of 100.
        const double w = std::min(tex->get_width() - scroll_, area.size.x);
        const double h = std::min(double(tex->get_height()), area.size.y);
        if (w > 0 && h > 0)
            canvas.draw_texture_rect_region(tex, Rect2(area.position.x, top, w, h), Rect2(scroll_, 0, w, h));
    }
    if (has_focus() && editable_ && caret_on_)
        canvas.draw_rect(Rect2(area.position.x + caret_offset() - scroll_, top, 2, font.get_height()),
                         get_color("font_color"));
    if (has_focus()) get_stylebox("focus")->draw(canvas, all);
}

}  // namespace ff
