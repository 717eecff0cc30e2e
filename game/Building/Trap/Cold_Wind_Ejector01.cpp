/*
 * Builds a vent whose wind shape starts disabled, then chills and pushes the bodies in its stream
 * once it is switched on. Entry and exit handlers keep two id lists; the timer's freeze reads
 * both, while the physics step reads only the character list and moves the frozen ones sideways.
 * switch_on and switch_off act on the same set of things (area shape, particles, timer, physics
 * step), with is_Closed telling which state holds, so an effect added to one needs its counterpart
 * in the other.
 */
#include "game/Building/Trap/Cold_Wind_Ejector01.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/CPUParticles.h"
#include "engine/scene/Timer.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Character/Character_basics.h"
#include "game/Effects/Temperature_System.h"
#include "game/Game_Data/Collision_Layers.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Cold_Wind_Ejector01)

namespace L = Collision_Layers;

namespace {
constexpr Vector2 SIZE{32, 32};
constexpr Vector2 STREAM{160, 48};
// Per unit of the area's gravity vector (Wind_Vec * 10): in place of the
// world's, so a loose prop in the stream rides it at 200 px/s^2 instead of
// resting on the floor.
constexpr double WIND_GRAVITY = 20;

// Null when the child is missing or of another type, so callers test the result before use.
CPUParticles* particles(const Node* vent) { return dynamic_cast<CPUParticles*>(vent->get_node_or_null("Cold_Wind01")); }
Timer* timer(const Node* vent) { return dynamic_cast<Timer*>(vent->get_node_or_null("Timer")); }
}  // namespace

void Cold_Wind_Ejector01::bind(ClassInfo& c) {
    c.property("Wind_Vec", &Cold_Wind_Ejector01::Wind_Vec);
    c.method("freeze", &Cold_Wind_Ejector01::freeze, CALL_SCRIPT);
}

Node* Cold_Wind_Ejector01::build() {
    auto* vent = new Cold_Wind_Ejector01();
    add_machine_parts(vent, "Picture/Building/Trap/Cold_Wind_Ejector01.png", SIZE);
    // Characters of both sides and loose props; off until switched on.
    auto* wind = vent->add_new<Area>("Wind_Area");
    // On no layer itself, the area detects bodies through its mask alone.
    wind->set_collision_layer(0);
    wind->set_collision_mask(L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER) | L::bit(L::ENEMY) | L::bit(L::PROP));
    wind->space_override = Area::SPACE_OVERRIDE_REPLACE;
    wind->gravity = WIND_GRAVITY;
    // The stream starts at the vent's right edge: the centre is 16 + 80 = 96, so the 160 px
    // rectangle covers x from 16 to 176.
    wind->set_position({SIZE.x / 2 + STREAM.x / 2, 0});
    auto* shape = wind->add_new<CollisionShape>("CollisionShape2D");
    shape->set_shape(Shape2D::rectangle(STREAM));
    shape->set_disabled(true);
    // Only the direction to this point counts, not its distance. As a child it turns with the
    // vent, which is how a rotated vent gets a rotated stream.
    vent->add_new<Node2D>("Aim")->set_position({STREAM.x, 0});
    auto* cold = vent->add_new<CPUParticles>("Cold_Wind01");
    cold->set_emitting(false);
    cold->set_position({SIZE.x / 2, 0});
    vent->add_new<Timer>("Timer", CHILL_SECONDS, false);
    return vent;
}

Cold_Wind_Ejector01::Cold_Wind_Ejector01() { set_name("Cold_Wind_Ejector01"); }

void Cold_Wind_Ejector01::_ready() {
    Machine_Basic::_ready();
    if (auto* aim = dynamic_cast<Node2D*>(get_node_or_null("Aim"))) {
        // Global positions take in the vent's rotation. When the two points coincide there is no
        // direction to normalize, and Wind_Vec keeps the value it had. The direction is worked out
        // once here; turning the vent later does not update it.
        const Vector2 towards = aim->get_global_position() - get_global_position();
        if (towards.length() > 0) Wind_Vec = towards.normalized();
    }
    if (auto* wind = dynamic_cast<Area*>(get_node_or_null("Wind_Area"))) wind->gravity_vec = Wind_Vec * 10;
    watch_area("Wind_Area", [this](Node* body) { on_body_entered(body); }, [this](Node* body) { on_body_exited(body); });
    if (Timer* t = timer(this)) t->signal_timeout.connect(this, [this] { freeze(); });
    set_physics_process(false);
}

void Cold_Wind_Ejector01::switch_on() {
    // A vent already running returns here, so a repeated order does not restart the timer and put
    // off the next chill.
    if (!is_Closed || is_Dead) return;
    is_Closed = false;
    Cable_Parts::set_area_enabled(this, "Wind_Area", true);
    if (CPUParticles* p = particles(this)) p->set_emitting(true);
    if (Timer* t = timer(this)) t->start();
    set_physics_process(true);
    play_sound(WIND_SOUND);
}

void Cold_Wind_Ejector01::switch_off() {
    // Unlike switch_on this does not test is_Dead, so a dead vent that is still running can be
    // stopped.
    if (is_Closed) return;
    is_Closed = true;
    Cable_Parts::set_area_enabled(this, "Wind_Area", false);
    if (CPUParticles* p = particles(this)) p->set_emitting(false);
    if (Timer* t = timer(this)) t->stop();
    set_physics_process(false);
}

void Cold_Wind_Ejector01::on_body_entered(Node* body) {
    if (body->is_in_group("Character")) add_once(Freeze_Character_Array, body);
    if (body->is_in_group("Freezable")) add_once(Freeze_Prop_Array, body);
}

void Cold_Wind_Ejector01::on_body_exited(Node* body) {
    // Both lists are cleared without asking for the groups, so a body that left a group while in
    // the stream is still removed.
    std::erase(Freeze_Character_Array, body->get_instance_id());
    std::erase(Freeze_Prop_Array, body->get_instance_id());
}

// A body in both lists is chilled twice: the vent counts it once for each.
void Cold_Wind_Ejector01::freeze() {
    call_each(Freeze_Character_Array, "reduce_temperature", Array{1});
    call_each(Freeze_Prop_Array, "reduce_temperature", Array{1});
}

void Cold_Wind_Ejector01::_physics_process(double delta) {
    // The loop runs over a copy: should a push make a body enter or leave, the member list changes
    // without upsetting the iteration. Ids that no longer resolve to a node are skipped.
    const std::vector<ObjectId> characters = Freeze_Character_Array;
    for (ObjectId id : characters)
        if (auto* body = object_cast<Node>(id)) push_frozen(body);
    Machine_Basic::_physics_process(delta);
}

// A nearly vertical stream pushes no one.
void Cold_Wind_Ejector01::push_frozen(Node* body) const {
    auto* character = dynamic_cast<Character_basics*>(body);
    auto* temperature = character ? object_cast<Temperature_System>(character->Temperature_System) : nullptr;
    if (!temperature || !temperature->is_Frozen) return;
    // Only the sign of x matters past the threshold. A stream at (0.7, 0.7) pushes right with the
    // full FROZEN_PUSH, one at (0.05, -1) does nothing.
    if (Wind_Vec.x > 0.1) character->push_right(FROZEN_PUSH);
    else if (Wind_Vec.x < -0.1) character->push_left(FROZEN_PUSH);
}

void Cold_Wind_Ejector01::recharge(Node* body) { switch_on_and_relay(body); }
void Cold_Wind_Ejector01::power_outage() { switch_off_and_outage(); }
void Cold_Wind_Ejector01::shut_down() { emp_shut_down(); }

void Cold_Wind_Ejector01::damage(int Power) { plain_damage(Power); }

void Cold_Wind_Ejector01::dead() { die(); }

}  // namespace ff::game
