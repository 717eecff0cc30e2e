// Enemies and ladders: the rat's climbing node one tick at a time with its
// tree stopped, at a ladder its feelers met in the room.
#include "game/Character/AI/Action_Node/Climb_Ladder.h"
#include "game/Prop/Ladder.h"
#include "tests/game/Character/AI/Tree_Fixture.h"

namespace ff::game::test {

namespace {
using V = Character_basics::Dir_V_Map;

class ClimbLadderTest : public TreeTest {
protected:
    void SetUp() override {
        TreeTest::SetUp();
        // With the player out of sight, the rat's fight doesn't compete with the ladder.
        player_away();
        ladder_ = dynamic_cast<Ladder*>(SceneRegistry::get().instance("Prop/Ladder"));
        // Height and position are set before the ladder enters the room, so that it is built with
        // them.
        ladder_->Ladder_Height = 3;
        ladder_->set_position({RAT_X, FLOOR_Y - Ladder::PIECE * 2 - Ladder::FOOT_OFFSET});
        room_->add_child(ladder_);
        watched_rat();
        // The rat learns of the ladder through its feelers, which need some frames to meet it. The
        // node works on the ladder recorded here, so the tests depend on it.
        ASSERT_TRUE(run_until([&] { return rat_->Current_Ladder == ladder_->get_instance_id(); }, 10));
        // From here the node moves only when a test ticks it.
        rat_->AI->deactivate();
        node_ = rat_->get_node_as<Climb_Ladder>("AI/Selector/Climb_Ladder");
        ASSERT_NE(node_, nullptr);
    }
    // y grows downwards: the top has the smaller value, "above the top" is top_y() minus something
    // and "below the foot" is bottom_y() plus something.
    double top_y() const { return ladder_->Top_Position->get_global_position().y; }
    double bottom_y() const { return ladder_->Bottom_Position->get_global_position().y; }
    // Ticks until it enters the ladder from height `y`, at most 50.
    bool enter_from(double y) {
        rat_->set_global_position({RAT_X, y});
        // Entering is a draw of about one in three, so one tick isn't enough. Fifty misses in a
        // row have a chance of (2/3)^50, about 2 in a billion.
        for (int i = 0; i < 50; ++i)
            if (node_->tick() == AI_Node_Basic::Running) return node_->is_Climbing;
        return false;
    }

    Ladder* ladder_ = nullptr;
    Climb_Ladder* node_ = nullptr;
};
}  // namespace

TEST_F(ClimbLadderTest, EntersOnAboutOneTickInThree) {
    int entered = 0, draws = 0;
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        Rng::global().seed(seed);
        for (int i = 0; i < 120; ++i, ++draws) {
            // A node that is climbing goes on running without a draw, so each tick has to start
            // from outside the ladder.
            node_->is_Climbing = false;
            if (node_->tick() == AI_Node_Basic::Running) ++entered;
        }
    }
    // Five seeds with 120 ticks each give 600 draws. The margin accepts about 164 to 236 entries
    // around the expected 200.
    EXPECT_NEAR(double(entered) / draws, 1.0 / 3, 0.06);
}

TEST_F(ClimbLadderTest, ChoosesTheWayThatLeadsOffTheLadder) {
    struct Row {
        const char* what;
        double y;
        bool up;
    };
    // Several seeds, because at either end the way must follow from the height alone and not from
    // the draw.
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        Rng::global().seed(seed);
        for (const Row& row : {Row{"at the top", top_y(), false}, Row{"above the top", top_y() - 10, false},
                               Row{"below the foot", bottom_y() + 1, true}}) {
            SCOPED_TRACE(testing::Message() << row.what << " seed " << seed);
            node_->is_Climbing = false;
            ASSERT_TRUE(enter_from(row.y));
            EXPECT_EQ(node_->Ladder_go_up, row.up);
            EXPECT_FALSE(node_->in_Ladder_position);
            EXPECT_DOUBLE_EQ(node_->Ladder_pos_X, RAT_X);
            EXPECT_TRUE(rat_->is_Climbing_Ladder);
        }
    }
}

TEST_F(ClimbLadderTest, GoingDownItLeavesBelowTheFootAndIgnoresLaddersUntilTheTimerEnds) {
    ASSERT_TRUE(enter_from(top_y()));
    // At the ladder's x it is in position at the next tick.
    EXPECT_EQ(node_->tick(), AI_Node_Basic::Running);
    ASSERT_TRUE(node_->in_Ladder_position);
    // One unit above the foot the climb still goes on; one unit below it, it ends. Together the
    // two positions pin down the edge.
    rat_->set_global_position({RAT_X, bottom_y() - 1});
    EXPECT_EQ(node_->tick(), AI_Node_Basic::Running);
    EXPECT_EQ(rat_->Move_Dir_V, V::Down);
    EXPECT_TRUE(node_->is_Climbing);
    rat_->set_global_position({RAT_X, bottom_y() + 1});
    node_->tick();
    EXPECT_FALSE(node_->is_Climbing);
    EXPECT_FALSE(node_->available_to_ladder);
    // With the draw alone, thirty failures in a row would have a chance of about 5 in a million,
    // so the pause is what keeps the rat off.
    for (int i = 0; i < 30; ++i) ASSERT_EQ(node_->tick(), AI_Node_Basic::Failure);
    // The scene's pause of 3 s.
    auto* pause = node_->get_node_as<Timer>("Ladder_Timer");
    ASSERT_NE(pause, nullptr);
    EXPECT_DOUBLE_EQ(pause->wait_time, 3);
    // Three seconds are 180 frames, with two more as slack for the timer's last step.
    run_frames(3 * 60 + 2);
    EXPECT_TRUE(node_->available_to_ladder);
}

TEST_F(ClimbLadderTest, GoingUpItHoldsTheClimb) {
    ASSERT_TRUE(enter_from(bottom_y() + 1));
    // The first tick finds the rat at the ladder's x and puts it in position; the second gives the
    // order to climb.
    node_->tick();
    node_->tick();
    EXPECT_EQ(rat_->Move_Dir_V, V::Up);
}

TEST_F(ClimbLadderTest, QuitLeavesTheClimbAndTheLadder) {
    ASSERT_TRUE(enter_from(top_y()));
    node_->quit();
    EXPECT_FALSE(rat_->is_Climbing_Ladder);
    EXPECT_FALSE(node_->is_Climbing);
    // Breaking off starts the same pause as leaving at the end, so the rat doesn't step straight
    // back onto the ladder.
    EXPECT_FALSE(node_->available_to_ladder);
}

}  // namespace ff::game::test
