// The six gun kinds in the player's hands: the shotgun's fan, the RPG's one
// cartridge, warheads on and off, the laser sight, the bullets' speeds, and
// the gunshot alert circle that unsilenced shots sound.
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Line2D.h"
#include "engine/scene/Timer.h"
#include "game/Effects/Gunfire.h"
#include "game/Environment/Bricks_Basic.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"
#include "tests/game/Prop/Weapon/Bullet_Fixture.h"

#include <cmath>

namespace ff::game::test {
namespace {

class GunTest : public BulletRoomTest {
protected:
    // Bullets still in flight, in the order `lying` gives them. Ended ones may still be in the
    // tree and are left out.
    std::vector<Bullet*> bullets() {
        std::vector<Bullet*> out;
        for (Bullet* b : lying<Bullet>())
            if (b->is_Activated) out.push_back(b);
        return out;
    }
    // Aimed at a point far to the right at the gun's height, settled.
    Gun_basic* aimed(const char* index) {
        Gun_basic* gun = arm(index);
        const Vector2 at = gun->get_global_position();
        guns_->update_Aim_position(at + Vector2{1000, 0});
        run_frames(1);
        return gun;
    }
    // Worked out afresh at each call, so it follows the gun if recoil has moved the player.
    Vector2 aim_point() const { return guns_->Gun->get_global_position() + Vector2{1000, 0}; }
    // Reads the shape itself and not Influence_Range, so it shows whether a new range has reached
    // the physics.
    double alert_radius() const {
        auto* shape = dynamic_cast<CollisionShape*>(guns_->Gunshots_Alert->get_node("CollisionShape2D"));
        return shape->get_shape().radius;
    }
    // Tells whether the shape is enabled, which is checked apart from the circle's own `is_on`.
    bool alert_on() const {
        auto* shape = dynamic_cast<CollisionShape*>(guns_->Gunshots_Alert->get_node("CollisionShape2D"));
        return !shape->is_disabled();
    }
};

TEST_F(GunTest, TheShotgunFiresFiveBulletsInAFixedFanWhateverTheSpread) {
    Gun_basic* shotgun = aimed("W2");
    for (double dev : {0.0, 0.3, -0.5}) {
        SCOPED_TRACE(dev);
        for (Bullet* b : lying<Bullet>()) b->queue_free();
        // The queued bullets go in this frame; without it the last round's would be counted with
        // the new five.
        run_frames(1);
        // Called on the gun and not on the weapon system, so the test chooses the spread itself.
        shotgun->shoot(shotgun->get_global_position(), aim_point(), dev);
        const std::vector<Bullet*> fan = bullets();
        ASSERT_EQ(fan.size(), 5u);
        // Degrees, 6 apart and centred on -2, not on the aim. A spread of 0.3 rad would turn them
        // by about 17 degrees, so using it could not go unseen.
        const double expected[] = {10, 4, -2, -8, -14};
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(rad2deg(fan[i]->get_rotation()), expected[i], 1e-9);
    }
}

TEST_F(GunTest, TheRPGsSecondPullDryFiresAndAPlayerWithAMagazineReloadsIn2_6Seconds) {
    aimed("W19");
    // One spare magazine: the reload below has something to load and uses it up.
    guns_->Magazine_Amount = 1;
    int outs = 0;
    guns_->signal_ammo_out.connect([&] { ++outs; });
    guns_->shoot();
    EXPECT_EQ(guns_->Gun->Current_Ammo, 0);
    // The second pull has to wait for the gun to be ready again, so that being dry is what it runs
    // into.
    ASSERT_TRUE(run_until([&] { return guns_->Weapon_Available; }, 60));
    guns_->shoot();
    EXPECT_EQ(outs, 1);
    // Checked before the loop, which would otherwise end at 0 frames and measure nothing.
    ASSERT_TRUE(guns_->Loading);
    int frames = 0;
    while (guns_->Loading && frames < 400) {
        run_frames(1);
        ++frames;
    }
    // 2.6 * 60 is 156 frames; rounding guards against a product that lands just beside the whole
    // number.
    EXPECT_EQ(frames, int(std::lround(2.6 * 60)));
    EXPECT_EQ(guns_->Gun->Current_Ammo, 1);
    EXPECT_EQ(guns_->Magazine_Amount, 0);
}

TEST_F(GunTest, AnArmourPiercingWarheadAddsFiftyToTheRecoil) {
    Gun_basic* pistol = aimed("W0");
    const struct {
        const char* type;
        double push;
    } rows[] = {{"Original", 200}, {"AP_Warhead", 250}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        pistol->change_bullet_type(row.type, 60);
        // Cleared so that the length below is the push of this one recoil, not what is left from
        // the row before.
        player_->Force = {};
        pistol->exert_recoil();
        EXPECT_NEAR(player_->Force.length(), row.push, 1e-9);
        EXPECT_LT(player_->Force.x, 0);  // back, away from the aim
    }
}

// The next test shows that Ice sets Power to 0 and AP the fixed recoil to 50, so the checks here
// have real changes to undo.
TEST_F(GunTest, AfterRemoveWarheadTheGunIsPlainWhateverWasFitted) {
    const char* fitted[] = {"Silencer", "AP_Warhead", "Ice_Warhead", "Flashlight"};
    for (const char* type : fitted) {
        SCOPED_TRACE(type);
        // Armed afresh for each type, so that one fitting does not build on another.
        Gun_basic* revolver = aimed("W18");
        revolver->change_bullet_type(type, 60);
        revolver->remove_warhead();
        EXPECT_EQ(revolver->Bullet_Path, "Prop/Weapon/Bullet");
        EXPECT_EQ(revolver->Power, 2);
        EXPECT_EQ(revolver->Fire_Sound_ID, 3977122819);
        EXPECT_FALSE(revolver->is_Silenced);
        EXPECT_EQ(revolver->Recoil_Strength_Fixed, 0);
        EXPECT_FALSE(revolver->Warhead_Equipped);
    }
}

// No field of the old warhead outlives it.
TEST_F(GunTest, AWarheadOverAnotherStartsFromThePlainGun) {
    // The types follow one another with no `remove_warhead` between them, and each is chosen so
    // that the next one must undo a field it does not set for itself.
    Gun_basic* revolver = aimed("W18");
    revolver->change_bullet_type("Ice_Warhead", 60);
    // Asserted because the check after the silencer proves nothing unless Power had really left 2.
    ASSERT_EQ(revolver->Power, 0);
    revolver->change_bullet_type("Silencer", 60);
    EXPECT_EQ(revolver->Power, 2);
    revolver->change_bullet_type("AP_Warhead", 60);
    EXPECT_FALSE(revolver->is_Silenced);
    EXPECT_EQ(revolver->Fire_Sound_ID, 3977122819);
    EXPECT_EQ(revolver->Recoil_Strength_Fixed, 50);
    revolver->change_bullet_type("Fire_Warhead", 60);
    // AP's 50 must not stay on under a warhead that adds no recoil of its own.
    EXPECT_EQ(revolver->Recoil_Strength_Fixed, 0);
}

TEST_F(GunTest, TheSniperLaserReachesTheRangeWhenClearAndNeverFallsShortOf40) {
    Gun_basic* sniper = aimed("W3");
    auto* line = dynamic_cast<Line2D*>(sniper->get_node("Infrared_Sight"));
    run_frames(2);
    // The second point's x is the beam's length in the line's own space; 700 is the sniper's
    // range, as in the table of the next test.
    EXPECT_NEAR(line->get_points()[1].x, 700, 1e-6);
    auto* wall = room_->add_new<Bricks_Basic>("Wall");
    // The wall is 4 px wide and centred 12 px away, so its near face is 10 px from the gun, well
    // under the minimum of 40.
    wall->set_position(sniper->get_global_position() + Vector2{12, 0});
    wall->add_child(new CollisionShape(Shape2D::rectangle({4, 200})));
    run_frames(2);
    EXPECT_NEAR(line->get_points()[1].x, Gun_basic::LASER_MIN, 1e-6);
}

TEST_F(GunTest, RevolverAndSniperBulletsFlyTheirRangeTimesTheirSpeedOverTheScenes) {
    const struct {
        const char* index;
        double distance;
    } rows[] = {{"W0", 560}, {"W18", 610.0 * 18 / 15}, {"W3", 700.0 * 20 / 15}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        Gun_basic* gun = aimed(row.index);
        // Fired 300 px above the gun, away from what stands on the floor.
        const Vector2 from = gun->get_global_position() + Vector2{0, -300};
        gun->shoot(from, from + Vector2{1000, 0}, 0);
        std::vector<Bullet*> flying = bullets();
        ASSERT_EQ(flying.size(), 1u);
        Bullet* bullet = flying[0];
        // Its resting place is read after its end, so it must stay in the tree.
        bullet->Destroy = false;
        ASSERT_TRUE(run_until([&] { return bullet->get_global_position().distance_to(from) > row.distance - 1e-6; }, 200));
        // Five more frames show that the bullet has stopped there; at 15 px a step it would
        // otherwise be up to 75 px further on.
        run_frames(5);
        EXPECT_NEAR(bullet->get_global_position().distance_to(from), row.distance, 1e-6);
        bullet->queue_free();
        run_frames(20);
    }
}

TEST_F(GunTest, AMissingWarheadBulletSceneSpendsTheCartridgeAndMakesNoBullet) {
    Gun_basic* pistol = aimed("W0");
    // Set before the warhead is fitted, so that the fitting takes up this path.
    pistol->Fire_Bullet_Path = "Prop/Weapon/Warhead/Missing_Bullet";
    pistol->change_bullet_type("Fire_Warhead", 60);
    // Read after the fitting, so the difference is that of the shot alone.
    const int before = pistol->Current_Ammo;
    guns_->shoot();
    EXPECT_EQ(pistol->Current_Ammo, before - 1);
    EXPECT_TRUE(bullets().empty());
    // The failure has to name the path in the log, so that a wrong scene can be found.
    EXPECT_TRUE(log().contains("Prop/Weapon/Warhead/Missing_Bullet"));
}

// ---- the alert circle ----

TEST_F(GunTest, AnUnsilencedShotMakesANearbyEnemyButNotItsOwnerTurnToTheCircle) {
    aimed("W0");
    Character_Enemy* near = enemy("Near", 150);
    // Only a patrolling sentry turns to a shot.
    near->in_Patrol = true;
    std::vector<Vector2> heard;
    // Aim is copied at the moment of the signal, so a later change to it cannot alter what is
    // checked.
    near->signal_discover_gunshots.connect([&] { heard.push_back(near->Aim); });
    run_frames(2);
    guns_->shoot();
    run_frames(3);
    // The circle stays on for several frames, yet the enemy must take it as one shot.
    ASSERT_EQ(heard.size(), 1u);
    // Where the circle stood; the recoil has moved the player a little since.
    EXPECT_LT(heard[0].distance_to(guns_->Gunshots_Alert->get_global_position()), 8);
    // The player's own body area would not count: the circle names its owner.
    EXPECT_EQ(guns_->Gunshots_Alert->Owner, player_->get_instance_id());
}

TEST_F(GunTest, AnArmedEnemyTakesThePistolAtItsOwnFixesAndDoesNotHearItsOwnShot) {
    auto* shooter = Character_Enemy::build_into(new Character_Enemy(), "Shooter");
    shooter->set_position({300, FLOOR_Y});
    shooter->add_new<Node2D>("GunPosition")->set_position({0, -40});
    // The gun position and the weapon system are both in place before the enemy enters the room,
    // so its setup there can find them.
    shooter->add_child(SceneRegistry::get().instance("Prop/Weapon/WeaponSystem"));
    room_->add_child(shooter);
    run_frames(2);
    auto* weapons = object_cast<WeaponSystem>(shooter->Gun);
    ASSERT_NE(weapons, nullptr);
    // Both pointers are used below, so a missing weapon has to end the test here.
    ASSERT_NE(weapons->Gun, nullptr);
    EXPECT_EQ(weapons->Gun->Weapon_Index, "W0");
    EXPECT_DOUBLE_EQ(weapons->Cooldown_fix, 0.2);
    EXPECT_DOUBLE_EQ(weapons->BulletDeviation_fix, 0.01);
    EXPECT_EQ(weapons->Camp, GameData::Enemy);
    int heard = 0;
    shooter->signal_discover_gunshots.connect([&] { ++heard; });
    // A thousand px to the left and 30 px up, so the shot leaves on the side away from the aim
    // used elsewhere in these tests.
    weapons->update_Aim_position(shooter->get_global_position() + Vector2{-1000, -30});
    weapons->shoot();
    run_frames(3);
    // Shows that the shot did sound; without it, hearing nothing would prove nothing.
    EXPECT_TRUE(weapons->Gunshots_Alert->is_on());
    EXPECT_EQ(weapons->Gunshots_Alert->Owner, shooter->get_instance_id());
    EXPECT_EQ(heard, 0);
}

// The flash is a gun's own: shown at its shot and freed once it has shown.
TEST_F(GunTest, EachShotShowsAMuzzleFlashThatFreesItselfAfterShowing) {
    aimed("W1");
    guns_->shoot();
    // Looked up before any frame runs, so the flash must be in the tree as soon as `shoot`
    // returns.
    const std::vector<Gunfire*> flashes = lying<Gunfire>();
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_TRUE(flashes[0]->is_visible());
    EXPECT_TRUE(flashes[0]->is_Activated);
    EXPECT_TRUE(flashes[0]->Destroy);
    // How many bullets this gun fires is not the matter here, so one or more will do.
    EXPECT_GE(lying<Bullet>().size(), 1u);
    run_frames(60);
    EXPECT_TRUE(lying<Gunfire>().empty());
    // A flash scene that failed to load would have left its path in the log.
    EXPECT_EQ(log().count("Effects/Gunfire"), 0);
}

TEST_F(GunTest, ASecondWarningWhileTheCircleIsOnOnlySetsItsRadius) {
    aimed("W0");
    Gunshots_Alert_Area* circle = guns_->Gunshots_Alert;
    EXPECT_EQ(circle->Influence_Range, 300);
    circle->warning();
    // Lets some of the time run down, so that a restarted timer would show more left than before.
    run_frames(5);
    auto* timer = dynamic_cast<Timer*>(circle->get_node("Timer"));
    const double left = timer->get_time_left();
    circle->Influence_Range = 123;
    circle->warning();
    // No frame runs between the two readings, so they must be exactly equal.
    EXPECT_DOUBLE_EQ(timer->get_time_left(), left);
    EXPECT_DOUBLE_EQ(alert_radius(), 123);
    // The first warning's timer still ends the circle; the second has neither replaced nor stopped
    // it.
    ASSERT_TRUE(run_until([&] { return !alert_on(); }, 60));
}

TEST_F(GunTest, ASilencedGunNeitherSoundsNorLightsNorAlerts) {
    Gun_basic* pistol = aimed("W0");
    auto* reveal = dynamic_cast<CollisionShape*>(guns_->get_node("Invisible_Detect_Area/CollisionShape2D"));
    // The plain shot comes first on the same pistol: it shows that sound, light and circle do work
    // before the silencer has to keep them off.
    for (bool silenced : {false, true}) {
        SCOPED_TRACE(silenced ? "silenced" : "plain");
        if (silenced) pistol->change_bullet_type("Silencer", 60);
        // The plain shot's sound may outlast the wait below and would then be taken for the
        // silenced one's.
        for (AudioStreamPlayer2D* p : guns_->Shoot_Audio_List) p->stop();
        // Everything the last shot switched on has to be off again, or its remains would count for
        // the next row.
        ASSERT_TRUE(run_until([&] { return guns_->Weapon_Available && !alert_on() && reveal->is_disabled(); }, 200));
        guns_->shoot();
        run_frames(2);
        EXPECT_EQ(guns_->Gunshots_Alert->is_on(), !silenced);
        EXPECT_EQ(alert_on(), !silenced);
        EXPECT_EQ(reveal->is_disabled(), silenced);
        // One playing voice in the list is enough, since which of them a shot uses does not matter
        // here.
        bool sounding = false;
        for (AudioStreamPlayer2D* p : guns_->Shoot_Audio_List) sounding = sounding || p->is_playing();
        EXPECT_EQ(sounding, !silenced);
    }
}

}  // namespace
}  // namespace ff::game::test
