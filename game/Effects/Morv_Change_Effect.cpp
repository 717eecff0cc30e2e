/*
 * Two purple bursts that start by themselves, on a timer of 1 second where the default row has
 * 0.6.
 */
#include "game/Effects/Morv_Change_Effect.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Morv_Change_Effect)

namespace {
Effect_Row effect_row() {
    Effect_Row r;
    r.Bursts = 2;
    r.Burst_Color = Color::from_rgba8(200, 110, 220);
    r.Seconds = 1;
    return r;
}
}  // namespace

Morv_Change_Effect::Morv_Change_Effect() : One_Shot_Effect(effect_row()) { set_name("Morv_Change_Effect"); }

Node* Morv_Change_Effect::build() { return make<Morv_Change_Effect>(); }

}  // namespace ff::game
