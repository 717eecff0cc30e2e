/*
 * Offers one good and sells it drop by drop. set_skill fixes the good and its price, pressed
 * fetches the locator into Locator, and each use_skill then checks the money, places the pick-up
 * at the locator's mark and charges last. Supplies, Price and Locator carry the state between
 * these calls, so use_skill needs set_skill and pressed to have run first.
 */
#include "game/UI/Skill_UI/Supply_Skill01/Supply_Button.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Skill_UI/Skill_Locator.h"
#include "game/UI/Skill_UI/Skill_Page_Button.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Supply_Button)

namespace {
constexpr Color BACK = Color::from_rgba8(30, 40, 60, 220);
constexpr Color PRICE_COLOR = Color::from_rgba8(239, 184, 37);
constexpr double ICON_SIDE = 48;
constexpr double PRICE_WIDTH = 80;
using skill_page_button::add_text;
}  // namespace

void Supply_Button::bind(ClassInfo& c) {
    using S = Supply_Button;
    c.property("Supplies", &S::Supplies);
    c.property("Price", &S::Price);
    c.property("Delivery_Price", &S::Delivery_Price);
    c.property("Skill_System", &S::Skill_System);
    c.property("Locator", &S::Locator);
    c.method("set_skill", &S::set_skill, CALL_SCRIPT);
    c.method("pressed", &S::pressed, CALL_SCRIPT);
    c.method("joypad_pressed", &S::joypad_pressed, CALL_SCRIPT);
    c.method("use_skill", &S::use_skill, CALL_SCRIPT);
    c.method("quit", &S::quit, CALL_SCRIPT);
    c.method("hover", &S::hover, CALL_SCRIPT);
    c.method("hover_off", &S::hover_off, CALL_SCRIPT);
}

Supply_Button* Supply_Button::build(const char* name) {
    auto* button = new Supply_Button();
    button->set_name(name);
    button->set_custom_minimum_size(SIZE);
    button->set_size(SIZE);
    skill_page_button::add_back(*button, BACK);
    auto* icon = button->add_new<TextureRect>("Icon");
    icon->set_rect(Rect2({4, (SIZE.y - ICON_SIDE) / 2}, {ICON_SIDE, ICON_SIDE}));
    icon->set_expand(true);
    icon->set_mouse_filter(MOUSE_FILTER_IGNORE);
    // The label runs from x 60 to 216 (300 - 48 - 80 - 16 = 156 wide), and the price column starts
    // at that same 216, so a change to one width has to keep both sums in step.
    add_text(*button, "Label", Rect2({ICON_SIDE + 12, 0}, {SIZE.x - ICON_SIDE - PRICE_WIDTH - 16, SIZE.y}),
             Label::ALIGN_LEFT);
    add_text(*button, "Price_Label", Rect2({SIZE.x - PRICE_WIDTH - 4, 0}, {PRICE_WIDTH, SIZE.y}), Label::ALIGN_RIGHT)
        ->add_color_override("font_color", PRICE_COLOR);
    skill_page_button::add_hover_and_press_area(*button);
    return button;
}

// Ammunition and everything else differ only in their scene for now.
Node* Supply_Button::build_01() { return build("Supply_Button_01"); }
Node* Supply_Button::build_02() { return build("Supply_Button_02"); }

Supply_Button::Supply_Button() : Control("Supply_Button") {}

void Supply_Button::_ready() {
    Control::_ready();
    skill_page_button::connect_press_area(*this);
}

// std::lround takes halves away from zero: 187.5 is 188.
int Supply_Button::price_for(double price, double price_fix, int delivery_price) {
    // Only the catalogue price is scaled and rounded; the surcharge is added whole afterwards. A
    // price of 150 at factor 1.25 with delivery 10 gives 187.5, then 188, then 198.
    return int(std::lround(price * price_fix)) + delivery_price;
}

void Supply_Button::set_skill(const String& prop_index, double price_fix) {
    // A NaN or infinite factor has no meaningful rounded result, and a negative one could turn the
    // charge into a gain. Zero passes and leaves just the delivery price.
    if (!std::isfinite(price_fix) || price_fix < 0) {
        log_warning(cat("空投价格系数无效：", price_fix, "，按 1 计"));
        price_fix = 1;
    }
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->get_prop_row(prop_index) : Dictionary();
    if (row.empty()) log_warning(cat("空投物资 ", prop_index, " 不在道具表中"));
    Supplies = prop_index;
    const Variant price = row.get("Price", 0);
    // A missing row or a price that is not a number counts as 0, so the button then asks for the
    // delivery price alone and shows the bare prop index as its name.
    Price = price_for(price.is_num() ? price.as_float() : 0, price_fix, Delivery_Price);
    if (auto* label = dynamic_cast<Label*>(get_node_or_null("Label"))) label->set_text(row.get("Name_UI", prop_index).as_string());
    if (auto* label = dynamic_cast<Label*>(get_node_or_null("Price_Label"))) label->set_text(cat(Price));
    const String picture = row.get("Icon", "").as_string();
    // Without a picture the texture is cleared, so a button set a second time does not keep the
    // icon of the earlier good.
    if (auto* icon = dynamic_cast<TextureRect*>(get_node_or_null("Icon")))
        icon->set_texture(picture.empty() ? TextureRef() : load_texture(picture));
}

void Supply_Button::pressed() { Locator = skill_page_button::enter_release_mode(*this, Skill_System, "空投按钮没有技能界面"); }

void Supply_Button::joypad_pressed() { pressed(); }

// Having exactly the price is enough. Missing game data counts as too little money and shows the
// same notice.
bool Supply_Button::charge_ok() const {
    const GameData* data = GameData::get();
    if (data && data->Money >= Price) return true;
    skill_page_button::notify("K_Not_Enough_Coins", "Red");
    return false;
}

void Supply_Button::use_skill() {
    if (!charge_ok()) return;
    // Not null here, because charge_ok has already returned false when there is no game data.
    GameData* data = GameData::get();
    const Dictionary row = data->get_prop_row(Supplies);
    if (row.get("Pick_Path", "").as_string().empty()) {
        log_warning(cat("空投物资 ", Supplies, " 没有拾取物，不投放"));
        return;
    }
    // The money goes only after the goods are in the scene: a missing locator, a scene that cannot
    // be instanced or an empty network id ends the use here without a charge.
    if (!drop_goods(row)) return;
    data->reduce_money(Price);
    skill_page_button::notify("K_Goods_Delivered", "White");
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(DELIVERED_SOUND);
}

// Online the id carries the player's node name, so two players' drops
// drawn in the same frame never share a path.
Node* Supply_Button::drop_goods(const Dictionary& row) {
    auto* locator = object_cast<Skill_Locator>(Locator);
    Global* global = Global::get();
    Node* scene = global ? global->get_current_scene() : nullptr;
    if (!locator || !scene) {
        log_warning("没有定位器或当前场景，空投取消");
        return nullptr;
    }
    auto* goods = dynamic_cast<Node2D*>(SceneRegistry::get().instance(row.get("Pick_Path").as_string()));
    if (!goods) return nullptr;
    const Vector2 drop = locator->place_mark();
    // The goods get a position before they enter the tree, so they do not first appear at the
    // scene's origin.
    goods->set_position(drop);
    NetWorkManager* net = NetWorkManager::get_online();
    const Character_Player_Control* player = global->get_player();
    if (net && player) {
        // Online the network manager adds the node and returns its id. The remote call has to
        // follow, since it sends that id along with the prop index and the mark. Offline, or with
        // no player, the goods are added directly.
        const String id = net->add_launched_child(*scene, goods);
        if (id.empty()) return nullptr;
        net->remote_rpc(net, "instance_supply", Array{id, Supplies, drop});
    } else {
        scene->add_child(goods);
    }
    // The earlier position was relative to the parent. Now that the goods are in the tree, this
    // puts them on the mark even if the scene root is moved: with the root at (100, 0), a mark of
    // (250, 40) becomes local (150, 40).
    goods->set_global_position(drop);
    // Goods whose class has no set_parachute are simply left at the mark.
    if (goods->has_method("set_parachute")) goods->call("set_parachute");
    return goods;
}

void Supply_Button::quit() { skill_page_button::quit_locator(Locator); }

void Supply_Button::hover() { skill_page_button::hover_into_view(*this); }

void Supply_Button::hover_off() { skill_page_button::show_hover(*this, false); }

}  // namespace ff::game
