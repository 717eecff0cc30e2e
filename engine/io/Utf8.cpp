/*
 * Decodes UTF-8 one sequence at a time. utf8_sequence_length judges a single sequence, and the
 * other functions build on its result: counting gives up at the first malformed byte, while
 * finding an offset steps over it.
 */
#include "engine/io/Utf8.h"

#include <cstdint>

namespace ff {

// The first byte is read unchecked, so i must be below s.size().
size_t utf8_sequence_length(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return uint8_t(s[k]); };
    const uint8_t c = b(i);
    if (c < 0x80) return 1;
    size_t n;
    uint32_t cp;
    if ((c & 0xE0) == 0xC0) n = 2, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0) n = 3, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0) n = 4, cp = c & 0x07;
    else return 0;
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Smallest code point that needs n bytes: C0 80 decodes to 0, below MIN[2] = 0x80, and is
    // refused as overlong.
    static constexpr uint32_t MIN[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < MIN[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

long utf8_length(std::string_view s) {
    long count = 0;
    for (size_t i = 0; i < s.size(); ++count) {
        const size_t n = utf8_sequence_length(s, i);
        if (n == 0) return -1;
        i += n;
    }
    return count;
}

bool is_valid_utf8(std::string_view s) { return utf8_length(s) >= 0; }

size_t utf8_offset(std::string_view text, long index) {
    size_t at = 0;
    for (long i = 0; i < index && at < text.size(); ++i) {
        const size_t n = utf8_sequence_length(text, at);
        at += n ? n : 1;  // malformed bytes count one each
    }
    return at < text.size() ? at : text.size();
}

std::string_view utf8_prefix(std::string_view text, long count) {
    return text.substr(0, utf8_offset(text, count));
}

}  // namespace ff
