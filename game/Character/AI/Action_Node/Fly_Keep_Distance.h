// Fly_Keep_Distance: keeps a shooting flier within its range of what its
// sight aims at, a little above it, flying in when too far and away when too
// near, braking in between. It writes Current_Distance for the shot.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Fly_Keep_Distance : public AI_Node_Basic {
    FF_CLASS(Fly_Keep_Distance, AI_Node_Basic)
public:
    static void bind(ClassInfo& c);

    // How far above the seen point it aims, px; the upward tilt it gives itself when not above it.
    static constexpr double AIM_RISE = 32;
    static constexpr double TILT = 0.5;

    double Current_Distance = 0;

    States process() override;
};

}  // namespace ff::game
