// The headless fixture every engine and game test builds on: SDL's dummy
// drivers, a temporary user folder, captured log lines, a seeded Rng and a
// fresh SceneTree driven frame by frame at exactly 1/60 s. It draws through
// the software renderer on demand. Input starts fresh with the engine's
// default bindings (a game test gets the game's from Global's start); events
// pushed with SDL_PushEvent reach the tree in the next frame. The scene
// registry is put back as it was, so a builder a test swaps in ends with it.
#pragma once

#include "engine/core/Log.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;

namespace ff::test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgba& c);
// Each channel within `tolerance` (blending rounds differently per backend).
bool near(const Rgba& a, const Rgba& b, int tolerance = 3);

// Pixels to check: a PNG read back from disk (IMG_Load) or a frame read
// from a renderer.
class Pixels {
public:
    static Pixels from_png(const std::filesystem::path& file);
    // Takes ownership of `surface` (any format).
    explicit Pixels(SDL_Surface* surface);
    Pixels(Pixels&& o) noexcept : surface_(o.surface_) { o.surface_ = nullptr; }
    ~Pixels();
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;

    bool ok() const { return surface_ != nullptr; }
    int width() const;
    int height() const;
    // Transparent black outside the picture.
    Rgba pixel(int x, int y) const;

private:
    SDL_Surface* surface_ = nullptr;
};

class Headless : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;
    static constexpr uint64_t SEED = 20261231;

    void SetUp() override;
    void TearDown() override;

    SceneTree& tree() { return *tree_; }
    Node* root() { return tree_->get_root(); }
    // Each frame first pumps SDL's queue into the tree, as the app does.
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

    // The software renderer (1280x720), made on first use.
    Renderer& renderer();
    // Draws the tree and saves it as user_dir()/name; empty path when that failed.
    std::filesystem::path screenshot(const std::string& name = "screenshot.png");
    // Draws the tree and reads the frame back.
    Pixels draw_frame();

private:
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<LogCapture> log_;
    std::unique_ptr<SceneTree> tree_;
    SceneRegistry::Table scenes_;
    std::filesystem::path user_dir_;
};

}  // namespace ff::test
