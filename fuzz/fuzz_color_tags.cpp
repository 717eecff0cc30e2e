// Colour tags on arbitrary bytes (chat lines come from peers): never a crash
// or a hang; runs are never empty, neighbours differ in colour, tags only
// ever take text away, and text without brackets comes back whole.
#include "engine/ui/ColorTags.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto runs = ff::parse_color_tags(text);
    size_t total = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].text.empty()) __builtin_trap();
        if (i > 0 && runs[i].color == runs[i - 1].color) __builtin_trap();
        total += runs[i].text.size();
    }
    if (total > text.size()) __builtin_trap();
    if (text.find('[') == std::string_view::npos && total != text.size()) __builtin_trap();
    return 0;
}
