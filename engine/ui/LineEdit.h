// LineEdit: one line of text the player types (a name, a chat line). Typed
// text arrives as InputEventText while it has focus (the platform's text
// input is on only then); invalid UTF-8 and control characters are refused,
// and max_length (in characters) refuses what would go past it. "ui_accept"
// emits text_entered. The placeholder is a translation key; the text itself
// is never looked up.
#pragma once

#include "engine/render/TextCache.h"
#include "engine/ui/Control.h"

namespace ff {

class Timer;

class LineEdit : public Control {
    FF_CLASS(LineEdit, Control)
public:
    static constexpr double CARET_BLINK = 0.65;  // seconds per phase

    static void bind(ClassInfo& c);

    LineEdit();
    explicit LineEdit(String name);

    // Text set by the game: refused (logged) when it is not valid UTF-8, cut
    // at max_length; emits nothing.
    void set_text(const String& text);
    const String& get_text() const { return text_; }
    void clear() { set_text(String()); }
    // Characters (code points); 0: no limit. Cuts the text already there.
    void set_max_length(int n);
    int get_max_length() const { return max_length_; }
    void set_placeholder(const String& key);
    const String& get_placeholder() const { return placeholder_; }
    void set_secret(bool on);
    bool is_secret() const { return secret_; }
    void set_secret_character(const String& c);
    void set_editable(bool on);
    bool is_editable() const { return editable_; }

    // In characters, 0..length.
    int get_caret_position() const { return caret_; }
    void set_caret_position(int pos);
    // Whether the blinking caret is in its visible phase.
    bool is_caret_visible() const { return caret_on_; }
    // The platform's text input is on for this line edit.
    bool is_taking_text() const { return taking_text_; }

    Vector2 get_minimum_size() const override;

    Signal<String> signal_text_changed;
    Signal<String> signal_text_entered;

protected:
    void _gui_input(const InputEvent& event) override;
    void _draw(Canvas& canvas) override;
    void _size_changed() override;
    void _enter_tree() override;
    void _exit_tree() override;

private:
    void insert(std::string_view typed);
    void erase(int from, int to);
    bool edit_key(int64_t code);
    void caret_from_x(double x);
    void changed();
    void follow_caret();
    double caret_offset() const;
    void restart_blink();
    void blink();
    void focus_changed();
    void take_text(bool on);
    // What is drawn for the text: the text, or one secret character per character.
    String display() const;
    int length() const;

    String text_;
    String placeholder_, placeholder_shown_;
    String secret_char_ = "*";
    int max_length_ = 0;
    int caret_ = 0;
    bool secret_ = false;
    bool editable_ = true;
    bool caret_on_ = true;
    bool taking_text_ = false;
    double scroll_ = 0;  // pixels of the text scrolled off to the left
    Timer* blink_ = nullptr;
    Connection locale_;
};

}  // namespace ff
