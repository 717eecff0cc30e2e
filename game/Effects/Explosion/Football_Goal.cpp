/*
 * Fills a row with two bursts, one colour and 1.2 seconds, and leaves the playing of the effect to
 * its base One_Shot_Effect.
 */
#include "game/Effects/Explosion/Football_Goal.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Football_Goal)

namespace {
Effect_Row effect_row() {
    Effect_Row r;
    r.Bursts = 2;
    r.Burst_Color = Color::from_rgba8(255, 226, 90, 240);
    r.Seconds = 1.2;
    return r;
}
}  // namespace

Football_Goal::Football_Goal() : One_Shot_Effect(effect_row()) { set_name("Football_Goal"); }

Node* Football_Goal::build() { return make<Football_Goal>(); }

}  // namespace ff::game
