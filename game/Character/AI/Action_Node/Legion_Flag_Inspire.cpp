/*
 * Gates the boss's inspire() behind in_Cooldown, which process() sets on starting it and the
 * timer's callback clears.
 */
#include "game/Character/AI/Action_Node/Legion_Flag_Inspire.h"

#include "game/Character/Enemy/GreyWolf_Jack/GreyWolf_Jack.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Legion_Flag_Inspire)

void Legion_Flag_Inspire::bind(ClassInfo& c) { c.property("in_Cooldown", &Legion_Flag_Inspire::in_Cooldown); }

void Legion_Flag_Inspire::_ready() {
    AI_Node_Basic::_ready();
    cooldown_ = timer_child("Cooldown_Timer", DEFAULT_COOLDOWN_SECONDS, &Legion_Flag_Inspire::on_cooldown_end);
}

void Legion_Flag_Inspire::on_cooldown_end() { in_Cooldown = false; }

AI_Node_Basic::States Legion_Flag_Inspire::process() {
    auto* boss = character_as<GreyWolf_Jack>();
    if (!boss) return Failure;
    // Tested before the cooldown, which counts from the start of the inspiring, not its end: in
    // the other order the node would fail while the flag still stands.
    if (boss->is_inspiring) return Running;
    if (in_Cooldown) return Failure;
    boss->inspire();
    if (cooldown_) cooldown_->start();
    in_Cooldown = true;
    return Running;
}

void Legion_Flag_Inspire::quit() {
    if (auto* boss = character_as<GreyWolf_Jack>()) boss->interrupt_inspire();
}

}  // namespace ff::game
