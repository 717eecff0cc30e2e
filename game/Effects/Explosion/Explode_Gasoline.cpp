/*
 * Configures the basic blast through its row: Brick_Groups names five groups, "Machine" and
 * "Cable_Damage" among them, while Impulse is 0 and Prop_Groups is empty.
 */
#include "game/Effects/Explosion/Explode_Gasoline.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Explode_Gasoline)

namespace {
Explosion_Row gasoline_row() {
    Explosion_Row r;
    r.Power = 4;
    r.Radius = 120;
    r.Impulse = 0;
    r.Sound = 1895523752;
    r.Trauma = 0.6;
    r.Brick_Groups = {"Bricks", "Machine", "Prop", "Glass", "Cable_Damage"};
    r.Prop_Groups = {};
    return r;
}
}  // namespace

Explode_Gasoline::Explode_Gasoline() : Explosion_Basic(gasoline_row()) { set_name("Explode_Gasoline"); }

Node* Explode_Gasoline::build() { return make<Explode_Gasoline>(Color::from_rgba8(255, 110, 40), 120); }

}  // namespace ff::game
