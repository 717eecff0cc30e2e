/*
 * Checks what each kind of buff does to its bearer while it runs and what it puts back at its end.
 * Effects are mostly read straight after the buff is added, hit or ended, so they must happen
 * inside that call; frames are run where a timer or a deletion has to come through. Several tests
 * give the same buff twice: some kinds fold the second into the first, while others run side by
 * side and must both end before the bearer is restored.
 */
#include "engine/scene/Timer.h"
#include "game/Character/Character_Enemy.h"
#include "game/Effects/Temperature_System.h"
#include "game/Prop/Drug/Buff_SuperHeal.h"
#include "game/Prop/Drug/Buff_Tough.h"
#include "game/Prop/Drug/Morv_Buff.h"
#include "game/Prop/Initiative_Props/Legion_Flag/Buff_Inspired.h"
#include "game/Prop/Shit/Buff_Covered_in_Shit.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "tests/game/Prop/Drug/Buff_Fixture.h"

#include <gtest/gtest.h>

namespace ff::game::test {
namespace {

constexpr const char* MORV = "Prop/Drug/Morv_Buff";
constexpr const char* DUNG = "Prop/Shit/Buff_Covered_in_Shit";

// Counts the form changes: each change instances the form's scene.
class MorvTest : public BuffTest {
protected:
    void SetUp() override {
        BuffTest::SetUp();
        // Saved before the two entries below are replaced, so that TearDown can put the real
        // scenes back. The factories capture this fixture and must not stay in the table after it
        // is gone.
        saved_ = SceneRegistry::get().snapshot();
        // A temporary buff is built only to read its default scene path. The comma expression
        // counts the call and then hands back an empty node in place of the form.
        SceneRegistry::get().add(Morv_Buff().Morv, [this] { return ++to_morv_, new Node(); });
        SceneRegistry::get().add(Morv_Buff().Character_Chicken_Boss, [this] { return ++back_, new Node(); });
    }
    void TearDown() override {
        SceneRegistry::get().restore(saved_);
        BuffTest::TearDown();
    }
    int to_morv_ = 0, back_ = 0;
    SceneRegistry::Table saved_;
};

TEST_F(MorvTest, ASecondCakeLengthensTheFirstInItsOwnFrameAndTheFormChangesOnceEachWay) {
    auto* first = give<Morv_Buff>(MORV);
    ASSERT_NE(first, nullptr);
    const double max = first->icon()->max_value;
    auto* second = give<Morv_Buff>(MORV);
    EXPECT_TRUE(second->is_queued_for_deletion());
    // The second buff adds its time while it enters the tree, so the doubled countdown shows
    // before a frame has run.
    EXPECT_EQ(first->Current_Duration, 2 * first->Duration);
    EXPECT_DOUBLE_EQ(first->icon()->max_value, max + second->Duration);
    run_frames(1);
    EXPECT_EQ(buffs_on(player_), 1);
    // One form change for two cakes: the second went away without starting a change of its own.
    EXPECT_EQ(to_morv_, 1);
    first->dead();
    run_frames(1);
    EXPECT_EQ(to_morv_, 1);
    EXPECT_EQ(back_, 1);
}

TEST_F(MorvTest, InTheFormAHitCostsTwentyFiveSecondsNotHealthAndAShoveNothing) {
    auto* buff = give<Morv_Buff>(MORV);
    const int left = buff->Current_Duration;
    // The damage of 3 is paid from the countdown as HIT_SECONDS, and health stays at 5. The next
    // call has zero damage, a mere shove, and must leave the countdown alone.
    player_->hurt(3, {1, 0}, 0, 1);
    EXPECT_EQ(player_->Current_Health, 5);
    EXPECT_EQ(buff->Current_Duration, left - Morv_Buff::HIT_SECONDS);
    player_->hurt(0, {1, 0}, 0, 1);
    EXPECT_EQ(buff->Current_Duration, left - Morv_Buff::HIT_SECONDS);
}

TEST_F(BuffTest, DungTintsUntilItsEndPutsOutFireAndEachJumpOrRollTakesFiveSeconds) {
    auto* heat = object_cast<Temperature_System>(player_->Temperature_System);
    ASSERT_NE(heat, nullptr);
    // One degree over the maximum sets the player alight, which gives the dung a fire to put out.
    heat->increase_temperature_real(heat->Max_Temperature + 1);
    run_frames(1);
    ASSERT_TRUE(heat->is_Burning);
    auto* dung = give<Buff_Covered_in_Shit>(DUNG);
    EXPECT_FALSE(heat->is_Burning);
    EXPECT_TRUE(player_->Covered_in_Shit);
    EXPECT_EQ(player_->Body_Sprite->get_modulate(), Color::from_rgba8(164, 133, 39));
    const int left = dung->Current_Duration;
    // Emitting the signals by hand stands for one jump and one roll without moving the player.
    // Each takes SHAKE_SECONDS, so the two together make the 10 in the sum further down.
    player_->signal_real_jump.emit();
    player_->signal_real_roll.emit();
    EXPECT_EQ(dung->Current_Duration, left - 2 * Buff_Covered_in_Shit::SHAKE_SECONDS);

    auto* second = give<Buff_Covered_in_Shit>(DUNG);
    EXPECT_TRUE(second->is_queued_for_deletion());
    EXPECT_EQ(dung->Current_Duration, left - 10 + second->Duration);
    run_frames(1);
    // The tint has to outlast the removal of the second buff, because the first is still running.
    EXPECT_EQ(player_->Body_Sprite->get_modulate(), Color::from_rgba8(164, 133, 39));
    dung->dead();
    EXPECT_FALSE(player_->Covered_in_Shit);
    EXPECT_EQ(player_->Body_Sprite->get_modulate(), Color(1, 1, 1, 1));
}

TEST_F(BuffTest, ToughMakesTheFirstHitOneThenNothingUntilItsInvincibilityEnds) {
    player_->Health = player_->Current_Health = 20;
    player_->Force_Strength = 50;
    auto* tough = give<Buff_Tough>("Prop/Drug/Buff_Tough");
    EXPECT_DOUBLE_EQ(player_->Force_Strength, 10);
    // The damage of 3 lands as 1, so 20 becomes 19. The hit ten frames later falls within the
    // invincibility and costs nothing. Once Invincible_Time has passed, a hit of 4 costs 1 again
    // and leaves 18.
    player_->hurt(3, {1, 0}, 0, 1);
    EXPECT_EQ(player_->Current_Health, 19);
    run_frames(10);
    player_->hurt(2, {1, 0}, 0, 1);
    EXPECT_EQ(player_->Current_Health, 19);
    seconds(tough->Invincible_Time);
    run_frames(2);
    player_->hurt(4, {1, 0}, 0, 1);
    EXPECT_EQ(player_->Current_Health, 18);
    tough->dead();
    EXPECT_DOUBLE_EQ(player_->Force_Strength, 50);
}

TEST_F(BuffTest, TwoInspiredBuffsMultiplyTheGunFactorsAndBothEndingsRestoreThem) {
    auto* gun = object_cast<WeaponSystem>(player_->Gun);
    ASSERT_NE(gun, nullptr);
    auto* a = give("Prop/Initiative_Props/Legion_Flag/Buff_Inspired");
    auto* b = give("Prop/Initiative_Props/Legion_Flag/Buff_Inspired");
    // Each buff halves the factors: 1 * 0.5 * 0.5 = 0.25. After both endings they must be back at
    // exactly 1.
    EXPECT_DOUBLE_EQ(gun->Cooldown_fix_m, 0.25);
    EXPECT_DOUBLE_EQ(gun->BulletDeviation_fix_m, 0.25);
    EXPECT_DOUBLE_EQ(gun->Reload_Time_fix_m, 0.25);
    b->dead();
    a->dead();
    EXPECT_DOUBLE_EQ(gun->Cooldown_fix_m, 1);
    EXPECT_DOUBLE_EQ(gun->BulletDeviation_fix_m, 1);
    EXPECT_DOUBLE_EQ(gun->Reload_Time_fix_m, 1);
}

TEST_F(BuffTest, AnInspiredEnemyLosesItsFearAndBurstsAndSpotsTwiceAsSoon) {
    auto* enemy = SceneRegistry::get().instance_as<Character_Enemy>("Character/Character_Enemy");
    ASSERT_NE(enemy, nullptr);
    enemy->set_position({200, FLOOR_Y});
    room_->add_child(enemy);
    run_frames(2);
    // Fear is set before the buff is given, so the zero below can only come from the buff.
    enemy->Current_Fear_Level = 3;
    give("Prop/Initiative_Props/Legion_Flag/Buff_Inspired", enemy);
    EXPECT_EQ(enemy->Current_Fear_Level, 0);
    EXPECT_DOUBLE_EQ(enemy->Shoot_Cooldown_fix_m, 0.5);
    EXPECT_DOUBLE_EQ(enemy->Discover_time_fix_m, 0.5);
    EXPECT_EQ(buffs_on(enemy), 1);
}

TEST_F(BuffTest, QuickResponseHoldsBulletTimeForItsOwnTimerAndTheLastOneResetsTheEasing) {
    global().Enter_BulletTime_Speed = 0.5;
    auto* a = give("Prop/Drug/Buff_Quick_Response");
    auto* b = give("Prop/Drug/Buff_Quick_Response");
    EXPECT_TRUE(player_->isInBulletTime);
    a->dead();
    // The other buff still runs, so the first ending must keep its hands off the shared easing
    // speed. Only the last one puts the original value back.
    EXPECT_DOUBLE_EQ(global().Enter_BulletTime_Speed, 0.5);
    b->dead();
    EXPECT_DOUBLE_EQ(global().Enter_BulletTime_Speed, global().Original_Enter_BulletTime_Speed);
}

TEST_F(BuffTest, SuperHealHealsOnePointPerPeriodUpToTheMaximum) {
    player_->Health = 5;
    player_->Current_Health = 3;
    auto* heal = give<Buff_SuperHeal>("Prop/Drug/Buff_SuperHeal");
    run_frames(2);
    EXPECT_TRUE(heal->Buff_on);
    seconds(heal->Heal_Period);
    run_frames(2);
    EXPECT_EQ(player_->Current_Health, 4);
    // Three more periods could heal from 4 to 7, but the maximum of 5 stops it after one point,
    // and Buff_on drops.
    seconds(3 * heal->Heal_Period);
    EXPECT_EQ(player_->Current_Health, 5);
    EXPECT_FALSE(heal->Buff_on);
}

}  // namespace
}  // namespace ff::game::test
