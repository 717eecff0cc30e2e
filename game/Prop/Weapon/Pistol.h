// Pistol: the sidearm (scene "Prop/Weapon/Pistol", row "W0"): one bullet a
// pull at the scene's speed.
#pragma once

#include "game/Prop/Weapon/Gun_basic.h"

namespace ff::game {

class Pistol : public Gun_basic {
    FF_CLASS(Pistol, Gun_basic)
public:
    static Node* build();

    Pistol();

    void shoot(Vector2 bullet_pos, Vector2 Aim, double dev) override;
};

}  // namespace ff::game
