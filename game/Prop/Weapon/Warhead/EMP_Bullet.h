// EMP_Bullet: the EMP warhead's bullet (scene "Prop/Weapon/Warhead/EMP_Bullet").
// It stuns the characters it hits, longer the more metal they wear, shuts
// machines down before damaging them, and passes its shock through another
// camp's metal shield to the bearer without harming the shield.
#pragma once

#include "game/Prop/Weapon/Bullet.h"

namespace ff::game {

class EMP_Bullet : public Bullet {
    FF_CLASS(EMP_Bullet, Bullet)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    EMP_Bullet();

    // The stun per metal item, and its base.
    double Dizzy_Time = 0.3;

    void _on_Bullet_body_entered(Node* body) override;
    void _on_Bullet_area_entered(Node* area) override;

private:
    void shock(Node* character);
    void shock_through(Node* shield);
};

}  // namespace ff::game
