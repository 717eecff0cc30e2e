// Buff_Tough: the tough candy's buff on a player. Knock-back falls to a
// fifth; a hit of power 1 or more does 1 and opens a short invincibility in
// which hits do nothing. The player applies Hurt_Power after before_hurt.
#pragma once

#include "game/Prop/Drug/Buff_Basic.h"

namespace ff {
class Light2D;
class Sprite;
}  // namespace ff

namespace ff::game {

class Buff_Tough : public Buff_Basic {
    FF_CLASS(Buff_Tough, Buff_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Drug/Buff_Tough".
    static Node* build();

    Buff_Tough();

    // What the knock-back lost, given back at the end.
    double Force_Strength_Fix = 0;
    bool in_Invincible = false;
    // Seconds of invincibility after a softened hit.
    double Invincible_Time = 1;

    void set_hurt_value(int power);

protected:
    void _ready() override;
    void end_effect() override;

private:
    void invincible_over();
    void show_shell(bool on);

    Timer* invincible_timer_ = nullptr;
};

}  // namespace ff::game
