// The combat and timing nodes on real characters: a rat whose own tree is
// stopped so each node is ticked alone, the wolf for the dodge roll and the
// props, and a flier for the bite.
#include "engine/core/Rng.h"
#include "game/Character/AI/Basic_Action_Node/Aim_Default_Position.h"
#include "game/Character/AI/Basic_Action_Node/Attack.h"
#include "game/Character/AI/Basic_Action_Node/Jump_Dodge.h"
#include "game/Character/AI/Basic_Action_Node/Roll_Dodge.h"
#include "game/Character/AI/Basic_Action_Node/Shoot.h"
#include "game/Character/AI/Basic_Action_Node/Stay.h"
#include "game/Character/AI/Basic_Action_Node/Turn.h"
#include "game/Character/AI/Basic_Action_Node/Use_Projectile_Prop.h"
#include "game/Character/AI/Basic_Action_Node/Use_Shield.h"
#include "game/Character/AI/Basic_Action_Node/Wait_Random_Time.h"
#include "game/Character/AI/Logic_Node/Sequences.h"
#include "game/Character/Enemy/Enemy_Wolf.h"
#include "game/Character/Enemy/Fly_Enemy_Basic.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "tests/game/Character/AI/Tree_Fixture.h"

namespace ff::game::test {
namespace {

using S = AI_Node_Basic::States;
using H = Character_basics::Dir_H_Map;
using V = Character_basics::Dir_V_Map;

// Ticks single nodes by hand. still_rat supplies a character whose tree gives no orders of its
// own, so what changes after a tick is the work of the node under test.
class BasicNodeTest : public TreeTest {
protected:
    // An awake rat out of the player's sight with its own tree stopped.
    Character_Enemy* still_rat() {
        player_away();
        watched_rat();
        // Stopped after watched_rat, which needs the tree running to start the rat up and connect
        // its counter.
        rat_->AI->deactivate();
        return rat_;
    }
    void face(Character_basics* c, int side) {
        // A character turns towards its aim, so a point 500 units to that side and one frame are
        // enough to set Direction.
        c->Aim = c->get_global_position() + Vector2{500.0 * side, 0};
        run_frames(1);
        ASSERT_EQ(c->Direction, side);
    }
};

TEST_F(BasicNodeTest, ShootFiresUpToTheGunsRangeAndAlwaysRuns) {
    still_rat();
    auto* shoot = node_for<Shoot>(rat_);
    const auto* weapons = object_cast<WeaponSystem>(rat_->Gun);
    // The gun's range is read through all three, so a rat without a loaded weapon ends the test
    // here.
    ASSERT_TRUE(weapons && weapons->has_Weapon && weapons->Gun);
    const double range = weapons->Gun->Bullet_Range;
    // The far distance comes first, while no shot has been ordered yet, so its false is not a
    // leftover. The range itself still counts as in reach.
    for (auto [distance, fires] : {std::pair{range + 1, false}, {range, true}}) {
        SCOPED_TRACE(distance);
        rat_->Current_Distance = distance;
        EXPECT_EQ(shoot->tick(), S::Running);
        EXPECT_EQ(rat_->is_Shooting, fires);
    }
}

TEST_F(BasicNodeTest, TurningTwiceFacesTheStartingSideAgain) {
    still_rat();
    face(rat_, 1);
    auto* turn = node_for<Turn>(rat_);
    // Starts facing 1, so the first turn gives -1 and the second 1 again.
    for (int side : {-1, 1}) {
        EXPECT_EQ(turn->tick(), S::Success);
        EXPECT_DOUBLE_EQ(rat_->Aim.y, rat_->gun_height());
        // The node moves the aim; Direction follows in the next frame.
        run_frames(1);
        EXPECT_EQ(rat_->Direction, side);
    }
}

TEST_F(BasicNodeTest, AimDefaultPositionAndStayGiveTheirOrdersAndSucceed) {
    still_rat();
    face(rat_, -1);
    auto* aim = node_for<Aim_Default_Position>(rat_, "Aim");
    EXPECT_EQ(aim->tick(), S::Success);
    // It faces left, so the default point lies 1000 units to the left at gun height.
    EXPECT_EQ(rat_->Aim, Vector2(rat_->get_global_position().x - 1000, rat_->gun_height()));
    auto* stay = node_for<Stay>(rat_, "Stay");
    // Orders are given first so that Stay has something to cancel in both directions.
    rat_->move_left();
    rat_->jump();
    EXPECT_EQ(stay->tick(), S::Success);
    EXPECT_EQ(rat_->Move_Dir_H, H::Stay);
    EXPECT_EQ(rat_->Move_Dir_V, V::Stay);
}

TEST_F(BasicNodeTest, ABulletSeenDuringTheJumpCooldownIsForgotten) {
    still_rat();
    auto* dodge = node_for<Jump_Dodge>(rat_);
    EXPECT_EQ(dodge->tick(), S::Failure);
    rat_->Bullet_Detected = true;
    EXPECT_EQ(dodge->tick(), S::Success);
    EXPECT_EQ(rat_->Move_Dir_V, V::Up);
    EXPECT_FALSE(rat_->Bullet_Detected);
    // The jump order is taken back by hand, so the V::Stay below shows that the refused bullet
    // gave no new one.
    rat_->stay_Vertical();
    rat_->Bullet_Detected = true;
    run_frames(1);
    EXPECT_EQ(dodge->tick(), S::Failure);
    // A refused bullet is cleared as well, or it would set off a jump the moment the cooldown
    // ended.
    EXPECT_FALSE(rat_->Bullet_Detected);
    EXPECT_EQ(rat_->Move_Dir_V, V::Stay);
    // Nothing kept: with the cooldown over, no jump until a new bullet.
    run_frames(8 * 60 + 2);
    EXPECT_FALSE(dodge->in_Coodown);
    EXPECT_EQ(dodge->tick(), S::Failure);
    rat_->Bullet_Detected = true;
    EXPECT_EQ(dodge->tick(), S::Success);
}

// A node one tick of work that counts the ticks that reach it.
class Counter : public AI_Node_Basic {
public:
    // Succeeds at once, so the sequence's own result depends on the wait placed before it.
    States process() override {
        ++ticks;
        return Success;
    }
    int ticks = 0;
};

TEST_F(BasicNodeTest, AFirstWaitLetsTheSequenceRunOnceThenHoldsItForASeededTime) {
    still_rat();
    for (uint64_t seed : {3u, 11u}) {
        SCOPED_TRACE(seed);
        Rng::global().seed(seed);
        // Draws the value the wait will get, and the second seeding rewinds the generator so that
        // the node draws the same one.
        const double drawn = Rng::global().randf_range(0.5, 1);
        Rng::global().seed(seed);
        auto* sequence = node_for<Sequences>(rat_, "Sequences");
        auto* wait = hang_node<Wait_Random_Time>(sequence, "Wait_Random_Time");
        auto* counter = new Counter();
        sequence->add_child(counter);
        // Called once both children are in place, since a child added later would miss what is
        // passed down.
        sequence->pass_down();
        EXPECT_EQ(sequence->tick(), S::Success);
        EXPECT_EQ(counter->ticks, 1);
        int frames = 0;
        // The condition does the ticking, once a frame and not every third. The tick that ends the
        // loop is the one that reaches the counter a second time.
        while (sequence->tick() == S::Running && frames < 120) {
            run_frames(1);
            ++frames;
        }
        EXPECT_EQ(counter->ticks, 2);
        EXPECT_GE(frames / 60.0, 0.5);
        EXPECT_LE(frames / 60.0, 1 + 1 / 60.0);
        // A draw of 0.7 s, for example, should take about 42 frames; whole frames can miss it by a
        // little, hence one and a half of tolerance.
        EXPECT_NEAR(frames / 60.0, drawn, 1.5 / 60.0);
        // That tick began the next wait.
        EXPECT_TRUE(wait->in_Wait_Time);
        sequence->queue_free();
        run_frames(1);
    }
}

// ---- the kinds built later: their nodes run under their real classes ----

TEST_F(BasicNodeTest, TheWolfRollsUnderABulletAndFailsItsPropNodesEmptyHanded) {
    Enemy_Wolf* wolf = standing_wolf();
    // Null when the scene gives no wolf or it has not landed within 30 frames.
    ASSERT_NE(wolf, nullptr);
    EXPECT_NE(wolf->Prop_Use_System, nullptr);
    // Without a hand picture of its own the hand keeps the placeholder.
    EXPECT_FALSE(log().contains("图片加载失败"));
    auto* shield = node_for<Use_Shield>(wolf, "Shield");
    auto* missile = node_for<Use_Projectile_Prop>(wolf, "Missile");
    auto* roll = node_for<Roll_Dodge>(wolf, "Roll");
    // Noted before the prop nodes are ticked, to show that their failure leaves the bullet for the
    // roll.
    wolf->Bullet_Detected = true;
    EXPECT_EQ(shield->tick(), S::Failure);
    EXPECT_EQ(missile->tick(), S::Failure);
    EXPECT_TRUE(wolf->Bullet_Detected);
    EXPECT_EQ(roll->tick(), S::Running);
    EXPECT_TRUE(wolf->is_Rolling);
    EXPECT_FALSE(wolf->Bullet_Detected);
    EXPECT_TRUE(roll->in_Coodown);
    // The cooldown has already begun, but a roll under way still answers Running.
    EXPECT_EQ(roll->tick(), S::Running);
    ASSERT_TRUE(run_until([wolf] { return !wolf->is_Rolling; }, 60));
    // With the roll over and its bullet used up, there is nothing left to answer.
    EXPECT_EQ(roll->tick(), S::Failure);
}

// Both overrides count and do nothing else, so the bite changes none of the flier's flags and the
// test can set each phase itself.
class Test_Flier : public Fly_Enemy_Basic {
public:
    void attack() override { ++attacks; }
    void attack_hurt() override { ++hurts; }
    int attacks = 0;
    int hurts = 0;
};

TEST_F(BasicNodeTest, TheBiteStartsHurtsWhileItLastsAndWaitsOutItsCooldown) {
    auto* flier = new Test_Flier();
    room_->add_child(flier);
    auto* bite = node_for<Attack>(flier);
    struct Row {
        bool attacking, cooling;
        S result;
        int attacks, hurts;
    };
    // The counts run on from row to row: the first tick starts an attack, the second hurts without
    // starting another, and the third, cooling down, adds nothing.
    for (Row row : {Row{false, false, S::Running, 1, 0}, Row{true, false, S::Running, 1, 1},
                    Row{false, true, S::Failure, 1, 1}}) {
        flier->is_Attacking = row.attacking;
        flier->in_Attack_Cooldown = row.cooling;
        EXPECT_EQ(bite->tick(), row.result);
        EXPECT_EQ(flier->attacks, row.attacks);
        EXPECT_EQ(flier->hurts, row.hurts);
    }
}

}  // namespace
}  // namespace ff::game::test
