/*
 * Only the blast's settings change; Explosion_Self_Start keeps its default of false, unlike in the
 * fire and ice rockets.
 */
#include "game/Prop/Weapon/Warhead/EMP_RPG_Missile.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(EMP_RPG_Missile)

Node* EMP_RPG_Missile::build() { return build_missile(new EMP_RPG_Missile(), "EMP_RPG_Missile"); }

EMP_RPG_Missile::EMP_RPG_Missile() {
    Explosion = "Effects/Explosion/Explode_EMP";
    Explosion_Has_Camp = false;
}

}  // namespace ff::game
