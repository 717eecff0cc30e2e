/*
 * Polls a child Infrared beam and, when it sees a target, passes an order to the cables and starts
 * a cooldown. Power drives it: recharge switches the beam and the polling on, and power_outage
 * switches both off. Each operation tests its flags, asks host_decides and then holds a Deciding
 * while it acts, with Machine_Basic supplying the shared handling of damage, EMP and death.
 */
#include "game/Building/Trap/Infrared_Detector.h"

#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Building/Trap/Infrared.h"
#include "game/Game_Data/Collision_Layers.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Infrared_Detector)

namespace {
constexpr Vector2 SIZE{24, 24};

AnimationPlayer* animation(const Node* detector) {
    return dynamic_cast<AnimationPlayer*>(detector->get_node_or_null("AnimationPlayer"));
}
}  // namespace

void Infrared_Detector::bind(ClassInfo& c) {
    c.property("Order_Flag", &Infrared_Detector::Order_Flag);
    c.property("in_Cooldown", &Infrared_Detector::in_Cooldown);
    c.method("switch_on", &Infrared_Detector::switch_on, CALL_FROM_HOST);
    c.method("switch_off", &Infrared_Detector::switch_off, CALL_FROM_HOST);
    c.method("trigger", &Infrared_Detector::trigger, CALL_FROM_HOST);
    c.method("damage", &Infrared_Detector::damage, CALL_FROM_HOST);
    c.method("dead", &Infrared_Detector::dead, CALL_FROM_HOST);
}

Node* Infrared_Detector::build() {
    auto* detector = new Infrared_Detector();
    add_machine_parts(detector, "Picture/Building/Trap/Infrared_Detector.png", SIZE);
    if (Node* beam = SceneRegistry::get().instance("Building/Trap/Infrared")) detector->add_child(beam);
    detector->add_new<Timer>("Cooldown_Timer", COOLDOWN_SECONDS, true);
    detector->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("detected", Cable_Parts::pulse("Sprite", 0.3));
    return detector;
}

Infrared_Detector::Infrared_Detector() {
    set_name("Infrared_Detector");
    set_collision_layer(Collision_Layers::bit(Collision_Layers::CABLE));
}

// The detector starts dark, with beam and polling off, until the first recharge reaches it. The
// timer callback is the only place here that ends the cooldown.
void Infrared_Detector::_ready() {
    Machine_Basic::_ready();
    if (auto* cooldown = dynamic_cast<Timer*>(get_node_or_null("Cooldown_Timer")))
        cooldown->signal_timeout.connect(this, [this] { in_Cooldown = false; });
    if (Infrared* b = beam()) b->switch_off();
    set_physics_process(false);
}

// May be null, since build adds the beam only if the registry can make it; callers test for that.
Infrared* Infrared_Detector::beam() const { return dynamic_cast<Infrared*>(get_node_or_null("Infrared")); }

void Infrared_Detector::switch_on() {
    // Every power pulse calls this, so the is_Closed test lets the repeated ones end before they
    // are sent or restart the laser.
    if (!is_Closed || is_Dead || !host_decides("switch_on")) return;
    Deciding step(this);
    if (Infrared* b = beam()) b->switch_on();
    is_Closed = false;
    set_physics_process(true);
}

void Infrared_Detector::switch_off() {
    if (is_Closed || !host_decides("switch_off")) return;
    Deciding step(this);
    if (Infrared* b = beam()) b->switch_off();
    is_Closed = true;
    // The beam keeps its last has_Detected when switched off. Ending the polling as well keeps a
    // stale true from triggering the detector.
    set_physics_process(false);
}

void Infrared_Detector::_physics_process(double delta) {
    // This tests a state, not a change: a target that stays in the beam triggers again each time
    // the cooldown runs out.
    if (Infrared* b = beam(); b && b->has_Detected && !in_Cooldown) trigger();
    Machine_Basic::_physics_process(delta);
}

void Infrared_Detector::trigger() {
    // The cooldown is tested again because trigger is also bound for calls from the host, which do
    // not pass through _physics_process.
    if (in_Cooldown || is_Dead || !host_decides("trigger")) return;
    Deciding step(this);
    // The order goes out under Order_Flag with the detector as its source. As a nested step of
    // this operation it comes after the host's decision, so a refused trigger passes nothing on.
    pass_order(Order_Flag, this);
    if (AnimationPlayer* player = animation(this)) player->play("detected");
    if (auto* cooldown = dynamic_cast<Timer*>(get_node_or_null("Cooldown_Timer"))) cooldown->start();
    play_sound(TRIGGER_SOUND);
    in_Cooldown = true;
}

// Switches itself on first, then leaves the rest of the pulse's handling to the shared default.
// power_outage below keeps the same order: itself first, then the base class.
void Infrared_Detector::recharge(Node* body) {
    switch_on();
    default_recharge(body);
}

void Infrared_Detector::power_outage() {
    switch_off();
    Machine_Basic::power_outage();
}

void Infrared_Detector::shut_down() { emp_shut_down(); }

void Infrared_Detector::damage(int Power) { mirrored_damage(Power); }

void Infrared_Detector::dead() {
    // A second call returns here, so die() runs once for a detector that it has marked dead.
    if (is_Dead || !host_decides("dead")) return;
    Deciding step(this);
    die();
}

}  // namespace ff::game
