// Fire_Bullet: the fire warhead's bullet (scene "Prop/Weapon/Warhead/Fire_Bullet").
// It hits as a plain bullet and heats what it hits: unarmoured characters,
// combustible props and bricks, wooden shields, and any combustible body
// through its areas, from whatever side.
#pragma once

#include "game/Prop/Weapon/Bullet.h"

namespace ff::game {

class Fire_Bullet : public Bullet {
    FF_CLASS(Fire_Bullet, Bullet)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Fire_Bullet();

    // Added to the bullet's power as degrees of heat.
    int Temperature_Increase_Num = 1;

    void _on_Bullet_body_entered(Node* body) override;
    void _on_Bullet_area_entered(Node* area) override;

private:
    void heat(Node* target);
};

}  // namespace ff::game
