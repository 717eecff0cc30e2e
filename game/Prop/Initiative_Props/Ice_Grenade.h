// Ice_Grenade: the ice bottle in flight (scene
// "Prop/Initiative_Props/Ice_Grenade/Ice_Grenade"); an impact grenade whose burst
// leaves an ice block.
#pragma once

#include "game/Prop/Initiative_Props/Molotov.h"

namespace ff::game {

class Ice_Grenade : public Molotov {
    FF_CLASS(Ice_Grenade, Molotov)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Ice_Grenade();
};

}  // namespace ff::game
