/*
 * Runs a cycle of walking, resting and turning: process() acts out the current state each tick,
 * while the timer's timeout moves it on through change_state(). Turn is the exception, as
 * turn_step() calls change_state() itself and so lasts a single tick. Taking the slot restarts the
 * cycle with a short first walk.
 */
#include "game/Character/AI/Action_Node/Patrol.h"

#include "engine/core/Rng.h"
#include "game/Character/AI/AI_Character.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Patrol)

void Patrol::bind(ClassInfo& c) {
    c.property("Patrol_Time", &Patrol::Patrol_Time);
    c.property("Rest_Time", &Patrol::Rest_Time);
    c.property("Random_Rest_Time", &Patrol::Random_Rest_Time);
    c.property("Jump_on_Wall", &Patrol::Jump_on_Wall);
    c.property("has_Turn", &Patrol::has_Turn);
    c.property("Direction", &Patrol::Direction);
}

void Patrol::_ready() {
    AI_Node_Basic::_ready();
    timer_ = timer_child("Timer", FIRST_WALK, &Patrol::on_timeout);
}

namespace {
// The floor matters for short means: 1.5 draws from 1.0 to 2.0, but 0.3 draws from 0.1 to 0.8.
double draw_around(double mean) {
    return Rng::global().randf_range(std::max(Patrol::SHORTEST, mean - Patrol::SPREAD), mean + Patrol::SPREAD);
}
}  // namespace

double Patrol::walk_time() const { return draw_around(Patrol_Time); }

double Patrol::rest_time() const { return Random_Rest_Time ? draw_around(Rest_Time) : Rest_Time; }

bool Patrol::crowded() const {
    const auto* character = object_cast<AI_Character>(Character);
    return character && character->Overlaps_Number > 1;
}

AI_Node_Basic::States Patrol::process() {
    auto* character = character_as<AI_Character>();
    if (!character) return Failure;
    // True on the tick the slot is won, not while it is held; restarting the timer on every tick
    // would keep the first walk from ending.
    if (take_slot()) {
        Patrol_State = Walk;
        Direction = character->Direction;
        character->in_Patrol = true;
        has_Turn = false;
        if (timer_) timer_->start(FIRST_WALK);
    }
    character->aim_default();
    switch (Patrol_State) {
        case Walk: walk_step(character); break;
        case Rest:
            character->stay();
            character->stay_Vertical();
            break;
        case Turn: turn_step(character); break;
    }
    return Running;
}

void Patrol::walk_step(AI_Character* character) {
    if (character->is_on_Cliff) {
        character->stop();
        return;
    }
    const int side = character->Direction > 0 ? 1 : -1;
    if (!character->on_wall(side)) {
        character->move_toward(side);
    } else if (Jump_on_Wall) {
        character->move_toward(side);
        character->jump();
    } else {
        character->stay();
    }
}

// The node hangs at the character's origin, so its global x is the character's.
void Patrol::turn_step(AI_Character* character) {
    character->stay();
    character->stay_Vertical();
    // Even odds: half the turns pass with the direction kept. The other half move the aim to the
    // new side; the character's own Direction is not written here.
    if (Rng::global().randi_range(0, 1) == 0) {
        Direction *= -1;
        character->Aim.x = TURN_AIM * Direction + get_global_position().x;
    }
    change_state();
}

// Uncrowded, the order is Walk, Rest, Turn, Rest, Walk, and has_Turn tells the second rest from
// the first. Crowded, it is Walk, Turn, Walk. Going to Turn starts no timer, since the next
// process() leaves that state again.
void Patrol::change_state() {
    switch (Patrol_State) {
        case Walk:
            if (crowded()) {
                Patrol_State = Turn;
                return;
            }
            Patrol_State = Rest;
            if (timer_) timer_->start(rest_time());
            return;
        case Rest:
            if (!has_Turn) {
                Patrol_State = Turn;
                return;
            }
            Patrol_State = Walk;
            has_Turn = false;
            if (timer_) timer_->start(walk_time());
            return;
        case Turn:
            has_Turn = true;
            Patrol_State = crowded() ? Walk : Rest;
            if (timer_) timer_->start(Patrol_State == Walk ? walk_time() : rest_time());
            return;
    }
}

void Patrol::quit() {
    if (auto* character = character_as<AI_Character>()) character->in_Patrol = false;
    // Without this a later timeout would go on changing the state after the slot is lost.
    if (timer_) timer_->stop();
}

}  // namespace ff::game
