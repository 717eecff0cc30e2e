/*
 * Takes the player's direction arrow through targets at several distances, a turn, and a final
 * hide. Targets are offsets from the arrow's own global position, and frames run after each call
 * before the result is read.
 */
#include "game/UI/Target_Direction_UI.h"

#include "engine/scene/AnimationPlayer.h"
#include "tests/game/UI/Display_Fixture.h"

namespace ff::game::test {
namespace {

class TargetArrowTest : public DisplayTest {
protected:
    Target_Direction_UI& arrow() { return *player_->get_node_as<Target_Direction_UI>("Target_Direction_UI"); }
    AnimationPlayer& animation() { return *arrow().get_node_as<AnimationPlayer>("AnimationPlayer"); }
};

TEST_F(TargetArrowTest, TheArrowHidesWithin128PixelsAndShowsBeyondUntilItIsHidden) {
    const Vector2 at = arrow().get_global_position();
    struct Row {
        double distance;
        bool shown;
    };
    // The last row goes from 100 back out to 300 pixels, so the arrow has to reappear after hiding
    // by distance. is_Activated and the animation stay on in all three rows.
    for (const Row& r : {Row{400, true}, Row{100, false}, Row{300, true}}) {
        arrow().show_target_direction(at + Vector2(r.distance, 0));
        run_frames(2);
        EXPECT_EQ(arrow().is_visible(), r.shown) << r.distance;
        EXPECT_TRUE(arrow().is_Activated);
        EXPECT_EQ(animation().get_current_animation(), "Runing");
    }
    // Y grows downward, so a target 400 pixels above gives atan2(-400, 0) = -pi/2.
    arrow().show_target_direction(at + Vector2(0, -400));
    run_frames(1);
    EXPECT_NEAR(arrow().get_rotation(), -M_PI / 2, 1e-6) << "it turns to face the target";
    arrow().hide_target_direction();
    run_frames(2);
    EXPECT_FALSE(arrow().is_visible());
    EXPECT_FALSE(arrow().is_Activated);
    EXPECT_FALSE(animation().is_playing());
}

}  // namespace
}  // namespace ff::game::test
