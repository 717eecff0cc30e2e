// Character_Player_Control: the local player. It extends the shared player
// script with the player's input, interface and camera: keys, mouse, pad and
// touch sticks become the motor's intents, the aim point and the actions; its
// own state step and state table also drive the interface. It registers
// itself with Global when it is ready.
#pragma once

#include "game/Character/Character_Player_Basic.h"

namespace ff {
class Camera2D;
class InputEvent;
}  // namespace ff

namespace ff::game {

class DeviceUI;
class Quick_Item_Menu;

class Character_Player_Control : public Character_Player_Basic {
    FF_CLASS(Character_Player_Control, Character_Player_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Character/Character_Player".
    static Node* build();

    // How far from the gun the stick's aim point lies.
    static constexpr double AIM_DISTANCE = 600;
    static constexpr double AIM_DEADZONE = 0.2;
    static constexpr double MOVE_DEADZONE = 0.3;
    static constexpr double STICK_JUMP = 0.4;
    static constexpr double STICK_WALK = 0.2;
    // The share of the shown aim that fades each step once the stick is let go.
    static constexpr double AIM_UI_FADE = 0.25;

    Character_Player_Control();

    Camera2D* Player_Camera = nullptr;
    Node2D* GunPosition = nullptr;
    ::ff::game::Quick_Item_Menu* Quick_Item_Menu = nullptr;
    ::ff::game::DeviceUI* DeviceUI = nullptr;

    Vector2 Controller_Aim;
    bool Controller_Aim_Input = false;
    Vector2 Controller_Aim_UI;
    Vector2 Controller_Move;
    bool Controller_Move_Pressed = false;
    bool Mobile_Shoot = false;
    bool Quick_menu_is_showed = false;
    // Whichever moved last sets the aim: the mouse or the aim stick.
    bool Mouse_Aim = false;

    // ---- sticks and aim ----
    void set_controller_aim(Vector2 aim_vector);
    void set_controller_move(Vector2 move_vector);
    void aim();

    // ---- actions ----
    void shoot();
    void shoot_release();
    void reload();
    void action_backpack();
    void open_quick_menu();
    void close_quick_menu();
    void switch_up();
    void switch_down();
    void interact_pressed();
    void roll_just_pressed();
    void roll_pressed();
    void movement_player();
    void set_blind_mask(double value);
    void on_fire();
    void stop_fire();
    // The roll and the gun on the roll and shoot presses, or neither.
    void use_gun_controls(bool on);

    // ---- the shared script's, with the interface's part ----
    void prepare() override;
    void out_prepare() override;
    void update_strength() override;
    void choose_state() override;
    void revive() override;

    Signal<> signal_jump_pressed;
    Signal<> signal_interact_pressed;
    Signal<> signal_shoot_released;
    Signal<> signal_shoot_pressed;

protected:
    void _ready() override;
    void _physics_process(double delta) override;
    void _input(const InputEvent& event) override;
    std::span<const State_Change> state_table() const override;

    // The local table's effects.
    void to_disable();
    void conversation_to_normal_here();
    void dizzy_to_normal_here();
    void dizzy_to_frozen_here();
    void frozen_to_normal_here();
    void disable_to_normal_here();

private:
    static const State_Change LOCAL_STATE_TABLE[11];

    // The host's walk orders ("stop", "move_left", "move_right"): a peer
    // moves this machine's own player only while a cut-scene or a boarding
    // holds it (DISABLE); the other players' copies follow the host.
    void host_stop();
    void host_move_left();
    void host_move_right();
    bool obeys_host_walk(const char* what) const;

    void connect_inputs();
    void connect_global_inputs();
    void start_interface();
    // The display's rows of the weapon system, the pick-up manager and the player.
    void wire_display();
    void shoot_control();
    void keys_to_intents();
    void stick_to_intents();
    void follow_living_player();
    void mouse_moved(Vector2 screen_point);
    void open_chat();
    // The developer console, offline only: its spawns are not networked.
    void open_dev_console();
    void switch_by(bool up);
    void hold_camera(bool on);
    bool screen_open() const;
};

}  // namespace ff::game
