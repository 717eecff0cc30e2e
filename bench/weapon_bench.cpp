// Weapon systems in a busy room: 40 armed characters aiming at a moving
// point and pulling the trigger every physics step, as held buttons, touch
// auto-fire and the AI do. Each pull passes the fire gate; most are held by
// the cool-down, some fire, reload and dry-fire.
//   BM_WeaponSystem_AimAndFire_40   goal: at most 0.3 ms for the 40 on one core
#include "bench/budget.h"

#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "game/Game.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "tests/support/Motor_Test_Kind.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace ff;
using game::WeaponSystem;
using game::test::Motor_Test_Kind;

constexpr double FRAME = 1.0 / 60.0;
constexpr int SHOOTERS = 40;
constexpr const char* GUNS[] = {"W0", "W1", "W2", "W3", "W18", "W19"};

struct Range {
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
    std::vector<WeaponSystem*> shooters;
    int step = 0;

    Range() {
        game::register_scenes();
        game::add_singletons(*tree);
        Node* root = tree->get_root();
        for (int i = 0; i < SHOOTERS; ++i) {
            Motor_Test_Kind* k = Motor_Test_Kind::build(cat("Shooter_", i));
            k->Has_Weapon_System = true;
            k->Moving = false;
            k->set_position({64.0 + i * 60, 600});
            k->add_new<Node2D>("GunPosition")->set_position({0, -40});
            k->add_child(SceneRegistry::get().instance("Prop/Weapon/WeaponSystem"));
            root->add_child(k);
            auto* guns = object_cast<WeaponSystem>(k->Gun);
            guns->add_initial_weapon(GUNS[i % std::size(GUNS)], false, "", 0);
            shooters.push_back(guns);
        }
        for (int i = 0; i < 3; ++i) tree->iteration(FRAME);
    }

    void aim_and_fire_all() {
        const Vector2 target{640 + 400 * std::sin(step++ * 0.05), 300};
        for (WeaponSystem* guns : shooters) {
            guns->update_Aim_position(target);
            guns->shoot();
        }
    }
};

void BM_WeaponSystem_AimAndFire_40(benchmark::State& state) {
    Range range;
    for (auto _ : state) {
        range.aim_and_fire_all();
        // The rest of the frame: timers, the spread's decay, the reload bars.
        state.PauseTiming();
        range.tree->iteration(FRAME);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * SHOOTERS);
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_WeaponSystem_AimAndFire_40)->Unit(benchmark::kMicrosecond);

}  // namespace
