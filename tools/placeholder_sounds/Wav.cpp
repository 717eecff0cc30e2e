/*
 * Builds a complete WAV file in memory, header first, writing each number byte by byte so the
 * result does not depend on the machine's byte order.
 */
#include "tools/placeholder_sounds/Wav.h"

namespace ff::sound {
namespace {

void put16(std::string& out, uint16_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}

void put32(std::string& out, uint32_t v) {
    put16(out, uint16_t(v & 0xffff));
    put16(out, uint16_t(v >> 16));
}

}  // namespace

std::string encode_wav(const std::vector<int16_t>& samples, int rate) {
    constexpr uint16_t CHANNELS = 1, BITS = 16, BLOCK = CHANNELS * BITS / 8;
    // Sizes are 32-bit fields, so the data plus header must stay below 4 GiB.
    const uint32_t data_bytes = uint32_t(samples.size()) * BLOCK;
    std::string out;
    out.reserve(44 + data_bytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
    put32(out, 36 + data_bytes);
    out += "WAVE";
    out += "fmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, CHANNELS);
    put32(out, uint32_t(rate));
    put32(out, uint32_t(rate) * BLOCK);
    put16(out, BLOCK);
    put16(out, BITS);
    out += "data";
    put32(out, data_bytes);
    // The cast keeps the bit pattern: -1 is written as ff ff.
    for (int16_t s : samples) put16(out, uint16_t(s));
    return out;
}

}  // namespace ff::sound
