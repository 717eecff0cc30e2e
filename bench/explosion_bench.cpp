// A grenade's blast in a crowded room: 40 walking characters, 40 loose
// bodies and a block of soil all stand in its hurt area, collected; the
// figure is the blast alone (hurt()), the frames that bring the bodies in
// left out.
//   BM_Grenade_Blast   goal: under 0.5 ms
#include "bench/budget.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "game/Effects/Explosion/Explosion_Basic.h"
#include "game/Environment/TileMap_soil.h"
#include "game/Game.h"
#include "game/Game_Data/Collision_Layers.h"
#include "tests/support/Motor_Test_Kind.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace ff;
namespace layers = game::Collision_Layers;

constexpr double FRAME = 1.0 / 60.0;
constexpr double FLOOR_Y = 600;
constexpr int CROWD = 40;
constexpr Vector2 BLAST_AT{0, FLOOR_Y - 40};

struct Crowded_Room {
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
    Node* room = nullptr;

    Crowded_Room() {
        game::register_scenes();
        game::add_singletons(*tree);
        room = tree->get_root()->add_new<Node2D>("Room");
        auto* floor = room->add_new<StaticBody>("Floor");
        floor->set_position({0, FLOOR_Y + 50});
        floor->set_collision_layer(layers::bit(layers::GROUND));
        floor->add_child(new CollisionShape(Shape2D::rectangle({4000, 100})));
        for (int i = 0; i < CROWD; ++i) {
            auto* walker = game::test::Motor_Test_Kind::build(cat("Walker", i));
            walker->set_position({-100 + 5.0 * i, FLOOR_Y});
            // Standing still in a press, not shouldering one another out of reach.
            walker->Moving = false;
            room->add_child(walker);
            auto* body = room->add_new<RigidBody>(cat("Crate", i));
            body->gravity_scale = 0;
            body->set_position({-100 + 5.0 * i, FLOOR_Y - 80});
            body->set_collision_layer(layers::bit(layers::PROP));
            body->set_collision_mask(0);
            body->add_child(new CollisionShape(Shape2D::rectangle({8, 8})));
            body->add_to_group("Prop");
        }
        soil = static_cast<game::TileMap_soil*>(game::TileMap_Basic::build_into(new game::TileMap_soil(), "Soil"));
        room->add_child(soil);
        for (int i = 0; i < 10; ++i) tree->iteration(FRAME);
    }

    // Every crate back in place and still, every soil cell whole: the last blast undone.
    void reset() {
        for (int i = 0; i < CROWD; ++i) {
            auto* body = static_cast<RigidBody*>(room->get_node(cat("Crate", i)));
            body->set_global_position({-100 + 5.0 * i, FLOOR_Y - 80});
            body->set_linear_velocity({});
        }
        for (int y = 17; y <= 22; ++y)
            for (int x = -6; x <= 6; ++x) soil->set_cell(x, y, game::TileMap_soil::SOIL_TILE);
    }
    game::TileMap_soil* soil = nullptr;

    // A grenade started here, its hurt area filled.
    game::Explosion_Basic* armed_grenade() {
        auto* e = SceneRegistry::get().instance_as<game::Explosion_Basic>("Effects/Explosion/Explode_Grenade");
        room->add_child(e);
        e->set_global_position(BLAST_AT);
        e->play();
        for (int i = 0; i < 3; ++i) tree->iteration(FRAME);
        return e;
    }
};

void BM_Grenade_Blast(benchmark::State& state) {
    Crowded_Room room;
    size_t collected = 0;
    for (auto _ : state) {
        state.PauseTiming();
        room.reset();
        game::Explosion_Basic* e = room.armed_grenade();
        collected = e->Hurt_Body.size() + e->Hurt_Prop.size() + e->Hurt_Tilemap.size();
        state.ResumeTiming();
        e->hurt();
        state.PauseTiming();
        e->free();
        state.ResumeTiming();
    }
    state.counters["collected"] = double(collected);
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Grenade_Blast)->Unit(benchmark::kMicrosecond);

}  // namespace
