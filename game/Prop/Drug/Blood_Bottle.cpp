/*
 * A bottle that becomes pickable when a one-shot timer runs out, and is removed on the host's
 * decision. be_picked_up() does nothing on a client; the host tells the other machines to run
 * remove_bottle() and then runs it itself, while offline only the local call happens.
 */
#include "game/Prop/Drug/Blood_Bottle.h"

#include "engine/scene/Timer.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {
namespace {

constexpr Vector2 SIZE{16, 24};

}  // namespace

FF_IMPLEMENT_CLASS(Blood_Bottle)

void Blood_Bottle::bind(ClassInfo& c) {
    c.property("can_be_Picked", &Blood_Bottle::can_be_Picked);
    c.property("HP_Value", &Blood_Bottle::HP_Value);
    c.property("Pick_Delay", &Blood_Bottle::Pick_Delay);
    c.method("be_picked_up", &Blood_Bottle::be_picked_up, CALL_SCRIPT);
    c.method("remove_bottle", &Blood_Bottle::remove_bottle, CALL_FROM_HOST);
}

Node* Blood_Bottle::build() {
    auto* bottle = new Blood_Bottle();
    add_body_parts(bottle, "Picture/Props/Drug/Blood_Bottle.png", SIZE);
    return bottle;
}

Blood_Bottle::Blood_Bottle() {
    set_name("Blood_Bottle");
    Name = "Blood_Bottle";
    add_to_group("Blood_Bottle");
}

void Blood_Bottle::_ready() {
    Network_Rigidbody::_ready();
    // Pick_Delay is read once here, so it must be set before the bottle becomes ready.
    auto* timer = add_new<Timer>("Pick_Timer", Pick_Delay, true);
    timer->signal_timeout.connect(this, &Blood_Bottle::become_pickable);
    timer->start();
}

void Blood_Bottle::become_pickable() { can_be_Picked = true; }

void Blood_Bottle::be_picked_up() {
    if (NetWorkManager::is_client()) return;
    // Sent while this copy still exists, since the call is addressed through the node itself.
    if (NetWorkManager* net = NetWorkManager::get_online()) net->remote_rpc(this, "remove_bottle", Array());
    remove_bottle();
}

void Blood_Bottle::remove_bottle() { queue_free(); }

}  // namespace ff::game
