/*
 * Cycles through flying, resting and turning: process() acts out the state each tick, and the
 * timer's timeout moves it on through change_state(). A turn picks only the facing; the flight
 * direction is drawn from that facing when the second rest ends, so the two steps depend on this
 * order. The first flight after taking the slot uses whatever Patrol_Dir the flier already has.
 */
#include "game/Character/AI/Action_Node/Patrol_Fly.h"

#include "engine/core/Rng.h"
#include "game/Character/Enemy/Fly_Enemy_Basic.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Patrol_Fly)

void Patrol_Fly::bind(ClassInfo& c) { c.property("has_Turn", &Patrol_Fly::has_Turn); }

void Patrol_Fly::_ready() {
    AI_Node_Basic::_ready();
    timer_ = timer_child("Timer", FIRST_FLIGHT, &Patrol_Fly::on_timeout);
}

bool Patrol_Fly::crowded() const {
    const auto* flier = object_cast<Fly_Enemy_Basic>(Character);
    return flier && flier->Overlaps_Number > 1;
}

void Patrol_Fly::start_timer() {
    if (timer_) timer_->start(Rng::global().randf_range(SHORTEST, LONGEST));
}

AI_Node_Basic::States Patrol_Fly::process() {
    auto* flier = character_as<Fly_Enemy_Basic>();
    if (!flier) return Failure;
    if (take_slot()) {
        Patrol_State = Fly;
        flier->in_Patrol = true;
        has_Turn = false;
        if (timer_) timer_->start(FIRST_FLIGHT);
    }
    switch (Patrol_State) {
        case Fly:
            // A blocked way does not end the state: the flier stays until the timeout, or flies on
            // if the ray clears before it.
            if (flier->ray_hits(flier->Patrol_Dir))
                flier->stay();
            else
                flier->fly();
            break;
        case Rest: flier->stay(); break;
        case Turn: turn_step(flier); break;
    }
    return Running;
}

void Patrol_Fly::turn_step(Fly_Enemy_Basic* flier) {
    flier->stay();
    // Draws the facing outright instead of flipping it, so about half the turns keep the old one.
    flier->Dircetion = Rng::global().randi_range(0, 1) == 0 ? 1 : -1;
    change_state();
}

// Straight down or up once each in eight draws; forward-down, forward and
// forward-up of its facing twice each.
void Patrol_Fly::new_direction(Fly_Enemy_Basic* flier) {
    using F = Fly_Enemy_Basic;
    const bool right = flier->Dircetion > 0;
    const F::All_Patrol_Dir down_forward = right ? F::DOWN_R : F::DOWN_L;
    const F::All_Patrol_Dir forward = right ? F::RIGHT : F::LEFT;
    const F::All_Patrol_Dir up_forward = right ? F::TOP_R : F::TOP_L;
    const F::All_Patrol_Dir by_draw[] = {F::DOWN, down_forward, forward, up_forward,
                                         F::TOP,  up_forward,   forward, down_forward};
    // Fly_Dir is looked up from Patrol_Dir, so the two must change together, or process() would
    // check a ray that does not match the flight. Facing left, draw 3 gives TOP_L.
    flier->Patrol_Dir = by_draw[Rng::global().randi_range(0, 7)];
    flier->Fly_Dir = F::Patrol_Dir_Map.at(flier->Patrol_Dir);
}

void Patrol_Fly::change_state() {
    switch (Patrol_State) {
        case Fly:
            if (crowded()) {
                Patrol_State = Turn;
                return;
            }
            Patrol_State = Rest;
            start_timer();
            return;
        case Rest:
            if (!has_Turn) {
                Patrol_State = Turn;
                return;
            }
            Patrol_State = Fly;
            has_Turn = false;
            start_timer();
            // The one place a new direction is drawn: a crowded flier, going from Turn straight to
            // Fly, keeps its old one.
            if (auto* flier = character_as<Fly_Enemy_Basic>()) new_direction(flier);
            return;
        case Turn:
            has_Turn = true;
            Patrol_State = crowded() ? Fly : Rest;
            start_timer();
            return;
    }
}

void Patrol_Fly::quit() {
    if (auto* flier = character_as<Fly_Enemy_Basic>()) flier->in_Patrol = false;
}

}  // namespace ff::game
