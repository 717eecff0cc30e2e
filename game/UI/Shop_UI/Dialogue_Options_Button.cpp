/*
 * Builds one option and takes it through hover, press and lock. Pointer and pad presses meet in
 * _on_Button_pressed, which raises is_Pressed, shuts the inner button and starts both the lock
 * timer and "Press". The end of that animation emits the signal, and the timer's end lets presses
 * in again, so the lock has to outlast the animation. hovering_ records whether the light is on,
 * so that it is played forward and backward in turn. The child names given in build are the paths
 * that _ready looks up.
 */
#include "game/UI/Shop_UI/Dialogue_Options_Button.h"

#include "engine/core/ClassInfo.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/Label.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Dialogue_Options_Button)

namespace {
using D = Dialogue_Options_Button;
using B = Button_Normal;
constexpr int FONT_SIZE = 22;
constexpr int REMARK_FONT_SIZE = 14;
constexpr double REMARK_ROW_HEIGHT = 18;
constexpr double REMARK_INSET = 6;
using Shop_Card_Parts::FLASH;
using Shop_Card_Parts::HIDDEN;
using Shop_Card_Parts::SHOWN;
}  // namespace

void Dialogue_Options_Button::bind(ClassInfo& c) {
    c.property("is_Disabled", &D::is_Disabled);
    c.property("Theme_Color", &D::Theme_Color);
    c.property("Show_Remark", &D::Show_Remark);
    c.property("is_Pressed", &D::is_Pressed);
    c.method("set_button", &D::set_button, CALL_SCRIPT);
    c.method("set_disabled", &D::set_disabled, CALL_SCRIPT);
    c.method("hover", &D::hover, CALL_SCRIPT);
    c.method("hover_off", &D::hover_off, CALL_SCRIPT);
    c.method("joypad_pressed", &D::joypad_pressed, CALL_SCRIPT);
    // Must stay registered: set_disabled defers this call by name. The pad helpers in the header
    // reach hover, hover_off and joypad_pressed by name too.
    c.method("disable_inner_button", &D::disable_inner_button, CALL_SCRIPT);
    c.signal("button_pressed", &D::signal_button_pressed);
}

Node* Dialogue_Options_Button::build() {
    auto* option = new Dialogue_Options_Button();
    option->set_custom_minimum_size(SIZE);
    option->set_size(SIZE);
    Shop_Card_Parts::add_frames(*option);
    B::add_label(*option, "Dialogue_Label", FONT_SIZE);
    // Inside the frame's lower right, clear of the option's text.
    auto* remarks = option->add_new<HBoxContainer>("Remark_Container");
    remarks->set_anchors_and_margins_preset(PRESET_BOTTOM_WIDE);
    // Measured from the bottom edge: top at -18 - 6 = -24 and bottom at -6, so in an option 56
    // high the row spans 32 to 50.
    remarks->set_margin(SIDE_TOP, -REMARK_ROW_HEIGHT - REMARK_INSET);
    remarks->set_margin(SIDE_BOTTOM, -REMARK_INSET);
    remarks->set_margin(SIDE_RIGHT, -2 * REMARK_INSET);
    remarks->set_alignment(BoxContainer::ALIGN_END);
    // The row itself takes no pointer events, leaving them to the button that spans the option.
    remarks->set_mouse_filter(MOUSE_FILTER_IGNORE);
    B::add_label(*remarks, "Remark_1_Label", REMARK_FONT_SIZE);
    B::add_label(*remarks, "Remark_2_Label", REMARK_FONT_SIZE);
    option->add_new<BaseButton>("Button")->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    // Two players: a hover during "Press" must not cut it short, or it would never emit.
    option->add_new<AnimationPlayer>("Hover_Animation")
        ->add_animation("Hover", B::fade("Glow", HOVER_SECONDS, HIDDEN, SHOWN, false));
    option->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation("Press", B::fade("Frame", PRESS_SECONDS, SHOWN, FLASH, true));
    option->add_new<Timer>("Lock_Timer", LOCK_SECONDS, true);
    return option;
}

Dialogue_Options_Button* Dialogue_Options_Button::make(const String& name, const String& text) {
    auto* option = SceneRegistry::get().instance_as<Dialogue_Options_Button>("UI/Shop_UI/Dialogue_Options_Button");
    if (!option) return nullptr;
    option->set_name(name);
    // Found by path, since Dialogue_Label is still null until _ready has run.
    if (auto* label = dynamic_cast<Label*>(option->get_node_or_null("Dialogue_Label"))) label->set_text(text);
    return option;
}

// Takes its width from the body as it is now, so size the body first; a later resize does not move
// the title.
void Dialogue_Options_Button::add_panel_title(Control& body, const String& text) {
    auto* title = body.add_new<Label>("Title");
    title->set_position({0, 16});
    title->set_size({body.get_size().x, 40});
    title->set_align(Label::ALIGN_CENTER);
    title->add_font_size_override("font_size", 28);
    title->set_text(text);
}

VBoxContainer* Dialogue_Options_Button::add_option_column(Control& body, const String& name, float y, float width) {
    auto* column = body.add_new<VBoxContainer>(name);
    // A body 600 wide with the default width of 360 puts the column at x = 120. The width serves
    // only this centring and is not set on the column.
    column->set_position({(body.get_size().x - width) / 2, y});
    column->add_constant_override("separation", 16);
    return column;
}

Dialogue_Options_Button::Dialogue_Options_Button() : Control("Dialogue_Options_Button") {}

void Dialogue_Options_Button::_ready() {
    Control::_ready();
    Dialogue_Label = get_node_as<Label>("Dialogue_Label");
    Remark_Container = get_node_as<Control>("Remark_Container");
    Remark_1_Label = get_node_as<Label>("Remark_Container/Remark_1_Label");
    Remark_2_Label = get_node_as<Label>("Remark_Container/Remark_2_Label");
    Animation_Player = get_node_as<AnimationPlayer>("AnimationPlayer");
    Hover_Animation = get_node_as<AnimationPlayer>("Hover_Animation");
    Inner_Button = get_node_as<BaseButton>("Button");
    Lock_Timer = get_node_as<Timer>("Lock_Timer");
    Shop_Card_Parts::connect_pointer(Inner_Button, this, &D::_on_Button_pressed, &D::_on_Button_mouse_entered,
                                     &D::_on_Button_mouse_exited);
    if (Animation_Player) Animation_Player->signal_animation_finished.connect(this, &D::on_animation_finished);
    if (Lock_Timer) Lock_Timer->signal_timeout.connect(this, &D::_on_Lock_Timer_timeout);
    // Applies the properties an owner set before the option became ready. Later changes to
    // Theme_Color or Show_Remark need another set_button call.
    set_button();
}

void Dialogue_Options_Button::set_button() {
    Shop_Card_Parts::tint_frames(*this, Theme_Color);
    if (Remark_Container) Remark_Container->set_visible(Show_Remark);
    // Works one way: clearing is_Disabled and calling set_button again does not open the inner
    // button.
    if (is_Disabled) set_disabled();
}

// The inner button waits for the frame's end: a press may be on its way through it.
void Dialogue_Options_Button::set_disabled() {
    is_Disabled = true;
    call_deferred("disable_inner_button");
    set_modulate({1, 1, 1, DISABLED_ALPHA});
    // The light is put out here because hover_off returns at once when is_Disabled is set.
    // hovering_ must be read before it is cleared.
    if (hovering_ && Hover_Animation) Hover_Animation->play_backwards("Hover");
    hovering_ = false;
}

void Dialogue_Options_Button::disable_inner_button() {
    if (Inner_Button) Inner_Button->set_disabled(true);
}

void Dialogue_Options_Button::hover() {
    // Pad and pointer can both ask for the light; the second request must not restart the
    // animation.
    if (is_Disabled || hovering_) return;
    hovering_ = true;
    if (Hover_Animation) Hover_Animation->play("Hover");
}

void Dialogue_Options_Button::hover_off() {
    // Backward from the end would flash an option never lit.
    if (is_Disabled || !hovering_) return;
    hovering_ = false;
    if (Hover_Animation) Hover_Animation->play_backwards("Hover");
}

// Goes round the inner button, so disabling that button does not stop the pad; the flags tested in
// _on_Button_pressed do.
void Dialogue_Options_Button::joypad_pressed() { _on_Button_pressed(); }

void Dialogue_Options_Button::_on_Button_pressed() {
    if (is_Pressed || is_Disabled) return;
    is_Pressed = true;
    if (Inner_Button) Inner_Button->set_disabled(true);
    // Gives max(0.4, 0.2) = 0.4 seconds, 0.2 beyond the end of "Press". Were LOCK_SECONDS lowered
    // to 0.1, the lock would still last 0.2.
    if (Lock_Timer) Lock_Timer->start(std::max(LOCK_SECONDS, PRESS_SECONDS));
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(B::CLICK_SOUND);
    // With no player there is no animation end to wait for, so the signal goes out at once.
    if (!Animation_Player) {
        signal_button_pressed.emit();
        return;
    }
    Animation_Player->play("Press");
}

void Dialogue_Options_Button::_on_Button_mouse_entered() { hover(); }
void Dialogue_Options_Button::_on_Button_mouse_exited() { hover_off(); }

void Dialogue_Options_Button::on_animation_finished(const String& anim) {
    // Emission hangs on this name; renaming the animation in build alone would leave owners
    // without their signal.
    if (anim == "Press") signal_button_pressed.emit();
}

void Dialogue_Options_Button::_on_Lock_Timer_timeout() {
    // Cleared even for a disabled option, which is_Disabled still keeps from being pressed.
    is_Pressed = false;
    // Disabled meanwhile, it stays so: there is no way back.
    if (Inner_Button && !is_Disabled) Inner_Button->set_disabled(false);
}

}  // namespace ff::game
