// Patrol_Fly: a flier that has found nothing flies a while along one of its
// patrol directions (braking where that way's ray touches something), rests,
// may turn, rests again and flies on along a new direction, never backwards.
// It holds the slot and always runs. Its "Timer" runs on after it loses the
// slot, so a pending change may still draw a new direction.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class Fly_Enemy_Basic;

class Patrol_Fly : public AI_Node_Basic {
    FF_CLASS(Patrol_Fly, AI_Node_Basic)
public:
    static void bind(ClassInfo& c);

    enum Patrol_States { Fly, Rest, Turn };

    static constexpr double FIRST_FLIGHT = 0.5;
    static constexpr double SHORTEST = 0.3;
    static constexpr double LONGEST = 1;

    Patrol_States Patrol_State = Fly;
    bool has_Turn = false;

    States process() override;
    void quit() override;

protected:
    void _ready() override;

private:
    void turn_step(Fly_Enemy_Basic* flier);
    void change_state();
    void new_direction(Fly_Enemy_Basic* flier);
    void start_timer();
    bool crowded() const;
    void on_timeout() { change_state(); }
    Timer* timer_ = nullptr;
};

}  // namespace ff::game
