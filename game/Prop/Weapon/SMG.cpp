/*
 * Fills in the gun's values and fires through fire_one, passing 0 where the revolver and the
 * sniper rifle pass a bullet speed of their own.
 */
#include "game/Prop/Weapon/SMG.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(SMG)

Node* SMG::build() { return build_into(new SMG(), 1, false); }

SMG::SMG() {
    Weapon_name = "SMG";
    Weapon_Index = "W1";
    Weapon_Pickable = "Prop/Pickable_Props/Pickable_Weapon/SMG_pick";
    Bullet_UI_Type = 1;
    Silencer_Availabled = true;
    Recoil_Strength = 150;
    Shake_Power = 2;
    Shot_Sound_ID = 38915427;
    Silenced_Sound_ID = 1461691991;
    Load_Sound_ID = 648726752;
}

void SMG::shoot(Vector2 bullet_pos, Vector2 Aim, double dev) { fire_one(bullet_pos, Aim, dev, 0); }

}  // namespace ff::game
