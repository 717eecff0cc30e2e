#include "game/Character/AI/Action_Node/Melee_Attack.h"

#include "game/Character/Character_Enemy.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Melee_Attack)

// The reach is the cat's own, read by name.
AI_Node_Basic::States Melee_Attack::process() {
    auto* cat = character_as<Character_Enemy>();
    if (!cat) return Failure;
    const bool in_reach = !cat->get("Attack_Body_List").as_array().empty();
    if (!in_reach && !cat->Bullet_Detected) return Failure;
    if (cat->has_method("attack")) cat->call("attack");
    return Running;
}

}  // namespace ff::game
