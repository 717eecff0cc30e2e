/*
 * Drives a burning walker: the first tick in the slot frightens and turns it, later ticks give it
 * random runs and jumps. Cooling comes from the timer alone, and once the fire is out process
 * fails.
 */
#include "game/Character/AI/Action_Node/Burn.h"

#include "engine/core/Rng.h"
#include "game/Character/AI/AI_Character.h"
#include "game/Character/Enemy/Ninja_Cat/Ninja_Cat.h"
#include "game/Effects/Temperature_System.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Burn)

Temperature_System* Burn::burning(ObjectId temperature) {
    auto* t = object_cast<Temperature_System>(temperature);
    return t && t->is_Burning ? t : nullptr;
}

// Goes through burning, so a timeout after the fire is out, or after its owner is gone, changes
// nothing.
void Burn::cool(ObjectId temperature) {
    if (Temperature_System* t = burning(temperature)) t->reduce_temperature(COOLING);
}

void Burn::fright(AI_Character* character, bool on) {
    character->show_gun(!on);
    if (auto* cat = dynamic_cast<Ninja_Cat*>(character)) cat->is_Runing = on;
    character->in_Special_Status = on;
}

void Burn::_ready() {
    AI_Node_Basic::_ready();
    timer_ = timer_child("Timer", DEFAULT_COOLING_SECONDS, &Burn::on_timeout);
}

AI_Node_Basic::States Burn::process() {
    auto* character = character_as<AI_Character>();
    if (!character || !burning(character->Temperature_System)) return Failure;
    if (take_slot())
        enter(character);
    else
        run_step(character);
    return Running;
}

// The turn lasts only until the next physics step derives Direction from Aim again.
void Burn::enter(AI_Character* character) {
    character->show_emoji("Feal");
    // A timer already running is left alone, so entering again does not put off the next cooling.
    if (timer_ && timer_->is_stopped()) timer_->start();
    fright(character, true);
    character->Direction *= -1;
}

void Burn::run_step(AI_Character* character) {
    // Draws run from 0 to 129: 1 turns the walker, and 120 to 129 jump, about one tick in 13.
    const int64_t draw = Rng::global().randi_range(0, DRAWS - 1);
    if (draw == DRAW_TURN) character->Direction *= -1;
    if (draw < JUMP_FROM)
        character->stay_Vertical();
    else
        character->jump();
    const int side = character->Direction > 0 ? 1 : -1;
    // The vertical order is already given, so a walker that is not stiff can still jump on the
    // spot.
    if (!character->in_Stiff) {
        character->stay();
        return;
    }
    if (character->on_wall(side)) character->jump();
    character->move_toward(side);
}

void Burn::on_timeout() {
    if (auto* character = character_as<AI_Character>()) cool(character->Temperature_System);
}

void Burn::quit() {
    if (auto* character = character_as<AI_Character>()) fright(character, false);
}

}  // namespace ff::game
