// A mission's first room assembling itself on the real start map, from
// create_level() to the frame that stops the step machine (nine frames):
//   BM_Room_First_Assembly  goal: no frame over 4 ms (worst_frame_ms), under
//                           16.7 ms for the whole room (the time per iteration)
#include "bench/budget.h"

#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "game/Game.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Start.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

using namespace ff;
using Clock = std::chrono::steady_clock;

constexpr double FRAME = 1.0 / 60.0;
constexpr int ASSEMBLY_FRAMES = 9;

void BM_Room_First_Assembly(benchmark::State& state) {
    game::register_scenes();
    double worst_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto tree = std::make_unique<SceneTree>();
        game::add_singletons(*tree);
        tree->iteration(FRAME);
        game::Global* global = game::Global::get();
        global->Map_Bricks_Array.clear();
        global->Current_Intelligence = Dictionary{{"Mission_Type", "Normal"}, {"Map_Area", "Jungle"}};
        state.ResumeTiming();
        auto* map = static_cast<game::Map_Start*>(SceneRegistry::get().instance("Maps/Map_Start"));
        tree->get_root()->add_child(map);
        map->create_level();
        for (int i = 0; i < ASSEMBLY_FRAMES; ++i) {
            const auto begin = Clock::now();
            tree->iteration(FRAME);
            worst_ms = std::max(worst_ms, std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        }
        state.PauseTiming();
        tree.reset();
        state.ResumeTiming();
    }
    state.counters["worst_frame_ms"] = worst_ms;
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Room_First_Assembly)->Unit(benchmark::kMillisecond);

}  // namespace
