// Dizzy: holds a stunned character still until its daze runs out. Each stun
// ("get_dizzy" of the character) adds 60 ticks a second of its time, up to
// MAX_TICKS; a hit takes some off (the character does that). Walkers and
// fliers both: a stunned bat falls until it lets go.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Dizzy : public AI_Node_Basic {
    FF_CLASS(Dizzy, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}

    static constexpr double MAX_TICKS = 180;

    void initialize() override;
    States process() override;
    void quit() override;

private:
    void on_dizzy(double time);
    template <class C>
    States hold(C* c);
};

}  // namespace ff::game
