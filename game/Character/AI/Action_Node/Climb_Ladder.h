// Climb_Ladder: lets an enemy touching a ladder take it now and then (one
// tick in three), walking to the ladder's x and climbing the way that leads
// off it. After a climb it leaves ladders alone until "Ladder_Timer" ends,
// so it does not step straight back on. Read by the enemy trees.
#pragma once

#include "game/Character/AI/Character_AI/AI_Node_Basic.h"

namespace ff::game {

class AI_Character;
class Ladder;

class Climb_Ladder : public AI_Node_Basic {
    FF_CLASS(Climb_Ladder, AI_Node_Basic)
public:
    static void bind(ClassInfo& c);

    // The pause before the next ladder when the scene gives no "Ladder_Timer", s.
    static constexpr double PAUSE = 3;
    // One draw in this many starts a climb.
    static constexpr int CHANCE = 3;

    bool is_Climbing = false;
    bool available_to_ladder = true;
    double Ladder_pos_X = 0;
    bool in_Ladder_position = false;
    bool Ladder_go_up = false;

    States process() override;
    void quit() override;

protected:
    void _ready() override;

private:
    void enter(AI_Character* character, const Ladder* ladder);
    void climb(AI_Character* character, const Ladder* ladder);
    void leave();
    void on_timeout() { available_to_ladder = true; }

    Timer* timer_ = nullptr;
};

}  // namespace ff::game
