// EMP_RPG_Missile: the EMP warhead's rocket: its pulse stuns and shuts down what it reaches
// (scene "Prop/Weapon/Warhead/EMP_RPG_Missile"). It flies and ends as the
// plain rocket; only its blast differs, and that blast takes no camp.
#pragma once

#include "game/Prop/Weapon/RPG_Missile.h"

namespace ff::game {

class EMP_RPG_Missile : public RPG_Missile {
    FF_CLASS(EMP_RPG_Missile, RPG_Missile)
public:
    static void bind(ClassInfo&) {}
    static Node* build();

    EMP_RPG_Missile();
};

}  // namespace ff::game
