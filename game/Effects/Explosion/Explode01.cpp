/*
 * Configures the basic blast through its row, giving the same 120 to the row's Radius and to
 * make() in build().
 */
#include "game/Effects/Explosion/Explode01.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Explode01)

namespace {
Explosion_Row plain_row() {
    Explosion_Row r;
    r.Power = 4;
    r.Radius = 120;
    r.Sound = 2110446692;
    r.Trauma = 0.6;
    return r;
}
}  // namespace

Explode01::Explode01() : Explosion_Basic(plain_row()) { set_name("Explode01"); }

Node* Explode01::build() { return make<Explode01>(Color::from_rgba8(255, 150, 50), 120); }

}  // namespace ff::game
