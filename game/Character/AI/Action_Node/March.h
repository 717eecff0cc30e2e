// March: walks an enemy sent somewhere (Marching_Command, Marching_Pos, set by
// its spawner) to its point, over walls and up cliff edges, looking ahead.
// Arriving drops the command so the rest of its tree takes over; it never
// takes the running slot.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class March : public AI_Node_Basic {
    FF_CLASS(March, AI_Node_Basic)
public:
    static void bind(ClassInfo& c);

    // Near enough to the point to call it reached, px (bound included).
    static constexpr double ARRIVED = 64;
    // How far ahead of itself the marcher looks, px.
    static constexpr double LOOK_AHEAD = 100;

    int Direction = 1;

    States process() override;
};

}  // namespace ff::game
