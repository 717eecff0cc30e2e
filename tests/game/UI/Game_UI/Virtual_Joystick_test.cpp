// The touch sticks with finger events pushed through SDL: where a floating
// or fixed stick takes a touch, how far the thumb goes and what Control_Vec
// it gives, a second finger leaving a held stick alone, and the movement
// and aim sticks driving the real local player.
#include "engine/render/CanvasLayer.h"
#include "game/Maps/Global.h"
#include "game/UI/Game_UI/Mobile_Control_UI/Aim_Control_UI.h"
#include "game/UI/Game_UI/Mobile_Control_UI/Movement_Control_UI.h"
#include "tests/game/Character/Player_Fixture.h"
#include "tests/support/SdlEvents.h"

namespace ff::game::test {
namespace {

using ff::test::push_finger;

class JoystickTest : public PlayerRoomTest {
protected:
    void SetUp() override {
        PlayerRoomTest::SetUp();
        // Global refers to the local player by id. It has to be set before the movement and aim
        // tests, which expect their sticks to drive this player.
        global().Player = player_->get_instance_id();
    }
    template <class Stick = Virtual_Joystick_Basic>
    Stick* add_stick(bool fixed, Virtual_Joystick_Basic::Touch_Areas area = Virtual_Joystick_Basic::Left,
                     Vector2 at = {200, 500}) {
        auto* stick = Virtual_Joystick_Basic::build<Stick>("Stick", at, fixed, area);
        // The layer is made on first use and shared by later sticks of the same test. The stick
        // goes under it, and one frame runs before the test touches it.
        if (!layer_) layer_ = room_->add_new<CanvasLayer>("Touch_Layer");
        layer_->add_child(stick);
        run_frames(1);
        return stick;
    }
    void finger(Uint32 type, SDL_FingerID id, Vector2 at) {
        // SDL gives finger positions as fractions of the window, so pixels are divided by the 1280
        // by 720 screen: {300, 300} goes in as about {0.234, 0.417}.
        push_finger(type, id, float(at.x / 1280), float(at.y / 720));
        run_frames(1);
    }
    // SDL carries fingers as floats of the screen: a few millionths off.
    static void expect_near(Vector2 got, Vector2 want) {
        EXPECT_NEAR(got.x, want.x, 1e-3);
        EXPECT_NEAR(got.y, want.y, 1e-3);
    }
    CanvasLayer* layer_ = nullptr;
};

TEST_F(JoystickTest, AFloatingStickStartsOnlyInsideItsHalfAndMargins) {
    struct Case {
        Virtual_Joystick_Basic::Touch_Areas area;
        Vector2 at;
        bool takes;
    };
    // The points lie on both sides of the limits. The right area begins somewhere between x 870
    // and 900 and ends between y 590 and 610; the left one takes x 300 but neither 100 nor 500.
    const Case cases[] = {
        {Virtual_Joystick_Basic::Left, {300, 300}, true},   {Virtual_Joystick_Basic::Left, {100, 300}, false},
        {Virtual_Joystick_Basic::Left, {500, 300}, false},  {Virtual_Joystick_Basic::Left, {300, 110}, false},
        {Virtual_Joystick_Basic::Right, {900, 300}, true},  {Virtual_Joystick_Basic::Right, {870, 300}, false},
        {Virtual_Joystick_Basic::Right, {900, 590}, true},  {Virtual_Joystick_Basic::Right, {900, 610}, false},
    };
    for (const Case& c : cases) {
        Virtual_Joystick_Basic* stick = add_stick(false, c.area);
        EXPECT_FALSE(stick->is_visible());
        finger(SDL_FINGERDOWN, 1, c.at);
        EXPECT_EQ(stick->Pressed, c.takes) << c.at.x << "," << c.at.y;
        EXPECT_EQ(stick->is_visible(), c.takes) << c.at.x << "," << c.at.y;
        if (c.takes) expect_near(stick->get_global_position(), c.at);
        finger(SDL_FINGERUP, 1, c.at);
        EXPECT_FALSE(stick->is_visible());
        // Freed before the next case, so that each touch meets a single stick and the former area
        // cannot answer for the new one.
        stick->free();
    }
}

// The square reaches 120 to each side of the centre at {600, 400}. At x 720 the touch is exactly
// on the edge and is refused. {719, 281} is 119 off on both axes and is taken, although that is
// about 168 from the centre; the vector is therefore cut to length 1.
TEST_F(JoystickTest, AFixedStickTakesTouchesStrictlyInsideItsSquare) {
    Virtual_Joystick_Basic* stick = add_stick(true, Virtual_Joystick_Basic::Left, {600, 400});
    finger(SDL_FINGERDOWN, 1, {720, 400});
    EXPECT_FALSE(stick->Pressed);
    finger(SDL_FINGERUP, 1, {720, 400});
    finger(SDL_FINGERDOWN, 1, {719, 281});
    EXPECT_TRUE(stick->Pressed);
    EXPECT_TRUE(stick->is_visible());
    EXPECT_NEAR(stick->Control_Vec.length(), 1, 1e-4);
}

TEST_F(JoystickTest, ATouchOffTheScreenCountsAtItsEdge) {
    Virtual_Joystick_Basic* stick = add_stick(true, Virtual_Joystick_Basic::Left, {60, 400});
    finger(SDL_FINGERDOWN, 1, {-300, 400});
    ASSERT_TRUE(stick->Pressed);
    // The touch at x -300 counts as x 0, which is 60 left of the centre at 60. Divided by 120 that
    // gives -0.5; without the limit it would be a full -1.
    expect_near(stick->Control_Vec, {-0.5, 0});
}

TEST_F(JoystickTest, TheThumbStopsAtItsRadiusAndLettingGoCentresIt) {
    Virtual_Joystick_Basic* stick = add_stick(false);
    finger(SDL_FINGERDOWN, 1, {300, 300});
    EXPECT_EQ(stick->Control_Vec, Vector2());
    finger(SDL_FINGERMOTION, 1, {500, 300});
    expect_near(stick->Control_Vec, {1, 0});
    // The rect is relative to the stick: the finger is 200 to the right, but the thumb stops at
    // 120.
    expect_near(stick->get_node_as<Control>("JoyStick")->get_rect().get_center(), {120, 0});
    finger(SDL_FINGERMOTION, 1, {360, 300});
    expect_near(stick->Control_Vec, {0.5, 0});
    // Max_Raidus limits the thumb's travel, but the vector is still divided by 120. With the limit
    // at 60, a finger 200 away gives 60 / 120 = 0.5 and not 1.
    stick->Max_Raidus = 60;
    finger(SDL_FINGERMOTION, 1, {500, 300});
    expect_near(stick->Control_Vec, {0.5, 0});
    finger(SDL_FINGERUP, 1, {500, 300});
    EXPECT_EQ(stick->Control_Vec, Vector2());
    EXPECT_EQ(stick->Touch_ID, -1);
    EXPECT_FALSE(stick->is_visible());
}

TEST_F(JoystickTest, ASecondFingerLeavesTheHeldStickAlone) {
    auto* stick = add_stick<Movement_Control_UI>(false);
    finger(SDL_FINGERDOWN, 1, {300, 300});
    finger(SDL_FINGERMOTION, 1, {360, 300});
    finger(SDL_FINGERDOWN, 2, {250, 400});
    finger(SDL_FINGERMOTION, 2, {150, 400});
    // Following the second finger would have moved the stick to {250, 400} or turned its vector to
    // the left; both still belong to finger 1.
    expect_near(stick->get_global_position(), {300, 300});
    expect_near(stick->Control_Vec, {0.5, 0});
    finger(SDL_FINGERUP, 2, {150, 400});
    EXPECT_TRUE(stick->Pressed);
}

TEST_F(JoystickTest, TheAimStickAimsThePlayerAndFiresWhileHeld) {
    auto* stick = add_stick<Aim_Control_UI>(false, Virtual_Joystick_Basic::Right);
    finger(SDL_FINGERDOWN, 1, {1000, 300});
    finger(SDL_FINGERMOTION, 1, {1000, 420});
    run_frames(1);
    EXPECT_TRUE(player_->Mobile_Shoot);
    // The finger is 120 below its starting point, and y grows downwards, so the aim is straight
    // down at full length.
    expect_near(player_->Controller_Aim, {0, 1});
    finger(SDL_FINGERUP, 1, {1000, 420});
    run_frames(1);
    EXPECT_FALSE(player_->Mobile_Shoot);
    EXPECT_FALSE(stick->Pressed);
}

TEST_F(JoystickTest, TheMovementStickWalksThePlayer) {
    add_stick<Movement_Control_UI>(false);
    const double x = player_->get_global_position().x;
    finger(SDL_FINGERDOWN, 1, {300, 300});
    finger(SDL_FINGERMOTION, 1, {420, 300});
    run_frames(30);
    // The bound of 10 leaves room for acceleration: it proves the direction of the walk, not its
    // speed.
    EXPECT_GT(player_->get_global_position().x, x + 10);
}

}  // namespace
}  // namespace ff::game::test
