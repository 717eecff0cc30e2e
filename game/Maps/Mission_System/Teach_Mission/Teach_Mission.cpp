#include "game/Maps/Mission_System/Teach_Mission/Teach_Mission.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Teach_Mission)

void Teach_Mission::bind(ClassInfo& c) {
    c.property("Current_Step", &Teach_Mission::Current_Step);
    c.property("Current_Mission_Reminder", &Teach_Mission::Current_Mission_Reminder);
    c.property("Player", &Teach_Mission::Player);
    c.method("start_mission", &Teach_Mission::start_mission, CALL_SCRIPT);
    c.method("update_mission_message", &Teach_Mission::update_mission_message, CALL_SCRIPT);
    c.method("Game_Over", &Teach_Mission::Game_Over, CALL_SCRIPT);
}

Node* Teach_Mission::build() { return new Teach_Mission(); }

Teach_Mission::Teach_Mission() : Node("Teach_Mission") {}

// The lessons and their steps arrive with the teaching level; until then the
// mission only holds its place in the runner.
void Teach_Mission::start_mission() {}

void Teach_Mission::update_mission_message(const String&) {}

void Teach_Mission::Game_Over() {}

}  // namespace ff::game
