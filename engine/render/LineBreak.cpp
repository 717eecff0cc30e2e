#include "engine/render/LineBreak.h"

#include "engine/io/Utf8.h"

#include <algorithm>
#include <cstdint>

namespace ff {

namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";  // U+FFFD

struct Char {
    char32_t cp;
    size_t begin;  // byte offset in the paragraph
};

bool in(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

bool is_space(char32_t c) { return c == ' ' || c == '\t'; }

// Han, kana, Hangul and the full-width marks: a line may break on either side.
bool is_wide(char32_t c) {
    return in(c, 0x1100, 0x11FF) || in(c, 0x3000, 0x30FF) || in(c, 0x3130, 0x318F) || in(c, 0x31F0, 0x31FF) ||
           in(c, 0x3400, 0x4DBF) || in(c, 0x4E00, 0x9FFF) || in(c, 0xAC00, 0xD7AF) || in(c, 0xF900, 0xFAFF) ||
           in(c, 0xFF00, 0xFFEF) || in(c, 0x20000, 0x3FFFF);
}

bool is_closing(char32_t c) {
    switch (c) {
    case U'，': case U'。': case U'、': case U'；': case U'：': case U'？': case U'！': case U'）':
    case U'」': case U'』': case U'】': case U'》': case U'〉': case U'〕': case U'］': case U'｝':
    case U'…': case U'—': case U'·': case U'％': case U'”': case U'’':
    case U'%': case U',': case U'.': case U';': case U':': case U'?': case U'!': case U')': case U']':
    case U'}':
        return true;
    default:
        return false;
    }
}

bool is_opening(char32_t c) {
    switch (c) {
    case U'（': case U'「': case U'『': case U'【': case U'《': case U'〈': case U'〔': case U'［':
    case U'｛': case U'“': case U'‘': case U'(': case U'[': case U'{':
        return true;
    default:
        return false;
    }
}

bool can_break_between(char32_t a, char32_t b) {
    if (is_space(b) || is_closing(b) || is_opening(a)) return false;
    return is_space(a) || is_wide(a) || is_wide(b);
}

// `text` is valid UTF-8 here.
std::vector<Char> decode(std::string_view text) {
    std::vector<Char> out;
    for (size_t i = 0; i < text.size();) {
        const size_t n = utf8_sequence_length(text, i);
        const auto lead = uint8_t(text[i]);
        char32_t cp = n == 1 ? lead : lead & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (uint8_t(text[i + k]) & 0x3F);
        out.push_back({cp, i});
        i += n;
    }
    return out;
}

// One paragraph (no "\n") broken greedily at its break chances.
class Paragraph {
public:
    Paragraph(std::string_view text, double max_width, const MeasureText& measure, std::vector<String>& lines,
              size_t max_lines)
        : text_(text), chars_(decode(text)), max_(max_width), measure_(measure), lines_(lines),
          first_line_(lines.size()), max_lines_(max_lines) {}

    void run() {
        const size_t n = chars_.size();
        size_t line = 0;
        // The last break chance that still fits: where the line's text ends
        // (its spaces dropped) and where the next line begins.
        size_t fit_end = 0, fit_next = 0;
        bool have_fit = false;
        size_t end = without_trailing_spaces(0, n);
        if (fits(0, end)) return emit(0, end);  // most labels: one measure
        // Each turn moves `chance` or `line` forward, so this ends.
        for (size_t chance = next_chance(0);;) {
            end = without_trailing_spaces(line, chance);
            if (end == line || fits(line, end)) {
                if (end > line) have_fit = true, fit_end = end, fit_next = chance;
                if (chance == n) break;
                chance = next_chance(chance);
            } else if (have_fit) {
                emit(line, fit_end);
                if (lines_.size() >= max_lines_) return;
                line = fit_next, have_fit = false;
            } else {
                const size_t cut = cut_run(line, end);
                emit(line, cut);
                if (lines_.size() >= max_lines_) return;
                line = cut;
            }
        }
        if (end > line || lines_.size() == first_line_) emit(line, end);
    }

private:
    // The next place after `i` where a line may break; chars_.size() at the end.
    size_t next_chance(size_t i) const {
        for (size_t k = i + 1; k < chars_.size(); ++k)
            if (can_break_between(chars_[k - 1].cp, chars_[k].cp)) return k;
        return chars_.size();
    }

    size_t without_trailing_spaces(size_t from, size_t to) const {
        while (to > from && is_space(chars_[to - 1].cp)) --to;
        return to;
    }

    std::string_view slice(size_t from, size_t to) const {
        const size_t b = from < chars_.size() ? chars_[from].begin : text_.size();
        const size_t e = to < chars_.size() ? chars_[to].begin : text_.size();
        return text_.substr(b, e - b);
    }

    // Widths grow with the text, so a head already too wide settles a long
    // slice without measuring all of it: a line costs about its own length.
    bool fits(size_t from, size_t to) const {
        for (size_t head = from + 64; head < to; head = from + 2 * (head - from))
            if (measure_(slice(from, head)) > max_) return false;
        return measure_(slice(from, to)) <= max_;
    }

    // A run with no break chance, too wide for a line: the longest head that
    // fits (one character at least), not leaving a closing mark to start the
    // next line nor an opening mark to end this one when that can be helped.
    size_t cut_run(size_t from, size_t to) const {
        // The longest head in [cut, last] that fits: strides doubling up to
        // one too wide, then halving between, so a short head in a long run stays cheap.
        size_t cut = from + 1, last = to - 1;
        for (size_t stride = 1; cut < last; stride *= 2) {
            const size_t probe = std::min(cut + stride, last);
            if (!fits(from, probe)) {
                last = probe - 1;
                break;
            }
            cut = probe;
        }
        while (cut < last) {
            const size_t mid = cut + (last - cut + 1) / 2;
            if (fits(from, mid))
                cut = mid;
            else
                last = mid - 1;
        }
        while (cut > from + 1 && (is_closing(chars_[cut].cp) || is_opening(chars_[cut - 1].cp))) --cut;
        return cut;
    }

    void emit(size_t from, size_t to) { lines_.emplace_back(slice(from, to)); }

    std::string_view text_;
    std::vector<Char> chars_;
    double max_;
    const MeasureText& measure_;
    std::vector<String>& lines_;
    size_t first_line_;
    size_t max_lines_;
};

}  // namespace

String sanitize_utf8(std::string_view text) {
    if (is_valid_utf8(text)) return String(text);
    String out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size();) {
        const size_t n = utf8_sequence_length(text, i);
        if (n == 0) {
            out += REPLACEMENT;
            ++i;
        } else {
            out += text.substr(i, n);
            i += n;
        }
    }
    return out;
}

std::vector<String> break_lines(std::string_view text, double max_width, const MeasureText& measure,
                                size_t max_lines) {
    const String clean = sanitize_utf8(text);
    const std::string_view all = clean;
    std::vector<String> lines;
    for (size_t start = 0;;) {
        const size_t nl = all.find('\n', start);
        std::string_view para = all.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (max_width <= 0 || para.empty()) lines.emplace_back(para);
        else Paragraph(para, max_width, measure, lines, max_lines).run();
        if (nl == std::string_view::npos || lines.size() >= max_lines) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace ff
