// Burn_Fly: a burning flier turns round and flies on, now and then along a
// new one of its eight directions, facing where it flies. Its "Timer" cools
// the fire as Burn's does.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Fly_Enemy_Basic;

class Burn_Fly : public AI_Node_Basic {
    FF_CLASS(Burn_Fly, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}

    // Each later tick draws 0..DRAWS-1; DRAW_TURN picks a new direction.
    static constexpr int DRAWS = 50;
    static constexpr int DRAW_TURN = 1;

    States process() override;
    void quit() override;

protected:
    void _ready() override;

private:
    void enter(Fly_Enemy_Basic* flier);
    void fly_step(Fly_Enemy_Basic* flier);
    void on_timeout();
    Timer* timer_ = nullptr;
};

}  // namespace ff::game
