// Selector_on_Finish: keeps one current child and ticks it while it runs;
// once it finishes, tries every other child in order until one starts
// running, which becomes current. Suits a chain of steps that each run to
// their end before the next begins.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Selector_on_Finish : public AI_Node_Basic {
    FF_CLASS(Selector_on_Finish, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}
    void initialize() override { pass_down(); }
    States process() override;

private:
    ObjectId current_;
};

}  // namespace ff::game
