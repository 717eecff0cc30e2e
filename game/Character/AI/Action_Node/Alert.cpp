/*
 * Runs its children in order on every tick, starting again from the first, and clears the alert
 * and attack flags on quit.
 */
#include "game/Character/AI/Action_Node/Alert.h"

#include "game/Character/AI/AI_Character.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Alert)

// With no children it keeps its last result, as Sequences does.
AI_Node_Basic::States Alert::process() {
    const auto children = tree_children();
    if (children.empty()) return State;
    for (AI_Node_Basic* child : children) {
        const States s = child->tick();
        if (s == Failure) return Failure;
        // Taken before the Running test, so a child still at work holds the slot too.
        take_slot();
        if (s == Running) return Running;
    }
    return Success;
}

void Alert::quit() {
    auto* character = character_as<AI_Character>();
    if (!character) return;
    character->in_Alert = false;
    character->in_Attacking = false;
}

}  // namespace ff::game
