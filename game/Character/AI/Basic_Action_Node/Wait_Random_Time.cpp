/*
 * Opens a gate for one tick, then shuts it with in_Wait_Time until a one-shot timer fires.
 */
#include "game/Character/AI/Basic_Action_Node/Wait_Random_Time.h"

#include "engine/core/Rng.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Wait_Random_Time)

void Wait_Random_Time::bind(ClassInfo& c) {
    c.property("Min_Time", &Wait_Random_Time::Min_Time);
    c.property("Max_Time", &Wait_Random_Time::Max_Time);
    c.property("in_Wait_Time", &Wait_Random_Time::in_Wait_Time);
}

void Wait_Random_Time::_ready() {
    AI_Node_Basic::_ready();
    timer_ = own_timer("Timer", Max_Time, &Wait_Random_Time::on_timeout);
}

AI_Node_Basic::States Wait_Random_Time::process() {
    if (in_Wait_Time) return Running;
    in_Wait_Time = true;
    // Each wait draws a new length, by default between 0.5 and 1 s, so the Max_Time given in
    // _ready() is only the timer's initial period.
    if (timer_) timer_->start(Rng::global().randf_range(Min_Time, Max_Time));
    return Success;
}

void Wait_Random_Time::on_timeout() { in_Wait_Time = false; }

}  // namespace ff::game
