// RichTextLabel: lines of text in colour runs, for the chat console and
// notices. Text is shown as given, never looked up as a translation key:
// chat lines are written by players. append_text reads colour tags
// (ColorTags.h); add_text takes text as it is, so a player's own brackets
// stay brackets. It wraps within its width, keeps at most max_lines lines
// (the oldest go first) and, while scroll_following, shows the newest.
#pragma once

#include "engine/render/TextCache.h"
#include "engine/ui/ColorTags.h"
#include "engine/ui/Control.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace ff {

class Font;

class RichTextLabel : public Control {
    FF_CLASS(RichTextLabel, Control)
public:
    static void bind(ClassInfo& c);

    RichTextLabel();
    explicit RichTextLabel(String name);

    // Text with colour tags; tags left open close at the end of the call.
    void append_text(const String& bbcode);
    // Text as it is, in the colour on top of push_color's stack.
    void add_text(const String& text);
    void newline() { add_text("\n"); }
    void push_color(Color c);
    // Drops the colour pushed last; nothing happens with none pushed.
    void pop();
    void clear();

    // The text without tags, lines joined with "\n".
    String get_text() const;
    // Lines given, a "\n" ending each (the last may be open).
    int get_paragraph_count() const { return int(paragraphs_.size()); }
    // 0: no limit.
    void set_max_lines(int n);
    int get_max_lines() const { return max_lines_; }

    void set_scroll_following(bool on);
    bool is_scroll_following() const { return following_; }
    // The first line shown; stops following the newest.
    void scroll_to_line(int line);
    int get_first_visible_line() const;
    // Wrapped lines, and how many of them fit the height.
    int get_line_count() const;
    int get_visible_line_count() const;

protected:
    void _draw(Canvas& canvas) override;

private:
    struct Piece {
        String text;
        std::optional<Color> color;
        double x = 0;  // from the line's start
    };
    struct Line {
        std::vector<Piece> pieces;
    };
    struct Paragraph {
        std::vector<ColorRun> runs;
        String text;  // the runs' text joined
        // Its wrapped lines at the layout's width and font, kept so that a
        // line added to a long chat lays out only itself.
        mutable std::vector<Line> lines;
        mutable bool laid_out = false;
    };
    struct Layout {
        uint64_t version = UINT64_MAX;
        double wrap = -1;
        String face;
        int size = 0;
        std::vector<Line> lines;
        int skip = 1, height = 1;
    };

    void add_runs(const std::vector<ColorRun>& runs);
    void add_run(std::string_view text, const std::optional<Color>& color);
    void trim();
    void changed();
    const Layout& layout() const;
    static std::vector<Line> lay_out(const Paragraph& p, double wrap, const Font& font);

    std::deque<Paragraph> paragraphs_;
    bool open_line_ = false;  // the last paragraph has no "\n" yet
    std::vector<Color> colors_;
    int max_lines_ = 0;
    bool following_ = false;
    bool at_end_ = false;
    int scroll_line_ = 0;
    uint64_t version_ = 0;
    mutable Layout layout_;
};

}  // namespace ff
