// Sound ids: the 32-bit FNV-1 hash (multiply, then xor) of a lower-cased name.
// The game keeps its ids as constants; this checks the event table's rows.
#pragma once

#include <cstdint>
#include <string_view>

namespace ff {

inline constexpr uint32_t SOUND_ID_NONE = 0;        // no sound
inline constexpr uint32_t SOUND_ID_STOP = 748895195;  // "none": stop / the none state

// ASCII letters are lowered; other bytes (UTF-8) go in as they are.
constexpr uint32_t fnv1_32(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char ch : name) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        h = (h * 16777619u) ^ c;
    }
    return h;
}

}  // namespace ff
