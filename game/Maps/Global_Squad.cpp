// Global's squad between rooms: recording the squad at a rest area,
// re-creating it one chick a frame in the next room, and the locators with
// which players mark a place.
#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/Skill_UI/Skill_Locator.h"

namespace ff::game {

namespace {
// Entry i names the record key for backpack slot i, so the order here is the slot order, and the
// limit of 3 in follower_record matches the three entries.
constexpr const char* BACKPACK_KEYS[] = {"BackPack_01", "BackPack_02", "BackPack_03"};

// Null both when the chick holds no WeaponSystem and when that system holds no gun, so callers
// test one pointer for either case.
Gun_basic* current_gun(const Character_basics& chick) {
    auto* weapons = object_cast<WeaponSystem>(chick.Gun);
    return weapons ? weapons->Gun : nullptr;
}

// Only a Variant of type INT is taken. A missing key or a value of another type, such as the text
// "30", gives the fallback instead of being converted.
int64_t int_or(const Dictionary& record, const char* key, int64_t fallback) {
    const Variant v = record.get(key);
    return v.type() == Variant::INT ? v.as_int() : fallback;
}
}  // namespace

// Starts from a full set of defaults and overwrites what the chick really has, so a reader finds
// each key present. A node that is not a chick returns the defaults untouched.
Dictionary Global::follower_record(Node* node) {
    Dictionary record{{"HP", 3},          {"Skin", 0},        {"Weapon", ""},
                      {"BackPack_01", "0"}, {"BackPack_02", "0"}, {"BackPack_03", "0"},
                      {"Warhead_Equipped", false}, {"Warhead_Type", ""}, {"Warhead_HP", 30}};
    auto* chick = dynamic_cast<Character_Chick*>(node);
    if (!chick) return record;
    record.set("HP", chick->Current_Health);
    record.set("Skin", chick->Current_Skin);
    const Gun_basic* gun = current_gun(*chick);
    // An unarmed chick is written as "0", which differs from the empty default left for a node
    // that is not a chick.
    record.set("Weapon", gun ? gun->Weapon_Index : String("0"));
    if (chick->Equip_Manager) {
        const Array& worn = chick->Equip_Manager->Prop_List;
        // Slots keep their place: with an item, a gap and another item, BackPack_01 and
        // BackPack_03 are filled and BackPack_02 stays "0". Anything past the third entry is not
        // recorded.
        for (int64_t i = 0; i < worn.size() && i < 3; ++i)
            if (const Object* item = worn.get(i).as_object())
                record.set(BACKPACK_KEYS[i], item->get("Prop_Data_Index").as_string());
    }
    if (gun && gun->Warhead_Equipped) {
        record.set("Warhead_Equipped", true);
        record.set("Warhead_Type", gun->Warhead_Type);
        record.set("Warhead_HP", gun->Warhead_HP);
    }
    return record;
}

// An empty squad at a rest area keeps the one recorded earlier in the mission.
void Global::save_follower_list(Node* node) {
    auto* player = dynamic_cast<Character_Player_Basic*>(node);
    // Clients record nothing. This return comes before any write, so an earlier squad and its flag
    // stay as they were.
    if (NetWorkManager::is_client() || !player || player->FollowerList.empty()) return;
    Array records;
    for (int64_t i = 0; i < player->FollowerList.size(); ++i)
        if (Node* chick = dynamic_cast<Node*>(player->FollowerList.get(i).as_object()))
            records.push_back(follower_record(chick));
    Player_has_Follower = true;
    // Replaces the earlier squad of this player number only; squads stored under other numbers are
    // kept.
    Follower_List.set(player->Player_Num, records);
    log_info(cat("小鸡队伍已保存", Variant(Follower_List).as_string()));
}

void Global::load_chick() {
    if (!is_In_Mission_Map || !Player_has_Follower) return;
    spawn(load_chick_task());
}

Task Global::load_chick_task() {
    // A copy: a rest area may record a new squad while this one is coming in.
    const Dictionary squads = Follower_List.duplicate(true);
    for (const Variant& player_num : squads.keys()) {
        const Array records = squads.get(player_num).as_array();
        for (int64_t i = 0; i < records.size(); ++i) {
            const Dictionary record = records.get(i).as_dictionary();
            // Asked before anything is created, so a player who has left gets no chick. The
            // question is repeated after the wait, because the commander may go during that frame.
            if (!squad_commander(player_num)) continue;
            Node* made = create_recorded_chick(record);
            if (!made) continue;
            // The id is kept across the wait instead of the pointer, since the chick may be freed
            // before the next frame. Looking the id up again then gives null, not a dangling
            // pointer.
            const ObjectId id = made->get_instance_id();
            co_await next_frame();
            auto* chick = object_cast<Character_Chick>(id);
            Node* commander = squad_commander(player_num);
            if (!chick || !commander) continue;
            // The warhead goes on after the wait, once the gun from set_equipment can be found
            // through the chick. The recorded HP is used, or 30 if it is not an integer.
            if (record.get("Warhead_Equipped") == Variant(true))
                if (auto* weapons = object_cast<WeaponSystem>(chick->Gun))
                    weapons->equip_warhead(record.get("Warhead_Type").as_string(),
                                           int(int_or(record, "Warhead_HP", 30)), 1);
            chick->set_skin(record.get("Skin"));
            if (NetWorkManager* net = NetWorkManager::get_online()) {
                // The new id is appended to the chick's name and also sent in the message, so both
                // sides can refer to the same chick: the id 12 makes a name ending in 12.
                const int64_t nid = net->new_nid();
                chick->set_name(cat(chick->Name, nid));
                // Sent after the skin and health are restored, because the arguments are read from
                // the chick at this moment. The whole record goes along for the equipment.
                net->puppet_rpc(net, "instance_chick",
                                Array{nid, chick->Current_Skin, chick->Current_Health, record,
                                      chick->get_global_position()});
            }
            // The commander is stored before the follow state is entered, so the state starts with
            // a leader already known.
            chick->Commander = commander->get_instance_id();
            chick->enter_Follow_state();
        }
    }
    log_info("已生成小鸡跟随队伍");
}

// Online every squad is led by the network player of its number.
Node* Global::squad_commander(const Variant& player_num) {
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net) return get_player();
    auto* commander = dynamic_cast<Node*>(net->Network_Player_List.get(player_num).as_object());
    if (!commander) log_warning(cat("玩家 ", player_num.as_string(), " 已不在游戏中，跳过其小鸡"));
    return commander;
}

// Null when there is no scene, no local player or no instance. The chick appears at the local
// player's position, also when another player will command it.
Node* Global::create_recorded_chick(const Dictionary& record) {
    Node* scene = get_current_scene();
    Character_Player_Control* player = get_player();
    if (!scene || !player) return nullptr;
    auto* chick = SceneRegistry::get().instance_as<Character_Chick>(Chick_Path);
    if (!chick) return nullptr;
    // The record alone decides the gun.
    chick->Has_Initial_Weapon = false;
    scene->add_child(chick);
    chick->set_global_position(player->get_global_position());
    // A saved hotel overrides the recorded health with one fixed value. Otherwise the recorded HP
    // counts, and a record without an integer HP falls back to the chick's own Health.
    chick->Current_Health = has_Hotel_Saved ? HOTEL_CHICK_HEALTH : int(int_or(record, "HP", chick->Health));
    chick->set_equipment(record);
    return chick;
}

// ---- locators ------------------------------------------------------------------------

Node* Global::locator_for(int player_num, const char* log_line) {
    // One locator per player number: while the stored one can still be found it is returned as it
    // is, and nothing is created or logged.
    if (auto* kept = dynamic_cast<Node*>(Locator_Dic.get(player_num).as_object())) return kept;
    Node* scene = get_current_scene();
    auto* locator = scene ? SceneRegistry::get().instance_as<Skill_Locator>(Locator_Path) : nullptr;
    if (!locator) {
        log_warning("没有当前场景，定位器不生成");
        return nullptr;
    }
    // The number is set before the locator joins the scene, so it already knows its player when it
    // enters.
    locator->Player_Num = player_num;
    scene->add_child(locator);
    Locator_Dic.set(player_num, Variant(static_cast<Object*>(locator)));
    log_info(cat(log_line, Variant(Locator_Dic).as_string()));
    return locator;
}

Node* Global::generate_locator() {
    NetWorkManager* net = NetWorkManager::get_online();
    // Offline play uses the key 0, outside the range 1 to 4 that the network handler accepts.
    const int player_num = net ? net->My_Player_Num : 0;
    auto* locator = dynamic_cast<Skill_Locator*>(locator_for(player_num, "已生成定位器："));
    if (!locator) return nullptr;
    if (net) net->remote_rpc(this, "remote_generate_locator_network", Array{player_num});
    locator->activate();
    return locator;
}

// Only a player's own machine may raise that player's locator.
void Global::remote_generate_locator_network(int player_num) {
    const NetWorkManager* net = NetWorkManager::get();
    const int sender = net ? net->rpc_sender() : 0;
    // Without a network manager the sender is 0, which no number from 1 to 4 can equal, so the
    // request is dropped. Likewise sender 2 asking for locator 3 is refused.
    if (player_num < 1 || player_num > 4 || player_num != sender) {
        log_warning(cat("定位器请求的玩家编号无效：", player_num, "（发送者 ", sender, "），丢弃"));
        return;
    }
    // Uses the same lookup as the local path, so a repeated request activates the existing locator
    // again and adds no second one.
    if (auto* locator = dynamic_cast<Skill_Locator*>(locator_for(player_num, "已生成的定位器：")))
        locator->activate();
}

}  // namespace ff::game
