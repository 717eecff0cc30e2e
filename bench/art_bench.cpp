// Tile-map drawing and particles: what a long level and a busy fight cost per frame.
#include "bench/budget.h"

#include "engine/physics/TileMap.h"
#include "engine/render/CPUParticles.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/TileMapView.h"
#include "engine/scene/SceneTree.h"

#include <benchmark/benchmark.h>

namespace {

// Measures two separate costs that share only the frame length. The tile-map benchmark steps its
// tree once and then times drawing alone; the particle benchmark has no renderer and times tree
// frames alone. Both do their set-up and warm-up before the timed loop.
constexpr double FRAME = 1.0 / 60.0;

// A full 328 x 40 level drawn through a camera: only the screen's cells should cost.
void BM_TileMap_Draw_328x40(benchmark::State& state) {
    ff::SceneTree tree;
    auto* map = tree.get_root()->add_new<ff::TileMap>("Map");
    // Tile numbers stay within 0 to 31 and differ between neighbours: cell (5, 3) gets (35 + 3) %
    // 32 = 6.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 328; ++x) map->set_cell(x, y, (x * 7 + y) % 32);
    auto* view = map->add_new<ff::TileMapView>("View");
    view->set_tile_set(ff::TileSet::from_atlas("Placeholder/Tiles.png", {32, 32}));
    auto* cam = tree.get_root()->add_new<ff::Camera2D>("Camera");
    // With cells as large as the 32-unit tiles the map spans 10,496 by 1,280, so this view sits
    // near its middle.
    cam->set_position({5000, 640});
    cam->make_current();
    auto renderer = ff::Renderer::create_headless();
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    tree.iteration(FRAME);
    for (auto _ : state) {
        renderer->draw(tree);
        benchmark::DoNotOptimize(view->get_drawn_cell_count());
    }
    // Compare with the 328 * 40 = 13,120 cells set above to see how much the view skips.
    state.counters["cells"] = view->get_drawn_cell_count();
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_TileMap_Draw_328x40)->Unit(benchmark::kMicrosecond);

// Ten emitters of 100 particles each, one frame of simulation.
void BM_Particles_Process_1000(benchmark::State& state) {
    ff::SceneTree tree;
    for (int i = 0; i < 10; ++i) {
        auto* p = tree.get_root()->add_new<ff::CPUParticles>("Sparks");
        p->set_amount(100);
        // Seeds 1 to 10: the emitters differ from each other, yet each run repeats the same
        // sparks.
        p->set_random_seed(uint64_t(i + 1));
        p->initial_velocity = 120;
        p->spread = 60;
        p->damping = 20;
        p->set_color_ramp({{0, ff::Color(1, 1, 0)}, {1, ff::Color(1, 0, 0, 0)}});
    }
    for (int i = 0; i < 60; ++i) tree.iteration(FRAME);
    for (auto _ : state) tree.iteration(FRAME);
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Particles_Process_1000)->Unit(benchmark::kMicrosecond);

}  // namespace
