// Call_Support_Effect: the boss's radio call on screen, its child
// "Call_Support_Effect": a signal with a progress bar that fills one step a
// physics frame, and a hand raising the radio. A full bar completes the
// boss's call; the boss interrupts it when the call is broken off.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class AnimationPlayer;
class ProgressBar;
}  // namespace ff

namespace ff::game {

class GreyWolf_Jack;

class Call_Support_Effect : public Node2D {
    FF_CLASS(Call_Support_Effect, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    // Steps of the bar: two seconds of physics frames.
    static constexpr double BAR_STEPS = 120;

    Call_Support_Effect();

    GreyWolf_Jack* Owner = nullptr;
    AnimationPlayer* Signal_Anim = nullptr;
    AnimationPlayer* Hand_Anim = nullptr;
    ProgressBar* Signal_TextureProgress = nullptr;

    void play();
    void stop();
    void interrupt();

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    void end_signal();
    Task lower_hand();
};

}  // namespace ff::game
