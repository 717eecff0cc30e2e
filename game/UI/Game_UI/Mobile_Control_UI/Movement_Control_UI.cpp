/*
 * Hands Control_Vec to the local player on each physics step while driven_player finds one, a
 * centred stick's zero vector included.
 */
#include "game/UI/Game_UI/Mobile_Control_UI/Movement_Control_UI.h"

#include "game/Character/Character_Player_Control.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Movement_Control_UI)

void Movement_Control_UI::_physics_process(double delta) {
    if (Character_Player_Control* p = driven_player()) p->set_controller_move(Control_Vec);
    Virtual_Joystick_Basic::_physics_process(delta);
}

}  // namespace ff::game
