// Shock_Grenade: the stun grenade in flight (scene
// "Prop/Initiative_Props/Shock_Grenade/Shock_Grenade"); a fused grenade
// whose blast is the electric shock.
#pragma once

#include "game/Prop/Initiative_Props/Grenade.h"

namespace ff::game {

class Shock_Grenade : public Grenade {
    FF_CLASS(Shock_Grenade, Grenade)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Shock_Grenade();
};

}  // namespace ff::game
