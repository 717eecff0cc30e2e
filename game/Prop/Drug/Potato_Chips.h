// Potato_Chips: the chips: three points of health, beyond the maximum if need be.
#pragma once

#include "game/Prop/Drug/Consumable_Basic.h"

namespace ff::game {

class Potato_Chips : public Consumable_Basic {
    FF_CLASS(Potato_Chips, Consumable_Basic)
public:
    static void bind(ClassInfo&) {}
    // The scene "Prop/Drug/Potato_Chips/Potato_Chips".
    static Node* build();

protected:
    void consumed() override;
};

}  // namespace ff::game
