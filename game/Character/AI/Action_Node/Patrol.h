// Patrol: a walker that has found nothing walks a while, rests, maybe turns,
// rests again and walks on; crowded by its own side (Overlaps_Number over 1)
// it walks and turns without resting. It stops dead at cliff edges and, at
// a wall, stands or jumps on. It holds the slot and always runs, so it
// stands last in a selector; while it holds the slot the character hears
// gunshots (in_Patrol).
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class AI_Character;

class Patrol : public AI_Node_Basic {
    FF_CLASS(Patrol, AI_Node_Basic)
public:
    static void bind(ClassInfo& c);

    enum Patrol_States { Walk, Rest, Turn };

    static constexpr double FIRST_WALK = 0.2;
    // Draws lie within SPREAD of their mean, never under SHORTEST.
    static constexpr double SPREAD = 0.5;
    static constexpr double SHORTEST = 0.1;
    // How far to the side a turn aims, px.
    static constexpr double TURN_AIM = 100;

    // Mean length of a walk, s.
    double Patrol_Time = 1;
    // Mean length of a rest, s; exactly this when Random_Rest_Time is false.
    double Rest_Time = 1.5;
    bool Random_Rest_Time = true;
    // At a wall, jump on instead of standing.
    bool Jump_on_Wall = false;
    Patrol_States Patrol_State = Walk;
    bool has_Turn = false;
    // Where it means to walk; copied from the character when it takes the slot.
    int Direction = 1;

    States process() override;
    void quit() override;

    double walk_time() const;
    double rest_time() const;

protected:
    void _ready() override;

private:
    void walk_step(AI_Character* character);
    void turn_step(AI_Character* character);
    bool crowded() const;
    void change_state();
    void on_timeout() { change_state(); }
    Timer* timer_ = nullptr;
};

}  // namespace ff::game
