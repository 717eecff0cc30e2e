// The common button: its texts and tints, hover, the disabled state and
// clicks that emit `pressed` once each "Pressed" has played.
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Label.h"
#include "game/UI/Button_Normal.h"
#include "tests/game/GameFixture.h"
#include "tests/support/SdlEvents.h"

#include <cmath>

namespace ff::game::test {
namespace {

// The animation's length at 60 frames a second, rounded up to whole frames, with one more to be
// sure it has ended.
constexpr int PRESSED_FRAMES = int(std::ceil(Button_Normal::PRESSED_SECONDS * 60)) + 1;

class ButtonTest : public GameFixture {
protected:
    bool start_with_main_menu() const override { return false; }
    void SetUp() override {
        GameFixture::SetUp();
        button_ = Button_Normal::make("Confirm", "K_Continue");
        ASSERT_NE(button_, nullptr);
        // Set before the button enters the tree, so that its parts can take the colours from the
        // start.
        button_->Theme_Color = Color(0.2, 0.6, 0.3, 1);
        button_->Text_Color = Color(1, 0.9, 0.2, 1);
        root()->add_child(button_);
        // Counts emissions and not clicks, as a click emits only after its animation.
        button_->signal_pressed.connect([this] { ++presses_; });
        run_frames(1);
    }
    AnimationPlayer* hover_player() { return button_->get_node_as<AnimationPlayer>("Hover_Animation"); }
    Label* label(const char* name) { return button_->get_node_as<Label>(name); }
    Button_Normal* button_ = nullptr;
    int presses_ = 0;
};

TEST_F(ButtonTest, ItsScenePartsTakeTheThemeAndTextColours) {
    // The theme goes into self_modulate, which leaves Frame_2's modulate free for the hover light
    // to fade.
    EXPECT_EQ(button_->get_node_as<Control>("Frame_1")->get_self_modulate(), button_->Theme_Color);
    EXPECT_EQ(button_->get_node_as<Control>("Frame_2")->get_self_modulate(), button_->Theme_Color);
    EXPECT_EQ(label("Label_1")->get_text(), "K_Continue");
    EXPECT_FALSE(label("Label_2")->is_visible());
    button_->set_text("K_Power", "12");
    EXPECT_EQ(label("Label_1")->get_text(), "K_Power");
    EXPECT_TRUE(label("Label_2")->is_visible());
    button_->set_text("K_Power", "");
    EXPECT_FALSE(label("Label_2")->is_visible());
    // Unset, the caption is the default key.
    EXPECT_EQ(Button_Normal().Text_1, "K_Button");
}

TEST_F(ButtonTest, ADisabledButtonIgnoresHoverHoverOffAndClicks) {
    button_->set_disabled(true);
    EXPECT_EQ(button_->get_modulate(), Button_Normal::DISABLED_TINT);
    button_->hover();
    EXPECT_FALSE(button_->is_hovering());
    EXPECT_FALSE(hover_player()->is_playing());
    button_->hover_off();
    EXPECT_FALSE(hover_player()->is_playing());
    button_->joypad_pressed();
    // Twice the animation's length, so that even a click wrongly held back would have had time to
    // emit.
    run_frames(PRESSED_FRAMES * 2);
    EXPECT_EQ(presses_, 0);
}

TEST_F(ButtonTest, EnablingAgainRestoresTheTintWithoutReplayingHover) {
    button_->hover();
    // Two frames in, the hover is under way, so disabling has something to cut short.
    run_frames(2);
    button_->set_disabled(true);
    button_->set_disabled(false);
    EXPECT_EQ(button_->get_modulate(), Color(1, 1, 1, 1));
    EXPECT_FALSE(button_->is_hovering());
    EXPECT_FALSE(hover_player()->is_playing());
    // Frame_2 is the hover light. It must be fully out although the hover was stopped midway and
    // nothing plays to fade it.
    EXPECT_EQ(button_->get_node_as<Control>("Frame_2")->get_modulate().a, 0);
}

// A repeated state changes nothing: not even a tint someone else set.
TEST_F(ButtonTest, RepeatingTheCurrentStateDoesNothing) {
    const Color custom(0.8, 0.8, 1, 1);
    button_->set_modulate(custom);
    // The button is already enabled, so this must not reset the tint to white. The second
    // disabling below must likewise not bring DISABLED_TINT back.
    button_->set_disabled(false);
    EXPECT_EQ(button_->get_modulate(), custom);
    button_->set_disabled(true);
    button_->set_modulate(custom);
    button_->set_disabled(true);
    EXPECT_EQ(button_->get_modulate(), custom);
    EXPECT_TRUE(button_->is_Disabled);
}

TEST_F(ButtonTest, TwoFastClicksEmitTwiceEachAfterItsOwnPressed) {
    button_->joypad_pressed();
    button_->joypad_pressed();
    // The first click starts playing at once and only the second waits, so the queue holds 1 and
    // not 2.
    EXPECT_EQ(button_->queued_clicks(), 1);
    // Each emission is checked shortly before and just after it is due. The second click starts
    // playing only when the first has finished, so it takes the same time again.
    run_frames(PRESSED_FRAMES - 3);
    EXPECT_EQ(presses_, 0);
    run_frames(3);
    EXPECT_EQ(presses_, 1);
    run_frames(PRESSED_FRAMES - 3);
    EXPECT_EQ(presses_, 1);
    run_frames(3);
    EXPECT_EQ(presses_, 2);
    // One more full length shows that no click is left over.
    run_frames(PRESSED_FRAMES);
    EXPECT_EQ(presses_, 2);
}

// The mouse reaches it through the inner button: entering lights it, a
// click presses it, leaving puts the light out.
TEST_F(ButtonTest, TheMouseHoversAndClicksThroughTheInnerButton) {
    button_->set_position({100, 100});
    run_frames(1);
    // With the button at (100, 100), this point lies 50 right of its corner and 20 below, inside
    // it.
    ff::test::push_mouse_motion(150, 120);
    run_frames(1);
    EXPECT_TRUE(button_->is_hovering());
    ff::test::push_mouse_button(SDL_BUTTON_LEFT, true, 150, 120);
    ff::test::push_mouse_button(SDL_BUTTON_LEFT, false, 150, 120);
    // One frame more than for a joypad press, as the mouse events have to be taken in first.
    run_frames(PRESSED_FRAMES + 1);
    EXPECT_EQ(presses_, 1);
    ff::test::push_mouse_motion(700, 600);
    run_frames(1);
    EXPECT_FALSE(button_->is_hovering());
}

TEST_F(ButtonTest, HoverLightsOnceAndHoverOffOnlyAfterAHover) {
    // Nothing is lit yet, so there is nothing to fade and no animation may start.
    button_->hover_off();
    EXPECT_FALSE(hover_player()->is_playing());
    button_->hover();
    EXPECT_TRUE(button_->is_hovering());
    // Waits until the animation has ended, so that the alpha read is its final value and not one
    // on the way.
    run_frames(int(std::ceil(Button_Normal::HOVER_SECONDS * 60)) + 1);
    EXPECT_EQ(button_->get_node_as<Control>("Frame_2")->get_modulate().a, 1);
    button_->hover_off();
    EXPECT_FALSE(button_->is_hovering());
    run_frames(int(std::ceil(Button_Normal::HOVER_SECONDS * 60)) + 1);
    EXPECT_EQ(button_->get_node_as<Control>("Frame_2")->get_modulate().a, 0);
}

}  // namespace
}  // namespace ff::game::test
