/*
 * Writes a square wave to disk as a WAV file, rounding its length to whole samples and flipping
 * the sign every 25: at 22050 Hz, 0.1 s gives 2205 samples of a 441 Hz tone.
 */
#include "tests/engine/audio/WaveFile.h"

#include "tools/placeholder_sounds/Wav.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace ff::test {

void write_wave(const std::filesystem::path& file, double seconds, int rate, int amplitude) {
    std::filesystem::create_directories(file.parent_path());
    std::vector<int16_t> samples(size_t(seconds * rate + 0.5));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t((i / 25) % 2 ? amplitude : -amplitude);
    const std::string bytes = sound::encode_wav(samples, rate);
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace ff::test
