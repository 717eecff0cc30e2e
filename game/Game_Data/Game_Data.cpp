/*
 * Holds the player's campaign state on one scene node that GameData::get() hands out: threat
 * levels, money and counters, shop unlocks, squad loadouts and resident dialogue. The constructor
 * fills in a stocked state, _ready adds the mission catalogue and copies its sundries, and
 * initialize_game_data puts the values of a new game over all that. Setters change the state first
 * and then refresh the local player's display, which they reach through Global. Dialogue passes
 * through a reader that checks path, size and JSON, and then through shape checks that go from
 * table to theme to paragraph to line, so lookups meet one known layout.
 */
#include "game/Game_Data/Game_Data.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Paths.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Dialogue/Dialogue_System.h"
#include "game/GameData/Mission_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "game/UI/PlayerUI.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace ff::game {

FF_IMPLEMENT_CLASS(GameData)

namespace {
// The instance that GameData::get() returns: set by the constructor and null while no GameData
// exists.
GameData* g_game_data = nullptr;

constexpr const char* DIALOGUE_FILE = "Dialogue/DizarorUzez.json";
// The level that reset_threat_level gives every area; it is not the level of a new game, which
// initialize_game_data sets area by area.
constexpr int RESET_THREAT_LEVEL = 3;

// Builds a fresh array on each call, so two unlock lists made from the same names are still
// separate lists.
Array strings(std::initializer_list<const char*> items) {
    Array a;
    for (const char* s : items) a.push_back(s);
    return a;
}

// The one place that spells an assist record's keys, so the start state and a new game cannot
// differ in layout. Mind the order of the two flags: checked comes before unlocked.
Dictionary assist_row(const char* index, bool checked, bool unlocked, int amount) {
    return Dictionary{{"Assist_Index", index}, {"Has_Checked", checked}, {"Has_Unlocked", unlocked}, {"Amount", amount}};
}

// The arguments are positional and all plain ints: the start state's (0, 1, 1, 1) means no weapon
// slot upgrade and one of each resource pack.
Dictionary upgrade_state(int weapon_slot, int alloy_pack, int herb_pack, int chip_pack) {
    return Dictionary{{"Assist_Weapon_Slot_Upgrade", weapon_slot},
                      {"Assist_Alloy_Resource_Pack", alloy_pack},
                      {"Assist_Herb_Resource_Pack", herb_pack},
                      {"Assist_Chip_Resource_Pack", chip_pack}};
}

// Made anew for the constructor and for each new game, so what happened to the last game's locker
// record does not reach the next one.
Array locker_start() { return Array{Dictionary{{"Prop_Index", "S3"}, {"Prop_HP", 1}}}; }

// The launch values of the first loadout; a new game puts them back.
Dictionary default_chick_skill() {
    // "Price" is a stored number, not worked out here from the other fields, so a change of
    // equipment or weapon in this record does not move it.
    return Dictionary{{"Name", "小鸡特攻队"}, {"Delivery_Equipment", "D0"}, {"Weapon", "W0"},
                      {"BackPack_01", "0"}, {"BackPack_02", "0"}, {"BackPack_03", "0"}, {"Price", 270}};
}

// Gives a whole paragraph, not a bare line: the record sits under the key "0", the smallest form
// that is_dialogue_paragraph accepts. "Content" holds a text key, not the spoken words.
Dictionary dialogue_line(const char* key) {
    return Dictionary{{"0", Dictionary{{"Name", "DizarorUzez"}, {"Content", key}}}};
}

// The table in use until load_character_dialogue replaces it, and the one that stays when the file
// fails. "Teach_Level" has four paragraphs of one line each, "Teach_Level_Back_Base" a single one.
Dictionary builtin_dialogue() {
    return Dictionary{
        {"Teach_Level", Array{dialogue_line("K_CB_Teach_Level_01_DizarorUzez"),
                              dialogue_line("K_CB_Teach_Level_02_DizarorUzez"),
                              dialogue_line("K_CB_Teach_Level_03_DizarorUzez"),
                              dialogue_line("K_CB_Teach_Level_04_DizarorUzez")}},
        {"Teach_Level_Back_Base", Array{dialogue_line("K_CB_Teach_Level_Back_Base_01_DizarorUzez")}},
    };
}

// One line: exactly {"Name": text, "Content": text}.
bool is_dialogue_line(const Variant& v) {
    // With a size of exactly two and both names found, no third key can be present, so a misspelt
    // or additional field turns the line down.
    const Dictionary* line = v.get_if<Dictionary>();
    if (!line || line->size() != 2) return false;
    const Variant* name = line->find("Name");
    const Variant* content = line->find("Content");
    return name && content && name->type() == Variant::STRING && content->type() == Variant::STRING;
}

// A paragraph: lines under the keys "0", "1", ... with no gap.
bool is_dialogue_paragraph(const Variant& v) {
    // The loop asks for as many consecutive keys as there are entries, which rules out both gaps
    // and stray keys. Two entries under "0" and "2" fail: i = 1 looks for "1" and finds nothing.
    // An empty paragraph is refused first, as the loop would let it pass.
    const Dictionary* paragraph = v.get_if<Dictionary>();
    if (!paragraph || paragraph->empty()) return false;
    for (int64_t i = 0; i < paragraph->size(); ++i) {
        const Variant* line = paragraph->find(std::to_string(i));
        if (!line || !is_dialogue_line(*line)) return false;
    }
    return true;
}

// A theme: a non-empty list of paragraphs.
bool is_dialogue_theme(const Variant& key, const Variant& paragraphs) {
    // The emptiness test matters because std::all_of is true for an empty range: without it a
    // theme with no paragraphs would pass.
    const Array* list = paragraphs.get_if<Array>();
    return key.type() == Variant::STRING && list && !list->empty() &&
           std::all_of(list->begin(), list->end(), is_dialogue_paragraph);
}

// The built-in table's layout: theme -> non-empty list of paragraphs.
bool is_dialogue_table(const Variant& v) {
    // One bad theme refuses the whole table here, and so does an empty table. load_dialogue_table
    // applies is_dialogue_theme by itself instead, to keep the good themes.
    const Dictionary* table = v.get_if<Dictionary>();
    if (!table || table->empty()) return false;
    for (const auto& [theme, paragraphs] : table->items())
        if (!is_dialogue_theme(theme, paragraphs)) return false;
    return true;
}

// The JSON of dialogue file `file` within the size cap; each failure is
// logged ending in `keeping`, and gives nothing.
std::optional<Variant> read_dialogue_json(const String& file, const char* keeping) {
    // The path, the read, the size and the parse are checked in that order, and each failure
    // leaves with an empty optional. `keeping` is the caller's wording of what happens next, since
    // one caller keeps its old table and the other ends up with no lines.
    const Result<fs::path> path = content_path(file);
    if (!path.ok()) {
        log_warning(cat("对话文件路径无效，", keeping, "：", file));
        return {};
    }
    // One byte past the cap tells an oversize file from one exactly at it.
    const Result<std::string> text = read_file(path.value, GameData::DIALOGUE_MAX_BYTES + 1);
    if (!text.ok()) {
        log_warning(cat("对话文件无法读取，", keeping, "：", file));
        return {};
    }
    if (text.value.size() > GameData::DIALOGUE_MAX_BYTES) {
        log_warning(cat("对话文件超过 ", GameData::DIALOGUE_MAX_BYTES, " 字节，", keeping, "：", file));
        return {};
    }
    const Result<Variant> parsed = read_json(text.value, cat("对话 ", file));
    if (!parsed.ok()) {
        log_warning(cat("对话文件无法解析，", keeping, "：", file));
        return {};
    }
    // Only the parse has been checked: the root may be a list or a number as well as a dictionary,
    // so the caller must test the shape before using it.
    return parsed.value;
}

// The live local player's head-up display, or null.
PlayerUI* player_ui(Character_Player_Control* player) { return player ? player->UI : nullptr; }

// Null both when there is no Global and when Global has no player. A non-null result therefore
// also proves that Global::get() gave an object, which the counter methods below rely on.
Character_Player_Control* local_player() {
    Global* global = Global::get();
    return global ? global->get_player() : nullptr;
}
}  // namespace

// The strings are separate from the C++ names: renaming a member leaves its registered name as it
// was until the string is edited too. CALL_SCRIPT alone marks a method for scripts; of the methods
// registered directly here, only master_set_delivery_prop also takes CALL_REMOTE.
void GameData::bind(ClassInfo& c) {
    c.property("Mission_Data_Path", &GameData::Mission_Data_Path);
    c.property("Mission_Data", &GameData::Mission_Data);
    c.property("Jungle_Threat_Level", &GameData::Jungle_Threat_Level);
    c.property("Factory_Threat_Level", &GameData::Factory_Threat_Level);
    c.property("Mountains_Threat_Level", &GameData::Mountains_Threat_Level);
    c.property("City_Threat_Level", &GameData::City_Threat_Level);
    c.property("Threat_Level_Limit", &GameData::Threat_Level_Limit);
    c.property("Money", &GameData::Money);
    c.property("Kill_Num", &GameData::Kill_Num);
    c.property("Beast_Card_Num", &GameData::Beast_Card_Num);
    c.property("Alloy", &GameData::Alloy);
    c.property("Chip", &GameData::Chip);
    c.property("Herb", &GameData::Herb);
    c.property("Diamond", &GameData::Diamond);
    c.property("Current_Skin_Index", &GameData::Current_Skin_Index);
    c.property("Bar_VIP", &GameData::Bar_VIP);
    c.property("Item_Selection_With_Mouse_Wheel", &GameData::Item_Selection_With_Mouse_Wheel);
    c.property("DizarorUzez_Dialogue", &GameData::DizarorUzez_Dialogue);
    c.property("Weapon_Shop_Unlock_Weapon_Array", &GameData::Weapon_Shop_Unlock_Weapon_Array);
    c.property("Weapon_Shop_Unlock_Ammo_Array", &GameData::Weapon_Shop_Unlock_Ammo_Array);
    c.property("Weapon_Shop_Unlock_Armor_Array", &GameData::Weapon_Shop_Unlock_Armor_Array);
    c.property("VictorProp_Shop_Unlock_Warhead_Array", &GameData::VictorProp_Shop_Unlock_Warhead_Array);
    c.property("VictorProp_Shop_Unlock_Equipment_Array", &GameData::VictorProp_Shop_Unlock_Equipment_Array);
    c.property("Ed_Pharmacy_Unlock_Drug_Array", &GameData::Ed_Pharmacy_Unlock_Drug_Array);
    c.property("Ed_Pharmacy_Unlock_Prop_Array", &GameData::Ed_Pharmacy_Unlock_Prop_Array);
    c.property("Delivery_Equipment_Unlock_Array", &GameData::Delivery_Equipment_Unlock_Array);
    c.property("PigSally_Available_Assist", &GameData::PigSally_Available_Assist);
    c.property("Victor_Available_Assist", &GameData::Victor_Available_Assist);
    c.property("ToadEd_Available_Assist", &GameData::ToadEd_Available_Assist);
    c.property("Upgrade_State", &GameData::Upgrade_State);
    c.property("Locker_Prop_List", &GameData::Locker_Prop_List);
    c.property("Chick_Skill_00", &GameData::Chick_Skill_00);
    c.property("Chick_Skill_List", &GameData::Chick_Skill_List);
    c.property("Intelligence_New_List", &GameData::Intelligence_New_List);
    c.property("Intelligence_Unlocked_List", &GameData::Intelligence_Unlocked_List);
    c.property("Sundries_List", &GameData::Sundries_List);
    c.property("All_Sundries", &GameData::All_Sundries);
    c.property("First_Mission_Has_been_completed", &GameData::First_Mission_Has_been_completed);
    c.property("Current_Unlocked_Main_Mission_List", &GameData::Current_Unlocked_Main_Mission_List);
    c.property("Intelligence_Gather_Jungle_Unlocked", &GameData::Intelligence_Gather_Jungle_Unlocked);
    c.property("Intelligence_Gather_Factory_Unlocked", &GameData::Intelligence_Gather_Factory_Unlocked);
    c.property("Intelligence_Gather_City_Unlocked", &GameData::Intelligence_Gather_City_Unlocked);
    c.property("Intelligence_Gather_Mountain_Unlocked", &GameData::Intelligence_Gather_Mountain_Unlocked);
    c.property("SheepGeorge_Has_Meet", &GameData::SheepGeorge_Has_Meet);
    c.property("SheepGeorge_Mission_Completed", &GameData::SheepGeorge_Mission_Completed);
    c.property("PigSally_Has_Meet", &GameData::PigSally_Has_Meet);
    c.property("Victor_Has_Meet", &GameData::Victor_Has_Meet);
    c.property("Ed_Has_Meet", &GameData::Ed_Has_Meet);
    c.property("WhiteStork_Has_Meet", &GameData::WhiteStork_Has_Meet);
    c.property("PigSally_Unlocked", &GameData::PigSally_Unlocked);
    c.property("Victor_Unlocked", &GameData::Victor_Unlocked);
    c.property("Ed_Unlocked", &GameData::Ed_Unlocked);
    c.property("NPC_Unlock_State_Net", &GameData::NPC_Unlock_State_Net);
    c.property("Delivery_Prop_List", &GameData::Delivery_Prop_List);
    // The constructor gives it an empty list under each of 2, 3 and 4. initialize_game_data
    // empties Delivery_Prop_List but leaves this one as it is.
    c.property("Delivery_Prop_List_Net", &GameData::Delivery_Prop_List_Net);
    c.property("Save_Data", &GameData::Save_Data);
    c.property("Current_Save_Name", &GameData::Current_Save_Name);
    c.property("SaveData_List", &GameData::SaveData_List);
    c.method("initialize_game_data", &GameData::initialize_game_data, CALL_SCRIPT);
    c.method("add_money", &GameData::add_money, CALL_SCRIPT);
    c.method("reduce_money", &GameData::reduce_money, CALL_SCRIPT);
    c.method("add_kill_num", &GameData::add_kill_num, CALL_SCRIPT);
    c.method("add_beast_card_num", &GameData::add_beast_card_num, CALL_SCRIPT);
    c.method("clear_beast_card_num", &GameData::clear_beast_card_num, CALL_SCRIPT);
    c.method("reset_threat_level", &GameData::reset_threat_level, CALL_SCRIPT);
    c.method("increase_threat_level", &GameData::increase_threat_level, CALL_SCRIPT);
    c.method("reduce_threat_level", &GameData::reduce_threat_level, CALL_SCRIPT);
    c.method("load_character_dialogue", &GameData::load_character_dialogue, CALL_SCRIPT);
    c.method("new_chick_skill", &GameData::new_chick_skill, CALL_SCRIPT);
    c.method("delete_chick_skill", &GameData::delete_chick_skill, CALL_SCRIPT);
    c.method("add_delivery_prop", &GameData::add_delivery_prop, CALL_SCRIPT);
    // The host checks the record and stores it under the sender's own number.
    c.method("master_set_delivery_prop", &GameData::master_set_delivery_prop, CALL_SCRIPT | CALL_REMOTE);
    bind_prop_catalogue(c);
    bind_enemy_catalogue(c);
    bind_assists(c);
    bind_tables(c);
    bind_news(c);
    bind_saves(c);
}

// Null before the first GameData is constructed and after the current one is destroyed.
GameData* GameData::get() { return g_game_data; }

// The start values: a fully stocked state, seen only until a new game or a load.
GameData::GameData()
    : Node("GameData"),
      DizarorUzez_Dialogue(builtin_dialogue()),
      Weapon_Shop_Unlock_Weapon_Array(strings({"W0", "W1", "W2", "W3", "W18", "W19"})),
      Weapon_Shop_Unlock_Ammo_Array(strings({"W4", "W6", "W5", "W7", "W8", "W9", "W15", "W16", "W17"})),
      Weapon_Shop_Unlock_Armor_Array(strings({"W10", "W11", "W12", "W13", "W14"})),
      VictorProp_Shop_Unlock_Warhead_Array(strings({"L1", "L0", "L2", "L3"})),
      VictorProp_Shop_Unlock_Equipment_Array(strings({"L4", "L5", "L6", "L7", "L8", "L9", "L10", "L12"})),
      Ed_Pharmacy_Unlock_Drug_Array(strings({"S1", "S0", "S3"})),
      Ed_Pharmacy_Unlock_Prop_Array(strings({"S2", "S4"})),
      Delivery_Equipment_Unlock_Array(strings({"D0", "D1"})),
      PigSally_Available_Assist{assist_row("P0", true, true, 2), assist_row("P1", true, true, 0),
                                assist_row("P2", true, true, 0)},
      Victor_Available_Assist{assist_row("V0", true, true, 2), assist_row("V1", true, true, 0)},
      ToadEd_Available_Assist{assist_row("E0", false, true, 2), assist_row("E1", true, true, 0)},
      Upgrade_State(upgrade_state(0, 1, 1, 1)),
      Locker_Prop_List(locker_start()),
      Chick_Skill_00(default_chick_skill()),
      Chick_Skill_List{Chick_Skill_00},
      Sundries_List(strings({"S3", "S4"})),
      NPC_Unlock_State_Net{{"PigSally", false}, {"Victor", false}, {"Ed", false}},
      Delivery_Prop_List_Net{{2, Array()}, {3, Array()}, {4, Array()}} {
    // The newest instance takes over the pointer. In the initializer list above, Chick_Skill_List
    // copies from Chick_Skill_00, so the class must declare Chick_Skill_00 first: members are
    // initialized in declaration order, whatever order the list has.
    g_game_data = this;
    refresh_news_dic_net();
}

GameData::~GameData() {
    // If a later instance has taken over the pointer, destroying this one must not clear it.
    if (g_game_data == this) g_game_data = nullptr;
}

// Processing runs only while a save loads.
void GameData::_ready() {
    Node::_ready();
    set_process(false);
    load_intelligence_textures();
    // The type is written out in full because the member Mission_Data hides the class of the same
    // name inside this class.
    Mission_Data = SceneRegistry::get().instance_as<::ff::game::Mission_Data>(Mission_Data_Path);
    if (!Mission_Data) {
        log_error(cat("任务目录场景无法创建：", Mission_Data_Path));
        // Mission_Data stays null from here on, so fill_all_sundries returns at once on every call
        // and the sundries list gets nothing from the catalogue.
        return;
    }
    add_child(Mission_Data);
    fill_all_sundries();
}

// Appends and never clears: a caller that runs it again has to empty All_Sundries first, or each
// index would be listed twice.
void GameData::fill_all_sundries() {
    if (!Mission_Data) return;
    for (const Variant& entry : Mission_Data->All_Sundries) {
        const Dictionary* record = entry.get_if<Dictionary>();
        // A record that is not a dictionary ends up as a null index as well, so both kinds of bad
        // entry are skipped with the same warning and the rest still load.
        const Variant* index = record ? record->find("Index") : nullptr;
        if (!index) {
            log_warning("任务目录中的杂项记录缺少 Index，已跳过");
            continue;
        }
        All_Sundries.push_back(*index);
    }
}

// Resets the progress of a game in place, on the same node. The dialogue table,
// Threat_Level_Limit, the two _Net dictionaries and the list of saves are not touched here.
void GameData::initialize_game_data() {
    // At 0 the Jungle cannot be reduced until something raises it, as reduce_threat_level stops
    // there; the other three areas, at 1, can each go down once.
    Jungle_Threat_Level = 0;
    Factory_Threat_Level = 1;
    Mountains_Threat_Level = 1;
    City_Threat_Level = 1;
    Current_Skin_Index = 0;
    Money = 200;
    Kill_Num = Beast_Card_Num = Alloy = Chip = Herb = Diamond = 0;

    SheepGeorge_Has_Meet = SheepGeorge_Mission_Completed = false;
    PigSally_Unlocked = PigSally_Has_Meet = false;
    Victor_Unlocked = Victor_Has_Meet = false;
    Ed_Unlocked = Ed_Has_Meet = false;
    WhiteStork_Has_Meet = false;

    // The shop lists shrink from the constructor's stock to a few first items, or to none. They
    // are replaced, not merged, so unlocks of the last game are gone.
    Weapon_Shop_Unlock_Weapon_Array = strings({"W0"});
    Weapon_Shop_Unlock_Ammo_Array = strings({"W4", "W6"});
    Weapon_Shop_Unlock_Armor_Array = Array();
    VictorProp_Shop_Unlock_Warhead_Array = strings({"L1"});
    VictorProp_Shop_Unlock_Equipment_Array = Array();
    Ed_Pharmacy_Unlock_Drug_Array = strings({"S1"});
    Ed_Pharmacy_Unlock_Prop_Array = Array();
    Delivery_Equipment_Unlock_Array = strings({"D0"});
    // For all three residents the first assist starts unchecked, locked and with an amount of 1,
    // while the others start checked and unlocked with an amount of 0.
    PigSally_Available_Assist = Array{assist_row("P0", false, false, 1), assist_row("P1", true, true, 0),
                                      assist_row("P2", true, true, 0)};
    Victor_Available_Assist = Array{assist_row("V0", false, false, 1), assist_row("V1", true, true, 0)};
    ToadEd_Available_Assist = Array{assist_row("E0", false, false, 1), assist_row("E1", true, true, 0)};
    Locker_Prop_List = locker_start();
    Upgrade_State = upgrade_state(0, 0, 0, 0);

    Bar_VIP = false;
    Item_Selection_With_Mouse_Wheel = false;

    // The first loadout stays the one record that the squad screens edit,
    // back at its defaults: an edit of the last game does not carry over.
    Chick_Skill_00.clear();
    const Dictionary defaults = default_chick_skill();
    // Filled key by key into the existing dictionary. Assigning `defaults` would put another
    // record in its place, and a screen still holding the old one would edit something this class
    // no longer uses.
    for (const auto& [key, value] : defaults.items()) Chick_Skill_00.set(key, value);
    // Drops every additional loadout and puts Chick_Skill_00 back at index 0, the place that
    // delete_chick_skill protects.
    Chick_Skill_List = Array{Chick_Skill_00};
    Delivery_Prop_List = Array();
    Intelligence_New_List = Array();
    Intelligence_Unlocked_List = Array();
    Sundries_List = Array();
    Current_Unlocked_Main_Mission_List = Array();
    First_Mission_Has_been_completed = false;
    Intelligence_Gather_Jungle_Unlocked = Intelligence_Gather_Factory_Unlocked = false;
    Intelligence_Gather_City_Unlocked = Intelligence_Gather_Mountain_Unlocked = false;

    // Emptied before the refill because fill_all_sundries only appends; _ready has already filled
    // the list once.
    All_Sundries = Array();
    fill_all_sundries();
    Current_Save_Name.clear();
}

// ---- squad loadouts ----

Dictionary GameData::new_chick_skill() {
    // Copies the first loadout as it stands now, with the player's edits, not the defaults. The
    // copy is deep so that editing the new loadout leaves Chick_Skill_00 alone.
    Dictionary loadout = Chick_Skill_00.duplicate(true);
    Chick_Skill_List.push_back(loadout);
    return loadout;
}

// The first loadout is Chick_Skill_00 itself: the squad page always has one.
bool GameData::delete_chick_skill(int index) {
    // With three loadouts, only 1 and 2 are accepted; 0, negative numbers and 3 are refused with a
    // warning. After a removal the later loadouts move down by one, so an index kept from before
    // may name another loadout.
    if (index <= 0 || index >= Chick_Skill_List.size()) {
        log_warning(cat("无法删除小队配置：", index));
        return false;
    }
    Chick_Skill_List.remove(index);
    return true;
}

// ---- money, kills and cards ----

void GameData::add_money(int money) {
    Global* global = Global::get();
    // During an online mission the coins go to Global's Coin_M and Money stays as it is; in every
    // other case, also without a Global, they go to Money. For 50 coins online in a mission,
    // Coin_M and the player's Coin_Obtained rise by 50.
    if (global && NetWorkManager::get_online() && global->is_In_Mission_Map)
        global->Coin_M += money;
    else
        Money += money;
    Character_Player_Control* player = local_player();
    // The coins are already booked at this point, so a missing player costs only the display
    // update and the statistic.
    if (!player) {
        log_warning(cat("没有玩家，金币已入账但不计入统计：", money));
        return;
    }
    if (PlayerUI* ui = player_ui(player)) ui->update_money();
    player->Coin_Obtained += money;
}

// Unlike add_money, it does nothing at all without a local player. It draws on Money in every
// case, even during an online mission where add_money would book to Coin_M.
void GameData::reduce_money(int money) {
    Character_Player_Control* player = local_player();
    if (!player) return;
    Money -= money;
    if (PlayerUI* ui = player_ui(player)) ui->update_money();
    player->Coin_Spent -= money;
}

void GameData::add_kill_num(int num) {
    Global* global = Global::get();
    // This check also covers `global`, used unchecked below: local_player() can only give a player
    // when Global exists. Keep it ahead of the first use.
    if (!local_player()) return;
    Kill_Num += num;
    global->Enemy_Kill_Number += num;
}

// The count is kept twice, here and in Global, and both move by the same amount before the display
// is refreshed. Without a player neither changes, so the two stay in step.
void GameData::add_beast_card_num(int num) {
    Global* global = Global::get();
    Character_Player_Control* player = local_player();
    if (!player) return;
    Beast_Card_Num += num;
    global->Beast_Card_Num += num;
    if (PlayerUI* ui = player_ui(player)) ui->update_beast_card_num();
}

// Zeroes both copies of the count together, under the same player check as add_beast_card_num.
void GameData::clear_beast_card_num() {
    Global* global = Global::get();
    Character_Player_Control* player = local_player();
    if (!player) return;
    Beast_Card_Num = 0;
    global->Beast_Card_Num = 0;
    if (PlayerUI* ui = player_ui(player)) ui->update_beast_card_num();
}

// ---- threat levels ----

int* GameData::threat_level_of(const String& area) {
    // Hands out the address of the member itself, so callers change the level in place. The names
    // must match exactly, letter case included; anything else is logged and gives null, which
    // callers have to test.
    if (area == "Jungle") return &Jungle_Threat_Level;
    if (area == "Factory") return &Factory_Threat_Level;
    if (area == "Mountains") return &Mountains_Threat_Level;
    if (area == "City") return &City_Threat_Level;
    log_warning(cat("未知的区域名，威胁等级不变：", area));
    return nullptr;
}

void GameData::reset_threat_level() {
    Jungle_Threat_Level = Factory_Threat_Level = City_Threat_Level = Mountains_Threat_Level = RESET_THREAT_LEVEL;
    // The number is written out in the text, so it has to change together with RESET_THREAT_LEVEL.
    log_info("所有威胁等级重置为3");
}

// The result is held between 0 and Threat_Level_Limit: with a limit of 5, level 4 raised by 3
// gives 7 and is stored as 5. A negative value lowers the level, down to 0 at most. A negative
// limit counts as 0, because std::clamp needs its upper bound not to be below the lower one.
void GameData::increase_threat_level(const String& area, int value) {
    int* level = threat_level_of(area);
    if (!level) return;
    // In 64 bits, so a huge increment clamps instead of wrapping.
    const int64_t raised = int64_t(*level) + value;
    *level = int(std::clamp<int64_t>(raised, 0, std::max(0, Threat_Level_Limit)));
}

void GameData::reduce_threat_level(const String& area) {
    int* level = threat_level_of(area);
    // An area already at 0 is left alone and shows no notification, so a message always stands for
    // a real drop.
    if (!level || *level <= 0) return;
    *level -= 1;
    // The level has already dropped; the display only announces it and may be absent. The text key
    // is built from the area name: "City" gives "K_City_Threat_Level_Reduce".
    PlayerUI* ui = player_ui(local_player());
    if (ui && ui->Notification_S_UI)
        ui->Notification_S_UI->display_notification(cat("K_", area, "_Threat_Level_Reduce"), "", "White");
}

// ---- dialogue ----

void GameData::load_character_dialogue() {
    // All or nothing: the current table is replaced only after the whole file has passed, so a
    // failure at any step leaves it complete.
    const std::optional<Variant> parsed = read_dialogue_json(DIALOGUE_FILE, "保留内置对话");
    if (!parsed) return;
    if (!is_dialogue_table(*parsed)) {
        log_warning(cat("对话文件格式不符，保留内置对话：", DIALOGUE_FILE));
        return;
    }
    // get can ask for a Dictionary outright because is_dialogue_table has just confirmed the type.
    DizarorUzez_Dialogue = parsed->get<Dictionary>();
    log_info(cat("已载入对话文件：", DIALOGUE_FILE));
}

// A bad theme costs only itself: the resident still says the others.
Dictionary GameData::load_dialogue_table(const String& npc_name) {
    // The name becomes part of the path: "Victor" reads "Dialogue/Victor.json". Every failure
    // returns an empty table, never a partly checked one, so callers need no separate error case.
    const String file = cat("Dialogue/", npc_name, ".json");
    const std::optional<Variant> parsed = read_dialogue_json(file, "角色没有台词");
    Dictionary table;
    if (!parsed) return table;
    const Dictionary* themes = parsed->get_if<Dictionary>();
    if (!themes) {
        log_warning(cat("对话文件格式不符，角色没有台词：", file));
        return table;
    }
    for (const auto& [theme, paragraphs] : themes->items()) {
        // Only themes that pass the same check as the main table are copied over, so whatever is
        // in the result has the full layout down to its lines.
        if (is_dialogue_theme(theme, paragraphs))
            table.set(theme, paragraphs);
        else
            log_warning(cat("对话主题格式不符，丢弃：", theme.as_string(), "（", file, "）"));
    }
    return table;
}

String GameData::DizarorUzez_line(const String& theme, int group) const {
    // The last argument picks the first line, so later lines of a longer paragraph are not reached
    // through this method. When nothing is found, the empty text is logged and still returned, for
    // the caller to deal with.
    const String key = Dialogue_System::line_content(DizarorUzez_Dialogue, theme, group, 0);
    if (key.empty()) log_warning(cat("主角没有台词：", theme, " 第", group, "组"));
    return key;
}

}  // namespace ff::game
