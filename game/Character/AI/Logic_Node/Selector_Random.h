// Selector_Random: keeps one current child and ticks it; when it stops
// running, hands over to a child picked at random among the others, striking
// those that fail. A current child that succeeds is not ticked again in the
// same tick, so the tree varies what it does between two rests.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Selector_Random : public AI_Node_Basic {
    FF_CLASS(Selector_Random, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}
    void initialize() override { pass_down(); }
    States process() override;

private:
    // An id, so a child freed from the tree is simply no current child.
    ObjectId current_;
};

}  // namespace ff::game
