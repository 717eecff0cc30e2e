/*
 * Sets up a gun with one picture and no laser sight, and fires one bullet a pull through the
 * shared shot.
 */
#include "game/Prop/Weapon/Pistol.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Pistol)

Node* Pistol::build() { return build_into(new Pistol(), 1, false); }

Pistol::Pistol() {
    Weapon_name = "Pistol";
    Weapon_Index = "W0";
    Weapon_Pickable = "Prop/Pickable_Props/Pickable_Weapon/Pistol_pick";
    Bullet_UI_Type = 1;
    Silencer_Availabled = true;
    Recoil_Strength = 200;
    Shake_Power = 3;
    Shot_Sound_ID = 3211720519;
    Silenced_Sound_ID = 76101323;
    Load_Sound_ID = 704649876;
}

// Speed 0 leaves the bullet scene's own speed.
void Pistol::shoot(Vector2 bullet_pos, Vector2 Aim, double dev) { fire_one(bullet_pos, Aim, dev, 0); }

}  // namespace ff::game
