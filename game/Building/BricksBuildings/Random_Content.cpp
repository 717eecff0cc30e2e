/*
 * Shared steps for a placeholder that is replaced by randomly drawn content. count_in() raises the
 * map's All_Random_House_Num and count_out() takes it back once; draw_and_send() picks an index on
 * the deciding machine, and may_take() checks that index on a client. The ObjectId kept by the
 * placeholder both remembers the map and shows that it is counted.
 */
#include "game/Building/BricksBuildings/Random_Content.h"

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Start.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game::Random_Content {

Map_Start* current_map() {
    const Global* global = Global::get();
    return global ? dynamic_cast<Map_Start*>(global->get_current_scene()) : nullptr;
}

Map_Start* count_in(ObjectId& counted_into) {
    Map_Start* map = current_map();
    // A placeholder already counted gets the map back without a second increment.
    if (!map || !counted_into.is_null()) return map;
    ++map->All_Random_House_Num;
    counted_into = map->get_instance_id();
    return map;
}

void count_out(ObjectId& counted_into, bool placed) {
    auto* map = object_cast<Map_Start>(counted_into);
    // Cleared before any return, so a later call, as when a placed placeholder leaves the tree,
    // finds no map and changes nothing.
    counted_into = ObjectId();
    if (!map) return;
    // A client's count also tells the host when its room is complete.
    if (placed && NetWorkManager::is_client())
        map->random_house_complete();
    else
        --map->All_Random_House_Num;
}

int draw_and_send(Node* placeholder, const char* method, int64_t size) {
    if (NetWorkManager::is_client() || size <= 0) return -1;
    // The upper bound is inclusive, hence size - 1: five entries draw 0 to 4.
    const int index = int(Rng::global().randi_range(0, size - 1));
    if (NetWorkManager* net = NetWorkManager::get_online()) net->puppet_rpc(placeholder, method, Array{int64_t(index)});
    return index;
}

bool may_take(const Node* placeholder, const char* method, int index, int64_t size, bool made) {
    if (!NetWorkManager::peer_call_in_scene(placeholder, method)) return false;
    if (index >= 0 && index < size && !made) return true;
    log_warning(cat(placeholder->get_name(), " 收到无效或重复的 ", method, " 序号 ", index, "，丢弃"));
    return false;
}

// "Small_Houses/WatchTower" gives "WatchTower".
String last_part(const String& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace ff::game::Random_Content
