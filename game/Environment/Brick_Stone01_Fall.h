// Brick_Stone01_Fall: a loose stone held in a room's ceiling. A character
// walking under it, or any hit, makes it shake once; after the shake timer it
// drops as a free body, hurting and stunning whoever it lands on hard enough
// and breaking itself on a hard landing. It takes hits by the brick protocol
// of Bricks_Basic; online the host decides and reports the fall each step.
#pragma once

#include "game/Environment/Bricks_Basic.h"
#include "game/Prop/Network_Rigidbody.h"

namespace ff::game {

class Brick_Stone01_Fall : public Network_Rigidbody {
    FF_CLASS(Brick_Stone01_Fall, Network_Rigidbody)
public:
    static void bind(ClassInfo& c);
    enum Type { Stone01, Stone02, Stone03, Stone04, Stone05 };
    static Node* build();

    static constexpr double SHAKE_SECONDS = 0.8;
    static constexpr uint32_t SHAKE_SOUND = 3718519627u;
    // A report faster than this is no stone's.
    static constexpr double MAX_SYNC_SPEED = 10000;

    Brick_Stone01_Fall();

    int Health = 4;
    int type = 0;
    bool is_Broken = false;
    bool is_Shaking = false;

    void damage(int Power) override;
    void real_damage(int Power);
    void dead();
    void shake();
    void rigidbody_update_position(Vector2 linear_v, double angular_v, const Transform2D& trasform);

protected:
    void _ready() override;

private:
    void on_trigger(Node* body);
    void fall();
};

}  // namespace ff::game
