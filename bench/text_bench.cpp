// Label text: a frame's worth of cached labels looked up, and the cost of a
// label that changes (a counter) and has to be rendered again.
#include "bench/budget.h"

#include "engine/core/Log.h"
#include "engine/render/TextCache.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int LABELS = 200;

struct Label {
    ff::TextStyle style;
    std::string text;
};

// Names, counters and a few wrapped lines, in the sizes and colours a HUD uses.
std::vector<Label> hud_labels() {
    std::vector<Label> labels;
    for (int i = 0; i < LABELS; ++i) {
        Label l;
        l.style.size = 16 + 4 * (i % 3);
        l.style.color = i % 2 ? ff::Color(1, 1, 1) : ff::Color(1, 0.8, 0.2);
        if (i % 10 == 0) l.style.wrap_width = 240;
        l.text = i % 10 == 0 ? ff::cat("任务简报 ", i, "：丛林深处发现了敌人的补给站，摧毁它然后返回基地。")
                             : ff::cat(i % 2 ? "小鸡士兵 " : "Ammo ", i, " / 300");
        labels.push_back(l);
    }
    return labels;
}

void BM_Text_Cache_Hit_200(benchmark::State& state) {
    const std::vector<Label> labels = hud_labels();
    ff::TextCache cache;
    for (const Label& l : labels) cache.get(l.style, l.text);
    for (auto _ : state)
        for (const Label& l : labels) benchmark::DoNotOptimize(cache.get(l.style, l.text).get());
    if (cache.get_entry_count() != size_t(LABELS)) state.SkipWithError("a label was evicted or keyed twice");
    state.SetItemsProcessed(state.iterations() * LABELS);
    ff::bench::set_budget_counter(state, LABELS);
}
BENCHMARK(BM_Text_Cache_Hit_200)->Unit(benchmark::kMicrosecond);

// A counter label that changes every frame: laid out, rendered and cached anew.
void BM_Text_Counter_Render(benchmark::State& state) {
    ff::TextCache cache;
    ff::TextStyle style;
    style.size = 20;
    int64_t score = 0;
    for (auto _ : state) benchmark::DoNotOptimize(cache.get(style, ff::cat("分数 ", score++)).get());
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Text_Counter_Render)->Unit(benchmark::kMicrosecond);

}  // namespace
