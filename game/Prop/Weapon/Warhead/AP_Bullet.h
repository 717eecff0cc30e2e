// AP_Bullet: the armour-piercing warhead's bullet (scene
// "Prop/Weapon/Warhead/AP_Bullet"). It flies through characters, props,
// bricks, targets, soil, bunkers and shields, leaving a hit effect at each
// and hurting characters with a heavy knock; only walls and machines end it.
#pragma once

#include "game/Prop/Weapon/Bullet.h"

namespace ff::game {

class AP_Bullet : public Bullet {
    FF_CLASS(AP_Bullet, Bullet)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    // What it digs out of each soil cell, whatever its power.
    static constexpr int SOIL_DAMAGE = 10;
    static constexpr double AP_FORCE = 2;

    AP_Bullet();

    void _on_Bullet_body_entered(Node* body) override;
    void _on_Bullet_area_entered(Node* area) override;
};

}  // namespace ff::game
