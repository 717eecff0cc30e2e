/*
 * Drives a falling body that strikes what its areas touch and lands on what is strong enough to
 * hold it. Each physics step moves the body and asks stops_on about the contact; area signals deal
 * the damage separately, and may do so before or after that contact. struck_health_ links the two
 * paths by keeping a machine's Health from before the blow. land is the common end for this
 * machine's own contact and for a peer's message, and has_Landed then silences the damage
 * handlers. Derived classes supply the victims, brick power, network permission and landing
 * effects.
 */
#include "game/Building/Trap/Crusher_Basic.h"

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/CPUParticles.h"
#include "game/Character/Character_basics.h"
#include "game/Effects/Explosion/Explosion_Basic.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Sound/Sound_Effect.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Crusher_Basic)

namespace L = Collision_Layers;

namespace {
// Hidden and dodging characters are included, so the area reports them too; hurts then decides who
// takes the blow.
uint32_t character_layers() {
    return L::bit(L::PLAYER) | L::bit(L::ENEMY) | L::bit(L::NETWORK_PLAYER) | L::bit(L::HIDDEN_PLAYER) |
           L::bit(L::DODGING_PLAYER) | L::bit(L::HIDDEN_ENEMY);
}

Area* area_of(Node* crusher, const char* name) { return dynamic_cast<Area*>(crusher->get_node_or_null(name)); }

// Off at the end of the frame: the call may come from inside a step.
void area_off_later(Area* area) {
    if (!area) return;
    // The queued call holds the id rather than the pointer, so an area freed before the queue runs
    // is skipped.
    MessageQueue::get().push(area->get_instance_id(), [id = area->get_instance_id()] {
        if (auto* a = object_cast<Area>(id)) {
            a->monitoring = false;
            a->monitorable = false;
        }
    });
}
}  // namespace

void Crusher_Basic::bind(ClassInfo& c) {
    using C = Crusher_Basic;
    c.property("Network_ID", &C::Network_ID);
    c.property("Power", &C::Power);
    c.property("Falling_Velocity", &C::Falling_Velocity);
    c.property("has_Landed", &C::has_Landed);
    c.signal("on_land", &C::signal_on_land);
    c.method("set_network_ID", &C::set_network_ID, CALL_SCRIPT);
}

void Crusher_Basic::add_parts(Crusher_Basic* crusher, const Shape_Sizes& sizes) {
    crusher->set_collision_layer(0);
    // What it can stand on or break through; characters never hold it up.
    crusher->set_collision_mask(L::bit(L::GROUND) | L::bit(L::PLATFORM));
    crusher->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(sizes.Body));
    auto* particles = crusher->add_new<CPUParticles>("Land_Particles");
    // Half the body's height down from its centre, which puts the particles at its lower edge.
    particles->set_position({0, sizes.Body.y / 2});
    particles->set_emitting(false);
    auto* damage = crusher->add_new<Area>("Damage_Area");
    damage->set_collision_layer(0);
    damage->set_collision_mask(character_layers() | L::bit(L::PROP) | L::bit(L::GROUND) | L::bit(L::BULLET_STOP));
    damage->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(sizes.Damage_Area));
    auto* ground = crusher->add_new<Area>("Ground_Damage_Area");
    ground->set_collision_layer(0);
    ground->set_collision_mask(L::bit(L::GROUND));
    ground->set_position(sizes.Ground_Offset);
    ground->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(sizes.Ground_Area));
    crusher->add_new<Sound_Effect>("Sound_Effect");
}

void Crusher_Basic::set_network_ID(int64_t id) {
    Network_ID = id;
    set_name(cat(base_name(), id));
}

void Crusher_Basic::_ready() {
    KinematicBody::_ready();
    if (Area* damage = area_of(this, "Damage_Area")) {
        damage->signal_body_entered.connect(this, [this](Node* body) { on_damage_body(body); });
        damage->signal_area_entered.connect(this, [this](Node* area) { on_damage_area(area); });
    }
    if (Area* ground = area_of(this, "Ground_Damage_Area"))
        ground->signal_body_entered.connect(this, [this](Node* body) { on_ground_body(body); });
}

void Crusher_Basic::_physics_process(double delta) {
    fall(delta);
    KinematicBody::_physics_process(delta);
}

// Also after landing: it rests on the ground and follows it down if it breaks away.
void Crusher_Basic::fall(double delta) {
    KinematicCollision hit;
    // delta * 60 turns the per-frame velocity into this step's displacement: with the default 10,
    // a 1/60 s step moves 10 px and a 1/30 s step 20 px.
    const bool touched = move_and_collide(Falling_Velocity * (delta * 60), hit);
    // A contact that does not stop the crusher blocks only this step's movement; the next step
    // tries again, and gets through once the obstacle has gone.
    if (!has_Landed && touched && stops_on(hit.collider)) land(get_global_position());
    if (get_global_position().y > FALL_OUT_Y) below_map(touched);
}

bool Crusher_Basic::stops_on(const Node* thing) const {
    if (!thing) return false;
    if (thing->is_in_group("Environment") || thing->is_in_group("Bunker")) return true;
    if (!thing->is_in_group("Machine")) return false;
    // As strong as it was when the damage area reached it: the area may strike first.
    const auto struck = struck_health_.find(thing->get_instance_id());
    // Strictly greater: with Power 5 a machine of Health 6 holds and one of 5 does not. If a
    // machine of 8 was already struck down to 3, the stored 8 is compared, so it still holds.
    return (struck != struck_health_.end() ? struck->second : thing->get("Health").as_int()) > Power;
}

void Crusher_Basic::land(Vector2 pos) {
    // Comes before everything else, so a NaN or infinite position changes no state.
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y)) {
        log_warning(cat(get_name(), " 收到无效的落地位置，丢弃"));
        return;
    }
    // After a landing here, the first word of the landing from another machine
    // settles the spot; anything after that is dropped.
    const bool from_peer = NetWorkManager::in_peer_call();
    // A local landing leaves spot_settled_ false, so one peer call may still correct the position.
    // When the peer's call comes first, it settles the spot at once and later calls are dropped.
    if (has_Landed && (!from_peer || spot_settled_)) {
        log_info(cat(get_name(), " 已经落地，再次的 land 丢弃"));
        return;
    }
    // A refusal leaves has_Landed and spot_settled_ as they were, so a crusher still falling goes
    // on and may ask again at its next contact.
    if (!landing_allowed(pos)) return;
    spot_settled_ = from_peer;
    // A correction from a peer only moves the body; the signal, particles, shake and sound belong
    // to the first landing.
    if (has_Landed) {
        set_global_position(pos);
        return;
    }
    // Set before the signal, so a listener that calls land locally is turned away instead of
    // landing twice. Listeners run before the body is moved to `pos`.
    has_Landed = true;
    signal_on_land.emit();
    set_global_position(pos);
    if (auto* particles = dynamic_cast<CPUParticles*>(get_node_or_null("Land_Particles"))) particles->restart();
    landed();
    Explosion_Basic::shake_player_camera(landing_trauma());
    damage_areas_off_later();
    if (auto* sound = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect"))) sound->play_sound(landing_sound());
}

void Crusher_Basic::damage_areas_off_later() {
    area_off_later(area_of(this, "Damage_Area"));
    area_off_later(area_of(this, "Ground_Damage_Area"));
}

void Crusher_Basic::on_damage_body(Node* body) {
    // The areas stay on until the queue runs, so has_Landed is what stops blows in the rest of the
    // landing frame.
    if (!body || has_Landed) return;
    const Vector2 at = get_global_position();
    const auto* other = dynamic_cast<Node2D*>(body);
    const Vector2 there = other ? other->get_global_position() : at;
    if (body->is_in_group("Character")) {
        auto* character = dynamic_cast<Character_basics*>(body);
        if (!character || !hurts(body)) return;
        // Throws the victim up and away from the crusher's centre; one exactly below it goes
        // right.
        character->hurt(Power, at.x > there.x ? Vector2(-1, -1) : Vector2(1, -1), 0, HURT_FORCE);
        character->get_dizzy(DIZZY_SECONDS);
    } else if (body->is_in_group("Prop")) {
        if (auto* rigid = dynamic_cast<RigidBody*>(body)) {
            const Vector2 away = (there - at).normalized();
            // Only the sideways part of the direction is used and the lift is fixed: a prop
            // straight to the right gets (500, -4500), and negative y is up.
            rigid->apply_central_impulse(Vector2(away.x, PROP_LIFT) * PROP_IMPULSE);
        }
        Bullet::call_if_present(body, "damage", Array{int64_t(Power)});
    } else if (body->is_in_group("Bricks") || body->is_in_group("Glass")) {
        Bullet::call_if_present(body, "damage", Array{int64_t(brick_power())});
    } else if (body->is_in_group("Machine")) {
        // Must come before the damage call, or stops_on would compare the reduced Health. emplace
        // keeps the first entry, so a machine that enters the area again keeps its original value.
        struck_health_.emplace(body->get_instance_id(), body->get("Health").as_int());
        Bullet::call_if_present(body, "damage", Array{int64_t(Power)});
    }
}

void Crusher_Basic::on_damage_area(Node* area) {
    // A bunker is recognised by its area, but the damage goes to that area's parent node.
    if (area && !has_Landed && area->is_in_group("Bunker"))
        Bullet::call_if_present(area->get_parent(), "damage", Array{int64_t(Power)});
}

void Crusher_Basic::on_ground_body(Node* body) {
    Area* ground = area_of(this, "Ground_Damage_Area");
    // Asks for monitoring rather than has_Landed, so soil met in the landing frame is still hit
    // until the queued switch-off runs.
    if (!body || !ground || !ground->monitoring || !body->is_in_group("Destructible_Tilemap")) return;
    const auto* shape = dynamic_cast<CollisionShape*>(ground->get_node_or_null("CollisionShape2D"));
    // damage_rect gets half sizes around the area's centre: a 64 x 32 area gives (32, 16). Without
    // a shape node the extents are zero.
    const Vector2 extents = shape ? shape->get_shape().size / 2 : Vector2();
    Bullet::call_if_present(body, "damage_rect", Array{ground->get_global_position(), int64_t(GROUND_POWER), extents});
    area_off_later(ground);
}

}  // namespace ff::game
