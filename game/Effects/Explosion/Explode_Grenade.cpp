/*
 * Configures the basic blast with the same Power, Radius, Sound and Trauma as Explode01; its row
 * differs in setting Alert_At_Start and in ending with the sprite.
 */
#include "game/Effects/Explosion/Explode_Grenade.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Explode_Grenade)

namespace {
Explosion_Row grenade_row() {
    Explosion_Row r;
    r.Power = 4;
    r.Radius = 120;
    r.Sound = 2110446692;
    r.Trauma = 0.6;
    r.Alert_At_Start = true;
    r.Frees_On = Explosion_Row::SPRITE;
    return r;
}
}  // namespace

Explode_Grenade::Explode_Grenade() : Explosion_Basic(grenade_row()) { set_name("Explode_Grenade"); }

Node* Explode_Grenade::build() { return make<Explode_Grenade>(Color::from_rgba8(255, 170, 60), 120); }

}  // namespace ff::game
