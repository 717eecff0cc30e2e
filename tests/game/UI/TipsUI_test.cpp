// The offer tip and the fire alert on the real player's display.
#include "engine/input/InputMap.h"
#include "engine/input/Keys.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/UI/TipsUI.h"
#include "tests/game/UI/Display_Fixture.h"

#include <memory>

namespace ff::game::test {
namespace {

class Tips : public DisplayTest {
protected:
    TipsUI& tips() { return *ui->TipsUI; }
    AnimationPlayer& alert() { return *tips().get_node_as<AnimationPlayer>("Urgent_Animation"); }
    // The label name is joined to its parent's path, so urgent("Urgent_Key_Label") reads the node
    // "Urgent_Tip/Urgent_Key_Label".
    String urgent(const char* label) { return tips().get_node_as<Label>(cat("Urgent_Tip/", label))->get_text(); }
};

// The "E" passed in is only a fallback. The same call is repeated while the bindings change from a
// key, to no key, to nothing at all, and the shown name has to follow.
TEST_F(Tips, TheTipNamesTheCurrentInteractKeyAndTheMessage) {
    ASSERT_NE(ui->TipsUI, nullptr);
    EXPECT_FALSE(tips().is_tip_shown());
    tips().show_tips("E", "K_GetUp");
    EXPECT_TRUE(tips().is_tip_shown());
    EXPECT_EQ(tips().shown_key(), "E");
    EXPECT_EQ(tips().shown_message(), "K_GetUp");
    ASSERT_TRUE(InputMap::get_singleton().action_rebind("interact", std::make_shared<InputEventKey>('F', true)));
    tips().show_tips("E", "K_GetUp");
    EXPECT_EQ(tips().shown_key(), "F");
    // A controller's button names it when no key is left; with nothing bound the caller's name stands.
    InputMap& map = InputMap::get_singleton();
    // This is the test's own copy of the list, so the events are still there to add back after the
    // erase below.
    const auto bound = map.get_action_list("interact");
    map.action_erase_events("interact");
    for (const auto& e : bound)
        if (!dynamic_cast<const InputEventKey*>(e.get())) map.action_add_event("interact", e);
    tips().show_tips("E", "K_GetUp");
    // This matches only if the first event of the old list is one of those added back, so the
    // rebind above must leave a non-key event at the front.
    EXPECT_EQ(tips().shown_key(), bound.front()->as_text());
    map.action_erase_events("interact");
    tips().show_tips("E", "K_GetUp");
    EXPECT_EQ(tips().shown_key(), "E");
}

TEST_F(Tips, ThePlayersOwnOfferShowsAndHidesAfterItsAnimation) {
    player_->Receive_Tips("E", "Interactive_Building", "K_Open");
    EXPECT_TRUE(tips().is_tip_shown());
    EXPECT_EQ(tips().shown_message(), "K_Open");
    player_->Hide_Tips();
    EXPECT_TRUE(tips().is_tip_shown());  // "Hide" plays first
    // The extra 0.05 s is three frames at 60 per second, enough to step past the end of the
    // animation.
    run_seconds(TipsUI::SHOW_SECONDS + 0.05);
    EXPECT_FALSE(tips().is_tip_shown());
}

TEST_F(Tips, TappingTheTipInteractsAsThePlayer) {
    int presses = 0;
    // Counting the player's signal, not the button's, covers the whole way from the tap to the
    // player.
    player_->signal_interact_pressed.connect([&] { ++presses; });
    tips().show_tips("E", "K_GetUp");
    run_seconds(TipsUI::SHOW_SECONDS + 0.05);
    // The centre is taken once the show animation has had its time, and it is kept so the second
    // tap lands on the same spot after the tip is hidden.
    const Vector2 at = tips().get_node_as<Button>("Normal_Tip/Interact_Button")->get_global_rect().get_center();
    // A press and a release make one tap, so the count has to be 1 and not 2.
    for (bool pressed : {true, false})
        tree().push_input(std::make_shared<InputEventMouseButton>(MOUSE_BUTTON_LEFT, pressed, at));
    run_frames(1);
    EXPECT_EQ(presses, 1);
    // A hidden tip takes no tap.
    tips().hide_tips();
    run_seconds(TipsUI::SHOW_SECONDS + 0.05);
    for (bool pressed : {true, false})
        tree().push_input(std::make_shared<InputEventMouseButton>(MOUSE_BUTTON_LEFT, pressed, at));
    run_frames(1);
    EXPECT_EQ(presses, 1);
}

TEST_F(Tips, TheFireAlertAnimatesOnceUntilItIsHidden) {
    tips().show_fire_tips();
    EXPECT_TRUE(tips().Urgent_Tip_has_Showed);
    EXPECT_TRUE(tips().is_urgent_tip_shown());
    EXPECT_EQ(urgent("Urgent_Label"), "K_Roll_to_put_out_Fire");
    EXPECT_EQ(urgent("Urgent_Key_Label"), "Space");
    // Stopping halfway gives a position well away from 0, so a restart by the second call would
    // fail the equality below.
    run_seconds(TipsUI::ALERT_SECONDS / 2);
    const double at = alert().get_current_animation_position();
    tips().show_fire_tips();  // a second call does not start it again
    EXPECT_EQ(alert().get_current_animation(), "Show_Alert");
    EXPECT_DOUBLE_EQ(alert().get_current_animation_position(), at);
    // Together with the half above, 1.5 times ALERT_SECONDS has now run. Show_Alert is over and
    // "Urgent_Tip" has taken its place.
    run_seconds(TipsUI::ALERT_SECONDS);
    EXPECT_EQ(alert().get_current_animation(), "Urgent_Tip");

    tips().hide_urgent_tips();
    EXPECT_FALSE(tips().Urgent_Tip_has_Showed);
    EXPECT_FALSE(tips().is_urgent_tip_shown());
    EXPECT_FALSE(alert().is_playing());
    // Hiding clears Urgent_Tip_has_Showed, so this call counts as a first one again and begins
    // with Show_Alert instead of going back to "Urgent_Tip".
    tips().show_fire_tips();
    EXPECT_TRUE(tips().is_urgent_tip_shown());
    EXPECT_EQ(alert().get_current_animation(), "Show_Alert");
}

TEST_F(Tips, BurningShowsTheAlertAndStoppingHidesIt) {
    // No frames run anywhere in this test, so the alert's state has to change inside the calls
    // themselves.
    player_->on_fire();
    EXPECT_TRUE(tips().is_urgent_tip_shown());
    player_->stop_fire();
    EXPECT_FALSE(tips().is_urgent_tip_shown());
    // The display's own pair reaches the same alert.
    ui->show_fire_tips();
    EXPECT_TRUE(tips().Urgent_Tip_has_Showed);
    ui->hide_urgent_tips();
    EXPECT_FALSE(tips().Urgent_Tip_has_Showed);
}

}  // namespace
}  // namespace ff::game::test
