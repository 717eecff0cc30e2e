/*
 * Runs a prop use as a two-stage cycle on one timer: a hold, then a cooldown. process() starts and
 * repeats the use, while on_timeout() ends the hold, restarts the timer for the cooldown and, at
 * the next timeout, frees the node. in_Prop_Use_Cooldown is up through both stages, so the wolf's
 * in_Prop_Using tells them apart. The static helpers take flag, timer and times from the caller,
 * which lets the shield node share them.
 */
#include "game/Character/AI/Basic_Action_Node/Use_Projectile_Prop.h"

#include "game/Character/Enemy/Enemy_Wolf.h"
#include "game/Character/Prop_Use_System.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Use_Projectile_Prop)

void Use_Projectile_Prop::bind(ClassInfo& c) {
    c.property("Prop_Use_Cooldown", &Use_Projectile_Prop::Prop_Use_Cooldown);
    c.property("Prop_Time", &Use_Projectile_Prop::Prop_Time);
    c.property("in_Prop_Use_Cooldown", &Use_Projectile_Prop::in_Prop_Use_Cooldown);
}

void Use_Projectile_Prop::_ready() {
    AI_Node_Basic::_ready();
    timer_ = own_timer("Timer", Prop_Time, &Use_Projectile_Prop::on_timeout);
}

Enemy_Wolf* Use_Projectile_Prop::holding(Enemy_Wolf* w, int type) {
    return w && w->Prop_Equipped && w->Prop_Type == type ? w : nullptr;
}

// The hand starts the use on the first call and ignores the rest while it lasts.
void Use_Projectile_Prop::use(Enemy_Wolf* w, bool& in_cooldown, Timer* timer, double hold) {
    if (!w->in_Prop_Using) {
        in_cooldown = true;
        timer->start(hold);
        w->in_Prop_Using = true;
    }
    if (w->Prop_Use_System) w->Prop_Use_System->use_prop();
    w->stay();
}

// With the default 0.8 s hold and 6 s cooldown, the first timeout comes at 0.8 s and the second at
// 6.8 s, when in_Prop_Using is down and the flag clears.
void Use_Projectile_Prop::use_or_cooldown_over(Enemy_Wolf* w, bool& in_cooldown, Timer* timer, double cooldown) {
    if (!w || !w->in_Prop_Using) {
        in_cooldown = false;
        return;
    }
    w->signal_cancel_prop_use.emit();
    w->in_Prop_Using = false;
    timer->start(cooldown);
}

AI_Node_Basic::States Use_Projectile_Prop::process() {
    Enemy_Wolf* w = holding(character_as<Enemy_Wolf>(), Missiles);
    if (!w || (in_Prop_Use_Cooldown && !w->in_Prop_Using)) return Failure;
    use(w, in_Prop_Use_Cooldown, timer_, Prop_Time);
    return Running;
}

void Use_Projectile_Prop::on_timeout() {
    use_or_cooldown_over(character_as<Enemy_Wolf>(), in_Prop_Use_Cooldown, timer_, Prop_Use_Cooldown);
}

void Use_Projectile_Prop::quit() {
    if (auto* w = character_as<Enemy_Wolf>()) w->prop_use_interrupt();
}

}  // namespace ff::game
