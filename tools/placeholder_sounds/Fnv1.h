// Sound ids are the 32-bit FNV-1 hash of a lower-cased event name (multiply,
// then xor: not the 1a order). The game holds ids as constants; the tool and
// its tests use this to name them.
#pragma once

#include <cstdint>
#include <string_view>

namespace ff::sound {

constexpr uint32_t fnv1_32(std::string_view text) {
    uint32_t h = 2166136261u;
    for (char c : text) {
        h *= 16777619u;
        h ^= uint8_t(c);
    }
    return h;
}

static_assert(fnv1_32("none") == 748895195u);

}  // namespace ff::sound
