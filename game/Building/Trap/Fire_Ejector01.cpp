/*
 * Switches a flame on and off and heats the bodies standing in it. The flame's area adds and
 * removes bodies in Burning_Array by object id, and each timer tick calls increase_temperature on
 * that list. switch_on and switch_off move area, light, particles, timer and sound together,
 * guarded by is_Closed; the overrides for power, shutdown, hits and death pass straight to
 * inherited helpers.
 */
#include "game/Building/Trap/Fire_Ejector01.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/CPUParticles.h"
#include "engine/render/Light2D.h"
#include "engine/scene/Timer.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Game_Data/Collision_Layers.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Fire_Ejector01)

namespace L = Collision_Layers;

namespace {
constexpr Vector2 SIZE{32, 16};
constexpr Vector2 FLAME{28, 64};

Timer* timer(const Node* burner) { return dynamic_cast<Timer*>(burner->get_node_or_null("Timer")); }
}  // namespace

void Fire_Ejector01::bind(ClassInfo&) {}

Node* Fire_Ejector01::build() {
    auto* burner = new Fire_Ejector01();
    add_machine_parts(burner, "Picture/Building/Trap/Fire_Ejector01.png", SIZE);
    auto* fire = burner->add_new<Area>("Fire_Area");
    fire->set_collision_layer(0);
    fire->set_collision_mask(L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER) | L::bit(L::ENEMY) | L::bit(L::PROP));
    // Rests the flame on the body's top edge: -16 / 2 - 64 / 2 = -40, so it spans y from -72 to
    // -8.
    fire->set_position({0, -SIZE.y / 2 - FLAME.y / 2});
    auto* shape = fire->add_new<CollisionShape>("CollisionShape2D");
    shape->set_shape(Shape2D::rectangle(FLAME));
    shape->set_disabled(true);
    auto* flame = burner->add_new<Node2D>("Fire02");
    flame->set_position(fire->get_position());
    flame->add_new<Light2D>("Light2D")->set_enabled(false);
    flame->add_new<CPUParticles>("Particles")->set_emitting(false);
    burner->add_new<Timer>("Timer", HEAT_SECONDS, false);
    return burner;
}

Fire_Ejector01::Fire_Ejector01() { set_name("Fire_Ejector01"); }

void Fire_Ejector01::_ready() {
    Machine_Basic::_ready();
    watch_area("Fire_Area",
               [this](Node* body) {
                   // add_once keeps one entry per body, so a tick heats it once. The exit callback
                   // needs no group test, since erasing an absent id changes nothing.
                   if (body->is_in_group("Character") || body->is_in_group("Combustible")) add_once(Burning_Array, body);
               },
               [this](Node* body) { std::erase(Burning_Array, body->get_instance_id()); });
    if (Timer* t = timer(this))
        t->signal_timeout.connect(this, [this] { call_each(Burning_Array, "increase_temperature", Array{HEAT}); });
}

void Fire_Ejector01::show_flame(bool on) {
    Cable_Parts::set_area_enabled(this, "Fire_Area", on);
    if (auto* light = dynamic_cast<Light2D*>(get_node_or_null("Fire02/Light2D"))) light->set_enabled(on);
    if (auto* particles = dynamic_cast<CPUParticles*>(get_node_or_null("Fire02/Particles"))) particles->set_emitting(on);
}

void Fire_Ejector01::switch_on() {
    // Without the is_Closed test a repeated call would start the timer again and put off the next
    // heating. A dead burner stays off.
    if (!is_Closed || is_Dead) return;
    is_Closed = false;
    show_flame(true);
    if (Timer* t = timer(this)) t->start();
    play_sound(FLAME_SOUND);
}

void Fire_Ejector01::switch_off() {
    // is_Dead is not tested here, so a burner that has already died can still be turned off.
    if (is_Closed) return;
    is_Closed = true;
    show_flame(false);
    if (Timer* t = timer(this)) t->stop();
    stop_sounds();
}

void Fire_Ejector01::recharge(Node* body) { switch_on_and_relay(body); }
void Fire_Ejector01::power_outage() { switch_off_and_outage(); }
void Fire_Ejector01::shut_down() { emp_shut_down(); }
void Fire_Ejector01::damage(int Power) { plain_damage(Power); }
void Fire_Ejector01::dead() { die(); }

}  // namespace ff::game
