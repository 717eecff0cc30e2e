/*
 * Sets the aim AIM_AHEAD away from the character's x along its Direction, at gun_height(); fails
 * only when there is no AI_Character.
 */
#include "game/Character/AI/Basic_Action_Node/Aim_Default_Position.h"

#include "game/Character/AI/AI_Character.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Aim_Default_Position)

AI_Node_Basic::States Aim_Default_Position::process() {
    auto* c = character_as<AI_Character>();
    if (!c) return Failure;
    c->Aim = {c->get_global_position().x + AI_Character::AIM_AHEAD * c->Direction, c->gun_height()};
    return Success;
}

}  // namespace ff::game
