// Movement_Control_UI: the touch stick that walks the local player, the
// same controller operation a pad's left stick drives.
#pragma once

#include "game/UI/Game_UI/Mobile_Control_UI/Virtual_Joystick_Basic.h"

namespace ff::game {

class Movement_Control_UI : public Virtual_Joystick_Basic {
    FF_CLASS(Movement_Control_UI, Virtual_Joystick_Basic)
public:
    static void bind(ClassInfo&) {}

protected:
    void _physics_process(double delta) override;
};

}  // namespace ff::game
