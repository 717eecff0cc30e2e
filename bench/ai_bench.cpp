// Behaviour trees ticking: 100 roots of 25 nodes each (a Parallel over four
// Parallels of five leaves, so every node runs every tick), ticked once.
//   BM_AI_Tick_100x25   goal: under 0.5 ms on one core
#include "bench/budget.h"

#include "engine/scene/SceneTree.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/AI/Logic_Node/Parallel.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace ff;

constexpr int TREES = 100;
constexpr int BRANCHES = 4;
constexpr int LEAVES = 5;

struct Forest {
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
    std::vector<game::AI*> roots;

    Forest() {
        for (int t = 0; t < TREES; ++t) {
            auto* ai = tree->get_root()->add_new<Node2D>("Body")->add_new<game::AI>("AI");
            auto* top = ai->add_new<game::Parallel>("Parallel");
            for (int b = 0; b < BRANCHES; ++b) {
                auto* branch = top->add_new<game::Parallel>("Branch");
                for (int l = 0; l < LEAVES; ++l) branch->add_new<game::Parallel>("Leaf");
            }
            ai->activate();
            roots.push_back(ai);
        }
    }
};

void BM_AI_Tick_100x25(benchmark::State& state) {
    Forest forest;
    for (auto _ : state)
        for (game::AI* ai : forest.roots) ai->tick();
    state.SetItemsProcessed(state.iterations() * TREES);
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_AI_Tick_100x25)->Unit(benchmark::kMicrosecond);

}  // namespace
