#include "game/Character/AI/Action_Node/Operation.h"

#include "game/Character/AI/AI_Character.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Operation)

// The holder is quit before the status is set, so its quit cannot clear it.
AI_Node_Basic::States Operation::process() {
    auto* character = character_as<AI_Character>();
    if (!character || !character->In_Operation) return Failure;
    if (take_slot()) character->in_Special_Status = true;
    character->stay();
    return Success;
}

void Operation::quit() {
    auto* character = character_as<AI_Character>();
    if (!character) return;
    character->in_Special_Status = false;
    character->quit_operation();
}

}  // namespace ff::game
