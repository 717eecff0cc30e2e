#include "engine/platform/App.h"

#include "engine/audio/AudioEvents.h"
#include "engine/io/TranslationServer.h"
#include "engine/audio/AudioServer.h"
#include "engine/core/Log.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/FrameCapture.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/ui/Cursor.h"
#include "engine/scene/SceneRegistry.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace ff {

namespace {
constexpr double FRAME = 1.0 / 60.0;
constexpr double MAX_FRAME = 0.25;  // a stall longer than this is not caught up
}  // namespace

AppOptions parse_app_args(int argc, char** argv, AppOptions o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            long long n = std::strtoll(argv[++i], &end, 10);
            if (end && *end == '\0' && n >= 0)
                o.frames = n;
            else
                log_error(cat("参数无效: --frames ", argv[i]));
        } else if (a == "--scene" && i + 1 < argc) {
            o.start_scene = argv[++i];
        } else if (a == "--screenshot" && i + 1 < argc) {
            o.screenshot = argv[++i];
        } else {
            log_warning(cat("未知参数: ", a));
        }
    }
    return o;
}

namespace {
// The app whose window the game's settings switch; one window per process.
App* g_window_app = nullptr;
}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() {
    if (g_window_app == this) g_window_app = nullptr;
    tree_.reset();
    AudioServer::get().close();  // after the players went with the tree
    renderer_.reset();  // gives its uploads back before SDL goes
    input_.reset();     // closes the pads
    release_mouse_cursors();
    if (window_) SDL_DestroyWindow(window_);
    // SDL_ttf and SDL_image stay up: cached fonts close after this, and
    // closing them after TTF_Quit would touch a freed library.
    if (sdl_ready_) SDL_Quit();
}

bool App::init() {
    if (options_.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    SdlInput::set_hints();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        log_error(cat("SDL 初始化失败: ", SDL_GetError()));
        return false;
    }
    sdl_ready_ = true;
    // Without controllers the game still runs on keyboard, mouse and touch.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) log_warning(cat("手柄支持初始化失败: ", SDL_GetError()));
    input_ = std::make_unique<SdlInput>();
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) log_error(cat("PNG 支持初始化失败: ", IMG_GetError()));
    if (TTF_Init() != 0) log_error(cat("字体库初始化失败: ", TTF_GetError()));
    // Audio starts its own SDL subsystem: a machine without sound runs silent
    // instead of failing SDL_Init.
    AudioServer::get().open();
    if (options_.headless)
        renderer_ = Renderer::create_headless();
    else if (!create_window())
        return false;
    tree_ = std::make_unique<SceneTree>();
    AudioEvents::install(*tree_);
    TranslationServer::get().load_content_tables();
    return true;
}

bool App::create_window() {
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height, SDL_WINDOW_RESIZABLE);
    if (!window_) {
        log_error(cat("无法创建窗口: ", SDL_GetError()));
        return false;
    }
    SDL_SetWindowMinimumSize(window_, LOGICAL_WIDTH / 4, LOGICAL_HEIGHT / 4);
    renderer_ = Renderer::create_for_window(window_, true);
    g_window_app = this;
    if (options_.fullscreen) set_fullscreen(true);
    return true;
}

void App::set_fullscreen(bool on) {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log_warning(cat("无法切换全屏: ", SDL_GetError()));
}

bool App::is_fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void set_window_fullscreen(bool on) {
    if (g_window_app) g_window_app->set_fullscreen(on);
}

bool is_window_fullscreen() { return g_window_app && g_window_app->is_fullscreen(); }

bool pump_input(SdlInput& input, SceneTree& tree) {
    return input.pump([&tree](InputEventRef e) { tree.push_input(std::move(e)); });
}

bool App::poll_events() { return pump_input(*input_, *tree_); }

// Real seconds since the last frame, capped; headless frames are exactly 1/60.
double App::frame_time(uint64_t& last) const {
    if (options_.headless) return FRAME;
    const uint64_t now = SDL_GetPerformanceCounter();
    const double dt = double(now - last) / double(SDL_GetPerformanceFrequency());
    last = now;
    return dt > MAX_FRAME ? MAX_FRAME : dt;
}

namespace {
int g_max_fps = 0;
}  // namespace

void set_max_fps(int fps) { g_max_fps = fps < 0 ? 0 : fps; }
int get_max_fps() { return g_max_fps; }

// Sleeps what is left of a frame under the cap.
static void hold_frame_rate(uint64_t frame_start) {
    if (g_max_fps <= 0) return;
    const double spent = double(SDL_GetPerformanceCounter() - frame_start) / double(SDL_GetPerformanceFrequency());
    const double left = 1.0 / g_max_fps - spent;
    if (left > 0.001) SDL_Delay(Uint32(left * 1000.0));
}

Node* start_main_scene(SceneTree& tree, const String& path) {
    Node* scene = SceneRegistry::get().instance(path);
    if (!scene) return nullptr;
    tree.get_root()->add_child(scene);
    tree.set_current_scene(scene);
    return scene;
}

int App::run() {
    if (!tree_) return 1;
    start_main_scene(*tree_, options_.start_scene);
    uint64_t last = SDL_GetPerformanceCounter();
    for (int64_t frame = 0; !quit_ && !tree_->is_quit_requested() && (options_.frames < 0 || frame < options_.frames); ++frame) {
        const uint64_t frame_start = SDL_GetPerformanceCounter();
        if (!poll_events()) break;
        tree_->iteration(frame_time(last));
        // Headless, no one looks: the picture is drawn only when one is taken.
        if (!options_.headless)
            show_frame(frame_start);
        else if (is_frame_capture_requested())
            capture_frame();
    }
    log_info(cat("运行结束, 共 ", tree_->get_frame_count(), " 帧"));
    if (options_.screenshot.empty()) return 0;
    if (!renderer_) {
        log_error(cat("没有渲染器, 无法截图: ", options_.screenshot));
        return 1;
    }
    // Drawn afresh: headless frames draw nothing, and a window's backend may
    // have discarded the presented picture.
    return renderer_->capture(*tree_, options_.screenshot) ? 0 : 1;
}

void App::capture_frame() {
    if (renderer_) renderer_->draw(*tree_);
    answer_frame_capture(renderer_.get());
}

void App::show_frame(uint64_t frame_start) {
    if (renderer_) {
        renderer_->draw(*tree_);
        // Read before presenting: the presented picture may be gone.
        answer_frame_capture(renderer_.get());
        renderer_->present();
    } else {
        SDL_Delay(1);
    }
    hold_frame_rate(frame_start);
}

}  // namespace ff
