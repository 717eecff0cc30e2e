/*
 * Sets up a one-shot effect through its Effect_Row alone: a single blue burst, with no sound or
 * sprite given, so the row's defaults stand for the rest.
 */
#include "game/Effects/Energy_Shield_Break_Particles2D.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Energy_Shield_Break_Particles2D)

namespace {
Effect_Row effect_row() {
    Effect_Row r;
    r.Bursts = 1;
    r.Burst_Color = Color::from_rgba8(120, 200, 255);
    return r;
}
}  // namespace

Energy_Shield_Break_Particles2D::Energy_Shield_Break_Particles2D() : One_Shot_Effect(effect_row()) {
    set_name("Energy_Shield_Break_Particles2D");
}

Node* Energy_Shield_Break_Particles2D::build() { return make<Energy_Shield_Break_Particles2D>(); }

}  // namespace ff::game
