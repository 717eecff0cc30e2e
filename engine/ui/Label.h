// Label: one text, usually a translation key ("K_..."): the label keeps the
// key and shows its text in the current locale, again after each switch.
// The text breaks into lines within the label's width when autowrap is on;
// visible_characters shows only the first characters (typewriter dialogue)
// without moving the rest of the layout.
#pragma once

#include "engine/render/TextCache.h"
#include "engine/ui/Control.h"

#include <vector>

namespace ff {

class Label : public Control {
    FF_CLASS(Label, Control)
public:
    enum Align { ALIGN_LEFT, ALIGN_CENTER, ALIGN_RIGHT };
    enum VAlign { VALIGN_TOP, VALIGN_CENTER, VALIGN_BOTTOM };

    static void bind(ClassInfo& c);

    Label();
    explicit Label(String name);

    // A key or plain text; get_text gives back what was set.
    void set_text(const String& text);
    const String& get_text() const { return text_; }
    // What is shown: the text in the current locale.
    const String& get_shown_text() const { return shown_; }
    // Off for text the player wrote (a name that spells a key stays the name).
    void set_translate(bool on);
    bool is_translating() const { return translate_; }

    void set_align(Align a) { align_ = a; }
    Align get_align() const { return align_; }
    void set_valign(VAlign a) { valign_ = a; }
    VAlign get_valign() const { return valign_; }
    void set_autowrap(bool on);
    bool has_autowrap() const { return autowrap_; }
    // The text is cut at the label's rect, and asks for no width.
    void set_clip_text(bool on);
    bool is_clipping_text() const { return clip_text_; }

    // -1: all of them.
    void set_visible_characters(int count);
    int get_visible_characters() const { return visible_chars_; }
    // 0..1 of get_total_character_count().
    void set_percent_visible(double percent);
    double get_percent_visible() const;
    // Characters on the laid-out lines (spaces at line breaks are not shown).
    int get_total_character_count() const;
    int get_line_count() const;
    // The lines as laid out for the current width.
    const std::vector<String>& get_lines() const { return lines().lines; }
    // Pixels from one line's top to the next.
    int get_line_height() const;

    Vector2 get_minimum_size() const override;

protected:
    void _draw(Canvas& canvas) override;
    void _size_changed() override;
    void _enter_tree() override;
    void _exit_tree() override;

private:
    struct Lines {
        String text, face;
        int size = 0;
        double wrap = -1;
        std::vector<String> lines;
        std::vector<int> widths;
        std::vector<int> counts;  // code points per line
        int skip = 0, height = 0;
    };
    const Lines& lines() const;
    double wrap_width() const;
    void retranslate();
    void draw_line(Canvas& canvas, const String& line, Vector2 at, TextStyle style) const;

    String text_, shown_;
    bool translate_ = true;
    Align align_ = ALIGN_LEFT;
    VAlign valign_ = VALIGN_TOP;
    bool autowrap_ = false;
    bool clip_text_ = false;
    int visible_chars_ = -1;
    mutable Lines lines_;
    Connection locale_;
};

}  // namespace ff
