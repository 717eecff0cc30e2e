// Use_Shield: the wolf family raises the shield prop in its hand against a
// bullet it has seen coming, holds it for Shield_Time and waits
// Prop_Use_Cooldown before the next. The bullet stays detected for the other
// nodes. Like the missile node it never takes the slot.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Use_Shield : public AI_Node_Basic {
    FF_CLASS(Use_Shield, AI_Node_Basic)
public:
    static void bind(ClassInfo& c);

    // Pause after a use, s; how long the shield stays up, s.
    double Prop_Use_Cooldown = 6;
    double Shield_Time = 3;
    bool in_Prop_Use_Cooldown = false;

    States process() override;
    void quit() override;

protected:
    void _ready() override;

private:
    void on_timeout();
    Timer* timer_ = nullptr;
};

}  // namespace ff::game
