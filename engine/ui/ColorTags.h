// Colour tags in text, as the chat console and notices write them:
// "[color=#ef2525]...[/color]" (also #rrggbbaa) and the names "red",
// "yellow" and "white". Tags nest. Anything else in brackets, a tag that
// does not parse and a closing tag with nothing open show as text; a tag
// left open colours the rest of the text.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Variant.h"

#include <optional>
#include <string_view>
#include <vector>

namespace ff {

struct ColorRun {
    String text;
    std::optional<Color> color;  // none: the control's own font colour
};

// `outer`: the colour already in force around the text.
std::vector<ColorRun> parse_color_tags(std::string_view text, std::optional<Color> outer = std::nullopt);

// "#rrggbb", "#rrggbbaa" or one of the names; none when it is neither.
std::optional<Color> parse_tag_color(std::string_view value);

}  // namespace ff
