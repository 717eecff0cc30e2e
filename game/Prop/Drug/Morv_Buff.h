// Morv_Buff: the cake's buff. Its owner takes the Morv form, and a real hit
// costs the buff 25 seconds instead of health. A second cake while the form
// lasts only lengthens the first.
#pragma once

#include "game/Prop/Drug/Buff_Basic.h"

namespace ff::game {

class Morv_Buff : public Buff_Basic {
    FF_CLASS(Morv_Buff, Buff_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Drug/Morv_Buff".
    static Node* build();

    Morv_Buff();

    // Seconds a hit of power 1 or more takes off.
    static constexpr int HIT_SECONDS = 25;

    // This buff holds the form (the first of its kind).
    bool Active = false;
    // The form it gives, and the form it gives back.
    String Morv = "Character/Player_Character_Change/Character_Morv";
    String Character_Chicken_Boss = "Character/Player_Character_Change/Character_DizarorUzez";

    void reduce_time(int power, Vector2 Direction, int type, double force);

protected:
    void buff_started() override;
    void end_effect() override;
};

}  // namespace ff::game
