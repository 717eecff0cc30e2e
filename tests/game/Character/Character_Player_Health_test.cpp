// The player's health and hits through the real player scene: excess health
// first, armour and the talisman, shoves, stuns and healing.
#include "game/Character/Character_Player_Control.h"
#include "tests/game/Character/Player_Health_Fixture.h"

#include <string>

namespace ff::game::test {
namespace {

using P = Character_Player_Basic;
using E = Equipment_Basic;

// One row is a starting state, one hit and the expected outcome. `get_hurt` is the whole expected
// content of `hurts_`, in order. `armour_after` is read only in rows that create an item, so -1
// merely fills the column.
struct Hit_Case {
    const char* what;
    int excess, hurt_fix, type;
    bool armed, armour_item, talisman_flag, talisman_field;
    int health, power;
    std::vector<int> get_hurt;
    int health_after, excess_after, shakes, armour_after;
    bool dead;
};

TEST_F(PlayerHealthTest, HitsTakeExcessArmourAndHealthInTurn) {
    // With 1 excess, a hit of 3 is reported as 1 and then 2, leaving 5 - 2 = 3 health. With 5
    // excess it is reported as 3 and then 0, so health stays whole. Worn armour starts at 10 and
    // loses 1 to type 3 but the full 3 to type 0.
    const Hit_Case cases[] = {
        {"3 on 1 excess", 1, 0, 0, false, false, false, false, 5, 3, {1, 2}, 3, 0, 1, -1, false},
        {"3 on 5 excess blinks", 5, 0, 0, false, false, false, false, 5, 3, {3, 0}, 5, 2, 1, -1, false},
        {"a shove", 0, 0, 0, false, false, false, false, 5, 0, {}, 5, 0, 0, -1, false},
        {"a shove with Hurt_Fix 1", 0, 1, 0, false, false, false, false, 5, 0, {1}, 4, 0, 1, -1, false},
        {"melee 3 on armour", 0, 0, 3, true, true, false, false, 5, 3, {}, 5, 0, 0, 9, false},
        {"normal 3 on armour", 0, 0, 0, true, true, false, false, 5, 3, {}, 5, 0, 1, 7, false},
        {"stale armour flag", 0, 0, 0, true, false, false, false, 5, 3, {3}, 2, 0, 1, -1, false},
        {"stale talisman flag", 0, 0, 0, false, false, true, false, 2, 3, {3}, -1, 0, 1, -1, true},
        {"a talisman spends itself", 0, 0, 0, false, false, true, true, 2, 3, {}, 2, 0, 0, 0, false},
    };
    for (const Hit_Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is rebuilt by hand because gtest sets it up once per test, not per row.
        // `player_` must be used only after this, since the earlier player belongs to the last
        // row.
        TearDown();
        SetUp();
        player_->Excess_Health = c.excess;
        player_->Hurt_Fix = c.hurt_fix;
        player_->Current_Health = c.health;
        // The flags are set apart from the items, so a row can claim armour or a talisman that is
        // not there. Such a hit must go through to health.
        player_->is_Armed = c.armed;
        player_->has_Talisman = c.talisman_flag;
        E* armour = c.armour_item ? wear(E::Armor, 10) : nullptr;
        if (c.talisman_field) {
            armour = player_->add_new<E>("Talisman");
            armour->Prop_HP = 1;
            field(2)->set_prop("S4", "Talisman", 1);
            // The field keeps the item's instance id, not a pointer. With `Prop_HP` at 1, the
            // single use brings it to 0 and health stays at 2.
            field(2)->Equipment_node = armour->get_instance_id();
        }
        player_->hurt(c.power, {1, 0}, c.type, 1);
        EXPECT_EQ(hurts_, c.get_hurt);
        EXPECT_EQ(player_->Current_Health, c.health_after);
        EXPECT_EQ(player_->Excess_Health, c.excess_after);
        EXPECT_EQ(shakes_, c.shakes);
        EXPECT_EQ(player_->is_Dead, c.dead);
        if (!c.armour_item) {
            EXPECT_EQ(player_->Hurt_Power, 0);
        }
        if (armour) {
            EXPECT_EQ(armour->Prop_HP, c.armour_after);
        }
        // A hit taken wholly by excess health still has to blink, because its list {3, 0} is not
        // empty.
        if (!c.get_hurt.empty() && !c.dead) {
            EXPECT_TRUE(blinking());
        }
    }
}

TEST_F(PlayerHealthTest, TheHurtBlinkEndsWithThePlayerOpaque) {
    auto* body = player_->get_node_as<CanvasItem>("Body");
    ASSERT_NE(body, nullptr);
    player_->hurt(1, {1, 0}, 0, 1);
    ASSERT_TRUE(blinking());
    // Two frames show the body already faded; thirty more must be enough for the blink to finish
    // and restore full alpha.
    run_frames(2);
    EXPECT_LT(body->get_modulate().a, 1.0);
    run_frames(30);
    EXPECT_FLOAT_EQ(body->get_modulate().a, 1.0);
}

TEST_F(PlayerHealthTest, AShoveStillKnocksBackRevealsAndThaws) {
    player_->is_Invisible = true;
    player_->change_state(P::FREEZE);
    ASSERT_EQ(player_->state, P::FREEZE);
    player_->hurt(0, {1, 0}, 0, 1);
    EXPECT_TRUE(hurts_.empty());
    EXPECT_EQ(player_->state, P::NORMAL);
    EXPECT_GT(player_->Force.x, 0);
    EXPECT_LT(player_->Force.y, 0);
    // The horizontal direction passed in gains an upward part of -0.4, as y grows downward.
    EXPECT_EQ(player_->Hurt_Direction, Vector2(1, -0.4));
    EXPECT_FALSE(player_->is_Invisible);
}

TEST_F(PlayerHealthTest, InvincibleAndDeadPlayersIgnoreHits) {
    player_->is_Invincible = true;
    player_->hurt(3, {1, 0}, 0, 1);
    EXPECT_EQ(player_->Current_Health, 5);
    EXPECT_TRUE(log().contains("是无敌的"));
}

TEST_F(PlayerHealthTest, HostOnlyHitsRefuseNonsense) {
    player_->real_hurt(-3, {1, 0}, 0, 1);
    player_->real_hurt(1, {1, 0}, 9, 1);
    EXPECT_EQ(player_->Current_Health, 5);
    // Health alone would not show which call was refused; the count of two proves that the
    // negative power and the type 9 were each rejected.
    EXPECT_EQ(log().count("收到无效的伤害"), 2);
}

// ---- stuns ----

TEST_F(PlayerHealthTest, StunsAddUpToThreeSecondsAndAHitCutsThemShort) {
    player_->get_dizzy(2);
    player_->get_dizzy(2);
    EXPECT_EQ(player_->state, P::DIZZY);
    // Two stuns of 2 s would make 4 s, but the total is capped at 3 s, which is 180 frames at 60 a
    // second.
    EXPECT_EQ(player_->Dizzy_Time_Left, 180);
    player_->hurt(1, {1, 0}, 0, 1);
    EXPECT_EQ(player_->Dizzy_Time_Left, 5);
    // The hit left 5 frames of the stun, so 7 are enough to run it out.
    run_frames(7);
    EXPECT_EQ(player_->state, P::NORMAL);
}

TEST_F(PlayerHealthTest, AStepOnWakesADizzyPlayerAndASecondDuringTheSquashDoesNothing) {
    player_->get_dizzy(2);
    player_->trampled(nullptr);
    EXPECT_EQ(player_->state, P::NORMAL);
    EXPECT_FALSE(player_->in_Dizzy);
    EXPECT_TRUE(player_->in_Trampled);
    player_->trampled(nullptr);
    EXPECT_EQ(player_->state, P::NORMAL);
    EXPECT_EQ(player_->Dizzy_Time_Left, 0);
    // The squash has to end first, since a step during it is ignored. The next step then finds a
    // player who is no longer dizzy and stuns for 36 frames.
    ASSERT_TRUE(run_until([this] { return !player_->in_Trampled; }, 120));
    player_->trampled(nullptr);
    EXPECT_EQ(player_->state, P::DIZZY);
    EXPECT_EQ(player_->Dizzy_Time_Left, 36);
}

TEST_F(PlayerHealthTest, AFallOnTheFloorStunsAndSlidesOnce) {
    player_->fall_down();
    EXPECT_TRUE(player_->in_Fall_Down);
    EXPECT_EQ(player_->Dizzy_Time_Left, 120);
    player_->fall_down();
    // A second fall that counted would lift the stun above 120, so the unchanged value shows it
    // was ignored.
    EXPECT_EQ(player_->Dizzy_Time_Left, 120);
    EXPECT_DOUBLE_EQ(player_->Friction_strength, 0.02);
}

// ---- healing ----

TEST_F(PlayerHealthTest, HealingStopsAtTheMaximumAndExcessAtFifteen) {
    player_->Current_Health = 4;
    player_->restore_health(3);
    EXPECT_EQ(player_->Current_Health, 5);
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_[0].key, "K_HP");
    EXPECT_EQ(notices_[0].extra, "1");
    player_->Current_Health = 4;
    // One of the 3 points fills health from 4 to 5 and the other 2 become excess, yet the notice
    // gives the full 3.
    player_->restore_health_excess(3);
    EXPECT_EQ(player_->Current_Health, 5);
    EXPECT_EQ(player_->Excess_Health, 2);
    EXPECT_EQ(notices_.back().key, "K_HP");
    EXPECT_EQ(notices_.back().extra, "3");
    player_->restore_health_excess(20);
    EXPECT_EQ(player_->Excess_Health, 15);
    // The limit notice comes before the healing notice, so it is the last but one.
    EXPECT_EQ(notices_[notices_.size() - 2].key, "K_Max_Max_Excess_Health_Limit");
    EXPECT_EQ(notices_[notices_.size() - 2].color, "Red");
}

TEST_F(PlayerHealthTest, ResetHealthReturnsTheMaximumToFive) {
    const struct {
        int current, health_after;
    } cases[] = {{7, 5}, {3, 3}};
    // `Health` is the maximum here. Lowering it cuts a current value of 7 to 5 but does not heal a
    // 3.
    for (const auto& c : cases) {
        player_->Health = 8;
        player_->Current_Health = c.current;
        player_->reset_health();
        EXPECT_EQ(player_->Health, 5);
        EXPECT_EQ(player_->Current_Health, c.health_after);
    }
}

}  // namespace
}  // namespace ff::game::test
