/*
 * Describes a one-shot effect of two brown bursts and leaves the rest of its row at the defaults
 * the base class works with.
 */
#include "game/Effects/Wood_Shield_Break.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Wood_Shield_Break)

namespace {
Effect_Row effect_row() {
    Effect_Row r;
    r.Bursts = 2;
    r.Burst_Color = Color::from_rgba8(160, 112, 58);
    return r;
}
}  // namespace

Wood_Shield_Break::Wood_Shield_Break() : One_Shot_Effect(effect_row()) { set_name("Wood_Shield_Break"); }

Node* Wood_Shield_Break::build() { return make<Wood_Shield_Break>(); }

}  // namespace ff::game
