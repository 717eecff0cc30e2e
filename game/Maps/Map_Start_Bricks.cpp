// Map_Start's bricks: the mission's brick list, drawn once in the first
// room, the three bricks of this room, the end piece, and a client's copy of
// the host's list.
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Brick.h"
#include "game/Maps/Map_Start.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

namespace {
// Placeholder in a key mission's list: create_map_array() replaces it with a normal brick drawn
// from the area.
const char* const NORMAL_BRICK = "0";
// By Map_Types: the last room's end piece.
const char* const END_MAPS[] = {"Maps/Map_End", "Maps/Map_Factory_End", "Maps/Map_Mountain_End", "Maps/Map_City_End"};
// End pieces for rooms that are not the last; create_end_map() chooses between them by the card's
// Hotel_Cover.
const char* const HOTEL_END = "Maps/Map_End_Hotel";
const char* const SAFE_HOUSE_END = "Maps/Map_End_Safe_House";

// Points into GameData's own lists and owns nothing. Draw from copies, as removing through these
// would shrink the catalogue.
struct Area_Bricks {
    const Array* normal;
    const Array* intelligence;
};

// The record's "Map_Area" names the lists; an unknown one falls back to Jungle.
Area_Bricks area_bricks(const GameData& data, const Variant& area) {
    // An area that is not text matches none of the names and ends in the logged Jungle fallback.
    const String name = area.is<String>() ? area.get<String>() : String();
    if (name == "Factory") return {&data.Factory_Normal_Maps_List, &data.Factory_Intelligence_Maps_List};
    if (name == "City") return {&data.City_Normal_Maps_List, &data.City_Intelligence_Maps_List};
    if (name == "Mountain") return {&data.Mountain_Normal_Maps_List, &data.Mountain_Intelligence_Maps_List};
    if (name != "Jungle") log_warning(cat("未知地图区域：", area.as_string(), "，按丛林"));
    return {&data.Jungle_Normal_Maps_List, &data.Jungle_Intelligence_Maps_List};
}

// Draws without repetition from `pool`; a dry pool refills from `full`.
Variant draw_brick(Array& pool, const Array& full) {
    // With two bricks and three draws, the first two differ and the third refills the pool, logs
    // it and may repeat one of them.
    if (pool.empty()) {
        // With nothing to refill from, the result is a null Variant, which create_map() reports
        // and skips.
        if (full.empty()) return Variant();
        log_warning("地图砖块不足，允许重复");
        pool = full.duplicate(false);
    }
    const int64_t i = Rng::global().randi_range(0, pool.size() - 1);
    // Copied out before the removal, which would otherwise shift another brick into this index.
    Variant brick = pool[i];
    pool.remove(i);
    return brick;
}

// The key mission's own list, when every entry is a string.
bool special_path_list(const Dictionary& card, Array& out) {
    // Checks every entry before `out` is written, so a false result leaves the caller's array
    // untouched. One bad entry rejects the whole list.
    const Variant list = card.get("Map_Path_List");
    if (!list.is<Array>()) {
        log_warning("情报的地图路径列表不是列表，按普通砖块");
        return false;
    }
    for (const Variant& entry : list.get<Array>())
        if (!entry.is<String>()) {
            log_warning(cat("情报的地图路径不是文字：", entry.as_string(), "，按普通砖块"));
            return false;
        }
    out = list.get<Array>();
    return true;
}

bool holds_string(const Array& list, const Variant& v) { return list.has(v); }
}  // namespace

// Fills Global's brick list for the whole mission, all rooms in one row; create_map() later takes
// each room's slice. The mission type is tested first, so a gather or Final card does not get to
// its special list.
void Map_Start::create_map_array() {
    Global* global = Global::get();
    const GameData* data = GameData::get();
    if (!global || !data) return;
    const Dictionary& card = global->Current_Intelligence;
    // Rooms times bricks per room: 3 rooms of 3 bricks make 9 slots.
    const int64_t max_map_num = int64_t(global->Total_Map_Length) * global->Map_Num_Every_Room;
    // A reference, so the clear and every push below change Global's list directly.
    Array& bricks = global->Map_Bricks_Array;
    bricks.clear();
    const Area_Bricks area = area_bricks(*data, card.get("Map_Area"));
    // Working copies that the draws use up; the originals are still needed to refill them.
    Array normal = area.normal->duplicate(false);
    Array intelligence = area.intelligence->duplicate(false);
    const String type = card.get("Mission_Type").as_string();
    Array special;
    if (type == "Intelligence_Gather") {
        // The `i + 1` leaves the last slot free for the intelligence brick: of 9 slots, 8 are
        // normal and the ninth holds the goal.
        for (int64_t i = 0; i + 1 < max_map_num; ++i) bricks.push_back(draw_brick(normal, *area.normal));
        bricks.push_back(draw_brick(intelligence, *area.intelligence));
    } else if (type == "Final") {
    } else if (card.get("Has_Special_Map").as_bool() && special_path_list(card, special)) {
        // Here the card's list sets the number of bricks, not max_map_num, which is why
        // valid_net_bricks() allows the larger of the two.
        for (const Variant& entry : special)
            bricks.push_back(entry == Variant(NORMAL_BRICK) ? draw_brick(normal, *area.normal) : entry);
    } else {
        for (int64_t i = 0; i < max_map_num; ++i) bricks.push_back(draw_brick(normal, *area.normal));
    }
    // An empty area list draws nothing; the slot stays and lays no brick.
    log_info(cat("本次任务地图砖块：", Variant(bricks).as_string()));
}

// Lays this room's slice of the mission list. A slot that is out of range or names no registered
// scene is logged and left empty, and the room is still finished.
void Map_Start::create_map() {
    const Global* global = Global::get();
    if (!global) return;
    const Array& bricks = global->Map_Bricks_Array;
    // Rooms count from 1: with 3 bricks a room, room 2 starts at (2 - 1) * 3 = 3 and uses entries
    // 3, 4 and 5.
    const int64_t start = int64_t(global->Current_Room_Num - 1) * global->Map_Num_Every_Room;
    for (int k = 0; k < global->Map_Num_Every_Room; ++k) {
        const int64_t index = start + k;
        Node* node = nullptr;
        if (index < 0 || index >= bricks.size())
            log_error(cat("砖块列表不够：房间 ", global->Current_Room_Num, "，序号 ", index, "，此处不放砖块"));
        else if (!bricks[index].is<String>() || !SceneRegistry::get().has(bricks[index].get<String>()))
            log_error(cat("未知砖块场景：", bricks[index].as_string(), "，已跳过"));
        else
            node = SceneRegistry::get().instance(bricks[index].get<String>());
        if (node) {
            // Named by slot, not by how many were built, so a skipped brick does not rename those
            // after it.
            node->set_name(cat("Map_Brick", k));
            if (auto* body = dynamic_cast<Node2D*>(node)) body->set_position(Generate_position);
            add_child(node);
            Map_Bricks_Current_Room.push_back(Variant(node));
            ++Current_Map_Brick_Quantity;
        }
        // Advances for empty slots too, so the later bricks and the end piece keep their places.
        // Three slots from x = 1280 lead to 3840, 6400 and finally 8960.
        Generate_position.x += BRICK_WIDTH;
    }
    // Comes after the loop because the end piece is placed where Generate_position has stopped.
    create_end_map();
}

void Map_Start::create_end_map() {
    Global* global = Global::get();
    if (!global) return;
    // True while rooms remain after this one; the last room gets the end piece of its map type
    // instead.
    has_Hotel = global->Total_Map_Length > global->Current_Room_Num;
    const Dictionary& card = global->Current_Intelligence;
    // Indexed by the enum's value, so END_MAPS must keep the order of Map_Types.
    String path = END_MAPS[Map_Type];
    // The last room's camera stops half a brick past the end piece's position, a hotel room's a
    // whole brick: from x = 8960 that is 10240 or 11520.
    double limit = Generate_position.x + BRICK_WIDTH / 2;
    if (has_Hotel) {
        const Variant* cover = card.find("Hotel_Cover");
        // Only an explicit false chooses the safe house; a missing value or one of another type
        // means the hotel.
        path = cover && cover->is<bool>() && !cover->get<bool>() ? SAFE_HOUSE_END : HOTEL_END;
        limit = Generate_position.x + BRICK_WIDTH;
    }
    add_scene(path, Generate_position);
    global->Set_Camera_Limit(int(limit));
}

bool Map_Start::valid_net_bricks(const Array& map_array) const {
    const Global* global = Global::get();
    const GameData* data = GameData::get();
    if (!global || !data) return false;
    Array special;
    // The key is tested first so that an ordinary card without a path list does not log a warning
    // about it.
    const bool has_special = global->Current_Intelligence.has("Map_Path_List") &&
                             special_path_list(global->Current_Intelligence, special);
    // The longest list the host could have built: the mission's slots, or the special list when
    // that is longer.
    const int64_t most = std::max<int64_t>(int64_t(global->Total_Map_Length) * global->Map_Num_Every_Room,
                                           has_special ? special.size() : 0);
    if (map_array.size() > most) {
        log_warning(cat("主机的砖块列表过长：", map_array.size(), "，已丢弃"));
        return false;
    }
    for (const Variant& brick : map_array) {
        // The placeholder is refused even if the card lists it, because the host has already
        // swapped it for a real brick.
        bool known = holds_string(special, brick) && brick != Variant(NORMAL_BRICK);
        // A brick from any area's list is accepted, not just from the area on the card.
        for (const Array& list : GameData::map_brick_lists()) known = known || holds_string(list, brick);
        if (!known) {
            log_warning(cat("主机的砖块不在列表中：", brick.as_string(), "，已丢弃"));
            return false;
        }
    }
    return true;
}

// The client's side of room building: checks who sent the list, whether the room is already built
// and what the list holds, then stores it and builds from it as the host does.
void Map_Start::create_level_net(const Array& map_array) {
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net || net->is_Server) {
        log_warning("只有客户端接收主机的砖块列表，已丢弃");
        return;
    }
    // The host is sender 1; anything higher is another client and is turned away.
    if (net->rpc_sender() > 1) {
        log_warning(cat("砖块列表不是主机发来的：", net->rpc_sender(), "，已丢弃"));
        return;
    }
    // A second list would make create_map() append another row of bricks to the room.
    if (Map_Has_Created) {
        log_warning("砖块已建好，重复的砖块列表已丢弃");
        return;
    }
    // Checked before the flag is set, so a rejected list does not block a valid one that follows.
    // It also fails without a Global, which the unchecked access below depends on.
    if (!valid_net_bricks(map_array)) return;
    Map_Has_Created = true;
    // Has to be stored first, since create_map() reads its bricks from Global and takes no list.
    Global::get()->Map_Bricks_Array = map_array;
    create_map();
    // A client's second wait point: its bricks stand.
    report_ready_to_host();
}

}  // namespace ff::game
