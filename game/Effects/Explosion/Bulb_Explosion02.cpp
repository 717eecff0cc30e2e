/*
 * Reuses Bulb_Explosion's play(), collect() and timers with a row of its own: Power 2 and Dizzy
 * 2.5 against 1 and 2. Its build() asks for two particle sets where the smaller bulb has one.
 */
#include "game/Effects/Explosion/Bulb_Explosion02.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Bulb_Explosion02)

namespace {
Explosion_Row great_bulb_row() {
    Explosion_Row r;
    r.Power = 2;
    r.Hit_Force = 1;
    r.Dizzy = 2.5;
    r.Impulse = 0;
    r.Random_Turn = false;
    r.Particle_Burst = false;
    r.Self_Start = true;
    r.Frees_On = Explosion_Row::TIMER;
    return r;
}
}  // namespace

Bulb_Explosion02::Bulb_Explosion02() : Bulb_Explosion(great_bulb_row(), "Bulb_Explosion02") {}

Node* Bulb_Explosion02::build() {
    Node* e = make<Bulb_Explosion02>(Color::from_rgba8(255, 230, 160), 110);
    add_bulb_parts(e, Color::from_rgba8(214, 196, 160), 2);
    return e;
}

}  // namespace ff::game
