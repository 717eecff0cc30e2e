/*
 * Builds the touch controls laid over the game and turns taps into calls on the local player.
 * build assembles the sticks and buttons under fixed names, _ready finds the buttons again by
 * those names and connects their signals, and the handlers pass each tap on. Apart from pause,
 * which goes to Global, a handler asks Global for the player at the moment of the tap and does
 * nothing when there is none. The sticks are not connected here; only the backpack handler reaches
 * into the walking one, to stop it while the device screen is open.
 */
#include "game/UI/Game_UI/Mobile_Control_UI/Mobile_Control_UI.h"

#include "engine/input/Input.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/UI/Game_UI/Mobile_Control_UI/Aim_Control_UI.h"
#include "game/UI/Game_UI/Mobile_Control_UI/Mobile_Normal_Button.h"
#include "game/UI/Game_UI/Mobile_Control_UI/Movement_Control_UI.h"
#include "game/UI/Game_UI/Mobile_Control_UI/Prop_Use_Button.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Mobile_Control_UI)

void Mobile_Control_UI::bind(ClassInfo& c) {
    c.method("show_shoot_button", &Mobile_Control_UI::show_shoot_button, CALL_SCRIPT);
    c.method("hide_shoot_button", &Mobile_Control_UI::hide_shoot_button, CALL_SCRIPT);
}

namespace {
// On a 1280 x 720 screen every button lies outside the sticks' start areas
// (a 120-pixel margin at the edges, the outer 400 pixels of each side), so a
// tap on a button never also starts a stick.
struct Place {
    const char* name;
    Vector2 at;
};
// The bottom row sits at y = 616, inside the margin that starts at 720 - 120 = 600, with 98 pixels
// from one button to the next. The names are also lookup keys, so a rename has to reach _ready,
// backpack and the show and hide functions.
constexpr Place BUTTONS[] = {
    {"Backpack_Button", {16, 500}},      {"Pause_Button", {1168, 16}},
    {"Roll_Button", {880, 616}},         {"SwitchGun_Button", {978, 616}},
    {"Manual_Shoot_Button", {1076, 616}}, {"Reload_Button", {1174, 616}},
};
constexpr Vector2 PROP_STICK_AT{700, 560};
constexpr Vector2 STICK_AT{240, 480};

CanvasItem* item(Node& ui, const char* name) { return dynamic_cast<CanvasItem*>(ui.get_node_or_null(name)); }
}  // namespace

Mobile_Control_UI* Mobile_Control_UI::build() {
    auto* ui = new Mobile_Control_UI();
    ui->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    // The root covers the whole screen, so it must let touches through or it would swallow those
    // meant for what lies beneath.
    ui->set_mouse_filter(MOUSE_FILTER_IGNORE);
    for (const Place& p : BUTTONS) ui->add_child(Mobile_Normal_Button::build(p.name, p.at, String(p.name) == "Pause_Button"));
    ui->add_child(Virtual_Joystick_Basic::build<Movement_Control_UI>("Movement_Control_UI", STICK_AT, false));
    ui->add_child(Virtual_Joystick_Basic::build<Aim_Control_UI>("Aim_Control_UI", STICK_AT, false,
                                                                Virtual_Joystick_Basic::Right));
    ui->add_child(Prop_Use_Button::build(PROP_STICK_AT));
    return ui;
}

Mobile_Control_UI::Mobile_Control_UI() { set_name("Mobile_Control_UI"); }

void Mobile_Control_UI::_ready() {
    Control::_ready();
    Prop_Use_Button = dynamic_cast<::ff::game::Prop_Use_Button*>(get_node_or_null("Prop_Use_Button"));
    connect_button("Backpack_Button", &Mobile_Control_UI::backpack);
    connect_button("Pause_Button", &Mobile_Control_UI::pause);
    connect_button("Roll_Button", &Mobile_Control_UI::roll);
    connect_button("SwitchGun_Button", &Mobile_Control_UI::switch_gun);
    connect_button("Manual_Shoot_Button", &Mobile_Control_UI::manual_shoot);
    connect_button("Reload_Button", &Mobile_Control_UI::reload);
    // Starts hidden; bind exposes show_shoot_button and hide_shoot_button so that scripts can
    // switch it by name.
    hide_shoot_button();
    if (!Input::has_touch_screen()) hide();
}

void Mobile_Control_UI::connect_button(const char* name, void (Mobile_Control_UI::*action)()) {
    if (auto* button = dynamic_cast<Mobile_Normal_Button*>(get_node_or_null(name)))
        button->signal_pressed.connect(this, action);
}

Character_Player_Control* Mobile_Control_UI::player() const {
    const Global* global = Global::get();
    return global ? object_cast<Character_Player_Control>(global->Player) : nullptr;
}

void Mobile_Control_UI::show_shoot_button() {
    if (CanvasItem* b = item(*this, "Manual_Shoot_Button")) b->show();
}

void Mobile_Control_UI::hide_shoot_button() {
    if (CanvasItem* b = item(*this, "Manual_Shoot_Button")) b->hide();
}

// The device screen covers the walking thumb: the stick freezes and the
// buttons that act in the world step aside until it closes.
void Mobile_Control_UI::backpack() {
    Character_Player_Control* p = player();
    if (!p) return;
    p->action_backpack();
    // Read after the action, so the buttons follow the state it leaves behind.
    const bool open = p->DeviceUI_is_showed;
    for (const char* name : {"Roll_Button", "Manual_Shoot_Button", "Prop_Use_Button"})
        if (CanvasItem* b = item(*this, name)) b->set_visible(!open);
    auto* stick = dynamic_cast<Movement_Control_UI*>(get_node_or_null("Movement_Control_UI"));
    if (!stick) return;
    if (open && stick->Pressed) stick->release();
    // Clears the last walking vector, or the player could go on moving by it behind the open
    // screen. Available changes last, after a held stick has been let go.
    if (open) p->set_controller_move(Vector2());
    stick->Available = !open;
}

void Mobile_Control_UI::pause() {
    if (Global* global = Global::get()) global->ESC_pressed();
}

void Mobile_Control_UI::roll() {
    if (Character_Player_Control* p = player()) {
        p->roll_just_pressed();
        p->roll_pressed();
    }
}

void Mobile_Control_UI::switch_gun() {
    if (Character_Player_Control* p = player()) p->switch_up();
}

// In release mode the skill pages take the shot as a confirmation too.
void Mobile_Control_UI::manual_shoot() {
    Character_Player_Control* p = player();
    if (!p) return;
    if (Global* global = Global::get()) global->signal_action_shoot.emit();
    p->shoot();
    Node* device = p->get_node_or_null("DeviceUI");
    Node* skills = device ? device->find_node("Skill_System_UI", true, false) : nullptr;
    // The page is reached by name, so this code needs no knowledge of its class; a missing page or
    // one not using a skill is skipped. The check runs after shoot, so it sees the state the shot
    // left.
    if (skills && skills->get("is_Using_Skill").as_bool() && skills->has_method("use_skill")) skills->call("use_skill");
}

void Mobile_Control_UI::reload() {
    if (Character_Player_Control* p = player()) p->reload();
}

}  // namespace ff::game
