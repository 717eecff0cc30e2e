/*
 * Splits a run into two legs without timers: a message is handed to the neighbours before the call
 * that brought it returns. connect_cable() finds them by ray once, route() chooses the direction
 * of power and orders from the sender, and an outage goes to all three sides. The branch names
 * itself as the sender, so the next part can tell which side the message came from.
 */
#include "game/Building/Trap/Cable_Branch.h"

#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Building/Trap/Cable_Parts.h"
#include "game/Game_Data/Collision_Layers.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Cable_Branch)

void Cable_Branch::bind(ClassInfo& c) {
    c.property("Health", &Cable_Branch::Health);
    c.property("Activated", &Cable_Branch::Activated);
    c.property("has_Connected", &Cable_Branch::has_Connected);
    c.method("recharge", &Cable_Branch::recharge, CALL_SCRIPT);
    c.method("pass_order", &Cable_Branch::pass_order, CALL_SCRIPT);
    c.method("power_outage", &Cable_Branch::power_outage, CALL_SCRIPT);
    c.method("damage", &Cable_Branch::damage, CALL_SCRIPT);
    c.method("dead", &Cable_Branch::dead, CALL_SCRIPT);
}

Node* Cable_Branch::build() {
    auto* branch = new Cable_Branch();
    Cable_Parts::add_body_parts(branch, "Picture/Building/Trap/Cable_Branch.png", 1);
    Cable_Parts::add_rays(branch, "Cable_Branch", 3);
    return branch;
}

Cable_Branch::Cable_Branch() {
    set_name("Cable_Branch");
    add_to_group("Cable");
    add_to_group("Cable_Damage");
    set_collision_layer(Collision_Layers::bit(Collision_Layers::CABLE));
}

void Cable_Branch::connect_cable() {
    has_Connected = true;
    int number = 1;
    // The order fixes the roles: ray 1 finds the trunk, rays 2 and 3 the legs.
    for (ObjectId* side : {&Cable_A, &Cable_B1, &Cable_B2}) {
        RayCast* r = Cable_Parts::ray(this, number++);
        *side = Cable_Parts::neighbour_of(r);
        if (r) r->enabled = false;
    }
}

bool Cable_Branch::route(const char* method, const Array& args, Node* body) {
    if (!object_from_id(Cable_A)) return false;
    // A null or unknown sender counts as a leg, so its message goes to the trunk.
    if (body && body->get_instance_id() == Cable_A) {
        Cable_Parts::send(Cable_B1, method, args);
        Cable_Parts::send(Cable_B2, method, args);
    } else {
        Cable_Parts::send(Cable_A, method, args);
    }
    return true;
}

void Cable_Branch::recharge(Node* body) {
    if (!has_Connected) connect_cable();
    Activated = true;
    if (!route("recharge", Array{Variant(static_cast<Node*>(this))}, body)) log_info(cat("电力阻断", get_name()));
}

void Cable_Branch::pass_order(bool flag, Node* body) {
    if (!Activated) return;
    if (!has_Connected) connect_cable();
    route("pass_order", Array{flag, Variant(static_cast<Node*>(this))}, body);
}

// A branch that never met power or an order has no neighbours: the wave ends here.
void Cable_Branch::power_outage() {
    if (!Activated) return;
    // Must be cleared before sending: two joined branches call each other directly, and without
    // this the outage would bounce between them until the stack ran out.
    Activated = false;
    for (ObjectId side : {Cable_A, Cable_B1, Cable_B2}) Cable_Parts::send(side, "power_outage");
}

void Cable_Branch::damage(int Power) {
    // Zero or negative power is dropped, so a hit cannot raise Health.
    if (is_Dead || Power <= 0) return;
    Health -= Power;
    Cable_Parts::replay(this, "Blink", "damage");
    if (Health <= 0) dead();
}

void Cable_Branch::dead() {
    if (is_Dead) return;
    is_Dead = true;
    Cable_Parts::disable_shape(this);
    // Sent within this call, so the neighbours hear of the cut before the branch is freed.
    power_outage();
    Cable_Parts::free_after_blink(this);
}

}  // namespace ff::game
