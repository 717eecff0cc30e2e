// Line breaking for labels: splits UTF-8 text into lines no wider than a
// width, given any measure, so the rules can be checked without a font.
//
// Breaks fall at spaces (the spaces at a break are dropped), on either side of
// a Han, kana or Hangul character or a full-width mark, and at "\n". Closing
// marks never start a line and opening marks never end one: the character
// before is taken down with them. A word wider than the line is cut between
// characters. Malformed UTF-8 comes out as U+FFFD.
#pragma once

#include "engine/core/Variant.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace ff {

// Width in pixels of a run of valid UTF-8 on one line.
using MeasureText = std::function<double(std::string_view)>;

// `max_width` <= 0: no wrapping, only "\n" breaks. Always at least one line,
// at most `max_lines`: the text after them is dropped.
std::vector<String> break_lines(std::string_view text, double max_width, const MeasureText& measure,
                                size_t max_lines = SIZE_MAX);

// The text with each malformed byte replaced by U+FFFD.
String sanitize_utf8(std::string_view text);

}  // namespace ff
