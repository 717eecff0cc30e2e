// Small wave files for audio tests and benchmarks; no test framework needed.
#pragma once

#include <filesystem>

namespace ff::test {

// A 16-bit mono square wave of `seconds` at `rate` Hz; makes the folders.
void write_wave(const std::filesystem::path& file, double seconds, int rate = 22050, int amplitude = 12000);

}  // namespace ff::test
