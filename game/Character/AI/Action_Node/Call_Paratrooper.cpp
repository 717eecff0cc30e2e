/*
 * Lets the boss call paratroopers after a countdown in ticks, unless the map is full or the
 * cooldown runs.
 */
#include "game/Character/AI/Action_Node/Call_Paratrooper.h"

#include "game/Character/Enemy/GreyWolf_Jack/GreyWolf_Jack.h"
#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Call_Paratrooper)

void Call_Paratrooper::bind(ClassInfo& c) {
    c.property("Wait_Time", &Call_Paratrooper::Wait_Time);
    c.property("Current_Wait_Time", &Call_Paratrooper::Current_Wait_Time);
    c.property("in_Cooldown", &Call_Paratrooper::in_Cooldown);
}

void Call_Paratrooper::_ready() {
    AI_Node_Basic::_ready();
    cooldown_ = timer_child("Cooldown_Timer", DEFAULT_COOLDOWN_SECONDS, &Call_Paratrooper::on_cooldown_end);
}

void Call_Paratrooper::on_cooldown_end() { in_Cooldown = false; }

// Refills only a spent countdown, so a blocked call starts a new wait instead of firing as soon as
// the block ends.
void Call_Paratrooper::rewind() {
    if (Current_Wait_Time <= 0) Current_Wait_Time = Wait_Time;
}

AI_Node_Basic::States Call_Paratrooper::process() {
    auto* boss = character_as<GreyWolf_Jack>();
    if (!boss) return Failure;
    // Counts on blocked ticks too: from 3, two free ticks fail and the third calls.
    --Current_Wait_Time;
    const Global* global = Global::get();
    // Without a Global there is no room, so no call is made.
    const bool room = global && global->CurrentMap_Enemy_Amount < MAX_ENEMIES;
    if (!room || in_Cooldown) {
        rewind();
        return Failure;
    }
    if (boss->is_Calling_Paratrooper) {
        rewind();
        return Running;
    }
    if (Current_Wait_Time > 0) return Failure;
    boss->call_paratrooper_support();
    if (cooldown_) cooldown_->start();
    in_Cooldown = true;
    Current_Wait_Time = Wait_Time;
    // The slot is taken only once a call has begun, so quit has a call to interrupt.
    put_in_slot();
    return Running;
}

void Call_Paratrooper::quit() {
    if (auto* boss = character_as<GreyWolf_Jack>()) boss->interrupt_calling();
}

}  // namespace ff::game
