/*
 * Replaces a thrown body with a standing bunker at its first contact. The contact runs play, which
 * on the host or offline spawns the bunker through set_up and then removes the body; a client only
 * marks itself as used and keeps its body until generate_bunker_net arrives. Both routes share
 * set_up and the Face_Right stored by set_direction.
 */
#include "game/Prop/Initiative_Props/Portable_Bunker_Throw.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Initiative_Props/Grenade_Launcher.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Portable_Bunker_Throw)

namespace {
constexpr Vector2 SIZE{32, 24};
}

void Portable_Bunker_Throw::bind(ClassInfo& c) {
    using P = Portable_Bunker_Throw;
    c.property("Has_Rised", &P::Has_Rised);
    c.property("Face_Right", &P::Face_Right);
    c.property("Portable_Bunker", &P::Portable_Bunker);
    c.method("set_direction", &P::set_direction, CALL_SCRIPT);
    c.method("play", &P::play, CALL_SCRIPT);
    c.method("generate_bunker_net", &P::generate_bunker_net, CALL_FROM_HOST);
}

Node* Portable_Bunker_Throw::build() {
    auto* body = new Portable_Bunker_Throw();
    add_body_parts(body, "Picture/Prop/Initiative_Props/Portable_Bunker_Throw.png", SIZE);
    // The contact signal that _ready connects to depends on this monitoring.
    body->contact_monitor = true;
    return body;
}

Portable_Bunker_Throw::Portable_Bunker_Throw() {
    set_name("Portable_Bunker_Throw");
    Name = "Portable_Bunker_Throw";
}

void Portable_Bunker_Throw::_ready() {
    Network_Rigidbody::_ready();
    signal_body_entered.connect(this, [this](Node*) { play(); });
}

void Portable_Bunker_Throw::set_direction(bool face_right) {
    Face_Right = face_right;
    if (auto* sprite = dynamic_cast<Sprite*>(get_node_or_null("Sprite"))) sprite->set_flip_h(face_right);
}

void Portable_Bunker_Throw::play() {
    if (Has_Rised) return;
    // Set before the client check, so a client's later contacts end at the guard above as well.
    Has_Rised = true;
    if (NetWorkManager::is_client()) return;
    const Vector2 at = get_global_position();
    Node* bunker = set_up(at, 0);
    if (NetWorkManager* net = NetWorkManager::get_online(); net && bunker) {
        const int64_t id = net->new_nid();
        bunker->call("set_network_ID", Array{id});
        // The call is addressed through this node, so it has to go out before queue_free. It
        // carries no direction: a client uses the Face_Right of its own copy.
        net->puppet_rpc(this, "generate_bunker_net", Array{id, at});
    }
    queue_free();
}

// Added at the end of the frame: the contact comes from inside a physics step.
Node* Portable_Bunker_Throw::set_up(Vector2 at, int64_t id) {
    Node* bunker = Global::spawn_in_scene(Portable_Bunker, at, Vector2(), true, this);
    if (!bunker) return nullptr;
    // The bunker is not in the map yet, so the direction and the id are in place before it starts
    // up.
    bunker->set("Face_Right", Face_Right);
    if (id > 0) bunker->call("set_network_ID", Array{id});
    return bunker;
}

void Portable_Bunker_Throw::generate_bunker_net(int64_t id, Vector2 position) {
    if (!Grenade_Launcher::valid_placement(id, position)) {
        log_warning(cat(get_name(), " 收到无效的掩体编号 ", id, " 或位置，丢弃"));
        return;
    }
    // Has_Rised is not tested first, because the client's own contact may already have set it.
    // Setting it here stops a contact that comes between this word and the removal.
    Has_Rised = true;
    set_up(position, id);
    queue_free();
}

}  // namespace ff::game
