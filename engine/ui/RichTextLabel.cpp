/*
 * Turns appended text into paragraphs of coloured runs, wraps them on demand and draws the lines
 * that fit. Edits pass through changed(), which raises version_; layout() compares that, the width
 * and the font with what it last built, and rebuilds only on a difference. Each paragraph keeps
 * its own wrapped lines, so an append wraps just the paragraphs it touched. Scroll positions count
 * wrapped lines, while the line limit counts paragraphs.
 */
#include "engine/ui/RichTextLabel.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/LineBreak.h"
#include "engine/render/TextDraw.h"
#include "engine/ui/UiText.h"

#include <algorithm>

namespace ff {

FF_IMPLEMENT_CLASS(RichTextLabel)

void RichTextLabel::bind(ClassInfo& c) {
    c.method("append_text", &RichTextLabel::append_text, CALL_SCRIPT);
    c.method("add_text", &RichTextLabel::add_text, CALL_SCRIPT);
    c.method("newline", &RichTextLabel::newline, CALL_SCRIPT);
    c.method("push_color", &RichTextLabel::push_color, CALL_SCRIPT);
    c.method("pop", &RichTextLabel::pop, CALL_SCRIPT);
    c.method("clear", &RichTextLabel::clear, CALL_SCRIPT);
    c.method("get_text", &RichTextLabel::get_text, CALL_SCRIPT);
    c.method("scroll_to_line", &RichTextLabel::scroll_to_line, CALL_SCRIPT);
    c.property("scroll_following", &RichTextLabel::is_scroll_following, &RichTextLabel::set_scroll_following);
}

RichTextLabel::RichTextLabel() { set_clip_contents(true); }
RichTextLabel::RichTextLabel(String name) : Control(std::move(name)) { set_clip_contents(true); }

// ---- content --------------------------------------------------------------------

void RichTextLabel::append_text(const String& bbcode) {
    // The pushed colour is only the starting colour for the parser; tags in the text leave the
    // colors_ stack as it is.
    std::optional<Color> outer;
    if (!colors_.empty()) outer = colors_.back();
    add_runs(parse_color_tags(sanitize_utf8(bbcode), outer));
}

void RichTextLabel::add_text(const String& text) {
    std::optional<Color> color;
    if (!colors_.empty()) color = colors_.back();
    add_runs({ColorRun{sanitize_utf8(text), color}});
}

void RichTextLabel::push_color(Color c) { colors_.push_back(c); }

void RichTextLabel::pop() {
    if (!colors_.empty()) colors_.pop_back();
}

void RichTextLabel::clear() {
    paragraphs_.clear();
    // Must be reset along with the paragraphs: add_run takes paragraphs_.back() whenever this is
    // true.
    open_line_ = false;
    colors_.clear();
    scroll_line_ = 0;
    changed();
}

void RichTextLabel::add_runs(const std::vector<ColorRun>& runs) {
    for (const ColorRun& r : runs) add_run(r.text, r.color);
    trim();
    changed();
}

// Each "\n" ends the open line; text after it opens the next.
void RichTextLabel::add_run(std::string_view text, const std::optional<Color>& color) {
    size_t start = 0;
    for (;;) {
        const size_t nl = text.find('\n', start);
        const std::string_view piece = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
        // "a\nb" gives paragraph "a", closed, then "b", left open. After a final "\n" the
        // remaining piece is empty and nothing is created, so "a\n" is one paragraph, while a lone
        // "\n" with no open line makes an empty one.
        if (!piece.empty() || nl != std::string_view::npos) {
            if (!open_line_) paragraphs_.emplace_back();
            open_line_ = true;
            Paragraph& p = paragraphs_.back();
            if (!piece.empty()) {
                // Without this, layout() would go on using the old wrapped lines, since a new
                // version alone does not wrap a paragraph again.
                p.laid_out = false;
                if (!p.runs.empty() && p.runs.back().color == color)
                    p.runs.back().text.append(piece);
                else
                    p.runs.push_back({String(piece), color});
                // Has to stay equal to the runs joined: lay_out turns run lengths into byte
                // offsets in this text.
                p.text.append(piece);
            }
        }
        if (nl == std::string_view::npos) return;
        open_line_ = false;
        start = nl + 1;
    }
}

void RichTextLabel::set_max_lines(int n) {
    max_lines_ = std::max(0, n);
    trim();
    changed();
}

void RichTextLabel::trim() {
    // 0 means no limit. Past this test at least one paragraph is kept, so the last one, which
    // open_line_ refers to, survives.
    if (max_lines_ <= 0) return;
    while (int(paragraphs_.size()) > max_lines_) paragraphs_.pop_front();
}

void RichTextLabel::changed() {
    ++version_;
    // following_ is the lasting setting and at_end_ the present position. scroll_to_line clears
    // only at_end_, so while following, the next change takes the view to the end again.
    if (following_) at_end_ = true;
}

String RichTextLabel::get_text() const {
    String out;
    for (size_t i = 0; i < paragraphs_.size(); ++i) {
        if (i) out += '\n';
        out += paragraphs_[i].text;
    }
    return out;
}

// ---- scrolling ------------------------------------------------------------------

void RichTextLabel::set_scroll_following(bool on) {
    following_ = on;
    if (on) at_end_ = true;
}

void RichTextLabel::scroll_to_line(int line) {
    // Not limited to the last line here; get_first_visible_line does that on each read, as the
    // line count varies with width and font.
    scroll_line_ = std::max(0, line);
    at_end_ = false;
}

int RichTextLabel::get_line_count() const { return int(layout().lines.size()); }

int RichTextLabel::get_visible_line_count() const {
    const Layout& l = layout();
    const double h = get_size().y;
    if (h < l.height) return 0;
    // The last line needs only its height, not a full skip: with h 100, height 16 and skip 20,
    // int(84 / 20) + 1 = 5 lines, the last ending at 96.
    return std::min(int(l.lines.size()), int((h - l.height) / l.skip) + 1);
}

int RichTextLabel::get_first_visible_line() const {
    const int last_first = std::max(0, get_line_count() - get_visible_line_count());
    return at_end_ ? last_first : std::min(scroll_line_, last_first);
}

// ---- layout ---------------------------------------------------------------------

namespace {

struct Span {
    size_t from, to;  // bytes of the paragraph's text
    std::optional<Color> color;
};

}  // namespace

// Lines are the paragraph's text less the spaces at the breaks.
std::vector<RichTextLabel::Line> RichTextLabel::lay_out(const Paragraph& p, double wrap, const Font& font) {
    const MeasureText measure = [&font](std::string_view t) { return double(font.measure_width(t)); };
    std::vector<Span> spans;
    size_t at = 0;
    for (const ColorRun& r : p.runs) {
        spans.push_back({at, at + r.text.size(), r.color});
        at += r.text.size();
    }
    std::vector<Line> lines;
    size_t cursor = 0;
    for (const String& text : break_lines(p.text, wrap, measure)) {
        Line& line = lines.emplace_back();
        // Finds where the broken line sits in the paragraph, so that its bytes can be matched to
        // colours. Searching from the end of the previous line keeps a repeated word from matching
        // its earlier copy.
        const size_t from = p.text.find(text, cursor);
        if (from == String::npos) {
            // A line not found word for word is still shown, whole and in the control's own
            // colour.
            line.pieces.push_back({text, std::nullopt});
            continue;
        }
        const size_t to = from + text.size();
        cursor = to;
        double x = 0;
        for (const Span& sp : spans) {
            // The overlap of line and run. For runs "red " (0 to 4) and "blue" (4 to 8) broken at
            // the space, line "red" takes 0 to 3 of the first and line "blue" takes 4 to 8 of the
            // second.
            const size_t a = std::max(from, sp.from), b = std::min(to, sp.to);
            if (a >= b) continue;
            Piece& piece = line.pieces.emplace_back(Piece{p.text.substr(a, b - a), sp.color, x});
            x += font.measure_width(piece.text);
        }
    }
    return lines;
}

const RichTextLabel::Layout& RichTextLabel::layout() const {
    const TextStyle s = control_text_style(*this);
    const double wrap = std::max(1.0, get_size().x);
    Layout& l = layout_;
    // Covers the width as well as the font; if any of them differs, every paragraph is wrapped
    // again.
    const bool same_font = l.wrap == wrap && l.face == s.face && l.size == s.size;
    if (same_font && l.version == version_) return l;
    const Font& font = Font::get(s.face, s.size);
    // The skip is kept at 1 or more because get_visible_line_count divides by it.
    l = Layout{version_, wrap, s.face, s.size, {}, std::max(1, font.get_line_skip()), font.get_height()};
    for (const Paragraph& p : paragraphs_) {
        if (!same_font || !p.laid_out) {
            p.lines = lay_out(p, wrap, font);
            p.laid_out = true;
        }
        l.lines.insert(l.lines.end(), p.lines.begin(), p.lines.end());
    }
    return l;
}

// ---- drawing --------------------------------------------------------------------

void RichTextLabel::_draw(Canvas& canvas) {
    const Layout& l = layout();
    const TextStyle base = control_text_style(*this);
    const int first = get_first_visible_line(), shown = get_visible_line_count();
    double y = 0;
    for (int i = first; i < first + shown && i < int(l.lines.size()); ++i, y += l.skip) {
        for (const Piece& p : l.lines[i].pieces) {
            TextStyle s = base;
            if (p.color) s.color = *p.color;
            draw_text(canvas, {p.x, y}, p.text, s);
        }
    }
}

}  // namespace ff
