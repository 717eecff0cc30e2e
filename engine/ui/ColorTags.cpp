/*
 * Splits tagged text into runs of one colour each in a single pass from left to right. A stack
 * holds the colours in force, with the outer one at the bottom, and plain marks where text not yet
 * added begins. Thus "a[color=red]b[/color]c" gives a in the outer colour, b in red and c in the
 * outer colour again.
 */
#include "engine/ui/ColorTags.h"

namespace ff {

namespace {

constexpr std::string_view OPEN = "[color=";
constexpr std::string_view CLOSE = "[/color]";

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Builder {
    std::vector<ColorRun> runs;
    void add(std::string_view text, const std::optional<Color>& color) {
        if (text.empty()) return;
        // Neighbours of equal colour merge, so two red tags back to back yield one run.
        if (!runs.empty() && runs.back().color == color)
            runs.back().text.append(text);
        else
            runs.push_back({String(text), color});
    }
};

}  // namespace

std::optional<Color> parse_tag_color(std::string_view v) {
    if (v == "red") return Color(1, 0, 0);
    if (v == "yellow") return Color(1, 1, 0);
    if (v == "white") return Color(1, 1, 1);
    // Either length leaves whole pairs of digits after the '#', so reading v[i + 1] stays in
    // range.
    if (v.size() != 7 && v.size() != 9) return std::nullopt;
    if (v[0] != '#') return std::nullopt;
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 1, b = 0; i < v.size(); i += 2, ++b) {
        const int hi = hex_digit(v[i]), lo = hex_digit(v[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "ef" gives 14 * 16 + 15 = 239. Without a fourth pair the alpha stays 255.
        bytes[b] = hi * 16 + lo;
    }
    return Color::from_rgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::vector<ColorRun> parse_color_tags(std::string_view text, std::optional<Color> outer) {
    Builder out;
    std::vector<std::optional<Color>> stack{outer};
    size_t plain = 0;  // start of the text not yet added
    for (size_t at = text.find('['); at != std::string_view::npos; at = text.find('[', at + 1)) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with(CLOSE)) {
            if (stack.size() == 1) continue;  // nothing open: the tag is text
            out.add(text.substr(plain, at - plain), stack.back());
            stack.pop_back();
            plain = at + CLOSE.size();
            // The loop searches from at + 1, so this resumes right after the tag and finds one
            // that follows directly.
            at = plain - 1;
            continue;
        }
        if (!rest.starts_with(OPEN)) continue;
        const size_t end = rest.find(']');
        // With no ']' left, no later tag can be complete either; the rest is added as text below.
        if (end == std::string_view::npos) break;
        const auto color = parse_tag_color(rest.substr(OPEN.size(), end - OPEN.size()));
        // plain hasn't moved, so the unparsed tag stays in the text.
        if (!color) continue;
        out.add(text.substr(plain, at - plain), stack.back());
        stack.push_back(color);
        plain = at + end + 1;
        at = plain - 1;
    }
    out.add(text.substr(plain), stack.back());
    return std::move(out.runs);
}

}  // namespace ff
