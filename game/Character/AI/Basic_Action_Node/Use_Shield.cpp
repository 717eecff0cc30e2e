/*
 * Chooses when the shield goes up and leaves the use, its timing and its cooldown to the static
 * helpers of Use_Projectile_Prop, lending them this node's own flag and timer.
 */
#include "game/Character/AI/Basic_Action_Node/Use_Shield.h"

#include "game/Character/AI/Basic_Action_Node/Use_Projectile_Prop.h"
#include "game/Character/Enemy/Enemy_Wolf.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Use_Shield)

using Props = Use_Projectile_Prop;

void Use_Shield::bind(ClassInfo& c) {
    c.property("Prop_Use_Cooldown", &Use_Shield::Prop_Use_Cooldown);
    c.property("Shield_Time", &Use_Shield::Shield_Time);
    c.property("in_Prop_Use_Cooldown", &Use_Shield::in_Prop_Use_Cooldown);
}

void Use_Shield::_ready() {
    AI_Node_Basic::_ready();
    timer_ = own_timer("Timer", Shield_Time, &Use_Shield::on_timeout);
}

// A use begins only against a bullet; once up, the shield stays its time.
AI_Node_Basic::States Use_Shield::process() {
    Enemy_Wolf* w = Props::holding(character_as<Enemy_Wolf>(), Shield);
    if (!w) return Failure;
    // With the flag up, only a use under way passes, bullet or not; with it down, a detected
    // bullet is needed. So during the cooldown, with no prop in use, even a fresh bullet gives
    // Failure.
    if (in_Prop_Use_Cooldown ? !w->in_Prop_Using : !w->Bullet_Detected) return Failure;
    Props::use(w, in_Prop_Use_Cooldown, timer_, Shield_Time);
    return Running;
}

void Use_Shield::on_timeout() {
    Props::use_or_cooldown_over(character_as<Enemy_Wolf>(), in_Prop_Use_Cooldown, timer_, Prop_Use_Cooldown);
}

void Use_Shield::quit() {
    if (auto* w = character_as<Enemy_Wolf>()) w->prop_use_interrupt();
}

}  // namespace ff::game
