// Revolver: (scene "Prop/Weapon/Revolver", row "W18") faster bullets that
// fly past the range by their speed; its ice rounds freeze and do no harm.
#pragma once

#include "game/Prop/Weapon/Gun_basic.h"

namespace ff::game {

class Revolver : public Gun_basic {
    FF_CLASS(Revolver, Gun_basic)
public:
    static Node* build();

    Revolver();

    static constexpr double BULLET_SPEED = 18;

    void change_bullet_type(const String& type, int warhead_hp) override;
    void shoot(Vector2 bullet_pos, Vector2 Aim, double dev) override;
};

}  // namespace ff::game
