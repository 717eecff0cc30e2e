/*
 * Sets up a laser-sighted gun that fires missiles, with its own sounds and a heavy recoil, through
 * the shared shot.
 */
#include "game/Prop/Weapon/RPG.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(RPG)

Node* RPG::build() { return build_into(new RPG(), 1, true); }

RPG::RPG() {
    Weapon_name = "RPG";
    Weapon_Index = "W19";
    Weapon_Pickable = "Prop/Pickable_Props/Pickable_Weapon/RPG_Pick";
    Bullet_UI_Type = 4;
    Silencer_Availabled = false;
    Recoil_Strength = 600;
    Shake_Power = 10;
    Shot_Sound_ID = 1487954851;
    Silenced_Sound_ID = 3535766784;
    Load_Sound_ID = 1845659396;
    // All five paths are replaced because change_bullet_type picks among them; one left at the
    // base's value would make that warhead fire an ordinary bullet.
    Original_Bullet_Path = "Prop/Weapon/RPG_Missile";
    AP_Bullet_Path = "Prop/Weapon/Warhead/AP_RPG_Missile";
    Fire_Bullet_Path = "Prop/Weapon/Warhead/Fire_RPG_Missile";
    Ice_Bullet_Path = "Prop/Weapon/Warhead/Ice_RPG_Missile";
    EMP_Bullet_Path = "Prop/Weapon/Warhead/EMP_RPG_Missile";
    Fire_Warhead_Sound_ID = 333366718;
    Ice_Warhead_Sound_ID = 1228046251;
    EMP_Warhead_Sound_ID = 2631512384;
}

void RPG::shoot(Vector2 bullet_pos, Vector2 Aim, double dev) { fire_one(bullet_pos, Aim, dev, 0); }

}  // namespace ff::game
