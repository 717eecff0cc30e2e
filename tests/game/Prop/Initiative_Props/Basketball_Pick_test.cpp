// The items lying in the map: a bouncing basketball warns whoever is in
// range only off the map or a prop; the legion flag waves from start-up.
#include "engine/scene/AnimationPlayer.h"
#include "game/Prop/Initiative_Props/Basketball_Pick.h"
#include "game/Prop/Initiative_Props/Legion_Flag_Pick.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"
#include "tests/game/Character/Player_Fixture.h"

#include <gtest/gtest.h>

namespace ff::game::test {
namespace {

// The fixture adds nothing of its own; room_ and the helper calls come from PlayerRoomTest.
class BallPickTest : public PlayerRoomTest {};

TEST_F(BallPickTest, ABouncingBallWarnsOnlyOffTheMapOrAProp) {
    struct Case { const char* group; bool warns; };
    // The empty name is the control case: that ledge joins no group, so the same fall and landing
    // must stay silent.
    const Case cases[] = {{"Environment", true}, {"Prop", true}, {"", false}};
    double x = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        auto* ledge = add_block("Ledge", {x, 300}, {80, 20});
        if (*c.group) ledge->add_to_group(c.group);
        auto* ball = SceneRegistry::get().instance_as<Basketball_Pick>("Prop/Initiative_Props/Basketball/Basketball_Pick");
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->Prop_Data_Index, "N0");
        // The ball starts 60 above the ledge's position, so it has to fall before it can touch
        // anything.
        ball->set_position({x, 240});
        room_->add_child(ball);
        auto* noise = dynamic_cast<Gunshots_Alert_Area*>(ball->get_node_or_null("Gunshots_Alert_Area"));
        ASSERT_NE(noise, nullptr);
        bool warned = false;
        // The warning is polled after each single frame, because it could be switched off again
        // before a longer run ended. The loop stops at the first sighting, while the silent case
        // has to stay silent for all 40 frames.
        for (int i = 0; i < 40 && !warned; ++i) {
            run_frames(1);
            warned = noise->is_on();
        }
        EXPECT_EQ(warned, c.warns);
        // Ledges and balls stay in the room, so each case moves 300 along, to 400, 700 and 1000,
        // and a ball meets its own ledge.
        x += 300;
    }
}

TEST_F(BallPickTest, TheLegionFlagIsABackpackItemThatWaves) {
    auto* flag = SceneRegistry::get().instance_as<Legion_Flag_Pick>("Prop/Initiative_Props/Legion_Flag/Legion_Flag_Pick");
    ASSERT_NE(flag, nullptr);
    flag->set_position({-400, 200});
    room_->add_child(flag);
    run_frames(1);
    EXPECT_EQ(flag->Prop_Data_Index, "B0");
    EXPECT_TRUE(flag->is_in_group("Prop_Pick"));
    // No animation is started here, so the one found playing after a single frame was begun by the
    // flag itself.
    auto* player = dynamic_cast<AnimationPlayer*>(flag->get_node_or_null("AnimationPlayer"));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->get_current_animation(), "play");
}

}  // namespace
}  // namespace ff::game::test
