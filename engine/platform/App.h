// App: SDL start-up, the window and the fixed-step main loop around a
// SceneTree. Headless runs use SDL's dummy drivers and a fixed 1/60 s frame
// with no sleeping, so a check of N frames is the same on every machine.
#pragma once

#include "engine/core/Variant.h"
#include "engine/scene/SceneTree.h"

#include <cstdint>
#include <memory>

struct SDL_Window;
struct SDL_Renderer;

namespace ff {

struct AppOptions {
    bool headless = false;
    int64_t frames = -1;  // stop after this many frames; -1 runs until quit
    String start_scene = "Engine/Test_Scene";
    String title = "Featherfront";
    int width = 1280, height = 720;
};

// Unknown arguments are logged and ignored.
AppOptions parse_app_args(int argc, char** argv);

class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // SDL and the window; false (logged) when SDL cannot start.
    bool init();
    // Instances the start scene as the current scene and runs the loop.
    int run();
    void quit() { quit_ = true; }

    SceneTree& tree() { return *tree_; }
    const AppOptions& options() const { return options_; }

private:
    bool poll_events();
    void present();

    AppOptions options_;
    std::unique_ptr<SceneTree> tree_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool sdl_ready_ = false;
    bool quit_ = false;
};

// The engine's own scene, shown until the game's start-up is in place.
void register_engine_scenes();

}  // namespace ff
