// Move_Keep_Distance: keeps a walking shooter within its range of the target
// its sight last saw, backing off inside Min_Keep_Distance and closing in from
// the far limit. It writes Current_Distance, which Shoot beside it reads, and
// leaves the running slot to whoever holds it.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class AI_Character;

class Move_Keep_Distance : public AI_Node_Basic {
    FF_CLASS(Move_Keep_Distance, AI_Node_Basic)
public:
    static void bind(ClassInfo& c);

    // Room kept between the limits, px; and the nearest a dung-covered target may come.
    static constexpr double BAND = 60;
    static constexpr double SMELL_LIMIT = 200;

    double Current_Distance = 0;

    States process() override;

private:
    // The near and far limits against the target now seen.
    std::pair<double, double> limits(const AI_Character* character) const;
    void walk(AI_Character* character, int side, bool target_higher);
};

}  // namespace ff::game
