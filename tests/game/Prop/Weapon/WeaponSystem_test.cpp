// The weapon system in the player's hands: the fire gate, the spread, the
// reload and slot switching, through the real player scene in a small room.
#include "engine/core/Rng.h"
#include "engine/input/Input.h"
#include "engine/ui/ProgressBar.h"
#include "game/Character/Character_Player_Control.h"
#include "game/UI/Custom_Cursor.h"
#include "tests/game/Prop/Weapon/Weapon_Fixture.h"

#include <cmath>
#include <functional>

namespace ff::game::test {
namespace {

// The trigger is an action in the one shared Input object, which outlives a test. It is therefore
// released again on the way out, or a test that left it pressed would hand a held trigger to the
// next.
class FireTest : public WeaponTest {
protected:
    void TearDown() override {
        Input::get_singleton().action_release("shoot");
        WeaponTest::TearDown();
    }
    // Game time of each shot while "shoot" is held for `frames` frames.
    std::vector<double> held_trigger(int frames) {
        std::vector<double> shots;
        double game_time = 0;
        // The listener writes to locals of this call, so it must be disconnected before the
        // function returns.
        auto heard = guns_->signal_shoot.connect([&](Vector2, Vector2, double) { shots.push_back(game_time); });
        Input::get_singleton().action_press("shoot");
        for (int i = 0; i < frames; ++i) {
            // The step is taken before the frame runs, so each frame counts at the time scale it
            // began with. At scale 1 a shot in the seventh frame is stamped 6/60 = 0.1 s.
            const double step = tree().get_time_scale() / 60;
            run_frames(1);
            game_time += step;
        }
        Input::get_singleton().action_release("shoot");
        heard.disconnect();
        return shots;
    }
};

// The SMG's own cooldown is 0.1 s. Bullettime_Cooldown_fix multiplies it, 0.1 * 0.5 = 0.05, while
// Cooldown_fix is added to it, 0.1 + 0.3 = 0.4.
TEST_F(FireTest, AHeldTriggerFiresAtTheCooldownsRateInGameTime) {
    const struct {
        const char* name;
        std::function<void()> setup;
        double interval;
    } rows[] = {
        {"SMG", [] {}, 0.1},
        {"SMG in bullet time",
         [this] {
             guns_->Bullettime_Cooldown_fix = 0.5;
             player_->isInBulletTime = true;
             global().enter_bullet_time(player_);
         },
         0.05},
        {"SMG of a chick's fix", [this] { guns_->Cooldown_fix = 0.3; }, 0.4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        arm("W1");
        row.setup();
        const std::vector<double> shots = held_trigger(150);
        ASSERT_GE(shots.size(), 4u);
        // A shot can only come on a frame, so a gap may run over the cooldown by up to one frame
        // but may never fall short of it. The 1e-9 covers rounding in the summed times.
        for (size_t i = 1; i < shots.size(); ++i) {
            const double gap = shots[i] - shots[i - 1];
            EXPECT_GE(gap, row.interval - 1e-9);
            EXPECT_LE(gap, row.interval + 1.0 / 60 + 1e-9);
        }
        // Undoes whatever the row set up, since all rows share one player and one weapon system.
        // The time scale is set outright instead of waiting for it to ease back, and 30 frames,
        // half a second, outlast the longest cooldown of 0.4 s.
        global().quit_bullet_time(player_);
        player_->isInBulletTime = false;
        guns_->Cooldown_fix = 0;
        guns_->Bullettime_Cooldown_fix = 1;
        tree().set_time_scale(1);
        run_frames(30);
    }
}

TEST_F(FireTest, APullWhileTheNewGunSettlesIsRefusedAndLogged) {
    arm("W0", 1);
    arm("W1", 2);
    guns_->Switch_Weapon(false);
    ASSERT_TRUE(guns_->is_Switching_Weapon);
    int shots = 0;
    guns_->signal_shoot.connect([&](Vector2, Vector2, double) { ++shots; });
    guns_->shoot();
    EXPECT_EQ(shots, 0);
    EXPECT_TRUE(log().contains("无法射击因为正在切换武器中"));
    // The settling time rounded up to whole frames, and one more to spare.
    run_frames(int(std::ceil(WeaponSystem::SWITCH_SETTLE_SECONDS * 60)) + 1);
    EXPECT_FALSE(guns_->is_Switching_Weapon);
    guns_->shoot();
    EXPECT_EQ(shots, 1);
    // Only one cartridge is gone after two pulls: the refused one cost nothing.
    EXPECT_EQ(guns_->Gun->Current_Ammo, guns_->Gun->Ammo - 1);
}

// ---- spread ----

TEST_F(FireTest, EachShotAddsSpreadThatShrinksEveryStep) {
    arm("W3");
    guns_->shoot();
    // Read before any frame runs, while the shot's spread is still whole.
    EXPECT_DOUBLE_EQ(guns_->BulletDeviation_Increment, WeaponSystem::SPREAD_PER_SHOT);
    run_frames(10);
    // The spread is multiplied by 0.97 on each step: after ten, 0.02 * 0.737 leaves about 0.0147.
    EXPECT_NEAR(guns_->BulletDeviation_Increment, 0.02 * std::pow(0.97, 10), 1e-12);

    // In bullet time nothing is left after a shot, so an aimed rifle hits its mark.
    run_frames(120);
    player_->isInBulletTime = true;
    guns_->shoot();
    // Shrinking alone could not give an exact zero: at 0.97 a step, 130 frames still leave about
    // 0.0004 of the first shot.
    EXPECT_EQ(guns_->BulletDeviation_Increment, 0);
}

TEST_F(FireTest, SeededShotsStayWithinTheSpread) {
    arm("W1");
    guns_->BulletDeviation_fix = 0.01;
    guns_->BulletDeviation_fix_m = 0.5;
    Rng::global().seed(7);
    double dev = 0, widest = 0;
    guns_->signal_shoot.connect([&](Vector2, Vector2, double d) { dev = d; });
    for (int i = 0; i < 1000; ++i) {
        // No frame runs inside this loop, so the cooldown would never end by itself; the gun is
        // made ready and refilled by hand before each shot.
        guns_->Weapon_Available = true;
        guns_->Gun->Current_Ammo = guns_->Gun->Ammo;
        // The allowed spread is worked out before the shot, because shooting raises the increment.
        // The three parts are summed first and the multiplier then halves the whole sum.
        const double s = (guns_->Gun->BulletDeviation + guns_->BulletDeviation_fix + guns_->BulletDeviation_Increment) *
                         guns_->BulletDeviation_fix_m;
        guns_->shoot();
        ASSERT_LE(std::abs(dev), s) << "shot " << i;
        widest = std::max(widest, std::abs(dev) / s);
    }
    // Without this, shots that all flew dead straight would pass too; some shot must come within a
    // tenth of the limit.
    EXPECT_GT(widest, 0.9);
}

// ---- reload ----

class ReloadTest : public WeaponTest {
protected:
    bool bar_visible() { return guns_->get_node_as<CanvasItem>("LoadingBar")->is_visible(); }
    ProgressBar* bar() { return guns_->get_node_as<ProgressBar>("LoadingBar/Bar"); }
};

// The magazine is spent at the end of the reload, not at its start: switching away after 10 frames
// leaves the 1 magazine unspent and the pistol at 3 cartridges. With no magazine the reload does
// not begin at all.
TEST_F(ReloadTest, APlayerReloadSpendsOneMagazineOnlyWhenItEnds) {
    const struct {
        const char* name;
        int magazines;
        bool switch_midway;
        int left;
        bool full;
    } rows[] = {
        {"no magazine", 0, false, 0, false},
        {"one magazine", 1, false, 0, true},
        {"a switch midway", 1, true, 1, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The guns of the row before are cleared and given a frame to go before the same slots are
        // armed again.
        guns_->clear();
        run_frames(1);
        Gun_basic* pistol = arm("W0");
        arm("W1", 2);
        pistol->Current_Ammo = 3;
        guns_->Magazine_Amount = row.magazines;
        int completed = 0;
        auto heard = guns_->signal_reload_complete.connect([&] { ++completed; });
        guns_->reload();
        EXPECT_EQ(guns_->Loading, row.magazines > 0);
        run_frames(10);
        if (row.switch_midway) guns_->Switch_Weapon(false);
        // With the 10 frames above this makes 40, by which time an undisturbed pistol reload must
        // have ended.
        run_frames(30);
        EXPECT_FALSE(guns_->Loading);
        EXPECT_EQ(guns_->Magazine_Amount, row.left);
        EXPECT_EQ(pistol->Current_Ammo, row.full ? pistol->Ammo : 3);
        EXPECT_EQ(completed, row.full ? 1 : 0);
        // The listener counts into this row's own variable, so it must not outlive the row.
        heard.disconnect();
        if (row.switch_midway) guns_->Switch_Weapon(true);
        run_frames(30);
    }
}

TEST_F(ReloadTest, AHalvedLoadTimeFillsTheBarOnItsLastStep) {
    Gun_basic* pistol = arm("W0");
    pistol->Current_Ammo = 0;
    guns_->Magazine_Amount = 2;
    guns_->Reload_Time_fix_m = 0.5;
    // -1 means that no completion has been heard yet; the loop below waits for it to change and
    // gives up after 60 frames.
    double bar_at_end = -1;
    int frames = 0;
    // The bar is read inside the signal, at the moment the reload ends, because it is hidden
    // afterwards.
    guns_->signal_reload_complete.connect([&] { bar_at_end = bar()->get_value(); });
    guns_->reload();
    EXPECT_TRUE(bar_visible());
    while (bar_at_end < 0 && frames < 60) {
        run_frames(1);
        ++frames;
    }
    // A load time of 0.6 s, for example, would give 0.6 * 0.5 * 60 = 18 frames. Rounding, not
    // cutting off, keeps a product just under a whole number from losing a frame.
    EXPECT_EQ(frames, int(std::lround(pistol->LoadTime * 0.5 * 60)));
    EXPECT_NEAR(bar_at_end, WeaponSystem::LOADING_BAR_MAX, 1e-6);
    EXPECT_FALSE(bar_visible());
}

// One pull on an empty gun both reports the lack of ammunition and starts the reload within the
// same call, before any frame. Magazine_Amount stays at 0 throughout, and the gun is still filled
// to its one cartridge.
TEST_F(ReloadTest, AnEnemysDryFireReloadsAtOnceWithoutMagazines) {
    WeaponSystem* enemy = chick_guns("Enemy");
    ASSERT_NE(enemy, nullptr);
    enemy->add_initial_weapon("W19", false, "", 0);
    run_frames(1);
    ASSERT_NE(enemy->Gun, nullptr);
    enemy->Gun->Current_Ammo = 0;
    int outs = 0;
    enemy->signal_ammo_out.connect([&] { ++outs; });
    enemy->shoot();
    EXPECT_EQ(outs, 1);
    EXPECT_TRUE(enemy->Loading);
    EXPECT_EQ(enemy->Magazine_Amount, 0);
    run_frames(int(std::ceil(enemy->Gun->LoadTime * 60)) + 1);
    EXPECT_EQ(enemy->Gun->Current_Ammo, 1);
}

// ---- switching ----

TEST_F(WeaponTest, SwitchingWrapsOverTheUsableSlotsAndAnEmptySlotHoldsNoGun) {
    arm("W0", 1);
    arm("W1", 2);
    // With two usable slots either direction leads to the other one: true steps back past slot 1
    // to slot 2, and false steps on past slot 2 to slot 1.
    guns_->Switch_Weapon(true);
    EXPECT_EQ(guns_->Current_Weapon_Slot, 2);
    EXPECT_EQ(guns_->Gun, guns_->WeaponSlot_2);
    guns_->Switch_Weapon(false);
    EXPECT_EQ(guns_->Current_Weapon_Slot, 1);

    // With a single usable slot there is nowhere to go, so neither direction may move the hand or
    // send the switch signal.
    guns_->Max_Weapon_Slot = 1;
    int switches = 0;
    guns_->signal_switch_weapon.connect([&](int) { ++switches; });
    guns_->Switch_Weapon(true);
    guns_->Switch_Weapon(false);
    EXPECT_EQ(guns_->Current_Weapon_Slot, 1);
    EXPECT_EQ(switches, 0);

    // Slot 2 emptied: the display hears of no gun and the arrow comes back.
    guns_->Max_Weapon_Slot = 2;
    // Moves to slot 2, throws its gun away, goes back to slot 1 and then to the empty slot 2
    // again, with 20 frames after each switch but the last for the gun to settle.
    guns_->Switch_Weapon(false);
    run_frames(20);
    guns_->throw_weapon();
    guns_->Switch_Weapon(true);
    run_frames(20);
    guns_->Switch_Weapon(false);
    // Both start as the opposite of what is expected, so a signal that never came would fail the
    // test. Each report overwrites the last, so the final one counts.
    bool reported = false, had_gun = true;
    guns_->signal_UI_update_ammo_bar.connect([&](bool has, int, int, int, bool, int, String) {
        reported = true;
        had_gun = has;
    });
    guns_->Switch_Weapon(true);
    // This switch comes in the same frame as the one before, while that gun is still settling, and
    // must go through all the same.
    guns_->Switch_Weapon(false);
    EXPECT_EQ(guns_->Current_Weapon_Slot, 2);
    EXPECT_EQ(guns_->Gun, nullptr);
    EXPECT_TRUE(reported);
    EXPECT_FALSE(had_gun);
    Custom_Cursor* cursor = Custom_Cursor::get();
    ASSERT_NE(cursor, nullptr);
    EXPECT_FALSE(cursor->is_crosshair());
}

}  // namespace
}  // namespace ff::game::test
