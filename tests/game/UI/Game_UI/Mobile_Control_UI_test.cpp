// The touch layer of the real player's display, with fingers pushed through
// SDL: the buttons' opacity and actions, the backpack button setting the
// layer aside while the device screen is open, the prop stick's hold, and
// the instruction panel's wrapping pages.
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Label.h"
#include "game/Character/Prop_Use_System.h"
#include "game/Maps/Global.h"
#include "game/UI/Game_UI/Mobile_Control_UI/Mobile_Control_UI.h"
#include "game/UI/Game_UI/Mobile_Control_UI/Mobile_Normal_Button.h"
#include "game/UI/Game_UI/Mobile_Control_UI/Movement_Control_UI.h"
#include "game/UI/Game_UI/Mobile_Control_UI/Operation_Instruction_UI.h"
#include "game/UI/Game_UI/Mobile_Control_UI/Prop_Use_Button.h"
#include "game/UI/PlayerUI.h"
#include "tests/game/Character/Player_Fixture.h"
#include "tests/support/SdlEvents.h"

namespace ff::game::test {
namespace {

using ff::test::push_finger;

// The layer is tested on a real player in a room. Fingers go in as SDL events and pass through the
// normal input path, so hit areas and finger ids count as they do in play.
class MobileControlTest : public PlayerRoomTest {
protected:
    void SetUp() override {
        // Comes before the base set-up, so the player's display is built and shown with touch
        // already on.
        Input::set_touch_forced(true);
        PlayerRoomTest::SetUp();
        // The room's player has to be known to Global, through which some of the buttons work.
        global().Player = player_->get_instance_id();
        controls_ = dynamic_cast<Mobile_Control_UI*>(player_->UI->Mobile_Control_UI);
        ASSERT_NE(controls_, nullptr);
        // Shows the display, and the touch layer with it, since a hidden control would not take a
        // finger.
        player_->UI->show_UI();
        run_frames(1);
    }
    void TearDown() override {
        // The forced touch is a static setting of Input and would otherwise carry over into later
        // tests.
        Input::set_touch_forced(false);
        PlayerRoomTest::TearDown();
    }
    void finger(Uint32 type, SDL_FingerID id, Vector2 at) {
        // SDL gives finger positions as fractions of the window, so pixels are divided by 1280 and
        // 720: the point (640, 180) becomes 0.5 and 0.25. The frame afterwards lets the event be
        // handled.
        push_finger(type, id, float(at.x / 1280), float(at.y / 720));
        run_frames(1);
    }
    Control* part(const char* name) { return dynamic_cast<Control*>(controls_->get_node(name)); }
    Vector2 centre(const char* name) { return part(name)->get_global_rect().get_center(); }
    // Down and up use the same finger id, as a release is matched to its press by the id.
    void tap(const char* name) {
        finger(SDL_FINGERDOWN, 5, centre(name));
        finger(SDL_FINGERUP, 5, centre(name));
    }
    Mobile_Control_UI* controls_ = nullptr;
};

TEST_F(MobileControlTest, AButtonBrightensWhileHeldExceptThePauseButton) {
    struct Case {
        const char* name;
        double held;
    };
    // The pause button is the exception: its opacity stays at 0.5 while it is held.
    for (const Case& c : {Case{"Reload_Button", 0.9}, Case{"SwitchGun_Button", 0.9}, Case{"Pause_Button", 0.5}}) {
        Control* button = part(c.name);
        EXPECT_DOUBLE_EQ(button->get_modulate().a, 0.5) << c.name;
        finger(SDL_FINGERDOWN, 5, centre(c.name));
        EXPECT_DOUBLE_EQ(button->get_modulate().a, c.held) << c.name;
        finger(SDL_FINGERUP, 5, centre(c.name));
        EXPECT_DOUBLE_EQ(button->get_modulate().a, 0.5) << c.name;
        // A tap on the pause button can pause the tree. It is resumed here so the following frames
        // run normally.
        if (tree().is_paused()) global().ESC_pressed();
        run_frames(1);
    }
}

TEST_F(MobileControlTest, PauseAndManualShootReachGlobalAndThePlayer) {
    log().clear();
    tap("Pause_Button");
    EXPECT_TRUE(log().contains("按下Esc键"));
    // Resumed before the second half, because a paused game would not be a fair place to test the
    // shot.
    if (tree().is_paused()) global().ESC_pressed();
    run_frames(1);
    int shots = 0;
    global().signal_action_shoot.connect(controls_, [&shots] { ++shots; });
    EXPECT_FALSE(part("Manual_Shoot_Button")->is_visible());
    // The button is hidden at first and has to be shown before a finger can hit it.
    controls_->show_shoot_button();
    tap("Manual_Shoot_Button");
    EXPECT_EQ(shots, 1);
}

TEST_F(MobileControlTest, TheBackpackButtonSetsTheWorldButtonsAsideWhileTheDeviceScreenIsOpen) {
    auto* stick = dynamic_cast<Movement_Control_UI*>(part("Movement_Control_UI"));
    // Opens the device screen. The backpack button itself stays usable, since the same tap closes
    // the screen again further down.
    tap("Backpack_Button");
    ASSERT_TRUE(player_->DeviceUI_is_showed);
    for (const char* name : {"Roll_Button", "Manual_Shoot_Button", "Prop_Use_Button"})
        EXPECT_FALSE(part(name)->is_visible()) << name;
    EXPECT_FALSE(stick->Available);
    // A point that belongs to the movement stick's side of the screen. With Available off, the
    // touch must not start a movement.
    finger(SDL_FINGERDOWN, 1, {300, 300});
    EXPECT_FALSE(stick->Pressed);
    // Lifts the finger, so it is not still down when the stick becomes available again.
    finger(SDL_FINGERUP, 1, {300, 300});
    tap("Backpack_Button");
    ASSERT_FALSE(player_->DeviceUI_is_showed);
    // Closing shows all three again, including the manual shoot button, which is hidden right
    // after the set-up.
    for (const char* name : {"Roll_Button", "Manual_Shoot_Button", "Prop_Use_Button"})
        EXPECT_TRUE(part(name)->is_visible()) << name;
    EXPECT_TRUE(stick->Available);
}

TEST_F(MobileControlTest, ThePropStickAimsOnlyWhileItsButtonIsHeldAndCancelsOnRelease) {
    Prop_Use_Button* prop = controls_->Prop_Use_Button;
    ASSERT_NE(prop, nullptr);
    int starts = 0, cancels = 0;
    auto* hand = player_->get_node_as<Prop_Use_System>("Prop_Use_System");
    // The start is signalled by the player's prop system but the cancel by the player, so each is
    // counted at its own source.
    hand->signal_start_use_prop.connect(controls_, [&starts] { ++starts; });
    player_->signal_cancel_prop_use.connect(controls_, [&cancels] { ++cancels; });
    EXPECT_FALSE(prop->Available);
    // The prop button's own position is used as the touch point, and the drag below is measured
    // from it.
    const Vector2 at = prop->get_global_position();
    finger(SDL_FINGERDOWN, 3, at);
    EXPECT_TRUE(prop->Available);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(prop->get_node_as<Control>("JoyStick")->is_visible());
    // A pull straight to the left, so the aim should be about (-1, 0): the length of 120 pixels
    // does not matter beyond full deflection.
    finger(SDL_FINGERMOTION, 3, at + Vector2(-120, 0));
    run_frames(1);
    EXPECT_NEAR(player_->Controller_Aim.x, -1, 1e-3);
    // Released at the dragged point and not on the button. The finger still belongs to the stick,
    // so letting go ends the hold and cancels.
    finger(SDL_FINGERUP, 3, at + Vector2(-120, 0));
    EXPECT_FALSE(prop->Available);
    EXPECT_FALSE(prop->get_node_as<Control>("JoyStick")->is_visible());
    EXPECT_EQ(cancels, 1);
}

TEST_F(MobileControlTest, WithoutATouchScreenTheLayerStaysHiddenWithTheDisplay) {
    // Touch is turned off after the layer was built. Hiding and showing the display makes it look
    // at the setting again.
    Input::set_touch_forced(false);
    player_->UI->hide_UI();
    player_->UI->show_UI();
    EXPECT_FALSE(controls_->is_visible());
}

TEST_F(MobileControlTest, TheInstructionPagesWrapBothWays) {
    auto* panel = SceneRegistry::get().instance_as<Operation_Instruction_UI>(
        "UI/Game_UI/Mobile_Control_UI/Operation_Instruction_UI");
    ASSERT_NE(panel, nullptr);
    root()->add_child(panel);
    run_frames(1);
    auto* text = panel->get_node_as<Label>("Text");
    EXPECT_EQ(text->get_text(), String("K_Operation_Instruction_M_01"));
    // Current_Num counts from 0 while the text keys count from 01, so two steps from the start
    // reach number 2 and key 03.
    panel->next();
    panel->next();
    EXPECT_EQ(text->get_text(), String("K_Operation_Instruction_M_03"));
    // There are three pages, so the step after number 2 leads back to 0.
    panel->next();
    EXPECT_EQ(panel->Current_Num, 0);
    // Backwards from 0 goes to the last page, number 2.
    panel->last();
    EXPECT_EQ(panel->Current_Num, 2);
    EXPECT_EQ(text->get_text(), String("K_Operation_Instruction_M_03"));
    // A page set from outside shows once asked, wrapped like the buttons.
    panel->Current_Num = 4;
    panel->show_ins();
    // 4 wraps round three pages to 1, which shows the key ending in 02.
    EXPECT_EQ(panel->Current_Num, 1);
    EXPECT_EQ(text->get_text(), String("K_Operation_Instruction_M_02"));
}

}  // namespace
}  // namespace ff::game::test
