// Interface input cost: one mouse motion through the tree with 500 controls
// over two canvas layers (nested panels of buttons, as a busy menu and HUD),
// which collects every control, sorts them and picks the topmost.
//   BM_Gui_Motion_500   goal: a small share of a frame (<= 0.5 ms)
// And the global transform of a Node2D six deep (a gun on an arm on a body,
// as physics and drawing ask it many times a step), plain and on a control.
//   BM_Node2D_GlobalTransform/0|1   goal: well under a microsecond
#include "bench/budget.h"

#include "engine/input/InputEvent.h"
#include "engine/render/CanvasLayer.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/Control.h"
#include "engine/ui/Gui.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace ff;

constexpr int CONTROLS = 500;
constexpr int PER_PANEL = 10;

void build(SceneTree& tree) {
    CanvasLayer* layers[2] = {tree.get_root()->add_new<CanvasLayer>("Hud", 1),
                              tree.get_root()->add_new<CanvasLayer>("Menu", 2)};
    for (int p = 0; p < CONTROLS / (PER_PANEL + 1); ++p) {
        auto* panel = layers[p % 2]->add_new<Control>("P" + std::to_string(p));
        panel->set_rect(Rect2((p * 97) % 1100, (p * 53) % 600, 180, 120));
        panel->set_z_index(p % 3);
        for (int b = 0; b < PER_PANEL; ++b) {
            auto* button = panel->add_new<Control>("B" + std::to_string(b));
            button->set_rect(Rect2((b % 2) * 90, (b / 2) * 24, 86, 20));
            button->set_mouse_filter(b % 3 ? Control::MOUSE_FILTER_STOP : Control::MOUSE_FILTER_PASS);
        }
    }
}

void BM_Gui_Motion_500(benchmark::State& state) {
    SceneTree tree;
    build(tree);
    Gui& gui = Gui::get(tree);
    int i = 0;
    for (auto _ : state) {
        InputEventMouseMotion m;
        m.position = Vector2((i * 37) % 1280, (i * 23) % 720);
        gui.gui_input(m);
        ++i;
    }
    state.counters["controls"] = double(gui.collect_controls().size());
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Gui_Motion_500);

void BM_Node2D_GlobalTransform(benchmark::State& state) {
    SceneTree tree;
    Node* parent = tree.get_root();
    if (state.range(0)) parent = parent->add_new<Control>("Panel");
    Node2D* leaf = nullptr;
    for (int d = 0; d < 6; ++d) {
        leaf = parent->add_new<Node2D>("N" + std::to_string(d));
        leaf->set_position({10.0 + d, 5.0});
        leaf->set_rotation(0.1 * d);
        parent = leaf;
    }
    for (auto _ : state) benchmark::DoNotOptimize(leaf->get_global_transform());
}
BENCHMARK(BM_Node2D_GlobalTransform)->Arg(0)->Arg(1);

}  // namespace
