// The backpack online: the host owns every player's copy and sends the whole
// of it after each change; a client applies only the newest sync, and only
// the host takes a peer's request for a backpack, from that backpack's player.
#include "game/UI/Backpack/BackpackUI.h"

#include "engine/core/Log.h"
#include "engine/io/VariantJson.h"
#include "engine/net/NetSession.h"
#include "engine/platform/Clock.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/DeviceUI/Resource_Pack.h"

#include <algorithm>

namespace ff::game {

namespace {
// Alloy, herb and chip, in that order. update_backpack_net builds the list and
// puppet_update_backpack reads it by position, so a new counter has to be added in both.
constexpr int RESOURCE_COUNTERS = 3;

// The type must be INT: a float such as 3.0 is refused, as is -1, while 0 passes.
bool count_from_zero(const Variant& v) { return v.type() == Variant::INT && v.as_int() >= 0; }

// Returns an empty string for a sound record, otherwise the reason for the log.
String record_fault(const Variant& entry) {
    const Dictionary* record = entry.get_if<Dictionary>();
    if (!record) return "记录不是字典";
    const Variant full = record->get("is_Full");
    const Variant index = record->get("Prop_Data_Index");
    const Variant hp = record->get("Prop_HP");
    const Variant path = record->get("Equipment_node_path");
    // Types are tested before any value is converted. Prop_HP is left out because an empty record
    // carries an empty string there; it is tested last, for full records.
    if (full.type() != Variant::BOOL || index.type() != Variant::STRING || path.type() != Variant::STRING)
        return "记录的键或类型不对";
    if (!full.as_bool()) return index.as_string().empty() ? String() : String("空记录带有道具");
    const GameData* data = GameData::get();
    // apply_sync_record uses GameData without a null test, so a full record must not get past this
    // line when the catalogue or the row is missing.
    if (!data || data->get_prop_row(index.as_string()).empty()) return cat("道具 ", index.as_string(), " 不在目录中");
    return count_from_zero(hp) ? String() : String("数值不是从 0 起的整数");
}
}  // namespace

// Either sign is enough: the player is marked as a client's character, or this machine is a
// client.
bool BackpackUI::on_client() const {
    const Character_basics* owner = player();
    return (owner && owner->is_Client_Character) || NetWorkManager::is_client();
}

// Decides whether the peer call now running may act on field n of this backpack; a refusal is
// logged.
bool BackpackUI::peer_request_fits(int n, const char* what, bool from_host_too) const {
    const NetWorkManager* net = NetWorkManager::get_online();
    const Character_basics* owner = player();
    const int sender = net ? net->rpc_sender() : 0;
    const int own = owner ? int(owner->get("Player_Num").as_int()) : 0;
    const bool host = net && net->is_Server;
    // On the host the sender must own the backpack: player 2 may act on player 2's fields but not
    // on player 3's. Elsewhere only the host may call, and only for requests that allow it through
    // from_host_too.
    const bool allowed = host ? sender == own : from_host_too && sender == net::NetSession::HOST_PLAYER;
    if (allowed && n >= 1 && n <= FIELD_COUNT) return true;
    log_warning(cat("拒绝玩家", sender, " 对玩家", own, " 背包的 ", what, "（栏位 ", n, "）"));
    return false;
}

// The keys and types here must match what record_fault accepts. An empty field still sends all
// four keys, and an item outside the tree sends an empty path.
Dictionary BackpackUI::sync_record(const Backpack_Field* field) const {
    if (!field->Status) return Dictionary{{"is_Full", false}, {"Prop_Data_Index", ""}, {"Prop_HP", ""}, {"Equipment_node_path", ""}};
    const auto* item = object_cast<Node>(field->Equipment_node);
    return Dictionary{{"is_Full", true},
                      {"Prop_Data_Index", field->Prop_Data_Index},
                      {"Prop_HP", int64_t(field->Prop_HP)},
                      {"Equipment_node_path", item && item->is_inside_tree() ? item->get_path() : String()}};
}

// Two changes in one millisecond still reach the clients in order.
void BackpackUI::update_backpack_net() {
    NetWorkManager* net = NetWorkManager::get_online();
    // Does nothing offline or on a client, so callers need not test for the host.
    if (!net || !net->is_Server) return;
    Array records;
    for (const Backpack_Field* field : fields()) records.push_back(sync_record(field));
    const auto* p = dynamic_cast<const Character_Player_Basic*>(player());
    const Array resources = p ? Array{p->Alloy_Stored_Num, p->Herb_Stored_Num, p->Chip_Stored_Num} : Array{0, 0, 0};
    // If the last stamp was 5000 and the clock still reads 5000, this sends 5001. An equal stamp
    // would be dropped by the receiver.
    last_sent_time_ = std::max(ticks_msec(), last_sent_time_ + 1);
    net->puppet_rpc(this, "puppet_update_backpack", Array{last_sent_time_, records, resources});
}

// Checks the whole message before any field is touched, so a bad record near the end cannot leave
// the backpack half updated.
String BackpackUI::sync_fault(const Array& backpack_list, const Array& resource_list) {
    if (backpack_list.size() != FIELD_COUNT) return cat("记录数 ", backpack_list.size(), " 不是 ", FIELD_COUNT);
    for (const Variant& entry : backpack_list)
        if (String why = record_fault(entry); !why.empty()) return why;
    if (resource_list.size() != RESOURCE_COUNTERS || !std::all_of(resource_list.begin(), resource_list.end(), count_from_zero))
        return "资源列表不是 3 个从 0 起的整数";
    return "";
}

// Replaces the client's backpack with the host's: check, drop if stale, empty the fields, refill
// them by position, then counters and panel. A rejected message leaves Last_Sync_Time alone, so it
// cannot block a later valid one.
void BackpackUI::puppet_update_backpack(int64_t sync_time, const Array& backpack_list, const Array& resource_list) {
    if (const String why = sync_fault(backpack_list, resource_list); !why.empty()) {
        log_warning(cat("背包同步消息无效，已丢弃：", why));
        return;
    }
    if (sync_time <= Last_Sync_Time) return;
    const Result<std::string> text = variant_to_json(Variant(backpack_list));
    log_info(cat("backpack_list:", text.ok() ? String(text.value) : String("?")));
    const std::vector<Backpack_Field*> all = fields();
    // set_empty keeps Equipment_node, which lets apply_sync_record compare the item now worn with
    // the one the host names.
    for (Backpack_Field* field : all) field->set_empty();
    for (size_t n = 0; n < all.size(); ++n) apply_sync_record(all[n], backpack_list[int64_t(n)].as_dictionary());
    if (auto* p = dynamic_cast<Character_Player_Basic*>(player())) {
        p->Alloy_Stored_Num = int(resource_list[0].as_int());
        p->Herb_Stored_Num = int(resource_list[1].as_int());
        p->Chip_Stored_Num = int(resource_list[2].as_int());
    }
    if (Resource_Pack* panel = resource_pack()) panel->update_resource();
    Last_Sync_Time = sync_time;
    signal_puppet_update_backpack.emit();
}

// Only a worn item of this player may be linked: a linked item is freed
// when its field empties.
Equipment_Basic* BackpackUI::own_equipment_at(const Variant& path) const {
    // The path comes from the message and could name any node. An empty path, no player, a missing
    // node or another type gives null.
    const String text = path.as_string();
    const Character_basics* owner = player();
    auto* item = !text.empty() && owner ? dynamic_cast<Equipment_Basic*>(get_node_or_null(text)) : nullptr;
    const Node* holder = item ? item->get_parent() : nullptr;
    // These three parents are the anchors anchor_for can return; a new location there needs its
    // parent added here.
    const bool own = holder && (holder == owner || holder == owner->Helmet_Position || holder == owner->Back_Position);
    return own ? item : nullptr;
}

// Brings one field and its worn item in line with the record. An item that is already the named
// one stays, a different one is taken off, and a named item not found here is made anew from the
// row.
void BackpackUI::apply_sync_record(Backpack_Field* field, const Dictionary& record) {
    const bool full = record.get("is_Full").as_bool();
    const String index = record.get("Prop_Data_Index").as_string();
    // The prop is set before any item is linked or made, since both steps read the field's index,
    // and a new item takes its charges.
    if (full) field->set_prop(index, GameData::get()->get_prop_row(index).get("Name", "").as_string(), int(record.get("Prop_HP").as_int()));
    const bool named = !record.get("Equipment_node_path").as_string().empty();
    Equipment_Basic* linked = full && named ? own_equipment_at(record.get("Equipment_node_path")) : nullptr;
    auto* live = object_cast<Equipment_Basic>(field->Equipment_node);
    // This also covers an empty record and a full one without a path: linked is null then, so a
    // live item comes off.
    if (live && live != linked) remove_equipment(field);
    if (linked) connect_equipmemt(field, linked);
    else if (full && named) equip_equipment(index, field);
}

}  // namespace ff::game
