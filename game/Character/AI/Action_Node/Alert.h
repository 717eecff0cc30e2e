// Alert: a sequence that holds the character while its children work. A
// child that succeeds or runs takes the slot for it; the first that fails
// ends the pass and leaves the slot where it was.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Alert : public AI_Node_Basic {
    FF_CLASS(Alert, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}
    void initialize() override { pass_down(); }
    States process() override;
    void quit() override;
};

}  // namespace ff::game
