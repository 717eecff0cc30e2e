// Tough_Candy: the tough candy: held to the end, it gives a tough buff.
#pragma once

#include "game/Prop/Drug/Consumable_Basic.h"

namespace ff::game {

class Tough_Candy : public Consumable_Basic {
    FF_CLASS(Tough_Candy, Consumable_Basic)
public:
    static void bind(ClassInfo&) {}
    // The scene "Prop/Drug/Tough_Candy/Tough_Candy".
    static Node* build();

    // The candy goes back into the pocket as well.
    void cancel() override;

protected:
    void consumed() override;
};

}  // namespace ff::game
