// Fly_Enemy_Basic: the flying enemies' base, a kinematic body of its own (it
// does not walk, so it is no Character_basics). It keeps its own copies of
// what the tree nodes read of a flier; the bat extends it with its bite,
// which the attack node starts and then lets hurt once per bite.
#pragma once

#include "engine/physics/KinematicBody.h"

namespace ff::game {

class Fly_Enemy_Basic : public KinematicBody {
    FF_CLASS(Fly_Enemy_Basic, KinematicBody)
public:
    static void bind(ClassInfo& c);

    // ---- the bite ----
    // A bite is under way (its animation sets and clears it).
    bool is_Attacking = false;
    // The pause after a bite runs.
    bool in_Attack_Cooldown = false;
    // Starts a bite.
    virtual void attack() = 0;
    // Hurts the bodies in reach, once per bite.
    virtual void attack_hurt() = 0;
};

}  // namespace ff::game
