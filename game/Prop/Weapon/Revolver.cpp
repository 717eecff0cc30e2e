/*
 * The constructor fills in the gun's values, and each shot goes through fire_one at the gun's own
 * bullet speed.
 */
#include "game/Prop/Weapon/Revolver.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Revolver)

Node* Revolver::build() { return build_into(new Revolver(), 1, false); }

Revolver::Revolver() {
    Weapon_name = "Revolver";
    Weapon_Index = "W18";
    Weapon_Pickable = "Prop/Pickable_Props/Pickable_Weapon/Revolver_pick";
    Bullet_UI_Type = 1;
    Silencer_Availabled = true;
    Recoil_Strength = 300;
    Shake_Power = 4;
    Shot_Sound_ID = 3977122819;
    Silenced_Sound_ID = 2245556151;
    Load_Sound_ID = 2650310016;
}

void Revolver::change_bullet_type(const String& type, int warhead_hp) {
    Gun_basic::change_bullet_type(type, warhead_hp);
    // Set after the base call, so ice rounds end with no power whatever that call left there.
    if (type == "Ice_Warhead") Power = 0;
}

// The lifetime was fixed at the scene's speed: the faster bullet flies farther.
void Revolver::shoot(Vector2 bullet_pos, Vector2 Aim, double dev) { fire_one(bullet_pos, Aim, dev, BULLET_SPEED); }

}  // namespace ff::game
