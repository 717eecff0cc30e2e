// The character motor in a busy room: 40 walking characters among 20 props
// on a tile floor, walking to and fro, each stepping movement() once.
//   BM_Motor_Movement_40   goal: at most 1 ms for the 40 on one core
#include "bench/budget.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TileMap.h"
#include "engine/scene/SceneTree.h"
#include "game/Game.h"
#include "game/Game_Data/Collision_Layers.h"
#include "tests/support/Motor_Test_Kind.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace ff;
using game::test::Motor_Test_Kind;
namespace layers = game::Collision_Layers;

constexpr double FRAME = 1.0 / 60.0;
constexpr int WALKERS = 40;
constexpr int PROPS = 20;
constexpr int FLOOR_ROW = 20;
constexpr int ROOM_CELLS = 100;

// A floor of ROOM_CELLS cells with a wall at each end.
void build_floor(Node* parent) {
    auto* map = new TileMap();
    map->set_collision_layer(layers::bit(layers::GROUND));
    for (int x = 0; x < ROOM_CELLS; ++x) map->set_cell(x, FLOOR_ROW, 1);
    for (int y = FLOOR_ROW - 8; y < FLOOR_ROW; ++y) {
        map->set_cell(0, y, 1);
        map->set_cell(ROOM_CELLS - 1, y, 1);
    }
    parent->add_child(map);
}

struct Room {
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
    std::vector<Motor_Test_Kind*> walkers;

    Room() {
        game::register_scenes();
        Node* root = tree->get_root();
        build_floor(root);
        const double floor_y = FLOOR_ROW * 32;
        for (int i = 0; i < WALKERS; ++i) {
            Motor_Test_Kind* k = Motor_Test_Kind::build(cat("Walker_", i));
            k->set_position({64.0 + i * 75, floor_y});
            k->Moving = false;
            root->add_child(k);
            i % 2 ? k->move_right() : k->move_left();
            walkers.push_back(k);
        }
        for (int i = 0; i < PROPS; ++i) {
            auto* prop = new RigidBody();
            prop->add_to_group("Prop");
            prop->set_collision_layer(layers::bit(layers::PROP));
            prop->set_collision_mask(layers::bit(layers::GROUND) | layers::bit(layers::PROP));
            prop->set_position({100.0 + i * 150, floor_y - 16});
            prop->add_child(new CollisionShape(Shape2D::rectangle({32, 32})));
            root->add_child(prop);
        }
        for (int i = 0; i < 30; ++i) step_all();  // settle
    }

    // One physics step of every walker: turn at walls, then the motor.
    void step_all() {
        for (Motor_Test_Kind* k : walkers) {
            if (k->is_on_wall()) k->Move_Dir_H == game::Character_basics::Dir_H_Map::Right ? k->move_left() : k->move_right();
            k->movement();
        }
    }
};

void BM_Motor_Movement_40(benchmark::State& state) {
    Room room;
    for (auto _ : state) {
        room.step_all();
        // The rest of the frame (the world's step, the props, the puffs).
        state.PauseTiming();
        room.tree->iteration(FRAME);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * WALKERS);
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Motor_Movement_40)->Unit(benchmark::kMicrosecond);

}  // namespace
