// The motor's physics step on a test kind in a small room, step by step:
// derived speeds, walking and friction, gravity in bullet time, jumps and
// their cooldown, air jumps, dodges and rolls, knock-back, the world's
// limits, the slow-down, ladders and slopes.
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneTree.h"
#include "tests/game/Character/Motor_Fixture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ff::game::test {
namespace {

using H = Character_basics::Dir_H_Map;
using V = Character_basics::Dir_V_Map;
using Action = Character_basics::Basic_Actions;

// A snapped move runs along the floor's normal, which the float geometry
// gives a few thousandths of a radian off on a flat floor.
constexpr double SLANT = 0.2;

// The figures hang together: a take-off at 664 against a gravity of 1660 rises for 0.4 s to 664 *
// 664 / (2 * 1660) = 132.8, and the full 0.8 s in the air at 240 covers 192. A changed default can
// therefore move several of these lines at once.
TEST_F(MotorTest, DerivedValuesComeFromTheDefaultTuning) {
    Motor_Test_Kind* k = add_kind("Walker", {0, FLOOR_Y});
    EXPECT_NEAR(k->Max_Jump_Height, 132.8, 1e-9);
    EXPECT_NEAR(k->Max_Jump_Width, 192, 1e-9);
    EXPECT_NEAR(k->MaxSpeed, 240, 1e-9);
    EXPECT_NEAR(k->Roll_Speed, 288, 1e-9);
    EXPECT_NEAR(k->Gravity, 1660, 1e-9);
    EXPECT_NEAR(k->Jump_Power, -664, 1e-9);
    // Compared exactly: before anything has altered the motor, each Original value must equal the
    // live one. The slow-down test later expects the same numbers back.
    EXPECT_EQ(k->Original_Gravity, k->Gravity);
    EXPECT_EQ(k->Original_Max_Speed, k->MaxSpeed);
    EXPECT_EQ(k->Original_Jump_Power, k->Jump_Power);
    EXPECT_EQ(k->Original_Roll_Speed, k->Roll_Speed);
}

TEST_F(MotorTest, AJumpOrRollDurationThatWouldDivideByZeroIsReportedAndTheDefaultTaken) {
    struct Case {
        const char* field;
        double value;
    };
    // NaN is in the table because every ordered comparison with it is false: a check written as
    // value <= 0 would let it through, and the speeds derived from it would become NaN too.
    const Case cases[] = {
        {"Jump_Duration", 0}, {"Jump_Duration", -0.4}, {"Jump_Duration", std::numeric_limits<double>::quiet_NaN()},
        {"Roll_Duration", 0}, {"Roll_Duration", -1},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The number keeps the names apart. The log is searched by name and field below, so under
        // one shared name the message for Jump_Duration 0 would also satisfy the cases of -0.4 and
        // NaN.
        const String name = cat("Bad_", n++);
        Motor_Test_Kind* k = add_kind(name, {0, FLOOR_Y}, [&](Motor_Test_Kind* kind) {
            // A set that is not taken returns false, so a misspelt field fails here instead of
            // quietly testing the default tuning.
            EXPECT_TRUE(kind->set(c.field, Variant(c.value)));
        });
        EXPECT_NEAR(k->MaxSpeed, 240, 1e-9) << c.field << " " << c.value;
        EXPECT_NEAR(k->Gravity, 1660, 1e-9) << c.field;
        EXPECT_NEAR(k->Roll_Speed, 288, 1e-9) << c.field;
        EXPECT_TRUE(log().contains(cat(name, " 的 ", c.field, " 无效"))) << c.field;
        k->free();
    }
}

TEST_F(MotorTest, AWalkReachesFullSpeedInFiveStepsAndRunsThere) {
    add_floor();
    Motor_Test_Kind* k = settled("Walker");
    k->move_left();
    // The later intent replaces the earlier one. If the two added up or the first one won, the
    // speeds below would not climb to the right.
    k->move_right();
    // Each step adds 50. The fifth would give 250 and is cut to MaxSpeed, and the sixth shows that
    // the speed then holds.
    for (double expected : {50.0, 100.0, 150.0, 200.0, 240.0, 240.0}) {
        run_frames(1);
        EXPECT_NEAR(k->Velocity.x, expected, SLANT);
    }
    EXPECT_TRUE(k->on_Floor);
    EXPECT_TRUE(k->Push_right);
    EXPECT_EQ(state_of(k), "Run");
    k->move_left();
    run_frames(1);
    // Turning round takes off the same 50, 240 - 50 = 190, with no friction on top. Push_right
    // follows the intent, so it is already false while the body still moves right.
    EXPECT_NEAR(k->Velocity.x, 190, SLANT);
    EXPECT_FALSE(k->Push_right);
}

TEST_F(MotorTest, WithoutIntentTheSpeedFallsByAFifthOnTheFloorAndAWentiethInTheAir) {
    add_floor();
    Motor_Test_Kind* grounded = settled("Grounded");
    Motor_Test_Kind* flying = add_kind("Flying", {300, -400});
    // The speed is written straight into Velocity so that no intent is set. Friction then keeps
    // 100 * 0.8 = 80 on the floor and 100 * 0.95 = 95 in the air.
    for (Motor_Test_Kind* k : {grounded, flying}) k->Velocity.x = 100;
    run_frames(1);
    EXPECT_NEAR(grounded->Velocity.x, 80, SLANT);
    EXPECT_NEAR(flying->Velocity.x, 95, 1e-6);
    EXPECT_EQ(state_of(grounded), "Idle");
}

TEST_F(MotorTest, GravityAddsItsShareOfEachStepScaledByBulletTime) {
    struct Case {
        double scale;
        double per_step;
    };
    // At scale 0.2 a physics step covers a fifth of the time and so gains a fifth of the speed.
    // The gain is measured over two steps, from rest and then as a difference, so a one-time extra
    // or a drag on the fall would show.
    for (const Case& c : {Case{1.0, GRAVITY_STEP}, Case{0.2, GRAVITY_STEP / 5}}) {
        tree().set_time_scale(c.scale);
        Motor_Test_Kind* k = add_kind(cat("Faller_", c.scale), {0, -300});
        run_frames(1);
        const double first = k->Velocity.y;
        run_frames(1);
        EXPECT_NEAR(first, c.per_step, 1e-9) << c.scale;
        EXPECT_NEAR(k->Velocity.y - first, c.per_step, 1e-9) << c.scale;
        k->free();
    }
}

TEST_F(MotorTest, HoldingUpThroughALandingJumpsAgainOnTheTenthFloorStep) {
    add_floor();
    Motor_Test_Kind* k = settled("Jumper");
    int tries = 0, jumps = 0;
    k->signal_try_to_jump.connect([&] { ++tries; });
    k->signal_real_jump.connect([&] { ++jumps; });
    // Called once only: the intent stays set through the flight and the landing, and that is what
    // makes the second jump below happen.
    k->jump();
    run_frames(1);
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(tries, 1);
    // The step that jumps also applies gravity, so the speed read after it is already one share
    // short of the full 664.
    EXPECT_NEAR(k->Velocity.y, -664 + GRAVITY_STEP, 1e-6);
    EXPECT_EQ(state_of(k), "Jump");
    // In the air, Up only announces the wish, every step.
    tries = 0;
    int air_steps = 0;
    // The landing step leaves the loop without being counted, so the equality below also says that
    // landing announces no wish. The limit of 120 keeps a jumper that never lands from hanging the
    // test; a jump of 0.8 s needs about 48 steps.
    do {
        run_frames(1);
        if (!k->on_Floor) ++air_steps;
    } while (!k->on_Floor && air_steps < 120);
    EXPECT_GT(air_steps, 30);
    EXPECT_EQ(tries, air_steps);
    EXPECT_EQ(jumps, 1);
    int floor_steps = 1;  // the landing step
    EXPECT_TRUE(k->in_jump_Cooldown);
    while (jumps == 1 && floor_steps < 20) {
        run_frames(1);
        ++floor_steps;
    }
    // The landing counts as step 1, so nine more steps pass before the held intent jumps again,
    // the last of them being the jump itself.
    EXPECT_EQ(floor_steps, 10);
    EXPECT_EQ(jumps, 2);
}

TEST_F(MotorTest, OffAnEdgeOneAirJumpIsLeftThenTheJumpFails) {
    add_floor(-2000, 40);
    Motor_Test_Kind* k = settled("Walker");
    int fails = 0, lands = 0;
    k->signal_double_jump_fail.connect([&] { ++fails; });
    k->signal_land.connect([&] { ++lands; });
    k->move_right();
    run_until([k] { return !k->on_Floor; }, 60);
    k->stay();
    EXPECT_EQ(k->Rest_Double_Jump_Num, 1);
    k->double_jump();
    // double_jump writes the speed at once, outside a physics step, so no gravity is mixed in and
    // the value is the full jump power.
    EXPECT_NEAR(k->Velocity.y, -664, 1e-9);
    EXPECT_EQ(k->Rest_Double_Jump_Num, 0);
    run_frames(5);
    const double vy = k->Velocity.y;
    k->double_jump();
    EXPECT_EQ(fails, 1);
    // A failed air jump only signals. The fall goes on with exactly the speed it had.
    EXPECT_EQ(k->Velocity.y, vy);
    // On the ground the air jump does nothing, and a landing gives it back.
    add_block("Landing", {k->get_position().x, FLOOR_Y + 200}, {400, 100});
    run_until([k] { return k->on_Floor; }, 120);
    run_frames(1);
    EXPECT_EQ(lands, 1);
    EXPECT_EQ(k->Rest_Double_Jump_Num, 1);
    k->double_jump();
    EXPECT_EQ(k->Rest_Double_Jump_Num, 1);
}

TEST_F(MotorTest, ADodgeDashesTenStepsWithoutGravityAndAnUpwardOneIsClamped) {
    Motor_Test_Kind* side = add_kind("Side", {0, -600});
    Motor_Test_Kind* up = add_kind("Up", {600, -300});
    // Aim is a point in the world, not a direction, so it is built from each character's own
    // position.
    side->Aim = side->get_global_position() + Vector2(100, 0);
    up->Aim = up->get_global_position() + Vector2(0, -100);
    side->start_dodge();
    up->start_dodge();
    EXPECT_TRUE(log().contains("Side冲刺"));
    EXPECT_EQ(side->Gravity, 0.0);
    double expected = 1200;
    for (int i = 0; i < 10; ++i) {
        run_frames(1);
        EXPECT_NEAR(side->Velocity.x, expected, 1e-6) << "step " << i + 1;
        EXPECT_NEAR(side->Velocity.y, 0, 1e-9);
        // The dash eases a quarter of the way toward 300 each step: 1200, 975, 806.25, then about
        // 679.7. The upward cut to 700 therefore matters for the first three steps only, while the
        // sideways dash keeps its full speed.
        EXPECT_NEAR(up->Velocity.y, -std::min(expected, 700.0), 1e-6);
        expected += (300 - expected) * 0.25;
    }
    EXPECT_EQ(side->Current_Basic_Action, Action::Dodge);
    // The eleventh step ends the dodge before it applies gravity, which is why the fall already
    // has one share of speed here.
    run_frames(1);
    EXPECT_EQ(side->Current_Basic_Action, Action::Normal);
    EXPECT_NEAR(side->Gravity, 1660, 1e-9);
    EXPECT_NEAR(side->Velocity.y, GRAVITY_STEP, 1e-9);
}

TEST_F(MotorTest, ARollDuringADodgeEndsTheDodgeFirst) {
    add_floor();
    Motor_Test_Kind* k = settled("Roller");
    // The aim lies slightly upward, so the dodge lifts the character off the floor. That is why
    // the end of the test has to wait for a landing.
    k->Aim = k->get_global_position() + Vector2(100, -10);
    k->start_dodge();
    run_frames(3);
    k->start_roll();
    // Read with no step in between: start_roll itself must give back the gravity the dodge had set
    // to 0. The second check, after the roll, catches a roll that would end by restoring that 0.
    EXPECT_NEAR(k->Gravity, 1660, 1e-9);
    EXPECT_EQ(k->Current_Basic_Action, Action::Roll);
    run_until([k] { return !k->is_Rolling; }, 120);
    EXPECT_EQ(k->Current_Basic_Action, Action::Normal);
    EXPECT_NEAR(k->Gravity, 1660, 1e-9);
    run_until([k] { return k->on_Floor; }, 120);
    EXPECT_TRUE(k->on_Floor);
}

TEST_F(MotorTest, ARollAcceleratesTowardItsSideForThirtyStepsUpToRollSpeed) {
    add_floor();
    Motor_Test_Kind* k = settled("Roller");
    k->face_to_left();
    k->start_roll();
    run_frames(1);
    EXPECT_NEAR(k->Velocity.x, -50, SLANT);
    EXPECT_EQ(state_of(k), "Roll");
    // The speed grows by 50 a step, so 250 after five steps is followed by the cut to 288. These
    // 28 steps bring the roll to its twenty-ninth, with one still to go.
    run_frames(28);
    EXPECT_NEAR(k->Velocity.x, -288, SLANT);
    EXPECT_TRUE(k->is_Rolling);
    run_frames(1);
    EXPECT_EQ(k->Current_Roll_Time, 0);
    run_frames(1);  // the step after the thirtieth ends it, through the kind
    EXPECT_FALSE(k->is_Rolling);
    // An intent turns the roll and the character with it.
    k->move_right();
    // The character still faces left from before, so facing right afterwards can only come from
    // the intent.
    k->start_roll();
    run_frames(1);
    EXPECT_TRUE(k->is_face_to_right);
}

TEST_F(MotorTest, KnockBacksAddUpAreCutTo300AndLoseThirtyPercentAStep) {
    Motor_Test_Kind* k = add_kind("Target", {0, -600});
    // Without gravity the numbers below come from the push and the air friction alone.
    k->Gravity = 0;
    k->recoil_force({1, 0}, 200);
    k->recoil_force({1, 0}, 200);
    // The cut is made when the pushes are added, 200 + 200 = 400 to 300, not when the step uses
    // them.
    EXPECT_NEAR(k->Force.x, 300, 1e-9);
    run_frames(1);
    EXPECT_NEAR(k->Velocity.x, 300, 1e-6);
    EXPECT_NEAR(k->Force.x, 210, 1e-9);
    EXPECT_FALSE(k->is_Snap);
    run_frames(1);  // air friction first, then what is left of the push
    // The step keeps 300 * 0.95 = 285 and adds the remaining 210, giving 495, so the speed still
    // rises while the push fades. The push itself then drops to 210 * 0.7 = 147.
    EXPECT_NEAR(k->Velocity.x, 300 * 0.95 + 210, 1e-6);
    EXPECT_NEAR(k->Force.x, 147, 1e-9);
    // Losing thirty percent a step shrinks the push without ending it, so a small rest has to be
    // dropped at some point. The line after this repeats the condition because the result of the
    // wait is not checked.
    run_until([k] { return k->Force == Vector2(); }, 60);
    EXPECT_EQ(k->Force, Vector2());

    struct Case {
        const char* what;
        bool Character_basics::*flag;
    };
    for (const Case& c : {Case{"airdrop", &Character_basics::in_Airdrop}, Case{"turret", &Character_basics::In_Operation}}) {
        k->*c.flag = true;
        k->recoil_force({0, -1}, 100);
        EXPECT_EQ(k->Force, Vector2()) << c.what;
        // Cleared before the next case, or the first flag would still block the push and the
        // second would be tested by nothing.
        k->*c.flag = false;
    }
}

TEST_F(MotorTest, AboveTheCeilingNothingRisesAndBelowTheFloorOfTheWorldItDies) {
    Motor_Test_Kind* high = add_kind("High", {0, -2600});
    Motor_Test_Kind* low = add_kind("Low", {400, 1030});
    high->real_jump();
    run_frames(1);
    EXPECT_GE(high->Velocity.y, 0);
    EXPECT_GE(high->get_position().y, -2600);
    run_frames(2);
    // One call for each of the three steps: the motor reports the death again as long as the body
    // is below the limit. A kind's own handling of it has to bear being called repeatedly.
    EXPECT_EQ(low->Dead_Calls, 3);
    EXPECT_EQ(high->Dead_Calls, 0);
}

TEST_F(MotorTest, LockMoveStandsOnTheFloorButSteersInTheAir) {
    add_floor();
    Motor_Test_Kind* k = settled("Locked");
    k->Lock_Move = true;
    k->Velocity.x = 120;
    k->move_right();
    k->jump();
    run_frames(3);
    // The lock stops the walk outright. Friction alone would have left 120 * 0.8 * 0.8 * 0.8,
    // about 61.
    EXPECT_EQ(k->Velocity.x, 0);
    EXPECT_TRUE(k->on_Floor);
    EXPECT_EQ(state_of(k), "Idle");
    k->Lock_Move = false;
    run_frames(1);  // it jumps
    k->Lock_Move = true;
    k->stay_Vertical();
    run_frames(3);
    EXPECT_FALSE(k->on_Floor);
    // The jump step gives the first 50 on the floor, and the three locked steps in the air add 50
    // each.
    EXPECT_NEAR(k->Velocity.x, 200, 1e-6);
}

TEST_F(MotorTest, SlowingTwiceLeavesSixtyFourPercentAndNormalSpeedRestores) {
    Motor_Test_Kind* k = add_kind("Chilled", {0, FLOOR_Y});
    auto* animations = dynamic_cast<AnimationPlayer*>(k->get_node("AnimationPlayer"));
    k->set_character_slow();
    k->set_character_slow();
    // Each call multiplies the current value by 0.8, so two leave 0.64. The animation is set to
    // 0.5 instead of being halved again, as the check below shows.
    EXPECT_NEAR(k->MaxSpeed, 240 * 0.64, 1e-9);
    EXPECT_NEAR(k->Jump_Power, -664 * 0.64, 1e-9);
    EXPECT_NEAR(k->Roll_Speed, 288 * 0.64, 1e-9);
    EXPECT_EQ(animations->get_speed_scale(), 0.5);
    EXPECT_EQ(k->Body_Sprite->get_modulate(), Color::from_rgba8(122, 206, 255));
    k->set_character_normal_speed();
    // One call undoes both slow-downs, and the values are compared exactly: dividing by 0.8 twice
    // could leave a rounding error.
    EXPECT_EQ(k->MaxSpeed, 240);
    EXPECT_EQ(k->Jump_Power, -664);
    EXPECT_EQ(k->Roll_Speed, 288);
    EXPECT_EQ(animations->get_speed_scale(), 1);
    EXPECT_EQ(k->Body_Sprite->get_modulate(), Color(1, 1, 1));
    // The droppings keep their own tint.
    k->set_character_slow();
    k->Covered_in_Shit = true;
    k->set_character_normal_speed();
    // Only the flag is set here, with no buff to paint the body, so the tint left in place is the
    // one from the cold.
    EXPECT_EQ(k->Body_Sprite->get_modulate(), Color::from_rgba8(122, 206, 255));
}

TEST_F(MotorTest, ClimbingGoesUpByThirtyToThreeFiftyAndDownByTwentyToThreeHundred) {
    Motor_Test_Kind* k = add_kind("Climber", {0, -600});
    k->is_Climbing_Ladder = true;
    k->jump();
    run_frames(1);
    EXPECT_NEAR(k->Velocity.y, -30, 1e-9);
    EXPECT_EQ(state_of(k), "Run");
    run_frames(20);
    // Twelve steps reach the limit, 11 * 30 = 330 and then the cut to 350, so after 21 the speed
    // has settled.
    EXPECT_NEAR(k->Velocity.y, -350, 1e-9);
    k->go_down();
    run_frames(1);
    EXPECT_NEAR(k->Velocity.y, -330, 1e-9);
    run_frames(40);
    // From -350 at 20 a step the limit of 300 takes 33 steps, and 41 have run by now.
    EXPECT_NEAR(k->Velocity.y, 300, 1e-9);
    k->stay_Vertical();
    run_frames(1);
    // On a ladder, dropping the vertical intent stops the climber at once, with neither friction
    // nor gravity.
    EXPECT_EQ(k->Velocity.y, 0);
    EXPECT_EQ(state_of(k), "Idle");
    // Lock_Move does not hold a climber.
    k->Lock_Move = true;
    k->move_right();
    run_frames(1);
    EXPECT_NEAR(k->Velocity.x, 50, 1e-9);
    EXPECT_EQ(state_of(k), "Run");
}

TEST_F(MotorTest, DownOnALadderTopDropsThroughItUntilTheNextClimbEnds) {
    add_floor();
    Motor_Test_Kind* k = settled("Climber");
    // A plain node is enough, since the motor keeps the ladder by its instance id.
    Node* ladder = room_->add_new<Node2D>("Ladder");
    k->ladder_top_in(ladder);
    EXPECT_EQ(k->Current_Ladder, ladder->get_instance_id());
    EXPECT_TRUE(k->On_Ladder_Top);
    k->go_down();
    run_frames(1);
    // With the bit gone the body no longer collides with ladder tops, so it can sink through the
    // one it stands on.
    EXPECT_FALSE(k->get_collision_mask_bit(Collision_Layers::LADDER_TOP));
    // Walking away without climbing keeps it off.
    k->stay_Vertical();
    k->ladder_top_out(ladder);
    EXPECT_EQ(k->Current_Ladder, ObjectId{});
    k->move_right();
    run_frames(10);
    EXPECT_FALSE(k->get_collision_mask_bit(Collision_Layers::LADDER_TOP));
    // A climber keeps its ladder through a top's reports.
    k->is_Climbing_Ladder = true;
    k->Current_Ladder = ladder->get_instance_id();
    k->ladder_top_out(ladder);
    EXPECT_EQ(k->Current_Ladder, ladder->get_instance_id());
    k->quit_on_ladder();
    // Leaving the climb is what puts the bit back; neither walking off nor a top's report did so
    // above.
    EXPECT_TRUE(k->get_collision_mask_bit(Collision_Layers::LADDER_TOP));
}

TEST_F(MotorTest, OnASlopeItStandsWalksDownWithoutLeavingTheFloorAndASteepFaceIsAWall) {
    // A 0.5 rad slope falling to the right from x 0, a flat floor beyond it.
    const double run = 600, drop = run * std::tan(0.5);
    auto* slope = room_->add_new<StaticBody>("Slope");
    slope->set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
    slope->add_child(new CollisionShape(Shape2D::convex_polygon({{0, 0}, {run, drop}, {0, drop}})));
    slope->set_position({-300, FLOOR_Y - drop});
    // The block is placed by its centre and spans x 300 to 2300, so it begins just where the slope
    // ends, at -300 + 600.
    add_block("Bottom", {run + 700, FLOOR_Y + 50}, {2000, 100});
    // The start is 100 to the right of the slope's upper end, where the surface has fallen by 100
    // * tan(0.5), and 1 above it, so the landing is short.
    Motor_Test_Kind* k = add_kind("Hiker", {-200, FLOOR_Y - drop + 100 * std::tan(0.5) - 1});
    run_until([k] { return k->on_Floor && !k->in_jump_Cooldown; }, 60);
    const Vector2 standing = k->get_position();
    run_frames(30);
    EXPECT_NEAR(k->get_position().x, standing.x, 0.5);
    EXPECT_NEAR(k->get_position().y, standing.y, 0.5);
    k->move_right();
    int airborne = 0;
    for (int i = 0; i < 60; ++i) {
        run_frames(1);
        // The ground drops by about 0.55 for each unit walked, so a walker that was not held to
        // the floor would come off it in some of these steps.
        if (!k->on_Floor) ++airborne;
    }
    EXPECT_EQ(airborne, 0);
    EXPECT_GT(k->get_position().x, standing.x + 100);

    // A 0.8 rad face stops a walker like a wall.
    const double rise = 200 * std::tan(0.8);
    auto* face = room_->add_new<StaticBody>("Face");
    face->set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
    face->add_child(new CollisionShape(Shape2D::convex_polygon({{0, 0}, {200, -rise}, {200, 0}})));
    face->set_position({800, FLOOR_Y});
    Motor_Test_Kind* w = settled("Walker", 600);
    w->move_right();
    // Unhindered, 120 steps at 240 a second would carry the walker about 480, from 600 well past
    // the foot of the face at 800. Together with the slope above, this sets the limit for a floor
    // between 0.5 and 0.8 rad.
    run_frames(120);
    EXPECT_LT(w->get_position().x, 820);
    EXPECT_TRUE(w->on_Floor);
}

}  // namespace
}  // namespace ff::game::test
