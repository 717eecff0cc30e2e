// A blast of radius 120 and power 4 on a 200 x 60 soil map: the cells of
// the inner set and the cracked ring, the crack marks, the one border update
// over the whole map and the collision rebuild of the touched chunks.
//   BM_Soil_Blast   goal: under 1 ms
#include "bench/budget.h"

#include "engine/scene/SceneTree.h"
#include "game/Effects/SoilBreak.h"
#include "game/Environment/TileMap_soil.h"
#include "game/Game.h"
#include "game/Maps/Global.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace ff;

constexpr double FRAME = 1.0 / 60.0;
constexpr int COLUMNS = 200, ROWS = 60;

struct Soil_Room {
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
    Node* room = nullptr;
    game::TileMap_soil* soil = nullptr;

    Soil_Room() {
        game::register_scenes();
        game::add_singletons(*tree);
        room = tree->get_root()->add_new<Node2D>("Room");
        if (game::Global* global = game::Global::get()) global->CurrentScene = room->get_instance_id();
        soil = static_cast<game::TileMap_soil*>(game::TileMap_soil::build_block("TileMap_soil", COLUMNS, ROWS));
        room->add_child(soil);
        for (int i = 0; i < 3; ++i) tree->iteration(FRAME);
    }
    // The blast's cells whole again, its marks and effects gone.
    void reset() {
        std::vector<Node*> spent;
        for (Node* child : soil->get_children())
            if (child->get_name() != "TileMapView") spent.push_back(child);
        for (Node* child : room->get_children())
            if (dynamic_cast<game::SoilBreak*>(child)) spent.push_back(child);
        for (Node* node : spent) node->free();
        soil->Break_Cell_Dic.clear();
        for (int y = 25; y <= 35; ++y)
            for (int x = 95; x <= 105; ++x) soil->set_cell(x, y, game::TileMap_soil::SOIL_TILE);
        soil->rebuild_dirty_chunks();
    }
};

void BM_Soil_Blast(benchmark::State& state) {
    Soil_Room room;
    const Vector2 at = room.soil->cell_centre(100, 30);
    for (auto _ : state) {
        state.PauseTiming();
        room.reset();
        state.ResumeTiming();
        room.soil->damage(at, 4, 120);
        room.soil->rebuild_dirty_chunks();
    }
    state.counters["cracked"] = double(room.soil->Break_Cell_Dic.size());
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Soil_Blast)->Unit(benchmark::kMicrosecond);

}  // namespace
