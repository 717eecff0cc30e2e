/*
 * Hurts during a bite, fails during the pause and otherwise starts a bite; the starting tick does
 * not itself call attack_hurt().
 */
#include "game/Character/AI/Basic_Action_Node/Attack.h"

#include "game/Character/Enemy/Fly_Enemy_Basic.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Attack)

AI_Node_Basic::States Attack::process() {
    auto* f = character_as<Fly_Enemy_Basic>();
    if (!f) return Failure;
    if (f->is_Attacking) {
        f->attack_hurt();
        return Running;
    }
    if (f->in_Attack_Cooldown) return Failure;
    f->attack();
    return Running;
}

}  // namespace ff::game
