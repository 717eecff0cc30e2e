/*
 * Lays a TextureButton over a fixed stick and switches the stick on only between the button's down
 * and up. While it is on, the base class turns the steering finger's drags into Control_Vec, and
 * each physics step passes that on as the player's aim. any_touch notes the finger before the
 * button reacts, which is how button_down knows whose drags to follow.
 */
#include "game/UI/Game_UI/Mobile_Control_UI/Prop_Use_Button.h"

#include "engine/render/Texture.h"
#include "engine/ui/TextureButton.h"
#include "engine/ui/TextureRect.h"
#include "game/Character/Character_Player_Control.h"
#include "game/UI/Game_UI/Mobile_Control_UI/Mobile_Normal_Button.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Prop_Use_Button)

void Prop_Use_Button::bind(ClassInfo& c) {
    c.method("equip_prop", &Prop_Use_Button::equip_prop, CALL_SCRIPT);
    c.method("remove_prop", &Prop_Use_Button::remove_prop, CALL_SCRIPT);
    c.signal("pressed", &Prop_Use_Button::signal_pressed);
    c.signal("released", &Prop_Use_Button::signal_released);
}

namespace {
constexpr Vector2 BUTTON_SIZE = Mobile_Normal_Button::SIZE;
// It looks and answers like the layer's other buttons.
constexpr double IDLE_ALPHA = Mobile_Normal_Button::IDLE_ALPHA;
constexpr double HELD_ALPHA = Mobile_Normal_Button::HELD_ALPHA;
}  // namespace

Prop_Use_Button* Prop_Use_Button::build(Vector2 at) {
    auto* stick = Virtual_Joystick_Basic::build<Prop_Use_Button>("Prop_Use_Button", at, true);
    auto* button = stick->add_new<TextureButton>("Button");
    // The stick's origin is its centre, so the 96 pixel button runs from -48 to 48 on both axes.
    button->set_rect(Rect2(-BUTTON_SIZE / 2, BUTTON_SIZE));
    button->set_expand(true);
    button->set_normal_texture(load_texture("Picture/UI/Mobile/Prop_Use_Button.png"));
    auto* prop = stick->add_new<TextureRect>("Prop_Texture");
    // Half the button's size, centred on it: from -24 to 24. It ignores the pointer so that a
    // press on the picture still reaches the button.
    prop->set_rect(Rect2(-BUTTON_SIZE / 4, BUTTON_SIZE / 2));
    prop->set_expand(true);
    prop->set_mouse_filter(MOUSE_FILTER_IGNORE);
    return stick;
}

// Until the button is held, the base class handles no touch and driven_player returns null, so an
// idle button leaves the aim alone.
Prop_Use_Button::Prop_Use_Button() { Available = false; }

void Prop_Use_Button::_ready() {
    Virtual_Joystick_Basic::_ready();
    show_stick(false);
    if (auto* button = dynamic_cast<BaseButton*>(get_node_or_null("Button"))) {
        button->signal_button_down.connect(this, &Prop_Use_Button::button_down);
        button->signal_button_up.connect(this, &Prop_Use_Button::button_up);
    }
}

void Prop_Use_Button::show_stick(bool on) {
    // Only the stick's own pictures are switched; the button and the prop picture stay in view.
    for (const String& name : {String("Base"), JoyStick})
        if (auto* picture = dynamic_cast<CanvasItem*>(get_node_or_null(name))) picture->set_visible(on);
}

void Prop_Use_Button::equip_prop(const String& tex) {
    if (auto* prop = dynamic_cast<TextureRect*>(get_node_or_null("Prop_Texture")))
        prop->set_texture(tex.empty() ? TextureRef() : load_texture(tex));
}

void Prop_Use_Button::remove_prop() { equip_prop(""); }

// The button's own finger went down just before: it steers first.
void Prop_Use_Button::button_down() {
    set_modulate(Color(1, 1, 1, HELD_ALPHA));
    signal_pressed.emit();
    Available = true;
    show_stick(true);
    Pressed = true;
    // The stick is taken here by hand, without pressed() and its area test, because the finger is
    // already down on the button.
    Touch_ID = last_touch_;
    // The thumb starts centred and Control_Vec at zero, so the finger's place on the button gives
    // no aim until it drags.
    set_thumb_position(Vector2());
    if (Character_Player_Control* p = player()) p->start_use_prop();
}

void Prop_Use_Button::button_up() {
    set_modulate(Color(1, 1, 1, IDLE_ALPHA));
    signal_released.emit();
    // Switched off before the use is cancelled, so later physics steps send no further aim.
    Available = false;
    Pressed = false;
    show_stick(false);
    if (Character_Player_Control* p = player()) p->cancel_prop_use();
}

void Prop_Use_Button::any_touch(int index, bool) {
    last_touch_ = index;
    // For a new finger this fills Touch_ID before the base class looks for an idle stick, so the
    // finger takes over steering wherever it lands and its drags move the thumb.
    if (Available) Touch_ID = index;
}

void Prop_Use_Button::_physics_process(double delta) {
    if (Character_Player_Control* p = driven_player()) p->set_controller_aim(Control_Vec);
    Virtual_Joystick_Basic::_physics_process(delta);
}

}  // namespace ff::game
