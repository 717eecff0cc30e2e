// Use_Projectile_Prop: the wolf family fires the missile prop in its hand.
// It holds the prop for Prop_Time, lets go (the hand throws on release), and
// waits Prop_Use_Cooldown before the next use. It never takes the slot, so
// its quit() runs only when it is the root's first child; the wolf's own
// death interrupts a use besides.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Enemy_Wolf;

class Use_Projectile_Prop : public AI_Node_Basic {
    FF_CLASS(Use_Projectile_Prop, AI_Node_Basic)
public:
    static void bind(ClassInfo& c);

    // Pause after a use, s; how long a use holds the prop, s.
    double Prop_Use_Cooldown = 6;
    double Prop_Time = 0.8;
    bool in_Prop_Use_Cooldown = false;

    States process() override;
    void quit() override;

    // What both prop nodes share: `w` when it holds a prop of `type`, else
    // null; one tick of a use that holds the prop for `hold` seconds; the
    // timer's end of a use or of the cooldown after it.
    static Enemy_Wolf* holding(Enemy_Wolf* w, int type);
    static void use(Enemy_Wolf* w, bool& in_cooldown, Timer* timer, double hold);
    static void use_or_cooldown_over(Enemy_Wolf* w, bool& in_cooldown, Timer* timer, double cooldown);

protected:
    void _ready() override;

private:
    void on_timeout();
    Timer* timer_ = nullptr;
};

}  // namespace ff::game
