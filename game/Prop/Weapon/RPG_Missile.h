// RPG_Missile: the RPG's rocket (scene "Prop/Weapon/RPG_Missile"), a bullet
// that explodes where it ends: at the first thing it meets that is not a
// character of its own camp, or at the end of its range. The blast comes one
// frame after the end and does the damage; the missile ends and explodes
// once however many contacts arrive together.
#pragma once

#include "game/Prop/Weapon/Bullet.h"

namespace ff::game {

class RPG_Missile : public Bullet {
    FF_CLASS(RPG_Missile, Bullet)
public:
    static void bind(ClassInfo& c);
    static Node* build();
    // The parts every missile scene holds, given to `missile` named `name`.
    static RPG_Missile* build_missile(RPG_Missile* missile, const String& name);

    static constexpr uint32_t FLIGHT_SOUND = 1559562262;

    RPG_Missile();

    bool is_Dead = false;
    String Explosion = "Effects/Explosion/Explode03";
    // The warhead blasts of fire, ice and EMP take no camp; fire and ice
    // start by themselves as they enter the scene.
    bool Explosion_Has_Camp = true;
    bool Explosion_Self_Start = false;

    void real_dead(int hit_audio, Vector2 pos) override;
    void destory() override;
    void _on_Bullet_body_entered(Node* body) override;
    void _on_Bullet_area_entered(Node* area) override;

protected:
    void _ready() override;
    void on_lifetime_end() override;

private:
    Task explode_next_frame(Vector2 at);
};

}  // namespace ff::game
