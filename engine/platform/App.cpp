#include "engine/platform/App.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace ff {

namespace {
constexpr double FRAME = 1.0 / 60.0;
constexpr double MAX_FRAME = 0.25;  // a stall longer than this is not caught up
}  // namespace

AppOptions parse_app_args(int argc, char** argv) {
    AppOptions o;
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
        } else {
            log_warning(cat("未知参数: ", a));
        }
    }
    return o;
}

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() {
    tree_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdl_ready_) SDL_Quit();
}

bool App::init() {
    if (options_.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        log_error(cat("SDL 初始化失败: ", SDL_GetError()));
        return false;
    }
    sdl_ready_ = true;
    if (!options_.headless) {
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.width, options_.height, SDL_WINDOW_RESIZABLE);
        if (!window_) {
            log_error(cat("无法创建窗口: ", SDL_GetError()));
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_) SDL_RenderSetLogicalSize(renderer_, options_.width, options_.height);
    }
    tree_ = std::make_unique<SceneTree>();
    return true;
}

bool App::poll_events() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT) return false;
    return true;
}

void App::present() {
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, 24, 28, 36, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
}

int App::run() {
    if (!tree_) return 1;
    if (Node* scene = SceneRegistry::get().instance(options_.start_scene)) {
        tree_->get_root()->add_child(scene);
        tree_->set_current_scene(scene);
    }
    uint64_t last = SDL_GetPerformanceCounter();
    const double freq = double(SDL_GetPerformanceFrequency());
    for (int64_t frame = 0; !quit_ && (options_.frames < 0 || frame < options_.frames); ++frame) {
        if (!poll_events()) break;
        double dt = FRAME;
        if (!options_.headless) {
            uint64_t now = SDL_GetPerformanceCounter();
            dt = double(now - last) / freq;
            last = now;
            if (dt > MAX_FRAME) dt = MAX_FRAME;
        }
        tree_->iteration(dt);
        present();
        if (!options_.headless && !renderer_) SDL_Delay(1);
    }
    log_info(cat("运行结束, 共 ", tree_->get_frame_count(), " 帧"));
    return 0;
}

}  // namespace ff
