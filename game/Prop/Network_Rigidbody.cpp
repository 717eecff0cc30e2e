/*
 * Keeps the copies of a loose body in step across an online game. The host sends its velocities
 * and transform every few physics steps; a client compares its position with the last report and
 * takes over the host's motion when too far off. Both use the Sync_ fields, filled on the host
 * from the physics state and on a client by rigidbody_update_position. Offline, neither branch
 * runs.
 */
#include "game/Prop/Network_Rigidbody.h"

#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Network_Rigidbody)

namespace L = Collision_Layers;

namespace {
// The sensor reaches past the box: a walker's body stops at the box, so a
// sensor of the box's own size would never meet the walker's body area.
constexpr Vector2 PICK_MARGIN{16, 16};
bool finite(const Transform2D& t) { return t.x.is_finite() && t.y.is_finite() && t.origin.is_finite(); }
}  // namespace

void Network_Rigidbody::bind(ClassInfo& c) {
    using B = Network_Rigidbody;
    c.property("Name", &B::Name);
    c.property("Network_ID", &B::Network_ID);
    c.property("Prop_HP", &B::Prop_HP);
    c.property("is_Server", &B::is_Server);
    c.property("Parachute", &B::Parachute);
    c.property("Sync_Countdown", &B::Sync_Countdown);
    c.method("set_network_ID", &B::set_network_ID, CALL_SCRIPT);
    c.method("set_parachute", &B::set_parachute, CALL_SCRIPT);
    c.method("rigidbody_update_position", &B::rigidbody_update_position, CALL_FROM_HOST);
    c.method("release_goods", &B::release_goods, CALL_FROM_HOST);
    c.method("damage", &B::damage, CALL_SCRIPT);
}

// Loose bodies lie on the ground and platforms and among each other.
void Network_Rigidbody::add_body_parts(Network_Rigidbody* body, const String& picture, Vector2 size, bool icon) {
    body->set_collision_layer(L::bit(L::PROP));
    body->set_collision_mask(L::bit(L::GROUND) | L::bit(L::PLATFORM) | L::bit(L::PROP));
    body->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(size));
    auto* sprite = body->add_new<Sprite>("Sprite");
    sprite->set_texture_path(picture);
    sprite->set_centered(true);
    // For a box 14 wide the icon is scaled by 14 / 64, about 0.22. Both axes use the width, so the
    // picture keeps its proportions.
    if (icon) sprite->set_scale(Vector2(1, 1) * (size.x / ICON_SIZE));
    auto* area = body->add_new<Area>("Pick_Area");
    area->set_collision_layer(L::bit(L::PROP));
    area->set_collision_mask(0);
    // The margin is a total, 8 on each side: a 28 by 20 box gets a 44 by 36 sensor.
    area->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(size + PICK_MARGIN));
}

Network_Rigidbody::Network_Rigidbody() = default;

void Network_Rigidbody::_ready() {
    RigidBody::_ready();
    const NetWorkManager* net = NetWorkManager::get_online();
    is_Server = net && net->is_Server;
    // correct_motion compares with this even before a report has come; left at its default, it
    // could pull a client's body away from where it was placed.
    Sync_Transform = get_global_transform();
}

void Network_Rigidbody::set_network_ID(int64_t id) {
    Network_ID = id;
    // The id follows the base name, so Name must be set first: Coin with id 7 becomes Coin7.
    set_name(cat(Name, id));
}

void Network_Rigidbody::set_parachute() {
    set_mode(MODE_STATIC);
    Node* parachute = SceneRegistry::get().instance(AIRDROP_GOODS);
    if (!parachute) return;
    add_child(parachute);
    // Body and parachute know each other by instance id, not by pointer, so release_goods can find
    // the parachute gone and do nothing.
    parachute->set("Goods", Variant(get_instance_id()));
    Parachute = parachute->get_instance_id();
}

void Network_Rigidbody::release_goods() {
    if (!NetWorkManager::peer_call_in_scene(this, "release_goods")) return;
    if (Object* parachute = object_from_id(Parachute)) parachute->call("release_goods");
}

void Network_Rigidbody::damage(int) {}

void Network_Rigidbody::_integrate_forces(PhysicsDirectBodyState& state) {
    RigidBody::_integrate_forces(state);
    if (!NetWorkManager::get_online()) return;
    if (is_Server)
        report_motion(state);
    else
        correct_motion(state);
}

// The first step reports, then every (Sync_Countdown + 1)th.
void Network_Rigidbody::report_motion(PhysicsDirectBodyState& state) {
    // With Sync_Countdown at 3, steps 1, 5 and 9 report and the three between are skipped.
    if (Current_Sync_Countdown > 0) {
        --Current_Sync_Countdown;
        return;
    }
    Sync_Linear_V = state.get_linear_velocity();
    Sync_Angular_V = state.get_angular_velocity();
    Sync_Transform = state.get_transform();
    // A lost report needs no resending, because the next one carries the full state again.
    NetWorkManager::get()->puppet_rpc_unreliable(this, "rigidbody_update_position",
                                                 Array{Sync_Linear_V, Sync_Angular_V, Sync_Transform});
    Current_Sync_Countdown = Sync_Countdown;
}

// Only distance decides: exactly 12 units still counts as close, and a difference in angle or
// speed alone is left. Beyond that, velocities and transform are taken together, so the body goes
// on moving as the host reported.
void Network_Rigidbody::correct_motion(PhysicsDirectBodyState& state) {
    if ((get_global_position() - Sync_Transform.origin).length() <= SYNC_TOLERANCE) return;
    state.set_angular_velocity(Sync_Angular_V);
    state.set_linear_velocity(Sync_Linear_V);
    state.set_transform(Sync_Transform);
}

// Only stores the report; a later physics step applies it through correct_motion.
void Network_Rigidbody::rigidbody_update_position(Vector2 linear_v, double angular_v, const Transform2D& trasform) {
    if (!NetWorkManager::peer_call_in_scene(this, "rigidbody_update_position")) return;
    // One bad value drops the whole report and the previous one stays in force. A NaN position
    // would fail the tolerance test in correct_motion and so be written into the body.
    if (!linear_v.is_finite() || !std::isfinite(angular_v) || !finite(trasform)) {
        log_warning(cat(get_path(), " 收到无效的位置同步，丢弃"));
        return;
    }
    Sync_Linear_V = linear_v;
    Sync_Angular_V = angular_v;
    Sync_Transform = trasform;
}

}  // namespace ff::game
