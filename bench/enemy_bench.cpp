// A room of rats of the real scene: 40 put to sleep far from the player and
// 40 awake near it, their trees ticking; one frame (one physics step) each.
//   BM_Enemy_Rats_40_40   goal: under 1 ms on one core
#include "bench/budget.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "game/Character/Character_Enemy.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace ff;
namespace layers = game::Collision_Layers;

// Sets up a floor, the player and two groups of rats, then times whole frames of the room.
// add_rat() builds and activates every rat the same way; the far group is put back to sleep
// straight afterwards. The figure covers both groups together, so it shows what sleeping rats add
// only if the counts passed to Rat_Room are changed.
constexpr double FRAME = 1.0 / 60.0;
constexpr double FLOOR_Y = 600;
// Reaches 20,000 units each way from x = 0, well past the last sleeping rat at 5000 + 60 * 39 =
// 7340.
constexpr double FLOOR_LENGTH = 40000;
constexpr double RAT_SPACING = 60;
constexpr double ASLEEP_FROM_X = 5000;

struct Rat_Room {
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
    Node2D* room = nullptr;

    Rat_Room(int asleep, int awake) {
        game::register_scenes();
        game::add_singletons(*tree);
        room = tree->get_root()->add_new<Node2D>("Room");
        // The current scene is kept as an instance id, and is set before the player or any rat
        // joins the room.
        if (game::Global* global = game::Global::get()) global->CurrentScene = room->get_instance_id();
        auto* floor = room->add_new<StaticBody>("Floor");
        floor->set_position({0, FLOOR_Y + 50});
        floor->set_collision_layer(layers::bit(layers::GROUND));
        floor->add_child(new CollisionShape(Shape2D::rectangle({FLOOR_LENGTH, 100})));
        auto* player = SceneRegistry::get().instance_as<game::Character_Player_Control>("Character/Character_Player");
        player->set_position({0, FLOOR_Y});
        room->add_child(player);
        // These rats stand on both sides of the player at x = 0, from -1200 to -1200 + 60 * 39 =
        // 1140.
        for (int i = 0; i < awake; ++i) add_rat(-1200 + RAT_SPACING * i, true);
        // The flag is false here, unlike for the near group, and deactivate() has to follow
        // add_rat(), which ends by activating the rat.
        for (int i = 0; i < asleep; ++i) add_rat(ASLEEP_FROM_X + RAT_SPACING * i, false)->deactivate();
        for (int i = 0; i < 30; ++i) tree->iteration(FRAME);
    }
    game::Character_Enemy* add_rat(double x, bool always) {
        auto* rat = SceneRegistry::get().instance_as<game::Character_Enemy>("Character/Character_Enemy");
        rat->set_position({x, FLOOR_Y});
        // Set before add_child(), so the rat enters the tree with its final setting.
        rat->Always_Activated = always;
        room->add_child(rat);
        rat->activate();
        return rat;
    }
};

void BM_Enemy_Rats_40_40(benchmark::State& state) {
    Rat_Room room(40, 40);
    for (auto _ : state) room.tree->iteration(FRAME);
    // One item is one frame of all 80 rats, not one rat.
    state.SetItemsProcessed(state.iterations());
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Enemy_Rats_40_40)->Unit(benchmark::kMicrosecond);

}  // namespace
