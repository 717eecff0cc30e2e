// The placeholder sounds' file format: 16-bit mono PCM in a RIFF/WAVE file,
// the simplest form every decoder takes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ff::sound {

inline constexpr int SAMPLE_RATE = 22050;

// A 44-byte header (RIFF, "fmt " of 16 bytes, "data"), then the samples, little-endian.
std::string encode_wav(const std::vector<int16_t>& samples, int rate = SAMPLE_RATE);

}  // namespace ff::sound
