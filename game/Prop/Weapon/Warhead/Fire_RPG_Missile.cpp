/*
 * The constructor picks the blast's scene, gives it no camp and lets it start by itself; the
 * flight is inherited.
 */
#include "game/Prop/Weapon/Warhead/Fire_RPG_Missile.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Fire_RPG_Missile)

Node* Fire_RPG_Missile::build() { return build_missile(new Fire_RPG_Missile(), "Fire_RPG_Missile"); }

Fire_RPG_Missile::Fire_RPG_Missile() {
    Explosion = "Effects/Explosion/Explode02";
    Explosion_Has_Camp = false;
    Explosion_Self_Start = true;
}

}  // namespace ff::game
