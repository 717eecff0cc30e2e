/*
 * Each tick the node refuses, starts a climb or carries one on, depending on the character's
 * Current_Ladder and a random draw. The draw leads into enter, which fixes the ladder's x and the
 * way to go; climb then lines up first and moves only after that. The climb ends through leave,
 * whether the ladder is gone, the bottom is passed or the slot is lost, and leave starts the pause
 * that on_timeout lifts.
 */
#include "game/Character/AI/Action_Node/Climb_Ladder.h"

#include "engine/core/Rng.h"
#include "game/Character/AI/AI_Character.h"
#include "game/Prop/Ladder.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Climb_Ladder)

void Climb_Ladder::bind(ClassInfo& c) {
    c.property("is_Climbing", &Climb_Ladder::is_Climbing);
    c.property("available_to_ladder", &Climb_Ladder::available_to_ladder);
    c.property("Ladder_pos_X", &Climb_Ladder::Ladder_pos_X);
    c.property("in_Ladder_position", &Climb_Ladder::in_Ladder_position);
    c.property("Ladder_go_up", &Climb_Ladder::Ladder_go_up);
}

void Climb_Ladder::_ready() {
    AI_Node_Basic::_ready();
    timer_ = timer_child("Ladder_Timer", PAUSE, &Climb_Ladder::on_timeout);
}

AI_Node_Basic::States Climb_Ladder::process() {
    auto* character = character_as<AI_Character>();
    if (!character) return Failure;
    const auto* ladder = object_cast<Ladder>(character->Current_Ladder);
    if (!ladder) {
        if (is_Climbing) leave();
        character->is_Climbing_Ladder = false;
        return Failure;
    }
    if (is_Climbing) {
        climb(character, ladder);
        return Running;
    }
    // The pause is tested first, so no number is drawn while it lasts. Otherwise a 0 out of 0, 1
    // and 2 starts the climb.
    if (!available_to_ladder || Rng::global().randi_range(0, CHANCE - 1) != 0) return Failure;
    enter(character, ladder);
    return Running;
}

// Between the markers either way leads off the ladder.
void Climb_Ladder::enter(AI_Character* character, const Ladder* ladder) {
    if (take_slot()) character->enter_on_ladder();
    Ladder_pos_X = ladder->get_global_position().x;
    const double y = character->get_global_position().y;
    // y grows downward. With the top marker at 100 and the bottom one at 300, a character at 90
    // goes down, one at 310 goes up, and one at 200 tosses a coin.
    if (ladder->Top_Position && y <= ladder->Top_Position->get_global_position().y) Ladder_go_up = false;
    else if (ladder->Bottom_Position && y > ladder->Bottom_Position->get_global_position().y) Ladder_go_up = true;
    else Ladder_go_up = Rng::global().randi_range(0, 1) == 0;
    in_Ladder_position = false;
    is_Climbing = true;
}

// The held jump climbs on until the character steps off the top.
void Climb_Ladder::climb(AI_Character* character, const Ladder* ladder) {
    if (!in_Ladder_position) {
        in_Ladder_position = character->line_up_with(Ladder_pos_X);
        return;
    }
    if (Ladder_go_up) {
        character->jump();
        return;
    }
    // Only the way down has its end tested here. The way up ends in process, once Current_Ladder
    // no longer gives a ladder.
    const bool below = ladder->Bottom_Position &&
                       character->get_global_position().y > ladder->Bottom_Position->get_global_position().y;
    if (below) leave();
    else character->go_down();
}

void Climb_Ladder::leave() {
    available_to_ladder = false;
    is_Climbing = false;
    if (timer_) timer_->start();
}

void Climb_Ladder::quit() {
    // Without this test, losing the slot while not climbing would start a pause as well.
    if (is_Climbing) leave();
    if (auto* character = character_as<AI_Character>()) character->is_Climbing_Ladder = false;
}

}  // namespace ff::game
