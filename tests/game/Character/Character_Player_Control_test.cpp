// The local player's controls: sticks and keys to intents, the aim, the shoot
// control, the quick menu and the device screen, its own state table,
// interaction, the chat key and readiness, through the real player scene in
// a small room and, end to end, in the base.
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"
#include "engine/render/View.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/ProgressBar.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/DeviceUI/DeviceUI.h"
#include "game/UI/GameUI.h"
#include "game/UI/Multiplayer_UI/Chat_Console.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Quick_Item_Menu/Quick_Item_Menu.h"
#include "game/UI/TipsUI.h"
#include "tests/game/Character/Player_Fixture.h"
#include "tests/support/SdlEvents.h"

#include <string>

namespace ff::game::test {
namespace {

using P = Character_Player_Basic;
using H = Character_basics::Dir_H_Map;
using V = Character_basics::Dir_V_Map;

// Adds input and sound helpers to the player room. Input here is either an injected key event,
// which key() follows with a frame so the result can be checked at once, or a direct call on the
// player, which some tests check before any frame runs.
class ControlTest : public PlayerRoomTest {
protected:
    // The pressed action lives in the Input singleton, not in the room, so a test that stops early
    // at a failed ASSERT would otherwise leave the trigger held for the next one.
    void TearDown() override {
        Input::get_singleton().action_release("shoot");
        PlayerRoomTest::TearDown();
    }
    // A key pressed (or let go) and seen by the next frame.
    void key(SDL_Keycode sym, bool down) {
        ff::test::push_key(sym, down);
        run_frames(1);
    }
    // Takes two frames, one that sees the key down and one that sees it up, so a toggle has
    // flipped once by the time this returns.
    void tap(SDL_Keycode sym) {
        key(sym, true);
        key(sym, false);
    }
    // Matches a part of the stream's path, so callers pass a bare sound name. The stream is tested
    // for null before its path is read.
    bool ui_sound_playing(const char* name) {
        for (AudioStreamPlayer* p : sound_ui().StreamPlayer_List)
            if (p->is_playing() && p->get_stream() && p->get_stream()->get_path().find(name) != std::string::npos)
                return true;
        return false;
    }
    // Read after a step this gives where the gun is now, a hair away from where the step took it
    // when it set the aim; expect_near absorbs that difference.
    Vector2 gun() const { return player_->GunPosition->get_global_position(); }
    // The aim is taken at the start of the step, before the body settles by
    // a hair on the floor.
    static void expect_near(Vector2 a, Vector2 b) {
        EXPECT_NEAR(a.x, b.x, 1e-6);
        EXPECT_NEAR(a.y, b.y, 1e-6);
    }
};

// ---- sticks ----

TEST_F(ControlTest, SticksOverrideTheKeysOutsideTheirDeadZones) {
    // Each row applies a key and a stick together for one frame, then returns to rest, so no row
    // inherits input from the one before.
    struct Row {
        SDL_Keycode held;  // 0: none
        Vector2 stick;     // as the input map gives it, y down
        H h;
        V v;
    };
    // The input map counts down as positive while the player stores up as positive: a stick y of
    // -0.5 becomes 0.5, which is above 0.4 and gives Up. The 0.35 rows lie past the dead zone but
    // short of 0.4, so S and D still decide there.
    const Row rows[] = {
        {SDLK_d, {0.1, 0}, H::Right, V::Stay},     // inside the dead zone the keys decide
        {0, {0.1, 0.1}, H::Stay, V::Stay},
        {SDLK_a, {0.8, 0}, H::Right, V::Stay},     // pushed right while left is held
        {SDLK_d, {-0.8, 0}, H::Left, V::Stay},
        {0, {0, -0.5}, H::Stay, V::Up},            // an up part above 0.4 jumps
        {0, {0, 0.5}, H::Stay, V::Down},           // below -0.4 goes down
        {SDLK_s, {0, -0.35}, H::Stay, V::Down},    // past the dead zone, under 0.4: the keys
        {SDLK_d, {0, 0.35}, H::Right, V::Stay},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.stick.x << "," << r.stick.y << " key " << r.held);
        // Pushed without running a frame, so the key event and the stick value reach the same
        // step.
        if (r.held) ff::test::push_key(r.held, true);
        player_->set_controller_move(r.stick);
        run_frames(1);
        EXPECT_EQ(player_->Move_Dir_H, r.h);
        EXPECT_EQ(player_->Move_Dir_V, r.v);
        if (r.held) ff::test::push_key(r.held, false);
        player_->set_controller_move(Vector2());
        run_frames(1);
        // The Up row leaves the player in the air. Waiting for the floor, for at most 120 frames,
        // keeps the next row from starting in the middle of a jump.
        ASSERT_TRUE(run_until([this] { return player_->on_Floor; }, 120));
    }
}

// No frame runs in this test: the press signal is emitted from within set_controller_move()
// itself, so the counts can be read straight after the calls.
TEST_F(ControlTest, AnUpwardFlickIsOneJumpPressAndNeedsARestBeforeTheNext) {
    int presses = 0;
    player_->signal_jump_pressed.connect([&presses] { ++presses; });
    // A rest first, so that the push after it counts as a fresh flick.
    player_->set_controller_move(Vector2());
    player_->set_controller_move({0, -0.8});
    // The stick stays up without returning to rest, so these two calls add no press although the
    // up part changes from 0.8 to 0.6 and then 0.9.
    player_->set_controller_move({0.2, -0.6});
    player_->set_controller_move({0, -0.9});
    EXPECT_EQ(presses, 1);
    // The vertical part is stored with its sign turned: -0.9 from the input map is kept as 0.9.
    EXPECT_DOUBLE_EQ(player_->Controller_Move.y, 0.9);
    player_->set_controller_move({0.1, 0.1});
    // A stick inside the dead zone is stored as exactly zero, not as its small raw value, and this
    // rest is what lets the next push count.
    EXPECT_EQ(player_->Controller_Move, Vector2());
    player_->set_controller_move({0, -0.8});
    EXPECT_EQ(presses, 2);
    // Sideways past the dead zone is no flick.
    player_->set_controller_move(Vector2());
    player_->set_controller_move({0.9, -0.2});
    EXPECT_EQ(presses, 2);
}

// Global runs while paused and the pad's stick still reaches the player.
TEST_F(ControlTest, AFlickWhilePausedStillGivesAJumpPressThroughGlobal) {
    int presses = 0;
    player_->signal_jump_pressed.connect([&presses] { ++presses; });
    // Set by hand, so the stick path through Global runs without a real pad being plugged in.
    global().Joy_Connected = true;
    tree().set_pause(true);
    // One paused frame with the stick at rest, so the push that follows is seen as a change.
    run_frames(1);
    Input::get_singleton().action_press("ui_up");
    // The action is held over two frames and must still count as a single flick.
    run_frames(2);
    Input::get_singleton().action_release("ui_up");
    // The pause and the pad flag are put back before the check, so the result is judged with the
    // shared state restored.
    tree().set_pause(false);
    global().Joy_Connected = false;
    EXPECT_EQ(presses, 1);
}

// ---- aim ----

TEST_F(ControlTest, TheAimStartsAtTheGunFollowsTheStickKeepsItAndTheMouseTakesItOver) {
    run_frames(1);
    // With no stick or mouse input yet, the aim lies on the gun itself.
    expect_near(player_->Aim, gun());

    player_->set_controller_aim({0.6, 0.8});
    run_frames(1);
    // The stick gives a direction and the aim lies 600 along it from the gun: (0.6, 0.8) has
    // length 1, so the offset is (360, 480). Unlike the move stick, its y keeps its sign.
    expect_near(player_->Aim, gun() + Vector2(0.6, 0.8) * 600);
    EXPECT_TRUE(player_->Controller_Aim_Input);
    // Inside the dead zone the stick stops counting as input, but the last real direction stays,
    // so letting go does not swing the gun.
    player_->set_controller_aim({0.1, 0});
    run_frames(1);
    EXPECT_FALSE(player_->Controller_Aim_Input);
    expect_near(player_->Aim, gun() + Vector2(0.6, 0.8) * 600);
    // The interface's copy of the aim does not jump to the raw 0.1; after this step it stands at
    // 0.45.
    EXPECT_NEAR(player_->Controller_Aim_UI.x, 0.45, 1e-9);

    ff::test::push_mouse_motion(1000, 200);
    run_frames(1);
    // The expected point is worked out from the same screen position through the current view. It
    // does not depend on the gun, so it can be compared exactly.
    const Vector2 mouse = screen_to_world(tree(), Input::get_singleton().get_mouse_position());
    EXPECT_EQ(player_->Aim, mouse);
    EXPECT_NE(player_->Aim, gun() + Vector2(0.6, 0.8) * 600);
    // The stick resting does not take it back; a push does.
    player_->set_controller_aim(Vector2());
    run_frames(1);
    EXPECT_EQ(player_->Aim, mouse);
    player_->set_controller_aim({-1, 0});
    run_frames(1);
    expect_near(player_->Aim, gun() + Vector2(-600, 0));
}

// ---- shooting ----

TEST_F(ControlTest, HoldingShootPullsEveryStepInAnyStateAndShootNeedsAFreeGun) {
    // Three counters tell the raw trigger (pulls), the shots let through to the gun and the
    // release apart, since a blocked gun stops the second but not the first.
    int pulls = 0, shots = 0, releases = 0;
    player_->signal_shoot_pressed.connect([&pulls] { ++pulls; });
    player_->signal_shoot.connect([&shots] { ++shots; });
    player_->signal_shoot_released.connect([&releases] { ++releases; });
    Input::get_singleton().action_press("shoot");
    run_frames(3);
    EXPECT_EQ(pulls, 3);
    EXPECT_EQ(shots, 3);

    // Two disabled steps raise the pulls from 3 to 5 and leave the shots at 3.
    player_->change_state(P::DISABLE);
    run_frames(2);
    EXPECT_EQ(pulls, 5);
    EXPECT_EQ(shots, 3);  // the disabled player holds no gun
    player_->change_state(P::NORMAL);
    // The flag alone blocks the gun, with no screen really open: the pulls go from 5 to 7 and the
    // shots stay at 3.
    global().in_UI = true;
    run_frames(2);
    EXPECT_EQ(pulls, 7);
    EXPECT_EQ(shots, 3);
    global().in_UI = false;
    // Losing the gun to a state or a screen is not a release; the control was held all along.
    EXPECT_EQ(releases, 0);
    Input::get_singleton().action_release("shoot");
    // Two frames pass after letting go, yet one release is reported, so the signal marks the
    // change and not the resting state.
    run_frames(2);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(pulls, 7);
}

// ---- the quick menu and the device screen ----

TEST_F(ControlTest, TheQuickMenuHoldsGunAndCameraAndTheSwitchKeysMoveIt) {
    // Starts the camera off centre, so that the zero offset checked below must come from opening
    // the menu.
    player_->Player_Camera->set_offset({30, 20});
    // The key stays down through the wheel steps, because the menu is shown while it is held and
    // closes when it is let go.
    key(SDLK_q, true);
    EXPECT_TRUE(player_->Quick_menu_is_showed);
    EXPECT_TRUE(player_->Quick_Item_Menu->is_visible());
    EXPECT_FALSE(player_->WeaponAvailable);
    EXPECT_TRUE(player_->Lock_Camera);
    EXPECT_EQ(player_->Player_Camera->get_offset(), Vector2());
    EXPECT_TRUE(ui_sound_playing("ui_game_equip_open"));

    // An empty backpack offers nothing to step to: the wheel stays on the cancel field.
    GameData::get()->Item_Selection_With_Mouse_Wheel = true;
    // Steps are tried in both directions, since a wrap past either end would also leave the cancel
    // field.
    ff::test::push_wheel(0, 1);
    run_frames(1);
    EXPECT_EQ(player_->Quick_Item_Menu->Selected_Field_Num, Quick_Item_Menu::CANCEL_FIELD);
    ff::test::push_wheel(0, -1);
    run_frames(1);
    ff::test::push_wheel(0, -1);
    run_frames(1);
    EXPECT_EQ(player_->Quick_Item_Menu->Selected_Field_Num, Quick_Item_Menu::CANCEL_FIELD);
    // Each step clicks; the closing sound needs a free player again.
    ASSERT_TRUE(run_until([this] {
        // One idle interface player is enough. Without this wait the wheel clicks could still
        // occupy them all and the closing sound would not be found.
        for (AudioStreamPlayer* p : sound_ui().StreamPlayer_List)
            if (!p->is_playing()) return true;
        return false;
    }, 300));

    key(SDLK_q, false);
    EXPECT_FALSE(player_->Quick_menu_is_showed);
    EXPECT_FALSE(player_->Quick_Item_Menu->is_visible());
    EXPECT_TRUE(player_->WeaponAvailable);
    EXPECT_FALSE(player_->Lock_Camera);
    EXPECT_TRUE(ui_sound_playing("ui_game_equip_close"));
}

TEST_F(ControlTest, TheBackpackKeyOpensAndClosesTheDeviceScreenOnlyWhenItMay) {
    ASSERT_NE(player_->DeviceUI, nullptr);
    // Backpack holds an object id rather than a pointer, so it is resolved before being compared
    // with the node inside the device screen.
    EXPECT_EQ(object_from_id(player_->Backpack), player_->DeviceUI->get_node_or_null("Device_Screen/BackpackUI"));

    // The first tap opens the screen and the second closes it. Gun and bullet time are taken away
    // while it is open and must both come back.
    tap(SDLK_1);
    EXPECT_TRUE(player_->DeviceUI_is_showed);
    EXPECT_TRUE(player_->DeviceUI->is_open());
    EXPECT_TRUE(global().in_UI);
    EXPECT_FALSE(player_->WeaponAvailable);
    EXPECT_FALSE(player_->BulletTime_Available);
    EXPECT_TRUE(ui_sound_playing("ui_game_backpack_open"));
    tap(SDLK_1);
    EXPECT_FALSE(player_->DeviceUI_is_showed);
    EXPECT_FALSE(player_->DeviceUI->is_open());
    EXPECT_FALSE(global().in_UI);
    EXPECT_TRUE(player_->WeaponAvailable);
    EXPECT_TRUE(player_->BulletTime_Available);

    // Another screen open: only the refusal.
    Node* other = room_->add_new<Node>("Other_Screen");
    global().open_UI(other);
    // Cleared after open_UI(), so that the refusal found below was written by the key press.
    log().clear();
    tap(SDLK_1);
    EXPECT_FALSE(player_->DeviceUI_is_showed);
    EXPECT_TRUE(log().contains("当前背包不可用，因为已打开其他UI界面"));
    // Drops the screen flag by hand, so the next refusal can only come from Backpack_Available.
    global().in_UI = false;

    player_->Backpack_Available = false;
    log().clear();
    tap(SDLK_1);
    EXPECT_FALSE(player_->DeviceUI_is_showed);
    EXPECT_TRUE(log().contains("当前背包不可用"));
    // The plain refusal text is also the beginning of the longer one, so finding it would not tell
    // the two cases apart. The absence of the part about another screen does.
    EXPECT_FALSE(log().contains("已打开其他UI界面"));
}

// ---- the local state table ----

TEST_F(ControlTest, TheLocalStateTableKeepsTheGunToTheWeaponSystemAndFreesTheCamera) {
    // A row asks for a change from one state to another and gives the state that results. A null
    // log means that no message is checked.
    struct Row {
        P::states from, to, after;
        bool weapon;
        const char* log;
    };
    // The last two rows are refused changes, where the state stays as it was. DISABLE takes the
    // gun and a return to NORMAL gives it back, but going from DISABLE to FREEZE or DIZZY leaves
    // it taken. The messages differ in leading space and in the kind of colon, so they must be
    // kept character by character.
    const Row rows[] = {
        {P::NORMAL, P::CONVERSATION, P::CONVERSATION, true, nullptr},
        {P::NORMAL, P::FREEZE, P::FREEZE, true, "玩家切换状态至：冰冻"},
        {P::NORMAL, P::DIZZY, P::DIZZY, true, "玩家切换状态至：眩晕"},
        {P::NORMAL, P::DISABLE, P::DISABLE, false, " 玩家切换状态至：停用"},
        {P::CONVERSATION, P::NORMAL, P::NORMAL, true, " 玩家切换状态至:普通"},
        {P::DIZZY, P::NORMAL, P::NORMAL, true, " 玩家切换状态至：普通"},
        {P::DIZZY, P::FREEZE, P::FREEZE, true, "玩家切换状态至：冰冻"},
        {P::FREEZE, P::NORMAL, P::NORMAL, true, " 玩家切换状态至：普通"},
        {P::DISABLE, P::NORMAL, P::NORMAL, true, " 玩家切换状态至：普通"},
        {P::DISABLE, P::FREEZE, P::FREEZE, false, "玩家切换状态至：冰冻"},
        {P::DISABLE, P::DIZZY, P::DIZZY, false, "玩家切换状态至：眩晕"},
        {P::CONVERSATION, P::FREEZE, P::CONVERSATION, true, nullptr},
        {P::FREEZE, P::DISABLE, P::FREEZE, true, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.from << " -> " << r.to);
        // Assigned directly because the table refuses some changes. The two exit calls then clear
        // what a dizzy or frozen row left behind.
        player_->state = P::NORMAL;
        player_->exit_dizzy_state();
        player_->exit_frozen_state();
        player_->WeaponAvailable = true;
        player_->change_state(r.from);
        // If the starting state was not reached, the rest of the row would test a different
        // change, so the test stops here.
        ASSERT_EQ(player_->state, r.from);
        // Both are set against what a return to NORMAL might restore: the camera must come free,
        // while can_Interact must stay false.
        player_->Lock_Camera = true;
        player_->can_Interact = false;
        log().clear();
        player_->change_state(r.to);
        EXPECT_EQ(player_->state, r.after);
        EXPECT_EQ(player_->WeaponAvailable, r.weapon);
        if (r.after == P::NORMAL) {
            EXPECT_FALSE(player_->Lock_Camera);
        }
        EXPECT_FALSE(player_->can_Interact);  // leaving DISABLE leaves it as it was
        if (r.log) {
            EXPECT_TRUE(log().contains(r.log));
        }
    }
}

TEST_F(ControlTest, FrozenTheCameraCentresAndDeadItFollowsTheFirstLivingPlayerOnlyOnline) {
    player_->change_state(P::FREEZE);
    player_->Player_Camera->set_offset({40, 0});
    run_frames(1);
    EXPECT_EQ(player_->Player_Camera->get_offset(), Vector2());

    player_->exit_frozen_state();
    // The dead one is entered first in the player list below, so a search that took the first
    // entry without looking at is_Dead would land at 300 instead of 700.
    Motor_Test_Kind* fallen = add_kind("Fallen", {300, FLOOR_Y});
    Motor_Test_Kind* living = add_kind("Living", {700, FLOOR_Y});
    fallen->is_Dead = true;
    run_frames(2);
    // Standing still, so the player lands on its spot.
    living->set_physics_process(false);
    // The state is set directly, without a deadly hit, so the two offline frames show that being
    // DEAD does not by itself move the player.
    player_->state = P::DEAD;
    const Vector2 died_at = player_->get_global_position();
    run_frames(2);
    EXPECT_EQ(player_->get_global_position(), died_at);

    network().In_Online_Game = true;
    // The list maps a player number to an instance id, not to a pointer.
    network().Network_Player_List[Variant(int64_t(1))] = Variant(fallen->get_instance_id());
    network().Network_Player_List[Variant(int64_t(2))] = Variant(living->get_instance_id());
    run_frames(1);
    // The network state is shared, so it is put back before the check. The player has already been
    // moved in the single online frame.
    network().In_Online_Game = false;
    network().Network_Player_List = Dictionary();
    EXPECT_EQ(player_->get_global_position(), living->get_global_position());
}

// ---- interaction and the chat key ----

TEST_F(ControlTest, OnePressIsOneInteractionAndNoneWhenDisabledOrBehindAScreen) {
    // The press signal and the interaction are counted apart: with can_Interact off the press is
    // still reported, while behind a screen neither is.
    int interactions = 0, presses = 0;
    player_->signal_interact.connect([&interactions] { ++interactions; });
    player_->signal_interact_pressed.connect([&presses] { ++presses; });
    tap(SDLK_e);
    EXPECT_EQ(interactions, 1);
    EXPECT_EQ(presses, 1);

    player_->can_Interact = false;
    log().clear();
    tap(SDLK_e);
    EXPECT_EQ(interactions, 1);
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(log().contains("无法互动，因为您的互动操作已被禁用"));

    player_->can_Interact = true;
    // The presses stay at 2 here, so an open screen stops the key before can_Interact is of any
    // concern.
    global().in_UI = true;
    tap(SDLK_e);
    EXPECT_EQ(interactions, 1);
    EXPECT_EQ(presses, 2);
    global().in_UI = false;
}

TEST_F(ControlTest, TheAcceptKeyOpensTheChatOnlyWithNoScreenAndTheLineClosed) {
    ASSERT_NE(global().UI, nullptr);
    Chat_Console* chat = global().UI->Chat_Console;
    ASSERT_NE(chat, nullptr);

    Node* other = room_->add_new<Node>("Other_Screen");
    global().open_UI(other);
    tap(SDLK_RETURN);
    EXPECT_FALSE(chat->LineEdit_is_Showed);
    global().in_UI = false;

    // Pretends the line is already open. The flag cannot show a second opening because it is true
    // either way, so the log is searched for the opening message instead.
    chat->LineEdit_is_Showed = true;
    log().clear();
    tap(SDLK_RETURN);
    EXPECT_FALSE(log().contains("打开UI界面Chat_Console"));
    chat->LineEdit_is_Showed = false;

    tap(SDLK_RETURN);
    EXPECT_TRUE(chat->LineEdit_is_Showed);
    EXPECT_TRUE(global().in_UI);
    // Chat goes through the same screen protocol as the others: Global remembers its id as the
    // current screen, which is how quit_current_UI() finds it again.
    EXPECT_EQ(object_from_id(global().Current_UI), chat);
    EXPECT_TRUE(player_->Lock_Move);
    // The screen protocol closes it and gives the player back.
    global().quit_current_UI();
    EXPECT_FALSE(chat->LineEdit_is_Showed);
    EXPECT_FALSE(global().in_UI);
    EXPECT_FALSE(player_->Lock_Move);
}

// ---- readiness ----

TEST_F(ControlTest, ReadinessFadesTheInterfaceAndRunsTheMapProgressAndLeavingUndoesIt) {
    PlayerUI* ui = player_->UI;
    ASSERT_NE(ui, nullptr);
    auto* fades = ui->get_node_as<AnimationPlayer>("Fade_AnimationPlayer");
    // Starts at false, so that prepare() has to be what turns it on.
    player_->Backpack_Available = false;
    player_->prepare();
    EXPECT_TRUE(player_->Backpack_Available);
    EXPECT_TRUE(ui->Map_Progress_Active);
    // No frame has run since prepare(), so this checks that the fade was started, not that it is
    // finished.
    EXPECT_EQ(fades->get_current_animation(), "Fade_in");
    EXPECT_TRUE(log().contains("玩家准备就绪"));
    EXPECT_TRUE(player_->can_Interact);

    // Shown by hand, so that leaving has a boss bar to hide.
    ui->get_node_as<CanvasItem>("Boss_HP")->show();
    player_->out_prepare();
    EXPECT_FALSE(player_->Backpack_Available);
    EXPECT_FALSE(ui->Map_Progress_Active);
    EXPECT_EQ(fades->get_current_animation(), "Fade_out");
    EXPECT_FALSE(ui->get_node_as<CanvasItem>("Boss_HP")->is_visible());
    EXPECT_TRUE(log().contains("玩家离开场景"));
    EXPECT_FALSE(player_->can_Interact);
    // After leaving, the player can neither interact nor be hurt until something undoes it.
    EXPECT_TRUE(player_->is_Invincible);
}

TEST_F(ControlTest, TheInterfaceStartsWithTheHealthFollowsTheStrengthAndShowsTheOffers) {
    PlayerUI* ui = player_->UI;
    ASSERT_NE(ui, nullptr);
    // The interface shows one heart for each point of health.
    EXPECT_EQ(ui->heart_count(), player_->Health);
    EXPECT_EQ(ui->strength_bar()->get_max(), player_->Max_Strength);
    player_->Current_Strength = 100;
    run_frames(1);
    // Compared with the player's current strength and not with 100, because the step also refills
    // strength.
    EXPECT_EQ(ui->strength_bar()->get_value(), player_->Current_Strength);

    ASSERT_NE(ui->TipsUI, nullptr);
    EXPECT_FALSE(ui->TipsUI->is_tip_shown());
    player_->Receive_Tips("E", "Interactive_Building", "K_Open");
    EXPECT_TRUE(ui->TipsUI->is_tip_shown());
    EXPECT_EQ(ui->TipsUI->shown_key(), "E");
    EXPECT_EQ(ui->TipsUI->shown_message(), "K_Open");
    player_->Hide_Tips();
    // Hiding is not immediate: the tip may take up to its show time, counted at 60 frames a
    // second, with two frames to spare.
    run_frames(int(TipsUI::SHOW_SECONDS * 60) + 2);
    EXPECT_FALSE(ui->TipsUI->is_tip_shown());
}

TEST_F(ControlTest, TheSmokeMaskAndTheFireTipFollowTheirCalls) {
    ASSERT_NE(player_->Blind_Mask, nullptr);
    EXPECT_DOUBLE_EQ(player_->Blind_Mask->get_modulate().a, 0);
    // Sets the opacity at once with no frame needed, while smoke_hide() gets 60 frames to reach
    // full opacity.
    player_->set_blind_mask(0.4);
    EXPECT_DOUBLE_EQ(player_->Blind_Mask->get_modulate().a, 0.4);
    player_->smoke_hide();
    run_frames(60);
    EXPECT_DOUBLE_EQ(player_->Blind_Mask->get_modulate().a, 1);

    const TipsUI* tips = player_->UI->TipsUI;
    EXPECT_FALSE(tips->is_urgent_tip_shown());
    player_->on_fire();
    EXPECT_TRUE(tips->is_urgent_tip_shown());
    player_->stop_fire();
    EXPECT_FALSE(tips->is_urgent_tip_shown());
}

// ---- end to end, in the base ----

class ControlInTheBase : public GameFixture {};

TEST_F(ControlInTheBase, KeysWalkJumpAndRollThePlayer) {
    global().Start_Game();
    run_frames(1);
    Character_Player_Control* player = global().get_player();
    ASSERT_NE(player, nullptr);
    // The player must have landed and be off its jump cooldown, or the jump below could be
    // refused.
    ASSERT_TRUE(run_until([player] { return player->on_Floor && !player->in_jump_Cooldown; }, 120));
    ASSERT_EQ(player->state, P::NORMAL);

    const double start_x = player->get_global_position().x;
    ff::test::push_key(SDLK_d, true);
    double fastest = 0;
    for (int i = 0; i < 30; ++i) {
        const double x = player->get_global_position().x;
        run_frames(1);
        // Movement in one frame times 60 gives the speed per second, so the limit of 240.5 allows
        // about 4 units a frame.
        fastest = std::max(fastest, (player->get_global_position().x - x) * 60);
    }
    ff::test::push_key(SDLK_d, false);
    EXPECT_GT(player->get_global_position().x, start_x + 40);
    EXPECT_GT(fastest, 0);
    EXPECT_LE(fastest, 240.5);
    // Standing still on the floor gives a steady height to measure the jump against.
    ASSERT_TRUE(run_until([player] { return player->on_Floor && player->Velocity.x == 0; }, 120));

    const double floor_y = player->get_global_position().y;
    ASSERT_TRUE(run_until([player] { return !player->in_jump_Cooldown; }, 60));
    ff::test::push_key(SDLK_LSHIFT, true);
    ASSERT_TRUE(run_until([player] { return !player->on_Floor; }, 10));
    // y grows downwards, so a rise of 20 is a smaller y. The key is held until then.
    ASSERT_TRUE(run_until([player, floor_y] { return player->get_global_position().y < floor_y - 20; }, 30));
    ff::test::push_key(SDLK_LSHIFT, false);
    ASSERT_TRUE(run_until([player] { return player->on_Floor; }, 180));
    EXPECT_NEAR(player->get_global_position().y, floor_y, 1.0);

    ASSERT_TRUE(run_until([player] { return !player->in_jump_Cooldown; }, 60));
    player->Current_Strength = player->Max_Strength;
    ff::test::push_key(SDLK_SPACE, true);
    // One frame only, because further steps would refill strength and spoil the exact cost below.
    run_frames(1);
    ff::test::push_key(SDLK_SPACE, false);
    EXPECT_TRUE(player->is_Rolling);
    // The step's refill comes before the roll's cost.
    EXPECT_EQ(player->Current_Strength, player->Max_Strength - 160);
}

}  // namespace
}  // namespace ff::game::test
