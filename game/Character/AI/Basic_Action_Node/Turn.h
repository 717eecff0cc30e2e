// Turn: makes the character face the other side on each tick, by aiming at
// gun height on that side; the character faces its aim.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Turn : public AI_Node_Basic {
    FF_CLASS(Turn, AI_Node_Basic)
public:
    static void bind(ClassInfo& c);

    // A few pixels past the character, so the aim is never level with it.
    static constexpr double PAST = 10;

    // The side it last turned to; the first tick turns left.
    int Direction = 1;

    States process() override;
};

}  // namespace ff::game
