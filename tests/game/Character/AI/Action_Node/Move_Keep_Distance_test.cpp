// A walking shooter keeping its range from what its sight last saw, one tick
// at a time with the rat's tree stopped.
#include "game/Character/AI/Action_Node/Move_Keep_Distance.h"
#include "game/Character/Visual.h"
#include "game/Character/Wall_Detecter.h"
#include "tests/game/Character/AI/Tree_Fixture.h"

namespace ff::game::test {

namespace {
using H = Character_basics::Dir_H_Map;
using V = Character_basics::Dir_V_Map;

// Holds the rat's keep-distance node to its limits, one tick at a time. SetUp stops the tree and
// makes the player the seen target; tick puts the rat back at RAT_X, writes the seen position into
// Visual and clears the cliff and wall flags before the call. The player is never moved: distance
// comes from Visual->Target_Pos, and the player carries only the dung flag.
class KeepDistanceTest : public TreeTest {
protected:
    void SetUp() override {
        TreeTest::SetUp();
        watched_rat();
        rat_->AI->deactivate();
        node_ = rat_->get_node_as<Move_Keep_Distance>("AI/Selector/Sequences/Parallel/Move_Keep_Distance");
        ASSERT_NE(node_, nullptr);
        ASSERT_NE(rat_->Visual, nullptr);
        rat_->Visual->Target = player_->get_instance_id();
    }
    // One tick with the seen target `dx` to the side of the rat on the floor.
    void tick(double dx, const std::function<void(Character_Enemy*)>& setup = {}) {
        rat_->set_global_position({RAT_X, FLOOR_Y});
        rat_->Visual->Target_Pos = {RAT_X + dx, FLOOR_Y};
        rat_->on_Floor = true;
        rat_->is_on_Cliff = false;
        rat_->Wall_Detecter->is_on_Right_Wall = rat_->Wall_Detecter->is_on_Left_Wall = false;
        // Comes after the clearing, so a wall set by the caller is still there when the node
        // looks.
        if (setup) setup(rat_);
        EXPECT_EQ(node_->tick(), AI_Node_Basic::Running);
    }

    Move_Keep_Distance* node_ = nullptr;
};
}  // namespace

TEST_F(KeepDistanceTest, KeepsBetweenItsLimitsAndFartherFromADungCoveredTarget) {
    struct Row {
        int min, max;
        bool dung;
        double dx;
        H h;
    };
    // Standing includes the lower limit and excludes the upper: with 200/500 the rat stays from
    // 200 to 499. Dung on the target lifts the lower limit from 200 to 440. With 480/500 the upper
    // one moves out to 540, 60 above the lower, so 539 still stays.
    const Row rows[] = {
        {200, 500, false, 199, H::Left},    {200, 500, false, 200, H::Stay},  {200, 500, false, 499, H::Stay},
        {200, 500, false, 500, H::Right},   {200, 500, false, -199, H::Right}, {200, 500, false, -500, H::Left},
        {200, 500, true, 439, H::Left},     {200, 500, true, 440, H::Stay},   {200, 500, true, 500, H::Right},
        {480, 500, false, 539, H::Stay},    {480, 500, false, 540, H::Right}, {480, 500, false, 479, H::Left},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.min << "/" << row.max << " dung " << row.dung << " at " << row.dx);
        rat_->Min_Keep_Distance = row.min;
        rat_->Max_Keep_Distance = row.max;
        player_->Covered_in_Shit = row.dung;
        tick(row.dx);
        EXPECT_EQ(rat_->Move_Dir_H, row.h);
        // The rat faces its target even while backing off: at 199 it walks left with Direction 1.
        EXPECT_EQ(rat_->Direction, row.dx > 0 ? 1 : -1);
        EXPECT_DOUBLE_EQ(rat_->Current_Distance, std::abs(row.dx));
        EXPECT_DOUBLE_EQ(node_->Current_Distance, std::abs(row.dx));
    }
}

TEST_F(KeepDistanceTest, BackingAwayItJumpsAtTheWallBehindNotTheOneAhead) {
    tick(100, [](Character_Enemy* r) { r->Wall_Detecter->is_on_Left_Wall = true; });
    EXPECT_EQ(rat_->Move_Dir_H, H::Left);
    EXPECT_EQ(rat_->Move_Dir_V, V::Up);
    // tick leaves Move_Dir_V alone, so it is still Up from the tick before; Stay shows that the
    // node itself took the jump back.
    tick(100, [](Character_Enemy* r) { r->Wall_Detecter->is_on_Right_Wall = true; });
    EXPECT_EQ(rat_->Move_Dir_V, V::Stay);
}

}  // namespace ff::game::test
