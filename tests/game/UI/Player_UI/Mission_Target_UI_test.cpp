/*
 * Checks the list of mission targets and the arrow that points at a target, both on a player
 * standing at the base. Each text line is a node of its own in the list: it is added at the end,
 * fades when hidden and is freed only after the fade. The arrow keeps a target position and
 * decides frame by frame whether to show, so the tests run a frame after each change before
 * reading its visibility.
 */
#include "game/UI/Player_UI/Mission_Target_UI.h"
#include "game/UI/Player_UI/Mission_Target_Reminder.h"
#include "game/UI/Target_Direction_UI.h"
#include "tests/game/Game_Data/Save_Fixture.h"

#include <vector>

namespace ff::game::test {
namespace {

class MissionTargetTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        start_at_base();
    }
    Mission_Target_UI& targets() { return *player()->UI->Mission_Target_UI; }
    Target_Direction_UI& arrow() {
        return *dynamic_cast<Target_Direction_UI*>(player()->get_node_or_null("Target_Direction_UI"));
    }
};

TEST_F(MissionTargetTest, LinesGoToTheEndOfTheListAndClearingFadesAndFreesEveryOne) {
    targets().clear_mission_target();  // an empty list: nothing to do
    EXPECT_TRUE(targets().get_children().empty());
    // Ids are kept instead of pointers, because the lines are freed during the test and an id can
    // still be asked about afterwards.
    std::vector<ObjectId> lines;
    for (const char* key : {"K_Money", "K_Beast_Card"}) {
        Mission_Target_Reminder* line = targets().display_mission_target(key);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->get_text(), key);
        EXPECT_EQ(targets().get_children().back(), line);
        lines.push_back(line->get_instance_id());
    }
    run_frames(30);
    targets().clear_mission_target();
    // The fade plays first: the lines are still there for a moment.
    run_frames(1);
    for (ObjectId id : lines) EXPECT_TRUE(is_instance_valid(id));
    run_frames(30);
    for (ObjectId id : lines) EXPECT_FALSE(is_instance_valid(id));
}

TEST_F(MissionTargetTest, AHiddenLineIsFreedAfterItsFadeAndASecondHideDoesNothing) {
    Mission_Target_Reminder* line = targets().display_mission_target("K_Money");
    ASSERT_NE(line, nullptr);
    Mission_Target_Reminder* other = targets().display_mission_target("K_Beast_Card");
    const ObjectId id = line->get_instance_id();
    run_frames(30);
    line->hide_mission_target();
    // The second call arrives while the fade of the first is still running; it must neither free
    // the line early nor touch its neighbour.
    line->hide_mission_target();
    EXPECT_TRUE(is_instance_valid(id));
    // Seconds become frames at 60 a second, with three spare frames for the line to be freed after
    // its fade.
    run_frames(int(Mission_Target_Reminder::SHOW_SECONDS * 60) + 3);
    EXPECT_FALSE(is_instance_valid(id));
    // The rest of the list stays.
    ASSERT_EQ(targets().get_children().size(), 1u);
    EXPECT_EQ(targets().get_children().front(), other);
}

TEST_F(MissionTargetTest, TheArrowStepsAsideNearItsTargetAndComesBackBeyond) {
    EXPECT_FALSE(arrow().is_visible());
    const Vector2 at = arrow().get_global_position();
    struct Case {
        Vector2 target;
        bool shown;
    };
    // At 100 pixels the arrow hides, at 129 and 300 it shows. The last target lies straight up
    // with no difference in x, so the distance has to count y as well.
    const Case cases[] = {{at + Vector2(300, 0), true}, {at + Vector2(100, 0), false}, {at + Vector2(0, -129), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.x);
        arrow().show_target_direction(c.target);
        run_frames(1);
        EXPECT_TRUE(arrow().is_Activated);
        EXPECT_EQ(arrow().Target_Position, c.target);
        EXPECT_EQ(arrow().is_visible(), c.shown);
    }
    // It follows the player while it runs: the player walks away from a near target.
    arrow().show_target_direction(at + Vector2(100, 0));
    run_frames(1);
    // The target is a fixed point in the world. Moving the player 300 to the left turns a distance
    // of 100 into 400, with no new call to show the arrow.
    player()->set_global_position(player()->get_global_position() - Vector2(300, 0));
    run_frames(1);
    EXPECT_TRUE(arrow().is_visible());
    arrow().hide_target_direction();
    EXPECT_FALSE(arrow().is_Activated);
    EXPECT_FALSE(arrow().is_visible());
    // The target is still 400 away, far enough to show the arrow, so this frame proves that the
    // hide also ended the update.
    run_frames(1);
    EXPECT_FALSE(arrow().is_visible());
}

}  // namespace
}  // namespace ff::game::test
