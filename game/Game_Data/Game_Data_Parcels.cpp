// Parcels of GameData: what the logistics service carries to the base. The
// base unpacks one carton per record and a broken carton takes every record of
// its number out, so numbers of pending parcels never repeat.
#include "engine/core/Log.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Backpack/BackpackUI.h"

#include <algorithm>
#include <cstdint>

namespace ff::game {
namespace {

bool is_int(const Variant* v) { return v && v->is<int64_t>(); }

}  // namespace

// A record the base can unpack: a known prop with a pick-up, its points as one
// backpack slot holds them, and a whole number. The base skips anything else.
bool GameData::is_parcel(const Dictionary& prop_data) const {
    const Variant* index = prop_data.find("Prop_Index");
    const Variant* hp = prop_data.find("Prop_HP");
    if (prop_data.size() != 3 || !index || !index->is<String>() || !is_int(hp) ||
        !is_int(prop_data.find("Delivery_Num")))
        return false;
    const Variant* found = All_Props.find(*index);
    const Dictionary* row = found ? found->get_if<Dictionary>() : nullptr;
    if (!row || row->get("Pick_Path").as_string().empty()) return false;
    return hp->get<int64_t>() >= 1 && hp->get<int64_t>() <= BackpackUI::stack_rule(*row);
}

// Past the largest pending number, not the list's length: after a broken
// carton the length would give a pending parcel's number again.
int GameData::next_delivery_num() const {
    int64_t last = 0;
    for (const Variant& parcel : Delivery_Prop_List)
        last = std::max(last, parcel.as_dictionary().get("Delivery_Num").as_int());
    return int(last + 1);
}

Dictionary GameData::make_delivery_prop(const String& prop_index, int prop_hp, int later) const {
    const Dictionary record{
        {"Prop_Index", prop_index}, {"Prop_HP", prop_hp}, {"Delivery_Num", next_delivery_num() + later}};
    if (is_parcel(record)) return record;
    log_warning(cat("无法寄送的快递：", prop_index, "，耐久 ", prop_hp));
    return Dictionary();
}

Dictionary GameData::add_delivery_prop(const String& prop_index, int prop_hp) {
    const Dictionary record = make_delivery_prop(prop_index, prop_hp);
    if (!record.empty()) Delivery_Prop_List.push_back(record);
    return record;
}

// Kept by the host only, and only for the sender's own list: a client's word
// on another player's parcels, or a record the base cannot unpack, is dropped.
void GameData::master_set_delivery_prop(const Dictionary& prop_data, int player_num) {
    const NetWorkManager* net = NetWorkManager::get_online();
    const int sender = net ? net->rpc_sender() : 0;
    Variant* list = Delivery_Prop_List_Net.find(int64_t(player_num));
    if (!net || !net->is_Server || (sender != 0 && sender != player_num) || !list || !list->is<Array>() ||
        !is_parcel(prop_data)) {
        log_warning(cat("客户端发送的快递信息存储失败：玩家", player_num, "（发送者 ", sender, "）"));
        return;
    }
    list->get<Array>().push_back(prop_data.duplicate(true));
}

}  // namespace ff::game
