// Global's bullet time, input bus, screen focus and pause, played through the
// game's real start-up and the player's real scene.
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/render/Camera2D.h"
#include "engine/render/View.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Tween.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/GameUI.h"
#include "game/UI/MainMenu.h"
#include "game/UI/Multiplayer_UI/Chat_Console.h"
#include "game/UI/PauseMenu.h"
#include "engine/ui/Label.h"
#include "tests/game/GameFixture.h"
#include "tests/support/SdlEvents.h"

#include <SDL_gamecontroller.h>

#include <cmath>
#include <vector>

namespace ff::game::test {

// A screen as the focus protocol expects one: a name and quit().
class Test_Screen : public Node {
    FF_CLASS(Test_Screen, Node)
public:
    // Registered by name because the class is a plain Node, with no screen type through which
    // quit() could be reached.
    static void bind(ClassInfo& c) { c.method("quit", &Test_Screen::quit, CALL_SCRIPT); }
    int quits = 0;
    // Only counts and closes nothing, so a test can see which screen was asked to quit and how
    // often.
    void quit() { ++quits; }
};
FF_IMPLEMENT_CLASS(Test_Screen)

namespace {

class GlobalInput : public GameFixture {
protected:
    void SetUp() override {
        // The base set-up comes first; one frame then lets the opening scene settle before a test
        // reads it or starts a game.
        GameFixture::SetUp();
        run_frames(1);
    }
    Character_Player_Control* player() { return global().get_player(); }
    void new_game() {
        global().start_teach_level();
        run_frames(1);
        ASSERT_NE(player(), nullptr);
        ASSERT_NE(player()->Player_Camera, nullptr);
        // The teaching opening lays the player asleep and zooms in; these
        // tests start with him up and the camera at rest.
        if (auto* tween = dynamic_cast<Tween*>(player()->get_node_or_null("Tween"))) tween->remove_all();
        // Follows the removal of the tweens, which would otherwise go on writing the zoom over
        // this value.
        player()->Player_Camera->set_zoom({1, 1});
        player()->change_state(Character_Player_Basic::NORMAL);
    }
    double time_scale() { return tree().get_time_scale(); }
    double zoom() { return player()->Player_Camera->get_zoom().x; }
    // Press and release are queued together and handled in the same frame, so a tap is one press
    // and never a held key.
    void tap(SDL_Keycode key) {
        ff::test::push_key(key, true);
        ff::test::push_key(key, false);
        run_frames(1);
    }
    bool paused() { return tree().is_paused(); }
    bool pause_menu_shown() { return global().UI->PauseMenu->is_visible(); }
};

// The remaining way shrinks to 96 % each physics step.
TEST_F(GlobalInput, BulletTimeEasesTheSpeedAndTheZoomStepByStep) {
    new_game();
    global().enter_bullet_time(player());
    int steps = 0;
    for (int n : {1, 17, 57}) {
        // The n are totals, so this runs 1, then 16, then 40 frames.
        run_frames(n - steps);
        steps = n;
        // Speed runs from 1 to 0.2 and zoom from 1 to 0.8, both by the same share. After 1 step
        // 0.96 of the way is left, giving 0.968 and 0.992; after 17 about half is left, giving
        // roughly 0.6 and 0.9.
        const double left = std::pow(0.96, n);
        EXPECT_NEAR(time_scale(), 0.2 + 0.8 * left, 1e-9) << n;
        EXPECT_NEAR(zoom(), 0.8 + 0.2 * left, 1e-9) << n;
    }
    // Out of the normal state the zoom is left alone; the speed still eases.
    player()->state = Character_Player_Basic::DISABLE;
    const double held = zoom();
    const double before = time_scale();
    run_frames(5);
    EXPECT_EQ(zoom(), held);
    EXPECT_LT(time_scale(), before);
}

TEST_F(GlobalInput, OnlineBulletTimeKeepsTheCamera) {
    new_game();
    // Online only for the length of the call, because the targets are chosen on entering. No frame
    // runs while the flag is set.
    network().In_Online_Game = true;
    global().enter_bullet_time(player());
    network().In_Online_Game = false;
    // These are the targets that the easing moves towards, so they can be read at once, without
    // stepping.
    EXPECT_EQ(global().Timer_Scale, 0.2);
    EXPECT_EQ(global().Camera_Scale, (Vector2{1, 1}));
}

TEST_F(GlobalInput, OnlyTheLastPlayerOutOfBulletTimeEndsIt) {
    new_game();
    // A bare Node will do, since bullet time is entered and left by node and needs nothing of a
    // player from it.
    Node* second = root()->add_new<Node>("Second_Player");
    global().enter_bullet_time(player());
    global().enter_bullet_time(second);
    // Entering twice must leave one entry, or a single quit would not be enough to take this
    // player out.
    global().enter_bullet_time(second);
    EXPECT_EQ(global().In_BulletTime_Player_List.size(), 2u);
    global().quit_bullet_time(second);
    global().quit_bullet_time(second);  // the second leave is no one else's
    EXPECT_TRUE(global().isInBulletTime);
    EXPECT_EQ(global().Timer_Scale, 0.2);
    EXPECT_EQ(global().Camera_Scale, (Vector2{0.8, 0.8}));
    global().quit_bullet_time(player());
    EXPECT_FALSE(global().isInBulletTime);
    EXPECT_EQ(global().Timer_Scale, 1);
    EXPECT_EQ(global().Camera_Scale, (Vector2{1, 1}));

    // A player freed in bullet time does not hold the game slow.
    global().enter_bullet_time(second);
    second->free();
    // Freeing sends no quit, so the leftover entry is found and dropped during the next frame, and
    // the targets go back to 1 with it.
    run_frames(1);
    EXPECT_FALSE(global().isInBulletTime);
    EXPECT_TRUE(global().In_BulletTime_Player_List.empty());
    EXPECT_EQ(global().Timer_Scale, 1);
}

TEST_F(GlobalInput, TheMenuEndsBulletTimeForTheNextGame) {
    new_game();
    global().enter_bullet_time(player());
    // Ten steps leave about 0.66 of the way, so the speed is near 0.73, clearly slow before the
    // menu is opened.
    run_frames(10);
    ASSERT_LT(time_scale(), 0.9);
    global().back_to_mainmenu();
    ASSERT_TRUE(run_until([&] { return dynamic_cast<MainMenu*>(global().get_current_scene()) != nullptr; }, 10));
    // Exactly 1, which easing at 4 % a step could not reach within the ten frames allowed: the
    // menu sets the speed outright.
    EXPECT_EQ(time_scale(), 1);
    EXPECT_FALSE(global().isInBulletTime);
    new_game();
    // Time enough for a leftover target to show itself by pulling the speed or the zoom away from
    // 1.
    run_frames(30);
    EXPECT_EQ(time_scale(), 1);
    EXPECT_EQ(zoom(), 1);
}

// ---- cancel, focus and pause ----

TEST_F(GlobalInput, CancelWithoutAPlayerDoesNothing) {
    tap(SDLK_ESCAPE);
    EXPECT_TRUE(log().contains("按下Esc键"));
    EXPECT_FALSE(paused());
    EXPECT_FALSE(pause_menu_shown());
}

TEST_F(GlobalInput, CancelPausesAndContinuesTheGame) {
    new_game();
    tap(SDLK_ESCAPE);
    EXPECT_TRUE(paused());
    EXPECT_TRUE(pause_menu_shown());
    // It and its dimming cover the screen, anchored to the layer's full rect.
    EXPECT_EQ(global().UI->PauseMenu->get_rect(), Rect2(Vector2(), logical_size()));
    const auto* backdrop = global().UI->PauseMenu->get_node_as<Control>("Backdrop");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->get_rect(), Rect2(Vector2(), logical_size()));
    EXPECT_TRUE(global().UI->isPaused);

    tap(SDLK_ESCAPE);
    // The tree runs again at once, while GameUI's own flag stays set for the grace period.
    EXPECT_FALSE(paused());
    EXPECT_FALSE(pause_menu_shown());
    // The gun holds fire for a tenth of a second more.
    EXPECT_TRUE(global().UI->isPaused);
    // At a tenth of a second this is seven frames: six for the grace period and one for the step
    // that clears the flag.
    run_frames(int(GameUI::CONTINUE_GRACE_SECONDS * 60) + 1);
    EXPECT_FALSE(global().UI->isPaused);
    tap(SDLK_ESCAPE);
    EXPECT_TRUE(paused());
}

TEST_F(GlobalInput, CancelClosesTheScreenInFocusWithoutPausing) {
    new_game();
    auto* first = root()->add_new<Test_Screen>("First_Screen");
    auto* second = root()->add_new<Test_Screen>("Second_Screen");
    global().open_UI(first);
    // Takes the focus from the first screen without asking it to quit.
    global().open_UI(second);
    EXPECT_EQ(object_cast<Node>(global().Current_UI), second);
    EXPECT_TRUE(log().contains("打开UI界面Second_Screen"));
    tap(SDLK_ESCAPE);
    EXPECT_EQ(second->quits, 1);
    EXPECT_EQ(first->quits, 0);
    // Focus is not handed back to the first screen, although that one was never closed.
    EXPECT_FALSE(global().in_UI);
    EXPECT_FALSE(paused());

    // A screen freed without closing leaves only the flag to clear.
    global().open_UI(first);
    first->free();
    // The focus still refers to the freed screen, so this must clear in_UI without calling quit()
    // on it.
    global().quit_current_UI();
    EXPECT_FALSE(global().in_UI);
}

TEST_F(GlobalInput, AKeyOnCancelAndTheDPadOnlyCancels) {
    new_game();
    InputMap& map = InputMap::get_singleton();
    // One key is bound to two actions, so a single press could both pause and move down. Cancel
    // has to use up the event before the pad action sees it.
    map.action_add_event("ui_cancel", std::make_shared<InputEventKey>('K', true));
    map.action_add_event("D_Pad_down", std::make_shared<InputEventKey>('K', true));
    int downs = 0, interacts = 0;
    global().signal_action_down.connect([&downs] { ++downs; });
    global().signal_action_interact.connect([&interacts] { ++interacts; });
    tap(SDLK_k);
    EXPECT_EQ(downs, 0);
    EXPECT_TRUE(paused());
    // The bus keeps working under the pause.
    tap(SDLK_e);
    EXPECT_EQ(interacts, 1);
    // With cancel unbound the same key reaches the other action, which shows that the earlier
    // silence came from cancel and not from a faulty binding. The game is still paused here.
    map.action_erase_events("ui_cancel");
    tap(SDLK_k);
    EXPECT_EQ(downs, 1);
}

// ---- controllers ----

TEST_F(GlobalInput, APadThatComesAndGoesIsAnnouncedOnce) {
    auto* menu = dynamic_cast<MainMenu*>(global().get_current_scene());
    ASSERT_NE(menu, nullptr);
    std::vector<bool> changes;
    // Keeps each announcement in order, so a repeated one would show as an extra element.
    global().signal_controller_connection_change.connect([&changes](bool on) { changes.push_back(on); });
    Input::get_singleton().joy_connection_changed(0, true, "Pad");
    // A pad is already connected, so this one changes nothing that is announced.
    Input::get_singleton().joy_connection_changed(1, true, "Second Pad");
    EXPECT_TRUE(global().Joy_Connected);
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_TRUE(menu->Joypad_Select_Mode);
    EXPECT_EQ(log().count("手柄接入"), 1);

    Input::get_singleton().joy_connection_changed(0, false);
    EXPECT_TRUE(global().Joy_Connected);  // the second pad is still there
    // Only the loss of the last pad is a change, and it also takes the menu out of its pad
    // selection.
    Input::get_singleton().joy_connection_changed(1, false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(menu->Joypad_Select_Mode);

    new_game();
    Input::get_singleton().joy_connection_changed(0, true, "Pad");
    // Checked first, because back() on an empty list is undefined.
    ASSERT_FALSE(global().UI->Chat_Console->lines().empty());
    EXPECT_EQ(global().UI->Chat_Console->lines().back()->get_text(), "手柄接入 Controller_Connected");
}

TEST_F(GlobalInput, TheSticksReachTheBusEveryStepEvenWhilePaused) {
    new_game();
    std::vector<Vector2> moves, aims;
    global().signal_action_move.connect([&moves](Vector2 v) { moves.push_back(v); });
    global().signal_action_aim.connect([&aims](Vector2 v) { aims.push_back(v); });
    run_frames(3);
    // Without a pad the bus stays quiet altogether; it does not send zero vectors.
    EXPECT_TRUE(moves.empty());  // no controller: nothing

    Input::get_singleton().joy_connection_changed(0, true, "Pad");
    tree().push_input(std::make_shared<InputEventJoypadMotion>(SDL_CONTROLLER_AXIS_LEFTX, 0.9));
    tree().push_input(std::make_shared<InputEventJoypadMotion>(SDL_CONTROLLER_AXIS_RIGHTY, -0.9));
    // Paused after the stick events are queued, so what follows is produced entirely under the
    // pause.
    global().Pause();
    ASSERT_TRUE(paused());
    run_frames(4);
    // Four frames give exactly four signals for each stick, although each axis sent only one
    // event: the held position is sent again every step.
    ASSERT_EQ(moves.size(), 4u);
    ASSERT_EQ(aims.size(), 4u);
    EXPECT_GT(moves.back().x, 0.5);
    EXPECT_EQ(moves.back().y, 0);
    EXPECT_LT(aims.back().y, -0.5);
    // A stick's vector never exceeds length 1; the small margin is for rounding.
    EXPECT_LE(moves.back().length(), 1.0 + 1e-9);
}

}  // namespace
}  // namespace ff::game::test
