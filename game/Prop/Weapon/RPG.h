// RPG: the rocket launcher (scene "Prop/Weapon/RPG", row "W19"): one missile
// a magazine, a laser sight along the tube.
#pragma once

#include "game/Prop/Weapon/Gun_basic.h"

namespace ff::game {

class RPG : public Gun_basic {
    FF_CLASS(RPG, Gun_basic)
public:
    static Node* build();

    RPG();

    void shoot(Vector2 bullet_pos, Vector2 Aim, double dev) override;
};

}  // namespace ff::game
