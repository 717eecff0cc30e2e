/*
 * Fires a fixed fan of pellets and then works the pump. A pull makes the bullets, the flash and
 * the recoil at once, then starts a task that waits for the shot animation before it plays "Load".
 */
#include "game/Prop/Weapon/Shotgun.h"

#include "engine/core/Math.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Prop/Weapon/WeaponSystem.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Shotgun)

Node* Shotgun::build() { return build_into(new Shotgun(), 2, false); }

Shotgun::Shotgun() {
    Weapon_name = "Shotgun";
    Weapon_Index = "W2";
    Weapon_Pickable = "Prop/Pickable_Props/Pickable_Weapon/Shotgun_Pick";
    Bullet_UI_Type = 2;
    Silencer_Availabled = false;
    Recoil_Strength = 400;
    Shake_Power = 6;
    Shot_Sound_ID = 2610365468;
    Silenced_Sound_ID = 2872269058;
    Load_Sound_ID = 2221112099;
    Fire_Warhead_Sound_ID = 333366718;
    Ice_Warhead_Sound_ID = 1228046251;
    EMP_Warhead_Sound_ID = 2631512384;
    Warhead_HP_UI_Divisor = PELLETS;
}

// Screen angles, y down: the first pellet 10 degrees below the aim line.
void Shotgun::shoot(Vector2 bullet_pos, Vector2 Aim, double) {
    // With five pellets 6 degrees apart the fan runs 10, 4, -2, -8 and -14 degrees. When no
    // bullets are to be made, the flash, recoil and pump still follow.
    if (makes_bullets())
        for (int i = 0; i < PELLETS; ++i) generate_bullet(Aim, bullet_pos, Bullet_Range, PI / 18 - i * PI / 30);
    own_muzzle_flash(Aim);
    exert_recoil();
    spawn(pump_after_shot());
}

// Without a Fire_Position node the flash appears at the gun's own position.
void Shotgun::own_muzzle_flash(Vector2 Aim) {
    auto* muzzle = dynamic_cast<Node2D*>(get_node_or_null("Fire_Position"));
    muzzle_flash(muzzle ? muzzle->get_global_position() : get_global_position(), Aim);
}

Task Shotgun::pump_after_shot() {
    auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    if (!anim) co_return;
    co_await animation_finished(*anim);
    anim->play("Load");
    play_warhead_sound();
    play_fire_light();
}

void Shotgun::play_load_sound() {
    if (Weapon_System) Weapon_System->play_effect_sound(PUMP_SOUND);
}

}  // namespace ff::game
