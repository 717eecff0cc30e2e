/*
 * Measures how fast a prop was moving just before it landed and turns that into dust and damage.
 * Each physics step records the parent's speed; a body entering the sensor fixes Fall_Speed from
 * the recent records, and land() uses it when the prop itself touches, then clears it. Damage goes
 * back to the prop through its "damage" and "dead" methods, called by name.
 */
#include "game/Prop/Prop_Fall_Damage_Component.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Shape2D.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Prop/Prop_Hit_Parts.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Prop_Fall_Damage_Component)

namespace L = Collision_Layers;

namespace {
constexpr const char* LAND_DUST = "Effects/Prop_Land_Dust01";
}

void Prop_Fall_Damage_Component::bind(ClassInfo& c) {
    using C = Prop_Fall_Damage_Component;
    c.property("Fall_Speed", &C::Fall_Speed);
    c.property("Hurt_Speed", &C::Hurt_Speed);
    c.property("Damage_Speed", &C::Damage_Speed);
    c.property("Hurt_Power", &C::Hurt_Power);
    c.property("Damage_Power", &C::Damage_Power);
    c.property("Cause_Damage", &C::Cause_Damage);
    c.method("fall_damage", &C::fall_damage, CALL_SCRIPT);
    c.method("set_disabled", &C::set_disabled, CALL_SCRIPT);
}

// It feels whatever the prop may land on: the ground, platforms, props and characters.
Prop_Fall_Damage_Component* Prop_Fall_Damage_Component::build_into(Node* prop, Vector2 size, double margin) {
    auto* c = prop->add_new<Prop_Fall_Damage_Component>("Prop_Fall_Damage_Component");
    c->set_collision_layer(0);
    c->set_collision_mask(L::bit(L::GROUND) | L::bit(L::PLATFORM) | L::bit(L::PROP) | L::bit(L::PLAYER) |
                          L::bit(L::ENEMY) | L::bit(L::NETWORK_PLAYER));
    // The margin counts on both sides: a 48 by 48 prop with margin 4 gets a 56 by 56 sensor.
    c->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(size + Vector2(margin, margin) * 2));
    return c;
}

Prop_Fall_Damage_Component::Prop_Fall_Damage_Component() = default;

void Prop_Fall_Damage_Component::_ready() {
    Area::_ready();
    signal_body_entered.connect(this, &Prop_Fall_Damage_Component::measure);
    set_physics_process(true);
}

void Prop_Fall_Damage_Component::_physics_process(double) {
    landed_this_step_ = false;
    // The older record must be shifted before last_speed_ is overwritten, or both would hold the
    // same step.
    speed_before_ = last_speed_;
    last_speed_ = prop_speed();
}

double Prop_Fall_Damage_Component::prop_speed() const {
    auto* body = dynamic_cast<RigidBody*>(get_parent());
    return body ? body->get_linear_velocity().length() : 0.0;
}

// A landing already reported in this step has taken its speed.
void Prop_Fall_Damage_Component::measure(Node* body) {
    // The sensor surrounds its own prop, so the prop's body has to be left out.
    if (body == prop() || landed_this_step_) return;
    Fall_Speed = recent_speed();
}

double Prop_Fall_Damage_Component::recent_speed() const {
    // The contact may already have slowed the prop: with 450, 420 and now 60 the result is 450,
    // which still passes Hurt_Speed.
    return std::max({speed_before_, last_speed_, prop_speed()});
}

// A fast prop may touch in the very step it enters the sensor, and the
// contact may be reported first: then the speed is taken here.
bool Prop_Fall_Damage_Component::land(Node* body) {
    if (!landed_this_step_ && Fall_Speed == 0) Fall_Speed = recent_speed();
    // Set even for a soft landing, so a sensor report later in this step cannot store a speed that
    // has already been used.
    landed_this_step_ = true;
    const bool hard = Fall_Speed >= DUST_SPEED;
    if (hard) {
        if (auto* p = dynamic_cast<Node2D*>(prop())) Global::spawn_in_scene(LAND_DUST, p->get_global_position(), {}, true, p);
        // At a speed of 150 there is dust, but fall_damage returns at once because 150 is below
        // the default Hurt_Speed of 400.
        fall_damage(body);
    }
    Fall_Speed = 0;
    return hard;
}

void Prop_Fall_Damage_Component::fall_damage(Node* body) {
    if (!Cause_Damage || Fall_Speed < Hurt_Speed) return;
    if (body && body->is_in_group("Character"))
        Prop_Hit_Parts::knock(body, get_global_position(), Hurt_Power, STUN_SECONDS);
    Node* p = prop();
    if (!p) return;
    p->call("damage", Array{int64_t(Damage_Power)});
    // The damage call may have freed the prop, hence the validity check. With the defaults, a fall
    // at 750 first costs 1 health and then breaks the prop outright; one at 500 only costs the
    // health.
    if (Fall_Speed >= Damage_Speed && is_instance_valid(p)) p->call("dead");
}

void Prop_Fall_Damage_Component::set_disabled() { Cause_Damage = false; }

}  // namespace ff::game
