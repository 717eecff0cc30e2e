// AP_RPG_Missile: the armour-piercing warhead's rocket (scene
// "Prop/Weapon/Warhead/AP_RPG_Missile"). It pierces characters, props,
// bricks, soil, targets and bunkers, and explodes at a wall, a machine,
// another camp's shield or the end of its range.
#pragma once

#include "game/Prop/Weapon/RPG_Missile.h"

namespace ff::game {

class AP_RPG_Missile : public RPG_Missile {
    FF_CLASS(AP_RPG_Missile, RPG_Missile)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr int CHARACTER_POWER = 2;
    static constexpr double AP_FORCE = 2;
    static constexpr int BRICK_DAMAGE = 10;
    static constexpr int SOIL_RADIUS = 56;

    AP_RPG_Missile();

    void _on_Bullet_body_entered(Node* body) override;
    void _on_Bullet_area_entered(Node* area) override;
};

}  // namespace ff::game
