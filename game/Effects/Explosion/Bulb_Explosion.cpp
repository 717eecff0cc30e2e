/*
 * Runs a burst that hits bodies as they come in instead of gathering them for one blast. build()
 * adds the particles, the sound player and two one-shot timers, and _ready() connects the timers
 * by name. play() then opens the hurt area, starts the bursts and the sound and sets both timers
 * going: the area closes after 0.2 seconds and dead() is called after 1. Bulb_Explosion02 reuses
 * all this through the protected constructor and add_bulb_parts().
 */
#include "game/Effects/Explosion/Bulb_Explosion.h"

#include "engine/physics/Area.h"
#include "engine/scene/Timer.h"
#include "game/Effects/Effect_Parts.h"
#include "game/Prop/Weapon/Bullet.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Bulb_Explosion)

namespace {
constexpr double HURT_SECONDS = 0.2;
constexpr double LIFE_SECONDS = 1.0;
constexpr const char* GLASS_SOUND = "Sound/SFX/baoliu/Stone_Broken_01.wav";

Explosion_Row bulb_row() {
    Explosion_Row r;
    r.Power = 1;
    r.Hit_Force = 1;
    r.Dizzy = 2;
    r.Impulse = 0;
    r.Random_Turn = false;
    r.Particle_Burst = false;
    r.Self_Start = true;
    r.Frees_On = Explosion_Row::TIMER;
    r.Brick_Groups = {"Bricks", "Prop", "Glass"};
    r.Prop_Groups = {};
    return r;
}
}  // namespace

Bulb_Explosion::Bulb_Explosion() : Bulb_Explosion(bulb_row(), "Bulb_Explosion") {}

Bulb_Explosion::Bulb_Explosion(const Explosion_Row& row, const char* name) : Explosion_Basic(row) { set_name(name); }

Node* Bulb_Explosion::build() {
    Node* e = make<Bulb_Explosion>(Color::from_rgba8(255, 240, 180), 80);
    add_bulb_parts(e, Color::from_rgba8(255, 250, 210), 1);
    return e;
}

void Bulb_Explosion::add_bulb_parts(Node* bulb, Color color, int bursts) {
    add_bursts(bulb, color, bursts);
    add_own_player(bulb);
    bulb->add_new<Timer>("Hurt_Timer", HURT_SECONDS, true);
    bulb->add_new<Timer>("Timer", LIFE_SECONDS, true);
}

void Bulb_Explosion::_ready() {
    Explosion_Basic::_ready();
    if (auto* t = dynamic_cast<Timer*>(get_node_or_null("Hurt_Timer"))) t->signal_timeout.connect(this, &Bulb_Explosion::switch_off);
    if (auto* t = dynamic_cast<Timer*>(get_node_or_null("Timer"))) t->signal_timeout.connect(this, [this] { dead(); });
}

// On every machine: the bulbs are not the host's to decide.
void Bulb_Explosion::play() {
    // Once started, a further play() must not restart the timers, which would prolong both the
    // hurt and the life.
    if (is_Started()) return;
    Explosion_Basic::play();
    if (hurt_area()) hurt_area()->monitoring = true;
    start_bursts(this);
    play_one_of(this, {GLASS_SOUND});
    for (const char* name : {"Hurt_Timer", "Timer"})
        if (auto* t = dynamic_cast<Timer*>(get_node_or_null(name))) t->start();
}

void Bulb_Explosion::switch_off() {
    if (hurt_area()) hurt_area()->monitoring = false;
}

// Hit at once, each as it comes in, and alerting the enemies around.
bool Bulb_Explosion::collect(Node* body) {
    // Character is tested first, so a body that is also in "Prop" is hit once, as a character,
    // without the damage call below.
    if (body->is_in_group("Character")) {
        hit_character(body, aim_at(get_global_position(), body));
    } else if (body->is_in_group("Bricks") || body->is_in_group("Prop") || body->is_in_group("Glass")) {
        Bullet::call_if_present(body, "damage", Array{int64_t(Power)});
    } else {
        return false;
    }
    // Reached only when something was hit; other bodies have returned above and alert nobody.
    alert();
    return true;
}

}  // namespace ff::game
