// Life_Bottle_Effect: what the life bottle leaves in the player. It raises
// the maximum health one point at a time toward Max_HP, each point sooner
// than the last, then frees itself.
#pragma once

#include "engine/scene/Node.h"

namespace ff {
class Timer;
}

namespace ff::game {

class Character_Player_Basic;

class Life_Bottle_Effect : public Node {
    FF_CLASS(Life_Bottle_Effect, Node)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Drug/Assist_Life_Bottle/Life_Bottle_Effect".
    static Node* build();

    Life_Bottle_Effect();

    // Each wait is this share of the last, never below MIN_PERIOD.
    static constexpr double SPEED_UP = 0.6;
    static constexpr double MIN_PERIOD = 0.1;

    ObjectId Player;
    // The maximum health the effect raises the player to.
    int Max_HP = 30;
    // The first wait, in seconds.
    double First_Period = 0.5;

protected:
    void _ready() override;

private:
    void give_point();
    Character_Player_Basic* player() const;

    Timer* timer_ = nullptr;
    int points_left_ = 0;
    double period_ = 0;
};

}  // namespace ff::game
