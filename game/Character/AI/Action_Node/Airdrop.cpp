/*
 * Keeps a character floating by switching off its gravity while in_Airdrop is set, and restores
 * the gravity on quit.
 */
#include "game/Character/AI/Action_Node/Airdrop.h"

#include "game/Character/Character_basics.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Airdrop)

AI_Node_Basic::States Airdrop::process() {
    auto* character = character_as<Character_basics>();
    if (!character || !character->in_Airdrop) return Failure;
    // Fall speed is cleared only when the slot is newly taken.
    if (take_slot()) {
        character->Gravity = 0;
        character->Velocity.y = 0;
    }
    const auto children = tree_children();
    // The child's result is ignored, so it cannot end the hold.
    if (!children.empty()) children.front()->tick();
    return Success;
}

void Airdrop::quit() {
    auto* character = character_as<Character_basics>();
    if (!character) return;
    character->in_Airdrop = false;
    character->Gravity = character->Original_Gravity;
}

}  // namespace ff::game
