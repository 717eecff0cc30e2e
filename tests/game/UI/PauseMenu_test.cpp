// The interface root's pause and its menu under the real Global, with the
// real player and its gun in a small room: pausing, the situation table,
// controller walking, leaving for the main menu and the captured backdrop.
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/TextureRect.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/GameOverMenu.h"
#include "game/UI/GameUI.h"
#include "game/UI/PauseMenu.h"
#include "tests/game/Prop/Weapon/Weapon_Fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace ff::game::test {
namespace {

constexpr int PRESSED_FRAMES = int(std::ceil(Button_Normal::PRESSED_SECONDS * 60)) + 1;
// The time after continuing during which isPaused stays set and the guns hold fire, in whole
// frames.
constexpr int GRACE_FRAMES = int(std::ceil(GameUI::CONTINUE_GRACE_SECONDS * 60));

class PauseTest : public WeaponTest {
protected:
    // The tests act on the Global's own interface and player, so this confirms that the fixture's
    // player is the one Global knows before any pausing.
    void SetUp() override {
        WeaponTest::SetUp();
        ui_ = global().UI;
        ASSERT_NE(ui_, nullptr);
        menu_ = ui_->PauseMenu;
        ASSERT_NE(menu_, nullptr);
        ASSERT_EQ(global().get_player(), player_);
    }
    // The held action and the two network flags are set by hand in these tests. They are put back
    // before the base fixture tears down, so a test that stopped halfway leaves nothing behind.
    void TearDown() override {
        Input::get_singleton().action_release("shoot");
        network().In_Online_Game = false;
        network().is_Server = false;
        WeaponTest::TearDown();
    }
    bool paused() { return tree().is_paused(); }
    // Shots fired while "shoot" is held for `frames` frames.
    int shots_while_held(int frames) {
        int shots = 0;
        // Counts shots through the gun's signal. The handler refers to the local counter, so it
        // must be disconnected before this returns.
        auto heard = guns_->signal_shoot.connect([&](Vector2, Vector2, double) { ++shots; });
        Input::get_singleton().action_press("shoot");
        run_frames(frames);
        Input::get_singleton().action_release("shoot");
        run_frames(1);
        heard.disconnect();
        return shots;
    }
    // The names in the order the controller steps through them, which the table below compares as
    // a whole.
    std::vector<std::string> walkable() const {
        std::vector<std::string> names;
        for (const Button_Normal* b : menu_->Button_List) names.push_back(b->get_name());
        return names;
    }
    Button_Normal* button(const char* name) { return menu_->button(name); }
    GameUI* ui_ = nullptr;
    PauseMenu* menu_ = nullptr;
};

TEST_F(PauseTest, OfflineThePauseStopsTheGameAndTheGunHoldsFireThroughTheGrace) {
    arm("W0");
    run_frames(30);
    global().ESC_pressed();
    EXPECT_TRUE(paused());
    EXPECT_TRUE(menu_->is_visible());
    EXPECT_TRUE(ui_->isPaused);
    EXPECT_TRUE(guns_->Ceasefire);
    EXPECT_TRUE(log().contains("暂停"));
    // The menu keeps running under the paused tree: a controller press plays
    // its "Pressed" and continues the game.
    global().signal_action_interact.emit();
    // These frames pass while the tree is paused; the button's animation has to run regardless, or
    // the game could not be continued.
    run_frames(PRESSED_FRAMES);
    EXPECT_FALSE(paused());
    EXPECT_FALSE(menu_->is_visible());
    EXPECT_TRUE(log().contains("解除暂停"));
    // The tree runs again, yet isPaused stays set through the grace time, so the press that
    // continued the game does not also fire the gun.
    EXPECT_TRUE(ui_->isPaused);
    // Holding for GRACE_FRAMES - 3 and one frame for the release make GRACE_FRAMES - 2. The 3 that
    // follow end one frame past the grace time, when firing must work again.
    EXPECT_EQ(shots_while_held(GRACE_FRAMES - 3), 0);
    run_frames(3);
    EXPECT_FALSE(ui_->isPaused);
    EXPECT_FALSE(guns_->Ceasefire);
    EXPECT_GT(shots_while_held(3), 0);
}

TEST_F(PauseTest, CancelAgainContinuesTheGame) {
    global().ESC_pressed();
    ASSERT_TRUE(paused());
    global().ESC_pressed();
    EXPECT_FALSE(paused());
    EXPECT_FALSE(menu_->is_visible());
    run_frames(GRACE_FRAMES + 1);
    EXPECT_FALSE(ui_->isPaused);
}

// One combination of online, host and mission, with the button states and the controller's list it
// must lead to.
struct Situation {
    const char* name;
    bool online, host, mission;
    bool disconnect_shown, disconnect_enabled, checkpoint_enabled;
    std::vector<std::string> walkable;
};

TEST_F(PauseTest, TheSituationSetsTheTwoButtonsAndWhatTheControllerWalks) {
    // Being on the controller's list is not the same as being enabled. Offline and on the host a
    // checkpoint button that cannot be used is left out, but on a client it stays in the list
    // although it is disabled.
    const Situation table[] = {
        {"offline, mission", false, false, true, false, false, true,
         {"Continue", "Last_Checkpoint", "Options", "Main_Menu"}},
        {"offline, base", false, false, false, false, false, false, {"Continue", "Options", "Main_Menu"}},
        {"host, mission", true, true, true, true, false, true,
         {"Continue", "Last_Checkpoint", "Options", "Disconnect", "Main_Menu"}},
        {"host, base", true, true, false, true, false, false, {"Continue", "Options", "Disconnect", "Main_Menu"}},
        {"client, mission", true, false, true, true, true, false,
         {"Continue", "Last_Checkpoint", "Options", "Disconnect", "Main_Menu"}},
        {"client, base", true, false, false, true, true, false,
         {"Continue", "Last_Checkpoint", "Options", "Disconnect", "Main_Menu"}},
    };
    for (const Situation& s : table) {
        SCOPED_TRACE(s.name);
        // The situation is set before Pause(), which reads it when it shows the menu; changing it
        // later would leave the old buttons.
        network().In_Online_Game = s.online;
        network().is_Server = s.host;
        global().is_In_Mission_Map = s.mission;
        ui_->Pause();
        EXPECT_EQ(paused(), !s.online);
        EXPECT_EQ(button("Disconnect")->is_visible(), s.disconnect_shown);
        EXPECT_EQ(button("Disconnect")->is_Disabled, !s.disconnect_enabled);
        EXPECT_EQ(button("Last_Checkpoint")->is_Disabled, !s.checkpoint_enabled);
        EXPECT_FALSE(button("Main_Menu")->is_Disabled);
        EXPECT_EQ(walkable(), s.walkable);
        EXPECT_EQ(menu_->Current_Button_Num, 0);
        // The menu and the flags are shared by all rows, so each pause is ended and its grace time
        // run out before the next begins.
        ui_->continue_game();
        run_frames(GRACE_FRAMES + 1);
        ASSERT_FALSE(ui_->isPaused);
    }
}

TEST_F(PauseTest, AtTheBaseTheControllerWalksContinueOptionsAndMainMenuClamped) {
    global().is_In_Mission_Map = false;
    global().Joy_Connected = true;
    ui_->Pause();
    run_frames(1);
    EXPECT_TRUE(button("Continue")->is_hovering());
    // Already at the first button, so up must stay at 0 and not wrap round to the last.
    global().signal_action_up.emit();
    EXPECT_EQ(menu_->Current_Button_Num, 0);
    std::vector<std::string> lit;
    // Four steps over three buttons: the index goes 1, 2, 2, 2 and stops at Main_Menu.
    for (int i = 0; i < 4; ++i) {
        global().signal_action_down.emit();
        lit.push_back(menu_->Button_List[size_t(menu_->Current_Button_Num)]->get_name());
    }
    EXPECT_EQ(lit, (std::vector<std::string>{"Options", "Main_Menu", "Main_Menu", "Main_Menu"}));
    EXPECT_TRUE(button("Main_Menu")->is_hovering());
    EXPECT_FALSE(button("Options")->is_hovering());
    EXPECT_FALSE(button("Continue")->is_hovering());
    // Interact presses the highlighted one; a disabled one ignores it.
    global().signal_action_up.emit();
    button("Options")->set_disabled(true);
    global().signal_action_interact.emit();
    // Waits as long as a real press would take, so a disabled button that acted late would still
    // be caught.
    run_frames(PRESSED_FRAMES);
    auto* options = menu_->get_node_as<CanvasItem>("Option_UI");
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->is_visible());
    button("Options")->set_disabled(false);
    global().signal_action_interact.emit();
    run_frames(PRESSED_FRAMES);
    EXPECT_TRUE(options->is_visible());
    EXPECT_TRUE(paused());
    // Hidden, it hears the controller no more.
    menu_->hide_UI();
    EXPECT_FALSE(global().signal_action_down.is_connected(menu_, &PauseMenu::action_down));
    EXPECT_FALSE(global().signal_action_interact.is_connected(menu_, &PauseMenu::action_interact));
}

// Outside a mission the handler itself refuses, whoever calls it.
TEST_F(PauseTest, LastCheckpointOutsideAMissionDoesNothing) {
    global().is_In_Mission_Map = false;
    ui_->Pause();
    // Calls the handler directly, past the disabled button, so the refusal tested is the handler's
    // own.
    menu_->on_last_checkpoint_pressed();
    run_frames(2);
    EXPECT_FALSE(global().Load_Checkpoint_Mode);
    EXPECT_TRUE(menu_->is_visible());
}

TEST_F(PauseTest, TheMainMenuButtonEndsThePauseBeforeTheMenuLoads) {
    ui_->Pause();
    ASSERT_TRUE(paused());
    button("Main_Menu")->joypad_pressed();
    // Ends the wait the moment the menu hides. The pause must already be over then, while the
    // scene is not yet MainMenu; were the order reversed, the main menu could come up in a paused
    // tree.
    ASSERT_TRUE(run_until([&] { return !menu_->is_visible(); }, PRESSED_FRAMES + 2));
    EXPECT_FALSE(ui_->isPaused);
    EXPECT_FALSE(paused());
    EXPECT_TRUE(button("Main_Menu")->is_Disabled);
    const Node* scene = global().get_current_scene();
    EXPECT_TRUE(!scene || scene->get_name() != "MainMenu");
    ASSERT_TRUE(run_until([&] {
        const Node* s = global().get_current_scene();
        return s && s->get_name() == "MainMenu";
    }));
    EXPECT_FALSE(ui_->isPaused);
    EXPECT_FALSE(paused());
}

TEST_F(PauseTest, HideAllTakesAwayThePauseMenuAndTheGameOverScreenAndContinues) {
    ui_->Pause();
    ui_->GameOverMenu->open(false);
    // Both screens are open, so one call has to close them together. Continuing this way goes
    // through the grace time like any other, and the guns are free after it.
    ui_->hide_all();
    EXPECT_FALSE(menu_->is_visible());
    EXPECT_FALSE(ui_->GameOverMenu->is_visible());
    EXPECT_FALSE(paused());
    run_frames(GRACE_FRAMES + 1);
    EXPECT_FALSE(ui_->isPaused);
    EXPECT_FALSE(guns_->Ceasefire);
}

TEST_F(PauseTest, TheBackdropIsTheFrameOnScreenTakenAsTheMenuShows) {
    ui_->Pause();
    // The picture is not there when Pause() returns; the next drawn frame supplies it, so one
    // frame has to run before the texture is read.
    EXPECT_TRUE(menu_->is_waiting_backdrop());
    run_frames(1);
    EXPECT_FALSE(menu_->is_waiting_backdrop());
    EXPECT_EQ(menu_->get_modulate().a, 1);
    const TextureRef& frame = menu_->get_node_as<TextureRect>("Backdrop")->get_texture();
    ASSERT_NE(frame, nullptr);
    // The fixture's software renderer draws 1280x720.
    EXPECT_EQ(frame->get_size(), Vector2(1280, 720));
}

}  // namespace
}  // namespace ff::game::test
