// The teaching mission's drills after the target room: dodging balls, the
// hoop and calling in a squad, up to the talk after the training.
#include "game/Maps/Mission_System/Teach_Mission/Teach_Mission.h"

namespace ff::game {

void Teach_Mission::drill_message(const String&) {}

void Teach_Mission::_process(double) {}

void Teach_Mission::stop_player_skill_use() {}

}  // namespace ff::game
