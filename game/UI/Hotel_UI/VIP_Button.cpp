/*
 * Builds a card whose full-size inner button turns a press into the card's own signal. The texts
 * are written in _ready() from VIP_Name and Price, so changes to those fields must come before the
 * card enters the tree to be seen. The inner button also holds the disabled state.
 */
#include "game/UI/Hotel_UI/VIP_Button.h"

#include "engine/core/ClassInfo.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Label.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(VIP_Button)

namespace {
constexpr Color THEME = Color::from_rgba8(214, 168, 60);
}  // namespace

void VIP_Button::bind(ClassInfo& c) {
    c.property("VIP_Name", &VIP_Button::VIP_Name);
    c.property("Price", &VIP_Button::Price);
    c.method("set_disabled", &VIP_Button::set_disabled, CALL_SCRIPT);
    c.signal("button_pressed", &VIP_Button::signal_button_pressed);
}

Node* VIP_Button::build() {
    auto* card = new VIP_Button();
    card->set_size(SIZE);
    card->set_custom_minimum_size(SIZE);
    Shop_Card_Parts::add_frames(*card);
    Shop_Card_Parts::tint_frames(*card, THEME);
    Shop_Card_Parts::add_text(*card, "Name", {{16, 12}, {SIZE.x - 32, 40}}, 24);
    Shop_Card_Parts::add_text(*card, "Price", {{16, 64}, {SIZE.x - 32, 36}}, 20);
    // Stretched over the whole card, so a press on the name or the price counts as well.
    card->add_new<BaseButton>("Button")->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    return card;
}

VIP_Button::VIP_Button() : Control("VIP_Button") {}

void VIP_Button::_ready() {
    Control::_ready();
    if (auto* name = get_node_as<Label>("Name")) name->set_text(VIP_Name);
    if (auto* price = get_node_as<Label>("Price")) price->set_text(cat(Price));
    if (BaseButton* b = button()) b->signal_pressed.connect(this, &VIP_Button::_on_Button_pressed);
}

BaseButton* VIP_Button::button() const { return get_node_as<BaseButton>("Button"); }

void VIP_Button::_on_Button_pressed() { signal_button_pressed.emit(); }

// One way only: the card has no method to enable it again. The fade covers the card with its
// children.
void VIP_Button::set_disabled() {
    if (BaseButton* b = button()) b->set_disabled(true);
    set_modulate({1, 1, 1, DISABLED_ALPHA});
}

// A card without its inner button reports false.
bool VIP_Button::is_disabled() const {
    const BaseButton* b = button();
    return b && b->is_disabled();
}

}  // namespace ff::game
