/*
 * Each tick takes the seen point, raises it by AIM_RISE and compares its distance with the flier's
 * keep range to choose between closing in, backing off and braking. Running means it is still
 * correcting its distance, Success that it is in range. The distance is stored on both the node
 * and the flier.
 */
#include "game/Character/AI/Action_Node/Fly_Keep_Distance.h"

#include "game/Character/Enemy/Fly_Enemy_Basic.h"
#include "game/Character/Visual.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Fly_Keep_Distance)

void Fly_Keep_Distance::bind(ClassInfo& c) { c.property("Current_Distance", &Fly_Keep_Distance::Current_Distance); }

// The slot is held without quitting the holder: the flier's other orders stand.
AI_Node_Basic::States Fly_Keep_Distance::process() {
    auto* flier = character_as<Fly_Enemy_Basic>();
    if (!flier || !flier->Visual) return Failure;
    put_in_slot();
    const Vector2 own = flier->get_global_position();
    flier->Aim = flier->Visual->Aim - Vector2{0, AIM_RISE};
    // Straight above or below the aim, the flier keeps the side it had, so it doesn't flip.
    if (flier->Aim.x > own.x) flier->Dircetion = 1;
    else if (flier->Aim.x < own.x) flier->Dircetion = -1;
    if (own.y >= flier->Aim.y) flier->Fly_Dir.y -= TILT;
    Current_Distance = own.distance_to(flier->Aim);
    flier->Current_Distance = Current_Distance;
    // With a range of 100 to 200, a distance of 250 flies in, 50 flies away and 150 brakes; both
    // limits count as in range.
    if (Current_Distance > flier->Max_Keep_Distance) {
        flier->Fly_Dir = (flier->Aim - own).normalized();
    } else if (Current_Distance < flier->Min_Keep_Distance) {
        flier->Fly_Dir = (own - flier->Aim).normalized();
    } else {
        flier->stay();
        return Success;
    }
    flier->fly();
    return Running;
}

}  // namespace ff::game
