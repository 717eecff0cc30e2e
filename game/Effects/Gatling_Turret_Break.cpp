/*
 * Three grey bursts that start on their own as the node enters the scene; the row's default timer
 * frees it after 0.6 seconds.
 */
#include "game/Effects/Gatling_Turret_Break.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Gatling_Turret_Break)

namespace {
Effect_Row effect_row() {
    Effect_Row r;
    r.Bursts = 3;
    r.Burst_Color = Color::from_rgba8(120, 120, 130);
    return r;
}
}  // namespace

Gatling_Turret_Break::Gatling_Turret_Break() : One_Shot_Effect(effect_row()) { set_name("Gatling_Turret_Break"); }

Node* Gatling_Turret_Break::build() { return make<Gatling_Turret_Break>(); }

}  // namespace ff::game
