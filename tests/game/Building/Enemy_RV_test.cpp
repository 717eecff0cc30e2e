// The enemy vehicle unloads its three rats once, when a player first comes
// near; the safe house's supply goes when it is empty.
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Enemy_RV.h"
#include "game/Building/Safe_House_01.h"
#include "tests/game/Maps/Map_Brick_Fixture.h"

namespace ff::game::test {
namespace {

// Lets the vehicle or the house run in a map with a real player near or far. The vehicle puts its
// rats directly into the map, so they are counted among the map's children.
class EnemyRvTest : public MapBrickTest {
protected:
    int rats() {
        int n = 0;
        // Each match adds 1, and an enemy already queued for deletion is left out although it is
        // still a child.
        for (Node* c : map_->get_children()) n += dynamic_cast<Character_Enemy*>(c) && !c->is_queued_for_deletion();
        return n;
    }
};

TEST_F(EnemyRvTest, ThreeRatsComeOffOnceWhenAPlayerFirstNears) {
    auto* rv = static_cast<Enemy_RV*>(Enemy_RV::build());
    // At 1500 from the player nothing may come off; the later move by 800 leaves 700, which is
    // near enough.
    const Vector2 far{player_->get_global_position().x + 1500, player_->get_global_position().y};
    rv->set_position(far);
    map_->add_child(rv);
    run_frames(ONE_CHECK);
    EXPECT_EQ(rats(), 0);
    rv->set_position({far.x - 800, far.y});
    run_frames(ONE_CHECK);
    EXPECT_EQ(rats(), 3);
    EXPECT_EQ(rv->Generated_Enemy_Number, 3);
    const double unload_x = static_cast<Node2D*>(rv->get_node("Unload_Position"))->get_global_position().x;
    for (Node* c : map_->get_children()) {
        if (auto* rat = dynamic_cast<Character_Enemy*>(c)) {
            EXPECT_NEAR(rat->get_global_position().x, unload_x, Enemy_RV::UNLOAD_SPREAD + 1);
        }
    }
    run_frames(ONE_CHECK * 2);
    // Calling the unloading directly adds nothing either, so the limit of one load does not rest
    // on the distance check alone.
    rv->create_enemy();
    EXPECT_EQ(rats(), 3);
}

TEST_F(EnemyRvTest, AnEmptySafeHouseHasNoSupply) {
    for (bool empty : {false, true}) {
        auto* house = static_cast<Safe_House_01*>(Safe_House_01::build());
        house->Empty = empty;
        map_->add_child(house);
        run_frames(1);
        // One comparison covers both cases: the node must be missing when Empty is true and
        // present when it is false.
        EXPECT_EQ(house->get_node_or_null("Supply") == nullptr, empty);
    }
}

}  // namespace
}  // namespace ff::game::test
