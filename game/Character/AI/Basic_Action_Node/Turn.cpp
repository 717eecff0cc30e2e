#include "game/Character/AI/Basic_Action_Node/Turn.h"

#include "game/Character/AI/AI_Character.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Turn)

void Turn::bind(ClassInfo& c) { c.property("Direction", &Turn::Direction); }

// The sign of Direction picks the side; the maps stand at positive x, where
// Direction × (x + 10) lands on that side of the character.
AI_Node_Basic::States Turn::process() {
    auto* c = character_as<AI_Character>();
    if (!c) return Failure;
    Direction *= -1;
    c->Aim = {Direction * (c->get_global_position().x + PAST), c->gun_height()};
    return Success;
}

}  // namespace ff::game
