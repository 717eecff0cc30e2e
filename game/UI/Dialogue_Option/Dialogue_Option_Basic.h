// Dialogue_Option_Basic: the root of an option scene of the conversation
// option bar. It holds the button "Dialogue_Options_Button" the player sees;
// the bar lights it through hover and hover_off and presses it through
// joypad_pressed, and a click ends in the same action. Each option's own
// script says what the action does.
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class Character_Player_Basic;
class Dialogue_Options_Button;
class Dialogue_Options_UI;

class Dialogue_Option_Basic : public Control {
    FF_CLASS(Dialogue_Option_Basic, Control)
public:
    static void bind(ClassInfo& c);
    // Makes `option` an option scene named `name` whose button shows the key `text`.
    static Dialogue_Option_Basic* build_into(Dialogue_Option_Basic* option, const String& name, const String& text);

    explicit Dialogue_Option_Basic(const String& name = "Dialogue_Option_Basic");

    // The talking player; the bar sets it as it builds its row.
    ObjectId Player;

    void hover();
    void hover_off();
    // Runs the action at once: the pad skips the button's "Press".
    void joypad_pressed();

    Dialogue_Options_Button* button() const;

protected:
    void _ready() override;
    // What choosing the option does; an option without one only logs.
    virtual void action();
    Character_Player_Basic* player() const;
    // The bar the option sits in; null (and logged) outside one.
    Dialogue_Options_UI* options_UI() const;
    // Ends the talk through the bar, as its leave button would.
    void close_bar() const;
};

}  // namespace ff::game
