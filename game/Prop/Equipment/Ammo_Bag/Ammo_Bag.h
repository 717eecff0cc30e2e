// Ammo_Bag: worn on the back, it refills its wearer's empty magazine at once
// when a shot finds it empty, one charge a refill, without spending a
// carried magazine. A player's charges are its backpack field's (which
// recharges them); an AI's bag regains one every Recharge_Time seconds.
#pragma once

#include "game/Prop/Equipment/Equipment_Basic.h"

namespace ff::game {

class Ammo_Bag : public Equipment_Basic {
    FF_CLASS(Ammo_Bag, Equipment_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Prop/Equipment/Ammo_Bag/Ammo_Bag".
    static Node* build();

    Ammo_Bag();

    // An AI bag's seconds a charge; the row's Recharge_Time replaces it.
    double Recharge_Time = 16;

    void activate() override;
    void update_HP() override;
    void consume_ammo();
    void recharge();

private:
    bool field_has_charges() const;
    void paint();
};

}  // namespace ff::game
