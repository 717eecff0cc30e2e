// Airdrop: holds a character that hangs under a parachute. It ticks its
// first child (what the character may do meanwhile) and succeeds; losing the
// slot lets the parachute go.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Airdrop : public AI_Node_Basic {
    FF_CLASS(Airdrop, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}
    void initialize() override { pass_down(); }
    States process() override;
    void quit() override;
};

}  // namespace ff::game
