// Battle_Cry_Effect: the boss's roar as it rises into its second stage, its
// child "Battle_Cry_Effect". When its "Effect_Timer" runs out every bullet
// in its area ends and every body there is knocked back and dazed. Its area
// sees only players and chicks (and bullets), so it spares the boss's camp;
// the area works only offline or on the host, where hits are decided.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff {
class Area;
class Timer;
}  // namespace ff

namespace ff::game {

class GreyWolf_Jack;

class Battle_Cry_Effect : public Node2D {
    FF_CLASS(Battle_Cry_Effect, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr double EFFECT_SECONDS = 0.6;
    static constexpr double RADIUS = 260;
    static constexpr double FORCE = 5;
    static constexpr double DIZZY_SECONDS = 1;

    Battle_Cry_Effect();

    GreyWolf_Jack* Owner = nullptr;
    int Power = 3;
    Array Character_List;
    Array Bullet_List;

    void play();

protected:
    void _ready() override;

private:
    void on_body(Node* body, bool entered);
    void on_area(Node* area, bool entered);
    void on_timeout();
    void set_shape(bool on);
    Area* area_ = nullptr;
    Timer* timer_ = nullptr;
};

}  // namespace ff::game
