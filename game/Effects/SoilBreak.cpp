/*
 * Two earth-brown bursts that start on their own; the default timer frees the node after 0.6
 * seconds.
 */
#include "game/Effects/SoilBreak.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(SoilBreak)

namespace {
Effect_Row effect_row() {
    Effect_Row r;
    r.Bursts = 2;
    r.Burst_Color = Color::from_rgba8(120, 84, 48);
    return r;
}
}  // namespace

SoilBreak::SoilBreak() : One_Shot_Effect(effect_row()) { set_name("SoilBreak"); }

Node* SoilBreak::build() { return make<SoilBreak>(); }

}  // namespace ff::game
