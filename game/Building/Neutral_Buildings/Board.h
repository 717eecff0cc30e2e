// Board: a wooden board hanging in a map brick on ropes (groups
// "Combustible", "Wood"). Let go, it falls as a free body: its landing area
// takes its vertical speed as it nears a body, and the touch that follows
// raises dust, hurts a character and wears the board down by that speed.
#pragma once

#include "engine/physics/RigidBody.h"

namespace ff::game {

class Board : public RigidBody {
    FF_CLASS(Board, RigidBody)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr Vector2 SIZE{128, 12};
    // Landings from this speed on raise dust.
    static constexpr double DUST_SPEED = 100;
    static constexpr const char* LAND_DUST = "Effects/Prop_Land_Dust01";

    Board();

    int Health = 4;
    String Break_Effect = "Effects/Brick_Wood_Broken";
    // The vertical speed as the landing area met a body; 0 after each touch.
    double Fall_Speed = 0;
    // From this speed on a character below is hurt and the board loses 1.
    double Hurt_Speed = 400;
    // From this speed on the board breaks.
    double Damage_Speed = 700;

    void damage(int power);
    void dead();
    void increase_temperature(int value);
    void reduce_temperature(int value);

protected:
    void _ready() override;

private:
    void measure(Node* body);
    void land(Node* body);
    void hurt_below(Node* body);
    bool is_dead_ = false;
};

}  // namespace ff::game
