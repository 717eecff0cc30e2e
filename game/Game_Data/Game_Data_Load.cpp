// Loading of GameData: the new-game values first, then the save record copied
// over them in six steps, one a frame, so that the scene and the player a
// scene change brings in the same frame exist before the first step. Every
// key is tested: a missing key or one of the wrong type keeps the new-game
// value, a value out of range too, and a damaged step says so in the log.
#include "engine/core/Log.h"
#include "game/Character/Character_Player_Control.h"
#include "game/GameData/Mission_Data.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Base.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/PlayerUI.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ff::game {
namespace {

// Logged in place of a step's success text as soon as one value of that step was marked; the step
// still runs to its end, and the values it could read stay loaded.
constexpr const char* DAMAGED = "存档损坏，已恢复为默认值";
// Stands in for a saved name that is missing, is no string or is refused by is_save_name.
constexpr const char* RESTORED_NAME = "Restored_Save";
// Has to equal the last case of load_save: _process stops stepping above it, and that case is the
// one that ends the load.
constexpr int LAST_STEP = 5;
constexpr int INT_MAX_ = std::numeric_limits<int>::max();
constexpr int INT_MIN_ = std::numeric_limits<int>::min();
// The player starts with this health; more comes as extra maximum health.
constexpr int BASE_HEALTH = 5;
// One heart is drawn per point: a larger saved health is no real game's.
constexpr int MAX_SAVED_HEALTH = 100;
// A saved excess above this is dropped whole, not cut down: 16 restores nothing and marks the
// step.
constexpr int MAX_SAVED_EXCESS_HEALTH = 15;
// Works like the limit above: 21 magazines in a record give none, 20 give 20.
constexpr int MAX_SAVED_MAGAZINES = 20;
// Slots are numbered from 1 to this; further rows of the record are ignored with one warning.
constexpr int SAVED_GUN_SLOTS = 3;
// Resources stack to 3 in a field, so a pack of them may hold that much.
constexpr int64_t MIN_PROP_HP_CAP = 3;
// Compared letter for letter with the saved type; a gun whose type is not in this list is restored
// without a warhead.
const char* const WARHEAD_TYPES[] = {"AP_Warhead", "Fire_Warhead", "Ice_Warhead",
                                     "EMP_Warhead", "Silencer", "Flashlight"};

// One part of a record read key by key. A key that is missing or of the
// wrong type leaves the value and marks the step where the key marks; a
// value out of its range always marks.
struct Part {
    // May be null, when the sub-dictionary was missing or of another type. Reads then behave as if
    // the key were missing, so callers can chain parts without testing in between.
    const Dictionary* dic;
    // A reference, so that several parts of one step report into the same flag, and a const Part
    // can still set it. The bool has to outlive the part.
    bool& damaged;

    // The type has to match exactly, nothing is converted: a float 5.0 under an integer key counts
    // as the wrong type. The pointer leads into the record itself and is good as long as the
    // record is left unchanged.
    const Variant* find(const char* key, Variant::Type type, bool marks) const {
        const Variant* v = dic ? dic->find(key) : nullptr;
        if (v && v->type() == type) return v;
        if (marks) damaged = true;
        return nullptr;
    }
    // Writes out only on success, so a member passed in directly keeps its new-game value
    // otherwise. The result tells the caller whether a value was taken.
    bool integer(const char* key, int& out, int64_t lo, int64_t hi, bool marks = true) const {
        const Variant* v = find(key, Variant::INT, marks);
        if (!v) return false;
        // Compared in 64 bits before the narrowing below. Narrowed first, 4294967297 would become
        // 1 and pass as a valid count.
        if (v->get<int64_t>() < lo || v->get<int64_t>() > hi) {
            log_warning(cat("存档数值超出范围：", key, " = ", v->get<int64_t>()));
            // Set even when marks is false: an optional key may be absent, but if it is there its
            // value has to fit.
            damaged = true;
            return false;
        }
        out = int(v->get<int64_t>());
        return true;
    }
    // Held to its bounds rather than dropped; a clamp still marks.
    void clamped(const char* key, int& out, int lo, int hi) const {
        // The first read allows the whole int range, so there are two outcomes for a bad number.
        // With a limit of 5, a saved 9 becomes 5, while 3000000000 does not fit an int, is refused
        // by integer and leaves the old value.
        if (!integer(key, out, INT_MIN_, INT_MAX_) || (out >= lo && out <= hi)) return;
        log_warning(cat("存档数值超出范围，已限制：", key, " = ", out));
        out = std::clamp(out, lo, hi);
        damaged = true;
    }
    // The result says whether the key was there, not what it held; the value goes to out.
    bool boolean(const char* key, bool& out, bool marks = true) const {
        const Variant* v = find(key, Variant::BOOL, marks);
        if (v) out = v->get<bool>();
        return v != nullptr;
    }
    // Null on failure, which may go straight into another Part as its dic.
    const Dictionary* dictionary(const char* key, bool marks = true) const {
        const Variant* v = find(key, Variant::DICTIONARY, marks);
        return v ? &v->get<Dictionary>() : nullptr;
    }
    const Array* array(const char* key, bool marks = true) const {
        const Variant* v = find(key, Variant::ARRAY, marks);
        return v ? &v->get<Array>() : nullptr;
    }
};

// Only chooses the log line. A damaged step neither stops the load nor undoes what it has read.
void end_step(bool damaged, const char* success) { log_info(damaged ? DAMAGED : success); }

// Logs the entry without marking the step, so a list that lost some rows can still end in the
// success text.
void dropped(const char* list, const Variant& entry) {
    log_warning(cat("存档条目无效，已丢弃：", list, " ", entry.as_string()));
}

// Null when there is no Global or it has no player; callers test it before they touch the player.
Character_Player_Control* local_player() {
    Global* global = Global::get();
    return global ? global->get_player() : nullptr;
}

// Every key of the live row is in the saved one with the same type.
bool same_shape(const Dictionary& saved, const Dictionary& live) {
    // Walks the live keys, so extra keys in the saved row do not refuse it, while a row lacking a
    // newer key is refused.
    for (const auto& [key, value] : live.items()) {
        const Variant* s = saved.find(key);
        if (!s || s->type() != value.type()) return false;
    }
    // A row without "Amount" counts as 0 and passes; a negative amount is refused.
    return saved.get("Amount", 0).as_int() >= 0;
}

// Each live row takes the saved row of the same index; the rest stay.
void merge_assists(Array& live, const Array& saved, const char* name) {
    // The live list sets the number and order of rows. A saved index with no live row is passed
    // over in silence, and if two fitting saved rows share an index, the later one wins.
    for (int64_t i = 0; i < live.size(); ++i) {
        const Dictionary row = live.get(i).as_dictionary();
        for (const Variant& entry : saved) {
            const Dictionary* s = entry.get_if<Dictionary>();
            if (!s || s->get("Assist_Index") != row.get("Assist_Index")) continue;
            // Copied deeply, so that changes to the live row during play do not reach the stored
            // record.
            if (same_shape(*s, row)) live[i] = s->duplicate(true);
            else dropped(name, entry);
        }
    }
}

// The rows that carry a "Mission_Index", deep copies.
Array mission_rows(const Array& saved) {
    // Asks only that the key is there, not what it holds; the order of the saved rows is kept.
    Array taken;
    for (const Variant& row : saved) {
        const Dictionary* r = row.get_if<Dictionary>();
        if (r && r->has("Mission_Index")) taken.push_back(r->duplicate(true));
    }
    return taken;
}

// Fallback for a saved main mission list that had entries but no usable row.
Dictionary default_main_mission() {
    return Dictionary{{"Mission_Index", "M0"},
                      {"Current_Step", 0},
                      {"Intelligence_Found_Amount", 0},
                      {"Intelligence_List", Array()}};
}

}  // namespace

// ---- arming and stepping ----

void GameData::load_game(const Dictionary& save_data) {
    // Start_Game has to come before the loader is armed: the wait of the scene change must be
    // queued ahead of the one queued in load_save_data. Without a Global the record is loaded all
    // the same.
    if (Global* global = Global::get()) global->Start_Game();
    load_save_data(save_data);
}

void GameData::load_save_data(const Dictionary& save_data) {
    // Must run before the steps: they skip missing or bad keys, and whatever they skip shows the
    // value set here. Without it, values of the game played before would remain.
    initialize_game_data();
    // The steps read this over several frames, so they need a copy that the caller can no longer
    // change.
    Current_Load_Save_Data = save_data.duplicate(true);
    Load_Step = 0;
    // Holds back the steps, also those of a load still under way, until the coroutine below wakes.
    set_process(false);
    // The raised number cancels a start that is still waiting. If two loads are armed one after
    // the other with numbers 7 and 8, the first wakes with 7, finds 8 and leaves processing alone.
    spawn(start_steps_next_frame(++load_generation_));
}

// The frame that armed the loader belongs to the scene change it started:
// the change's own wait was queued first, so the new scene stands before step 0.
Task GameData::start_steps_next_frame(uint64_t generation) {
    co_await next_frame();
    if (generation == load_generation_) set_process(true);
}

void GameData::_process(double delta) {
    // One step a call. After the last step the counter stands at 6, so processing switched on
    // again for another reason does not load twice.
    if (Load_Step <= LAST_STEP) load_save();
    Node::_process(delta);
}

void GameData::load_save() {
    const Dictionary& save = Current_Load_Save_Data;
    // The order matters: step 0 reads the upgrade levels that step 5 applies to the player, and
    // the mission is resumed after the player has been restored.
    switch (Load_Step) {
    case 0: end_step(load_base_information(save), "成功加载基础游戏信息和NPC状态"); break;
    case 1: end_step(load_resources(save), "成功加载资源数据"); break;
    case 2: end_step(load_unlocks(save), "成功加载道具和技能解锁状态"); break;
    case 3: end_step(load_intelligence(save), "成功加载任务情报信息"); break;
    // Has no success text and no damage flag; load_news logs its own refusals.
    case 4: load_news(save); break;
    case LAST_STEP: {
        // The player and the mission share one flag, so the step writes one closing line for both.
        bool damaged = load_player(save);
        load_mission_state(save, damaged);
        end_step(damaged, "成功加载角色信息");
        log_info("载入存档完成");
        load_game_complete();
        break;
    }
    // Reached only when the counter is outside 0 to 5; it switches processing off and leaves the
    // counter as it is.
    default: set_process(false); return;
    }
    ++Load_Step;
}

void GameData::load_game_complete() {
    // Processing goes off and Global is told before the signal, so listeners of the signal find
    // both done.
    set_process(false);
    if (Global* global = Global::get()) global->load_game_complete();
    signal_load_game_complete.emit();
}

// ---- step 0: base information ----

bool GameData::load_base_information(const Dictionary& save) {
    log_info("加载基础游戏信息");
    bool damaged = false;
    const Part top{&save, damaged};
    const Variant* name = top.find("Name", Variant::STRING, true);
    if (name && is_save_name(name->get<String>())) {
        Current_Save_Name = name->get<String>();
    } else {
        // find has already marked a missing or mistyped name; this also covers a string that
        // is_save_name refuses.
        damaged = true;
        Current_Save_Name = RESTORED_NAME;
    }
    // A negative limit counts as 0, because std::clamp is undefined when its upper bound lies
    // below its lower one.
    const int limit = std::max(0, Threat_Level_Limit);
    top.clamped("Jungle_Threat_Level", Jungle_Threat_Level, 0, limit);
    top.clamped("Factory_Threat_Level", Factory_Threat_Level, 0, limit);
    top.clamped("Mountains_Threat_Level", Mountains_Threat_Level, 0, limit);
    top.clamped("City_Threat_Level", City_Threat_Level, 0, limit);

    // These counters live in Global and in the player, not in GameData. Where one of the two does
    // not exist, its keys are skipped without a mark.
    const Part stats{top.dictionary("Level_Statistics"), damaged};
    if (Global* global = Global::get()) {
        stats.integer("Enemy_Kill_Number", global->Enemy_Kill_Number, 0, INT_MAX_);
        stats.integer("Beast_Card_Num", global->Beast_Card_Num, 0, INT_MAX_);
    }
    if (Character_Player_Control* p = local_player()) {
        // The four coin and diamond totals accept the whole int range, negative values included;
        // only a wrong type or a number too big for an int is refused.
        stats.integer("Coin_Spent", p->Coin_Spent, INT_MIN_, INT_MAX_);
        stats.integer("Coin_Obtained", p->Coin_Obtained, INT_MIN_, INT_MAX_);
        stats.integer("Diamond_Spent", p->Diamond_Spent, INT_MIN_, INT_MAX_);
        stats.integer("Diamond_Obtained", p->Diamond_Obtained, INT_MIN_, INT_MAX_);
        // From here the key and the member differ in name: the "_Obtained" keys of the record fill
        // the "_Stored_Num" members.
        stats.integer("Alloy_Obtained", p->Alloy_Stored_Num, 0, INT_MAX_);
        stats.integer("Herb_Obtained", p->Herb_Stored_Num, 0, INT_MAX_);
        stats.integer("Chip_Obtained", p->Chip_Stored_Num, 0, INT_MAX_);
    }

    log_info("加载升级信息");
    bool upgrade_damaged = false;
    const Part upgrades{top.dictionary("Upgrade_State", false), upgrade_damaged};
    // Goes through the live upgrades, not the saved ones: an unknown name in the record is
    // ignored, and an upgrade the record lacks keeps its level without a mark.
    for (const Variant& key : Upgrade_State.keys()) {
        int level = int(Upgrade_State.get(key).as_int());
        if (upgrades.integer(key.as_string().c_str(), level, 0, INT_MAX_, false)) Upgrade_State.set(key, level);
    }

    log_info("加载NPC状态");
    const Part npc{top.dictionary("NPC_State"), damaged};
    npc.boolean("SheepGeorge_Has_Meet", SheepGeorge_Has_Meet);
    npc.boolean("SheepGeorge_Mission_Completed", SheepGeorge_Mission_Completed);
    npc.boolean("PigSally_Unlocked", PigSally_Unlocked);
    npc.boolean("PigSally_Has_Meet", PigSally_Has_Meet);
    npc.boolean("Victor_Unlocked", Victor_Unlocked);
    npc.boolean("Victor_Has_Meet", Victor_Has_Meet);
    npc.boolean("Ed_Has_Meet", Ed_Has_Meet);
    npc.boolean("Ed_Unlocked", Ed_Unlocked);
    // Unlike the flags above, this key may be missing without marking the step.
    npc.boolean("WhiteStork_Has_Meet", WhiteStork_Has_Meet, false);
    return damaged || upgrade_damaged;
}

// ---- step 1: resources ----

bool GameData::load_resources(const Dictionary& save) {
    log_info("加载资源数据");
    bool damaged = false;
    const Part top{&save, damaged};
    // Null without a player; the amounts are loaded all the same and only the refresh of the
    // display is left out.
    PlayerUI* ui = local_player() ? local_player()->UI : nullptr;
    top.integer("Money", Money, 0, INT_MAX_);
    // Called after the read and whether or not it succeeded, so the display also follows a
    // new-game value that was kept.
    if (ui) ui->update_money();
    // The count held by GameData itself. Step 0 reads a key of the same name from
    // "Level_Statistics" into Global, which is a separate number.
    top.integer("Beast_Card_Num", Beast_Card_Num, 0, INT_MAX_);
    if (ui) ui->update_beast_card_num();
    top.integer("Kill_Num", Kill_Num, 0, INT_MAX_);
    top.integer("Alloy", Alloy, 0, INT_MAX_);
    top.integer("Chip", Chip, 0, INT_MAX_);
    top.integer("Herb", Herb, 0, INT_MAX_);
    top.integer("Diamond", Diamond, 0, INT_MAX_);
    return damaged;
}

// ---- step 2: unlocks, loadouts, parcels, assists ----

namespace {
// A prop index of the catalogue; "0" and "" name nothing.
bool names_prop(const GameData& data, const Variant& index) {
    return index.is<String>() && data.All_Props.has(index);
}

// An HP a field of that row can hold: 0 to the row's uses, at least 3.
bool fits_prop(const GameData& data, const Variant& index, const Variant* hp) {
    if (!names_prop(data, index) || !hp || !hp->is<int64_t>()) return false;
    // A prop whose row says 1 gets a cap of 3, so a saved 3 fits and a 4 does not; a row of 30
    // uses gives a cap of 30. Both ends of the range are allowed.
    const int64_t cap = std::max(data.All_Props.get(index).as_dictionary().get("Prop_HP").as_int(), MIN_PROP_HP_CAP);
    return hp->get<int64_t>() >= 0 && hp->get<int64_t>() <= cap;
}

// Copies the entries the test accepts, in their order and with duplicates. An empty saved list
// gives an empty result, which then replaces the new-game list.
template <class Keep>
Array kept(const Array& saved, const char* name, Keep keep) {
    Array out;
    for (const Variant& entry : saved) {
        if (keep(entry)) out.push_back(entry.is<Dictionary>() ? Variant(entry.get<Dictionary>().duplicate(true)) : entry);
        else dropped(name, entry);
    }
    return out;
}

// All or nothing, unlike kept: one row without a valid "Weapon" refuses the whole list, and so
// does an empty list. A weapon of "0" is accepted although it names no prop.
bool is_loadout_list(const GameData& data, const Array& list) {
    if (list.empty()) return false;
    for (const Variant& row : list) {
        const Dictionary* r = row.get_if<Dictionary>();
        const Variant weapon = r ? r->get("Weapon") : Variant();
        if (!r || !(weapon == Variant("0") || names_prop(data, weapon))) return false;
    }
    return true;
}
}  // namespace

bool GameData::load_unlocks(const Dictionary& save) {
    log_info("加载道具和技能解锁状态");
    bool damaged = false;
    const Part top{&save, damaged};
    // Each word is both the key in the record and the property that set writes by name, so the two
    // must stay the same. A missing array marks the step and leaves its list alone.
    for (const char* key : {"Weapon_Shop_Unlock_Weapon_Array", "Weapon_Shop_Unlock_Ammo_Array",
                            "Weapon_Shop_Unlock_Armor_Array", "VictorProp_Shop_Unlock_Warhead_Array",
                            "VictorProp_Shop_Unlock_Equipment_Array", "Ed_Pharmacy_Unlock_Drug_Array",
                            "Ed_Pharmacy_Unlock_Prop_Array", "Delivery_Equipment_Unlock_Array"})
        if (const Array* a = top.array(key))
            set(key, kept(*a, key, [&](const Variant& e) { return names_prop(*this, e); }));
    // An entry needs exactly its two keys and a "Prop_HP" from 1 to the cap; fits_prop alone would
    // let 0 through.
    if (const Array* a = top.array("Locker_Prop_List"))
        Locker_Prop_List = kept(*a, "Locker_Prop_List", [&](const Variant& e) {
            const Dictionary* r = e.get_if<Dictionary>();
            // An entry of no points would be a prop the backpack could never hold.
            return r && r->size() == 2 && fits_prop(*this, r->get("Prop_Index"), r->find("Prop_HP")) &&
                   r->get("Prop_HP").as_int() >= 1;
        });
    top.boolean("Bar_VIP", Bar_VIP);
    top.boolean("Item_Selection_With_Mouse_Wheel", Item_Selection_With_Mouse_Wheel);

    // Only a missing list marks the step. One that is there but unfit is answered with a warning,
    // and the new-game loadouts stay.
    if (!save.has("Chick_Skill_List")) damaged = true;
    const Array* loadouts = top.array("Chick_Skill_List", false);
    if (loadouts && is_loadout_list(*this, *loadouts)) Chick_Skill_List = loadouts->duplicate(true);
    else if (save.has("Chick_Skill_List")) log_warning("存档小队配置无效，使用新游戏的配置");

    // May be missing without a mark; is_parcel decides on each entry, and one bad parcel does not
    // cost the others.
    if (const Array* a = top.array("Delivery_Prop_List", false))
        Delivery_Prop_List = kept(*a, "Delivery_Prop_List", [&](const Variant& e) {
            return e.is<Dictionary>() && is_parcel(e.get<Dictionary>());
        });
    log_info(cat("当前未拆封的快递", Variant(Delivery_Prop_List).as_string()));

    // The assist lists are merged row by row instead of replaced, so a row the record does not
    // know keeps its new-game state.
    if (const Array* a = top.array("PigSally_Available_Assist"))
        merge_assists(PigSally_Available_Assist, *a, "PigSally_Available_Assist");
    log_info(cat("武器店协助技能：", Variant(PigSally_Available_Assist).as_string()));
    if (const Array* a = top.array("Victor_Available_Assist"))
        merge_assists(Victor_Available_Assist, *a, "Victor_Available_Assist");
    if (const Array* a = top.array("ToadEd_Available_Assist"))
        merge_assists(ToadEd_Available_Assist, *a, "ToadEd_Available_Assist");
    return damaged;
}

// ---- step 3: intelligence ----

bool GameData::load_intelligence(const Dictionary& save) {
    log_info("加载任务情报信息");
    bool damaged = false;
    // The inner part exists just long enough to fetch the sub-dictionary and mark the step if it
    // is missing; the pointer it hands over leads into the record, not into that temporary.
    const Part intel{Part{&save, damaged}.dictionary("Intelligence"), damaged};
    if (const Array* a = intel.array("Intelligence_New_List")) Intelligence_New_List = a->duplicate(true);

    // Three cases: a missing or empty list keeps the new-game missions, a list with usable rows
    // replaces them, and a list of unusable rows gives the default mission.
    if (const Array* a = intel.array("Current_Unlocked_Main_Mission_List", false); a && !a->empty()) {
        Current_Unlocked_Main_Mission_List = mission_rows(*a);
        if (Current_Unlocked_Main_Mission_List.empty()) {
            Current_Unlocked_Main_Mission_List.push_back(default_main_mission());
            log_info("添加默认灰狼杰克任务");
        }
    }
    log_info(cat("已解锁的主要任务", Variant(Current_Unlocked_Main_Mission_List).as_string()));
    // An empty saved list changes nothing here either, but there is no default: if no row carries
    // the key, the list ends up empty.
    if (const Array* a = intel.array("Intelligence_Unlocked_List", false); a && !a->empty())
        Intelligence_Unlocked_List = mission_rows(*a);

    // Without Mission_Data the catalogue is empty, so no saved id is accepted below.
    const Dictionary catalogue = Mission_Data ? Mission_Data->All_Intelligence_Data : Dictionary();
    if (const Array* a = intel.array("Sundries_List", false))
        for (const Variant& id : *a) {
            // Ids that are no string, unknown or already held are skipped silently; the last test
            // also absorbs an id saved twice.
            if (!id.is<String>() || !catalogue.has(id) || Sundries_List.has(id)) continue;
            Sundries_List.push_back(id);
            // An id moves from one list to the other, so that it does not remain in both. The
            // position 0 is a valid hit, hence the test for at least 0.
            if (const int64_t at = All_Sundries.find(id); at >= 0) All_Sundries.remove(at);
        }
    log_info(cat("存档：已解锁的杂物列表", Variant(Sundries_List).as_string()));

    intel.boolean("First_Mission_Has_been_completed", First_Mission_Has_been_completed);
    intel.boolean("Intelligence_Gather_Jungle_Unlocked", Intelligence_Gather_Jungle_Unlocked);
    intel.boolean("Intelligence_Gather_Factory_Unlocked", Intelligence_Gather_Factory_Unlocked);
    intel.boolean("Intelligence_Gather_City_Unlocked", Intelligence_Gather_City_Unlocked);
    intel.boolean("Intelligence_Gather_Mountain_Unlocked", Intelligence_Gather_Mountain_Unlocked);
    return damaged;
}

// ---- step 5: the player and the scripted mission ----

namespace {
void load_health(Character_Player_Control& p, const Part& player) {
    int health = p.Current_Health;
    if (player.integer("Health", health, 1, MAX_SAVED_HEALTH)) {
        // Only the excess over the start: the saved value is the whole health.
        if (health > BASE_HEALTH) p.increase_max_health(health - BASE_HEALTH);
        else p.Current_Health = health;
        p.signal_update_health.emit();
    }
    int excess = 0;
    // An optional key: its absence does not mark the step, and a 0 makes no call.
    if (player.integer("Ex_HP", excess, 0, MAX_SAVED_EXCESS_HEALTH, false) && excess > 0)
        p.restore_health_excess(excess);
}

void load_skin(Character_Player_Control& p, const Part& player) {
    const GameData* data = GameData::get();
    const Variant* skin = player.find("Current_Skin_Index", Variant::INT, false);
    if (!skin) return;
    // The skin table decides, not a number range, so gaps between the indices are refused too.
    if (!data->All_Skins.has(*skin)) {
        log_warning(cat("存档数值超出范围：Current_Skin_Index = ", skin->as_string()));
        player.damaged = true;
        return;
    }
    log_info(cat("存档信息玩家皮肤：", skin->as_string()));
    p.set_skin(int(skin->get<int64_t>()));
}

// The row of a pick-up scene an older record names instead of an index.
String index_of_pick_path(const GameData& data, const Variant& path) {
    // An empty path is turned away first, or it would match any catalogue row whose "Pick_Path" is
    // empty as well.
    if (!path.is<String>() || path.get<String>().empty()) return String();
    for (const auto& [index, row] : data.All_Props.items())
        if (row.as_dictionary().get("Pick_Path") == path) return index.as_string();
    return String();
}

void load_props(Character_Player_Control& p, const Part& player) {
    const GameData& data = *GameData::get();
    const Array* rows = player.array("Props");
    // Null when the backpack is of another class; the props are then left out, though a missing
    // "Props" array has already marked the step.
    auto* backpack = object_cast<BackpackUI>(p.Backpack);
    if (!rows || !backpack) return;
    for (const Variant& entry : *rows) {
        const Dictionary row = entry.as_dictionary();
        // "Path" is looked up only when there is no "Index" at all; a bad index does not fall back
        // to it. A path without a match gives an empty index, which fits_prop turns down.
        const Variant index = row.has("Index") ? row.get("Index") : Variant(index_of_pick_path(data, row.get("Path")));
        // A prop with 0 HP passes here, unlike in the locker list.
        if (fits_prop(data, index, row.find("Prop_HP")))
            backpack->restore_saved_prop(index.as_string(), int(row.get("Prop_HP").as_int()));
        else
            dropped("Props", entry);
    }
}

bool is_warhead_type(const Variant& type) {
    for (const char* t : WARHEAD_TYPES)
        if (type == Variant(t)) return true;
    return false;
}

void load_weapons(Character_Player_Control& p, const Part& player) {
    const GameData& data = *GameData::get();
    const Array* rows = player.array("Weapons");
    auto* weapons = object_cast<WeaponSystem>(p.Gun);
    if (!rows || !weapons) return;
    if (rows->size() > SAVED_GUN_SLOTS) log_warning(cat("存档武器超过三把，只取前三把：", rows->size()));
    // The slot counts from 1, the rows from 0. A dropped row leaves its slot unfilled instead of
    // moving the next one up: a gun, a bad row and a gun end in slots 1 and 3.
    for (int slot = 1; slot <= std::min<int64_t>(rows->size(), SAVED_GUN_SLOTS); ++slot) {
        const Dictionary row = rows->get(slot - 1).as_dictionary();
        // An unknown index yields an empty row, which then fails the "Prop_Type" test below.
        const Dictionary gun = data.All_Props.get(row.get("Index"), Dictionary()).as_dictionary();
        if (!row.get("Index").is<String>() || gun.get("Prop_Type") != Variant("Gun")) {
            dropped("Weapons", rows->get(slot - 1));
            continue;
        }
        // Both must hold: the flag has to be a real true and the type a listed one. Otherwise the
        // gun itself is still restored, with the type "Original".
        const bool fitted = row.get("Has_Warhead") == Variant(true) && is_warhead_type(row.get("Warhead_Type"));
        const String type = fitted ? row.get("Warhead_Type").as_string() : String("Original");
        // The warhead's HP is the fixed constant; the record's row is not asked for it.
        weapons->add_initial_weapon_in_slot(row.get("Index").as_string(), fitted, type,
                                            WeaponSystem::FITTED_WARHEAD_HP, slot);
        log_info(cat("玩家装备武器:", gun.get("Name").as_string()));
    }
    // Handed out after the guns have been put in their slots.
    int magazines = 0;
    if (player.integer("Weapons_Magazine", magazines, 0, MAX_SAVED_MAGAZINES) && magazines > 0)
        weapons->Pickup_Ammo(magazines);
}
}  // namespace

bool GameData::load_player(const Dictionary& save) {
    log_info("更新角色升级状态");
    // Uses the upgrade levels that step 0 has read, comes before the saved player values and runs
    // even when there is no player.
    update_upgrade_state();
    log_info("加载角色信息");
    bool damaged = false;
    const Part player{Part{&save, damaged}.dictionary("Player"), damaged};
    Character_Player_Control* p = local_player();
    // Returns the flag as it stands, since a missing "Player" dictionary has been marked by now
    // even without a player to fill.
    if (!p) {
        log_warning("没有玩家，存档的角色信息不载入");
        return damaged;
    }
    load_health(*p, player);
    load_skin(*p, player);
    load_props(*p, player);
    load_weapons(*p, player);
    return damaged;
}

void GameData::load_mission_state(const Dictionary& save, bool& damaged) {
    const Part state{Part{&save, damaged}.dictionary("Mission_State"), damaged};
    bool running = false;
    bool untouched = false;
    // A second view of the same dictionary with a throwaway flag. integer marks an out-of-range
    // number even when told not to, and a bad mission step should not mark the player's data as
    // damaged.
    const Part quiet{state.dic, untouched};
    // Leaves for a missing flag as well as for false, so without a clear true no mission is
    // resumed.
    if (!quiet.boolean("In_Mission", running, false) || !running) return;
    // The runner answers a bad name or step itself; the rest of the save loads.
    const Variant* name = quiet.find("Mission_Name", Variant::STRING, false);
    int step = 0;  // kept when the step is not an integer
    quiet.integer("Mission_Step", step, INT_MIN_, INT_MAX_, false);
    const Global* global = Global::get();
    // A missing name is passed on as an empty string, and a step outside the int range as 0.
    if (global && global->Mission_System)
        global->Mission_System->continue_mission(name ? name->get<String>() : String(), step);
}

}  // namespace ff::game
