// Fire_RPG_Missile: the fire warhead's rocket: it bursts into flames that heat what they reach
// (scene "Prop/Weapon/Warhead/Fire_RPG_Missile"). It flies and ends as the
// plain rocket; only its blast differs, and that blast takes no camp.
#pragma once

#include "game/Prop/Weapon/RPG_Missile.h"

namespace ff::game {

class Fire_RPG_Missile : public RPG_Missile {
    FF_CLASS(Fire_RPG_Missile, RPG_Missile)
public:
    static void bind(ClassInfo&) {}
    static Node* build();

    Fire_RPG_Missile();
};

}  // namespace ff::game
