/*
 * Runs the command post's menu: a fading panel of options that opens the intelligence screen or
 * the threat level screen and is shown again through back_to_UI. menu_shown_ is the shared state;
 * it decides whether the pad acts and whether the panel stays visible when a fade ends. A network
 * client gets the mission board in view mode in place of the panel. build() lays out the nodes,
 * _ready connects them by path, and quit tells the post before closing the window.
 */
#include "game/UI/Command_Post_UI/Command_Post_Option.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "game/Building/Command_Post.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Command_Post_UI/Threat_Level_UI.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_UI.h"
#include "game/UI/Intelligence_UI/Intelligence_UI.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Shop_UI/Dialogue_Options_Button.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"
#include "game/UI/Shop_UI/Shop_UI_Basic.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Command_Post_Option)

namespace {
using M = Command_Post_Option;
constexpr Color BACKDROP = Color::from_rgba8(0, 0, 0, 120);
constexpr Color BODY = Color::from_rgba8(30, 36, 44, 235);
constexpr Rect2 BODY_RECT{{440, 190}, {400, 340}};
constexpr const char* OPTIONS = "Body/Option_List";
// The menu's own parts; the screens it holds come and go on their own.
constexpr const char* MENU_PARTS[] = {"Background", "Body"};

struct Option_Row {
    const char* name;
    const char* text;
};
// The order counts: _ready connects the first option to open_intelligence and the second to
// open_threat_level by position.
constexpr Option_Row OPTION_ROWS[] = {{"Intelligence_Option", "K_Intelligence_Option"},
                                      {"Threat_Level_Option", "K_Threat_Level_Option"}};

void add_body(Control& menu) {
    using D = Dialogue_Options_Button;
    Control* body = Shop_Card_Parts::add_panel(menu, "Body", BODY_RECT, BODY);
    D::add_panel_title(*body, "K_COMMAND_POST");
    VBoxContainer* list = D::add_option_column(*body, "Option_List", 76);
    for (const Option_Row& row : OPTION_ROWS)
        if (auto* option = D::make(row.name, row.text)) list->add_child(option);
    Shop_Card_Parts::add_close_button(*body, 260);
}

}  // namespace

void Command_Post_Option::bind(ClassInfo& c) {
    c.property("Player", &M::Player);
    c.property("Command_Post", &M::Command_Post);
    c.property("Current_Button_Num", &M::Current_Button_Num);
    c.method("back_to_UI", &M::back_to_UI, CALL_SCRIPT);
    c.method("quit", &M::quit, CALL_SCRIPT);
    c.method("_on_Button_pressed", &M::_on_Button_pressed, CALL_SCRIPT);
    c.method("joypad_up", &M::joypad_up, CALL_SCRIPT);
    c.method("joypad_down", &M::joypad_down, CALL_SCRIPT);
    c.method("joypad_pressed", &M::joypad_pressed, CALL_SCRIPT);
}

Node* Command_Post_Option::build() {
    auto* menu = new Command_Post_Option();
    menu->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    menu->add_new<ColorRect>(MENU_PARTS[0], MENU_PARTS[0], BACKDROP)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    add_body(*menu);
    menu->add_child(Threat_Level_UI::build());
    if (auto* board = SceneRegistry::get().instance_as<Mission_Selection_UI>(
            "UI/Game_UI/Mission_Selection_UI/Mission_Selection_UI")) {
        // Set before the board joins the tree, so it is in place when the board becomes ready. The
        // board stays hidden until _ready shows it on a client.
        board->View_Mode = true;
        board->hide();
        menu->add_child(board);
    }
    menu->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation("show", fade_animation(MENU_PARTS, SHOW_SECONDS, 0, 1));
    return menu;
}

Command_Post_Option::Command_Post_Option() : Control("Command_Post_Option") {}

void Command_Post_Option::_ready() {
    Control::_ready();
    if (Node* list = get_node_or_null(OPTIONS))
        for (Node* child : list->get_children())
            if (auto* option = dynamic_cast<Dialogue_Options_Button*>(child)) Button_List.push_back(option->get_instance_id());
    const std::vector<Dialogue_Options_Button*> list = options();
    if (list.size() > 0) list[0]->signal_button_pressed.connect(this, &M::open_intelligence);
    if (list.size() > 1) list[1]->signal_button_pressed.connect(this, &M::open_threat_level);
    if (auto* close = get_node_as<Button_Normal>("Body/Close_Button")) close->signal_pressed.connect(this, &M::_on_Button_pressed);
    if (auto* threat = threat_level_UI()) threat->Command_Post_UI = get_instance_id();
    // The same animation runs forward to show and backward to hide, so its name cannot tell which
    // one ended; menu_shown_ can. Hiding the parts after the fade out keeps a transparent panel
    // from taking the pointer.
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer"))
        anim->signal_animation_finished.connect(this, [this](const String&) {
            for (const char* part : MENU_PARTS)
                if (auto* item = get_node_as<Control>(part)) item->set_visible(menu_shown_);
        });
    if (NetWorkManager::is_client()) {
        menu_shown_ = false;
        for (const char* part : MENU_PARTS)
            if (auto* item = get_node_as<Control>(part)) item->hide();
        if (Mission_Selection_UI* view = board()) {
            view->show();
            view->update_intelligence();
        }
    } else if (NetWorkManager::get_online()) {
        show_menu();
    }
    if (Global* global = Global::get()) global->open_UI(this);
    // An action signalled in the frame that opens the menu passes before the handlers are
    // connected, so it cannot press an option here.
    spawn(connect_pad_next_frame());
}

// Resolves the stored ids anew on each call and leaves out options that are gone, so the result
// can be shorter than Button_List and callers check its size.
std::vector<Dialogue_Options_Button*> Command_Post_Option::options() const {
    std::vector<Dialogue_Options_Button*> out;
    for (ObjectId id : Button_List)
        if (auto* option = object_cast<Dialogue_Options_Button>(id)) out.push_back(option);
    return out;
}

::ff::game::Threat_Level_UI* Command_Post_Option::threat_level_UI() const {
    return get_node_as<::ff::game::Threat_Level_UI>("Threat_Level_UI");
}

Mission_Selection_UI* Command_Post_Option::board() const {
    return get_node_as<Mission_Selection_UI>("Mission_Selection_UI");
}

// ---- the options ----

void Command_Post_Option::open_intelligence() {
    auto* player = object_cast<Character_Player_Basic>(Player);
    // Null when the player is gone, has no UI or the scene cannot be made; the menu then stays
    // open, since hide_menu comes after the check.
    auto* screen = player && player->UI ? SceneRegistry::get().instance_as<Intelligence_UI>(INTELLIGENCE_SCENE) : nullptr;
    if (!screen) {
        log_warning("指挥部：无法打开情报界面");
        return;
    }
    // Both links are set before add_child, so the screen has them when it enters the tree.
    screen->Player = Player;
    screen->Command_Post_UI = get_instance_id();
    player->UI->add_child(screen);
    hide_menu();
}

void Command_Post_Option::open_threat_level() {
    // This screen has been a child since build(), so it is shown rather than made, unlike the
    // intelligence screen.
    if (auto* threat = threat_level_UI()) threat->show_UI();
    hide_menu();
}

void Command_Post_Option::back_to_UI() {
    if (Global* global = Global::get()) global->open_UI(this);
    show_menu();
}

void Command_Post_Option::show_menu() {
    // Set before the animation so that its end handler leaves the parts visible. The parts are
    // shown before it plays because the last fade out hid them, and a hidden part would fade in
    // unseen.
    menu_shown_ = true;
    for (const char* part : MENU_PARTS)
        if (auto* item = get_node_as<Control>(part)) item->show();
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play("show");
}

void Command_Post_Option::hide_menu() {
    // The flag drops at once, so the pad is ignored during the fade; the parts are hidden by the
    // end handler.
    menu_shown_ = false;
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play_backwards("show");
}

// ---- closing ----

void Command_Post_Option::_on_Button_pressed() { quit(); }

void Command_Post_Option::quit() {
    // Once the menu is queued for deletion, a further close does not tell the post to quit again.
    if (is_queued_for_deletion()) return;
    // The type is written in full because the member Command_Post hides its name inside the class.
    if (auto* post = object_cast<::ff::game::Command_Post>(Command_Post))
        post->quit();
    else
        log_warning("指挥部界面没有所属的指挥部");
    Shop_UI_Basic::close_talk_window(*this, nullptr, nullptr);
}

// ---- the pad ----

Task Command_Post_Option::connect_pad_next_frame() {
    co_await next_frame();
    Global* global = Global::get();
    if (!global) co_return;
    global->signal_action_down.connect(this, &M::joypad_down);
    global->signal_action_up.connect(this, &M::joypad_up);
    global->signal_action_interact.connect(this, &M::joypad_pressed);
    const std::vector<Dialogue_Options_Button*> list = options();
    if (global->Joy_Connected && !list.empty()) list.front()->hover();
}

void Command_Post_Option::joypad_up() { move_hover(-1); }
void Command_Post_Option::joypad_down() { move_hover(1); }

void Command_Post_Option::joypad_pressed() {
    if (menu_shown_) press_option(options(), Current_Button_Num);
}

void Command_Post_Option::move_hover(int step) {
    // The number returned is kept, since joypad_pressed uses it to choose the option to press.
    if (menu_shown_) Current_Button_Num = step_option_hover(options(), Current_Button_Num, step);
}

}  // namespace ff::game
