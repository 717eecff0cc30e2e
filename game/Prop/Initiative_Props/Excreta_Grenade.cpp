/*
 * Sets up a Molotov with its own name, icon and explosion scene; everything else it does in flight
 * comes from Molotov.
 */
#include "game/Prop/Initiative_Props/Excreta_Grenade.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Excreta_Grenade)

void Excreta_Grenade::bind(ClassInfo&) {}

Node* Excreta_Grenade::build() { return build_into(new Excreta_Grenade(), "Excreta_Grenade"); }

Excreta_Grenade::Excreta_Grenade() {
    set_name("Excreta_Grenade");
    Name = "Excreta_Grenade";
    Explosion = "Effects/Explosion/Excreta_Grenade_Explode";
}

}  // namespace ff::game
