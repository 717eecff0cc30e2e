/*
 * Everything except the names and the Explosion path comes from Molotov, so this class adds no
 * behaviour of its own.
 */
#include "game/Prop/Initiative_Props/Ice_Grenade.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Ice_Grenade)

void Ice_Grenade::bind(ClassInfo&) {}

Node* Ice_Grenade::build() { return build_into(new Ice_Grenade(), "Ice_Grenade"); }

Ice_Grenade::Ice_Grenade() {
    set_name("Ice_Grenade");
    Name = "Ice_Grenade";
    Explosion = "Effects/Explosion/Explode_Ice";
}

}  // namespace ff::game
