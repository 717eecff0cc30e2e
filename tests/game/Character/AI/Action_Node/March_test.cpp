// An enemy sent to a point: the march step with the tree stopped, and a rat
// made by the spawner recipe walking to its point before its own tree.
#include "game/Character/AI/Action_Node/March.h"
#include "tests/game/Character/AI/Tree_Fixture.h"

namespace ff::game::test {

namespace {
using H = Character_basics::Dir_H_Map;

// Drives the march node by hand first, then through a live tree. march_to puts the rat back at
// RAT_X, writes the command and its point, and returns the result of one tick; the table test then
// reads the command flag and the horizontal order. The other test spawns an enemy already marching
// and only watches it, until the command drops and Patrol holds the slot.
class MarchTest : public TreeTest {
protected:
    // One tick toward `goal` with the tree stopped.
    AI_Node_Basic::States march_to(Vector2 goal) {
        if (!rat_) {
            watched_rat();
            rat_->AI->deactivate();
        }
        rat_->set_global_position({RAT_X, FLOOR_Y});
        rat_->Marching_Command = true;
        rat_->Marching_Pos = goal;
        auto* node = rat_->get_node_as<March>("AI/Selector/March");
        EXPECT_NE(node, nullptr);
        return node ? node->tick() : AI_Node_Basic::Failure;
    }
};
}  // namespace

TEST_F(MarchTest, ArrivingOrNoPointDropsTheCommand) {
    struct Row {
        const char* what;
        Vector2 goal;
        AI_Node_Basic::States result;
        bool still_marching;
        H h;
    };
    const Row rows[] = {
        {"no point", {0, 0}, AI_Node_Basic::Failure, false, H::Stay},
        {"64 px: arrived", {RAT_X + 64, FLOOR_Y}, AI_Node_Basic::Failure, false, H::Stay},
        {"65 px right: marches", {RAT_X + 65, FLOOR_Y}, AI_Node_Basic::Running, true, H::Right},
        {"far left: marches", {RAT_X - 400, FLOOR_Y}, AI_Node_Basic::Running, true, H::Left},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // rat_ is null before the first row, as march_to makes it. Later rows reuse the same rat,
        // so an order left by one row could otherwise pass for the next one's.
        if (rat_) rat_->Move_Dir_H = H::Stay;
        EXPECT_EQ(march_to(row.goal), row.result);
        EXPECT_EQ(rat_->Marching_Command, row.still_marching);
        EXPECT_EQ(rat_->Move_Dir_H, row.h);
    }
    // The last row marched toward RAT_X - 400, yet the aim lies only 100 px to the rat's left: it
    // shows the way, not the goal.
    EXPECT_DOUBLE_EQ(rat_->Aim.x, RAT_X - 100);
}

TEST_F(MarchTest, ARatSentByTheRecipeWalksToItsPointThenPatrols) {
    player_away();
    const Vector2 goal{RAT_X + 600, FLOOR_Y};
    Character_Enemy* marcher =
        spawn_enemy(RAT, 0, Array(), Array(), {RAT_X, FLOOR_Y}, Enemy_Entry::Marching, goal).enemy;
    ASSERT_NE(marcher, nullptr);
    EXPECT_TRUE(marcher->Marching_Command);
    ASSERT_TRUE(run_until([&] { return !marcher->Marching_Command; }, 60 * 10));
    EXPECT_LE(marcher->get_global_position().distance_to(goal), March::ARRIVED + 8);
    EXPECT_TRUE(run_until(
        [&] {
            // Running_Node is an id that may name no live node; the cast then gives null and the
            // wait goes on.
            const auto* holder = object_cast<Node>(marcher->AI->Running_Node);
            return holder && holder->get_name() == "Patrol";
        },
        30));
}

}  // namespace ff::game::test
