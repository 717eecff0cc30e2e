// Controllers through SDL's virtual joysticks: real hot-plug, button and axis
// events, headless.
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "tests/engine/input/TestActions.h"
#include "tests/support/Headless.h"

#include <SDL.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace ff::test {
namespace {

Input& input() { return Input::get_singleton(); }

// A pad plugged in for the test; unplugged when it goes.
class VirtualPad {
public:
    explicit VirtualPad(const char* name) {
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.name = name;
        const int index = SDL_JoystickAttachVirtualEx(&d);
        if (index < 0) return;
        joystick_ = SDL_JoystickOpen(index);
        // Triggers rest at the bottom of the axis.
        set_axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -1.0);
        set_axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -1.0);
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool ok() const { return joystick_ != nullptr; }
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0); }
    // -1..1 over the joystick's whole range (a trigger's -1 is released).
    void set_axis(SDL_GameControllerAxis a, double v) {
        SDL_JoystickSetVirtualAxis(joystick_, a, Sint16(std::lround(v < 0 ? v * 32768 : v * 32767)));
    }
    void unplug() {
        if (!joystick_) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
    }

private:
    SDL_Joystick* joystick_ = nullptr;
};

class JoypadTest : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        load_test_actions(InputMap::get_singleton());
        input().signal_joy_connection_changed.connect(
            [this](const int& device, const bool& on) { changes.emplace_back(device, on); });
    }
    std::vector<std::pair<int, bool>> changes;
};

TEST_F(JoypadTest, PlugInAndOutEmitsTheSignalAndAPadComesBackOnItsOwnNumber) {
    auto first = std::make_unique<VirtualPad>("Pad One");
    ASSERT_TRUE(first->ok()) << SDL_GetError();
    run_frames(1);
    ASSERT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, true}}));
    EXPECT_EQ(input().get_connected_joypads(), (std::vector<int>{0}));
    EXPECT_EQ(input().get_joy_name(0), "Pad One");
    const std::string guid = input().get_joy_guid(0);
    EXPECT_EQ(guid.size(), 32u);

    auto second = std::make_unique<VirtualPad>("Pad Two");
    run_frames(1);
    EXPECT_EQ(input().get_connected_joypads(), (std::vector<int>{0, 1}));
    EXPECT_NE(input().get_joy_guid(1), guid);

    // Unplugged while a button is held: the action lets go too.
    first->button(SDL_CONTROLLER_BUTTON_Y, true);
    run_frames(1);
    ASSERT_TRUE(input().is_action_pressed("tap"));
    first.reset();
    run_frames(1);
    EXPECT_EQ(changes.back(), std::make_pair(0, false));
    EXPECT_EQ(input().get_connected_joypads(), (std::vector<int>{1}));
    EXPECT_FALSE(input().is_action_pressed("tap"));
    EXPECT_TRUE(input().is_action_just_released("tap"));

    // Another pad takes a new number; the first one, back, takes its own.
    VirtualPad third("Pad Three");
    run_frames(1);
    EXPECT_EQ(changes.back(), std::make_pair(2, true));
    VirtualPad again("Pad One");
    run_frames(1);
    EXPECT_EQ(changes.back(), std::make_pair(0, true));
    EXPECT_EQ(input().get_joy_guid(0), guid);
    EXPECT_EQ(input().get_connected_joypads(), (std::vector<int>{0, 1, 2}));
}

TEST_F(JoypadTest, ButtonsAndTriggersPressTheirActions) {
    VirtualPad pad("Pad");
    ASSERT_TRUE(pad.ok()) << SDL_GetError();
    run_frames(1);
    pad.button(SDL_CONTROLLER_BUTTON_X, true);
    pad.set_axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0);
    run_frames(1);
    EXPECT_TRUE(input().is_action_just_pressed("menu"));
    EXPECT_TRUE(input().is_joy_button_pressed(0, SDL_CONTROLLER_BUTTON_X));
    EXPECT_TRUE(input().is_action_just_pressed("fire"));
    EXPECT_DOUBLE_EQ(input().get_action_strength("fire"), 1.0);
    EXPECT_DOUBLE_EQ(input().get_joy_axis(0, SDL_CONTROLLER_AXIS_TRIGGERRIGHT), 1.0);
    run_frames(1);
    EXPECT_FALSE(input().is_action_just_pressed("menu"));
    EXPECT_TRUE(input().is_action_pressed("menu"));

    pad.set_axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0);  // half way: the trigger's dead zone
    pad.button(SDL_CONTROLLER_BUTTON_X, false);
    run_frames(1);
    EXPECT_FALSE(input().is_action_pressed("menu"));
    EXPECT_NEAR(input().get_joy_axis(0, SDL_CONTROLLER_AXIS_TRIGGERRIGHT), 0.5, 1e-3);
    EXPECT_FALSE(input().is_action_pressed("fire"));
    EXPECT_TRUE(input().is_action_just_released("fire"));
}

// One stick axis drives two actions, one per half, each with dead zone 0.2.
TEST_F(JoypadTest, StickHalvesHaveADeadZoneAndRescaledStrength) {
    VirtualPad pad("Pad");
    ASSERT_TRUE(pad.ok()) << SDL_GetError();
    run_frames(1);
    struct Case {
        double x;
        bool left, right;
        double left_strength, right_strength;
    };
    const Case cases[] = {
        {-0.1, false, false, 0, 0},  {-0.6, true, false, 0.5, 0}, {-1.0, true, false, 1, 0},
        {1.0, false, true, 0, 1},    {0.6, false, true, 0, 0.5},  {0.19, false, false, 0, 0},
        {0.0, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        pad.set_axis(SDL_CONTROLLER_AXIS_LEFTX, c.x);
        run_frames(1);
        EXPECT_NEAR(input().get_joy_axis(0, SDL_CONTROLLER_AXIS_LEFTX), c.x, 1e-4);
        EXPECT_EQ(input().is_action_pressed("ui_left"), c.left);
        EXPECT_EQ(input().is_action_pressed("ui_right"), c.right);
        EXPECT_NEAR(input().get_action_strength("ui_left"), c.left_strength, 1e-4);
        EXPECT_NEAR(input().get_action_strength("ui_right"), c.right_strength, 1e-4);
    }
    // Full left to full right in one event: one half lets go as the other presses.
    pad.set_axis(SDL_CONTROLLER_AXIS_LEFTX, -1.0);
    run_frames(1);
    pad.set_axis(SDL_CONTROLLER_AXIS_LEFTX, 1.0);
    run_frames(1);
    EXPECT_TRUE(input().is_action_just_released("ui_left"));
    EXPECT_TRUE(input().is_action_just_pressed("ui_right"));
}

TEST_F(JoypadTest, StickVectorsStayInTheUnitCircleAndOutsideTheDeadZone) {
    VirtualPad pad("Pad");
    ASSERT_TRUE(pad.ok()) << SDL_GetError();
    run_frames(1);
    struct Case {
        double x, y;
        Vector2 expected;
    };
    const double d = std::sqrt(0.5);
    const Case cases[] = {
        {0.1, 0.1, {0, 0}},         // inside the circle, though each half alone is past nothing
        {0.6, 0.0, {0.5, 0}},       // rescaled from the rim of the dead zone
        {0.0, -1.0, {0, -1}},       // y grows downward: up is negative
        {1.0, 1.0, {d, d}},         // a square pad's corner stays on the circle
        {-d, d, {-d, d}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        pad.set_axis(SDL_CONTROLLER_AXIS_RIGHTX, c.x);
        pad.set_axis(SDL_CONTROLLER_AXIS_RIGHTY, c.y);
        run_frames(1);
        const Vector2 v = input().get_vector("look_left", "look_right", "look_up", "look_down");
        EXPECT_NEAR(v.x, c.expected.x, 1e-3);
        EXPECT_NEAR(v.y, c.expected.y, 1e-3);
        EXPECT_LE(v.length(), 1.0 + 1e-9);
    }
    // A small tilt past the circle starts at nothing, not at a jump.
    pad.set_axis(SDL_CONTROLLER_AXIS_RIGHTX, 0.0);
    pad.set_axis(SDL_CONTROLLER_AXIS_RIGHTY, 0.21);
    run_frames(1);
    EXPECT_LT(input().get_vector("look_left", "look_right", "look_up", "look_down").length(), 0.02);
}

// Two pads on one default binding: the action holds until both let go.
TEST_F(JoypadTest, TwoPadsHoldOneAction) {
    VirtualPad a("Pad A"), b("Pad B");
    ASSERT_TRUE(a.ok() && b.ok()) << SDL_GetError();
    run_frames(1);
    a.button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    b.button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    run_frames(1);
    a.button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);
    run_frames(1);
    EXPECT_TRUE(input().is_action_pressed("dash"));
    b.button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);
    run_frames(1);
    EXPECT_FALSE(input().is_action_pressed("dash"));
}

// Unplugged in the same frame as the stick was tilted: no stick stays held.
TEST_F(JoypadTest, APadUnpluggedInTheFrameOfATiltLetsGoOfTheStick) {
    auto pad = std::make_unique<VirtualPad>("Pad");
    ASSERT_TRUE(pad->ok()) << SDL_GetError();
    run_frames(1);
    pad->set_axis(SDL_CONTROLLER_AXIS_LEFTX, 1.0);
    pad->button(SDL_CONTROLLER_BUTTON_X, true);
    SDL_JoystickUpdate();  // the tilt is queued before the unplugging
    pad.reset();
    run_frames(1);
    EXPECT_TRUE(input().get_connected_joypads().empty());
    EXPECT_FALSE(input().is_action_pressed("ui_right"));
    EXPECT_FALSE(input().is_action_pressed("menu"));
    EXPECT_EQ(input().get_vector("ui_left", "ui_right", "ui_up", "ui_down"), Vector2());
}

// Two pads of one make share a GUID; each still has a number of its own.
TEST_F(JoypadTest, TwoPadsOfOneMakeGetTwoNumbers) {
    auto a = std::make_unique<VirtualPad>("Same Pad");
    VirtualPad b("Same Pad");
    ASSERT_TRUE(a->ok() && b.ok()) << SDL_GetError();
    run_frames(1);
    ASSERT_EQ(input().get_connected_joypads(), (std::vector<int>{0, 1}));
    EXPECT_EQ(input().get_joy_guid(0), input().get_joy_guid(1));
    b.button(SDL_CONTROLLER_BUTTON_Y, true);
    run_frames(1);
    EXPECT_TRUE(input().is_joy_button_pressed(1, SDL_CONTROLLER_BUTTON_Y));
    EXPECT_FALSE(input().is_joy_button_pressed(0, SDL_CONTROLLER_BUTTON_Y));
    a.reset();
    run_frames(1);
    VirtualPad c("Same Pad");
    run_frames(1);
    EXPECT_EQ(input().get_connected_joypads(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(input().is_joy_button_pressed(1, SDL_CONTROLLER_BUTTON_Y));
}

}  // namespace
}  // namespace ff::test
