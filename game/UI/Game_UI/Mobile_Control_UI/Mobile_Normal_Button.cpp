/*
 * Pairs a control that carries the name, place and alpha with a TextureButton child that takes the
 * touch, and passes the child's down and up signals on as its own. build names that child "Button"
 * and _ready looks it up by the same name, so the two must agree.
 */
#include "game/UI/Game_UI/Mobile_Control_UI/Mobile_Normal_Button.h"

#include "engine/render/Texture.h"
#include "engine/ui/TextureButton.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Mobile_Normal_Button)

void Mobile_Normal_Button::bind(ClassInfo& c) {
    c.property("is_Pasue_Button", &Mobile_Normal_Button::is_Pasue_Button);
    c.method("press", &Mobile_Normal_Button::press, CALL_SCRIPT);
    c.method("release", &Mobile_Normal_Button::release, CALL_SCRIPT);
    c.signal("pressed", &Mobile_Normal_Button::signal_pressed);
    c.signal("released", &Mobile_Normal_Button::signal_released);
}

Mobile_Normal_Button* Mobile_Normal_Button::build(const String& name, Vector2 at, bool pause) {
    auto* button = new Mobile_Normal_Button();
    button->set_name(name);
    button->is_Pasue_Button = pause;
    button->set_rect(Rect2(at, SIZE));
    // The outer control ignores the pointer, so the face alone answers the touch.
    button->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* face = button->add_new<TextureButton>("Button");
    face->set_rect(Rect2(Vector2(), SIZE));
    face->set_expand(true);
    // The node name is also the file name, so a renamed button needs a picture of the new name.
    face->set_normal_texture(load_texture(cat("Picture/UI/Mobile/", name, ".png")));
    return button;
}

Mobile_Normal_Button::Mobile_Normal_Button() = default;

void Mobile_Normal_Button::_ready() {
    Control::_ready();
    set_modulate(Color(1, 1, 1, IDLE_ALPHA));
    if (auto* face = dynamic_cast<BaseButton*>(get_node_or_null("Button"))) {
        face->signal_button_down.connect(this, &Mobile_Normal_Button::press);
        face->signal_button_up.connect(this, &Mobile_Normal_Button::release);
    }
}

void Mobile_Normal_Button::press() {
    // Only the brightening depends on the flag; pressed goes out for the pause button too.
    if (!is_Pasue_Button) set_modulate(Color(1, 1, 1, HELD_ALPHA));
    signal_pressed.emit();
}

void Mobile_Normal_Button::release() {
    set_modulate(Color(1, 1, 1, IDLE_ALPHA));
    signal_released.emit();
}

}  // namespace ff::game
