/*
 * Builds a newsstand card from named child nodes and drives it: make lays out the parts, _ready
 * wires the button, set_goods fills the texts and picture, and lock closes the card. The parts are
 * found again by name and a missing one is skipped, so a renamed child simply stops changing.
 * is_Empty shuts out presses and hover, while emptied_ records only that set_empty has run.
 * Nothing here clears either flag.
 */
#include "game/UI/Shop_UI/Newsstand_UI/Shop_Goods_Button_2.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Shop_Goods_Button_2)

namespace {
using B = Shop_Goods_Button_2;
namespace P = Shop_Card_Parts;
// Centred across the card: (200 - 120) / 2 = 40. It ends at y 176, above the price text that
// starts at 240 - 52 = 188.
constexpr Rect2 PICTURE{{40, 56}, {120, 120}};
}  // namespace

void Shop_Goods_Button_2::bind(ClassInfo& c) {
    c.property("is_Empty", &B::is_Empty);
    c.method("set_goods", &B::set_goods, CALL_SCRIPT);
    c.method("set_disabled", &B::set_disabled, CALL_SCRIPT);
    c.method("set_empty", &B::set_empty, CALL_SCRIPT);
    c.signal("pressed", &B::signal_pressed);
}

Shop_Goods_Button_2* Shop_Goods_Button_2::make(const String& name) {
    auto* card = new Shop_Goods_Button_2();
    card->set_name(name);
    card->set_custom_minimum_size(SIZE);
    card->set_size(SIZE);
    P::add_frames(*card);
    P::add_text(*card, "Name", {{12, 10}, {SIZE.x - 24, 36}}, 20);
    P::add_picture(*card, "Shadow", {PICTURE.position + SHADOW_OFFSET, PICTURE.size}, nullptr)
        ->set_modulate(SHADOW_TINT);
    P::add_picture(*card, "Picture", PICTURE, nullptr);
    P::add_text(*card, "Price", {{12, SIZE.y - 52}, {SIZE.x - 24, 40}}, 22);
    // Added after the frames, texts and pictures, so that one button covers the whole card.
    card->add_new<BaseButton>("Button")->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    P::add_animations(*card, PRESS_SECONDS);
    return card;
}

Shop_Goods_Button_2::Shop_Goods_Button_2() : Control("Shop_Goods_Button_2") {}

void Shop_Goods_Button_2::_ready() {
    Control::_ready();
    Animation_Player = get_node_as<AnimationPlayer>("AnimationPlayer");
    P::connect_pointer(get_node_as<BaseButton>("Button"), this, &B::_on_Button_pressed,
                       &B::_on_Button_mouse_entered, &B::_on_Button_mouse_exited);
}

void Shop_Goods_Button_2::set_goods(const String& prop_name, const String& tex, int price) {
    if (auto* name = get_node_as<Label>("Name")) name->set_text(prop_name);
    const TextureRef texture = tex.empty() ? TextureRef() : load_texture(tex);
    if (auto* picture = get_node_as<TextureRect>("Picture")) picture->set_texture(texture);
    // After set_empty the Shadow node holds the empty-slot picture, so new goods must not replace
    // it. An empty tex gives a blank texture without a load.
    if (auto* shadow = get_node_as<TextureRect>("Shadow"); shadow && !emptied_) shadow->set_texture(texture);
    if (auto* label = get_node_as<Label>("Price")) label->set_text(cat(price));
}

bool Shop_Goods_Button_2::is_pressable() const {
    const auto* button = get_node_as<BaseButton>("Button");
    return !is_Empty && button && !button->is_disabled();
}

void Shop_Goods_Button_2::lock() {
    is_Empty = true;
    if (auto* button = get_node_as<BaseButton>("Button")) button->set_disabled(true);
    if (Animation_Player) Animation_Player->play_backwards("Hover");
}

void Shop_Goods_Button_2::set_disabled() {
    lock();
    if (auto* picture = get_node_as<TextureRect>("Picture")) picture->set_modulate(GREYED);
}

// Guarded by emptied_ rather than is_Empty, so a card greyed by set_disabled can still be emptied
// later, while a second call does nothing. The Shadow node turns into the empty-slot picture; its
// black tint would hide that, so it changes to white at half alpha.
void Shop_Goods_Button_2::set_empty() {
    if (emptied_) return;
    emptied_ = true;
    lock();
    if (auto* picture = get_node_as<TextureRect>("Picture")) picture->hide();
    if (auto* shadow = get_node_as<TextureRect>("Shadow")) {
        shadow->set_texture(load_texture(EMPTY_PICTURE));
        shadow->set_modulate(Color(1, 1, 1, 0.5));
    }
}

void Shop_Goods_Button_2::_on_Button_pressed() {
    if (!is_pressable()) return;
    if (Animation_Player) Animation_Player->play("Press");
    signal_pressed.emit();
}

void Shop_Goods_Button_2::_on_Button_mouse_entered() {
    if (Animation_Player && !is_Empty) Animation_Player->play("Hover");
}

void Shop_Goods_Button_2::_on_Button_mouse_exited() {
    if (Animation_Player && !is_Empty) Animation_Player->play_backwards("Hover");
}

}  // namespace ff::game
