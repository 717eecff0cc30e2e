// Bullets in a busy room: 200 bullets in flight over 40 enemies and a strip
// of destructible soil, each physics step moving every bullet and running the
// overlap pass and the hit dispatch. Ended bullets are replaced between steps.
//   BM_Bullets_200_Enemies_40_Soil   goal: at most 1 ms a step on one core
#include "bench/budget.h"

#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "game/Character/Character_Enemy.h"
#include "game/Environment/TileMap_soil.h"
#include "game/Game.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Prop/Weapon/Bullet.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace ff;
using game::Bullet;

constexpr double FRAME = 1.0 / 60.0;
constexpr int BULLETS = 200;
constexpr int ENEMIES = 40;
constexpr double GROUND_Y = 600;

struct Field {
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
    Node2D* room = nullptr;
    std::vector<ObjectId> bullets;
    int fired = 0;

    Field() {
        game::register_scenes();
        game::add_singletons(*tree);
        room = tree->get_root()->add_new<Node2D>("Room");
        game::Global::get()->CurrentScene = room->get_instance_id();
        auto* soil = static_cast<game::TileMap_soil*>(game::TileMap_Basic::build_into(new game::TileMap_soil(), "Soil"));
        room->add_child(soil);
        for (int x = 0; x < 80; ++x)
            for (int y = 19; y < 24; ++y) soil->set_cell(x, y, game::TileMap_soil::SOIL_TILE);
        // Soil that never runs out, so the map stays the same size.
        soil->Health = 1 << 30;
        for (int i = 0; i < ENEMIES; ++i) {
            auto* e = game::Character_Enemy::build_into(new game::Character_Enemy(), cat("Enemy_", i));
            e->Has_Weapon_System = false;
            e->Health = 1 << 30;
            e->set_position({200.0 + i * 50, GROUND_Y});
            room->add_child(e);
        }
        for (int i = 0; i < 3; ++i) tree->iteration(FRAME);
        refill();
    }

    // A quarter fly into the enemies, a quarter dive into the soil, the rest
    // fly clear over their heads, as a fight's bullets do.
    void refill() {
        std::erase_if(bullets, [](ObjectId id) {
            const auto* b = object_cast<Bullet>(id);
            return !b || !b->is_Activated;
        });
        while (int(bullets.size()) < BULLETS) {
            auto* b = SceneRegistry::get().instance_as<Bullet>("Prop/Weapon/Bullet");
            room->add_child(b);
            const int lane = fired % 4;
            const double y = lane == 0 ? GROUND_Y - 30 : lane == 1 ? GROUND_Y - 200 : GROUND_Y - 150 - lane * 20;
            b->set_position({double(fired % 160) * 10, y});
            b->set_rotation(lane == 1 ? 0.8 : 0);
            b->Bullet_Range = 1400;
            b->Destroy = true;
            b->shoot(game::GameData::Ally);
            bullets.push_back(b->get_instance_id());
            ++fired;
        }
    }
};

void BM_Bullets_200_Enemies_40_Soil(benchmark::State& state) {
    Field field;
    for (auto _ : state) {
        field.tree->iteration(FRAME);
        state.PauseTiming();
        field.refill();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * BULLETS);
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Bullets_200_Enemies_40_Soil)->Unit(benchmark::kMicrosecond);

}  // namespace
