/*
 * Steps the turret scene frame by frame and checks its firing rhythm, aim limits, reload, changes
 * of gunner and destruction. Each test takes a turret from the fixture, waits for its activation
 * where shots matter, then advances a counted number of steps and reads the turret's public
 * counters. Timing is exact, so an added or removed frame shifts the expected numbers that follow.
 * For the player to sit down, the gunner has to die first, which is why the seat tests call Dead()
 * before take_seat().
 */
#include "tests/game/Building/Trap/Gatling_Turret_Fixture.h"

#include "engine/render/ColorRect2D.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/ProgressBar.h"

namespace ff::game::test {

namespace {
// Steps between two shots once the gun is warm: ten shots a second at sixty steps a second.
constexpr int COOLDOWN_STEPS = 6;
// Length of a reload, 3.5 seconds at sixty steps a second.
constexpr int LOAD_STEPS = 210;

// A missing node gives false just like a hidden one, so a false result alone does not prove the
// node exists. The reload test sees Ammo_Belt and Loading_Bar in both states.
bool shown(const Gatling_Turret* t, const char* name) {
    auto* item = dynamic_cast<CanvasItem*>(t->get_node_or_null(name));
    return item && item->is_visible();
}
}  // namespace

TEST_F(TurretRoomTest, FirstShotComesOnTheThirtiethStepOfSightThenOnePerCooldown) {
    Gatling_Turret* t = active_turret();
    ASSERT_TRUE(run_until([t] { return t->Current_Warm_Up == 1; }, 30));
    // The wait above ends on the first step of warm-up, so 29 more make the thirtieth.
    EXPECT_EQ(steps_to_shot(t), 29);
    EXPECT_EQ(t->Current_Warm_Up, 30);
    bool flash = false;
    // rfind with position 0 tests for a prefix, so a flash whose name carries a suffix is found
    // too.
    for (Node* n : room_->get_children()) flash |= n->get_name().rfind("Gunfire", 0) == 0;
    EXPECT_TRUE(flash);
    for (int shot = 0; shot < 4; ++shot) EXPECT_EQ(steps_to_shot(t), COOLDOWN_STEPS) << shot;
}

// Its shots' alert circle reaches the player, who must not be offered a manned seat.
TEST_F(TurretRoomTest, MannedTurretOffersNoSeat) {
    Gatling_Turret* t = active_turret(true, true, 200);
    // The shot has to come first, since it is the shot's alert circle that could wrongly offer the
    // seat.
    ASSERT_GT(steps_to_shot(t), 0);
    run_frames(2);
    EXPECT_FALSE(area_open(t));
    EXPECT_TRUE(player_->Current_interactive_projects.empty());
}

TEST_F(TurretRoomTest, LeftFacingTurretFiresToItsLeft) {
    Gatling_Turret* t = active_turret(false);
    ASSERT_GT(steps_to_shot(t, 60), 0);
    auto* bullet = object_cast<Bullet>(t->Bullet_Pool[0].as_object_id());
    // A cosine below -0.9 puts the bullet within about 26 degrees of straight left, which leaves
    // room for spread.
    EXPECT_LT(std::cos(bullet->get_rotation()), -0.9);
    EXPECT_EQ(gunner(t)->Direction, -1);
}

TEST_F(TurretRoomTest, LostSightRunsTheSpinUpDownStepByStep) {
    Gatling_Turret* t = active_turret();
    ASSERT_TRUE(run_until([t] { return t->Current_Warm_Up == 30; }, 60));
    sight(t)->is_Disabled = true;
    run_frames(10);
    // Warm-up falls by one a step instead of resetting: 30 - 10 = 20. Ten steps of regained sight
    // then bring it back to 30, and the shot comes on the tenth.
    EXPECT_EQ(t->Current_Warm_Up, 20);
    sight(t)->is_Disabled = false;
    EXPECT_EQ(steps_to_shot(t), 10);
}

TEST_F(TurretRoomTest, GunKeepsToItsSideAndSwingsSlowly) {
    struct Row {
        bool face_right;
        double min, max;
    };
    // Limits are in degrees, with negative angles pointing up. The left range is the right one
    // turned by 180 (-40 + 180 = 140, 35 + 180 = 215), not its mirror image.
    for (const Row& row : {Row{true, -40, 35}, Row{false, 140, 215}}) {
        Gatling_Turret* t = turret(row.face_right);
        run_frames(1);
        const Vector2 at = t->get_global_position();
        for (int aim = 0; aim < 360; aim += 15) {
            const Vector2 point = at + Vector2{std::cos(aim * PI / 180), std::sin(aim * PI / 180)} * 300;
            // The gun turns a little per call, so the limits are checked after every call and not
            // just where it comes to rest. No frame runs in between, so these calls alone move it.
            for (int step = 0; step < 200; ++step) {
                t->rotate_gun(point);
                const double gun = gun_degrees(t);
                ASSERT_GE(gun, row.min - 0.01) << aim;
                ASSERT_LE(gun, row.max + 0.01) << aim;
            }
        }
        t->queue_free();
        run_frames(1);
    }
    // A target 30 degrees above: one turn step at a time, then it holds.
    Gatling_Turret* t = turret(true);
    run_frames(1);
    // The angle is taken from Aim_Pointer and not from the turret's origin; measured from
    // elsewhere, the target would not lie at 30 degrees.
    const Vector2 pointer = dynamic_cast<Node2D*>(t->get_node_or_null("Aim_Pointer"))->get_global_position();
    const Vector2 above = pointer + Vector2{std::cos(-PI / 6), std::sin(-PI / 6)} * 300;
    t->rotate_gun(above);
    // One call turns the gun 0.6 degrees, so 30 degrees need about 50 calls; the 60 that follow
    // also show that it stops there.
    EXPECT_NEAR(gun_degrees(t), -0.6, 1e-9);
    for (int i = 0; i < 60; ++i) t->rotate_gun(above);
    EXPECT_NEAR(gun_degrees(t), -30, 1.0);
}

TEST_F(TurretRoomTest, BeltEmptiesReloadsInTwoHundredTenStepsAndReusesBullets) {
    Gatling_Turret* t = active_turret();
    int peak = 0;
    // active_turret() only records a failure and lets the test go on, so without HasFailure() a
    // turret that never fires would loop here forever.
    while (t->Current_Ammo > 0 && !HasFailure()) {
        const int before = in_flight(t);
        const int64_t pool = t->Bullet_Pool.size();
        run_frames(1);
        // The pool may grow only when no bullet is idle. With 5 in flight and a pool of 5, a shot
        // makes both 6. A shot that reuses a bullet adds nothing here, except the last one, which
        // is recognised by the empty belt.
        peak = std::max(peak, before + int(t->Bullet_Pool.size() != pool || t->Current_Ammo == 0));
        ASSERT_LT(t->Bullet_Pool.size(), 36);
    }
    EXPECT_EQ(t->Bullet_Pool.size(), peak);
    EXPECT_TRUE(t->is_Loading);
    EXPECT_FALSE(shown(t, "Ammo_Belt"));
    EXPECT_TRUE(shown(t, "Loading_Bar"));
    EXPECT_TRUE(shown(t, "Loading_Label"));
    auto* dark = dynamic_cast<ColorRect2D*>(t->get_node_or_null("Ammo_Belt/Bar0"));
    EXPECT_NEAR(dark->get_color().a, 150 / 255.0, 1e-9);
    // The step of the last shot is the first of the reload.
    run_frames(LOAD_STEPS - 2);
    // One step from the last shot plus 208 makes 209, so the reload must still be running; the
    // next step completes 210.
    EXPECT_TRUE(t->is_Loading);
    run_frames(1);
    EXPECT_FALSE(t->is_Loading);
    EXPECT_EQ(t->Current_Ammo, 36);
    EXPECT_TRUE(shown(t, "Ammo_Belt"));
    EXPECT_FALSE(shown(t, "Loading_Bar"));
    for (Node* bar : t->get_node_or_null("Ammo_Belt")->get_children())
        EXPECT_EQ(dynamic_cast<ColorRect2D*>(bar)->get_color(), Color(1, 178 / 255.0, 14 / 255.0, 1));
}

TEST_F(TurretRoomTest, DeadGunnerFreesTheSeatForThePlayer) {
    Gatling_Turret* t = active_turret();
    WeaponSystem* guns = guns_;
    object_cast<Character_Enemy>(t->Operator)->Dead();
    // The turret stops within the Dead() call, but its interaction area is checked only after a
    // further frame.
    EXPECT_FALSE(t->Activated);
    EXPECT_FALSE(object_from_id(t->Operator));
    run_frames(1);
    EXPECT_TRUE(area_open(t));

    take_seat(t);
    EXPECT_EQ(t->Mode, Gatling_Turret::Player);
    EXPECT_EQ(player_->state, Character_Player_Basic::DISABLE);
    EXPECT_EQ(player_->get_z_index(), -1);
    EXPECT_TRUE(player_->In_Operation);
    EXPECT_FALSE(guns->is_visible());
    EXPECT_TRUE(t->Enemy_Camp.empty());

    // The gun follows his own aim, whatever sets it.
    run_frames(1);
    auto* pointer = dynamic_cast<Node2D*>(t->get_node_or_null("Aim_Pointer"));
    // The expected angle is limited to the right-facing range, because the player's aim may lie
    // outside what the gun can reach.
    const double toward = (player_->Aim - pointer->get_global_position()).angle() * 180 / PI;
    EXPECT_NEAR(pointer->get_rotation() * 180 / PI, std::clamp(toward, -40.0, 35.0), 1.0);
    // No frames pass between the signals, so each one stands for a step of held trigger. Thirty of
    // them fire exactly one round, 36 to 35.
    for (int i = 0; i < 30; ++i) player_->signal_shoot_pressed.emit();
    ASSERT_EQ(t->Current_Ammo, 35);
    auto* bullet = object_cast<Bullet>(t->Bullet_Pool[0].as_object_id());
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->Camp, GameData::Ally);

    // The same interaction that took the seat also leaves it, and must undo each change made to
    // the player.
    player_->interact();
    EXPECT_FALSE(t->Activated);
    EXPECT_EQ(player_->state, Character_Player_Basic::NORMAL);
    EXPECT_EQ(player_->get_z_index(), 1);
    EXPECT_FALSE(player_->In_Operation);
    EXPECT_TRUE(guns->is_visible());
    player_->signal_shoot_pressed.emit();
    EXPECT_EQ(t->Current_Ammo, 35);
}

TEST_F(TurretRoomTest, PlayerWhoFallsSeatedFreesTheSeat) {
    Gatling_Turret* t = active_turret();
    object_cast<Character_Enemy>(t->Operator)->Dead();
    take_seat(t);
    player_->Dead();
    EXPECT_FALSE(t->Activated);
    EXPECT_FALSE(player_->In_Operation);
    // Leaving the seat normally puts the player back to NORMAL; here that must not overwrite DEAD.
    EXPECT_EQ(player_->state, Character_Player_Basic::DEAD);
    run_frames(1);
    EXPECT_TRUE(area_open(t));
}

// A stunned gunner silences the turret until it is next activated, which for
// a manned turret means after the gunner is gone and a player sat down.
TEST_F(TurretRoomTest, StunnedGunnerSilencesTheTurretUntilItIsNextActivated) {
    Gatling_Turret* t = active_turret();
    // Thirty-five rounds take about 30 + 34 * 6 = 234 steps, well inside the limit. The stun is
    // timed to fall within the reload, to show that loading still finishes.
    ASSERT_TRUE(run_until([t] { return t->Current_Ammo == 1; }, 600));
    ASSERT_TRUE(run_until([t] { return t->is_Loading; }, 30));
    AI_Character* man = gunner(t);
    // The flag is set before quit_operation(), so the gunner leaves off as a stunned man: the
    // turret turns dizzy but stays activated.
    man->in_Dizzy = true;
    man->quit_operation();
    EXPECT_TRUE(t->in_Dizzy);
    EXPECT_TRUE(t->Activated);
    ASSERT_TRUE(run_until([t] { return !t->is_Loading; }, LOAD_STEPS + 1));
    EXPECT_EQ(t->Current_Ammo, 36);

    man->in_Dizzy = false;
    // Ninety steps are three times the warm-up, so a turret that had recovered along with its
    // gunner would have fired by now.
    run_frames(90);
    EXPECT_EQ(t->Current_Ammo, 36);

    object_cast<Character_Enemy>(t->Operator)->Dead();
    take_seat(t);
    EXPECT_FALSE(t->in_Dizzy);
    for (int i = 0; i < 30; ++i) player_->signal_shoot_pressed.emit();
    EXPECT_EQ(t->Current_Ammo, 35);
}

TEST_F(TurretRoomTest, ChickGunnerFightsEnemiesAndBats) {
    Gatling_Turret* t = turret(true, false);
    run_frames(1);
    EXPECT_EQ(t->Camp, GameData::Ally);
    EXPECT_EQ(sight(t)->Camp, GameData::Ally);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(t->Enemy_Camp, (Array{int64_t(GameData::Enemy), int64_t(GameData::Bat)}));
    ASSERT_NE(object_cast<Node>(t->Operator), nullptr);
    EXPECT_EQ(object_cast<Node>(t->Operator)->get_class(), "Character_Chick");
    rat(-200);
    ASSERT_TRUE(run_until([t] { return t->Current_Ammo < 36; }, 180));
    EXPECT_EQ(object_cast<Bullet>(t->Bullet_Pool[0].as_object_id())->Camp, GameData::Ally);
}

TEST_F(TurretRoomTest, FortyDamageBreaksItAfterFreeingTheSeat) {
    for (bool face_right : {true, false}) {
        Gatling_Turret* t = active_turret(face_right);
        const ObjectId id = t->get_instance_id();
        const Vector2 at = t->get_global_position();
        AI_Character* man = gunner(t);
        t->damage(39);
        EXPECT_EQ(t->Health, 1);
        t->damage(1);
        auto* blinker = dynamic_cast<AnimationPlayer*>(t->get_node_or_null("AnimationPlayer"));
        EXPECT_EQ(blinker->get_current_animation(), face_right ? "dead" : "dead_L");
        run_frames(1);
        Node2D* wreck = nullptr;
        for (Node* n : room_->get_children())
            if (n->get_name().rfind("Gatling_Turret_Break", 0) == 0) wreck = dynamic_cast<Node2D*>(n);
        ASSERT_NE(wreck, nullptr);
        EXPECT_EQ(wreck->get_global_position(), at + Vector2(0, -48));
        const ObjectId wreck_id = wreck->get_instance_id();  // the effect frees itself when it is done
        bool freed_seat_first = false;
        // The signal fires as the gunner leaves the tree, so the flag turns true only if he was
        // released before being removed.
        man->signal_tree_exiting.connect([&] { freed_seat_first = !man->In_Operation; });
        ASSERT_TRUE(run_until([id] { return !object_from_id(id); }, 120));
        EXPECT_TRUE(freed_seat_first);
        // The wreck may have freed itself already, hence the lookup by id. Removing a leftover
        // keeps the second round's search by name from finding it.
        if (auto* left = object_cast<Node>(wreck_id)) left->queue_free();
    }
}

}  // namespace ff::game::test
