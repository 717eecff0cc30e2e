// Ice_RPG_Missile: the ice warhead's rocket: its burst cools what it reaches
// (scene "Prop/Weapon/Warhead/Ice_RPG_Missile"). It flies and ends as the
// plain rocket; only its blast differs, and that blast takes no camp.
#pragma once

#include "game/Prop/Weapon/RPG_Missile.h"

namespace ff::game {

class Ice_RPG_Missile : public RPG_Missile {
    FF_CLASS(Ice_RPG_Missile, RPG_Missile)
public:
    static void bind(ClassInfo&) {}
    static Node* build();

    Ice_RPG_Missile();
};

}  // namespace ff::game
