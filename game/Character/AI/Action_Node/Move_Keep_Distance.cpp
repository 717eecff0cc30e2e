/*
 * Each tick turns the character toward the last seen target position, measures the distance and
 * compares it with a near and a far limit to back off, close in or stand. limits() derives the
 * pair from the character's settings and the target's state, and walk() turns the chosen side into
 * ladder or ground movement. Every path returns Running.
 */
#include "game/Character/AI/Action_Node/Move_Keep_Distance.h"

#include "game/Character/AI/AI_Character.h"
#include "game/Character/Visual.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Move_Keep_Distance)

void Move_Keep_Distance::bind(ClassInfo& c) { c.property("Current_Distance", &Move_Keep_Distance::Current_Distance); }

// A target covered in dung is smelt from afar: the shooter keeps near its far limit.
std::pair<double, double> Move_Keep_Distance::limits(const AI_Character* character) const {
    double near = character->Min_Keep_Distance;
    const auto* target = object_cast<Character_basics>(character->Visual->Target);
    if (target && target->Covered_in_Shit) near = std::max(character->Max_Keep_Distance - BAND, SMELL_LIMIT);
    // Keeps the far limit at least BAND beyond the near one: a Min of 100 and a Max of 120 give
    // 100 and 160. A dung-covered target with a Max of 300 gives 240 and 300.
    return {near, std::max(near + BAND, double(character->Max_Keep_Distance))};
}

AI_Node_Basic::States Move_Keep_Distance::process() {
    auto* character = character_as<AI_Character>();
    if (!character || !character->Visual) return Running;
    const Vector2 own = character->get_global_position();
    const Vector2 to = character->Visual->Target_Pos;
    // A target straight above or below leaves the old direction standing.
    if (to.x > own.x) character->Direction = 1;
    else if (to.x < own.x) character->Direction = -1;
    Current_Distance = own.distance_to(to);
    character->Current_Distance = Current_Distance;
    const auto [near, far] = limits(character);
    const int facing = character->Direction > 0 ? 1 : -1;
    const bool higher = to.y < own.y;
    // Exactly at the near limit it stands; exactly at the far one it closes in.
    if (Current_Distance < near) {
        walk(character, -facing, higher);
    } else if (Current_Distance >= far) {
        walk(character, facing, higher);
    } else {
        character->stay();
        character->stay_Vertical();
    }
    return Running;
}

// Walls count on the side it walks to; on a ladder it climbs toward a
// target level with it or higher.
void Move_Keep_Distance::walk(AI_Character* character, int side, bool target_higher) {
    if (character->is_Climbing_Ladder) {
        const bool level_or_higher = character->Visual->Target_Pos.y <= character->get_global_position().y;
        if (level_or_higher) character->jump();
        else character->go_down();
    } else {
        character->rise_toward(side, target_higher);
    }
    character->move_toward(side);
}

}  // namespace ff::game
