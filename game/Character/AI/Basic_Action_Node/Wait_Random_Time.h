// Wait_Random_Time: paces a sequence. It succeeds once, letting the nodes
// behind it act on that tick, then holds the sequence with Running for a
// random time between Min_Time and Max_Time.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Wait_Random_Time : public AI_Node_Basic {
    FF_CLASS(Wait_Random_Time, AI_Node_Basic)
public:
    static void bind(ClassInfo& c);

    // Bounds of the wait, s.
    double Min_Time = 0.5;
    double Max_Time = 1;
    bool in_Wait_Time = false;

    States process() override;

protected:
    void _ready() override;

private:
    void on_timeout();
    Timer* timer_ = nullptr;
};

}  // namespace ff::game
