/*
 * Each physics step hands the stick's vector and pressed state to the driven player, then runs the
 * base stick's own step.
 */
#include "game/UI/Game_UI/Mobile_Control_UI/Aim_Control_UI.h"

#include "game/Character/Character_Player_Control.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Aim_Control_UI)

void Aim_Control_UI::_physics_process(double delta) {
    if (Character_Player_Control* p = driven_player()) {
        p->set_controller_aim(Control_Vec);
        p->Mobile_Shoot = Pressed;
    }
    Virtual_Joystick_Basic::_physics_process(delta);
}

}  // namespace ff::game
