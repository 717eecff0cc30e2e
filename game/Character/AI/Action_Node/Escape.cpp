/*
 * Fear and flight are linked by the character's in_Escape flag: the fear signal raises it, process
 * acts on it and the timer's end clears it. The first tick in the slot only sets the flight up in
 * enter, and later ticks move the character in flee_step. The two static methods hold the fear
 * rules so that other nodes can apply them too.
 */
#include "game/Character/AI/Action_Node/Escape.h"

#include "engine/core/Rng.h"
#include "game/Character/AI/Action_Node/Burn.h"
#include "game/Character/AI/Basic_Action_Node/Turn.h"
#include "game/Character/Character_Enemy.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Escape)

void Escape::bind(ClassInfo& c) { c.property("Direction", &Escape::Direction); }

// Only raises the flag. More fear during a flight neither restarts the timer nor lengthens the
// escape.
void Escape::on_fear_of(Character_Enemy* character) {
    if (character->Current_Fear_Level >= character->Max_Fear_Level) character->in_Escape = true;
}

// The level goes back to 0 along with the flag; left at the maximum, the next increase would set
// off another escape at once.
void Escape::calm(Character_Enemy* character) {
    if (!character->in_Escape) return;
    character->Current_Fear_Level = 0;
    character->in_Escape = false;
}

void Escape::_ready() {
    AI_Node_Basic::_ready();
    timer_ = timer_child("Timer", DEFAULT_FLIGHT_SECONDS, &Escape::on_timeout);
}

void Escape::initialize() {
    if (auto* character = character_as<Character_Enemy>()) character->signal_increase_feal.connect(this, &Escape::on_fear);
}

void Escape::on_fear() {
    if (auto* character = character_as<Character_Enemy>()) on_fear_of(character);
}

void Escape::on_timeout() {
    if (auto* character = character_as<Character_Enemy>()) calm(character);
}

AI_Node_Basic::States Escape::process() {
    auto* character = character_as<Character_Enemy>();
    if (!character || !character->in_Escape) return Failure;
    // True on the tick that takes the slot. If another node takes it in mid-flight while in_Escape
    // still holds, coming back runs enter again, with a fresh timer and a new direction.
    if (take_slot())
        enter(character);
    else
        flee_step(character);
    return Running;
}

void Escape::enter(Character_Enemy* character) {
    character->show_emoji("Feal");
    if (timer_) timer_->start();
    // Facing right (1) flees left (-1); any value not above 0 flees right.
    Direction = character->Direction > 0 ? -1 : 1;
    Burn::fright(character, true);
    if (Rng::global().randi_range(0, DUNG_ODDS - 1) == 0) drop_dung();
}

// The aim's x is Direction × (x + 10): on the fleeing side at the maps' positive x.
void Escape::flee_step(Character_Enemy* character) {
    // At x = 200, fleeing left gives an aim x of -210 and fleeing right 210.
    character->Aim = {Direction * (character->get_global_position().x + Turn::PAST), character->gun_height()};
    if (character->on_wall(Direction) || character->is_on_Cliff)
        character->jump();
    else
        character->stay_Vertical();
    character->move_toward(Direction);
}

// Online the pile has its id before the clients hear of it.
void Escape::drop_dung() {
    // y grows downward, so subtracting the lift puts the pile above the node.
    const Vector2 at = get_global_position() - Vector2{0, DUNG_LIFT};
    Node* pile = Global::spawn_in_scene(DUNG_SCENE, at, DUNG_IMPULSE, false, this);
    NetWorkManager::announce_node(pile, "instance_node", Array{String(DUNG_PROP), at});
}

// Leaves in_Escape and the timer alone: losing the slot undoes the fright but does not end the
// fear.
void Escape::quit() {
    if (auto* character = character_as<Character_Enemy>()) Burn::fright(character, false);
}

}  // namespace ff::game
