/*
 * Flings its piles from start_extras(), while collect() refuses every body. build() adds two idle
 * bursts and a one-shot timer; start_extras() starts them, and the timeout, connected in _ready(),
 * calls dead().
 */
#include "game/Effects/Explosion/Excreta_Grenade_Explode.h"

#include "engine/scene/Timer.h"
#include "game/Effects/Effect_Parts.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Excreta_Grenade_Explode)

namespace {
constexpr double LIFE_SECONDS = 1.5;

Explosion_Row excreta_row() {
    Explosion_Row r;
    r.Sound = 962546218;
    r.Random_Turn = false;
    r.Particle_Burst = false;
    r.Self_Start = true;
    r.Frees_On = Explosion_Row::TIMER;
    return r;
}
}  // namespace

Excreta_Grenade_Explode::Excreta_Grenade_Explode() : Explosion_Basic(excreta_row()) {
    set_name("Excreta_Grenade_Explode");
}

Node* Excreta_Grenade_Explode::build() {
    Node* e = make<Excreta_Grenade_Explode>(Color::from_rgba8(120, 90, 40), 1);
    add_bursts(e, Color::from_rgba8(122, 90, 42), 2);
    e->add_new<Timer>("Timer", LIFE_SECONDS, true);
    return e;
}

void Excreta_Grenade_Explode::_ready() {
    Explosion_Basic::_ready();
    if (auto* t = dynamic_cast<Timer*>(get_node_or_null("Timer"))) t->signal_timeout.connect(this, [this] { dead(); });
}

// Pile k leaves k eighths of a turn clockwise from straight up.
void Excreta_Grenade_Explode::start_extras() {
    start_bursts(this);
    if (auto* t = dynamic_cast<Timer*>(get_node_or_null("Timer"))) t->start();
    // Y points down, so (0, -450) is straight up and each step turns it by 45 degrees: pile 0 goes
    // up, pile 2 right with (450, 0) and pile 4 straight down.
    for (int k = 0; k < PILES; ++k)
        create_shared(PILE_PATH, "N4", Vector2(0, -PILE_IMPULSE).rotated(k * 2 * PI / PILES));
}

}  // namespace ff::game
