/*
 * Builds a drink's card, fills it from a row of the drinks list and turns a press into a purchase.
 * build lays out frames, texts and a button over them, _ready connects the pointer, and set_good
 * then supplies the name, price and description. A press plays its animation and calls buy, which
 * takes the coins and hands the drink's name to the screen in Bar_UI, so that id has to be set
 * first.
 */
#include "game/UI/Hotel_UI/Alcohol_Button.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/Hotel_UI/Bar_Option.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"
#include "game/UI/Shop_UI/Shop_Goods_Button.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Alcohol_Button)

namespace {
using A = Alcohol_Button;
// The bar's wine red, dark enough for the white name and price.
constexpr Color THEME = Color::from_rgba8(112, 40, 58, 235);
}  // namespace

void Alcohol_Button::bind(ClassInfo& c) {
    c.property("Prop_Name", &A::Prop_Name);
    c.property("Prop_Price", &A::Prop_Price);
    c.property("Prop_Des", &A::Prop_Des);
    c.method("buy", &A::buy, CALL_SCRIPT);
    c.signal("show_description", &A::signal_show_description);
}

Node* Alcohol_Button::build() {
    auto* card = new Alcohol_Button();
    card->set_size(SIZE);
    card->set_custom_minimum_size(SIZE);
    Shop_Card_Parts::add_frames(*card);
    Shop_Card_Parts::tint_frames(*card, THEME);
    // Centred across the card: (150 - 64) / 2 = 43 on either side.
    Shop_Card_Parts::add_picture(*card, "Icon", {{43, 12}, {64, 64}}, nullptr);
    Shop_Card_Parts::add_text(*card, "Name", {{4, 84}, {SIZE.x - 8, 36}}, 18);
    Shop_Card_Parts::add_text(*card, "Price", {{4, 124}, {SIZE.x - 8, 32}}, 18);
    Shop_Card_Parts::add_animations(*card, PRESS_SECONDS);
    // Added last and stretched over the whole card, so the pointer meets the button and not the
    // pictures and texts below.
    card->add_new<BaseButton>("Button")->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    return card;
}

Alcohol_Button::Alcohol_Button() : Control("Alcohol_Button") {}

void Alcohol_Button::_ready() {
    Control::_ready();
    Shop_Card_Parts::connect_pointer(get_node_as<BaseButton>("Button"), this, &A::_on_Button_pressed,
                                     &A::_on_Button_mouse_entered, &A::_on_Button_mouse_exited);
}

// A fractional price rounds as the shops' do.
void Alcohol_Button::set_good(const Dictionary& data, double discount) {
    // Name is the key passed to drink; the label shows Name_UI instead.
    Prop_Name = data.get("Name").as_string();
    Prop_Price = Shop_Goods_Button::shop_price(data.get("Price").as_float(), discount);
    Prop_Des = data.get("Des").as_string();
    if (auto* name = get_node_as<Label>("Name")) name->set_text(data.get("Name_UI").as_string());
    // The label shows the same rounded number that buy compares and charges.
    if (auto* price = get_node_as<Label>("Price")) price->set_text(cat(Prop_Price));
    if (auto* icon = get_node_as<TextureRect>("Icon"))
        icon->set_texture(load_texture(data.get("Icon").as_string()));
}

// Exact money is enough: at a price of 30, 30 coins buy the drink and 29 leave everything
// unchanged.
void Alcohol_Button::buy() {
    GameData* data = GameData::get();
    if (!data || data->Money < Prop_Price) return;
    data->reduce_money(Prop_Price);
    if (auto* screen = object_cast<Bar_Option>(Bar_UI)) screen->drink(Prop_Name);
}

void Alcohol_Button::_on_Button_pressed() {
    // Plays before the purchase is tried, so a press the player can't afford is still answered.
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play("Press");
    buy();
}

void Alcohol_Button::_on_Button_mouse_entered() {
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play("Hover");
    signal_show_description.emit(Prop_Name, Prop_Des);
}

void Alcohol_Button::_on_Button_mouse_exited() {
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play_backwards("Hover");
}

}  // namespace ff::game
