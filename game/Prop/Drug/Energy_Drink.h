// Energy_Drink: the energy drink: held to the end of its drink, it gives a super-heal buff.
#pragma once

#include "game/Prop/Drug/Consumable_Basic.h"

namespace ff::game {

class Energy_Drink : public Consumable_Basic {
    FF_CLASS(Energy_Drink, Consumable_Basic)
public:
    static void bind(ClassInfo&) {}
    // The scene "Prop/Drug/Energy_Drink/Energy_Drink".
    static Node* build();

protected:
    void consumed() override;
};

}  // namespace ff::game
