// Sequences: ticks its children in order while they succeed, and returns the
// first other result; Success when all succeed. With no children it keeps its
// last result.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Sequences : public AI_Node_Basic {
    FF_CLASS(Sequences, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}
    void initialize() override { pass_down(); }
    States process() override;
};

}  // namespace ff::game
