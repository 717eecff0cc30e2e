/*
 * One sandy, slightly see-through burst with 0.8 seconds on its timer; scripts can also call
 * play(), which is the same start() that _ready() runs.
 */
#include "game/Effects/Prop_Land_Dust01.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Prop_Land_Dust01)

namespace {
Effect_Row effect_row() {
    Effect_Row r;
    r.Burst_Color = Color::from_rgba8(214, 196, 160, 220);
    r.Seconds = 0.8;
    return r;
}
}  // namespace

void Prop_Land_Dust01::bind(ClassInfo& c) { c.method("play", &Prop_Land_Dust01::play, CALL_SCRIPT); }

Prop_Land_Dust01::Prop_Land_Dust01() : One_Shot_Effect(effect_row()) { set_name("Prop_Land_Dust01"); }

Node* Prop_Land_Dust01::build() { return make<Prop_Land_Dust01>(); }

}  // namespace ff::game
