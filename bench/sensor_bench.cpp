// Sights in a crowded room: 30 sights, each with the same 10 enemies in its
// cone, none of them seen, so every test casts the ray and hands the turn to
// the next candidate, the dearest path. One iteration is one round: each
// sight's get_visual() once, as one behaviour-tree tick asks them.
//   BM_Sight_Round   goal: under 0.2 ms
#include "bench/budget.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/scene/SceneTree.h"
#include "game/Character/Character_Enemy.h"
#include "game/Character/Visual.h"
#include "game/Game.h"
#include "game/Game_Data/Collision_Layers.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace ff;
namespace layers = game::Collision_Layers;

constexpr double FRAME = 1.0 / 60.0;
constexpr double FLOOR_Y = 600;
constexpr int SIGHTS = 30;
constexpr int CANDIDATES = 10;

struct Watched_Room {
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
    std::vector<game::Visual*> sights;

    Watched_Room() {
        game::register_scenes();
        game::add_singletons(*tree);
        Node* room = tree->get_root()->add_new<Node2D>("Room");
        auto* floor = room->add_new<StaticBody>("Floor");
        floor->set_position({0, FLOOR_Y + 50});
        floor->set_collision_layer(layers::bit(layers::GROUND));
        floor->add_child(new CollisionShape(Shape2D::rectangle({4000, 100})));
        for (int i = 0; i < CANDIDATES; ++i) {
            auto* enemy = game::Character_Enemy::build_into(new game::Character_Enemy(), cat("Enemy", i));
            enemy->Has_Weapon_System = false;
            enemy->set_position({100 + 20.0 * i, FLOOR_Y});
            room->add_child(enemy);
        }
        for (int i = 0; i < SIGHTS; ++i) {
            auto* post = room->add_new<Node2D>(cat("Post", i));
            post->set_position({-150 - 2.0 * i, FLOOR_Y - 30});
            game::Visual* sight = game::Visual::build(layers::bit(layers::ENEMY));
            post->add_child(sight);
            sights.push_back(sight);
        }
        for (int i = 0; i < 10; ++i) tree->iteration(FRAME);
    }
};

void BM_Sight_Round(benchmark::State& state) {
    Watched_Room room;
    int64_t candidates = 0;
    for (game::Visual* v : room.sights) candidates += v->Targetlist.size();
    if (candidates != SIGHTS * CANDIDATES) state.SkipWithError("the cones did not take in every candidate");
    for (auto _ : state)
        for (game::Visual* v : room.sights) benchmark::DoNotOptimize(v->get_visual());
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Sight_Round);

}  // namespace
