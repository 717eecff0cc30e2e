/*
 * Shows one squad loadout from GameData's Chick_Skill_List and, depending on Configure_Mode,
 * either selects it in the editor or delivers it into the mission. set_skill or set_initial_skill
 * fills the button; a press outside the editor stores a locator, and use_skill drops a chick or a
 * pod at that locator's mark, charges for it and sets In_Action. Global's chick_dead signal moves
 * the button from In_Action to in_Cooldown, and the timer's ticks end that state. Two reset
 * signals clear both states, one of them also making the loadout cost money again.
 */
#include "game/UI/Configure_Chicks_UI/ChickSkill_Button.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/ButtonGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextureRect.h"
#include "game/Building/Airdrop_Pod_1.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Configure_Chicks_UI/Configure_Chicks_UI.h"
#include "game/UI/Skill_UI/Skill_Locator.h"
#include "game/UI/Skill_UI/Skill_Page_Button.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(ChickSkill_Button)

namespace {
using B = ChickSkill_Button;
constexpr Color BACK = Color::from_rgba8(60, 48, 20, 220);
constexpr Color PRICE_COLOR = Color::from_rgba8(239, 184, 37);
constexpr Color OVERLAY = Color::from_rgba8(0, 0, 0, 140);
constexpr double ICON_SIDE = 48;
constexpr double PRICE_WIDTH = 80;
constexpr int SKIN_ROLL_MAX = 5;
// The keys of a loadout's equipment, and the order in which launch sends the values to other
// machines; changing it changes what the receiver gets at each position.
const char* const SLOT_KEYS[] = {"Weapon", "BackPack_01", "BackPack_02", "BackPack_03"};
using skill_page_button::add_text;

// A full-size layer over the button that lets the pointer through, hidden.
Control* add_overlay(Control& button, const char* name) {
    auto* layer = button.add_new<ColorRect>(name, name, OVERLAY);
    layer->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    layer->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    layer->hide();
    return layer;
}

void add_info(Control& button) {
    auto* info = button.add_new<Control>("Skill_Info");
    info->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    info->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    auto* icon = info->add_new<TextureRect>("Delivery_Icon");
    icon->set_rect(Rect2({4, (B::SIZE.y - ICON_SIDE) / 2}, {ICON_SIDE, ICON_SIDE}));
    icon->set_expand(true);
    icon->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    // The name fills the space between icon and price: it starts at 60 and is SIZE.x - 144 wide,
    // so it ends at SIZE.x - 84, exactly where the price label begins.
    add_text(*info, "Skill_Name_Label",
             Rect2({ICON_SIDE + 12, 0}, {B::SIZE.x - ICON_SIDE - PRICE_WIDTH - 16, B::SIZE.y}), Label::ALIGN_LEFT);
    add_text(*info, "Skill_Price_Label", Rect2({B::SIZE.x - PRICE_WIDTH - 4, 0}, {PRICE_WIDTH, B::SIZE.y}),
             Label::ALIGN_RIGHT)
        ->add_color_override("font_color", PRICE_COLOR);
}

void add_cooldown(Control& button) {
    Control* layer = add_overlay(button, "Cooldown_UI");
    auto* bar = layer->add_new<ProgressBar>("ProgressBar");
    bar->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    bar->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    // The label counts the seconds instead.
    bar->set_percent_visible(false);
    // Added after the progress bar so that the number is drawn over it.
    add_text(*layer, "Label", Rect2({}, B::SIZE), Label::ALIGN_CENTER);
}

// Reads a slot as text and falls back to "0" when the key is absent or holds another type, so a
// number stored in BackPack_01 is shown as "0".
String slot_of(const Dictionary& row, const char* key) {
    const Variant v = row.get(String(key), Variant(String("0")));
    return v.type() == Variant::STRING ? v.as_string() : String("0");
}
}  // namespace

void ChickSkill_Button::bind(ClassInfo& c) {
    c.property("Current_Num", &B::Current_Num);
    c.property("Configure_Mode", &B::Configure_Mode);
    c.property("Skill_System", &B::Skill_System);
    c.property("Configure_Chicks_UI", &B::Configure_Chicks_UI);
    c.property("Chick_Information", &B::Chick_Information);
    c.property("Skill_Name", &B::Skill_Name);
    c.property("Skill_Price", &B::Skill_Price);
    c.property("Delivery_Equipment", &B::Delivery_Equipment);
    c.property("Have_been_Enabled", &B::Have_been_Enabled);
    c.property("In_Action", &B::In_Action);
    c.property("in_Cooldown", &B::in_Cooldown);
    c.property("Cooldown_Time", &B::Cooldown_Time);
    c.property("Locator", &B::Locator);
    c.method("set_skill", &B::set_skill, CALL_SCRIPT);
    c.method("set_initial_skill", &B::set_initial_skill, CALL_SCRIPT);
    c.method("pressed", &B::pressed, CALL_SCRIPT);
    c.method("joypad_pressed", &B::joypad_pressed, CALL_SCRIPT);
    c.method("use_skill", &B::use_skill, CALL_SCRIPT);
    c.method("quit", &B::quit, CALL_SCRIPT);
    c.method("hover", &B::hover, CALL_SCRIPT);
    c.method("hover_off", &B::hover_off, CALL_SCRIPT);
    c.method("chick_dead", &B::chick_dead, CALL_SCRIPT);
    c.method("skill_init", &B::skill_init, CALL_SCRIPT);
    c.method("skill_init_2", &B::skill_init_2, CALL_SCRIPT);
}

Node* ChickSkill_Button::build() {
    auto* button = new ChickSkill_Button();
    button->set_custom_minimum_size(SIZE);
    button->set_size(SIZE);
    skill_page_button::add_back(*button, BACK);
    add_info(*button);
    add_overlay(*button, "In_Action_UI");
    add_cooldown(*button);
    skill_page_button::add_hover_and_press_area(*button);
    // start_cooldown starts this timer and finish_cooldown stops it; each timeout is one
    // cooldown_tick.
    button->add_new<Timer>("Timer", COOLDOWN_TICK);
    return button;
}

ChickSkill_Button::ChickSkill_Button() : Control("ChickSkill_Button") {}

void ChickSkill_Button::_ready() {
    Control::_ready();
    // join_group needs this pointer, so a row filled before the node is ready isn't put into the
    // editor's button group.
    Skill_Button = get_node_as<BaseButton>("Button");
    skill_page_button::connect_press_area(*this);
    if (auto* timer = get_node_as<Timer>("Timer")) timer->signal_timeout.connect(this, &B::cooldown_tick);
    // Every button listens to the same Global signals; chick_dead sorts out for itself whether the
    // news concerns it.
    if (Global* global = Global::get()) {
        global->signal_chick_dead.connect(this, &B::chick_dead);
        global->signal_reset_chick_skill.connect(this, &B::skill_init);
        global->signal_reset_chick_skill_2.connect(this, &B::skill_init_2);
    }
}

// Offline there is one player, number 1; online it is this machine's own number. It marks the
// delivered chick and is compared again in chick_dead.
int ChickSkill_Button::local_player() {
    const NetWorkManager* net = NetWorkManager::get_online();
    return net ? net->My_Player_Num : 1;
}

// Rolls 1 and 2 are skin numbers themselves and any other roll means skin 0, so a roll of 4 gives
// 0.
int ChickSkill_Button::skin_for_roll(int64_t roll) { return roll == 1 || roll == 2 ? int(roll) : 0; }

// Two ticks make a second, and lround rounds a half up: 7 ticks show 4, 6 show 3 and the last tick
// still shows 1. Dividing by 2.0 and not 2 is what keeps the half.
int ChickSkill_Button::seconds_label(int ticks_left) { return int(std::lround(ticks_left / 2.0)); }

// ---- the row ----------------------------------------------------------------------------

// The skill pages read the row again at every opening: a loadout delivered
// in this mission stays free until a reset says otherwise.
void ChickSkill_Button::set_skill() {
    // Current_Num must be a valid index before the row is read; otherwise the button keeps what it
    // showed before.
    const GameData* data = GameData::get();
    if (!data || Current_Num < 0 || Current_Num >= data->Chick_Skill_List.size()) {
        log_warning(cat("小队配置 ", Current_Num, " 不存在，按钮保持原样"));
        return;
    }
    const Dictionary row = data->Chick_Skill_List.get(Current_Num).as_dictionary();
    // The button keeps its own copy, so a change to Chick_Information doesn't alter the row in
    // GameData.
    Chick_Information = row.duplicate(true);
    show_row(row);
    join_group();
}

// A new row shows the first row's name and price until it is saved.
void ChickSkill_Button::set_initial_skill() {
    const GameData* data = GameData::get();
    if (!data) return;
    // Chick_Information takes the blank template, while the second copy below is for display; the
    // borrowed name and price therefore don't end up in the new row's data.
    Chick_Information = data->Chick_Skill_00.duplicate(true);
    Dictionary shown = Chick_Information.duplicate(true);
    if (!data->Chick_Skill_List.empty()) {
        const Dictionary first = data->Chick_Skill_List.get(0).as_dictionary();
        // With an empty list there is no first row to borrow from and the template's own values
        // are shown.
        for (const char* key : {"Name", "Price", "Weapon"}) shown.set(key, first.get(key));
    }
    shown.set("Delivery_Equipment", "D0");
    for (const char* key : {"BackPack_01", "BackPack_02", "BackPack_03"}) shown.set(key, "0");
    show_row(shown);
    join_group();
}

// Copies a row into the members and labels, replacing what it can't use: a price that isn't a
// number becomes 0, and any delivery kind other than D1 becomes D0.
void ChickSkill_Button::show_row(const Dictionary& row) {
    Skill_Name = row.get("Name", "").as_string();
    const Variant price = row.get("Price", 0);
    Skill_Price = price.is_num() ? int(price.as_int()) : 0;
    Delivery_Equipment = row.get("Delivery_Equipment", "D0").as_string() == "D1" ? "D1" : "D0";
    Weapon = slot_of(row, "Weapon");
    BackPack_01 = slot_of(row, "BackPack_01");
    BackPack_02 = slot_of(row, "BackPack_02");
    BackPack_03 = slot_of(row, "BackPack_03");
    if (auto* label = get_node_as<Label>("Skill_Info/Skill_Name_Label")) label->set_text(Skill_Name);
    // The zero price is for the skill pages; in the editor the real price shows even after a
    // delivery.
    show_price(Have_been_Enabled && !Configure_Mode ? 0 : Skill_Price);
    if (auto* icon = get_node_as<TextureRect>("Skill_Info/Delivery_Icon"))
        icon->set_texture(load_texture(Delivery_Equipment == "D1" ? POD_ICON : PARACHUTE_ICON));
}

// Puts the inner button into the editor's group, so Configure_Mode and Configure_Chicks_UI have to
// be set before set_skill or set_initial_skill is called.
void ChickSkill_Button::join_group() {
    auto* editor = object_cast<game::Configure_Chicks_UI>(Configure_Chicks_UI);
    if (!Configure_Mode || !Skill_Button || !editor || !editor->Skill_Button_Group) return;
    editor->Skill_Button_Group->add_button(*Skill_Button);
}

void ChickSkill_Button::show_price(int price) {
    if (auto* label = get_node_as<Label>("Skill_Info/Skill_Price_Label")) label->set_text(cat(price));
}

// ---- presses ----------------------------------------------------------------------------

void ChickSkill_Button::pressed() {
    // In the editor a press means selection, so it returns before a locator is asked for.
    if (Configure_Mode) {
        if (auto* editor = object_cast<game::Configure_Chicks_UI>(Configure_Chicks_UI))
            editor->choose_skill_button(this);
        else
            log_warning("小鸡配置按钮没有所属的配置界面");
        return;
    }
    // The id kept here is what use_skill later takes the drop point from and what quit hands back.
    Locator = skill_page_button::enter_release_mode(*this, Skill_System, "小鸡技能按钮没有技能界面");
}

void ChickSkill_Button::joypad_pressed() { pressed(); }

void ChickSkill_Button::quit() { skill_page_button::quit_locator(Locator); }

void ChickSkill_Button::hover() { skill_page_button::hover_into_view(*this); }

void ChickSkill_Button::hover_off() { skill_page_button::show_hover(*this, false); }

// ---- the delivery -----------------------------------------------------------------------

// A free redelivery still needs the price in hand.
bool ChickSkill_Button::can_deliver() const {
    if (in_Cooldown) return false;
    if (In_Action) {
        skill_page_button::notify("K小鸡已在行动中", "Red");
        return false;
    }
    const GameData* data = GameData::get();
    if (data && data->Money >= Skill_Price) return true;
    skill_page_button::notify("K_Not_Enough_Coins", "Red");
    return false;
}

// Reads the row from GameData at the moment of delivery and not from Chick_Information, as the
// list may have changed since the button was filled. An empty result tells use_skill that the row
// is gone.
Dictionary ChickSkill_Button::live_equipment() const {
    const GameData* data = GameData::get();
    if (!data || Current_Num < 0 || Current_Num >= data->Chick_Skill_List.size()) {
        log_warning(cat("小队配置 ", Current_Num, " 已不存在，不投放"));
        return {};
    }
    const Dictionary row = data->Chick_Skill_List.get(Current_Num).as_dictionary();
    Dictionary equipment;
    // Fitted here, so every machine is sent what this one makes.
    for (const char* key : SLOT_KEYS) equipment.set(key, Character_Chick::fitting_slot(row, key));
    return equipment;
}

void ChickSkill_Button::use_skill() {
    if (!can_deliver()) return;
    const Dictionary equipment = live_equipment();
    auto* locator = object_cast<Skill_Locator>(Locator);
    Global* global = Global::get();
    Node* scene = global ? global->get_current_scene() : nullptr;
    if (equipment.empty() || !locator || !scene) {
        // An empty loadout has already been logged by live_equipment, so this message is kept for
        // a lost locator or scene.
        if (!equipment.empty()) log_warning("没有定位器或当前场景，小鸡投放取消");
        return;
    }
    // Rolled once here and passed to launch, which sends the number on, so other machines needn't
    // roll their own.
    const int skin = skin_for_roll(Rng::global().randi_range(0, SKIN_ROLL_MAX));
    Node* made = make_delivery(equipment);
    // Everything that can fail comes before this point, so a failed delivery takes no money and
    // leaves the button ready for another try.
    if (!made || !launch(*scene, made, equipment, skin, locator->place_mark())) return;
    GameData* data = GameData::get();
    // can_deliver has made sure that data isn't null. The flag is tested before it is set below,
    // so at a price of 300 the first delivery takes 300 and later ones take nothing until
    // skill_init clears it.
    if (!Have_been_Enabled) data->reduce_money(Skill_Price);
    skill_page_button::notify("K_Chick_Delivered", "White");
    if (Character_Player_Control* player = global->get_player()) player->signal_launch_airdrop.emit();
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(DELIVERED_SOUND);
    in_action_on();
    Have_been_Enabled = true;
    show_price(0);
}

// A parachute chick brings its slot number; a pod's chick keeps none.
Node* ChickSkill_Button::make_delivery(const Dictionary& equipment) {
    if (Delivery_Equipment == "D1") {
        auto* pod = SceneRegistry::get().instance_as<Airdrop_Pod_1>(Airdrop_Pod_1::SCENE);
        if (pod) pod->set_chick(equipment);
        return pod;
    }
    return Character_Chick::make_delivered(Current_Num, local_player());
}

// Online the node is named by its kind and a text id of this player, and
// every other machine is told to make the same.
bool ChickSkill_Button::launch(Node& scene, Node* made, const Dictionary& equipment, int skin, Vector2 drop) {
    auto* body = dynamic_cast<Node2D*>(made);
    // Null for a pod, and from here on the test for which kind was made: it decides the name, the
    // slot number sent and the way of placing.
    auto* chick = dynamic_cast<Character_Chick*>(made);
    const String base = chick ? chick->Name : String("Airdrop_Pod");
    if (NetWorkManager* net = NetWorkManager::get_online()) {
        // Takes the place of the plain add_child used offline. Without an id the other machines
        // couldn't be told which node is meant, so the delivery counts as failed.
        const String id = net->add_launched_child(scene, made, base);
        if (id.empty()) return false;
        Array slots;
        for (const char* key : SLOT_KEYS) slots.push_back(equipment.get(key));
        // Carries what the others need to build the same delivery: id, skin, slot number (-1 for a
        // pod), kind, the four slots in SLOT_KEYS order and the drop point.
        net->remote_rpc(net, "instance_chick_delivery",
                        Array{id, skin, chick ? Current_Num : -1, Delivery_Equipment, slots, drop});
    } else {
        scene.add_child(made);
    }
    // Placed after the node has joined the scene, because a global position is worked out against
    // the parent.
    if (chick)
        chick->land_delivered(drop, equipment, skin);
    else if (body)
        body->set_global_position(drop);
    return true;
}

// ---- in action and cooldown -------------------------------------------------------------

void ChickSkill_Button::dim(bool on) {
    for (const char* part : {"Back", "Skill_Info"})
        if (auto* item = get_node_as<CanvasItem>(part)) item->set_modulate(on ? DIMMED : Color(1, 1, 1, 1));
}

void ChickSkill_Button::in_action_on() {
    if (auto* layer = get_node_as<CanvasItem>("In_Action_UI")) layer->show();
    dim(true);
    In_Action = true;
}

void ChickSkill_Button::in_action_off() {
    if (auto* layer = get_node_as<CanvasItem>("In_Action_UI")) layer->hide();
    dim(false);
    In_Action = false;
}

void ChickSkill_Button::chick_dead(int player_num, int num) {
    // The signal reaches every button, so slot, state and player must all match: for player 2's
    // button, the death of player 1's chick in the same slot changes nothing.
    if (num != Current_Num || !In_Action || player_num != local_player()) return;
    // Leaving the action state comes first because it undoes the dimming; the other way round the
    // button would look ready during its cooldown.
    in_action_off();
    start_cooldown();
}

void ChickSkill_Button::start_cooldown() {
    if (auto* layer = get_node_as<CanvasItem>("Cooldown_UI")) layer->show();
    if (auto* bar = get_node_as<ProgressBar>("Cooldown_UI/ProgressBar")) {
        // The bar counts half-second ticks, so a Cooldown_Time of 10 needs 20 of them.
        bar->set_max(2 * Cooldown_Time);
        bar->set_value(0);
    }
    if (auto* label = get_node_as<Label>("Cooldown_UI/Label")) label->set_text(cat(Cooldown_Time));
    if (auto* timer = get_node_as<Timer>("Timer")) timer->start();
    dim(true);
    in_Cooldown = true;
}

void ChickSkill_Button::cooldown_tick() {
    auto* bar = get_node_as<ProgressBar>("Cooldown_UI/ProgressBar");
    // The progress bar's value is the tick counter itself. If the bar is missing, the first tick
    // ends the cooldown, since nothing could count it down.
    if (!bar) {
        finish_cooldown();
        return;
    }
    bar->set_value(bar->get_value() + 1);
    // With a Cooldown_Time of 3 the bar runs to 6: after the first tick 5 are left and the label
    // still shows 3, after the sixth 0 are left and the cooldown ends.
    const int left = 2 * Cooldown_Time - int(bar->get_value());
    if (auto* label = get_node_as<Label>("Cooldown_UI/Label")) label->set_text(cat(seconds_label(left)));
    if (left <= 0) finish_cooldown();
}

// Also called by the resets when no cooldown is running; stopping the timer and hiding the layer
// then just confirm the idle state.
void ChickSkill_Button::finish_cooldown() {
    in_Cooldown = false;
    if (auto* timer = get_node_as<Timer>("Timer")) timer->stop();
    if (auto* layer = get_node_as<CanvasItem>("Cooldown_UI")) layer->hide();
    // The dimming is shared with the action state, so it is lifted only if no chick is out.
    dim(In_Action);
}

// ---- resets -----------------------------------------------------------------------------

void ChickSkill_Button::skill_init() {
    // Clearing this makes the next delivery cost money again, so the label has to return from 0 to
    // the full price at the end.
    Have_been_Enabled = false;
    in_action_off();
    finish_cooldown();
    show_price(Skill_Price);
}

// Clears the action state and the cooldown but leaves Have_been_Enabled and the price label alone:
// a loadout already paid for stays free.
void ChickSkill_Button::skill_init_2() {
    in_action_off();
    finish_cooldown();
}

}  // namespace ff::game
