#include "game/Character/AI/Action_Node/March.h"

#include "game/Character/Character_Enemy.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(March)

void March::bind(ClassInfo& c) { c.property("Direction", &March::Direction); }

// A point of (0, 0) is no point given: the order is dropped rather than walked to the map's corner.
AI_Node_Basic::States March::process() {
    auto* enemy = character_as<Character_Enemy>();
    if (!enemy || !enemy->Marching_Command) return Failure;
    const Vector2 goal = enemy->Marching_Pos;
    const Vector2 own = enemy->get_global_position();
    if (goal == Vector2{} || own.distance_to(goal) <= ARRIVED) {
        enemy->Marching_Command = false;
        return Failure;
    }
    if (goal.x > own.x) Direction = 1;
    else if (goal.x < own.x) Direction = -1;
    enemy->Aim.x = LOOK_AHEAD * Direction + get_global_position().x;
    enemy->rise_toward(Direction, goal.y < own.y);
    enemy->move_toward(Direction);
    return Running;
}

}  // namespace ff::game
