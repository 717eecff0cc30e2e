// Morv_Cake: the cake: three points of health and the Morv form.
#pragma once

#include "game/Prop/Drug/Consumable_Basic.h"

namespace ff::game {

class Morv_Cake : public Consumable_Basic {
    FF_CLASS(Morv_Cake, Consumable_Basic)
public:
    static void bind(ClassInfo&) {}
    // The scene "Prop/Drug/Morv_Cake/Morv_Cake".
    static Node* build();

protected:
    void consumed() override;
};

}  // namespace ff::game
