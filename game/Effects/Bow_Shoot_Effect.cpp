/*
 * Hands One_Shot_Effect a row with a pale yellow burst colour and 0.3 in Seconds, and adds no
 * behaviour beyond that.
 */
#include "game/Effects/Bow_Shoot_Effect.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Bow_Shoot_Effect)

namespace {
Effect_Row effect_row() {
    Effect_Row r;
    r.Burst_Color = Color::from_rgba8(230, 230, 200);
    r.Seconds = 0.3;
    return r;
}
}  // namespace

Bow_Shoot_Effect::Bow_Shoot_Effect() : One_Shot_Effect(effect_row()) { set_name("Bow_Shoot_Effect"); }

Node* Bow_Shoot_Effect::build() { return make<Bow_Shoot_Effect>(); }

}  // namespace ff::game
