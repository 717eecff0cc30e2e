/*
 * Lays mines for the hand that holds it, by two routes that meet in lay: play on the host or
 * offline, and generate_mine_net on a client at the host's word. _ready records the parent as the
 * hand and the hand's Owner as the holder, which lay needs for the camp and the sound. Laying
 * costs nothing by itself; cancel takes one use from the hand.
 */
#include "game/Prop/Initiative_Props/Mine_Launcher.h"

#include "engine/audio/AudioEvents.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Initiative_Props/Grenade_Launcher.h"
#include "game/Prop/Weapon/Bullet.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Mine_Launcher)

void Mine_Launcher::bind(ClassInfo& c) {
    using M = Mine_Launcher;
    c.property("Owner", &M::Owner);
    c.property("Prop_Use_System", &M::Prop_Use_System);
    c.method("play", &M::play, CALL_SCRIPT);
    c.method("cancel", &M::cancel, CALL_SCRIPT);
    c.method("interrupt", &M::interrupt, CALL_SCRIPT);
    c.method("generate_mine_net", &M::generate_mine_net, CALL_FROM_HOST);
}

Node* Mine_Launcher::build() { return new Mine_Launcher(); }

Mine_Launcher::Mine_Launcher() { set_name("Mine_Launcher"); }

void Mine_Launcher::_ready() {
    Node2D::_ready();
    if (Node* hand = get_parent()) {
        Prop_Use_System = hand->get_instance_id();
        if (Node* owner = Bullet::node_member(hand, "Owner")) Owner = owner->get_instance_id();
    }
}

void Mine_Launcher::play() {
    if (NetWorkManager::is_client()) return;
    const Vector2 at = get_global_position();
    // 0 means no number yet. It is drawn below, and only when online, so an offline mine stays
    // without one.
    Node* mine = lay(at, 0);
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net || !mine) return;
    const int64_t id = net->new_nid();
    mine->call("set_network_ID", Array{id});
    // The clients get the very id and position used here, so that their copy answers to the same
    // number as the host's mine.
    net->puppet_rpc(this, "generate_mine_net", Array{id, at});
}

// The camp is set before the mine enters the map: its start-up colours its light by it.
Node* Mine_Launcher::lay(Vector2 at, int64_t id) {
    Node* mine = SceneRegistry::get().instance(Mine);
    if (!mine) return nullptr;
    if (id > 0) mine->call("set_network_ID", Array{id});
    Bullet::set_if_present(mine, "Camp", Variant(int64_t(Bullet::camp_of(object_cast<Node>(Owner), 1))));
    const Global* global = Global::get();
    Node* level = global ? global->get_current_scene() : nullptr;
    // With no current scene the mine becomes a sibling of this launcher under the hand.
    if (!level) level = get_parent();
    level->add_child(mine);
    // Set after add_child, since a global position depends on the parent's transform.
    if (auto* body = dynamic_cast<Node2D*>(mine)) body->set_global_position(at);
    // Posted here rather than in play, so that a client hears the laying too.
    if (AudioEvents* audio = AudioEvents::get()) audio->post_event(LAY_SOUND, object_cast<Node>(Owner));
    return mine;
}

void Mine_Launcher::cancel() {
    if (Node* hand = object_cast<Node>(Prop_Use_System); hand && hand->has_method("reduce_prop_HP"))
        hand->call("reduce_prop_HP", Array{int64_t(1)});
}

void Mine_Launcher::interrupt() {}

void Mine_Launcher::generate_mine_net(int64_t id, Vector2 position) {
    if (!Grenade_Launcher::valid_placement(id, position)) {
        log_warning(cat(get_name(), " 收到无效的地雷编号 ", id, " 或位置，丢弃"));
        return;
    }
    lay(position, id);
}

}  // namespace ff::game
