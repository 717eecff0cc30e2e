// The parts the shop windows' cards share: a placed label or picture that
// lets the pointer through, and a button's press and pointer wired at once.
#pragma once

#include "engine/ui/BaseButton.h"
#include "engine/ui/Control.h"

namespace ff {
class Label;
class TextureRect;
}  // namespace ff

namespace ff::game::Shop_Card_Parts {

Label* add_text(Control& parent, const char* name, Rect2 rect, int size, const String& text = "");
// `picture` may be null: the card sets it later.
TextureRect* add_picture(Control& parent, const char* name, Rect2 rect, const char* picture);

template <class T>
void connect_pointer(BaseButton* button, T* card, void (T::*press)(), void (T::*enter)(), void (T::*exit)()) {
    if (!button) return;
    button->signal_pressed.connect(card, press);
    button->signal_mouse_entered.connect(card, enter);
    button->signal_mouse_exited.connect(card, exit);
}

}  // namespace ff::game::Shop_Card_Parts
