#include "tests/support/Headless.h"

#include "engine/core/MessageQueue.h"
#include "engine/core/Rng.h"

#include <cstdlib>
#include <random>
#include <string>

namespace ff::test {

void Headless::SetUp() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::random_device rd;
    user_dir_ = std::filesystem::temp_directory_path() / ("featherfront-test-" + std::to_string(rd()));
    std::filesystem::create_directories(user_dir_);
    setenv("FEATHERFRONT_USER_DIR", user_dir_.c_str(), 1);
    Rng::global().seed(SEED);
    MessageQueue::get().clear();
    log_ = std::make_unique<LogCapture>();
    tree_ = std::make_unique<SceneTree>();
}

void Headless::TearDown() {
    tree_.reset();
    MessageQueue::get().clear();
    log_.reset();
    std::error_code ec;
    std::filesystem::remove_all(user_dir_, ec);
    unsetenv("FEATHERFRONT_USER_DIR");
}

void Headless::run_frames(int n) {
    for (int i = 0; i < n; ++i) tree_->iteration(FRAME);
}

}  // namespace ff::test
