// Selector: ticks its children in order until one does not fail, and returns
// that result; Failure when all fail. With no children it keeps its last result.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Selector : public AI_Node_Basic {
    FF_CLASS(Selector, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}
    void initialize() override { pass_down(); }
    States process() override;
};

}  // namespace ff::game
