/*
 * Builds one slot of the loadout editor and keeps the prop row it shows. make() creates the child
 * nodes under fixed names, and _ready() and the later calls find them again by those names, so the
 * two must agree. set_button() and cancel_equipment() switch the slot between filled and empty
 * through is_Empty, which the hover handlers read before they animate the icon.
 */
#include "game/UI/Configure_Chicks_UI/Chick_Equipment_Button.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/Texture.h"
#include "engine/scene/Tween.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Chick_Equipment_Button)

namespace {
using E = Chick_Equipment_Button;
constexpr Color BACK = Color::from_rgba8(40, 36, 28, 230);
constexpr double ICON_SIDE = 64;
constexpr double TITLE_HEIGHT = 28;
}  // namespace

void Chick_Equipment_Button::bind(ClassInfo& c) {
    c.property("Prop_Information", &E::Prop_Information);
    c.property("Prop_Index", &E::Prop_Index);
    c.property("Prop_Name", &E::Prop_Name);
    c.property("Prop_Price", &E::Prop_Price);
    c.property("is_Empty", &E::is_Empty);
    c.method("set_button", &E::set_button, CALL_SCRIPT);
    c.method("cancel_equipment", &E::cancel_equipment, CALL_SCRIPT);
    c.signal("pressed", &E::signal_pressed);
}

Chick_Equipment_Button* Chick_Equipment_Button::make(const String& name, const String& title) {
    auto* slot = new Chick_Equipment_Button();
    slot->set_name(name);
    slot->set_custom_minimum_size(SIZE);
    slot->set_size(SIZE);
    auto* back = slot->add_new<ColorRect>("Back", "Back", BACK);
    back->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    back->set_mouse_filter(MOUSE_FILTER_IGNORE);
    Shop_Card_Parts::add_text(*slot, "Title", {{0, 0}, {SIZE.x, TITLE_HEIGHT}}, 16, title);
    // Centred across the slot and set 8 below the title: x is (96 - 64) / 2 = 16 and y is 28 + 8 =
    // 36, so the icon ends at 100 of the slot's 112.
    TextureRect* icon = Shop_Card_Parts::add_picture(
        *slot, "Icon", {{(SIZE.x - ICON_SIDE) / 2, TITLE_HEIGHT + 8}, {ICON_SIDE, ICON_SIDE}}, nullptr);
    // Grows about its middle.
    icon->set_pivot_offset({ICON_SIDE / 2, ICON_SIDE / 2});
    slot->add_new<Tween>("Tween");
    slot->add_new<BaseButton>("Button")->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    return slot;
}

Chick_Equipment_Button::Chick_Equipment_Button() : Control("Chick_Equipment_Button") {}

void Chick_Equipment_Button::_ready() {
    Control::_ready();
    if (auto* button = get_node_as<BaseButton>("Button")) {
        // Passed on as the slot's own signal, so the editor can connect to the slot without
        // reaching for its inner button.
        button->signal_pressed.connect(this, [this] { signal_pressed.emit(); });
        button->signal_mouse_entered.connect(this, &E::mouse_entered);
        button->signal_mouse_exited.connect(this, &E::mouse_exited);
    }
}

TextureRect* Chick_Equipment_Button::icon() const { return get_node_as<TextureRect>("Icon"); }

void Chick_Equipment_Button::set_button(const Dictionary& row) {
    Prop_Information = row;
    Prop_Name = row.get("Name", "").as_string();
    Prop_Index = row.get("Prop_Index", "").as_string();
    // A row with no price, or with one that is not a number, counts as 0 when the loadout's price
    // is summed.
    const Variant price = row.get("Price", 0);
    Prop_Price = price.is_num() ? int(price.as_int()) : 0;
    if (TextureRect* picture = icon()) picture->set_texture(load_texture(row.get("Icon", "").as_string()));
    is_Empty = false;
}

void Chick_Equipment_Button::cancel_equipment() {
    if (TextureRect* picture = icon()) picture->set_texture(TextureRef());
    is_Empty = true;
    Prop_Price = 0;
}

void Chick_Equipment_Button::grow_icon(double to) {
    auto* tween = get_node_as<Tween>("Tween");
    TextureRect* picture = icon();
    if (!tween || !picture) return;
    // Drops a running animation of the icon first, then starts from the scale it has now. A mouse
    // that leaves at scale 1.2 shrinks the icon from 1.2 to 1 with no jump to 1.5.
    tween->remove(picture);
    tween->interpolate_property(picture, "scale", Variant(picture->get_scale()), Variant(Vector2(to, to)),
                                GROW_SECONDS, Tween::TRANS_SINE, Tween::EASE_OUT);
    tween->start();
}

void Chick_Equipment_Button::mouse_entered() {
    if (!is_Empty) grow_icon(GROWN_SCALE);
}

void Chick_Equipment_Button::mouse_exited() {
    if (!is_Empty) grow_icon(1);
}

}  // namespace ff::game
