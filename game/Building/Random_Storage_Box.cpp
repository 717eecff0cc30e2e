/*
 * Replaces a marker with one container drawn from a fixed list. The Map_Ready signal leads to
 * `set_storage_box`, where the host or an offline game draws an index; a client waits for that
 * index in `set_storage_box_net`. Both ways end in `make`, and `made_` lets it run once per
 * placeholder.
 */
#include "game/Building/Random_Storage_Box.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/render/ColorRect2D.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Random_Storage_Box)

namespace {
constexpr Vector2 MARKER_SIZE{64, 48};
constexpr Color MARKER_COLOR{0.9, 0.6, 0.2, 0.5};
}  // namespace

void Random_Storage_Box::bind(ClassInfo& c) {
    c.property("Storage_Box_List", &Random_Storage_Box::Storage_Box_List);
    c.method("map_ready", &Random_Storage_Box::map_ready, CALL_SCRIPT);
    c.method("set_storage_box", &Random_Storage_Box::set_storage_box, CALL_SCRIPT);
    c.method("set_storage_box_net", &Random_Storage_Box::set_storage_box_net, CALL_FROM_HOST);
}

Random_Storage_Box::Random_Storage_Box() { set_name("Random_Storage_Box"); }

Node* Random_Storage_Box::build() {
    auto* box = new Random_Storage_Box();
    // Centred on the origin and standing on it: the corner is at (-32, -48).
    box->add_new<ColorRect2D>("ColorRect", MARKER_SIZE, MARKER_COLOR)->set_position({-MARKER_SIZE.x / 2, -MARKER_SIZE.y});
    return box;
}

void Random_Storage_Box::_ready() {
    Node2D::_ready();
    if (Global* global = Global::get()) global->signal_Map_Ready.connect(this, &Random_Storage_Box::map_ready);
    // The marker is gone once the game runs; it is not needed for placing the container, which
    // becomes a child at the origin.
    if (Node* marker = get_node_or_null("ColorRect")) marker->queue_free();
}

void Random_Storage_Box::map_ready(const String&) { set_storage_box(); }

void Random_Storage_Box::set_storage_box() {
    if (NetWorkManager::is_client() || made_) return;
    // The upper bound is inclusive, so eight entries give 0 to 7.
    const int index = int(Rng::global().randi_range(0, Storage_Box_List.size() - 1));
    // Only the index travels, so the list must have the same entries in the same order on every
    // machine.
    if (NetWorkManager* net = NetWorkManager::get_online())
        net->puppet_rpc(this, "set_storage_box_net", Array{int64_t(index)});
    make(index);
}

void Random_Storage_Box::set_storage_box_net(int index) {
    if (!NetWorkManager::peer_call_in_scene(this, "set_storage_box_net")) return;
    // With eight entries an index of 8 or -1 is dropped, as is a second message after the box is
    // made.
    if (index < 0 || index >= Storage_Box_List.size() || made_) {
        log_warning(cat(get_name(), " 收到无效或重复的储物箱序号 ", index, "，丢弃"));
        return;
    }
    make(index);
}

void Random_Storage_Box::make(int index) {
    // Set before the scene is loaded, so a path that fails is logged once and not tried again.
    made_ = true;
    const String path = Storage_Box_List[index].as_string();
    if (Node* box = SceneRegistry::get().instance(path)) add_child(box);
    else log_warning(cat(get_name(), " 无法生成储物箱 ", path));
}

}  // namespace ff::game
