// Twenty bats of the real scene awake near the player, their trees ticking;
// one frame (one physics step) of them all.
//   BM_Enemy_Bats_20   goal: under 0.3 ms on one core
#include "bench/budget.h"

#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/Enemy/Enemy_Bat.h"
#include "game/Game.h"
#include "game/Maps/Global.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace ff;

// Fills a room with the player and a row of bats, lets it settle, then times whole tree frames.
// Scenes have to be registered before the registry can build any by name, and the singletons added
// before the room is made the current scene. The same bats live through the whole run, so later
// frames carry on from earlier ones.
constexpr double FRAME = 1.0 / 60.0;
constexpr double BAT_SPACING = 40;
constexpr int BATS = 20;

struct Bat_Room {
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();

    Bat_Room() {
        game::register_scenes();
        game::add_singletons(*tree);
        auto* room = tree->get_root()->add_new<Node2D>("Room");
        if (game::Global* global = game::Global::get()) global->CurrentScene = room->get_instance_id();
        auto* player = SceneRegistry::get().instance_as<game::Character_Player_Control>("Character/Character_Player");
        room->add_child(player);
        for (int i = 0; i < BATS; ++i) {
            auto* bat = SceneRegistry::get().instance_as<game::Enemy_Bat>("Character/Enemy/Enemy_Bat");
            // Bats run from x = -400 to -400 + 40 * 19 = 360, set before each one enters the tree.
            bat->set_position({-400 + BAT_SPACING * i, -200});
            room->add_child(bat);
            bat->awake();
            bat->activate();
        }
        // Half a simulated second of settling, kept out of the figure.
        for (int i = 0; i < 30; ++i) tree->iteration(FRAME);
    }
};

void BM_Enemy_Bats_20(benchmark::State& state) {
    Bat_Room room;
    for (auto _ : state) room.tree->iteration(FRAME);
    // Items are frames, not bats.
    state.SetItemsProcessed(state.iterations());
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Enemy_Bats_20)->Unit(benchmark::kMicrosecond);

}  // namespace
