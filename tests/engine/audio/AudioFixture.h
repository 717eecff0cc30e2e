// Audio tests: the headless fixture with the mixer open on SDL's dummy
// driver and a content folder of their own, where they write small waves.
#pragma once

#include "engine/audio/AudioServer.h"
#include "engine/audio/AudioStream.h"
#include "tests/engine/audio/WaveFile.h"
#include "tests/support/Headless.h"

#include <filesystem>
#include <string>

namespace ff::test {

class AudioTest : public Headless {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes content/<game_path> and returns the game path.
    std::string make_wave(const std::string& game_path, double seconds);
    void write_content(const std::string& game_path, const std::string& text);
    const std::filesystem::path& content_dir() const { return content_dir_; }
    AudioServer& server() { return AudioServer::get(); }

private:
    std::filesystem::path content_dir_;
};

}  // namespace ff::test
