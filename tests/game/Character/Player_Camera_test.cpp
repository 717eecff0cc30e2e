// The player's camera through the real player: the look-ahead toward the aim,
// the conversation view, the three shakes and the drunk sway and its return.
#include "game/Character/Player_Camera.h"

#include <cmath>

#include "engine/core/Rng.h"
#include "engine/scene/CanvasItem.h"
#include "game/Character/Afterimage.h"
#include "game/Character/Drunk_Effects.h"
#include "game/Character/NPC/NPC_basic.h"
#include "game/Effects/ScreenShake.h"
#include "game/Effects/Snowstorm.h"
#include "game/UI/PlayerUI.h"
#include "tests/game/Character/Player_Fixture.h"

namespace ff::game::test {

// A partner with one line, so the talk lasts until the test ends it.
class Quiet_NPC : public NPC_basic {
    FF_CLASS(Quiet_NPC, NPC_basic)
public:
    static void bind(ClassInfo& c) { c.property("Dialogue_Map", &Quiet_NPC::Dialogue_Map); }
    Dictionary Dialogue_Map{
        {"First_Meet", Array{Dictionary{{"0", Dictionary{{"Name", "SheepGeorge"}, {"Content", "咩"}}}}}}};
};
FF_IMPLEMENT_CLASS(Quiet_NPC)

namespace {

class CameraTest : public PlayerRoomTest {
protected:
    // The base SetUp has to run first: it creates player_ and waits for it to stand on the floor.
    // The camera is then checked before its two children are looked up through it, since a failed
    // ASSERT leaves SetUp there.
    void SetUp() override {
        PlayerRoomTest::SetUp();
        camera_ = dynamic_cast<Player_Camera*>(player_->Player_Camera);
        ASSERT_NE(camera_, nullptr);
        shake_ = dynamic_cast<ScreenShake*>(camera_->get_node_or_null("ScreenShake"));
        drunk_ = dynamic_cast<Drunk_Effects*>(camera_->get_node_or_null("Drunk_Effects"));
        ASSERT_NE(shake_, nullptr);
        ASSERT_NE(drunk_, nullptr);
    }
    // The stick holds the aim at `offset` from where the camera follows now.
    void aim_at(Vector2 offset) {
        player_->Mouse_Aim = false;
        const Vector2 gun = player_->GunPosition->get_global_position();
        // Controller_Aim is counted in units of AIM_DISTANCE from the gun, not from the camera, so
        // the wanted point is rebased onto the gun and divided. The point is worked out once; a
        // camera that moves afterwards sees a different offset from the one passed in.
        player_->Controller_Aim =
            (camera_->get_global_position() + offset - gun) / Character_Player_Control::AIM_DISTANCE;
    }
    CanvasItem* blur_picture() const { return object_cast<CanvasItem>(drunk_->Blurry_Effects_Tex); }

    Player_Camera* camera_ = nullptr;
    ScreenShake* shake_ = nullptr;
    Drunk_Effects* drunk_ = nullptr;
};

// Each row checks the position twice: after a single frame from the origin, and after 120 more. An
// aim of 150 lies inside the horizontal dead zone of 200 and gives no lean at all. The vertical
// rows expect the same value both times, and a different one downward (360) than upward (180).
TEST_F(CameraTest, TheViewLeansTowardTheAimPastItsDeadZoneAndSettlesWhereTheLeanHoldsStill) {
    struct Row {
        Vector2 aim;
        Vector2 first, settled;
    };
    // The aim stays put in the world while the camera moves toward it, so a lean of x leaves only
    // 900 - x of offset, less the dead zone of 200. Solved for x, that is 245 / 1.35, about 181.5,
    // which is why the settled value lies below the 240 of the first frame.
    const double settled_x = 0.35 * 700 / 1.35;  // x = 0.35 * (900 - x - 200)
    const Row rows[] = {
        {{150, 0}, {0, 0}, {0, 0}},
        {{900, 0}, {240, 0}, {settled_x, 0}},
        {{-900, 0}, {-240, 0}, {-settled_x, 0}},
        {{0, 1500}, {0, 360}, {0, 360}},
        {{0, -900}, {0, -180}, {0, -180}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "aim " << r.aim.x << ", " << r.aim.y);
        // The position is cleared twice because the frame between still runs with the previous
        // row's aim and may lean the camera again. aim_at measures from where the camera is now,
        // so it must come after the second clearing.
        camera_->set_position({});
        run_frames(1);
        camera_->set_position({});
        aim_at(r.aim);
        run_frames(1);
        EXPECT_NEAR(camera_->get_position().x, r.first.x, 1e-6);
        EXPECT_NEAR(camera_->get_position().y, r.first.y, 1e-6);
        run_frames(120);
        EXPECT_NEAR(camera_->get_position().x, r.settled.x, 0.01);
        EXPECT_NEAR(camera_->get_position().y, r.settled.y, 0.01);
    }
    player_->Lock_Camera = true;
    // The rows end with the camera leaning up. The new aim points left as well as up, so a camera
    // that still followed would leave this position within the ten frames.
    const Vector2 held = camera_->get_position();
    aim_at({-900, -900});
    run_frames(10);
    EXPECT_EQ(camera_->get_position(), held) << "a held camera does not lean";
}

TEST_F(CameraTest, AConversationZoomsInOverOneSecondEndsBulletTimeAndItsEndZoomsBackAndFreesTheCamera) {
    // Bullet time is entered first so that the conversation has something to end; the ASSERT after
    // it keeps the later EXPECT_FALSE from passing on a player who was never in it.
    player_->enter_bullet_time_real();
    run_frames(2);
    ASSERT_TRUE(player_->isInBulletTime);
    auto* trail = dynamic_cast<Afterimage*>(player_->get_node_or_null("Afterimage"));
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->in_BulletTime) << "bullet time starts the blue trail";
    auto* partner = NPC_basic::build_into(new Quiet_NPC(), "NPC_SheepGeorge");
    partner->set_position({120, FLOOR_Y});
    room_->add_child(partner);
    // The partner is passed by instance id, so it has to exist and be named here before
    // enter_conversation() reads it.
    player_->Conversation_Body = partner->get_instance_id();
    player_->enter_conversation();
    EXPECT_FALSE(player_->isInBulletTime);
    EXPECT_FALSE(trail->in_BulletTime);
    EXPECT_FALSE(player_->UI->Bottom_UI->is_visible());
    // 30 frames are half of the one-second zoom from 1 to 0.7. Sine easing out gives 1 - 0.3 *
    // sin(45°), about 0.79, while a linear zoom would stand at 0.85 and fail the upper bound. The
    // 31 frames that follow go one past the full second.
    run_frames(30);
    EXPECT_GT(camera_->get_zoom().x, 0.7);
    EXPECT_LT(camera_->get_zoom().x, 0.85) << "sine easing out covers most of the way by half time";
    run_frames(31);
    EXPECT_NEAR(camera_->get_zoom().x, 0.7, 1e-9);
    EXPECT_TRUE(player_->Lock_Camera);

    player_->quit_conversation();
    EXPECT_FALSE(player_->Lock_Camera);
    EXPECT_TRUE(player_->UI->Bottom_UI->is_visible());
    // 37 frames are about 0.62 s, so the way back has to be quicker than the one second the zoom
    // in took.
    run_frames(37);
    EXPECT_NEAR(camera_->get_zoom().x, 1, 1e-9);
}

TEST_F(CameraTest, TraumaCapsAtOneAndHalfOfItFadesWithinFiveEighthsOfASecond) {
    shake_->add_trauma(0.7);
    // 0.7 + 0.7 would be 1.4; the sum is held at 1.
    shake_->add_trauma(0.7);
    EXPECT_EQ(shake_->trauma, 1);
    camera_->add_trauma(-1);
    // Written directly, so the fade starts from exactly 0.5 whatever the calls above left behind.
    shake_->trauma = 0.5;
    // The two checks close in on 0.625 s from both sides: after 36 frames (0.6 s) some trauma is
    // left, after 38 it is exactly 0 and the shaking flag has dropped with it.
    run_frames(36);
    EXPECT_GT(shake_->trauma, 0);
    EXPECT_TRUE(shake_->is_Shaking_I);
    run_frames(2);  // 0.633 s
    EXPECT_EQ(shake_->trauma, 0);
    EXPECT_FALSE(shake_->is_Shaking_I);
}

TEST_F(CameraTest, TheOffsetIsTheSumOfTheThreeShakesAboveTheLiftAndDrunkTheShakeRestsKeepingItsTrauma) {
    // A fixed seed makes the random shakes the same on every run.
    Rng::global().seed(5);
    shake_->add_trauma(0.8);
    camera_->screen_shake_II(12);
    player_->signal_screen_shake.emit(0.5, 5);  // an armour hit
    // All three shakes run at once here. The bounds tell them apart: Continuous_Offset stays
    // within the 12 given to screen_shake_II, Camera_Offset within the 5 carried by the player's
    // signal. VIEW_LIFT is added to y alone, so x is the bare sum.
    for (int frame = 0; frame < 5; ++frame) {
        run_frames(1);
        const Vector2 sum = shake_->Camera_Offset + shake_->Continuous_Offset + shake_->Noise_Offset;
        EXPECT_NEAR(camera_->get_offset().x, sum.x, 1e-9);
        EXPECT_NEAR(camera_->get_offset().y, sum.y + ScreenShake::VIEW_LIFT, 1e-9);
        EXPECT_LE(std::abs(shake_->Continuous_Offset.x), 12);
        EXPECT_LE(std::abs(shake_->Camera_Offset.x), 5);
    }
    EXPECT_TRUE(shake_->is_Shaking_II);
    camera_->stop_screen_shake_II();
    EXPECT_FALSE(shake_->Continuous_Shake);
    EXPECT_NEAR(shake_->Shake_Power, 12, 1e-9) << "the continuous shake ends in a tweened one";

    camera_->start_drunk(1, 10);
    // Trauma would normally fade over the next 20 frames. Both values are read after start_drunk
    // and compared exactly, so a shake that kept running in the drunk state would show.
    const double kept = shake_->trauma;
    const Vector2 offset = camera_->get_offset();
    run_frames(20);
    EXPECT_EQ(shake_->trauma, kept);
    EXPECT_EQ(camera_->get_offset(), offset);
}

TEST_F(CameraTest, DrinksStackToFiveLayersTheirTimesAddAndReducingKeepsHalfASecondAndOneLayer) {
    ASSERT_NE(blur_picture(), nullptr) << "the player handed over its interface's blur picture";
    camera_->start_drunk(3, 10);
    EXPECT_TRUE(drunk_->is_Drunk);
    EXPECT_TRUE(blur_picture()->is_visible());
    run_frames(60);
    camera_->start_drunk(3, 5);
    EXPECT_EQ(drunk_->Strength_Layers, 5);
    EXPECT_NEAR(drunk_->Drunk_Strength, 1.0, 1e-9);
    EXPECT_NEAR(drunk_->Blur_Value, 3, 1e-9);
    EXPECT_NEAR(drunk_->Max_Camera_Rotate, 10, 1e-9);
    EXPECT_NEAR(camera_->get_drunk_time_left(), 14, 0.02);
    run_frames(60);
    EXPECT_GT(drunk_->get_blur(), 0) << "the sway blurs the screen";
    EXPECT_LE(std::abs(camera_->get_rotation()), deg2rad(10) + 1e-9);

    camera_->reduce_drunk(2, 3);
    EXPECT_EQ(drunk_->Strength_Layers, 3);
    EXPECT_NEAR(drunk_->Drunk_Strength, 0.6, 1e-9);
    EXPECT_NEAR(drunk_->Blur_Value, 1.8, 1e-9);
    EXPECT_NEAR(camera_->get_drunk_time_left(), 10, 0.02);
    camera_->reduce_drunk(10, 100);
    EXPECT_EQ(drunk_->Strength_Layers, 1);
    EXPECT_NEAR(drunk_->Drunk_Strength, 0.1, 1e-9);
    EXPECT_NEAR(camera_->get_drunk_time_left(), 0.5, 1e-9);
    // 31 frames are just over the half second that was kept, so the drunk state ends by its own
    // timer and not through stop_drunk().
    run_frames(31);
    EXPECT_FALSE(drunk_->is_Drunk) << "the timer ran out";
}

TEST_F(CameraTest, AfterStopDrunkTheSwayFinishesAndTheReturnTakesFourSecondsThenHidesTheBlur) {
    camera_->start_drunk(2, 30);
    // The state and the layers clear at once, with most of the 30 s still to run, but the picture
    // and the rotation take their time. Sway and return make 90 + 240 = 330 frames; the checks
    // fall at 320, still visible, and 332, hidden with blur and rotation exactly 0.
    camera_->stop_drunk();
    EXPECT_FALSE(drunk_->is_Drunk);
    EXPECT_EQ(drunk_->Strength_Layers, 0);
    run_frames(90 + 230);  // the sway's 1.5 s, most of the return's 4 s
    EXPECT_TRUE(blur_picture()->is_visible());
    // The two magnitudes are added so that the check holds while either of them is still on its
    // way back.
    EXPECT_GT(std::abs(drunk_->get_blur()) + std::abs(camera_->get_rotation()), 0);
    run_frames(12);
    EXPECT_FALSE(blur_picture()->is_visible());
    EXPECT_EQ(drunk_->get_blur(), 0);
    EXPECT_EQ(camera_->get_rotation(), 0);
}

TEST_F(CameraTest, TheSnowHangsAboveTheScreenAndPlaysOnlyWhenStarted) {
    auto* snow = dynamic_cast<Snowstorm*>(camera_->get_node_or_null("Snowstorm"));
    ASSERT_NE(snow, nullptr);
    EXPECT_FALSE(snow->is_playing());
    camera_->start_snowstorm();
    run_frames(2);
    EXPECT_TRUE(snow->is_playing());
    // y grows downward, so subtracting SNOW_ABOVE puts the snow over the middle of the view. The
    // position is compared in global coordinates with the screen centre, not with the camera node.
    EXPECT_NEAR(snow->get_global_position().y,
                camera_->get_camera_screen_center().y - Player_Camera::SNOW_ABOVE, 1e-6);
    camera_->stop_snowstorm();
    EXPECT_FALSE(snow->is_playing());
}

}  // namespace
}  // namespace ff::game::test
