// The parts the shop windows, their cards and the option panels share: a backed panel and its
// close button, a placed label or picture that lets the pointer through, and a button's press and
// pointer wired at once.
#pragma once

#include "engine/ui/BaseButton.h"
#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class Label;
class TextureRect;
}  // namespace ff

namespace ff::game::Shop_Card_Parts {

constexpr double HOVER_SECONDS = 0.12;
constexpr Color HIDDEN{1, 1, 1, 0};
constexpr Color SHOWN{1, 1, 1, 1};
constexpr Color FLASH{1.6, 1.6, 1.6, 1};

// The card's "Frame" and its hover light "Glow" (off) over the whole card.
void add_frames(Control& card);
// Both frames tinted `theme`.
void tint_frames(Control& card, Color theme);
// The card's "AnimationPlayer": "Hover" lights the glow, "Hover_Lock"
// flashes "Unlock_UI/Lock", "Press" flashes the frame for `press_seconds`.
AnimationPlayer* add_animations(Control& card, double press_seconds);

// The window's panel `name` at `rect` over a backing "Back" of `back`.
Control* add_panel(Control& window, const char* name, Rect2 rect, Color back);
// The panel's "Close_Button", centred, `y` below its top.
void add_close_button(Control& panel, float y);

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
