#include "tests/engine/audio/WaveFile.h"

#include <cstdint>
#include <fstream>

namespace ff::test {

namespace {
void put16(std::ofstream& o, uint16_t v) {
    const char b[2] = {char(v & 0xff), char(v >> 8)};
    o.write(b, 2);
}
void put32(std::ofstream& o, uint32_t v) {
    put16(o, uint16_t(v & 0xffff));
    put16(o, uint16_t(v >> 16));
}
}  // namespace

void write_wave(const std::filesystem::path& file, double seconds, int rate, int amplitude) {
    std::filesystem::create_directories(file.parent_path());
    const auto frames = uint32_t(seconds * rate + 0.5);
    std::ofstream o(file, std::ios::binary);
    o.write("RIFF", 4);
    put32(o, 36 + frames * 2);
    o.write("WAVEfmt ", 8);
    put32(o, 16);
    put16(o, 1);  // PCM
    put16(o, 1);  // mono
    put32(o, uint32_t(rate));
    put32(o, uint32_t(rate) * 2);
    put16(o, 2);
    put16(o, 16);
    o.write("data", 4);
    put32(o, frames * 2);
    for (uint32_t i = 0; i < frames; ++i) put16(o, uint16_t(int16_t((i / 25) % 2 ? amplitude : -amplitude)));
}

}  // namespace ff::test
