// The line breaker on arbitrary bytes: it must never crash or hang; every
// line fits or is one character, and only spaces and newlines are lost.
#include "engine/io/Utf8.h"
#include "engine/render/LineBreak.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Characters of uneven widths, as a real face has.
double uneven(std::string_view s) {
    double w = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) w += 4 + c % 13;
    return w;
}

std::string without_blanks(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') out += c;
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const double width = data[0] % 64 == 0 ? 0.0 : double(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<std::string> lines = ff::break_lines(text, width, uneven);
    if (lines.empty()) __builtin_trap();
    std::string joined;
    for (const std::string& l : lines) {
        if (!ff::is_valid_utf8(l)) __builtin_trap();
        if (width > 0 && uneven(l) > width && ff::utf8_length(l) > 1) __builtin_trap();
        joined += l;
    }
    if (without_blanks(joined) != without_blanks(ff::sanitize_utf8(text))) __builtin_trap();
    return 0;
}
