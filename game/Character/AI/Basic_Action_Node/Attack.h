// Attack: the bat's bite. While a bite is under way it hurts what is in
// reach (the bat hurts each body once per bite); otherwise, once the pause
// after the last bite is over, it starts the next.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Attack : public AI_Node_Basic {
    FF_CLASS(Attack, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}
    States process() override;
};

}  // namespace ff::game
