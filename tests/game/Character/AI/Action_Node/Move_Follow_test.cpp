// The squad chick's follow step, one tick at a time with the tree stopped, and
// a commander walked across a long floor with a chain of three chicks.
#include "game/Character/AI/Action_Node/Move_Follow.h"
#include "engine/scene/Timer.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/Wall_Detecter.h"
#include "game/Prop/Ladder.h"
#include "tests/game/Character/Chick_Fixture.h"

#include <cmath>
#include <map>

namespace ff::game::test {

namespace {
using H = Character_basics::Dir_H_Map;
using V = Character_basics::Dir_V_Map;

// Checks the follow step at two scales. FollowStepTest stops the chick's tree and calls
// Move_Follow by hand, planting OLD_H and OLD_V before the call so that an order left alone can be
// told from one given. ChainTest leaves three trees running on a long floor with a ladder; its
// check hangs on each tree's timer and gathers gaps and ladder orders while the commander walks
// there and back, and the test judges the totals at the end.
constexpr double CHICK_X = 300;
// Left as the last orders, to show which ones a tick keeps.
constexpr H OLD_H = H::Left;
constexpr V OLD_V = V::Down;

class FollowStepTest : public ChickTest {
protected:
    void SetUp() override {
        ChickTest::SetUp();
        chick_ = settled_chick("A", CHICK_X);
        // As the only member the chick follows the player, which is why tick can move the player
        // to stand for the leader.
        join(chick_);
        chick_->AI->deactivate();
        node_ = chick_->get_node_as<Move_Follow>("AI/Selector/Follow/Parallel/Move_Follow");
        ASSERT_NE(node_, nullptr);
    }
    // One tick with the leader `dx`, `dy` from the chick standing on the
    // floor, over the last orders OLD_H, OLD_V.
    void tick(double dx, double dy = 0, const std::function<void(Character_Chick*)>& setup = {}) {
        chick_->set_global_position({CHICK_X, FLOOR_Y});
        player_->set_global_position({CHICK_X + dx, FLOOR_Y + dy});
        chick_->on_Floor = true;
        chick_->is_on_Cliff = false;
        chick_->Wall_Detecter->is_on_Right_Wall = chick_->Wall_Detecter->is_on_Left_Wall = false;
        chick_->Move_Dir_H = OLD_H;
        chick_->Move_Dir_V = OLD_V;
        // Runs after the flags are cleared and before the node reads them, so a row's wall, cliff
        // or jump mark survives into the tick.
        if (setup) setup(chick_);
        EXPECT_EQ(node_->tick(), AI_Node_Basic::Running);
    }

    Character_Chick* chick_ = nullptr;
    Move_Follow* node_ = nullptr;
};
}  // namespace

TEST_F(FollowStepTest, OrdersByDistanceWallsCliffsAndTheLeadersJump) {
    auto on_cliff = [](Character_Chick* c) { c->is_on_Cliff = true; };
    auto right_wall = [](Character_Chick* c) { c->Wall_Detecter->is_on_Right_Wall = true; };
    auto jumped_at = [](double dx) {
        return [dx](Character_Chick* c) { c->Jump_Pos_X = CHICK_X + dx; };
    };
    struct Row {
        const char* what;
        double dx, dy;
        std::function<void(Character_Chick*)> setup;
        H h;
        V v;
    };
    // Neighbouring rows pin the limits. Above 60 px the chick walks, below it stands, and at
    // exactly 60 neither order is written, so the old ones show through. At a cliff the two sides
    // differ: to the right a leader 4 px up still counts as level and 5 px brings a jump, to the
    // left 1 px is enough. Negative dy is up.
    const Row rows[] = {
        {"499 px: walks", 499, 0, {}, H::Right, V::Stay},
        {"exactly 60: no order", 60, 0, {}, OLD_H, OLD_V},
        {"59: stays", -59, 0, {}, H::Stay, V::Stay},
        {"lower ahead: goes down", 200, 9, {}, H::Right, V::Down},
        {"right wall: jumps", 200, 0, right_wall, H::Right, V::Up},
        {"cliff right, 4 px higher: level", 200, -4, on_cliff, H::Right, V::Stay},
        {"cliff right, 5 px higher: jumps", 200, -5, on_cliff, H::Right, V::Up},
        {"cliff left, 1 px higher: jumps", -200, -1, on_cliff, H::Left, V::Up},
        {"cliff left, level: level", -200, 0, on_cliff, H::Left, V::Stay},
        {"leader jumped 9.9 px off: jumps", 30, 0, jumped_at(9.9), H::Stay, V::Up},
        {"leader jumped 10 px off: no jump", 30, 0, jumped_at(10), H::Stay, V::Stay},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // tick does not touch Jump_Pos_X, so a mark set by one row could make the next one jump.
        chick_->Jump_Pos_X = Character_Chick::NO_JUMP_X;
        tick(row.dx, row.dy, row.setup);
        EXPECT_EQ(chick_->Move_Dir_H, row.h);
        EXPECT_EQ(chick_->Move_Dir_V, row.v);
        // Nearer than 500 px the node only gives orders; no frame runs here, so the chick must not
        // have moved.
        EXPECT_DOUBLE_EQ(chick_->get_global_position().x, CHICK_X);
    }
    // A jump uses up the mark: 5 px is inside the 10 px limit, so after this tick the mark is
    // cleared and cannot set off a second jump.
    tick(30, 0, jumped_at(5));
    EXPECT_DOUBLE_EQ(chick_->Jump_Pos_X, Character_Chick::NO_JUMP_X);
}

TEST_F(FollowStepTest, FiveHundredPixelsBehindPutsTheChickAboveItsTarget) {
    // One pixel beyond the table's 499 row, which still walks.
    tick(500);
    EXPECT_EQ(chick_->get_global_position(), player_->get_global_position() - Vector2(0, 32));
    EXPECT_TRUE(chick_->isFollow);
}

TEST_F(FollowStepTest, AFreedTargetGivesNoOrder) {
    Character_Chick* ahead = settled_chick("B", 600);
    // The newest member goes in right behind the player, so the chick that joined earlier now
    // follows this one.
    join(ahead);
    ASSERT_EQ(chick_->FollowTarget, ahead->get_instance_id());
    const ObjectId gone = ahead->get_instance_id();
    ahead->queue_free();
    run_frames(1);
    // The old id has to be still in place and resolve to nothing, or the tick below would not meet
    // a missing target.
    ASSERT_EQ(chick_->FollowTarget, gone);
    ASSERT_EQ(object_cast<Node2D>(gone), nullptr);
    tick(200);
    EXPECT_EQ(chick_->Move_Dir_H, OLD_H);
    EXPECT_EQ(chick_->Move_Dir_V, OLD_V);
}

// ---- the chain on a long floor ----------------------------------------------------------

namespace {
class ChainTest : public ChickTest {
protected:
    static constexpr double LEFT = -200;
    static constexpr double RIGHT = LEFT + 2560;
    static constexpr double LADDER_X = 1200;

    void SetUp() override {
        ChickTest::SetUp();
        add_floor(LEFT, RIGHT);
        auto* ladder = dynamic_cast<Ladder*>(SceneRegistry::get().instance("Prop/Ladder"));
        // With three pieces the lowest sits two PIECE lengths below the ladder's own position,
        // hence the PIECE * 2 in the placing.
        ladder->Ladder_Height = 3;
        // Its foot on the floor.
        ladder->set_position({LADDER_X, FLOOR_Y - Ladder::PIECE * 2 - Ladder::FOOT_OFFSET});
        room_->add_child(ladder);
        ladder_ = ladder->get_instance_id();
        for (const char* name : {"A", "B", "C"}) {
            // chicks_ grows with each pass, so the chicks start at x 60, 100 and 140.
            Character_Chick* chick = settled_chick(name, 60 + 40 * double(chicks_.size()));
            join(chick);
            chicks_.push_back(chick);
            // After the root's own tick, so each check sees the orders it gave.
            chick->AI->Process_Timer->signal_timeout.connect([this, chick] { check(chick); });
        }
    }
    // Each chick's gap to the one it follows, and the order it holds on a ladder.
    void check(Character_Chick* chick) {
        auto* target = object_cast<Node2D>(chick->FollowTarget);
        ASSERT_NE(target, nullptr);
        const Vector2 own = chick->get_global_position();
        const Vector2 to = target->get_global_position();
        // Taken before the returns below, so gaps on the floor count as well as those on the
        // ladder.
        worst_gap_ = std::max(worst_gap_, own.distance_to(to));
        auto* node = chick->get_node_as<Move_Follow>("AI/Selector/Follow/Parallel/Move_Follow");
        // The tick that reaches the ladder's x only stops there.
        const bool settled = node->in_Ladder_position && in_place_[chick];
        // Stored after settled has read the old value, so a chick counts as settled from its
        // second check in place. Leaving the ladder stores false, and the next climb starts over.
        in_place_[chick] = chick->is_Climbing_Ladder && node->in_Ladder_position;
        if (!chick->is_Climbing_Ladder) return;
        EXPECT_EQ(chick->Current_Ladder, ladder_);
        climbed_ = true;
        // A side is expected only when the target is clearly off to one. At 50 px across and 40
        // down the distance is about 64, so the order is checked; at 30 across and 60 down it is
        // about 67, but 30 is within 48 and the check is skipped.
        if (!settled || own.distance_to(to) <= 60 || std::abs(to.x - own.x) <= 48) return;
        ++climbing_ticks_;
        EXPECT_EQ(chick->Move_Dir_H, to.x > own.x ? H::Right : H::Left);
    }

    std::vector<Character_Chick*> chicks_;
    ObjectId ladder_;
    std::map<Character_Chick*, bool> in_place_;
    double worst_gap_ = 0;
    bool climbed_ = false;
    int climbing_ticks_ = 0;
};
}  // namespace

TEST_F(ChainTest, ThreeChicksFollowTheOneAheadAcrossTheFloorAndOverTheLadder) {
    EXPECT_EQ(chicks_[2]->FollowTarget, player_->get_instance_id());
    EXPECT_EQ(chicks_[1]->FollowTarget, chicks_[2]->get_instance_id());
    EXPECT_EQ(chicks_[0]->FollowTarget, chicks_[1]->get_instance_id());
    // The commander walks right at a run's pace, then back.
    const double step = 4;
    auto walk_to = [&](double x) {
        // Stops within one step of x instead of on it; waiting for equality could swing to and fro
        // for ever when the way is no multiple of 4.
        while (std::abs(player_->get_global_position().x - x) > step) {
            const double dir = x > player_->get_global_position().x ? 1 : -1;
            player_->set_global_position(player_->get_global_position() + Vector2(step * dir, 0));
            run_frames(1);
        }
    };
    walk_to(RIGHT - 100);
    // Time for the chicks to catch up before their side of the ladder is read.
    run_frames(120);
    for (Character_Chick* chick : chicks_) {
        EXPECT_GT(chick->get_global_position().x, LADDER_X);
    }
    // A stun reaches a following chick through its body only.
    chicks_[1]->get_dizzy(1);
    walk_to(LEFT + 100);
    run_frames(120);
    EXPECT_LT(worst_gap_, Move_Follow::RESET_DISTANCE);
    // These two show that check got past its early returns; otherwise a walk on which no chick
    // climbed would pass without testing a ladder order.
    EXPECT_TRUE(climbed_);
    EXPECT_GT(climbing_ticks_, 0);
    for (Character_Chick* chick : chicks_) {
        EXPECT_TRUE(chick->isFollow);
        EXPECT_LT(chick->get_global_position().x, LADDER_X);
    }
    EXPECT_EQ(notices_of("K_Chick_Pos_Reset"), 0);
}

}  // namespace ff::game::test
