// The power network at its busiest: a generator feeding a run of 199 cables
// (200 parts) carries one pulse to the far end and one outage wave back to
// dark. One iteration is that whole cycle; the figure is per physics step.
//   BM_Cable_Network_Step   goal: under 0.2 ms per step
#include "bench/budget.h"

#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "game/Building/Trap/Cable.h"
#include "game/Building/Trap/Generator.h"
#include "game/Game.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace ff;

constexpr double FRAME = 1.0 / 60.0;
constexpr int CABLES = 199;
constexpr int STEP_CAP = 4000;

struct Cable_Run {
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
    game::Generator* generator = nullptr;
    game::Cable* last = nullptr;

    Cable_Run() {
        game::register_scenes();
        game::add_singletons(*tree);
        Node* room = tree->get_root()->add_new<Node2D>("Room");
        generator = SceneRegistry::get().instance_as<game::Generator>("Building/Trap/Generator");
        room->add_child(generator);
        for (int i = 0; i < CABLES; ++i) {
            auto* cable = SceneRegistry::get().instance_as<game::Cable>("Building/Trap/Cable");
            cable->set_position({48.0 + 32.0 * i, 0});
            room->add_child(cable);
            last = cable;
        }
        tree->iteration(FRAME);
        // Pulses come only from the bench, one at a time.
        generator->switch_off();
    }
    int steps_until(bool lit) {
        int steps = 0;
        while (last->Activated != lit && steps < STEP_CAP) {
            tree->iteration(FRAME);
            ++steps;
        }
        return steps;
    }
};

void BM_Cable_Network_Step(benchmark::State& state) {
    Cable_Run run;
    int64_t steps = 0;
    for (auto _ : state) {
        run.generator->recharge(run.generator);
        steps += run.steps_until(true);
        run.generator->power_outage();
        steps += run.steps_until(false);
    }
    if (run.last->Activated || steps >= STEP_CAP * int64_t(state.iterations()))
        state.SkipWithError("the pulse or the outage did not cross the run");
    const double per_iteration = double(steps) / double(state.iterations());
    state.counters["steps"] = per_iteration;
    ff::bench::set_budget_counter(state, per_iteration);
}
BENCHMARK(BM_Cable_Network_Step)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
