// Saving of GameData: the save record built from the live state, written to
// "saves/<name>" in the user folder, and read back for the save list. A write
// replaces the old file only once the new one is whole on disk.
#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Utf8.h"
#include "engine/io/VariantJson.h"
#include "engine/platform/Clock.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "game/UI/PlayerUI.h"

#include <algorithm>

namespace ff::game {
namespace {

// Turns the live game state into one save record, writes it as JSON, and reads such files back.
// The record starts as a duplicate of Empty_Save_Data, whose nested dictionaries also give the
// part builders their keys; get_save_date fills it into Save_Data, and save_game then passes it to
// write_save_file. A new game goes through new_save, which sets Current_Save_Name first because
// the record and the file name are both taken from it. Reading is separate: read_save_file returns
// a dictionary and leaves the live state alone. The last part copies assist levels into
// Upgrade_State and hands them to the player.
Dictionary frozen(Dictionary d) {
    d.make_read_only();
    return d;
}

Dictionary all_false(std::initializer_list<const char*> keys) {
    Dictionary d;
    for (const char* k : keys) d.set(k, false);
    return d;
}

Dictionary all_zero(std::initializer_list<const char*> keys) {
    Dictionary d;
    for (const char* k : keys) d.set(k, 0);
    return d;
}

// Used twice: build_save_template gives each name an empty array, and get_save_date fills it
// through Node::get. An entry added here is covered in both places, but must also be the name of a
// property that Node::get can find.
const char* const UNLOCK_ARRAYS[] = {"Weapon_Shop_Unlock_Weapon_Array",      "Weapon_Shop_Unlock_Ammo_Array",
                                     "Weapon_Shop_Unlock_Armor_Array",       "VictorProp_Shop_Unlock_Warhead_Array",
                                     "VictorProp_Shop_Unlock_Equipment_Array", "Ed_Pharmacy_Unlock_Drug_Array",
                                     "Ed_Pharmacy_Unlock_Prop_Array",        "Delivery_Equipment_Unlock_Array"};

// The nesting of a parsed value; the codec has bounded it already.
int json_depth(const Variant& v) {
    // Stays 0 for an empty container, so [] has depth 1 while a plain number has depth 0. For
    // {"a": [1]} the number gives 0, the array 1 and the dictionary 2.
    int inner = 0;
    if (const Array* a = v.get_if<Array>())
        for (const Variant& item : *a) inner = std::max(inner, json_depth(item));
    if (const Dictionary* d = v.get_if<Dictionary>())
        for (const auto& [key, item] : d->items()) inner = std::max(inner, json_depth(item));
    return v.is<Array>() || v.is<Dictionary>() ? inner + 1 : 0;
}

// Null both before Global exists and while it has no player. The record builders test the result
// and carry on with template values, so a save can be built without a player.
Character_Player_Control* local_player() {
    Global* global = Global::get();
    return global ? global->get_player() : nullptr;
}

}  // namespace

// Property-style lookups of the members saved under the same names.
void GameData::bind_saves(ClassInfo& c) {
    c.property("Save_Dir", &GameData::Save_Dir);
    c.property("Empty_Save_Data", &GameData::Empty_Save_Data);
    c.property("Last_Base_SaveData", &GameData::Last_Base_SaveData);
    c.property("Date", &GameData::Date);
    c.property("Current_Load_Save_Data", &GameData::Current_Load_Save_Data);
    c.property("Load_Step", &GameData::Load_Step);
    c.method("update_upgrade_state", &GameData::update_upgrade_state, CALL_SCRIPT);
    c.method("new_save", &GameData::new_save, CALL_SCRIPT);
    c.method("save_game", &GameData::save_game, CALL_SCRIPT);
    c.method("save_game_hotel", &GameData::save_game_hotel, CALL_SCRIPT);
    c.method("get_save_date", &GameData::get_save_date, CALL_SCRIPT);
    c.method("read_save_file", &GameData::read_save_file, CALL_SCRIPT);
    c.method("load_game", &GameData::load_game, CALL_SCRIPT);
    c.method("load_save_data", &GameData::load_save_data, CALL_SCRIPT);
    c.method("load_save", &GameData::load_save, CALL_SCRIPT);
    c.method("load_game_complete", &GameData::load_game_complete, CALL_SCRIPT);
    c.signal("load_game_complete", &GameData::signal_load_game_complete);
}

// Lists the keys of a record with their starting values, so a save has them even where no live
// object supplies one. Keys under NPC_State and Intelligence double as property names for
// npc_state_record and intelligence_record. The result is frozen, so a writer has to duplicate it
// first.
Dictionary GameData::build_save_template() {
    Dictionary t;
    t.set("Name", "");
    t.set("Date", Dictionary());
    for (const char* k : {"Jungle_Threat_Level", "Factory_Threat_Level", "Mountains_Threat_Level", "City_Threat_Level"})
        t.set(k, 0);
    t.set("Level_Statistics", all_zero({"Enemy_Kill_Number", "Beast_Card_Num", "Coin_Spent", "Coin_Obtained",
                                        "Diamond_Spent", "Diamond_Obtained", "Alloy_Obtained", "Herb_Obtained",
                                        "Chip_Obtained"}));
    t.set("NPC_State", all_false({"SheepGeorge_Has_Meet", "SheepGeorge_Mission_Completed", "PigSally_Unlocked",
                                  "PigSally_Has_Meet", "Victor_Unlocked", "Victor_Has_Meet", "Ed_Unlocked",
                                  "Ed_Has_Meet", "WhiteStork_Has_Meet"}));
    t.set("Upgrade_State", all_zero({"Assist_Weapon_Slot_Upgrade", "Assist_Alloy_Resource_Pack",
                                     "Assist_Herb_Resource_Pack", "Assist_Chip_Resource_Pack"}));
    for (const char* k : {"Money", "Kill_Num", "Beast_Card_Num", "Alloy", "Chip", "Herb", "Diamond"}) t.set(k, 0);
    for (const char* k : UNLOCK_ARRAYS) t.set(k, Array());
    for (const char* k : {"Victor_Available_Assist", "PigSally_Available_Assist", "ToadEd_Available_Assist"})
        t.set(k, Array());
    t.set("Locker_Prop_List", Array{Dictionary{{"Prop_Index", "S3"}, {"Prop_HP", 1}}});
    for (const char* k : {"Bar_VIP", "Item_Selection_With_Mouse_Wheel", "Stone_Giant_Relic_Obtained"}) t.set(k, false);
    t.set("Chick_Skill_List", Dictionary());
    t.set("Delivery_Prop_List", Array());
    t.set("Intelligence", Dictionary{{"Intelligence_New_List", Array()},
                                     {"Intelligence_Unlocked_List", Array()},
                                     {"Sundries_List", Array()},
                                     {"First_Mission_Has_been_completed", false},
                                     {"Current_Unlocked_Main_Mission_List", Array()},
                                     {"Intelligence_Gather_Jungle_Unlocked", false},
                                     {"Intelligence_Gather_Factory_Unlocked", false},
                                     {"Intelligence_Gather_City_Unlocked", false},
                                     {"Intelligence_Gather_Mountain_Unlocked", false}});
    t.set("NEWS", Dictionary{{"Sell_Intelligence", false},
                             {"Intelligence_Price", 5000},
                             {"Today_Price_Fix_Dic", unit_price_fix()},
                             {"Tomorrow_Price_Fix_Dic", unit_price_fix()},
                             {"Today_NEWS_List", Array()}});
    t.set("Player", Dictionary{{"Health", 5},
                               {"Ex_HP", 0},
                               {"Current_Skin_Index", 0},
                               {"Props", Array()},
                               {"Weapons", Array()},
                               {"Weapons_Magazine", 0}});
    t.set("Mission_State", Dictionary{{"In_Mission", false}, {"Mission_Name", ""}, {"Mission_Step", 0}});
    return frozen(t);
}

// ---- the record's parts ----

Dictionary GameData::level_statistics_record() const {
    // Counters whose source is absent keep the template's 0. As local_player also goes through
    // Global, no Global leaves all nine at 0, while a missing player still leaves the first two
    // live.
    Dictionary s = Empty_Save_Data.get("Level_Statistics").as_dictionary().duplicate(true);
    if (const Global* global = Global::get()) {
        s.set("Enemy_Kill_Number", global->Enemy_Kill_Number);
        s.set("Beast_Card_Num", global->Beast_Card_Num);
    }
    if (const Character_Player_Control* p = local_player()) {
        s.set("Coin_Spent", p->Coin_Spent);
        s.set("Coin_Obtained", p->Coin_Obtained);
        s.set("Diamond_Spent", p->Diamond_Spent);
        s.set("Diamond_Obtained", p->Diamond_Obtained);
        s.set("Alloy_Obtained", p->Alloy_Stored_Num);
        s.set("Herb_Obtained", p->Herb_Stored_Num);
        s.set("Chip_Obtained", p->Chip_Stored_Num);
    }
    return s;
}

// Each flag under its own name, read by name so the order is the template's.
Dictionary GameData::npc_state_record() const {
    Dictionary s = Empty_Save_Data.get("NPC_State").as_dictionary().duplicate(true);
    for (const Variant& key : s.keys()) s.set(key, Node::get(key.as_string()));
    return s;
}

// Reads each template key as a property, like npc_state_record, but these values include lists.
// Lists are duplicated so that a later change to the live one does not alter a record already
// built.
Dictionary GameData::intelligence_record() const {
    Dictionary s = Empty_Save_Data.get("Intelligence").as_dictionary().duplicate(true);
    for (const Variant& key : s.keys()) {
        const Variant value = Node::get(key.as_string());
        s.set(key, value.is<Array>() ? Variant(value.get<Array>().duplicate(true)) : value);
    }
    return s;
}

// Outside a running mission the template's values stand: In_Mission false, an empty name and step
// 0. The runner can exist without a mission, so Mission_Activated is tested as well as the
// pointer.
Dictionary GameData::mission_state_record() const {
    Dictionary s = Empty_Save_Data.get("Mission_State").as_dictionary().duplicate(true);
    const Global* global = Global::get();
    const Mission_System* runner = global ? global->Mission_System : nullptr;
    if (runner && runner->Mission_Activated) {
        s.set("In_Mission", true);
        s.set("Mission_Name", runner->Current_Mission_Name);
        s.set("Mission_Step", runner->Current_Step);
    }
    return s;
}

namespace {
// One row per full field that names a prop, in field order.
Array backpack_rows(const Character_Player_Control& p) {
    Array rows;
    // A Backpack that does not cast to BackpackUI gives an empty list, not an error. Rows carry no
    // field number: if only the first and fourth fields are full, the result is two rows in that
    // order.
    const auto* backpack = object_cast<BackpackUI>(p.Backpack);
    if (!backpack) return rows;
    for (const Backpack_Field* f : backpack->fields())
        if (f->Status && !f->Prop_Data_Index.empty())
            rows.push_back(Dictionary{{"Index", f->Prop_Data_Index}, {"Prop_HP", f->Prop_HP}});
    return rows;
}

// One row per slot that holds a gun, in slot order: an empty slot leaves no gap.
Array weapon_rows(const WeaponSystem* weapons) {
    Array rows;
    // Slots count from 1 to 3. The pointer is part of the loop test, so a null weapons ends the
    // loop before slot_gun is called. With guns in slots 1 and 3 there are two rows, and the slot
    // number is not stored.
    for (int slot = 1; weapons && slot <= 3; ++slot) {
        const Gun_basic* gun = weapons->slot_gun(slot);
        if (!gun) continue;
        rows.push_back(Dictionary{{"Index", gun->Weapon_Index},
                                  {"Has_Warhead", gun->Warhead_Equipped},
                                  {"Warhead_Type", gun->Warhead_Type},
                                  {"Warhead_HP", gun->Warhead_HP}});
        log_info(cat("保存武器：", gun->Weapon_Index, " 弹头 ", gun->Warhead_Type));
    }
    return rows;
}
}  // namespace

// The skin index belongs to GameData and is saved even without a player; the other values need
// one. A player whose Gun is not a WeaponSystem still gets health and props saved, with an empty
// weapon list and a magazine count of 0.
Dictionary GameData::player_record() const {
    Dictionary s = Empty_Save_Data.get("Player").as_dictionary().duplicate(true);
    s.set("Current_Skin_Index", Current_Skin_Index);
    const Character_Player_Control* p = local_player();
    if (!p) return s;
    const auto* weapons = object_cast<WeaponSystem>(p->Gun);
    s.set("Health", p->Current_Health);
    s.set("Ex_HP", p->Excess_Health);
    s.set("Props", backpack_rows(*p));
    s.set("Weapons", weapon_rows(weapons));
    s.set("Weapons_Magazine", weapons ? weapons->Magazine_Amount : 0);
    return s;
}

// ---- building and writing ----

void GameData::get_save_date() {
    // Replacing the whole record first drops whatever an earlier save left in it, and puts the
    // template's keys in place before the live values go in.
    Save_Data = Empty_Save_Data.duplicate(true);
    log_info("保存基础游戏信息");
    Date = to_dictionary(local_datetime());
    Save_Data.set("Name", Current_Save_Name);
    Save_Data.set("Date", Date.duplicate(true));
    for (const char* k : {"Jungle_Threat_Level", "Factory_Threat_Level", "Mountains_Threat_Level", "City_Threat_Level"})
        Save_Data.set(k, Node::get(k));
    Save_Data.set("Level_Statistics", level_statistics_record());
    log_info("保存NPC状态信息");
    Save_Data.set("NPC_State", npc_state_record());
    log_info("保存升级信息");
    Save_Data.set("Upgrade_State", Upgrade_State.duplicate(true));
    log_info("保存资源和道具解锁信息");
    for (const char* k : {"Money", "Kill_Num", "Beast_Card_Num", "Alloy", "Chip", "Herb", "Diamond", "Bar_VIP",
                          "Item_Selection_With_Mouse_Wheel"})
        Save_Data.set(k, Node::get(k));
    for (const char* k : UNLOCK_ARRAYS) Save_Data.set(k, Node::get(k).as_array().duplicate(true));
    for (const char* k : {"Victor_Available_Assist", "PigSally_Available_Assist", "ToadEd_Available_Assist",
                          "Locker_Prop_List", "Chick_Skill_List", "Delivery_Prop_List"})
        Save_Data.set(k, Node::get(k).as_array().duplicate(true));
    log_info("保存任务情报信息");
    Save_Data.set("Intelligence", intelligence_record());
    Save_Data.set("Mission_State", mission_state_record());
    log_info("保存新闻事件信息");
    Save_Data.set("NEWS", news_record());
    log_info("保存玩家信息");
    Save_Data.set("Player", player_record());
    log_info("游戏已保存");
}

// Path, JSON text and atomic write run in turn. Once one fails, the later ones are skipped and its
// error is passed along, so the single log line names the first cause. The file name is
// Current_Save_Name, not the Name inside the record.
bool GameData::write_save_file(const Dictionary& record) const {
    const Result<fs::path> file = user_file(Save_Dir, Current_Save_Name);
    Result<std::string> text = file.ok() ? variant_to_json(record) : Result<std::string>::failure(file.error);
    Status written = text.ok() ? write_file_atomic(file.value, text.value) : Status::failure(text.error);
    if (written.ok()) return true;
    log_error(cat("存档写入失败：", Current_Save_Name, "：", written.error));
    return false;
}

// Debug mode returns before anything is built or sent. Otherwise the local part needs a valid name
// and a folder, while the server's call at the end runs whether or not the local file was written.
void GameData::save_game() {
    const Global* global = Global::get();
    if (global && global->in_Debug) {
        log_info("调试模式，不保存游戏");
        return;
    }
    // A named game writes even when the folder went missing meanwhile.
    const Result<fs::path> folder = user_path(Save_Dir);
    if (!is_save_name(Current_Save_Name)) {
        log_info("没有存档名称，不保存游戏");
    } else if (!folder.ok() || !make_dirs(folder.value).ok()) {
        log_error(cat("无法创建存档文件夹：", Save_Dir));
    } else {
        get_save_date();
        // Taken before the write, so Last_Base_SaveData holds this record even if the file fails.
        // As a duplicate it stays as it is when save_game_hotel later rebuilds Save_Data.
        Last_Base_SaveData = Save_Data.duplicate(true);
        if (write_save_file(Save_Data)) {
            Character_Player_Control* p = local_player();
            PlayerUI* ui = p ? p->UI : nullptr;
            if (ui && ui->Notification_S_UI) ui->Notification_S_UI->display_notification("K_Game_Saved", "", "White");
        }
    }
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server) {
        if (net->has_method("save_data")) net->call("save_data");
    }
}

bool GameData::is_save_name(const String& name) {
    return check_file_name(name).ok() && utf8_length(name) <= long(SAVE_NAME_MAX_CHARS);
}

// Creates the folder, checks the name, refuses one already in use, then saves under it. The order
// counts: the name is joined to the folder path only after is_save_name accepts it.
bool GameData::new_save(const String& save_name) {
    const Result<fs::path> folder = user_path(Save_Dir);
    if (!folder.ok() || !make_dirs(folder.value).ok()) {
        log_error(cat("无法创建存档文件夹：", Save_Dir));
        return false;
    }
    if (!is_save_name(save_name)) {
        log_warning(cat("存档名称无效：", save_name));
        return false;
    }
    if (file_exists(folder.value / std::string(save_name))) {
        log_info("已有该名称存档");
        return false;
    }
    // Kept for the way back: save_game reads Current_Save_Name, so the name has to change before
    // the call. As save_game returns nothing, success is judged by the file's presence, and on
    // failure the old name is restored.
    const String previous = Current_Save_Name;
    Current_Save_Name = save_name;
    save_game();
    // A debug start writes nothing by design; any other missing file is a failed write.
    const Global* global = Global::get();
    const bool debug = global && global->in_Debug;
    const Result<fs::path> file = user_file(Save_Dir, save_name);
    if (!debug && (!file.ok() || !file_exists(file.value))) {
        Current_Save_Name = previous;
        return false;
    }
    log_info(cat("新建存档", save_name));
    return true;
}

// Rebuilds Save_Data in memory and stops there: no file, no notification and no change to
// Last_Base_SaveData.
void GameData::save_game_hotel() { get_save_date(); }

// An empty dictionary stands for each kind of failure: unreadable, too large, not JSON, no string
// Name, or nested too deep. Other fields are not checked, so callers must expect odd or absent
// values there, as upgrade_amount does.
Dictionary GameData::read_save_file(const String& name) const {
    const Result<fs::path> file = user_file(Save_Dir, name);
    // One byte past the cap tells an oversize file from one exactly at it.
    const Result<std::string> text =
        file.ok() ? read_file(file.value, SAVE_MAX_BYTES + 1) : Result<std::string>::failure(file.error);
    if (!text.ok()) {
        log_warning(cat("无法打开文件：", name));
        return Dictionary();
    }
    if (text.value.size() > SAVE_MAX_BYTES) {
        log_warning(cat("存档文件超过 ", SAVE_MAX_BYTES, " 字节，不是可用的存档文件：", name));
        return Dictionary();
    }
    const Result<Variant> value = variant_from_json(text.value, cat("存档 ", name));
    const Dictionary* record = value.ok() ? value.value.get_if<Dictionary>() : nullptr;
    const Variant* inner = record ? record->find("Name") : nullptr;
    // The depth is measured last and only on a parsed value: if parsing failed, inner is null and
    // the first test already ends the check.
    if (!inner || !inner->is<String>() || json_depth(value.value) > SAVE_MAX_DEPTH) {
        log_warning(cat("不是可用的存档文件：", name));
        return Dictionary();
    }
    // The file name wins over the stored Name, so a file copied from A to B comes back with the
    // Name B.
    Dictionary out = *record;
    if (inner->get<String>() != name) {
        log_warning(cat("存档内的名称 ", inner->get<String>(), " 与文件名不符，按文件名 ", name));
        out.set("Name", name);
    }
    return out;
}

// ---- upgrades ----

namespace {
// A level that is no int (a damaged save let through) is no level.
int64_t upgrade_amount(const Dictionary& row, const char* index) {
    // A row without Amount counts as 0 and raises no warning. A value of another type, such as the
    // double 2.0 or the text "2", is logged and also counts as 0.
    const Variant amount = row.get("Amount", 0);
    if (amount.is<int64_t>()) return amount.get<int64_t>();
    log_warning(cat("协助技能 ", index, " 的数量不是整数：", amount.as_string(), "，按 0 计"));
    return 0;
}
}  // namespace

// Copies four levels out of three assist lists into Upgrade_State, then gives the state to the
// player. An upgrade with no matching row keeps the value it had, as nothing is reset first.
void GameData::update_upgrade_state() {
    // Pairs a list and the Assist_Index to look for with the Upgrade_State key to fill. The list
    // is held by pointer, so the loop reads the live one.
    struct Source {
        const Array* list;
        const char* index;
        const char* upgrade;
    };
    const Source sources[] = {{&PigSally_Available_Assist, "P1", "Assist_Weapon_Slot_Upgrade"},
                              {&PigSally_Available_Assist, "P2", "Assist_Alloy_Resource_Pack"},
                              {&ToadEd_Available_Assist, "E1", "Assist_Herb_Resource_Pack"},
                              {&Victor_Available_Assist, "V1", "Assist_Chip_Resource_Pack"}};
    for (const Source& s : sources)
        for (const Variant& row : *s.list) {
            const Dictionary r = row.as_dictionary();
            if (r.get("Assist_Index") != Variant(s.index)) continue;
            const int64_t amount = upgrade_amount(r, s.index);
            // If an index occurs twice the later row wins: Amount 1 followed by Amount 2 leaves 2.
            Upgrade_State.set(s.upgrade, amount);
            log_info(cat(s.index, ":", amount));
        }
    // Upgrade_State is complete by now, so without a player the levels are still stored and only
    // the handover is missed.
    Character_Player_Control* player = local_player();
    if (!player) {
        log_warning("没有玩家，升级状态未交给玩家");
        return;
    }
    player->update_upgrade_state(Upgrade_State);
}

}  // namespace ff::game
