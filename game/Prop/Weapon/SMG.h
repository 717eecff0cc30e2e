// SMG: the submachine gun (scene "Prop/Weapon/SMG", row "W1"): the pistol's
// shot, at its short cool-down.
#pragma once

#include "game/Prop/Weapon/Gun_basic.h"

namespace ff::game {

class SMG : public Gun_basic {
    FF_CLASS(SMG, Gun_basic)
public:
    static Node* build();

    SMG();

    void shoot(Vector2 bullet_pos, Vector2 Aim, double dev) override;
};

}  // namespace ff::game
