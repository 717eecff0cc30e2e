/*
 * Runs one shop card through its states: locked with an unlock price, buyable at the day's price,
 * unlocked but not for sale, or a choice in the chicks' props list. _ready caches the buttons and
 * players, set_good or set_noprop_button then picks the state, and presses end in buy, unlock_prop
 * or a call on the list. Both setters act on what _ready cached, so they come after it, and
 * in_Configure_Chicks_Mode has to be set before set_good reads it. Without a shop, notices are
 * dropped and goods appear at the card.
 */
#include "game/UI/Shop_UI/Shop_Goods_Button.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"
#include "game/UI/Shop_UI/Shop_UI_Basic.h"

#include <cmath>
#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Shop_Goods_Button)

namespace {
using B = Shop_Goods_Button;
using Shop_Card_Parts::add_picture;
using Shop_Card_Parts::add_text;
using Shop_Card_Parts::FLASH;
using Shop_Card_Parts::SHOWN;
constexpr Color SHADE = Color::from_rgba8(0, 0, 0, 130);
constexpr const char* LOCK_PICTURE = "Picture/UI/Shop_UI/Lock.png";
constexpr const char* NOPROP_PICTURE = "Picture/UI/Prop_Shading_Back.png";
constexpr const char* NOT_FOR_SALE = "解锁模式，不能购买";

// Ties a good's type to the GameData list of unlocked indexes and to the resource that pays for
// unlocking. The list is a pointer to member, so the table needs no GameData to exist. In a shop,
// set_good refuses a type without a row.
struct Category_Row {
    const char* type;
    Array GameData::*unlock;
    const char* resource;
};
const Category_Row CATEGORIES[] = {
    {"Weapon", &GameData::Weapon_Shop_Unlock_Weapon_Array, "Alloy"},
    {"Ammo", &GameData::Weapon_Shop_Unlock_Ammo_Array, "Alloy"},
    {"Armor", &GameData::Weapon_Shop_Unlock_Armor_Array, "Alloy"},
    {"Warhead", &GameData::VictorProp_Shop_Unlock_Warhead_Array, "Chip"},
    {"Equipment", &GameData::VictorProp_Shop_Unlock_Equipment_Array, "Chip"},
    {"Delivery", &GameData::Delivery_Equipment_Unlock_Array, "Chip"},
    {"Drug", &GameData::Ed_Pharmacy_Unlock_Drug_Array, "Herb"},
    {"Prop_Ed", &GameData::Ed_Pharmacy_Unlock_Prop_Array, "Herb"},
};

// Lies over the Buy_Button because build adds it later. While shown, its own full-size button
// takes the pointer; hiding the panel uncovers the Buy_Button.
void add_unlock_panel(Control& card) {
    auto* panel = card.add_new<Control>("Unlock_UI");
    panel->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    panel->add_new<ColorRect>("Shade", "Shade", SHADE)->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    add_picture(*panel, "Lock", {{190, 10}, {40, 48}}, LOCK_PICTURE);
    add_picture(*panel, "Resource_Icon", {{176, 66}, {26, 26}}, nullptr);
    add_text(*panel, "Unlock_Price", {{208, 64}, {120, 30}}, 18);
    panel->add_new<BaseButton>("Unlock_Button")->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
}

AnimationRef pulse(const char* path, double length) {
    AnimationRef anim = Button_Normal::fade(path, length, SHOWN, FLASH, true);
    anim->loop = true;
    return anim;
}
}  // namespace

void Shop_Goods_Button::bind(ClassInfo& c) {
    c.property("Prop_Data", &B::Prop_Data);
    c.property("Prop_Name", &B::Prop_Name);
    c.property("Prop_Name_UI", &B::Prop_Name_UI);
    c.property("Prop_Index", &B::Prop_Index);
    c.property("Prop_Price", &B::Prop_Price);
    c.property("Prop_Path", &B::Prop_Path);
    c.property("Unlock_Price", &B::Unlock_Price);
    c.property("Good_Type", &B::Good_Type);
    c.property("Unlock_Resources_Type", &B::Unlock_Resources_Type);
    c.property("is_Locked", &B::is_Locked);
    c.property("is_Available", &B::is_Available);
    c.property("is_Unlock_Mode", &B::is_Unlock_Mode);
    c.property("has_Hover", &B::has_Hover);
    c.property("in_Configure_Chicks_Mode", &B::in_Configure_Chicks_Mode);
    c.property("is_NoProp_Button", &B::is_NoProp_Button);
    c.property("Configure_Chicks_Props_List_UI", &B::Configure_Chicks_Props_List_UI);
    c.method("set_good", &B::set_good, CALL_SCRIPT);
    c.method("set_noprop_button", &B::set_noprop_button, CALL_SCRIPT);
    c.method("hover", &B::hover, CALL_SCRIPT);
    c.method("hover_off", &B::hover_off, CALL_SCRIPT);
    c.method("joypad_pressed", &B::joypad_pressed, CALL_SCRIPT);
    c.method("show_prop_unlock_UI", &B::show_prop_unlock_UI, CALL_SCRIPT);
    c.method("set_locked", &B::set_locked, CALL_SCRIPT);
    c.method("buy", &B::buy, CALL_SCRIPT);
    c.method("pressed", &B::pressed, CALL_SCRIPT);
    c.method("unlock_prop", &B::unlock_prop, CALL_SCRIPT);
    c.signal("show_description", &B::signal_show_description);
    c.signal("hide_description", &B::signal_hide_description);
}

// The node names are a contract with _ready, set_good and the animations, which look parts up by
// path. Lookups skip a part they do not find, so a name changed here gives no error there.
Node* Shop_Goods_Button::build() {
    auto* card = new Shop_Goods_Button();
    card->set_custom_minimum_size(SIZE);
    card->set_size(SIZE);
    Shop_Card_Parts::add_frames(*card);
    add_picture(*card, "Icon", {{14, 12}, {80, 80}}, nullptr);
    add_text(*card, "Title", {{108, 10}, {296, 36}}, 20);
    auto* price = card->add_new<Control>("Price_Box");
    price->set_position({108, 56});
    price->set_size({200, 32});
    price->set_mouse_filter(MOUSE_FILTER_IGNORE);
    add_picture(*price, "Coin", {{0, 2}, {28, 28}}, "Picture/UI/UI_Coin.png");
    add_text(*price, "Price", {{36, 0}, {160, 32}}, 20);
    card->add_new<BaseButton>("Buy_Button")->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    add_unlock_panel(*card);
    Shop_Card_Parts::add_animations(*card, PRESS_SECONDS);
    // A player of its own, because an AnimationPlayer runs one animation at a time: the lock can
    // go on pulsing while Hover or Press plays on the other.
    card->add_new<AnimationPlayer>("Lock_Animation")->add_animation("Available", pulse("Unlock_UI/Lock", AVAILABLE_SECONDS));
    return card;
}

Shop_Goods_Button::Shop_Goods_Button() : Control("Shop_Goods_Button") {}

void Shop_Goods_Button::_ready() {
    Control::_ready();
    Animation_Player = get_node_as<AnimationPlayer>("AnimationPlayer");
    Lock_Animation = get_node_as<AnimationPlayer>("Lock_Animation");
    Buy_Button = get_node_as<BaseButton>("Buy_Button");
    Unlock_UI = get_node_as<Control>("Unlock_UI");
    Unlock_Button = get_node_as<BaseButton>("Unlock_UI/Unlock_Button");
    Shop_Card_Parts::connect_pointer(Buy_Button, this, &B::_on_Buy_Button_pressed, &B::_on_Buy_Button_mouse_entered,
                                     &B::_on_Buy_Button_mouse_exited);
    Shop_Card_Parts::connect_pointer(Unlock_Button, this, &B::_on_Unlock_Button_pressed,
                                     &B::_on_Unlock_Button_mouse_entered, &B::_on_Unlock_Button_mouse_exited);
}

// ---- the catalogue ----

bool Shop_Goods_Button::category_of(const String& type, Array& unlock_array, String& resource) {
    // An unknown type returns false with both outputs untouched. A known type without GameData
    // still fills resource but returns false, so set_good turns the card down in both cases.
    GameData* data = GameData::get();
    for (const Category_Row& row : CATEGORIES) {
        if (type != row.type) continue;
        if (data) unlock_array = data->*row.unlock;
        resource = row.resource;
        return data != nullptr;
    }
    return false;
}

String Shop_Goods_Button::resource_icon(const String& resource) {
    if (resource == "Money") return "Picture/UI/UI_Coin.png";
    if (resource == "Chip") return "Picture/UI/Chip_UI.png";
    if (resource == "Herb") return "Picture/Props/Resources/Herb.png";
    return "Picture/UI/Alloy_UI.png";
}

// Rounds to the nearest coin, halves away from zero: 15 at a factor of 0.5 is 7.5 and costs 8,
// while 15 at 1.25 is 18.75 and costs 19.
int Shop_Goods_Button::shop_price(double price, double factor) { return int(std::lround(price * factor)); }

// Returns false before Prop_Data, the labels or the look change, so a refused entry leaves the
// goods shown on the card as they were.
bool Shop_Goods_Button::set_good(const Dictionary& data, const String& type, Color theme_color) {
    const Variant price = data.get("Price");
    const Variant unlock_price = data.get("Unlock_Price");
    // Pick_Path is what make_goods spawns offline. A Delivery is unlocked without handing goods
    // out and a configuring card passes Prop_Data to its list, so neither needs one.
    const bool buyable = !in_Configure_Chicks_Mode && type != "Delivery";
    if (!price.is_num() || !unlock_price.is_num() || (buyable && data.get("Pick_Path", "").as_string().empty())) {
        log_warning(cat("商品数据不完整，不生成卡片：", data.get("Prop_Index", "").as_string()));
        return false;
    }
    if (!in_Configure_Chicks_Mode && !category_of(type, Unlock_Array, Unlock_Resources_Type)) {
        log_warning(cat("未知的商品类别：", type));
        return false;
    }
    Prop_Data = data;
    Prop_Name = data.get("Name", "").as_string();
    Prop_Name_UI = data.get("Name_UI", "").as_string();
    Prop_Index = data.get("Prop_Index", "").as_string();
    Prop_Path = data.get("Pick_Path", "").as_string();
    Unlock_Price = int(unlock_price.as_int());
    Good_Type = type;
    is_Unlock_Mode = !in_Configure_Chicks_Mode && type == "Delivery";
    // Needs Unlock_Resources_Type, which category_of has just filled in a shop: the day's factor
    // is picked by that resource but applied to the coin price. Unlock_Price stays as the data
    // gives it.
    Prop_Price = shop_price(price.as_float(), GameData::today_price_fix(Unlock_Resources_Type));
    Shop_Card_Parts::tint_frames(*this, theme_color);
    if (auto* icon = get_node_as<TextureRect>("Icon")) icon->set_texture(load_texture(data.get("Icon", "").as_string()));
    if (auto* title = get_node_as<Label>("Title")) title->set_text(Prop_Name_UI);
    if (Label* label = price_label()) label->set_text(cat(Prop_Price));
    if (Label* label = unlock_price_label()) label->set_text(cat(Unlock_Price));
    if (auto* icon = get_node_as<TextureRect>("Unlock_UI/Resource_Icon"))
        icon->set_texture(load_texture(resource_icon(Unlock_Resources_Type)));
    if (in_Configure_Chicks_Mode || Unlock_Array.has(Prop_Index)) {
        set_unlocked_look();
        return true;
    }
    show_prop_unlock_UI();
    // Strictly less, so 40 chips are enough for an unlock price of 40. It follows
    // show_prop_unlock_UI, which starts the pulse that set_locked stops; in the other order the
    // lock would go on pulsing.
    if (Shop_UI_Basic::resource_amount(Unlock_Resources_Type) < Unlock_Price) set_locked();
    return true;
}

void Shop_Goods_Button::set_noprop_button(Color theme_color) {
    in_Configure_Chicks_Mode = true;
    is_NoProp_Button = true;
    is_Unlock_Mode = false;
    Shop_Card_Parts::tint_frames(*this, theme_color);
    if (auto* icon = get_node_as<TextureRect>("Icon")) {
        icon->set_texture(load_texture(NOPROP_PICTURE));
        icon->set_self_modulate(NOPROP_TINT);
    }
    // Shows the Title and Price_Box again, so they are hidden after this call, not before.
    set_unlocked_look();
    for (const char* part : {"Title", "Price_Box"})
        if (auto* c = get_node_as<Control>(part)) c->hide();
}

// ---- the card's states ----

void Shop_Goods_Button::set_unlocked_look() {
    if (Unlock_UI) Unlock_UI->hide();
    if (Lock_Animation) Lock_Animation->stop();
    for (const char* part : {"Title", "Price_Box"})
        if (auto* c = get_node_as<Control>(part)) c->show();
    // In unlock mode the button stays disabled even once unlocked, as there is nothing to buy.
    if (Buy_Button) Buy_Button->set_disabled(is_Unlock_Mode);
    is_Locked = false;
}

// The title and coin price make way for the unlock panel, and the Buy_Button is disabled while it
// is up. The pulse starts for every locked card; set_locked ends it for one the player cannot
// afford.
void Shop_Goods_Button::show_prop_unlock_UI() {
    if (Unlock_UI) Unlock_UI->show();
    for (const char* part : {"Title", "Price_Box"})
        if (auto* c = get_node_as<Control>(part)) c->hide();
    if (Lock_Animation) Lock_Animation->play("Available");
    if (Buy_Button) Buy_Button->set_disabled(true);
}

void Shop_Goods_Button::set_locked() {
    is_Available = false;
    if (Unlock_Button) Unlock_Button->set_disabled(true);
    if (Lock_Animation) {
        Lock_Animation->stop();
        // Stopping can leave the lock part-way through a flash, so its tint is put back by hand.
        if (auto* lock = get_node_as<Control>("Unlock_UI/Lock")) lock->set_modulate(SHOWN);
    }
}

// ---- highlight ----

void Shop_Goods_Button::play(const char* anim, bool backwards) {
    if (!Animation_Player) return;
    if (backwards)
        Animation_Player->play_backwards(anim);
    else
        Animation_Player->play(anim);
}

// has_Hover marks a card selected through this call. The mouse handlers light the card without
// setting it, which is why a mouse press can find it still false in _on_Buy_Button_pressed.
void Shop_Goods_Button::hover() {
    has_Hover = true;
    if (is_Locked)
        _on_Unlock_Button_mouse_entered();
    else
        _on_Buy_Button_mouse_entered();
}

// A card never lit has nothing to let go of: backwards from the end would flash it.
void Shop_Goods_Button::hover_off() {
    if (!has_Hover) return;
    has_Hover = false;
    if (is_Locked)
        _on_Unlock_Button_mouse_exited();
    else
        _on_Buy_Button_mouse_exited();
}

void Shop_Goods_Button::_on_Buy_Button_mouse_entered() {
    // set_noprop_button fills no Prop_Data, so that card has nothing to describe.
    if (!Prop_Data.empty()) signal_show_description.emit(Prop_Data);
    play("Hover");
}

void Shop_Goods_Button::_on_Buy_Button_mouse_exited() {
    play("Hover", true);
    signal_hide_description.emit();
}

void Shop_Goods_Button::_on_Unlock_Button_mouse_entered() {
    play("Hover_Lock");
    signal_show_description.emit(Prop_Data);
}

// A card the player cannot afford keeps its description up until another replaces it.
void Shop_Goods_Button::_on_Unlock_Button_mouse_exited() {
    if (is_Available) signal_hide_description.emit();
}

// ---- presses ----

void Shop_Goods_Button::joypad_pressed() {
    // Calls the handlers directly, past the buttons and their disabled state; the handlers
    // therefore check unlock mode and the balance themselves.
    if (is_Locked)
        _on_Unlock_Button_pressed();
    else
        _on_Buy_Button_pressed();
}

void Shop_Goods_Button::_on_Buy_Button_pressed() {
    if (is_Unlock_Mode) {
        log_info(NOT_FOR_SALE);
        return;
    }
    // A press without has_Hover only selects: the shop is told, then the card lights. The next
    // press, with has_Hover still set, goes on to pressed and buys or equips.
    if (!has_Hover) {
        if (shop) shop->pressed(this);
        hover();
        return;
    }
    pressed();
}

void Shop_Goods_Button::pressed() {
    play("Press");
    if (!in_Configure_Chicks_Mode) {
        buy();
        return;
    }
    // The list is held by id and looked up on each press; when nothing is found the press is only
    // logged. Its methods are called by name, so a rename there must be repeated here.
    if (Object* list = object_from_id(Configure_Chicks_Props_List_UI)) {
        if (is_NoProp_Button)
            list->call("cancel_equipment");
        else
            list->call("set_equipment", Array{Prop_Data});
    } else {
        log_warning("小鸡配置卡片没有所属的道具列表");
    }
}

void Shop_Goods_Button::buy() {
    GameData* data = GameData::get();
    // Exact money is enough: 50 coins meet a price of 50. A refusal returns before goods or coins
    // move.
    if (!data || data->Money < Prop_Price) {
        notify("K_Not_Enough_Coins", "", "Red");
        return;
    }
    make_goods();
    data->reduce_money(Prop_Price);
    if (Character_Player_Basic* player = shop ? shop->player() : nullptr) player->signal_UI_update_resources_amount.emit();
    notify("K_Purchased_Already", "", "White");
    if (SoundUi* sound = SoundUi::get()) sound->play_checkout_counter_sound();
}

// Checks the balance again, since it may have changed after set_good judged it, for instance by
// unlocking another card. The charge is made here; unlock_prop itself takes nothing.
void Shop_Goods_Button::_on_Unlock_Button_pressed() {
    if (Shop_UI_Basic::resource_amount(Unlock_Resources_Type) < Unlock_Price) {
        notify("K_No_Resources", "", "White");
        return;
    }
    Shop_UI_Basic::take_resource(Unlock_Resources_Type, Unlock_Price);
    unlock_prop();
}

// Adds the index only if it is absent, yet a repeated call hands out another sample. The sample
// costs no coins, because make_goods is reached without buy. A Delivery skips the goods, notices
// and sound. The shop's update_unlock_state comes last, after the card's list and look have
// changed.
void Shop_Goods_Button::unlock_prop() {
    if (!Unlock_Array.has(Prop_Index)) Unlock_Array.push_back(Prop_Index);
    set_unlocked_look();
    if (shop) shop->update_resource_panel();
    if (!is_Unlock_Mode) {
        // Online the sample goes by the host like a purchase: a client's own
        // pick-up would never reach the host, and the host's players pick up.
        make_goods();
        notify("K_Unlock", Prop_Name_UI, "White");
        notify("K_Generate_Giveaways", "", "White");
        if (SoundUi* sound = SoundUi::get()) sound->play_checkout_counter_sound();
    }
    if (shop) shop->update_unlock_state();
}

// Online the network manager is given Prop_Index; offline Prop_Path is spawned here. The early
// return keeps the local spawn from adding a second copy.
void Shop_Goods_Button::make_goods() const {
    const Vector2 at = shop ? shop->Goods_Generate_Postion : get_global_position();
    if (NetWorkManager* net = NetWorkManager::get_online()) {
        net->master_instance_node(Prop_Index, at);
        return;
    }
    Global::spawn_in_scene(Prop_Path, at, {}, false, shop ? static_cast<const Node*>(shop) : this);
}

// Needs a shop with a player; otherwise the notice is dropped and the purchase or unlock goes on
// without it.
void Shop_Goods_Button::notify(const String& key, const String& text, const String& colour) const {
    if (Character_Player_Basic* player = shop ? shop->player() : nullptr)
        player->signal_UI_display_notification.emit(key, text, colour);
}

// ---- reads ----

Label* Shop_Goods_Button::price_label() const { return get_node_as<Label>("Price_Box/Price"); }

Label* Shop_Goods_Button::unlock_price_label() const { return get_node_as<Label>("Unlock_UI/Unlock_Price"); }

// Reads false when the panel is missing, as the two button reads below do for their buttons.
bool Shop_Goods_Button::unlock_panel_shown() const { return Unlock_UI && Unlock_UI->is_visible(); }

bool Shop_Goods_Button::buy_enabled() const { return Buy_Button && !Buy_Button->is_disabled(); }

bool Shop_Goods_Button::unlock_enabled() const { return Unlock_Button && !Unlock_Button->is_disabled(); }

}  // namespace ff::game
