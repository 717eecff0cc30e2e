// Jump_Dodge: jumps over a bullet the character has seen coming
// (Bullet_Detected), then cools down for Cooldown_Time; a bullet seen while it
// cools down is forgotten, not saved for later.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Jump_Dodge : public AI_Node_Basic {
    FF_CLASS(Jump_Dodge, AI_Node_Basic)
public:
    static void bind(ClassInfo& c);

    // Pause between two jumps, s.
    double Cooldown_Time = 8;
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
