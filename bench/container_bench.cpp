// Laying out a shop-style list: 200 rows, each a row box of an icon, a name
// and a price, in a vertical box inside a scroll container.
//   BM_UI_List_200_Build     building the list and its first layout
//   BM_UI_List_200_Relayout  one row's minimum changes: the frame that lays
//                            the list out again (goal: well under 1 ms)
#include "bench/budget.h"

#include "engine/scene/SceneTree.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ScrollContainer.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace ff;

constexpr int ROWS = 200;
constexpr double FRAME = 1.0 / 60.0;

std::vector<Control*> build_list(SceneTree& tree) {
    auto* scroll = tree.get_root()->add_new<ScrollContainer>("List");
    scroll->set_rect(Rect2(100, 100, 600, 400));
    auto* column = scroll->add_new<VBoxContainer>("Rows");
    column->set_h_size_flags(Control::SIZE_EXPAND_FILL);
    std::vector<Control*> names;
    for (int i = 0; i < ROWS; ++i) {
        auto* row = column->add_new<HBoxContainer>("Row" + std::to_string(i));
        row->add_new<Control>("Icon")->set_custom_minimum_size({40, 40});
        auto* name = row->add_new<Control>("Name");
        name->set_custom_minimum_size({200, 24});
        name->set_h_size_flags(Control::SIZE_EXPAND_FILL);
        row->add_new<Control>("Price")->set_custom_minimum_size({80, 24});
        names.push_back(name);
    }
    return names;
}

void BM_UI_List_200_Build(benchmark::State& state) {
    for (auto _ : state) {
        SceneTree tree;
        build_list(tree);
        tree.iteration(FRAME);
    }
    bench::set_budget_counter(state);
}
BENCHMARK(BM_UI_List_200_Build)->Unit(benchmark::kMillisecond);

void BM_UI_List_200_Relayout(benchmark::State& state) {
    SceneTree tree;
    std::vector<Control*> names = build_list(tree);
    tree.iteration(FRAME);
    int i = 0;
    for (auto _ : state) {
        // Alternating heights, so every frame has a real change.
        names[size_t(i % ROWS)]->set_custom_minimum_size({200, (i & 1) ? 48.0 : 24.0});
        tree.iteration(FRAME);
        ++i;
    }
    bench::set_budget_counter(state);
}
BENCHMARK(BM_UI_List_200_Relayout)->Unit(benchmark::kMicrosecond);

}  // namespace
