/*
 * Gives an audio test its own content folder and an open mixer, and takes both settings back
 * afterwards.
 */
#include "tests/engine/audio/AudioFixture.h"

#include <cstdlib>
#include <fstream>

namespace ff::test {

void AudioTest::SetUp() {
    Headless::SetUp();
    content_dir_ = user_dir() / "content";
    std::filesystem::create_directories(content_dir_);
    setenv("FEATHERFRONT_CONTENT_DIR", content_dir_.c_str(), 1);
    server().open();
    // Bus levels live in the shared server, so a test must not inherit those of the one before.
    server().reset_buses();
}

void AudioTest::TearDown() {
    Headless::TearDown();  // the players go with the tree
    server().close();
    server().reset_buses();
    unsetenv("FEATHERFRONT_CONTENT_DIR");
}

std::string AudioTest::make_wave(const std::string& game_path, double seconds) {
    write_wave(content_dir_ / game_path, seconds);
    return game_path;
}

void AudioTest::write_content(const std::string& game_path, const std::string& text) {
    const auto file = content_dir_ / game_path;
    // Opening an ofstream doesn't create missing folders.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace ff::test
