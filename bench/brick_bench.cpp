// A room's three map bricks spending their enemy budgets at threat level 20
// (110 points each) into the room's menu:
//   BM_Brick_Set_Enemy  goal: under 0.5 ms for the three
#include "bench/budget.h"

#include "engine/scene/SceneTree.h"
#include "game/Game.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Brick.h"
#include "game/Maps/Map_Start.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace ff;

// Times only the set_enemy() calls of three fresh bricks that all point at one Map_Start. The
// bricks and the map stay outside the tree, which is there for the singletons and the game data
// they provide. Each iteration prepares its bricks with the clock paused.
constexpr int BRICKS = 3;
constexpr int THREAT = 20;

void BM_Brick_Set_Enemy(benchmark::State& state) {
    game::register_scenes();
    SceneTree tree;
    game::add_singletons(tree);
    tree.iteration(1.0 / 60.0);
    const game::GameData* data = game::GameData::get();
    game::Map_Start map;
    map.Available_Enemy_List = Array{data->Enemy_Rat, data->Enemy_Wolf, data->Enemy_Hyena};
    map.Enemy_Generation_Strategy = game::Map_Start::Strong;
    for (auto _ : state) {
        state.PauseTiming();
        // The list outlives the iteration; without this it would keep the entries of earlier
        // rounds and grow as the run goes on.
        map.Map_Enemy_Generate_List.clear();
        std::unique_ptr<game::Map_Brick> bricks[BRICKS];
        for (auto& b : bricks) {
            b = std::make_unique<game::Map_Brick>();
            b->Map_Start = &map;
            // 10 + 5 * 20 = 110, so the three bricks have 330 points between them.
            b->Enemy_Strength_Point = 10 + 5 * THREAT;
        }
        state.ResumeTiming();
        for (auto& b : bricks) b->set_enemy();
        benchmark::DoNotOptimize(map.Map_Enemy_Generate_List.size());
    }
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Brick_Set_Enemy)->Unit(benchmark::kMicrosecond);

}  // namespace
