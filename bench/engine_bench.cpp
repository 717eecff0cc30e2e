// Engine speed goals. Each benchmark reports budget_% (its time per op as a
// share of one 16.7 ms frame) and gets a summary line after the run. A missed
// goal is printed, never turned into a failing exit code.
#include "bench/budget.h"

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneTree.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr double FRAME = 1.0 / 60.0;

// ---- nodes under test -------------------------------------------------------

// Touches a member in both callbacks so the dispatch cannot be folded away.
class BusyNode : public ff::Node {
    FF_CLASS(BusyNode, ff::Node)
public:
    double elapsed = 0;
    double physics_elapsed = 0;

protected:
    void _process(double delta) override {
        elapsed += delta;
        Super::_process(delta);
    }
    void _physics_process(double delta) override {
        physics_elapsed += delta;
        Super::_physics_process(delta);
    }
};

class WaitLoopNode : public ff::Node {
    FF_CLASS(WaitLoopNode, ff::Node)
public:
    WaitLoopNode() {
        // Only the task should cost anything per frame.
        set_process(false);
        set_physics_process(false);
        set_process_input(false);
        set_process_unhandled_input(false);
    }
    ff::Task wait_loop();
    uint64_t wakes = 0;
};

ff::Task WaitLoopNode::wait_loop() {
    for (;;) {
        co_await ff::wait(0.0);
        ++wakes;
    }
}

class Listener : public ff::Object {
    FF_CLASS(Listener, ff::Object)
public:
    void on_value(int v) { sum += v; }
    int64_t sum = 0;
};

}  // namespace

FF_IMPLEMENT_CLASS(BusyNode)
FF_IMPLEMENT_CLASS(WaitLoopNode)
FF_IMPLEMENT_CLASS(Listener)

namespace {

ff::Node* make_scene(ff::SceneTree& tree) {
    auto* scene = new ff::Node("Main");
    tree.get_root()->add_child(scene);
    tree.set_current_scene(scene);
    return scene;
}

// ---- 1. one frame of a 10 000-node scene -------------------------------------

void BM_Frame_10000_Nodes(benchmark::State& state) {
    constexpr int PARENTS = 100, CHILDREN = 99;  // 100 + 100 * 99 = 10 000
    ff::SceneTree tree;
    ff::Node* scene = make_scene(tree);
    for (int p = 0; p < PARENTS; ++p) {
        auto* parent = scene->add_new<BusyNode>("Spawner" + std::to_string(p));
        parent->add_to_group("spawners");
        for (int c = 0; c < CHILDREN; ++c) {
            auto* child = parent->add_new<BusyNode>("Unit" + std::to_string(c));
            if (c % 33 == 0) child->add_to_group("enemies");  // 300 members
        }
    }
    // Steady state: the first frame rebuilds the dispatch lists.
    tree.iteration(FRAME);
    const uint64_t physics_before = tree.get_physics_frame_count();

    for (auto _ : state) tree.iteration(FRAME);

    if (tree.get_physics_frame_count() - physics_before != uint64_t(state.iterations()))
        state.SkipWithError("a frame did not run exactly one physics step");
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Frame_10000_Nodes)->Unit(benchmark::kMicrosecond);

// ---- 2. one emit to 8 member-function slots -------------------------------------

void BM_Signal_Emit_8_Slots(benchmark::State& state) {
    std::vector<std::unique_ptr<Listener>> listeners;
    ff::Signal<int> signal;
    for (int i = 0; i < 8; ++i) {
        listeners.push_back(std::make_unique<Listener>());
        signal.connect(listeners.back().get(), &Listener::on_value);
    }
    int value = 0;
    for (auto _ : state) {
        signal.emit(value);
        ++value;
    }
    int64_t total = 0;
    for (const auto& l : listeners) total += l->sum;
    benchmark::DoNotOptimize(total);
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Signal_Emit_8_Slots)->Unit(benchmark::kNanosecond);

// ---- 3. wait + resume of a task -------------------------------------------------

constexpr int TASKS = 1000;

std::vector<WaitLoopNode*> spawn_wait_loops(ff::SceneTree& tree) {
    ff::Node* scene = make_scene(tree);
    std::vector<WaitLoopNode*> nodes;
    for (int i = 0; i < TASKS; ++i) {
        auto* n = scene->add_new<WaitLoopNode>("Waiter" + std::to_string(i));
        n->spawn(n->wait_loop());  // runs to its first wait
        nodes.push_back(n);
    }
    return nodes;
}

bool every_task_woke(const std::vector<WaitLoopNode*>& nodes, uint64_t times) {
    for (const WaitLoopNode* n : nodes)
        if (n->wakes != times) return false;
    return true;
}

// Drives the scheduler directly, as the unpaused tree does (no per-owner
// filter): one call is exactly one wait-list pass plus one resume and one
// re-suspension per task, with no frame around it.
void BM_Task_Wait_Resume(benchmark::State& state) {
    ff::SceneTree tree;
    auto nodes = spawn_wait_loops(tree);
    const std::function<bool(ff::ObjectId)> every_owner_runs;
    uint64_t passes = 0;

    for (auto _ : state) {
        tree.tasks().advance_waits(FRAME, every_owner_runs);
        ++passes;
    }

    if (!every_task_woke(nodes, passes)) state.SkipWithError("a task missed a wake-up");
    state.SetItemsProcessed(state.iterations() * TASKS);
    ff::bench::set_budget_counter(state, TASKS);
}
BENCHMARK(BM_Task_Wait_Resume)->Unit(benchmark::kMicrosecond);

// The same through whole frames, to show what a frame adds around the waits
// when the tree holds only the owners (they do not process).
void BM_Task_Wait_Resume_Frame(benchmark::State& state) {
    ff::SceneTree tree;
    auto nodes = spawn_wait_loops(tree);
    tree.iteration(FRAME);  // steady state: lists built
    const uint64_t before = nodes.front()->wakes;

    for (auto _ : state) tree.iteration(FRAME);

    if (!every_task_woke(nodes, before + uint64_t(state.iterations())))
        state.SkipWithError("a task missed a wake-up");
    state.SetItemsProcessed(state.iterations() * TASKS);
    ff::bench::set_budget_counter(state, TASKS);
}
BENCHMARK(BM_Task_Wait_Resume_Frame)->Unit(benchmark::kMicrosecond);

// ---- summary -----------------------------------------------------------------

struct Goal {
    const char* unit;  // what one op is
    double us;
};
const std::map<std::string, Goal> GOALS = {
    {"BM_Frame_10000_Nodes", {"frame", 1000.0}},
    {"BM_Signal_Emit_8_Slots", {"emit", 0.2}},
    {"BM_Task_Wait_Resume", {"wait+resume", 0.5}},
    {"BM_Task_Wait_Resume_Frame", {"wait+resume", 0.5}},
    {"BM_Net_Encode_Decode_100000", {"100 000 messages encoded and decoded", 50000.0}},
    {"BM_Net_Dispatch_10000", {"10 000 allowed messages checked and run", 10000.0}},
    {"BM_Save_Encode_Decode_200KB", {"encode+decode", 5000.0}},
    {"BM_Mover_Slide_40", {"move_and_slide_with_snap", 5.0}},
    {"BM_Physics_Step_Busy", {"busy room frame", 1500.0}},
    {"BM_TileMap_Set_Cell", {"set_cell rebuild", 200.0}},
    {"BM_Text_Cache_Hit_200", {"cached label lookup", 2.0}},
    {"BM_Text_Draw_200", {"frame of 200 drawn labels", 4000.0}},
    {"BM_Render_2000_Sprites", {"frame of 2 000 sprites", 8000.0}},
    {"BM_Animation_Frame_Busy", {"frame of 100 players and 50 tweens", 500.0}},
    {"BM_Motor_Movement_40", {"step of 40 characters", 1000.0}},
    {"BM_App_Headless_Base", {"headless app frame, start-up included", 900.0}},
    {"BM_Save_Build_And_Write", {"full record built and written", 5000.0}},
    {"BM_Save_Read_And_Load", {"full record read and loaded in six steps", 5000.0}},
};

// Prints as usual and keeps each benchmark's budget share; a median from
// --benchmark_repetitions replaces the single runs.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // The library only honours --benchmark_color for its own reporter.
    SummaryReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        // The share is final by now; shown with its rate flags the console
        // would append a seconds unit to a percentage.
        std::vector<Run> shown = runs;
        for (Run& r : shown)
            if (auto c = r.counters.find(ff::bench::BUDGET_COUNTER); c != r.counters.end())
                c->second.flags = benchmark::Counter::kDefaults;
        ConsoleReporter::ReportRuns(shown);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type != Run::RT_Iteration && !median) continue;
            auto c = r.counters.find(ff::bench::BUDGET_COUNTER);
            if (c == r.counters.end()) continue;
            const std::string name = r.run_name.function_name;
            order_.emplace(name, order_.size());  // first appearance sets the order
            shares_[name] = c->second.value;
        }
    }

    void print_summary() const {
        std::vector<std::string> names(order_.size());
        for (const auto& [name, index] : order_) names[index] = name;
        std::printf("\nFrame budget %.1f ms:\n", ff::bench::FRAME_BUDGET_S * 1e3);
        for (const std::string& name : names) {
            const double percent = shares_.at(name);
            const double us = ff::bench::budget_share_to_us(percent);
            auto g = GOALS.find(name);
            if (g == GOALS.end()) {
                std::printf("%s: %.4g us = %.6f%% of 16.7 ms frame\n", name.c_str(), us, percent);
                continue;
            }
            std::printf("%s: %.4g us per %s = %.6f%% of 16.7 ms frame (goal %.4g us)%s\n", name.c_str(), us,
                        g->second.unit, percent, g->second.us, us > g->second.us ? "  goal missed" : "");
        }
    }

private:
    std::map<std::string, size_t> order_;
    std::map<std::string, double> shares_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_summary();
    benchmark::Shutdown();
    return 0;
}
