// The relic through the real hand: the holder's hurts charge it, a charged
// press fires a beam that hurts what it rests on, and a fired beam spends
// one use when it ends.
#include "game/Prop/Initiative_Props/Stone_Giant_Relic_Launcher.h"
#include "game/Character/Prop_Use_System.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "tests/game/Prop/Weapon/Bullet_Fixture.h"

#include <gtest/gtest.h>

namespace ff::game::test {
namespace {

constexpr const char* RELIC = "Prop/Initiative_Props/Stone_Giant_Relic/Stone_Giant_Relic_Weapon";

class RelicTest : public BulletRoomTest {
protected:
    // The field gets its three uses before the hand equips from it, and the relic pointer is taken
    // last, once the hand holds the effect.
    void SetUp() override {
        BulletRoomTest::SetUp();
        player_->Mouse_Aim = false;
        player_->Controller_Aim = {1, 0};
        field()->set_prop("A0", "Stone_Giant_Relic", 3);
        hand()->equip_prop(1, RELIC);
        relic_ = object_cast<Stone_Giant_Relic_Launcher>(hand()->Current_Prop_Effect);
        // A fatal failure in SetUp keeps the test body from running with a null relic.
        ASSERT_NE(relic_, nullptr);
    }
    Prop_Use_System* hand() const {
        return dynamic_cast<Prop_Use_System*>(player_->get_node_or_null("Prop_Use_System"));
    }
    Backpack_Field* field() const { return object_cast<BackpackUI>(player_->Backpack)->field(1); }
    // Hurts come a second apart, past the holder's invincibility.
    void take(int power) {
        player_->hurt(power, {-1, 0}, 0, 0);
        run_frames(90);
    }
    // 2 + 1 = 3 fills the relic, while 2 alone does not, as the first test shows. Takes 180
    // frames, so health that is to be compared must be read afterwards.
    void charge() {
        take(2);
        take(1);
    }
    // Leaves the button held; the caller has to pair it with release(). The wait covers the
    // cooldown of the use before.
    void press() {
        run_until([this] { return hand()->is_Available && !hand()->in_Cooldown; }, 120);
        hand()->use_prop();
    }
    void release() {
        hand()->cancel_use();
        run_until([this] { return hand()->is_Available; }, 120);
    }
    Stone_Giant_Relic_Launcher* relic_ = nullptr;
};

TEST_F(RelicTest, HurtsOf2Then1ChargeItAndAPressBeforeThatDoesNothing) {
    take(2);
    EXPECT_DOUBLE_EQ(relic_->Current_Recharge_Value, 2);
    EXPECT_FALSE(relic_->is_Recharged);
    press();
    // Long enough for a charged relic to have begun its beam, so a beam that is merely late would
    // be caught.
    run_frames(40);
    EXPECT_FALSE(relic_->Has_Attacked);
    EXPECT_FALSE(relic_->is_Attacking);
    release();
    // A press that fired nothing costs nothing on release, so all three uses remain.
    EXPECT_EQ(field()->Prop_HP, 3);

    take(1);
    EXPECT_TRUE(relic_->is_Recharged);
}

TEST_F(RelicTest, AFiredBeamHurtsTheEnemyItRestsOnAndTheReleaseSpendsOneUse) {
    Character_Enemy* e = enemy("Rat", 250, GameData::Enemy, 400);
    run_frames(5);
    charge();
    // Read after charging, so that only the beam can account for the loss.
    const int before = e->Current_Health;
    press();
    ASSERT_TRUE(run_until([this] { return relic_->is_Attacking; }, 60));
    run_frames(60);
    EXPECT_EQ(relic_->Target_A, e->get_instance_id());
    EXPECT_LT(e->Current_Health, before);
    // The beam hurts in whole portions of Power. How many land in 60 frames is left open; a
    // remainder would mean some other source of damage.
    EXPECT_EQ((before - e->Current_Health) % relic_->Power, 0);
    EXPECT_GT(played("BulletHit02"), 0);
    release();
    EXPECT_FALSE(relic_->is_Attacking);
    EXPECT_FALSE(relic_->is_Recharged);
    EXPECT_DOUBLE_EQ(relic_->Current_Recharge_Value, 0);
    // 3 - 1 = 2. The charge is gone as well, so the next beam needs new hurts.
    EXPECT_EQ(field()->Prop_HP, 2);
    // Uncharged again: the next press fires nothing.
    const int after = e->Current_Health;
    press();
    run_frames(60);
    release();
    EXPECT_EQ(e->Current_Health, after);
    EXPECT_EQ(field()->Prop_HP, 2);
}

TEST_F(RelicTest, TheBeamEndsAtItsTimerWithOneUseSpentAndTheLateReleaseSpendsNothing) {
    charge();
    press();
    ASSERT_TRUE(run_until([this] { return relic_->is_Attacking; }, 60));
    // Nothing releases the button here, so the beam must run out by itself within 240 frames.
    EXPECT_TRUE(run_until([this] { return !relic_->is_Attacking; }, 60 * 4));
    EXPECT_EQ(field()->Prop_HP, 2);
    // The beam's end has already taken the use; a second deduction on release would leave 1.
    release();
    EXPECT_EQ(field()->Prop_HP, 2);
}

TEST_F(RelicTest, TheBeamDestroysBulletsOfAnotherCampOnly) {
    charge();
    press();
    ASSERT_TRUE(run_until([this] { return relic_->is_Attacking; }, 60));
    // Ahead of the player on the side it aims at and 30 higher; both bullets fly back towards it,
    // through the beam.
    const Vector2 ahead = player_->get_global_position() + Vector2(300, -30);
    Bullet* theirs = fire(ahead, {-1, 0}, GameData::Enemy, 1000, 4);
    // Same course but 6 px lower, so the camp is the difference that decides which one survives.
    Bullet* ours = fire(ahead + Vector2(0, 6), {-1, 0}, GameData::Ally, 1000, 4);
    // A destroyed bullet may be freed during the frames that follow, so both are looked up again
    // by id.
    const ObjectId theirs_id = theirs->get_instance_id(), ours_id = ours->get_instance_id();
    run_frames(10);
    auto* t = object_cast<Bullet>(theirs_id);
    auto* o = object_cast<Bullet>(ours_id);
    // Freed or merely switched off both count as destroyed.
    EXPECT_TRUE(!t || !t->is_Activated);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->is_Activated);
}

TEST_F(RelicTest, PuttingTheRelicAwayLosesItsCharge) {
    charge();
    ASSERT_TRUE(relic_->is_Recharged);
    hand()->remove_prop();
    // Gives the old relic time to leave the hand before a new one is equipped.
    run_frames(5);
    field()->set_prop("A0", "Stone_Giant_Relic", 3);
    hand()->equip_prop(1, RELIC);
    // Looked up afresh, because relic_ points to the relic that was put away.
    auto* again = object_cast<Stone_Giant_Relic_Launcher>(hand()->Current_Prop_Effect);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->is_Recharged);
    EXPECT_DOUBLE_EQ(again->Current_Recharge_Value, 0);
}

}  // namespace
}  // namespace ff::game::test
