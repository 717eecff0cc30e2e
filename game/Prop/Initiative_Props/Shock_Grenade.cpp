/*
 * Builds a fused grenade through the inherited build_into and differs from its base only in names
 * and blast effect.
 */
#include "game/Prop/Initiative_Props/Shock_Grenade.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Shock_Grenade)

void Shock_Grenade::bind(ClassInfo&) {}

Node* Shock_Grenade::build() { return build_into(new Shock_Grenade(), "Shock_Grenade", FUSE_SECONDS); }

Shock_Grenade::Shock_Grenade() {
    set_name("Shock_Grenade");
    Name = "Shock_Grenade";
    Explosion = "Effects/Explosion/Explode_Shock";
}

}  // namespace ff::game
