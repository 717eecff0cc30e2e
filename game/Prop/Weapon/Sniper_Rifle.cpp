/*
 * Fires one fast bullet a pull through fire_one, then leaves a task to sound the bolt. The task
 * waits for the running animation, so shoot returns at once and the sound comes later.
 */
#include "game/Prop/Weapon/Sniper_Rifle.h"

#include "engine/scene/AnimationPlayer.h"
#include "game/Prop/Weapon/WeaponSystem.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Sniper_Rifle)

Node* Sniper_Rifle::build() { return build_into(new Sniper_Rifle(), 1, true); }

Sniper_Rifle::Sniper_Rifle() {
    Weapon_name = "Sniper_Rifle";
    Weapon_Index = "W3";
    Weapon_Pickable = "Prop/Pickable_Props/Pickable_Weapon/Sniper_Rifle_Pick";
    Bullet_UI_Type = 3;
    Silencer_Availabled = true;
    Recoil_Strength = 500;
    Shake_Power = 8;
    Shot_Sound_ID = 2561611938;
    Silenced_Sound_ID = 3535766784;
    Load_Sound_ID = 2898930097;
    Fire_Warhead_Sound_ID = 333366718;
    Ice_Warhead_Sound_ID = 1228046251;
    EMP_Warhead_Sound_ID = 2631512384;
}

void Sniper_Rifle::shoot(Vector2 bullet_pos, Vector2 Aim, double dev) {
    fire_one(bullet_pos, Aim, dev, BULLET_SPEED);
    spawn(pump_after_shot());
}

Task Sniper_Rifle::pump_after_shot() {
    auto* anim = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    // Without an AnimationPlayer there is no end to wait for, so the shot goes off with no bolt
    // sound.
    if (!anim) co_return;
    co_await animation_finished(*anim);
    play_load_sound();
}

void Sniper_Rifle::play_load_sound() {
    // A rifle that has no weapon system stays silent.
    if (Weapon_System) Weapon_System->play_effect_sound(PUMP_SOUND);
}

}  // namespace ff::game
