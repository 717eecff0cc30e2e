// The option button as its scene builds it: one emit per press, only after
// "Press" has played, a lock against quick second clicks, and a disabled
// option that neither lights nor presses, and stays so.
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/BaseButton.h"
#include "game/UI/Shop_UI/Dialogue_Options_Button.h"
#include "tests/game/GameFixture.h"

namespace ff::game::test {
namespace {

using D = Dialogue_Options_Button;
constexpr int FRAMES_PER_SECOND = 60;
// Rounds to the nearest frame: 0.29 s is 17.4 frames and gives 17, 0.31 s is 18.6 and gives 19.
int frames(double seconds) { return int(seconds * FRAMES_PER_SECOND + 0.5); }

class OptionButtonTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        option = D::make("Option", "K_Leave");
        ASSERT_NE(option, nullptr);
        root()->add_child(option);
        // The counter sees what a listener of the option sees, not the inner button's own signal.
        option->signal_button_pressed.connect([this] { ++emitted; });
        run_frames(1);
    }
    BaseButton* inner() { return option->get_node_as<BaseButton>("Button"); }
    // Emits the inner button's signal directly, which the button's disabled flag does not stop.
    // The option's own lock therefore has to swallow the click.
    void click() { inner()->signal_pressed.emit(); }

    D* option = nullptr;
    int emitted = 0;
};

TEST_F(OptionButtonTest, TwoQuickClicksEmitOnceAfterThePress) {
    click();
    click();
    EXPECT_EQ(emitted, 0) << "not at the click";
    EXPECT_TRUE(option->is_Pressed);
    EXPECT_TRUE(inner()->is_disabled());
    // Stops two frames short of the end of the press, where nothing may have been emitted yet; the
    // four frames after it pass that end with room for rounding.
    run_frames(frames(D::PRESS_SECONDS) - 2);
    EXPECT_EQ(emitted, 0);
    run_frames(4);
    EXPECT_EQ(emitted, 1);
    click();
    // With the frames already run this comes to about two past LOCK_SECONDS, counted from the
    // first click, so the lock is over and the swallowed click has not prolonged it.
    run_frames(frames(D::LOCK_SECONDS - D::PRESS_SECONDS));
    EXPECT_EQ(emitted, 1) << "a click during the lock is swallowed";
    EXPECT_FALSE(option->is_Pressed);
    EXPECT_FALSE(inner()->is_disabled());
    option->joypad_pressed();
    run_frames(frames(D::PRESS_SECONDS) + 2);
    EXPECT_EQ(emitted, 2);
}

TEST_F(OptionButtonTest, ADisabledOptionNeitherLightsNorPresses) {
    option->set_disabled();
    run_frames(1);
    EXPECT_TRUE(inner()->is_disabled());
    EXPECT_DOUBLE_EQ(option->get_modulate().a, D::DISABLED_ALPHA);
    option->hover();
    EXPECT_FALSE(option->is_hovering());
    option->joypad_pressed();
    click();
    // Waits out a full lock, so that a late emit would be caught as well.
    run_frames(frames(D::LOCK_SECONDS) + 2);
    EXPECT_EQ(emitted, 0);
    EXPECT_FALSE(option->is_Pressed);
}

TEST_F(OptionButtonTest, AnOptionDisabledDuringItsLockStaysDisabled) {
    click();
    option->set_disabled();
    run_frames(frames(D::LOCK_SECONDS) + 2);
    EXPECT_EQ(emitted, 1) << "the press taken before stands";
    EXPECT_FALSE(option->is_Pressed);
    // The end of the lock would normally enable the button again, and must not do so for a
    // disabled option.
    EXPECT_TRUE(inner()->is_disabled());
}

}  // namespace
}  // namespace ff::game::test
