// The headless app as `featherfront --headless --frames N` runs it, start-up
// to exit, on a new game's base with the commander in it:
//   BM_App_Headless_Base/2000  2,000 frames with no picture asked for; goal: at most
//                              0.9 ms a frame, start-up included (a fifth of drawing each frame)
#include "bench/budget.h"

#include "engine/core/MessageQueue.h"
#include "engine/platform/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Game.h"
#include "game/Maps/Global.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace ff;

// Stands in for the title menu: once the frame runs, the new game starts as
// the menu's item starts it after its fade.
constexpr const char* NEW_GAME_SCENE = "Bench/New_Game";

Node* build_new_game() {
    MessageQueue::get().push({}, [] {
        if (game::Global* global = game::Global::get()) global->start_teach_level();
    });
    return new Node();
}

void BM_App_Headless_Base(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A bench must not read or write the player's own settings and saves.
    char user_dir[] = "/tmp/ff_bench_user_XXXXXX";
    if (mkdtemp(user_dir)) setenv("FEATHERFRONT_USER_DIR", user_dir, 1);
    register_engine_scenes();
    game::register_scenes();
    SceneRegistry::get().add(NEW_GAME_SCENE, &build_new_game);
    AppOptions options;
    options.headless = true;
    options.frames = state.range(0);
    options.start_scene = NEW_GAME_SCENE;
    for (auto _ : state) {
        App app(options);
        if (!app.init()) {
            state.SkipWithError("the app did not start");
            break;
        }
        game::add_singletons(app.tree());
        benchmark::DoNotOptimize(app.run());
    }
    bench::set_budget_counter(state, double(options.frames));
    std::error_code ignored;
    std::filesystem::remove_all(user_dir, ignored);
}
BENCHMARK(BM_App_Headless_Base)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
