/*
 * Runs the screen shown after a death and carries out the choice made on it. show_UI fills
 * Button_List, then set_situation and set_clone_button decide which buttons are visible, enabled
 * and within the controller's reach. Online in a mission, with revival allowed, a timer counts
 * down to the rebirth button; if the host finds nobody alive, the counting stops until a player's
 * clone is launched. Choices that leave the screen go through close, which drops the pad and
 * advert connections and stops the timer.
 */
#include "game/UI/GameOverMenu.h"

#include "engine/core/Log.h"
#include "engine/platform/RewardedAd.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Skill/Assist/Assist_System.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Custom_Cursor.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(GameOverMenu)

namespace {
constexpr Color BACKDROP_COLOR = Color::from_rgba8(40, 8, 8, 170);
constexpr Color TITLE_COLOR = Color::from_rgba8(240, 80, 70);
constexpr int TITLE_SIZE = 40;
constexpr int COUNTDOWN_SIZE = 22;
constexpr Vector2 COLUMN_POSITION{490, 170};
constexpr Vector2 COLUMN_SIZE{300, 400};
constexpr Color HIDDEN{1, 1, 1, 0};
constexpr Color SHOWN{1, 1, 1, 1};

// One row gives a button its node name, its text key and its handler. build, _ready and show_UI
// all walk the table, so a new row is created, connected and listed without further code.
struct Choice {
    const char* name;
    const char* key;
    void (GameOverMenu::*press)();
};
// In the order of the screen's list, which the controller walks.
constexpr Choice CHOICES[] = {
    {"Assist_Clone", "K_Assist_Clone", &GameOverMenu::launch_clone_assist},
    {"Last_Checkpoint", "K_Load_Last_Checkpoint", &GameOverMenu::load_last_checkpoint},
    {"Back_to_Base", "K_Back_to_Base", &GameOverMenu::back_to_base},
    {"Main_Menu", "K_Back_to_MainMenu", &GameOverMenu::back_to_mainmenu},
    {"Rebirth", "K_Rebirth", &GameOverMenu::rebirth},
};

// Global's controller actions and what they do here.
struct Pad {
    // Pointers to members, so connecting and disconnecting go through the same table and cover the
    // same signals.
    Signal<> Global::*signal;
    void (GameOverMenu::*action)();
};
const Pad PAD[] = {
    {&Global::signal_action_down, &GameOverMenu::action_down},
    {&Global::signal_action_up, &GameOverMenu::action_up},
    {&Global::signal_action_interact, &GameOverMenu::action_interact},
};

Label* add_countdown_label(Control& row, const char* name, const char* text) {
    auto* label = row.add_new<Label>(name);
    label->set_text(text);
    label->add_font_size_override("font_size", COUNTDOWN_SIZE);
    label->add_color_override("font_color", TITLE_COLOR);
    return label;
}
}  // namespace

void GameOverMenu::bind(ClassInfo& c) {
    using S = GameOverMenu;
    c.property("in_Rebirth_Countdown", &S::in_Rebirth_Countdown);
    c.property("Countdown", &S::Countdown);
    c.property("All_Player_Dead", &S::All_Player_Dead);
    c.property("No_Revive", &S::No_Revive);
    c.property("Current_Button_Num", &S::Current_Button_Num);
    c.method("show_UI", &S::show_UI, CALL_SCRIPT);
    c.method("set_no_rebirth", &S::set_no_rebirth, CALL_SCRIPT);
    c.method("disconnect_joypad_action", &S::disconnect_joypad_action, CALL_SCRIPT);
    c.method("rebirth", &S::rebirth, CALL_SCRIPT);
    c.method("rebirth_real", &S::rebirth_real, CALL_SCRIPT);
    c.method("launch_clone_assist", &S::launch_clone_assist, CALL_SCRIPT);
    // The host's word that nobody is left standing.
    c.method("all_player_dead", &S::all_player_dead, CALL_FROM_HOST);
    // A player's clone stood up while all were dead: the others count on.
    c.method("continue_rebirth_countdown", &S::continue_rebirth_countdown, CALL_SCRIPT | CALL_REMOTE);
    c.method("load_last_checkpoint", &S::load_last_checkpoint, CALL_SCRIPT);
    c.method("back_to_base", &S::back_to_base, CALL_SCRIPT);
    c.method("back_to_mainmenu", &S::back_to_mainmenu, CALL_SCRIPT);
}

Node* GameOverMenu::build() {
    auto* menu = new GameOverMenu();
    menu->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    menu->add_new<ColorRect>("Backdrop", "Backdrop", BACKDROP_COLOR)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    auto* column = menu->add_new<VBoxContainer>("Choices");
    column->set_position(COLUMN_POSITION);
    column->set_size(COLUMN_SIZE);
    auto* title = column->add_new<Label>("Title");
    title->set_text("K_Game_Over");
    title->set_align(Label::ALIGN_CENTER);
    title->add_font_size_override("font_size", TITLE_SIZE);
    title->add_color_override("font_color", TITLE_COLOR);
    auto* row = column->add_new<HBoxContainer>("Countdown_UI");
    add_countdown_label(*row, "Caption", "K_Rebirth_Countdown");
    add_countdown_label(*row, "Countdown_Label", "10");
    // Stays hidden until start_countdown shows it, which also replaces the "10" with the current
    // count.
    row->hide();
    for (const Choice& c : CHOICES)
        if (Button_Normal* b = Button_Normal::make(c.name, c.key)) column->add_child(b);
    menu->add_new<Timer>("Countdown_Timer", COUNTDOWN_PERIOD);
    // Only the column fades in; the backdrop lies outside "Choices" and is there at once.
    menu->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Show", Button_Normal::fade("Choices", SHOW_SECONDS, HIDDEN, SHOWN, false));
    return menu;
}

GameOverMenu::GameOverMenu() { set_name("GameOverMenu"); }

void GameOverMenu::_ready() {
    Control::_ready();
    // Connected once here rather than at each showing, which would make one press run its handler
    // several times.
    for (const Choice& c : CHOICES)
        if (Button_Normal* b = button(c.name)) b->signal_pressed.connect(this, c.press);
    if (auto* timer = get_node_as<Timer>("Countdown_Timer"))
        timer->signal_timeout.connect(this, &GameOverMenu::countdown_tick);
    hide();
}

// Gives null if the column has no such button, so callers check before use.
Button_Normal* GameOverMenu::button(const char* name) const {
    return dynamic_cast<Button_Normal*>(get_node_or_null(cat("Choices/", name)));
}

void GameOverMenu::open(bool no_revive) {
    // Stored before show_UI, since both steps that set up the buttons read it. A script that calls
    // show_UI directly gets the value left from before.
    No_Revive = no_revive;
    show_UI();
}

void GameOverMenu::show_UI() {
    show();
    if (Custom_Cursor* cursor = Custom_Cursor::get()) cursor->show_system_default_cursor();
    // Rebuilt at each showing because take_out removes entries for the situation of one death.
    Button_List.clear();
    for (const Choice& c : CHOICES)
        if (Button_Normal* b = button(c.name)) Button_List.push_back(b);
    Current_Button_Num = 0;
    // Must be cleared before set_situation: on the host that call can reach all_player_dead, which
    // sets it to true again.
    All_Player_Dead = false;
    set_situation();
    // back_to_mainmenu disables this button and set_situation doesn't touch it, so it is enabled
    // again here.
    if (Button_Normal* b = button("Main_Menu")) b->set_disabled(false);
    set_clone_button();
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play("Show");
    connect_joypad_action();
    const Global* global = Global::get();
    // The first entry depends on what was taken out: with the clone button gone it is
    // "Last_Checkpoint". A disabled first button gets no highlight.
    if (global && global->Joy_Connected && !Button_List.empty() && !Button_List[0]->is_Disabled)
        Button_List[0]->hover();
}

// Each showing sets every button afresh: the situation of this death decides.
void GameOverMenu::set_situation() {
    const Global* global = Global::get();
    const bool mission = global && global->is_In_Mission_Map;
    NetWorkManager* net = NetWorkManager::get_online();
    Button_Normal* rebirth_button = button("Rebirth");
    Button_Normal* checkpoint = button("Last_Checkpoint");
    Button_Normal* base = button("Back_to_Base");
    if (auto* row = get_node_as<CanvasItem>("Choices/Countdown_UI")) row->hide();
    // A count left from an earlier showing is stopped before this one decides whether to start its
    // own.
    if (auto* timer = get_node_as<Timer>("Countdown_Timer")) timer->stop();
    in_Rebirth_Countdown = false;
    // Counting needs a mission map, revival allowed and an online session. Offline in a mission it
    // is false, and the rebirth button can be clicked at once.
    const bool counting = mission && !No_Revive && net;
    if (rebirth_button) {
        // Offline outside a mission the button is hidden; online outside a mission it is enabled
        // and stays in the controller's list. In a mission without revival it is visible but
        // disabled.
        rebirth_button->set_visible(mission || net);
        rebirth_button->set_disabled(counting || (mission && No_Revive));
        // Offline in a mission the advert pays for it: the controller leaves it alone.
        if (mission && !counting) take_out(rebirth_button);
        if (!mission && !net) take_out(rebirth_button);
    }
    // A checkpoint can be loaded only in a mission. While the count runs, this button and the one
    // to the base both stay disabled.
    if (checkpoint) checkpoint->set_disabled(!mission || counting);
    if (base) base->set_disabled(counting);
    // Comes last because, with nobody alive, the host's start_countdown enables the two buttons
    // that were just disabled above.
    if (counting) start_countdown();
}

void GameOverMenu::start_countdown() {
    in_Rebirth_Countdown = true;
    if (auto* row = get_node_as<CanvasItem>("Choices/Countdown_UI")) row->show();
    if (auto* label = get_node_as<Label>("Choices/Countdown_UI/Countdown_Label")) label->set_text(cat(Countdown));
    if (auto* timer = get_node_as<Timer>("Countdown_Timer")) timer->start();
    NetWorkManager* net = NetWorkManager::get_online();
    // Only the host goes on to look for survivors; the others wait for its all_player_dead call.
    if (!net || !net->is_Server) return;
    // One living body is enough to leave the count running. An entry whose body no longer exists
    // doesn't count as alive, so a list without living bodies means everyone is dead.
    for (const Variant& key : net->Network_Player_List.keys())
        if (const auto* body = object_cast<Character_Player_Basic>(net->Network_Player_List.get(key).as_object_id());
            body && !body->is_Dead)
            return;
    net->puppet_rpc(this, "all_player_dead", Array());
    // Run here too, after the call to the clients, so the host's own timer stops as well.
    all_player_dead();
    // Only the host gets these two back: on a client all_player_dead leaves them as set_situation
    // put them, disabled.
    if (Button_Normal* b = button("Last_Checkpoint")) b->set_disabled(false);
    if (Button_Normal* b = button("Back_to_Base")) b->set_disabled(false);
}

void GameOverMenu::set_clone_button() {
    Button_Normal* clone = button("Assist_Clone");
    if (!clone) return;
    // Checked before the unlock, so a ban on revival hides even an unlocked clone. A hidden button
    // also has to leave Button_List, or the controller could stop on something the player can't
    // see.
    if (No_Revive) {
        log_info("复活被禁用");
        clone->hide();
        take_out(clone);
        return;
    }
    const Dictionary row = Assist_System::available_row("V0");
    // A row without this entry counts as locked.
    if (!row.get("Has_Unlocked", false).as_bool()) {
        log_info("克隆体技能未解锁");
        clone->hide();
        take_out(clone);
        return;
    }
    log_info("显示重返战场技能");
    const Variant amount = row.get("Amount", 0);
    // An amount that is missing or not a number counts as none owned.
    const int64_t owned = amount.is_num() ? amount.as_int() : 0;
    clone->show();
    // The number follows the button's own text: three owned clones add "(3)". With none left the
    // button stays visible and in the list, but disabled.
    clone->set_text(clone->Text_1, cat("(", owned, ")"));
    clone->set_disabled(owned <= 0);
}

// Removing a button that is not in the list does nothing. Current_Button_Num is left as it is, so
// it can point past the end of the shorter list; move_highlight and action_interact allow for
// that.
void GameOverMenu::take_out(Button_Normal* button) { std::erase(Button_List, button); }

void GameOverMenu::countdown_tick() {
    // From 2, the first tick shows 1 and returns; the second shows 0, stops the timer, hides the
    // row and enables the rebirth button.
    --Countdown;
    if (auto* label = get_node_as<Label>("Choices/Countdown_UI/Countdown_Label")) label->set_text(cat(Countdown));
    if (Countdown > 0) return;
    if (auto* timer = get_node_as<Timer>("Countdown_Timer")) timer->stop();
    if (auto* row = get_node_as<CanvasItem>("Choices/Countdown_UI")) row->hide();
    if (Button_Normal* b = button("Rebirth")) b->set_disabled(false);
    in_Rebirth_Countdown = false;
    // Set back here because start_countdown goes on from whatever value it finds.
    Countdown = COUNTDOWN_STEPS;
}

void GameOverMenu::close() {
    hide();
    disconnect_joypad_action();
    // A reward this screen asked for is owed only while it is up.
    RewardedAd& ads = RewardedAd::get();
    if (ads.signal_reward_verified.is_connected(this, &GameOverMenu::rebirth_real))
        ads.signal_reward_verified.disconnect(this, &GameOverMenu::rebirth_real);
    // A hidden screen must not go on counting.
    if (auto* timer = get_node_as<Timer>("Countdown_Timer")) timer->stop();
}

// Can come while the screen is up and counting, so it undoes the count as well as the button. The
// flag holds until the next open sets it afresh.
void GameOverMenu::set_no_rebirth() {
    log_info("禁用复活");
    No_Revive = true;
    in_Rebirth_Countdown = false;
    if (auto* timer = get_node_as<Timer>("Countdown_Timer")) timer->stop();
    if (auto* row = get_node_as<CanvasItem>("Choices/Countdown_UI")) row->hide();
    if (Button_Normal* b = button("Rebirth")) {
        b->hide();
        take_out(b);
    }
}

void GameOverMenu::rebirth() {
    Global* global = Global::get();
    Button_Normal* b = button("Rebirth");
    // Scripts can call this without a click, so the button's state is checked here. This also
    // refuses a rebirth during the countdown, when the button is disabled.
    if (!global || !is_visible() || !b || !b->is_visible() || b->is_Disabled) return;
    // Outside a mission the rebirth comes at once; inside one it waits for the advert's reward
    // signal.
    if (!global->is_In_Mission_Map) {
        rebirth_real();
        return;
    }
    if (!global->AD_Singleton) return;
    RewardedAd& ads = RewardedAd::get();
    // Connected before the advert is shown, so its answer finds a listener, and only once, so one
    // reward gives one rebirth.
    if (!ads.signal_reward_verified.is_connected(this, &GameOverMenu::rebirth_real))
        ads.signal_reward_verified.connect(this, &GameOverMenu::rebirth_real);
    global->show_AD();
    // Prevents a second advert from being asked for by the same button; the next showing sets its
    // state again.
    b->set_disabled(true);
}

void GameOverMenu::rebirth_real() {
    // Closing first drops the reward connection, so a further signal can't start another rebirth.
    close();
    in_Rebirth_Countdown = false;
    if (Global* global = Global::get()) global->rebirth();
}

void GameOverMenu::launch_clone_assist() {
    Button_Normal* clone = button("Assist_Clone");
    // The same guard as for rebirth: with no clone owned the button is disabled, and a script's
    // call ends here.
    if (!is_visible() || !clone || !clone->is_visible() || clone->is_Disabled) return;
    if (Assist_System* launcher = Assist_System::get()) launcher->launch_assist("V0", this);
    in_Rebirth_Countdown = false;
    if (Global* global = Global::get()) global->is_Game_Over = false;
    close();
    NetWorkManager* net = NetWorkManager::get_online();
    // Needed only after all_player_dead, which stopped the others' timers. close leaves
    // All_Player_Dead alone, so it can still be read here.
    if (net && All_Player_Dead) net->remote_rpc(this, "continue_rebirth_countdown", Array());
}

void GameOverMenu::all_player_dead() {
    // in_Rebirth_Countdown and Countdown are kept on purpose of the later restart: a count stopped
    // at 6 goes on to 5 when continue_rebirth_countdown starts the timer again.
    All_Player_Dead = true;
    if (auto* timer = get_node_as<Timer>("Countdown_Timer")) timer->stop();
    if (Button_Normal* b = button("Rebirth")) b->set_disabled(true);
}

// Only a screen that is up, counting for its own showing, starts again.
void GameOverMenu::continue_rebirth_countdown() {
    if (!is_visible()) return;
    All_Player_Dead = false;
    if (!in_Rebirth_Countdown) return;
    if (auto* timer = get_node_as<Timer>("Countdown_Timer")) timer->start();
}

void GameOverMenu::load_last_checkpoint() {
    Global* global = Global::get();
    if (!global || !global->is_In_Mission_Map) return;
    // The host sends the call to the clients' Global, not to their screens, and does so before it
    // loads the checkpoint itself.
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server)
        net->puppet_rpc(global, "load_last_checkpoint", Array());
    if (Button_Normal* b = button("Last_Checkpoint")) b->set_disabled(true);
    global->load_last_checkpoint();
    close();
}

void GameOverMenu::back_to_base() {
    // Disabled before leaving, so it can't be pressed again meanwhile; set_situation decides its
    // state at the next showing.
    if (Button_Normal* b = button("Back_to_Base")) b->set_disabled(true);
    if (Global* global = Global::get()) global->back_to_base();
    close();
}

void GameOverMenu::back_to_mainmenu() {
    // show_UI enables this button again at the next showing.
    if (Button_Normal* b = button("Main_Menu")) b->set_disabled(true);
    if (Global* global = Global::get()) global->back_to_mainmenu();
    close();
}

// ---- the controller ----------------------------------------------------------------------

void GameOverMenu::connect_joypad_action() {
    Global* global = Global::get();
    if (!global) return;
    // show_UI can run again without a close in between; a doubled connection would move the
    // highlight two steps for one press.
    for (const Pad& p : PAD)
        if (!(global->*p.signal).is_connected(this, p.action)) (global->*p.signal).connect(this, p.action);
}

void GameOverMenu::disconnect_joypad_action() {
    Global* global = Global::get();
    if (!global) return;
    // Checked first because close also runs on a screen whose actions were already disconnected by
    // a script.
    for (const Pad& p : PAD)
        if ((global->*p.signal).is_connected(this, p.action)) (global->*p.signal).disconnect(this, p.action);
}

void GameOverMenu::action_up() { move_highlight(-1); }
void GameOverMenu::action_down() { move_highlight(1); }

void GameOverMenu::move_highlight(int step) {
    if (Button_List.empty()) return;
    const int last = int(Button_List.size()) - 1;
    // The list may have become shorter since the last move: index 4 in a list of three buttons
    // starts from 2.
    const int from = std::clamp(Current_Button_Num, 0, last);
    const int to = std::clamp(from + step, 0, last);
    // The highlight stops at both ends instead of wrapping round: on the last button a step down
    // gives the same index, and its hover is left alone.
    if (to == from) return;
    Button_List[size_t(from)]->hover_off();
    Current_Button_Num = to;
    Button_List[size_t(to)]->hover();
}

void GameOverMenu::action_interact() {
    // An index left past the end of a shortened list, or an empty list, makes the press do
    // nothing.
    if (Current_Button_Num < 0 || Current_Button_Num >= int(Button_List.size())) return;
    Button_List[size_t(Current_Button_Num)]->joypad_pressed();
}

}  // namespace ff::game
