// NetWorkManager's creation receivers and the clients' backpack requests.
// Everything in a message is a peer's word: a prop index must name a row, a
// count must fit the row, a client's object must carry its own name, and a
// refused message changes nothing.
#include "engine/core/Log.h"
#include "engine/net/NetworkId.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Airdrop_Pod_1.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Pickable_Props/Props_Pick.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"

#include <algorithm>
#include <cmath>

namespace ff::game {

namespace {

// The only scene a sender may name: the life bottle's drop.
const char* const LIFE_BOTTLE_PICK = "Prop/Drug/Assist_Life_Bottle/Life_Bottle_Pick";
// What a client may make on its own: the goods the black market pays out.
const String CLIENT_GOODS[] = {"R0", "R1", "R2", "R3", "R4", "R6"};
// Inclusive: skins 0, 1 and 2 are accepted.
constexpr int MAX_SKIN = 2;
// A delivered chick's squad slot; a pod's chick has none (-1).
constexpr int MIN_TROOP = -1;
// Inclusive as well, so a troop number from -1 to 63 passes.
constexpr int MAX_TROOP = 63;
// Messages count the fields from 0, so 0 to 8 are valid here, while BackpackUI::remove_prop is
// given 1 to 9.
constexpr int BACKPACK_FIELDS = 9;
// The order is part of the message: list[0] is stored as "Weapon" and list[1] to list[3] as the
// backpack entries. The length of this table is also the length the list must have.
const char* const LOADOUT_KEYS[] = {"Weapon", "BackPack_01", "BackPack_02", "BackPack_03"};
const String POD_NAME = "Airdrop_Pod";

// Points into All_Props itself, so use it at once and do not keep it. Null stands for no GameData,
// no such row, or a row that is not a dictionary.
const Dictionary* catalogue_row(const String& prop_index) {
    const GameData* data = GameData::get();
    const Variant* found = data ? data->All_Props.find(prop_index) : nullptr;
    return found ? found->get_if<Dictionary>() : nullptr;
}

Node* current_level() {
    Global* global = Global::get();
    return global ? global->get_current_scene() : nullptr;
}

// The caller has already checked every value. The sender's text id is appended to the chick's own
// name, and land_delivered runs only once the chick is in the level.
void deliver_by_parachute(Node& level, const String& text_id, const Dictionary& record, int skin, int troop,
                          int owner, Vector2 position) {
    Character_Chick* chick = Character_Chick::make_delivered(troop, owner);
    if (!chick) return;
    if (!net::add_network_child(level, chick, chick->Name + text_id)) {
        chick->free();
        return;
    }
    chick->land_delivered(position, record, skin);
}

// The pod's landing and opening are its sender's word.
void deliver_by_pod(Node& level, const String& text_id, const Dictionary& record, int owner, Vector2 position) {
    // Owner and loadout are set before the pod enters the tree, the position after it, because a
    // global position depends on the parent.
    auto* pod = SceneRegistry::get().instance_as<Airdrop_Pod_1>(Airdrop_Pod_1::SCENE);
    if (!pod) return;
    pod->Owner_Player = owner;
    pod->set_chick(record);
    if (!net::add_network_child(level, pod, POD_NAME + text_id)) {
        pod->free();
        return;
    }
    pod->set_global_position(position);
}

}  // namespace

// Only writes the log line. The caller still has to return by itself.
void NetWorkManager::refuse(const char* what, const String& why) const {
    log_warning(cat("拒绝来自 ", peer_label(), " 的 ", what, "：", why));
}

// A sender of 0 is a call made on this machine and may name any player; a remote sender may name
// only itself.
bool NetWorkManager::sender_is(int player, const char* what) const {
    const int sender = rpc_sender();
    if (sender == 0 || player == sender) return true;
    refuse(what, cat("玩家编号 ", player, " 不是发送者自己"));
    return false;
}

// "<n>_<the sender's character name>": ids drawn on two machines never meet.
bool NetWorkManager::client_spawn_id(const String& text_id, const char* what) const {
    const int sender = rpc_sender();
    const Node* body = character_of(sender);
    // Empty when the sender has no character, and then the test below fails for a remote call
    // whatever the id looks like.
    const String suffix = body ? "_" + body->get_name() : String();
    const size_t cut = text_id.find('_');
    // Digits, then exactly the suffix. With a character named "Ann", "17_Ann" passes: the first
    // underscore and the first non-digit are both at 2. "_Ann" fails because cut is 0, and
    // "1a_Ann" because the first non-digit is at 1.
    const bool numbered = cut != String::npos && cut > 0 &&
                          text_id.find_first_not_of("0123456789") == cut && text_id.substr(cut) == suffix;
    if (sender == 0 || (body && numbered)) return true;
    refuse(what, cat("编号 ", text_id, " 不是发送者的"));
    return false;
}

// An empty dictionary means refused, and the reason is already logged, so callers just return. A
// row counts only if it has a Pick_Path to make the object from.
Dictionary NetWorkManager::checked_row(const String& prop_index, const char* what) const {
    const Dictionary* row = catalogue_row(prop_index);
    if (row && !row->get("Pick_Path", "").as_string().empty()) return *row;
    refuse(what, cat("道具 ", prop_index, " 没有拾取物"));
    return {};
}

// The range is 0 to the row's stack rule, both included. Each way of failing logs its own reason,
// so the caller adds none.
bool NetWorkManager::prop_hp_fits(const String& prop_index, int prop_hp, const char* what) const {
    const Dictionary row = checked_row(prop_index, what);
    if (row.empty()) return false;
    if (prop_hp >= 0 && prop_hp <= BackpackUI::stack_rule(row)) return true;
    refuse(what, cat("道具 ", prop_index, " 的数值 ", prop_hp, " 超出范围"));
    return false;
}

// Goes from player to character to the backpack id it holds. Null is logged here already,
// whichever step failed.
BackpackUI* NetWorkManager::backpack_of(int player, const char* what) const {
    const Character_Player_Basic* body = character_of(player);
    auto* pack = body ? object_cast<BackpackUI>(body->Backpack) : nullptr;
    if (!pack) refuse(what, cat("玩家", player, " 没有背包"));
    return pack;
}

// The type of the id picks the rules: an integer is the host's number and may name any prop with a
// Pick_Path, anything else is treated as a client's text id and is held to CLIENT_GOODS. Every
// test that needs no node comes before one is made.
void NetWorkManager::instance_prop(const Variant& id, const String& prop_index, int prop_hp, Vector2 position) {
    const char* what = "instance_prop";
    const int sender = rpc_sender();
    const bool host_id = id.type() == Variant::INT;
    if (host_id && sender != 0 && sender != net::NetSession::HOST_PLAYER) {
        refuse(what, "数字编号只接受主机的调用");
        return;
    }
    if (!host_id && std::find(std::begin(CLIENT_GOODS), std::end(CLIENT_GOODS), prop_index) == std::end(CLIENT_GOODS)) {
        refuse(what, cat("客户端只能生成买到的资源，不能生成 ", prop_index));
        return;
    }
    // Checked before the spawn, so a refused count leaves no object behind and uses up no number.
    if (!prop_hp_fits(prop_index, prop_hp, what)) return;
    Node* made = host_id ? instance_pick(id.as_int(), prop_index, position)
                         : instance_client_pick(id, prop_index, position, what);
    // A failed spawn gives null here, and the cast of null is null, so the count is simply not
    // set.
    if (auto* item = dynamic_cast<Props_Pick*>(made)) item->Prop_HP = prop_hp;
}

// The client half of instance_prop, which has already checked the goods and the count. Returns the
// placed object, or null with nothing left in the level.
Node* NetWorkManager::instance_client_pick(const Variant& id, const String& prop_index, Vector2 position,
                                           const char* what) {
    const String name = spawn_name(id, "Prop", what);
    Node* level = current_level();
    // spawn_name has logged the reason already.
    if (name.empty()) return nullptr;
    if (!position.is_finite() || !level) {
        refuse(what, "位置无效或没有当前场景");
        return nullptr;
    }
    const String scene = checked_row(prop_index, what).get("Pick_Path", "").as_string();
    auto* goods = dynamic_cast<Node2D*>(SceneRegistry::get().instance(scene));
    if (!goods) return nullptr;
    if (!net::add_network_child(*level, goods, name)) {
        goods->free();
        return nullptr;
    }
    goods->set_global_position(position);
    return goods;
}

// The supply is either the life bottle's scene path or a prop index. Any other text is looked up
// in the catalogue, so a sender cannot have a scene of its own choice loaded.
void NetWorkManager::instance_supply(const String& text_id, const String& supply, Vector2 position) {
    if (!client_spawn_id(text_id, "instance_supply")) return;
    String scene = supply;
    if (supply != LIFE_BOTTLE_PICK) {
        const Dictionary row = checked_row(supply, "instance_supply");
        if (row.empty()) return;
        scene = row.get("Pick_Path").as_string();
    }
    Node* level = current_level();
    if (!position.is_finite() || !level) {
        refuse("instance_supply", "位置无效或没有当前场景");
        return;
    }
    Node* goods = SceneRegistry::get().instance(scene);
    if (!goods) return;
    if (!net::add_network_child(*level, goods, text_id)) {
        goods->free();
        return;
    }
    // Placed first, so that set_parachute already finds the goods where they are to come down.
    // Goods without that method just appear at the position.
    if (auto* at = dynamic_cast<Node2D*>(goods)) at->set_global_position(position);
    if (goods->has_method("set_parachute")) goods->call("set_parachute");
}

// Every argument is checked before any node is made. The delivery code then picks the way down:
// "D1" brings a pod, "D0" a parachute.
void NetWorkManager::instance_chick_delivery(const String& text_id, int skin, int troop, const String& delivery,
                                             const Array& list, Vector2 position) {
    const char* what = "instance_chick_delivery";
    if (!client_spawn_id(text_id, what)) return;
    // Starts false when the list is not exactly four long, and then the loop never runs. The first
    // unfit item ends the loop too; the half-filled record is dropped with the refusal below.
    bool loadout = list.size() == int64_t(std::size(LOADOUT_KEYS));
    Dictionary record;
    for (int64_t i = 0; loadout && i < list.size(); ++i) {
        loadout = Character_Chick::equipment_fits(list[i]);
        record.set(LOADOUT_KEYS[i], list[i]);
    }
    Node* level = current_level();
    const bool known = delivery == "D0" || delivery == "D1";
    if (skin < 0 || skin > MAX_SKIN || troop < MIN_TROOP || troop > MAX_TROOP || !loadout || !known ||
        !position.is_finite() || !level) {
        refuse(what, cat("皮肤 ", skin, "、编队 ", troop, "、送达方式 ", delivery, "、装备或位置无效"));
        return;
    }
    // A local call has no sender, so the owner is this machine's own player.
    const int owner = rpc_sender() == 0 ? My_Player_Num : rpc_sender();
    // Skin and troop go only to the parachute; the pod gets just the record and the owner.
    if (delivery == "D1")
        deliver_by_pod(*level, text_id, record, owner, position);
    else
        deliver_by_parachute(*level, text_id, record, skin, troop, owner, position);
}

// A host's number names the object as the host named its own; a client's
// text id is the name itself.
String NetWorkManager::spawn_name(const Variant& id, const String& base, const char* what) {
    // Returns an empty string when the id is refused, with the reason logged. The base name is
    // used only for the host's numbers.
    if (id.type() == Variant::INT) {
        const int sender = rpc_sender();
        const int64_t nid = id.as_int();
        // The insert stands last so that a number refused for its sender or sign is not recorded.
        // The first 12 is stored and named; a second 12 finds it taken and is refused, so a
        // repeated message makes no second object.
        if ((sender != 0 && sender != net::NetSession::HOST_PLAYER) || nid <= 0 || !instanced_ids_.insert(nid).second) {
            refuse(what, cat("编号 ", nid, " 无效"));
            return {};
        }
        return net::network_name(base, nid);
    }
    // An id of any other type becomes empty here and is refused as such.
    const String text_id = id.type() == Variant::STRING ? id.as_string() : String();
    if (text_id.empty()) {
        refuse(what, "编号无效");
        return {};
    }
    return client_spawn_id(text_id, what) ? text_id : String();
}

// A remote sender can call a pod only for itself, and its character must exist, because the pod is
// handed that body at the end.
void NetWorkManager::instance_Airdrop_Pod(const Variant& id, int player, Vector2 position) {
    const char* what = "instance_Airdrop_Pod";
    if (!sender_is(player, what)) return;
    Character_Player_Basic* body = character_of(player);
    Node* level = current_level();
    if (!body || !position.is_finite() || !level) {
        refuse(what, cat("玩家", player, " 或位置无效"));
        return;
    }
    // Comes after the checks above because spawn_name uses up the host's number: a message refused
    // earlier must not burn it.
    const String name = spawn_name(id, "Airdrop_Pod", what);
    if (name.empty()) return;
    auto* pod = SceneRegistry::get().instance_as<Airdrop_Pod_1>(Airdrop_Pod_1::SCENE);
    if (!pod) return;
    if (!net::add_network_child(*level, pod, name)) {
        pod->free();
        return;
    }
    pod->set_global_position(position);
    pod->set_player_revive(body);
}

// On a client this only passes a local call on to the host; a call that came over the network is
// dropped there. On the host it makes the object first and then tells the clients.
void NetWorkManager::master_instance_node(const String& prop_index, Vector2 position) {
    const char* what = "master_instance_node";
    if (is_client()) {
        if (rpc_sender() == 0) master_rpc(this, what, Array{prop_index, position});
        return;
    }
    // A client buys from its own unlock lists, which the host does not
    // hold: the host checks only that a shop sells the row at all.
    const GameData* data = GameData::get();
    // Turns true at the first row with this Prop_Index in any shop list and stays true. Without
    // GameData nothing counts as sold.
    bool sold = false;
    if (data)
        for (const Array* list : {&data->All_Weapon_List, &data->All_Ammo_List, &data->All_Armor_List,
                                  &data->All_Warhead_List, &data->All_Equipment_List, &data->All_Medicine_List,
                                  &data->All_Ed_Prop_List})
            for (const Variant& row : *list) sold = sold || row.as_dictionary().get("Prop_Index") == Variant(prop_index);
    // checked_row runs only for a sold prop and logs its own refusal, so the message below is
    // needed only when the prop is not sold.
    if (!sold || checked_row(prop_index, what).empty()) {
        if (!sold) refuse(what, cat("道具 ", prop_index, " 不在商店的商品中"));
        return;
    }
    const int64_t nid = new_nid();
    // If the host could not make the object, nothing is sent, so clients never hold one the host
    // lacks. They receive the same number the host used.
    if (!instance_pick(nid, prop_index, position)) return;
    puppet_rpc(this, "instance_node", Array{nid, prop_index, position});
}

// Runs on the host and fills only the sender's own backpack. It takes the row straight from the
// catalogue, since no object is made and a Pick_Path is not needed.
void NetWorkManager::master_pick_prop(int player, const String& prop_index, int prop_hp) {
    const char* what = "master_pick_prop";
    if (!is_Server || !sender_is(player, what)) return;
    const Dictionary* row = catalogue_row(prop_index);
    if (!row || prop_hp < 0 || prop_hp > BackpackUI::stack_rule(*row)) {
        refuse(what, cat("道具 ", prop_index, " 或数值 ", prop_hp, " 无效"));
        return;
    }
    // As saved, not as picked up: a locker's stack comes back whole.
    if (BackpackUI* pack = backpack_of(player, what)) pack->restore_saved_prop(prop_index, prop_hp);
}

void NetWorkManager::master_remove_prop(int player, int field) {
    const char* what = "master_remove_prop";
    if (!is_Server || !sender_is(player, what)) return;
    if (field < 0 || field >= BACKPACK_FIELDS) {
        refuse(what, cat("背包格 ", field, " 无效"));
        return;
    }
    BackpackUI* pack = backpack_of(player, what);
    // From the message's count to the backpack's: field 0 becomes 1 and field 8 becomes 9.
    if (pack) pack->remove_prop(field + 1);
}

// The snapshot holds deep copies, so play after the save does not alter it. Without GameData the
// earlier snapshot stays.
void NetWorkManager::save_data() {
    const GameData* data = GameData::get();
    if (!data) return;
    Online_Save_Data = Dictionary{{"NEWS_Dic_Net", data->NEWS_Dic_Net.duplicate(true)},
                                  {"NPC_Unlock_State_Net", data->NPC_Unlock_State_Net.duplicate(true)},
                                  {"Delivery_Prop_List_Net", data->Delivery_Prop_List_Net.duplicate(true)},
                                  {"Player_Info", Player_Info.duplicate(true)}};
}

// Names come back only for players still here: one who left stays gone.
void NetWorkManager::load_save() {
    GameData* data = GameData::get();
    if (!data || Online_Save_Data.empty()) {
        log_info("没有联机存档数据可恢复");
        return;
    }
    // Copied again on the way back, so the snapshot stays untouched and can be loaded more than
    // once.
    data->NEWS_Dic_Net = Online_Save_Data.get("NEWS_Dic_Net").as_dictionary().duplicate(true);
    data->NPC_Unlock_State_Net = Online_Save_Data.get("NPC_Unlock_State_Net").as_dictionary().duplicate(true);
    data->Delivery_Prop_List_Net = Online_Save_Data.get("Delivery_Prop_List_Net").as_dictionary().duplicate(true);
    const Dictionary saved = Online_Save_Data.get("Player_Info").as_dictionary();
    // Walks the present players, not the saved ones. With 1, 2, 3 saved and 1, 3, 4 here, 1 and 3
    // get their records back, 4 keeps its present one and 2 is not added.
    for (const Variant& key : Player_Info.keys())
        if (saved.has(key)) Player_Info.set(key, saved.get(key).as_dictionary().duplicate(true));
    // A client restores only its own state; the host also sends it on.
    if (!is_Server) return;
    puppet_rpc(data, "puppet_set_net_NEWS", Array{data->NEWS_Dic_Net});
    send_player_info();
}

// Frees the other players' characters and keeps this machine's own, which goes back to the host's
// number. The list itself is not cleared here.
void NetWorkManager::release_players() {
    for (const Variant& key : Network_Player_List.keys()) {
        Character_Player_Basic* body = character_of(key);
        if (body && body->is_Network_Player) body->queue_free();
        if (body && !body->is_Network_Player) body->Player_Num = net::NetSession::HOST_PLAYER;
    }
}

}  // namespace ff::game
