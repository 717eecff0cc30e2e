/*
 * Puts the blast off by a frame: play() only sets armed_ and spawns the coroutine, which calls the
 * base play() on the next frame.
 */
#include "game/Effects/Explosion/Explode_Mine.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Explode_Mine)

namespace {
Explosion_Row mine_row() {
    Explosion_Row r;
    r.Power = 3;
    r.Radius = 90;
    r.Hit_Force = 3;
    r.Dizzy = 3;
    r.Sound = 2110446692;
    r.Trauma = 0.6;
    r.Alert_At_Start = true;
    r.Frees_On = Explosion_Row::SPRITE;
    return r;
}
}  // namespace

Explode_Mine::Explode_Mine() : Explosion_Basic(mine_row()) { set_name("Explode_Mine"); }

Node* Explode_Mine::build() { return make<Explode_Mine>(Color::from_rgba8(240, 140, 60), 90); }

void Explode_Mine::play() {
    // The base play() has not run yet during the waiting frame, so armed_ is what stops a second
    // call from spawning another.
    if (armed_) return;
    armed_ = true;
    spawn(play_next_frame());
}

Task Explode_Mine::play_next_frame() {
    co_await next_frame();
    Explosion_Basic::play();
}

void Explode_Mine::start_extras() { add_particle_burst(false, true); }

}  // namespace ff::game
