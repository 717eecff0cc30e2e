// Excreta_Grenade: the excreta bag in flight (scene
// "Prop/Initiative_Props/Excreta_Grenade/Excreta_Grenade"); an impact grenade whose burst
// leaves eight excreta droppings.
#pragma once

#include "game/Prop/Initiative_Props/Molotov.h"

namespace ff::game {

class Excreta_Grenade : public Molotov {
    FF_CLASS(Excreta_Grenade, Molotov)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Excreta_Grenade();
};

}  // namespace ff::game
