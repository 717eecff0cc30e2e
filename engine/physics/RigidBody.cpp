/*
 * Ties a node to a Box2D body, converting between pixels and metres at each crossing. While there
 * is no body, or it waits to turn dynamic, velocity_ and angular_velocity_ hold the motion;
 * otherwise the getters read Box2D itself. Mode changes are queued with the world and made by
 * apply_mode at the end of the step. Contacts are counted per other object, and only the first
 * begin and the last end are queued as events, which deliver_event turns into signals.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/ClassInfo.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>

#include <algorithm>

namespace ff {

FF_IMPLEMENT_CLASS(RigidBody)

using physics::PX_PER_M;
using physics::to_m;
using physics::to_px;

void RigidBody::bind(ClassInfo& c) {
    c.property("mass", &RigidBody::mass);
    c.property("gravity_scale", &RigidBody::gravity_scale);
    c.property("contact_monitor", &RigidBody::contact_monitor);
    c.method("apply_central_impulse", &RigidBody::apply_central_impulse, CALL_SCRIPT);
    c.method("apply_impulse", &RigidBody::apply_impulse, CALL_SCRIPT);
    c.method("set_linear_velocity", &RigidBody::set_linear_velocity, CALL_SCRIPT);
    c.method("get_linear_velocity", &RigidBody::get_linear_velocity, CALL_SCRIPT);
    c.signal("body_entered", &RigidBody::signal_body_entered);
    c.signal("body_exited", &RigidBody::signal_body_exited);
}

// ---- direct state ----

Vector2 PhysicsDirectBodyState::get_linear_velocity() const { return to_px(body_->GetLinearVelocity()); }
// Lengths, velocities and impulses are converted to metres; angles and angular velocity are in
// radians on both sides and pass straight through.
void PhysicsDirectBodyState::set_linear_velocity(Vector2 v) { body_->SetLinearVelocity(to_m(v)); }
double PhysicsDirectBodyState::get_angular_velocity() const { return body_->GetAngularVelocity(); }
void PhysicsDirectBodyState::set_angular_velocity(double w) { body_->SetAngularVelocity(float(w)); }
Transform2D PhysicsDirectBodyState::get_transform() const {
    return Transform2D::from(body_->GetAngle(), to_px(body_->GetPosition()));
}
void PhysicsDirectBodyState::set_transform(const Transform2D& t) {
    body_->SetTransform(to_m(t.origin), float(t.get_rotation()));
    // A sleeping body would stay put in the node while Box2D has it elsewhere.
    body_->SetAwake(true);
}
void PhysicsDirectBodyState::apply_central_impulse(Vector2 j) {
    body_->ApplyLinearImpulseToCenter(to_m(j), true);
}

// ---- body ----

namespace {
// MODE_RIGID and MODE_CHARACTER both end in the default: a character is a dynamic body that
// differs only in its fixed rotation.
b2BodyType type_of(RigidBody::Mode m) {
    switch (m) {
        case RigidBody::MODE_STATIC: return b2_staticBody;
        case RigidBody::MODE_KINEMATIC: return b2_kinematicBody;
        default: return b2_dynamicBody;
    }
}
}  // namespace

void RigidBody::configure_body_def(b2BodyDef& def) {
    def.type = type_of(mode_);
    def.fixedRotation = mode_ == MODE_CHARACTER;
    def.gravityScale = float(gravity_scale);
    def.linearDamping = float(linear_damp);
    def.angularDamping = float(angular_damp);
    def.allowSleep = can_sleep;
    def.linearVelocity = to_m(velocity_);
    def.angularVelocity = float(angular_velocity_);
    // A body built from this definition already has the wanted mode, so apply_mode finds nothing
    // left to switch.
    applied_mode_ = mode_;
}

void RigidBody::after_fixtures() {
    b2Body* b = get_b2_body();
    if (!b || b->GetType() != b2_dynamicBody) return;
    // The centre of mass and inertia are worked out from the present fixtures first; only then is
    // the mass replaced by the node's own.
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    const double m = effective_mass();
    // Inertia scales with mass, so the body turns as its shape should: if the fixtures give 4 kg
    // and an inertia of 2, a mass of 1 makes it 0.5. The check avoids dividing by zero when the
    // fixtures give no mass.
    if (md.mass > 0) md.I *= float(m / md.mass);
    md.mass = float(m);
    b->SetMassData(&md);
}

// Compares the live Box2D type with the wanted mode, so there is no flag to reset: it turns false
// once apply_mode sets the type, or when set_mode goes back to a mode that is not dynamic.
bool RigidBody::waits_to_turn_dynamic() const {
    const b2Body* b = get_b2_body();
    return b && b->GetType() != b2_dynamicBody && type_of(mode_) == b2_dynamicBody;
}

void RigidBody::keep_body_velocity() {
    const b2Body* b = get_b2_body();
    velocity_ = to_px(b->GetLinearVelocity());
    angular_velocity_ = b->GetAngularVelocity();
}

void RigidBody::set_mode(Mode mode) {
    // Read before mode_ changes, so only the call that starts the wait copies the body's velocity.
    // Going from static to rigid, taking an impulse, then asking for character in the same step
    // keeps that impulse.
    const bool waited = waits_to_turn_dynamic();
    mode_ = mode;
    // From now until the switch, velocity and impulses are kept for the body it becomes.
    if (!waited && waits_to_turn_dynamic()) keep_body_velocity();
    if (get_world()) get_world()->queue_end_of_step(this);
}

void RigidBody::apply_end_of_step() { apply_mode(); }

void RigidBody::apply_mode() {
    b2Body* b = get_b2_body();
    if (!b || applied_mode_ == mode_) return;
    // Must be read before SetType, after which the body is dynamic and this would be false.
    const bool turns_dynamic = waits_to_turn_dynamic();
    applied_mode_ = mode_;
    b->SetType(type_of(mode_));
    b->SetFixedRotation(mode_ == MODE_CHARACTER);
    // SetType and SetFixedRotation make Box2D work out the mass from the fixtures again, so the
    // node's own mass has to be put back.
    after_fixtures();
    if (turns_dynamic) {
        // Box2D ignores a velocity set on a static body, so what was gathered during the wait goes
        // in only now that the type can take it.
        b->SetLinearVelocity(to_m(velocity_));
        b->SetAngularVelocity(float(angular_velocity_));
    }
    b->SetAwake(true);
}

void RigidBody::_exit_tree() {
    // The body is rebuilt on re-entry; it comes back moving as it left.
    if (get_b2_body() && !waits_to_turn_dynamic()) keep_body_velocity();
    // Its contacts end with its body; back in, they begin again.
    // One at a time from the live list, so forget() still finds those to come.
    while (!contacts_.empty()) {
        // Copied and erased before the signal goes out, since a handler may change the list.
        const Contact c = contacts_.front();
        contacts_.erase(contacts_.begin());
        // When the enter event is still queued, cancelling it is enough: listeners never heard of
        // the contact, so they get no exit either.
        if (auto* o = object_cast<CollisionObject>(c.id))
            if (contact_monitor && get_world() && !get_world()->cancel_event(this, Event::BODY_ENTERED, o))
                signal_body_exited.emit(o);
    }
    CollisionObject::_exit_tree();
}

Vector2 RigidBody::get_linear_velocity() const {
    return get_b2_body() && !waits_to_turn_dynamic() ? to_px(get_b2_body()->GetLinearVelocity()) : velocity_;
}

void RigidBody::set_linear_velocity(Vector2 v) {
    velocity_ = v;
    if (b2Body* b = get_b2_body()) b->SetLinearVelocity(to_m(v));
}

double RigidBody::get_angular_velocity() const {
    return get_b2_body() && !waits_to_turn_dynamic() ? get_b2_body()->GetAngularVelocity() : angular_velocity_;
}

void RigidBody::set_angular_velocity(double w) {
    angular_velocity_ = w;
    if (b2Body* b = get_b2_body()) b->SetAngularVelocity(float(w));
}

// With no body ready to take it, the impulse is turned into velocity at once: (30, 0) on a mass of
// 2 adds 15 px/s. effective_mass() puts 1 in place of a mass of zero or less, so the division
// holds.
void RigidBody::apply_central_impulse(Vector2 j) {
    b2Body* b = get_b2_body();
    if (b && !waits_to_turn_dynamic())
        b->ApplyLinearImpulseToCenter(to_m(j), true);
    else
        velocity_ += j / effective_mass();  // for the body it is about to be
}

void RigidBody::apply_impulse(Vector2 offset, Vector2 j) {
    b2Body* b = get_b2_body();
    // An impulse kept for later goes in as a central one: the offset is not used and no spin is
    // gathered.
    if (!b || waits_to_turn_dynamic()) {
        apply_central_impulse(j);
        return;
    }
    b->ApplyLinearImpulse(to_m(j), b->GetPosition() + to_m(offset), true);
}

std::vector<Node*> RigidBody::get_colliding_bodies() const {
    std::vector<Node*> out;
    // A contact whose id no longer resolves to a node is passed over.
    for (const Contact& c : contacts_)
        if (auto* n = object_cast<Node>(c.id)) out.push_back(n);
    return out;
}

void RigidBody::run_integrate_forces(double delta, Vector2 gravity) {
    b2Body* b = get_b2_body();
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Tuning values may change at any time; Box2D takes them each step.
    b->SetGravityScale(float(gravity_scale));
    b->SetLinearDamping(float(linear_damp));
    b->SetAngularDamping(float(angular_damp));
    b->SetSleepingAllowed(can_sleep);
    // Box2D adds the world's own gravity in its step; an area's change to it
    // goes in as velocity now.
    const Vector2 extra = (gravity - get_world()->get_gravity()) * gravity_scale * delta;
    // With world gravity (0, 900), an area making it (0, 300), scale 1 and a step of 1/60 s, extra
    // is (0, -10) px/s; Box2D then adds 15, leaving the 5 that the area asks for. A zero
    // difference is skipped, as waking the body every step would never let it sleep.
    if (extra != Vector2()) {
        b->SetLinearVelocity(b->GetLinearVelocity() + to_m(extra));
        b->SetAwake(true);
    }
    // Made last, so _integrate_forces sees velocities with the area's share already in, and what
    // it writes is not overwritten here.
    PhysicsDirectBodyState state(b, delta, gravity * gravity_scale);
    _integrate_forces(state);
}

void RigidBody::take_transform_from_physics() {
    b2Body* b = get_b2_body();
    // Kinematic bodies move by their velocity too; only static ones stay put.
    if (!b || b->GetType() == b2_staticBody || !b->IsAwake()) return;
    set_transform_from_physics(to_px(b->GetPosition()), b->GetAngle());
}

// Two bodies can touch through several fixtures at once. Two begins raise the count to 2 but queue
// one BODY_ENTERED; the first end leaves 1 and stays quiet, the second reaches 0 and queues
// BODY_EXITED. An end with no entry is ignored.
void RigidBody::count_contact(CollisionObject* other, bool begin) {
    const ObjectId id = other->get_instance_id();
    auto it = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.id == id; });
    if (begin) {
        if (it != contacts_.end()) {
            ++it->count;
            return;
        }
        contacts_.push_back({id, 1});
        get_world()->push_event(this, Event::BODY_ENTERED, other);
    } else if (it != contacts_.end() && --it->count == 0) {
        contacts_.erase(it);
        get_world()->push_event(this, Event::BODY_EXITED, other);
    }
}

void RigidBody::deliver_event(Event e, CollisionObject* other) {
    if (e == Event::BODY_ENTERED) signal_body_entered.emit(other);
    if (e == Event::BODY_EXITED) signal_body_exited.emit(other);
}

// Settles the contact with an object that is leaving: an exit still queued is emitted now, an
// enter still queued is cancelled in silence, and a contact already announced gets its exit at
// once.
void RigidBody::forget(CollisionObject* leaving) {
    auto it = std::find_if(contacts_.begin(), contacts_.end(),
                           [&](const Contact& c) { return c.id == leaving->get_instance_id(); });
    if (it == contacts_.end()) {
        // Its contact ended this step and the exit waits: told now, while it is whole.
        if (get_world()->cancel_event(this, Event::BODY_EXITED, leaving)) signal_body_exited.emit(leaving);
        return;
    }
    // Erased before the signal, so a handler calling get_colliding_bodies() no longer finds the
    // leaving object.
    contacts_.erase(it);
    if (contact_monitor && !get_world()->cancel_event(this, Event::BODY_ENTERED, leaving))
        signal_body_exited.emit(leaving);
}

}  // namespace ff
