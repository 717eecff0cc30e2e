/*
 * Runs a shop card for one assist skill that moves through three steps: view, unlock, buy.
 * set_button ties the card to an entry of an NPC's list and its catalogue row, fills in texts and
 * prices, and picks the step from the entry's Has_Checked and Has_Unlocked flags. Has_Viewed and
 * is_Locked hold the step from then on; hover, hover_off and joypad_pressed use them to call the
 * same handlers the mouse does. check_assist, unlock and buy carry out the steps and mark the
 * result in the entry.
 */
#include "game/UI/Shop_UI/Assist_Button.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/io/VariantJson.h"
#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"
#include "game/UI/Shop_UI/Shop_UI_Basic.h"
#include "game/UI/Shop_UI/Single_Resource_Amount_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Assist_Button)

namespace {
using A = Assist_Button;
using Shop_Card_Parts::add_picture;
using Shop_Card_Parts::add_text;
using Shop_Card_Parts::FLASH;
using Shop_Card_Parts::SHOWN;
constexpr Color SHADE = Color::from_rgba8(0, 0, 0, 130);
constexpr const char* SHORT = "资源不足";
constexpr const char* AT_LIMIT = "已达到上限";
// make_chips finds the rows by these paths, which join the panel and row names used in the
// builders below; renaming one there means changing it here, or the row is silently left without
// chips.
constexpr const char* BUY_ROW = "Information/Buy_Resources";
constexpr const char* UNLOCK_ROW = "Unlock_UI/Unlock_Resources";

Control* add_panel(Control& card, const char* name, bool shade) {
    auto* panel = card.add_new<Control>(name);
    panel->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    panel->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    if (shade) panel->add_new<ColorRect>("Shade", "Shade", SHADE)->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    return panel;
}

HBoxContainer* add_chip_row(Control& parent, const char* name, Vector2 at) {
    auto* row = parent.add_new<HBoxContainer>(name);
    row->set_position(at);
    row->add_constant_override("separation", 8);
    row->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    return row;
}

void add_information(Control& card) {
    Control* info = add_panel(card, "Information", false);
    add_text(*info, "Name", {{108, 8}, {320, 36}}, 20);
    add_text(*info, "Amount_Caption", {{108, 56}, {90, 30}}, 16, "K_Assist_Amount");
    add_text(*info, "Amount", {{200, 56}, {60, 30}}, 18);
    // Caption and number share a box so that set_button can hide both at once for a row without
    // Upgrade_Mode.
    auto* limit = info->add_new<Control>("Limit_Box");
    limit->set_position({270, 56});
    limit->set_size({150, 30});
    limit->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    add_text(*limit, "Limit_Caption", {{0, 0}, {90, 30}}, 16, "K_Assist_Limit");
    add_text(*limit, "Limit", {{92, 0}, {50, 30}}, 18);
    add_text(*info, "Buy_Caption", {{460, 8}, {200, 30}}, 16, "K_Assist_Buy");
    add_chip_row(*info, "Buy_Resources", {460, 44});
    // Added to the card itself, unlike the other two buttons, which sit inside their panels.
    // Hiding "Information" therefore doesn't hide it, and show_panels switches it separately.
    card.add_new<BaseButton>("Buy_Button")->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
}

void add_view_panel(Control& card) {
    Control* view = add_panel(card, "View_UI", true);
    add_text(*view, "View_Label", {{108, 30}, {600, 44}}, 22, "K_Assist_View");
    view->add_new<BaseButton>("View_Button")->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
}

void add_unlock_panel(Control& card) {
    Control* lock = add_panel(card, "Unlock_UI", true);
    add_picture(*lock, "Lock", {{800, 28}, {40, 48}}, "Picture/UI/Shop_UI/Lock.png");
    add_text(*lock, "Name", {{108, 8}, {320, 36}}, 20);
    add_text(*lock, "Unlock_Caption", {{108, 56}, {120, 30}}, 16, "K_Unlock_Price");
    add_chip_row(*lock, "Unlock_Resources", {232, 56});
    lock->add_new<BaseButton>("Unlock_Button")->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
}
}  // namespace

void Assist_Button::bind(ClassInfo& c) {
    c.property("Assist_Num", &A::Assist_Num);
    c.property("Assist_Index", &A::Assist_Index);
    c.property("Assist_Unlocked_List", &A::Assist_Unlocked_List);
    c.property("Has_Viewed", &A::Has_Viewed);
    c.property("is_Viewing", &A::is_Viewing);
    c.property("is_Locked", &A::is_Locked);
    c.method("set_button", &A::set_button, CALL_SCRIPT);
    c.method("hover", &A::hover, CALL_SCRIPT);
    c.method("hover_off", &A::hover_off, CALL_SCRIPT);
    c.method("joypad_pressed", &A::joypad_pressed, CALL_SCRIPT);
    c.method("set_locked", &A::set_locked, CALL_SCRIPT);
    c.method("set_unlocked", &A::set_unlocked, CALL_SCRIPT);
    c.method("check_assist", &A::check_assist, CALL_SCRIPT);
    c.method("unlock", &A::unlock, CALL_SCRIPT);
    c.method("buy", &A::buy, CALL_SCRIPT);
    c.signal("show_description", &A::signal_show_description);
    c.signal("hide_description", &A::signal_hide_description);
    c.signal("update_upgrade_state", &A::signal_update_upgrade_state);
}

Node* Assist_Button::build() {
    auto* card = new Assist_Button();
    card->set_custom_minimum_size(SIZE);
    card->set_size(SIZE);
    Shop_Card_Parts::add_frames(*card);
    add_picture(*card, "Icon", {{14, 12}, {80, 80}}, nullptr);
    add_information(*card);
    add_view_panel(*card);
    add_unlock_panel(*card);
    AnimationPlayer* anim = Shop_Card_Parts::add_animations(*card, PRESS_SECONDS);
    anim->add_animation("Hover_View",
                        Button_Normal::fade("View_UI/View_Label", Shop_Card_Parts::HOVER_SECONDS, SHOWN, FLASH, false));
    return card;
}

Assist_Button::Assist_Button() : Control("Assist_Button") {}

void Assist_Button::_ready() {
    Control::_ready();
    // These pointers are null until the card is ready, so code that may run earlier, such as
    // show_panels called from set_button, tests them first.
    Animation_Player = get_node_as<AnimationPlayer>("AnimationPlayer");
    View_Button = get_node_as<BaseButton>("View_UI/View_Button");
    Unlock_Button = get_node_as<BaseButton>("Unlock_UI/Unlock_Button");
    Buy_Button = get_node_as<BaseButton>("Buy_Button");
    Shop_Card_Parts::connect_pointer(View_Button, this, &A::_on_View_Button_pressed, &A::_on_View_Button_mouse_entered,
                                     &A::_on_View_Button_mouse_exited);
    Shop_Card_Parts::connect_pointer(Unlock_Button, this, &A::_on_Unlock_Button_pressed,
                                     &A::_on_Unlock_Button_mouse_entered, &A::_on_Unlock_Button_mouse_exited);
    Shop_Card_Parts::connect_pointer(Buy_Button, this, &A::_on_Buy_Button_pressed, &A::_on_Buy_Button_mouse_entered,
                                     &A::_on_Buy_Button_mouse_exited);
    if (Animation_Player) Animation_Player->signal_animation_finished.connect(this, &A::on_animation_finished);
    if (GameData* data = GameData::get()) signal_update_upgrade_state.connect(data, &GameData::update_upgrade_state);
}

// ---- building ----

void Assist_Button::set_button(const Dictionary& record, int n, Color theme_color) {
    const Result<std::string> text = variant_to_json(Variant(record));
    log_info(cat("生成协助技能：", text.ok() ? text.value : String()));
    Shop_Card_Parts::tint_frames(*this, theme_color);
    if (auto* icon = get_node_as<Control>("Icon")) icon->set_self_modulate(theme_color);
    // Assist_Num and Assist_Index come first: assist_row looks the row up by index, and record,
    // read by show_amount, needs both as well as the list chosen below.
    Assist_Num = n;
    Assist_Index = record.get("Assist_Index", "").as_string();
    const Dictionary row = assist_row();
    if (auto* icon = get_node_as<TextureRect>("Icon")) icon->set_texture(load_texture(row.get("Icon", "").as_string()));
    for (const char* name : {"Information/Name", "Unlock_UI/Name"})
        if (auto* label = get_node_as<Label>(name)) label->set_text(row.get("Name_UI", "").as_string());
    GameData* data = GameData::get();
    const String npc = row.get("NPC", "").as_string();
    // The row's NPC decides whose list holds the entry. PigSally's is the fallback, so a row with
    // no NPC also ends up there; without game data the list is empty and record finds nothing.
    if (!data)
        Assist_Unlocked_List = Array();
    else if (npc == "Victor")
        Assist_Unlocked_List = data->Victor_Available_Assist;
    else if (npc == "ToadEd")
        Assist_Unlocked_List = data->ToadEd_Available_Assist;
    else
        Assist_Unlocked_List = data->PigSally_Available_Assist;
    show_amount();
    make_chips(UNLOCK_ROW, row.get("Unlock_Resources").as_dictionary(), Unlock_Resources_List);
    make_chips(BUY_ROW, row.get("Buy_Resources").as_dictionary(), Buy_Resources_List);
    if (auto* limit = get_node_as<Control>("Information/Limit_Box")) limit->set_visible(row.get("Upgrade_Mode", false).as_bool());
    if (auto* limit = get_node_as<Label>("Information/Limit_Box/Limit"))
        limit->set_text(cat(row.get("Upgrade_Num", 0).as_int()));
    // Has_Checked is tested before Has_Unlocked: neither set shows View, the first alone shows
    // Unlock, both show Buy. For View, is_Locked is left as it was, since the handlers look at
    // Has_Viewed first.
    if (!record.get("Has_Checked", false).as_bool()) {
        Has_Viewed = false;
        show_panels(true, false, false);
        return;
    }
    Has_Viewed = true;
    if (record.get("Has_Unlocked", false).as_bool())
        set_unlocked();
    else
        set_locked();
}

void Assist_Button::make_chips(const char* row_path, const Dictionary& prices,
                               std::vector<Single_Resource_Amount_UI*>& chips) {
    auto* row = get_node_as<Control>(row_path);
    if (!row) return;
    // queue_free deletes later, so the old chips are taken out of the row at once; otherwise they
    // would still be laid out beside the new ones.
    for (Node* old : row->get_children()) {
        row->remove_child(old);
        old->queue_free();
    }
    // The list holds plain pointers to the chips just queued for deletion, and must not keep them.
    chips.clear();
    for (const auto& [type, amount] : prices.items()) {
        const String name = type.as_string();
        // The chips are the price as far as can_pay and pay know. With {Money: 100, Wood: 5} one
        // chip is made, and the card asks for 100 Money and nothing else.
        if (name != "Money" && name != "Alloy" && name != "Chip" && name != "Herb") {
            log_warning(cat("协助技能价格中的资源类型无效，跳过：", name));
            continue;
        }
        Single_Resource_Amount_UI* chip = Single_Resource_Amount_UI::make(name, int(amount.as_int()));
        row->add_child(chip);
        chips.push_back(chip);
    }
}

void Assist_Button::show_panels(bool view, bool unlock, bool info) {
    if (auto* c = get_node_as<Control>("View_UI")) c->set_visible(view);
    if (auto* c = get_node_as<Control>("Unlock_UI")) c->set_visible(unlock);
    if (auto* c = get_node_as<Control>("Information")) c->set_visible(info);
    if (Buy_Button) Buy_Button->set_visible(info);
}

void Assist_Button::show_amount() {
    if (auto* label = get_node_as<Label>("Information/Amount")) label->set_text(cat(record().get("Amount", 0).as_int()));
}

void Assist_Button::set_locked() {
    show_panels(false, true, false);
    is_Locked = true;
}

void Assist_Button::set_unlocked() {
    show_panels(false, false, true);
    if (Buy_Button) Buy_Button->set_disabled(false);
    is_Locked = false;
}

// ---- reads ----

Dictionary Assist_Button::record() const {
    // Assist_Num is just a first guess at the position and counts when the entry there has the
    // right index. If an entry was put in front of the list, number 2 now holds another assist,
    // and the search below finds this one at 3.
    if (Assist_Num >= 0 && Assist_Num < Assist_Unlocked_List.size()) {
        const Dictionary at = Assist_Unlocked_List[Assist_Num].as_dictionary();
        if (at.get("Assist_Index") == Variant(Assist_Index)) return at;
    }
    for (const Variant& entry : Assist_Unlocked_List)
        if (entry.as_dictionary().get("Assist_Index") == Variant(Assist_Index)) return entry.as_dictionary();
    // No match gives an empty dictionary; the steps test for that before writing to it.
    return Dictionary();
}

Dictionary Assist_Button::assist_row() const {
    const GameData* data = GameData::get();
    return data ? data->All_Assist.get(Assist_Index).as_dictionary() : Dictionary();
}

String Assist_Button::shown_state() const {
    if (!Has_Viewed) return "View";
    return is_Locked ? "Unlock" : "Buy";
}

bool Assist_Button::buy_enabled() const { return Buy_Button && !Buy_Button->is_disabled(); }

// ---- the pad and the pointer ----

void Assist_Button::hover() {
    // Set here and not in the mouse handlers, so hover_off undoes just what hover lit.
    hovering_ = true;
    if (!Has_Viewed)
        _on_View_Button_mouse_entered();
    else if (is_Locked)
        _on_Unlock_Button_mouse_entered();
    else
        _on_Buy_Button_mouse_entered();
}

// A card never lit has nothing to let go of: backwards from the end would flash it.
void Assist_Button::hover_off() {
    if (!hovering_) return;
    hovering_ = false;
    if (!Has_Viewed)
        _on_View_Button_mouse_exited();
    else if (is_Locked)
        _on_Unlock_Button_mouse_exited();
    else
        _on_Buy_Button_mouse_exited();
}

void Assist_Button::joypad_pressed() {
    if (!Has_Viewed)
        _on_View_Button_pressed();
    else if (is_Locked)
        _on_Unlock_Button_pressed();
    else
        _on_Buy_Button_pressed();
}

void Assist_Button::_on_View_Button_pressed() { check_assist(); }

// Plays the flash but emits no description, unlike the unlock and buy steps: the tooltip first
// appears once the card has been viewed.
void Assist_Button::_on_View_Button_mouse_entered() {
    if (Animation_Player) Animation_Player->play("Hover_View");
}

void Assist_Button::_on_View_Button_mouse_exited() {
    if (Animation_Player) Animation_Player->play_backwards("Hover_View");
}

void Assist_Button::_on_Unlock_Button_pressed() { unlock(); }

void Assist_Button::_on_Unlock_Button_mouse_entered() {
    if (Animation_Player) Animation_Player->play("Hover_Lock");
    signal_show_description.emit(assist_row());
}

void Assist_Button::_on_Unlock_Button_mouse_exited() { signal_hide_description.emit(); }

void Assist_Button::_on_Buy_Button_pressed() { buy(); }

void Assist_Button::_on_Buy_Button_mouse_entered() {
    if (Animation_Player) Animation_Player->play("Hover");
    signal_show_description.emit(assist_row());
}

void Assist_Button::_on_Buy_Button_mouse_exited() {
    if (Animation_Player) Animation_Player->play_backwards("Hover");
    signal_hide_description.emit();
}

// ---- the three steps ----

void Assist_Button::check_assist() {
    // One view per card: the flag is not cleared again in these methods, so a repeated press
    // doesn't reach the shop twice.
    if (is_Viewing) return;
    is_Viewing = true;
    if (Shop_UI) Shop_UI->check_assist(Assist_Index);
    set_locked();
    Has_Viewed = true;
    Dictionary entry = record();
    if (!entry.empty()) entry.set("Has_Checked", true);
}

bool Assist_Button::can_pay(const std::vector<Single_Resource_Amount_UI*>& chips) {
    // The full price is checked before pay takes anything, so running short of one resource
    // doesn't cost another. With 100 Money and 1 Chip against a price of 80 Money and 2 Chip, it
    // stops at the Chip with nothing spent. An empty price passes.
    for (const Single_Resource_Amount_UI* chip : chips)
        if (Shop_UI_Basic::resource_amount(chip->Type) < chip->Amount) return false;
    return true;
}

void Assist_Button::pay(const std::vector<Single_Resource_Amount_UI*>& chips) {
    // Takes the amounts without a check of its own; call it after can_pay has agreed on the same
    // chips.
    for (const Single_Resource_Amount_UI* chip : chips) Shop_UI_Basic::take_resource(chip->Type, chip->Amount);
}

void Assist_Button::refresh_resource_panel() const {
    if (Shop_UI) Shop_UI->update_resource_panel();
}

void Assist_Button::unlock() {
    if (!can_pay(Unlock_Resources_List)) {
        log_info(SHORT);
        return;
    }
    set_unlocked();
    pay(Unlock_Resources_List);
    Dictionary entry = record();
    if (!entry.empty()) entry.set("Has_Unlocked", true);
    refresh_resource_panel();
}

// The buy button stays disabled while "Press" plays: a second click buys nothing.
void Assist_Button::buy() {
    // joypad_pressed reaches this without going through the button, so the disabled state has to
    // be tested here as well. Before the card is ready there is no button and nothing is bought.
    if (!buy_enabled()) return;
    const Dictionary row = assist_row();
    Dictionary entry = record();
    const int64_t amount = entry.get("Amount", 0).as_int();
    // The limit counts for rows with Upgrade_Mode alone. With Upgrade_Num 3, the amounts 0, 1 and
    // 2 may still buy and 3 stops, before any resource is taken.
    if (row.get("Upgrade_Mode", false).as_bool() && amount >= row.get("Upgrade_Num", 0).as_int()) {
        log_info(AT_LIMIT);
        return;
    }
    if (!can_pay(Buy_Resources_List)) {
        log_info(SHORT);
        return;
    }
    pay(Buy_Resources_List);
    // Stored before show_amount, which reads the record again, and before the signal, so its
    // receiver is not called ahead of the new count.
    if (!entry.empty()) entry.set("Amount", amount + 1);
    signal_update_upgrade_state.emit();
    show_amount();
    refresh_resource_panel();
    // Disabled before "Press" begins; on_animation_finished enables it again. With no animation
    // player that call would not come, so the last branch enables it at once.
    if (Buy_Button) Buy_Button->set_disabled(true);
    if (SoundUi* sound = SoundUi::get()) sound->play_checkout_counter_sound();
    if (Animation_Player)
        Animation_Player->play("Press");
    else if (Buy_Button)
        Buy_Button->set_disabled(false);
}

void Assist_Button::on_animation_finished(const String& anim) {
    // The hover clips end here too; just "Press" holds the button back.
    if (anim == "Press" && Buy_Button) Buy_Button->set_disabled(false);
}

}  // namespace ff::game
