// Roll_Dodge: the wolf family rolls under a bullet it has seen coming, when
// it stands on the floor and is not stiff from a hit, then cools down for
// Cooldown_Time. A bullet it may not roll from yet stays detected for a later
// tick; one seen while it cools down is forgotten.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Roll_Dodge : public AI_Node_Basic {
    FF_CLASS(Roll_Dodge, AI_Node_Basic)
public:
    static void bind(ClassInfo& c);

    // Pause between two rolls, s.
    double Cooldown_Time = 6;
    // Spelt as the game spells it.
    bool in_Coodown = false;

    States process() override;

protected:
    void _ready() override;

private:
    void on_timeout() { in_Coodown = false; }
    Timer* timer_ = nullptr;
};

}  // namespace ff::game
