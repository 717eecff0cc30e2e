// The local player's controls: sticks and keys to intents, the aim point,
// the input events and the actions they start.
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/render/Camera2D.h"
#include "engine/render/View.h"
#include "engine/scene/SceneTree.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/DeviceUI/DeviceUI.h"
#include "game/UI/GameUI.h"
#include "game/UI/Multiplayer_UI/Chat_Console.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Quick_Item_Menu/Quick_Item_Menu.h"

namespace ff::game {

namespace {
constexpr uint32_t BACKPACK_OPEN_SOUND = 2118357165;
constexpr uint32_t QUICK_MENU_OPEN_SOUND = 937637439;
constexpr uint32_t QUICK_MENU_CLOSE_SOUND = 4116166165;

void play_ui_sound(uint32_t id) {
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(id);
}
}  // namespace

bool Character_Player_Control::screen_open() const {
    const Global* global = Global::get();
    // Without a Global no screen counts as open, so the controls keep working.
    return global && global->in_UI;
}

// ---- sticks and aim ------------------------------------------------------------------

void Character_Player_Control::set_controller_aim(Vector2 aim_vector) {
    // The stick must pass 0.2 in length to take the aim from the mouse. Once it is let go
    // Controller_Aim is left as it was, so the gun keeps pointing the last way.
    if (aim_vector.length() > AIM_DEADZONE) {
        Controller_Aim_Input = true;
        Controller_Aim = aim_vector;
        Controller_Aim_UI = aim_vector;
        Mouse_Aim = false;
        return;
    }
    Controller_Aim_Input = false;
    // Only the shown aim fades, by a quarter each call: a length of 1 becomes 0.75, then 0.5625.
    Controller_Aim_UI = Controller_Aim_UI * (1 - AIM_UI_FADE);
}

// A stick flicked up from rest is one air jump; it must rest before the next.
void Character_Player_Control::set_controller_move(Vector2 move_vector) {
    if (move_vector.length() <= MOVE_DEADZONE) {
        Controller_Move = Vector2();
        // True here means the stick has rested and a flick may jump. It starts false, so a stick
        // already held up at the start gives no air jump until it has rested once.
        Controller_Move_Pressed = true;
        return;
    }
    // The stick's y grows downwards and is flipped so that up is positive: (0.1, -0.8) becomes
    // (0.1, 0.8), which passes 0.3 and emits one jump.
    Controller_Move = {move_vector.x, -move_vector.y};
    if (Controller_Move_Pressed && Controller_Move.y > MOVE_DEADZONE) {
        Controller_Move_Pressed = false;
        signal_jump_pressed.emit();
    }
}

void Character_Player_Control::aim() {
    const Vector2 gun = GunPosition ? GunPosition->get_global_position() : get_global_position();
    // The mouse point is converted anew each step, because the same screen point means another
    // place in the world once the camera moves.
    if (Mouse_Aim && get_tree())
        Aim = screen_to_world(*get_tree(), Input::get_singleton().get_mouse_position());
    else
        Aim = gun + Controller_Aim * AIM_DISTANCE;
}

// The event's point is not needed, since aim() reads the mouse position itself; only the change of
// aiming device is noted.
void Character_Player_Control::mouse_moved(Vector2) { Mouse_Aim = true; }

// ---- the shoot control and the intents ------------------------------------------------

void Character_Player_Control::shoot_control() {
    const Input& input = Input::get_singleton();
    // Emitted on each step while the key is held, so the receiver sets the rate of fire; the
    // release is reported once.
    if (input.is_action_pressed("shoot")) signal_shoot_pressed.emit();
    if (input.is_action_just_released("shoot")) shoot_release();
}

void Character_Player_Control::movement_player() {
    if (is_Network_Player) return;  // the keys here are this machine's player's
    keys_to_intents();
    stick_to_intents();
}

void Character_Player_Control::keys_to_intents() {
    const Input& input = Input::get_singleton();
    // Right wins when both keys are held, and stay() clears the walk when neither is.
    if (input.is_action_pressed("ui_right"))
        move_right();
    else if (input.is_action_pressed("ui_left"))
        move_left();
    else
        stay();
    // On the first step of a press both happen: the signal for double_jump() and the held jump()
    // below. Later steps only call jump().
    if (input.is_action_just_pressed("ui_up") || input.is_action_just_pressed("jump")) signal_jump_pressed.emit();
    if (input.is_action_pressed("ui_up") || input.is_action_pressed("jump"))
        jump();
    else if (input.is_action_pressed("ui_down"))
        go_down();
    else
        stay_Vertical();
    if (input.is_action_just_pressed("roll")) roll_just_pressed();
    if (input.is_action_pressed("roll")) roll_pressed();
}

// A deflected stick overrides the keys in the same step.
void Character_Player_Control::stick_to_intents() {
    // There is no branch for a resting stick, so the intents from the keys stand. A push of (0.25,
    // 0.3) has length 0.39 and passes the rest zone: it walks right, since 0.25 > 0.2, but does
    // not jump, since 0.3 is under 0.4.
    if (Controller_Move.y > STICK_JUMP)
        jump();
    else if (Controller_Move.y < -STICK_JUMP)
        go_down();
    if (Controller_Move.x > STICK_WALK)
        move_right();
    else if (Controller_Move.x < -STICK_WALK)
        move_left();
}

// ---- input events --------------------------------------------------------------------

void Character_Player_Control::_input(const InputEvent& event) {
    if (const auto* motion = dynamic_cast<const InputEventMouseMotion*>(&event)) mouse_moved(motion->position);
    // Kept outside the screen test because the same key also closes the device screen;
    // action_backpack() makes its own checks.
    if (event.is_action_pressed("backpack")) action_backpack();
    if (!screen_open()) {
        if (event.is_action_pressed("reload"))
            reload();
        else if (event.is_action_pressed("use_prop"))
            start_use_prop();
        else if (event.is_action_released("use_prop"))
            cancel_prop_use();
        else if (event.is_action_pressed("quick_menu"))
            open_quick_menu();
        else if (event.is_action_released("quick_menu"))
            close_quick_menu();
        else if (event.is_action_pressed("switch_up"))
            switch_up();
        else if (event.is_action_pressed("switch_down"))
            switch_down();
        else if (event.is_action_pressed("interact"))
            interact_pressed();
    }
    // Asked again and not remembered from above, because an action started by this same event may
    // have opened a screen.
    if (!screen_open() && event.is_action_pressed("ui_accept")) open_chat();
#if FF_DEV_CONSOLE
    if (!screen_open() && event.is_action_pressed("dev_console")) open_dev_console();
#endif
    Character_Player_Basic::_input(event);
}

void Character_Player_Control::open_chat() {
    const Global* global = Global::get();
    Chat_Console* chat = global && global->UI ? global->UI->Chat_Console : nullptr;
    // A chat line already on show is left alone, so the accept key does not open it twice.
    if (chat && !chat->LineEdit_is_Showed) chat->show_chat();
}

void Character_Player_Control::open_dev_console() {
    if (NetWorkManager::get_online()) {
        log_info("联机时不可使用控制台");
        return;
    }
    if (UI) UI->open_console_UI();
}

// ---- actions -------------------------------------------------------------------------

// The Morv form hides the gun, and a return to normal or the touch button
// must not bring it back.
void Character_Player_Control::shoot() {
    if (WeaponAvailable && !screen_open() && Current_Character_Name != MORV_FORM) signal_shoot.emit();
}

void Character_Player_Control::shoot_release() { signal_shoot_released.emit(); }

void Character_Player_Control::reload() {
    if (!screen_open() && WeaponAvailable && Current_Character_Name != MORV_FORM) signal_reload.emit();
}

// Works as a toggle. The shown device screen is tested before screen_open(), so the key can close
// it even while in_UI is set; in the other order it would be refused as another open screen.
void Character_Player_Control::action_backpack() {
    if (!Backpack_Available) {
        log_info("当前背包不可用");
        return;
    }
    if (DeviceUI_is_showed) {
        if (DeviceUI) DeviceUI->hide_all();
        return;
    }
    if (screen_open()) {
        log_info("当前背包不可用，因为已打开其他UI界面");
        return;
    }
    if (!DeviceUI) return;
    DeviceUI->show_all();
    play_ui_sound(BACKPACK_OPEN_SOUND);
}

void Character_Player_Control::hold_camera(bool on) {
    Lock_Camera = on;
    // Locking also centres the view; unlocking leaves the offset as it is.
    if (on && Player_Camera) Player_Camera->set_offset(Vector2());
}

void Character_Player_Control::open_quick_menu() {
    if (screen_open() || Quick_menu_is_showed) return;
    // The gun is held back until close_quick_menu(), so a click in the menu fires nothing.
    WeaponAvailable = false;
    if (Quick_Item_Menu) Quick_Item_Menu->Show_menu();
    Quick_menu_is_showed = true;
    hold_camera(true);
    play_ui_sound(QUICK_MENU_OPEN_SOUND);
}

void Character_Player_Control::close_quick_menu() {
    // This test protects more than the menu: a key release without an open menu would otherwise
    // set WeaponAvailable and unlock the camera for a player who is disabled or in a conversation.
    if (!Quick_menu_is_showed) return;
    WeaponAvailable = true;
    if (Quick_Item_Menu) Quick_Item_Menu->Hide_menu();
    Quick_menu_is_showed = false;
    hold_camera(false);
    play_ui_sound(QUICK_MENU_CLOSE_SOUND);
}

void Character_Player_Control::switch_up() { switch_by(true); }

void Character_Player_Control::switch_down() { switch_by(false); }

// With the quick menu open the switch controls move it instead of the guns.
void Character_Player_Control::switch_by(bool up) {
    if (state != NORMAL) return;
    if (Quick_menu_is_showed) {
        if (Quick_Item_Menu) up ? Quick_Item_Menu->up() : Quick_Item_Menu->down();
    } else if (!DeviceUI_is_showed) {
        // Called by name with one argument, true for up and false for down.
        call_part(Gun, "Switch_Weapon", Array{up});
    }
}

void Character_Player_Control::interact_pressed() {
    // Emitted before the permission test, so listeners hear the press even when can_Interact
    // refuses the interaction itself.
    signal_interact_pressed.emit();
    if (!can_Interact) {
        log_info("无法互动，因为您的互动操作已被禁用");
        return;
    }
    log_info(cat(get_name(), "进行互动"));
    interact();
}

void Character_Player_Control::roll_just_pressed() { signal_roll_just_pressed.emit(); }

// Only a signal: whether it starts a roll depends on use_gun_controls() having connected
// enter_roll_state().
void Character_Player_Control::roll_pressed() { signal_roll_pressed.emit(); }

}  // namespace ff::game
