// Decorate_Chandelier: a lit chandelier hanging in a room. A bullet through it
// tears it loose: it goes dark, falls faster and faster and bursts like a bulb
// on whatever it lands on. While lit it reveals invisible characters under it.
#pragma once

#include "engine/scene/Node2D.h"

namespace ff::game {

class Decorate_Chandelier : public Node2D {
    FF_CLASS(Decorate_Chandelier, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr const char* SPARK = "Effects/Small_Spark";
    static constexpr Vector2 SIZE{64, 48};

    Decorate_Chandelier();

    // Scene value: a fixed chandelier ignores shots.
    bool Destructible = true;
    bool is_Falling = false;
    // Units per second, growing by Gravity each step.
    double Fall_Speed = 0;
    double Gravity = 16;
    String Explosion = "Effects/Explosion/Bulb_Explosion";

    // Only the host lets it fall and tells the clients.
    void fall();
    void light_on();
    void light_off();
    void dead();

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    void area_in(Node* area);
    void body_in(Node* body);
    void set_light(bool on);
    bool is_dead_ = false;
};

}  // namespace ff::game
