/*
 * Gives One_Shot_Effect a light grey burst, partly transparent with alpha 180 of 255, and 1 in
 * Seconds.
 */
#include "game/Effects/Cigar_Smoke.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Cigar_Smoke)

namespace {
Effect_Row effect_row() {
    Effect_Row r;
    r.Burst_Color = Color::from_rgba8(200, 200, 200, 180);
    r.Seconds = 1;
    return r;
}
}  // namespace

Cigar_Smoke::Cigar_Smoke() : One_Shot_Effect(effect_row()) { set_name("Cigar_Smoke"); }

Node* Cigar_Smoke::build() { return make<Cigar_Smoke>(); }

}  // namespace ff::game
