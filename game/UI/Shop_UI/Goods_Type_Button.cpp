/*
 * Turns pointer and pad input on a shop tab into two light animations and one signal. make
 * assembles the child nodes and stores key and colour, _ready applies them and connects the
 * button, and pointer and pad then share one press handler. is_Pressed decides whether the hover
 * light may change; within the tab only release clears it, so the owner has to call that when
 * another tab opens.
 */
#include "game/UI/Shop_UI/Goods_Type_Button.h"

#include "engine/core/ClassInfo.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Label.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Goods_Type_Button)

namespace {
using Shop_Card_Parts::FLASH;
using Shop_Card_Parts::HIDDEN;
using Shop_Card_Parts::SHOWN;
}  // namespace

void Goods_Type_Button::bind(ClassInfo& c) {
    using G = Goods_Type_Button;
    c.property("Goods_Type", &G::Goods_Type);
    c.property("Theme_Color", &G::Theme_Color);
    c.property("is_Disabled", &G::is_Disabled);
    c.property("is_Pressed", &G::is_Pressed);
    c.method("hover", &G::hover, CALL_SCRIPT);
    c.method("hover_off", &G::hover_off, CALL_SCRIPT);
    c.method("joypad_pressed", &G::joypad_pressed, CALL_SCRIPT);
    c.method("release", &G::release, CALL_SCRIPT);
    c.signal("button_pressed", &G::signal_button_pressed);
}

// Goods_Type and Theme_Color must be set before the tab enters the tree, since _ready reads them
// once.
Goods_Type_Button* Goods_Type_Button::make(const String& name, const String& goods_type, Color theme) {
    auto* tab = new Goods_Type_Button();
    tab->set_name(name);
    tab->Goods_Type = goods_type;
    tab->Theme_Color = theme;
    tab->set_custom_minimum_size(SIZE);
    tab->set_size(SIZE);
    Shop_Card_Parts::add_frames(*tab);
    Button_Normal::add_label(*tab, "Label", 18);
    tab->add_new<BaseButton>("Button")->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    auto* anim = tab->add_new<AnimationPlayer>("AnimationPlayer");
    // "Hover" has no fade-out twin: hover_off and release play it backwards.
    anim->add_animation("Hover", Button_Normal::fade("Glow", HOVER_SECONDS, HIDDEN, SHOWN, false));
    anim->add_animation("Press", Button_Normal::fade("Frame", PRESS_SECONDS, SHOWN, FLASH, true));
    return tab;
}

Goods_Type_Button::Goods_Type_Button() : Control("Goods_Type_Button") {}

void Goods_Type_Button::_ready() {
    Control::_ready();
    Animation_Player = get_node_as<AnimationPlayer>("AnimationPlayer");
    if (auto* label = get_node_as<Label>("Label")) label->set_text(Goods_Type);
    Shop_Card_Parts::tint_frames(*this, Theme_Color);
    if (auto* button = get_node_as<BaseButton>("Button")) {
        button->signal_pressed.connect(this, &Goods_Type_Button::_on_Button_pressed);
        button->signal_mouse_entered.connect(this, &Goods_Type_Button::hover);
        button->signal_mouse_exited.connect(this, &Goods_Type_Button::hover_off);
    }
}

void Goods_Type_Button::hover() {
    // While the tab is pressed its light is already full, and replaying the fade would start it
    // from HIDDEN.
    if (is_Disabled || is_Pressed || !Animation_Player) return;
    Animation_Player->play("Hover");
}

void Goods_Type_Button::hover_off() {
    // A pressed tab ignores the pointer leaving, otherwise its light would go out while its
    // showcase is open.
    if (is_Disabled || is_Pressed || !Animation_Player) return;
    Animation_Player->play_backwards("Hover");
}

void Goods_Type_Button::joypad_pressed() { _on_Button_pressed(); }

void Goods_Type_Button::_on_Button_pressed() {
    // is_Pressed is not tested, so a second press emits again. State and light are set before the
    // emit, so a listener finds them in place.
    if (is_Disabled) return;
    is_Pressed = true;
    if (Animation_Player) Animation_Player->play("Press");
    // The pressed tab keeps its light while its showcase is open.
    if (auto* glow = get_node_as<Control>("Glow")) glow->set_modulate(SHOWN);
    signal_button_pressed.emit();
}

void Goods_Type_Button::release() {
    // Lets a caller release tabs that are not pressed without a stray fade-out on them.
    if (!is_Pressed) return;
    is_Pressed = false;
    if (Animation_Player) Animation_Player->play_backwards("Hover");
}

}  // namespace ff::game
