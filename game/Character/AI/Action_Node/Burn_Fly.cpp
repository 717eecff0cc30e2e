/*
 * Drives a burning flier, borrowing the fire test and cooling step from Burn. Entering the slot
 * reverses it once, and later ticks keep it flying along Fly_Dir.
 */
#include "game/Character/AI/Action_Node/Burn_Fly.h"

#include "engine/core/Rng.h"
#include "game/Character/AI/Action_Node/Burn.h"
#include "game/Character/Enemy/Fly_Enemy_Basic.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Burn_Fly)

void Burn_Fly::_ready() {
    AI_Node_Basic::_ready();
    timer_ = timer_child("Timer", Burn::DEFAULT_COOLING_SECONDS, &Burn_Fly::on_timeout);
}

AI_Node_Basic::States Burn_Fly::process() {
    auto* flier = character_as<Fly_Enemy_Basic>();
    if (!flier || !Burn::burning(flier->Temperature_System)) return Failure;
    if (take_slot())
        enter(flier);
    else
        fly_step(flier);
    return Running;
}

void Burn_Fly::enter(Fly_Enemy_Basic* flier) {
    flier->show_feal_mark();
    if (timer_ && timer_->is_stopped()) timer_->start();
    flier->Dircetion *= -1;
    flier->in_Special_Status = true;
}

void Burn_Fly::fly_step(Fly_Enemy_Basic* flier) {
    // One draw in 50 picks a new heading, on average. The pick covers all eight values, so it may
    // repeat the present one; Fly_Dir must be set with Patrol_Dir, as the facing below reads it.
    if (Rng::global().randi_range(0, DRAWS - 1) == DRAW_TURN) {
        flier->Patrol_Dir = static_cast<Fly_Enemy_Basic::All_Patrol_Dir>(Rng::global().randi_range(0, 7));
        flier->Fly_Dir = Fly_Enemy_Basic::Patrol_Dir_Map.at(flier->Patrol_Dir);
    }
    flier->fly();
    // Straight up or down has x 0 and keeps the present facing.
    if (flier->Fly_Dir.x > 0)
        flier->face_to_right();
    else if (flier->Fly_Dir.x < 0)
        flier->face_to_left();
}

void Burn_Fly::on_timeout() {
    if (auto* flier = character_as<Fly_Enemy_Basic>()) Burn::cool(flier->Temperature_System);
}

void Burn_Fly::quit() {
    if (auto* flier = character_as<Fly_Enemy_Basic>()) flier->in_Special_Status = false;
}

}  // namespace ff::game
