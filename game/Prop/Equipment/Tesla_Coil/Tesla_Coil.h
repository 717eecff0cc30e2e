// Tesla_Coil: worn on the back, it shocks characters of other camps that
// come close: a point of electric harm and a stun that lasts longer on metal
// (EMP_Time more per Metal_Level), one charge a shock. At none left it
// shuts down until charges return. The host shocks; clients follow it.
#pragma once

#include "game/Prop/Equipment/Equipment_Basic.h"

namespace ff::game {

class Character_basics;

class Tesla_Coil : public Equipment_Basic {
    FF_CLASS(Tesla_Coil, Equipment_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Equipment/Tesla_Coil/Tesla_Coil".
    static Node* build();

    static constexpr double SHOCK_RADIUS = 64;
    static constexpr int ELECTRIC_HIT = 1;

    Tesla_Coil();

    // Seconds of stun, and as many more for each Metal_Level of the victim.
    double EMP_Time = 0.3;
    int Power = 1;
    bool is_On = false;

    void activate() override;
    void update_HP() override;
    void EMP_hit(Node* body);
    void shut_down();
    void switch_on();

private:
    void on_body_entered(Node* body);
    void show_aura(bool on);
};

}  // namespace ff::game
