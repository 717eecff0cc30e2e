// The excreta dropping: unarmed it trips nobody; armed, the first character to
// step in it falls, is covered in dung and it splatters.
#include "game/Effects/Shit_Break.h"
#include "game/Maps/Global.h"
#include "game/Prop/Shit/Buff_Covered_in_Shit.h"
#include "game/Prop/Shit/Shit.h"
#include "tests/game/Character/Player_Fixture.h"

#include <gtest/gtest.h>

namespace ff::game::test {
namespace {

// Follows one dropping through its life with a real player: lying unarmed, armed, then used up.
// The test moves the player off and back on, because the fall has to come from stepping in anew.
// The fall, the splatter in the scene and the buff among the player's children are all checked
// after the dropping has gone.
class ShitTest : public PlayerRoomTest {
protected:
    Node* map() { return global().get_current_scene(); }
    bool splattered() {
        for (Node* child : map()->get_children())
            if (dynamic_cast<Shit_Break*>(child)) return true;
        return false;
    }
};

TEST_F(ShitTest, UnarmedItTripsNobodyAndArmedTheFirstCharacterFallsIsCoveredAndItSplatters) {
    run_until([this] { return player_->on_Floor; }, 60);
    auto* dropping = SceneRegistry::get().instance_as<Shit>("Prop/Shit/Shit");
    dropping->set_position({0, FLOOR_Y - 4});
    map()->add_child(dropping);
    // The dropping removes itself when stepped in, so its end is seen through the id and not the
    // pointer.
    const ObjectId id = dropping->get_instance_id();
    run_frames(20);
    EXPECT_FALSE(player_->in_Fall_Down);
    // Stepping aside for 30 frames, 50 since it was laid, lets it arm with nobody on it.
    player_->set_global_position({-300, FLOOR_Y});
    run_frames(30);
    ASSERT_NE(object_cast<Node>(id), nullptr);
    EXPECT_FALSE(player_->in_Fall_Down);
    player_->set_global_position({0, FLOOR_Y});
    ASSERT_TRUE(run_until([id] { return !object_cast<Node>(id); }, 30));
    EXPECT_TRUE(player_->in_Fall_Down);
    EXPECT_TRUE(splattered());
    bool covered = false;
    for (Node* child : player_->get_children()) covered = covered || dynamic_cast<Buff_Covered_in_Shit*>(child);
    EXPECT_TRUE(covered);
}

}  // namespace
}  // namespace ff::game::test
