// Prop_Use_Button: the touch button of the prop in hand, with a stick that
// shows while it is held. Holding it starts the prop's use and aims it;
// letting go cancels the use (a thrown prop flies on the last aim). While
// held, the latest finger to touch or leave the screen steers the stick.
#pragma once

#include "game/UI/Game_UI/Mobile_Control_UI/Virtual_Joystick_Basic.h"

namespace ff::game {

class Prop_Use_Button : public Virtual_Joystick_Basic {
    FF_CLASS(Prop_Use_Button, Virtual_Joystick_Basic)
public:
    static void bind(ClassInfo& c);
    static Prop_Use_Button* build(Vector2 at);

    Prop_Use_Button();

    // The picture of the prop in hand, or none.
    void equip_prop(const String& tex);
    void remove_prop();
    void button_down();
    void button_up();

    Signal<> signal_pressed;
    Signal<> signal_released;

protected:
    void _ready() override;
    void _physics_process(double delta) override;
    void any_touch(int index, bool down) override;

private:
    void show_stick(bool on);
    int last_touch_ = -1;
};

}  // namespace ff::game
