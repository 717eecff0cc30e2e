// Freeze: holds a frozen character still, its animation state machine
// ("AnimationTree", where it has one) switched off and its friction nearly
// gone, so it slides as a block of ice others may push. A frozen bat falls.
// Walkers and fliers both.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Freeze : public AI_Node_Basic {
    FF_CLASS(Freeze, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}

    static constexpr double ICE_FRICTION = 0.02;
    static constexpr double NORMAL_FRICTION = 0.2;

    States process() override;
    void quit() override;

private:
    template <class C>
    States hold(C* character);
    template <class C>
    void set_frozen(C* character, bool on);
};

}  // namespace ff::game
