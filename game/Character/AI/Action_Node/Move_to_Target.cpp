/*
 * Holds only the class macro's implementing half; the type adds nothing to Node2D.
 */
#include "game/Character/AI/Action_Node/Move_to_Target.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Move_to_Target)

}  // namespace ff::game
