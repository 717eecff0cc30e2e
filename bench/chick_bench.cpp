// A squad on the march: the commander walking right on a long floor with 12
// chicks following in a chain, their trees ticking, one whole frame each.
//   BM_Chick_Chain_12   goal: at most 0.5 ms more than BM_Chick_Chain_0
//   BM_Chick_Chain_0    the same room and commander with no squad
#include "bench/budget.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game.h"
#include "game/Game_Data/Collision_Layers.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace ff;
namespace layers = game::Collision_Layers;

// Walks the commander along a floor with a given number of chicks behind and times each frame.
// Both benchmarks go through run_march() and differ only in that number, so subtracting their
// times leaves the cost of the squad. A change to March or to the timed loop therefore has to
// apply to both.
constexpr double FRAME = 1.0 / 60.0;
constexpr double FLOOR_Y = 600;
// Centred on x = 0, the floor reaches 100,000 units to the right. The commander never turns back,
// so this bounds how long a run can last before the ground ends.
constexpr double FLOOR_LENGTH = 200000;
constexpr double CHICK_SPACING = 40;

struct March {
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
    game::Character_Player_Control* commander = nullptr;

    explicit March(int chicks) {
        game::register_scenes();
        game::add_singletons(*tree);
        Node* root = tree->get_root();
        auto* floor = root->add_new<StaticBody>("Floor");
        // The body's centre lies half the 100-unit thickness below FLOOR_Y, which puts the top
        // edge at 600, where the characters are placed.
        floor->set_position({0, FLOOR_Y + 50});
        floor->set_collision_layer(layers::bit(layers::GROUND));
        floor->add_child(new CollisionShape(Shape2D::rectangle({FLOOR_LENGTH, 100})));
        commander = SceneRegistry::get().instance_as<game::Character_Player_Control>("Character/Character_Player");
        commander->set_position({0, FLOOR_Y});
        root->add_child(commander);
        for (int i = 0; i < chicks; ++i) {
            auto* chick = SceneRegistry::get().instance_as<game::Character_Chick>("Character/Character_Chick");
            // Chick 0 starts at x = -40 and chick 11 at -480, all behind a commander who walks
            // right.
            chick->set_position({-CHICK_SPACING * (i + 1), FLOOR_Y});
            root->add_child(chick);
            // The leader is stored as an id and set before the follow state is entered, so that
            // state starts with someone to follow.
            chick->Commander = commander->get_instance_id();
            chick->enter_Follow_state();
        }
        // Everyone settles for 30 frames before the walk begins.
        for (int i = 0; i < 30; ++i) tree->iteration(FRAME);
        commander->move_right();
    }
};

void run_march(benchmark::State& state, int chicks) {
    March march(chicks);
    for (auto _ : state) {
        march.commander->move_right();
        march.tree->iteration(FRAME);
    }
    state.SetItemsProcessed(state.iterations());
    ff::bench::set_budget_counter(state);
}

void BM_Chick_Chain_12(benchmark::State& state) { run_march(state, 12); }
void BM_Chick_Chain_0(benchmark::State& state) { run_march(state, 0); }
BENCHMARK(BM_Chick_Chain_12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Chick_Chain_0)->Unit(benchmark::kMicrosecond);

}  // namespace
