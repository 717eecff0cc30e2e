/*
 * Opens the pause menu over a captured picture of the game and drives its buttons by pointer or
 * controller. Pause() hides the options, requests the frame, pauses the tree when offline, then
 * sets up the buttons for the current network and mission state and connects the controller
 * signals. The menu is transparent until the frame arrives or the wait runs out. Button_List and
 * Current_Button_Num hold the controller's position, and the options screen borrows the controller
 * while it is open.
 */
#include "game/UI/PauseMenu.h"

#include "engine/core/Log.h"
#include "engine/platform/FrameCapture.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/TextureRect.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Custom_Cursor.h"
#include "game/UI/Game_UI/Option_UI.h"
#include "game/UI/GameUI.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(PauseMenu)

namespace {
// Dims the captured frame so the buttons read over it.
constexpr Color DIM_COLOR = Color::from_rgba8(10, 12, 20, 150);
constexpr Vector2 COLUMN_POSITION{490, 220};
constexpr Vector2 COLUMN_SIZE{300, 280};
constexpr Color SHOWN{1, 1, 1, 1};
constexpr Color UNSEEN{1, 1, 1, 0};

// One row ties together a button's node name, its text key and its handler. build(), _ready() and
// rebuild_button_list() all walk the table, so a new button needs a new row, a handler and, where
// it depends on the situation, a rule in set_situation().
struct Choice {
    const char* name;
    const char* key;
    void (PauseMenu::*press)();
};
// In their on-screen order, which the controller walks.
constexpr Choice CHOICES[] = {
    {"Continue", "K_Continue", &PauseMenu::on_continue_pressed},
    {"Last_Checkpoint", "K_Load_Last_Checkpoint", &PauseMenu::on_last_checkpoint_pressed},
    {"Options", "K_Options", &PauseMenu::on_options_pressed},
    {"Disconnect", "K_Disconnect", &PauseMenu::on_disconnect_pressed},
    {"Main_Menu", "K_Back_to_MainMenu", &PauseMenu::on_main_menu_pressed},
};

// Null when the menu hangs under anything but a GameUI; the callers then skip their step.
GameUI* game_ui(const Node* menu) { return dynamic_cast<GameUI*>(menu->get_parent()); }
}  // namespace

void PauseMenu::bind(ClassInfo& c) {
    c.property("Current_Button_Num", &PauseMenu::Current_Button_Num);
    c.method("Pause", &PauseMenu::Pause, CALL_SCRIPT);
    c.method("hide_UI", &PauseMenu::hide_UI, CALL_SCRIPT);
    c.method("disconnect_joypad_action", &PauseMenu::disconnect_joypad_action, CALL_SCRIPT);
    c.method("open_option", &PauseMenu::open_option, CALL_SCRIPT);
    c.method("hide_optione_UI", &PauseMenu::hide_optione_UI, CALL_SCRIPT);
}

Node* PauseMenu::build() {
    auto* menu = new PauseMenu();
    menu->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    auto* backdrop = menu->add_new<TextureRect>("Backdrop");
    backdrop->set_expand(true);
    backdrop->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    menu->add_new<ColorRect>("Dim", "Dim", DIM_COLOR)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    auto* column = menu->add_new<VBoxContainer>("Buttons");
    column->set_position(COLUMN_POSITION);
    column->set_size(COLUMN_SIZE);
    for (const Choice& c : CHOICES)
        if (Button_Normal* b = Button_Normal::make(c.name, c.key)) column->add_child(b);
    // Added last, so the options draw over the backdrop and the buttons.
    menu->add_child(Option_UI::build());
    return menu;
}

PauseMenu::PauseMenu() { set_name("PauseMenu"); }

void PauseMenu::_ready() {
    Control::_ready();
    for (const Choice& c : CHOICES)
        if (Button_Normal* b = button(c.name)) b->signal_pressed.connect(this, c.press);
    hide();
}

Button_Normal* PauseMenu::button(const char* name) const {
    return dynamic_cast<Button_Normal*>(get_node_or_null(cat("Buttons/", name)));
}

// The order matters: set_situation() decides which buttons are visible, rebuild_button_list()
// reads that, and the highlight needs the finished list. The capture is requested before show(),
// so the menu is already transparent when it becomes visible.
void PauseMenu::Pause() {
    hide_optione_UI();
    capture_backdrop();
    // An online game is shared, so the tree keeps running and only isPaused is set.
    if (!NetWorkManager::get_online()) {
        log_info("暂停");
        if (SceneTree* tree = get_tree()) tree->set_pause(true);
    }
    if (GameUI* ui = game_ui(this)) ui->isPaused = true;
    show();
    // Undoes the disabling done by on_main_menu_pressed(), which would otherwise last into the
    // next showing.
    if (Button_Normal* b = button("Main_Menu")) b->set_disabled(false);
    if (Custom_Cursor* cursor = Custom_Cursor::get()) cursor->show_system_default_cursor();
    set_situation();
    rebuild_button_list();
    connect_joypad_action();
    if (const Global* global = Global::get(); global && global->Joy_Connected && !Button_List.empty())
        Button_List.front()->hover();
}

// The menu stays unseen until the frame beneath it is taken, so the
// picture holds the game and not the menu.
void PauseMenu::capture_backdrop() {
    waiting_frames_ = 0;
    set_modulate(UNSEEN);
    // The callback holds the id and not the pointer, because the menu may be freed before the
    // frame is delivered.
    const ObjectId self = get_instance_id();
    request_frame_capture([self](const TextureRef& frame) {
        auto* menu = object_cast<PauseMenu>(self);
        if (!menu) return;
        if (auto* backdrop = menu->get_node_as<TextureRect>("Backdrop")) backdrop->set_texture(frame);
        menu->show_backdrop();
    });
}

void PauseMenu::show_backdrop() {
    // -1 means no wait is running; zero or more counts the frames waited.
    waiting_frames_ = -1;
    set_modulate(SHOWN);
}

// A frame that never comes must not keep the menu unseen.
void PauseMenu::_process(double delta) {
    Control::_process(delta);
    // The count starts at 0 and the limit is 3, so three calls pass with 1, 2 and 3 and the fourth
    // shows the menu without a new picture.
    if (waiting_frames_ >= 0 && ++waiting_frames_ > CAPTURE_WAIT_FRAMES) {
        log_warning("暂停界面背景截取超时");
        show_backdrop();
    }
}

// Offline, Disconnect is hidden. A host sees it disabled and a client can press it.
// Last_Checkpoint works only inside a mission and never for a client.
void PauseMenu::set_situation() {
    const Global* global = Global::get();
    const bool mission = global && global->is_In_Mission_Map;
    const NetWorkManager* net = NetWorkManager::get_online();
    const bool client = net && !net->is_Server;
    if (Button_Normal* b = button("Disconnect")) {
        b->set_visible(net != nullptr);
        // The host leaving would end everyone's game; only a client leaves.
        b->set_disabled(!client);
    }
    if (Button_Normal* b = button("Last_Checkpoint")) b->set_disabled(!mission || client);
}

// Hidden buttons and the host's or offline Last checkpoint outside a
// mission are skipped; a client's, disabled, stays in reach, greyed.
void PauseMenu::rebuild_button_list() {
    const Global* global = Global::get();
    const bool mission = global && global->is_In_Mission_Map;
    Button_List.clear();
    for (const Choice& c : CHOICES) {
        Button_Normal* b = button(c.name);
        // The light of the last showing goes out.
        if (b) b->hover_off();
        if (!b || !b->is_visible()) continue;
        // Outside a mission, with all buttons built, offline play leaves three entries (Continue,
        // Options, Main_Menu), a host has four with Disconnect, and a client has all five.
        if (b->get_name() == "Last_Checkpoint" && !mission && !NetWorkManager::is_client()) continue;
        Button_List.push_back(b);
    }
    Current_Button_Num = 0;
}

void PauseMenu::hide_UI() {
    hide();
    // Ends a wait still running and restores the opacity, so a menu closed early is not left
    // transparent.
    show_backdrop();
    disconnect_joypad_action();
}

void PauseMenu::connect_joypad_action() {
    Global* global = Global::get();
    if (!global) return;
    // Pause() and the closing options can both ask for the connection. Without these checks one
    // press could move the highlight twice.
    if (!global->signal_action_down.is_connected(this, &PauseMenu::action_down))
        global->signal_action_down.connect(this, &PauseMenu::action_down);
    if (!global->signal_action_up.is_connected(this, &PauseMenu::action_up))
        global->signal_action_up.connect(this, &PauseMenu::action_up);
    if (!global->signal_action_interact.is_connected(this, &PauseMenu::action_interact))
        global->signal_action_interact.connect(this, &PauseMenu::action_interact);
}

void PauseMenu::disconnect_joypad_action() {
    Global* global = Global::get();
    if (!global) return;
    if (global->signal_action_down.is_connected(this, &PauseMenu::action_down))
        global->signal_action_down.disconnect(this, &PauseMenu::action_down);
    if (global->signal_action_up.is_connected(this, &PauseMenu::action_up))
        global->signal_action_up.disconnect(this, &PauseMenu::action_up);
    if (global->signal_action_interact.is_connected(this, &PauseMenu::action_interact))
        global->signal_action_interact.disconnect(this, &PauseMenu::action_interact);
}

void PauseMenu::action_up() { move_highlight(-1); }
void PauseMenu::action_down() { move_highlight(1); }

// Clamped at both ends, never wrapping.
void PauseMenu::move_highlight(int step) {
    if (Button_List.empty()) return;
    const int last = int(Button_List.size()) - 1;
    // Scripts can write Current_Button_Num, so it is brought into range before it indexes the
    // list. With three buttons, index 2 and a step down give 2 again, and nothing changes.
    const int from = std::clamp(Current_Button_Num, 0, last);
    const int to = std::clamp(from + step, 0, last);
    if (to == from) return;
    Button_List[from]->hover_off();
    Current_Button_Num = to;
    Button_List[to]->hover();
}

void PauseMenu::action_interact() {
    if (Current_Button_Num < 0 || Current_Button_Num >= int(Button_List.size())) return;
    Button_List[Current_Button_Num]->joypad_pressed();
}

// Not registered with open_UI: the cancel action resumes the game instead.
void PauseMenu::open_option() {
    Node* option = get_node_or_null("Option_UI");
    if (!option) {
        log_warning("暂停菜单中没有设置界面");
        return;
    }
    if (auto* item = dynamic_cast<CanvasItem*>(option)) item->show();
    option->call("show_option");
    // The pad drives the options now; its presses must not reach the buttons behind.
    disconnect_joypad_action();
}

void PauseMenu::hide_optione_UI() {
    auto* option = dynamic_cast<CanvasItem*>(get_node_or_null("Option_UI"));
    if (!option || !option->is_visible()) return;
    option->hide();
    // The controller goes back to the buttons only if the menu itself is still showing.
    if (is_visible()) connect_joypad_action();
}

void PauseMenu::on_continue_pressed() {
    if (GameUI* ui = game_ui(this)) ui->continue_game();
}

void PauseMenu::on_last_checkpoint_pressed() {
    Global* global = Global::get();
    if (!global || !global->is_In_Mission_Map) return;
    // A host sends the same call over the network before it loads the checkpoint itself.
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server)
        net->puppet_rpc(global, "load_last_checkpoint", Array());
    // Stops a second press during the load; set_situation() decides again at the next showing.
    if (Button_Normal* b = button("Last_Checkpoint")) b->set_disabled(true);
    global->load_last_checkpoint();
    hide_UI();
}

void PauseMenu::on_options_pressed() { open_option(); }

void PauseMenu::on_disconnect_pressed() {
    if (Button_Normal* b = button("Disconnect")) b->set_disabled(true);
    end_pause_state();
    // The connection is reset before the return to the main menu begins.
    if (NetWorkManager* net = NetWorkManager::get()) net->reset_network();
    if (Global* global = Global::get()) global->back_to_mainmenu();
    hide_UI();
}

void PauseMenu::on_main_menu_pressed() {
    if (Button_Normal* b = button("Main_Menu")) b->set_disabled(true);
    end_pause_state();
    if (Global* global = Global::get()) global->back_to_mainmenu();
    hide_UI();
}

// Leaving the game ends the pause at once, with no grace.
void PauseMenu::end_pause_state() {
    if (GameUI* ui = game_ui(this)) ui->isPaused = false;
}

}  // namespace ff::game
