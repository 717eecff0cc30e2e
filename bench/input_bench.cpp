// Input state upkeep for a busy frame: a fast mouse, two pads' sticks and
// triggers moving, a few keys, all parsed against a map the size of a game's
// (the input tests' actions over the engine's), then the polls a player's
// control makes. budget_% is per frame.
#include "bench/budget.h"

#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "tests/engine/input/TestActions.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

std::vector<ff::InputEventRef> busy_frame() {
    std::vector<ff::InputEventRef> out;
    for (int i = 0; i < 64; ++i) {
        auto m = std::make_shared<ff::InputEventMouseMotion>();
        m->position = ff::Vector2(i * 10.0, 360);
        out.push_back(m);
    }
    for (int pad = 0; pad < 2; ++pad)
        for (int axis = 0; axis < ff::JOY_AXIS_MAX; ++axis)
            for (double v : {0.3, -0.7, 0.9})
                out.push_back(std::make_shared<ff::InputEventJoypadMotion>(axis, v, pad));
    for (int64_t key : {'W', 'A', 'S', 'D'}) {
        out.push_back(std::make_shared<ff::InputEventKey>(key, true));
        out.push_back(std::make_shared<ff::InputEventKey>(key, false));
    }
    return out;
}

void BM_Input_Busy_Frame(benchmark::State& state) {
    ff::test::load_test_actions(ff::InputMap::get_singleton());
    ff::Input::reset();
    ff::Input& input = ff::Input::get_singleton();
    const auto events = busy_frame();
    uint64_t frame = 0;
    for (auto _ : state) {
        input.begin_frame(frame, frame);
        ++frame;
        for (const auto& e : events) input.parse_input_event(*e);
        benchmark::DoNotOptimize(input.get_vector("ui_left", "ui_right", "ui_up", "ui_down"));
        benchmark::DoNotOptimize(input.get_vector("look_left", "look_right", "look_up", "look_down"));
        for (const char* a : {"fire", "tap", "dash", "hop", "talk", "use"})
            benchmark::DoNotOptimize(input.is_action_just_pressed(a));
    }
    state.SetItemsProcessed(state.iterations() * int64_t(events.size()));
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Input_Busy_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
