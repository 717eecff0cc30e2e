/*
 * Supplies One_Shot_Effect with a bright yellow burst colour and leaves the row's other fields at
 * their defaults.
 */
#include "game/Effects/Cable_Break.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Cable_Break)

namespace {
Effect_Row effect_row() {
    Effect_Row r;
    r.Burst_Color = Color::from_rgba8(255, 230, 120);
    return r;
}
}  // namespace

Cable_Break::Cable_Break() : One_Shot_Effect(effect_row()) { set_name("Cable_Break"); }

Node* Cable_Break::build() { return make<Cable_Break>(); }

}  // namespace ff::game
