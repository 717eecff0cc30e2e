// Aim_Control_UI: the touch stick that aims the local player's gun; while
// it is held the player fires by itself at an enemy in the gun's line.
#pragma once

#include "game/UI/Game_UI/Mobile_Control_UI/Virtual_Joystick_Basic.h"

namespace ff::game {

class Aim_Control_UI : public Virtual_Joystick_Basic {
    FF_CLASS(Aim_Control_UI, Virtual_Joystick_Basic)
public:
    static void bind(ClassInfo&) {}

protected:
    void _physics_process(double delta) override;
};

}  // namespace ff::game
