// WeaponShop: PigSally's shop of the base, where the player buys guns,
// ammunition and armour once it is open.
#pragma once

#include "game/Building/NPC_Building_Basic.h"

namespace ff::game {

class WeaponShop : public NPC_Building_Basic {
    FF_CLASS(WeaponShop, NPC_Building_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "Building/WeaponShop", its shopkeeper "NPC_PigSally" inside.
    static Node* build();

    WeaponShop();
};

}  // namespace ff::game
