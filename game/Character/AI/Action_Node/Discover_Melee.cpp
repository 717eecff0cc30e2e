/*
 * Stores the remembered point as the walker's Aim and stops there, with no update_Aim call.
 */
#include "game/Character/AI/Action_Node/Discover_Melee.h"

#include "game/Character/AI/AI_Character.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Discover_Melee)

void Discover_Melee::aim_at_target(AI_Character* c) { c->Aim = Last_Target_Pos; }

}  // namespace ff::game
