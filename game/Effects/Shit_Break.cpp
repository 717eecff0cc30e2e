/*
 * One brown burst; all else is the default row, so it starts itself and goes after 0.6 seconds.
 */
#include "game/Effects/Shit_Break.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Shit_Break)

namespace {
Effect_Row effect_row() {
    Effect_Row r;
    r.Burst_Color = Color::from_rgba8(122, 90, 42);
    return r;
}
}  // namespace

Shit_Break::Shit_Break() : One_Shot_Effect(effect_row()) { set_name("Shit_Break"); }

Node* Shit_Break::build() { return make<Shit_Break>(); }

}  // namespace ff::game
