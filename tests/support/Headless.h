// The headless fixture every engine and game test builds on: SDL's dummy
// drivers, a temporary user folder, captured log lines, a seeded Rng and a
// fresh SceneTree driven frame by frame at exactly 1/60 s.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/SceneTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace ff::test {

class Headless : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;
    static constexpr uint64_t SEED = 20261231;

    void SetUp() override;
    void TearDown() override;

    SceneTree& tree() { return *tree_; }
    Node* root() { return tree_->get_root(); }
    void run_frames(int n);
    // Frames until pred() holds, at most `limit`; returns whether it held.
    template <class P>
    bool run_until(P pred, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            run_frames(1);
        }
        return pred();
    }
    LogCapture& log() { return *log_; }
    const std::filesystem::path& user_dir() const { return user_dir_; }

private:
    std::unique_ptr<LogCapture> log_;
    std::unique_ptr<SceneTree> tree_;
    std::filesystem::path user_dir_;
};

}  // namespace ff::test
