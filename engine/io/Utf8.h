// UTF-8 checks for text that comes from outside (file names, peers), and
// walking text by code points.
#pragma once

#include <cstddef>
#include <string_view>

namespace ff {

// Strict: no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view s);

// Bytes of the sequence that starts at s[i], or 0 when it is malformed there.
size_t utf8_sequence_length(std::string_view s, size_t i);

// Code points, or -1 when the text is not valid UTF-8.
long utf8_length(std::string_view s);

// Byte offset of code point `index` (the size when past the end); a malformed
// byte counts as one code point.
size_t utf8_offset(std::string_view text, long index);

// The first `count` code points (all of it when shorter).
std::string_view utf8_prefix(std::string_view text, long count);

}  // namespace ff
