/*
 * Calls stay() and stay_Vertical() afresh on each tick and succeeds at once, so a sequence passes
 * straight on to its next child.
 */
#include "game/Character/AI/Basic_Action_Node/Stay.h"

#include "game/Character/AI/AI_Character.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Stay)

AI_Node_Basic::States Stay::process() {
    auto* c = character_as<AI_Character>();
    if (!c) return Failure;
    c->stay();
    c->stay_Vertical();
    return Success;
}

}  // namespace ff::game
