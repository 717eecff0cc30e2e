// Parcels of GameData: what the logistics service carries to the base. The
// base unpacks one carton per record and a broken carton takes every record of
// its number out, so numbers of pending parcels never repeat.
#include "engine/core/Log.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ff::game {
namespace {

// The base makes one carton per resource unit, so an unbounded HP hangs the
// host. A spent grenade (0) ships too; 3 covers the packs of a single unit.
constexpr int64_t MIN_PARCEL_HP_CAP = 3;

bool is_int(const Variant* v) {
    return v && v->is<int64_t>() && v->get<int64_t>() >= std::numeric_limits<int>::min() &&
           v->get<int64_t>() <= std::numeric_limits<int>::max();
}

}  // namespace

bool GameData::is_parcel(const Dictionary& prop_data) const {
    const Variant* index = prop_data.find("Prop_Index");
    const Variant* hp = prop_data.find("Prop_HP");
    if (prop_data.size() != 3 || !index || !index->is<String>() || !is_int(hp) ||
        !is_int(prop_data.find("Delivery_Num")))
        return false;
    const Variant* found = All_Props.find(*index);
    const Dictionary* row = found ? found->get_if<Dictionary>() : nullptr;
    if (!row || row->get("Pick_Path").as_string().empty()) return false;
    const int64_t cap = std::max(row->get("Prop_HP").as_int(), MIN_PARCEL_HP_CAP);
    return hp->get<int64_t>() >= 0 && hp->get<int64_t>() <= cap;
}

// Past the largest pending number, not the list's length: after a broken
// carton the length would give a pending parcel's number again.
Dictionary GameData::add_delivery_prop(const String& prop_index, int prop_hp) {
    int64_t last = 0;
    for (const Variant& parcel : Delivery_Prop_List)
        last = std::max(last, parcel.as_dictionary().get("Delivery_Num").as_int());
    const Dictionary record{{"Prop_Index", prop_index}, {"Prop_HP", prop_hp}, {"Delivery_Num", last + 1}};
    if (!is_parcel(record)) {
        log_warning(cat("无法寄送的快递：", prop_index, "，耐久 ", prop_hp));
        return Dictionary();
    }
    Delivery_Prop_List.push_back(record);
    return record;
}

void GameData::master_set_delivery_prop(const Dictionary& prop_data, int player_num) {
    // A client ships for itself only: the sender is who it is, not what it says.
    NetWorkManager* net = NetWorkManager::get();
    const int sender = net ? net->rpc_sender() : 0;
    if (sender != 0 && sender != player_num) {
        log_warning(cat("快递的玩家编号 ", player_num, " 与发送者不符，按玩家", sender, "存储"));
        player_num = sender;
    }
    Variant* list = Delivery_Prop_List_Net.find(player_num);
    if (!list || !list->is<Array>() || !is_parcel(prop_data)) {
        log_warning("客户端发送的快递信息存储失败");
        return;
    }
    list->get<Array>().push_back(prop_data.duplicate(true));
}

}  // namespace ff::game
