// Ice_Bullet: the ice warhead's bullet (scene "Prop/Weapon/Warhead/Ice_Bullet").
// It cools what it hits: characters (a frozen one is shoved along the shot
// before the hit, which thaws it), freezable props and bricks, wooden
// shields, a combustible bunker's cover once more, and any combustible body
// through its areas.
#pragma once

#include "game/Prop/Weapon/Bullet.h"

namespace ff::game {

class Ice_Bullet : public Bullet {
    FF_CLASS(Ice_Bullet, Bullet)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr double FROZEN_PUSH = 600;

    Ice_Bullet();

    // Added to the bullet's power as degrees of cold.
    int Temperature_Drop_Num = 2;

    void _on_Bullet_body_entered(Node* body) override;
    void _on_Bullet_area_entered(Node* area) override;

private:
    void cool(Node* target);
    void hit_character(Node* body);
};

}  // namespace ff::game
