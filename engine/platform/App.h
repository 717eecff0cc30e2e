// App: SDL start-up, the window and the main loop around a SceneTree (which
// steps physics at its fixed rate). Headless runs use SDL's dummy drivers, the
// software renderer with no window and a fixed 1/60 s frame with no sleeping,
// so a check of N frames is the same on every machine; they draw no frame but
// the one a screenshot takes.
#pragma once

#include "engine/core/Variant.h"
#include "engine/scene/SceneTree.h"

#include <cstdint>
#include <memory>

struct SDL_Window;

namespace ff {

class Renderer;
class SdlInput;

struct AppOptions {
    bool headless = false;
    int64_t frames = -1;  // stop after this many frames; -1 runs until quit
    String screenshot;    // a PNG of the last frame is saved here before exiting
    String start_scene = "Engine/Test_Scene";
    String title = "Featherfront";
    int width = 1280, height = 720;
    bool fullscreen = false;  // the window opens full screen; headless runs have none
};

// Hands every event SDL has queued to the tree's input queue, for the next
// frame's input phase; false once the platform asked to quit. The app's loop
// and the headless test fixture both pump through this.
bool pump_input(SdlInput& input, SceneTree& tree);

// `defaults` with the arguments applied; unknown ones are logged and ignored.
AppOptions parse_app_args(int argc, char** argv, AppOptions defaults = {});

// Instances `path` under the root as the current scene, after any autoloads;
// null (logged by the registry) when the path names no scene. The app starts
// its start scene through this, and so do tests that play the game's start.
Node* start_main_scene(SceneTree& tree, const String& path);

class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // SDL and the window; false (logged) when SDL cannot start.
    bool init();
    // Instances the start scene as the current scene and runs the loop.
    // Non-zero when the app could not start or the screenshot failed.
    int run();
    void quit() { quit_ = true; }

    // Desktop-sized fullscreen, or back to the window; logged when refused.
    void set_fullscreen(bool on);
    bool is_fullscreen() const;

    SceneTree& tree() { return *tree_; }
    const AppOptions& options() const { return options_; }
    // Null before init() or when no renderer could be made.
    Renderer* get_renderer() { return renderer_.get(); }

private:
    bool poll_events();
    bool create_window();
    double frame_time(uint64_t& last) const;
    // A headless frame drawn only for the nodes that asked for it.
    void capture_frame();
    // A windowed frame: drawn, presented and held to the frame-rate cap.
    void show_frame(uint64_t frame_start);

    AppOptions options_;
    std::unique_ptr<SceneTree> tree_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SdlInput> input_;
    bool sdl_ready_ = false;
    bool quit_ = false;
};

// The window of the running app, for the game's settings. Without one
// (headless, or no app) nothing changes and it reads as not full screen.
void set_window_fullscreen(bool on);
bool is_window_fullscreen();

// A cap on the window's frame rate (0: none); the display's refresh caps it
// too. Headless runs ignore it: their frames are fixed and never sleep.
void set_max_fps(int fps);
int get_max_fps();

// The engine's own scene, shown until the game's start-up is in place.
void register_engine_scenes();

}  // namespace ff
