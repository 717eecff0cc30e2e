// Parallel: ticks every child every tick, and returns the first result (in
// child order) that is not Failure; Failure when all fail or it has none.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Parallel : public AI_Node_Basic {
    FF_CLASS(Parallel, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}
    void initialize() override { pass_down(); }
    States process() override;
};

}  // namespace ff::game
