// The editing keys a line edit answers to, in the input layer's numbering
// (printable keys are their upper-case character; the rest lie at 1 << 24
// and above). A stand-in with the same values until engine/input/Keys.h is
// on this branch: at merge, include that and drop this file.
#pragma once

#include <cstdint>

namespace ff::edit_keys {

inline constexpr int64_t SPECIAL = int64_t(1) << 24;
inline constexpr int64_t BACKSPACE = SPECIAL | 0x03;
inline constexpr int64_t DELETE = SPECIAL | 0x07;
inline constexpr int64_t HOME = SPECIAL | 0x0A;
inline constexpr int64_t END = SPECIAL | 0x0B;
inline constexpr int64_t LEFT = SPECIAL | 0x0C;
inline constexpr int64_t RIGHT = SPECIAL | 0x0E;

}  // namespace ff::edit_keys
