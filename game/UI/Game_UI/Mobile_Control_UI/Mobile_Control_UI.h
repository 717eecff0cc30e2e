// Mobile_Control_UI: the touch controls of the head-up display, child
// "Mobile_Control_UI" of PlayerUI: the movement, aim and prop sticks and the
// backpack, pause, roll, weapon switch, manual shot and reload buttons. It
// shows only where a touch screen is (or the app runs with --touch).
#pragma once

#include "engine/ui/Control.h"

namespace ff::game {

class Character_Player_Control;
class Prop_Use_Button;

class Mobile_Control_UI : public Control {
    FF_CLASS(Mobile_Control_UI, Control)
public:
    static void bind(ClassInfo& c);
    static Mobile_Control_UI* build();

    Mobile_Control_UI();

    ::ff::game::Prop_Use_Button* Prop_Use_Button = nullptr;

    // The manual shot, shown while a skill waits to be released.
    void show_shoot_button();
    void hide_shoot_button();

protected:
    void _ready() override;

private:
    Character_Player_Control* player() const;
    void connect_button(const char* name, void (Mobile_Control_UI::*action)());
    void backpack();
    void pause();
    void roll();
    void switch_gun();
    void manual_shoot();
    void reload();
};

}  // namespace ff::game
