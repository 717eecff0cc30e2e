// Burn: a burning walker turns round and runs in bursts, only while each
// burn hurt keeps it stiff, jumping at walls and now and then at random; it
// stands between hurts. Its "Timer" (the scene's cooling period) cools the
// fire by COOLING each timeout. The flying form is Burn_Fly.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class AI_Character;
class Temperature_System;

class Burn : public AI_Node_Basic {
    FF_CLASS(Burn, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}

    static constexpr int COOLING = 2;
    // For a scene that gives no "Timer".
    static constexpr double DEFAULT_COOLING_SECONDS = 2;
    // Each later tick draws 0..DRAWS-1: DRAW_TURN turns it, JUMP_FROM and above jump.
    static constexpr int DRAWS = 130;
    static constexpr int DRAW_TURN = 1;
    static constexpr int JUMP_FROM = 120;

    // The fire of `temperature`, if it burns.
    static Temperature_System* burning(ObjectId temperature);
    // One cooling step of a burning `temperature`.
    static void cool(ObjectId temperature);
    // What a frightened walker shows while a reaction holds it, and undoes
    // after: the gun put away, the ninja cat's run, the special status.
    static void fright(AI_Character* character, bool on);

    States process() override;
    void quit() override;

protected:
    void _ready() override;

private:
    void enter(AI_Character* character);
    void run_step(AI_Character* character);
    void on_timeout();
    Timer* timer_ = nullptr;
};

}  // namespace ff::game
