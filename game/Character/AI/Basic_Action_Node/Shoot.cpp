/*
 * Calls the character's shoot() on each tick that the gun reaches the target, and otherwise just
 * waits.
 */
#include "game/Character/AI/Basic_Action_Node/Shoot.h"

#include "game/Character/AI/AI_Character.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Shoot)

AI_Node_Basic::States Shoot::process() {
    auto* c = character_as<AI_Character>();
    const auto* weapons = c ? object_cast<WeaponSystem>(c->Gun) : nullptr;
    if (!c) return Failure;
    // Being unarmed counts as waiting, not failing; only a missing or mismatched character gives
    // Failure.
    if (!weapons || !weapons->has_Weapon) return Running;
    const Gun_basic* gun = weapons->Gun;
    if (gun && c->Current_Distance <= gun->Bullet_Range) c->shoot();
    return Running;
}

}  // namespace ff::game
