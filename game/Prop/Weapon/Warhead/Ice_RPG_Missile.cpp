/*
 * The constructor picks the ice blast's scene, gives it no camp and lets it start by itself; the
 * flight is inherited.
 */
#include "game/Prop/Weapon/Warhead/Ice_RPG_Missile.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Ice_RPG_Missile)

Node* Ice_RPG_Missile::build() { return build_missile(new Ice_RPG_Missile(), "Ice_RPG_Missile"); }

Ice_RPG_Missile::Ice_RPG_Missile() {
    Explosion = "Effects/Explosion/Explode_Ice";
    Explosion_Has_Camp = false;
    Explosion_Self_Start = true;
}

}  // namespace ff::game
