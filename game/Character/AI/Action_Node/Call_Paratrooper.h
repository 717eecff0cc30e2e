// Call_Paratrooper: when the boss GreyWolf_Jack radios for paratroopers. A
// countdown of AI ticks runs down; at 0, with fewer than MAX_ENEMIES in the
// map and no cooldown, the boss calls and the call holds the tree. It sits in
// the running slot without quitting the holder; a later taker's hand-over
// breaks the call off (quit).
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Call_Paratrooper : public AI_Node_Basic {
    FF_CLASS(Call_Paratrooper, AI_Node_Basic)
public:
    static void bind(ClassInfo& c);

    // A map this full gets no more.
    static constexpr int MAX_ENEMIES = 8;
    static constexpr double DEFAULT_COOLDOWN_SECONDS = 10;

    // Ticks between chances (30 s).
    int Wait_Time = 600;
    int Current_Wait_Time = 600;
    bool in_Cooldown = false;

    States process() override;
    void quit() override;

protected:
    void _ready() override;

private:
    // The countdown starts again once it has run out.
    void rewind();
    void on_cooldown_end();
    Timer* cooldown_ = nullptr;
};

}  // namespace ff::game
