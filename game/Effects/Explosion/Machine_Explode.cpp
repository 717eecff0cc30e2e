/*
 * Fills the row of a blast that starts unasked, keeps its rotation and throws no particles; the
 * shared base builds, plays and frees it under the animation name "play".
 */
#include "game/Effects/Explosion/Machine_Explode.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Machine_Explode)

namespace {
Explosion_Row machine_row() {
    Explosion_Row r;
    r.Sound = 3125054507u;
    r.Random_Turn = false;
    r.Particle_Burst = false;
    r.Self_Start = true;
    r.Animation = "play";
    return r;
}
}  // namespace

Machine_Explode::Machine_Explode() : Explosion_Basic(machine_row()) { set_name("Machine_Explode"); }

Node* Machine_Explode::build() { return make<Machine_Explode>(Color::from_rgba8(230, 160, 80), 1); }

}  // namespace ff::game
