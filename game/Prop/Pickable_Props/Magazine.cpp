/*
 * Sets up the parts common to ammo pick-ups and builds the single magazine from them. A magazine
 * is listed in Global while in the tree, except on a client, and its removal is passed from the
 * host to the other machines.
 */
#include "game/Prop/Pickable_Props/Magazine.h"

#include "engine/scene/Timer.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Magazine)

namespace {
constexpr Vector2 MAGAZINE_SIZE{12, 18};
}

void Magazine::bind(ClassInfo& c) {
    c.property("can_be_Picked", &Magazine::can_be_Picked);
    c.property("Magazine_number", &Magazine::Magazine_number);
    c.method("dead", &Magazine::dead, CALL_FROM_HOST);
}

void add_ammo_parts(Network_Rigidbody* body, const char* name, const String& picture, Vector2 size, double delay,
                    bool& pickable) {
    body->Name = name;
    body->set_name(name);
    body->add_to_group("Ammo");
    Network_Rigidbody::add_body_parts(body, picture, size, true);
    auto* timer = body->add_new<Timer>("Timer", delay, true, true);
    // Captured by reference, so pickable must be a field of body itself: the timer is body's child
    // and writes to it later.
    timer->signal_timeout.connect(body, [&pickable] { pickable = true; });
}

Node* Magazine::build() {
    auto* magazine = new Magazine();
    add_ammo_parts(magazine, "Magazine", "Picture/Prop/Icon/Magazine.png", MAGAZINE_SIZE, PICK_DELAY,
                   magazine->can_be_Picked);
    return magazine;
}

Magazine::Magazine() = default;

void Magazine::_ready() { Network_Rigidbody::_ready(); }

void Magazine::dead() {
    if (!NetWorkManager::peer_call_in_scene(this, "dead")) return;
    // On a client dead arrives through this rpc; is_Server is false there, so it is not sent on
    // and the copy just frees itself.
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server) net->puppet_rpc(this, "dead", Array());
    queue_free();
}

void Magazine::_enter_tree() {
    Network_Rigidbody::_enter_tree();
    if (Global* global = Global::get(); global && !NetWorkManager::is_client()) global->add_to_magazine_lsit(this);
}

void Magazine::_exit_tree() {
    // Without this the list would still hold a magazine that has left the map.
    if (Global* global = Global::get()) global->erase_magazine_lsit(this);
    Network_Rigidbody::_exit_tree();
}

}  // namespace ff::game
