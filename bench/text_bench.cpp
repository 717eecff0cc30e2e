// Label text: a frame's worth of cached labels looked up, and the cost of a
// label that changes (a counter) and has to be rendered again.
#include "bench/budget.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextDraw.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/SceneTree.h"

#include <SDL.h>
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

// One drawn label, as a HUD's text node draws it.
class Drawn_Label : public ff::Node2D {
public:
    explicit Drawn_Label(Label l) : label_(std::move(l)) {}

protected:
    void _draw(ff::Canvas& canvas) override { ff::draw_text(canvas, {}, label_.text, label_.style); }

private:
    Label label_;
};

// The 200 labels drawn from the shared cache into the software renderer.
void BM_Text_Draw_200(benchmark::State& state) {
    ff::SceneTree tree;
    auto renderer = ff::Renderer::create_headless();
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    const std::vector<Label> labels = hud_labels();
    for (int i = 0; i < LABELS; ++i) {
        auto* n = tree.get_root()->add_new<Drawn_Label>(ff::cat("L", i), labels[size_t(i)]);
        n->set_position({double((i * 97) % 1040), double((i * 37) % 680)});
    }
    renderer->draw(tree);  // renders and uploads
    for (auto _ : state) {
        renderer->draw(tree);
        SDL_RenderFlush(renderer->get_sdl_renderer());
    }
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Text_Draw_200)->Unit(benchmark::kMicrosecond);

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
