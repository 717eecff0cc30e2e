/*
 * Decides which enemies a room may field and which props they may carry, from the mission card and
 * threat level held by Global. choose_enemy() takes the card's kinds or falls back to a random few
 * of the unlocked ones. set_enemy_available_prop_list() opens prop tiers by threat level, then
 * picks out those the combat feature prefers. Both leave their results in member lists, which
 * bind() also exposes by name with the room's other state, signals and methods.
 */
#include "game/Maps/Map_Start.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Map_Start)

namespace {
// A room draws at most this many of the unlocked kinds.
constexpr int64_t MAX_ROOM_KINDS = 3;
// Tier n opens at threat level 2n.
constexpr int64_t THREAT_PER_TIER = 2;

// `count` entries of `from` at random, without repetition, in draw order;
// the entries are `from`'s own, only the list is new.
Array draw_without_repetition(const Array& from, int64_t count) {
    // The copy is needed because drawn entries are removed from it; otherwise the draw would empty
    // the caller's Unlocked_Enemy_List.
    Array pool = from.duplicate(false);
    Array drawn;
    // Stops at `count` or when the pool runs dry, so 2 unlocked kinds with a count of 3 yield 2.
    // The empty test also keeps the random range below valid.
    while (drawn.size() < count && !pool.empty()) {
        const int64_t i = Rng::global().randi_range(0, pool.size() - 1);
        drawn.push_back(pool[i]);
        pool.remove(i);
    }
    return drawn;
}

// Compares identity, not content: an equal but separately built row does not match. Prop rows must
// therefore be shared with the catalogue, not cloned.
bool holds_row(const Array& rows, const Dictionary& row) {
    for (const Variant& r : rows)
        if (r.as_dictionary().same_ref(row)) return true;
    return false;
}

// Returns a reference, so the fallback is static and outlives the call. Callers can look up keys
// without testing for Global.
const Dictionary& current_card() {
    static const Dictionary none;
    const Global* global = Global::get();
    return global ? global->Current_Intelligence : none;
}

int64_t threat_level() {
    const Global* global = Global::get();
    return global ? global->Threat_level : 0;
}
}  // namespace

// The strings are the names by which members are reached from outside C++, so renaming a member
// leaves them to be kept in step by hand. create_level_net and start_snowstorm are marked
// CALL_FROM_HOST, the others CALL_SCRIPT.
void Map_Start::bind(ClassInfo& c) {
    c.property("Unlocked_Enemy_List", &Map_Start::Unlocked_Enemy_List);
    c.property("Available_Enemy_List", &Map_Start::Available_Enemy_List);
    c.property("Enemy_Generation_Strategy", &Map_Start::Enemy_Generation_Strategy);
    c.property("Enemy_Available_Props_List", &Map_Start::Enemy_Available_Props_List);
    c.property("Enemy_Preferred_Props_List", &Map_Start::Enemy_Preferred_Props_List);
    c.property("Current_Combat_Features", &Map_Start::Current_Combat_Features);
    c.property("is_Hotel_Start", &Map_Start::is_Hotel_Start);
    c.property("Map_Type", &Map_Start::Map_Type);
    c.property("Current_Step", &Map_Start::Current_Step);
    c.property("All_Map_Branch_Num", &Map_Start::All_Map_Branch_Num);
    c.property("All_Random_House_Num", &Map_Start::All_Random_House_Num);
    c.property("Map_Has_Created", &Map_Start::Map_Has_Created);
    c.property("Generate_position", &Map_Start::Generate_position);
    c.property("Map_Bricks_Current_Room", &Map_Start::Map_Bricks_Current_Room);
    c.property("has_Hotel", &Map_Start::has_Hotel);
    c.property("Treasure_pos_List", &Map_Start::Treasure_pos_List);
    c.property("Map_Enemy_Generate_List", &Map_Start::Map_Enemy_Generate_List);
    c.signal("set_Map_Branch", &Map_Start::signal_set_Map_Branch);
    c.signal("Random_House_generate", &Map_Start::signal_Random_House_generate);
    c.signal("map_ready", &Map_Start::signal_map_ready);
    c.method("create_level", &Map_Start::create_level, CALL_SCRIPT);
    c.method("create_map_array", &Map_Start::create_map_array, CALL_SCRIPT);
    c.method("create_map", &Map_Start::create_map, CALL_SCRIPT);
    c.method("create_level_net", &Map_Start::create_level_net, CALL_FROM_HOST);
    c.method("start_snowstorm", &Map_Start::start_snowstorm, CALL_FROM_HOST);
    c.method("set_Map_Branch_complete", &Map_Start::set_Map_Branch_complete, CALL_SCRIPT);
    c.method("random_house_complete", &Map_Start::random_house_complete, CALL_SCRIPT);
    c.method("alert", &Map_Start::alert, CALL_SCRIPT);
    c.method("choose_enemy", &Map_Start::choose_enemy, CALL_SCRIPT);
    c.method("set_enemy_available_prop_list", &Map_Start::set_enemy_available_prop_list, CALL_SCRIPT);
}

Map_Start::Map_Start() { set_name("Map_Start"); }

void Map_Start::choose_enemy() {
    // Filled again only in the fallback, so an empty list after the call can simply mean that the
    // card chose the kinds.
    Unlocked_Enemy_List.clear();
    // The card's kinds are taken in full; the limit of three applies to the random fallback alone.
    Available_Enemy_List = card_enemies();
    if (Available_Enemy_List.empty()) {
        Unlocked_Enemy_List = unlocked_enemies();
        Available_Enemy_List = draw_without_repetition(Unlocked_Enemy_List, MAX_ROOM_KINDS);
    }
    Enemy_Generation_Strategy = Rng::global().randi_range(0, 1) == 0 ? Single : Strong;
    log_info(cat("本房间敌人种类：", Available_Enemy_List.size(), "，策略：", int(Enemy_Generation_Strategy)));
}

// The card's kinds that the catalogue knows, in the card's order.
Array Map_Start::card_enemies() const {
    Array kinds;
    const GameData* data = GameData::get();
    const Variant* list = current_card().find("Enemy_List");
    // No data or no list on the card is an ordinary case and is not logged. The empty result sends
    // choose_enemy() to the unlock table.
    if (!data || !list) return kinds;
    if (!list->is<Array>()) {
        log_warning(cat("情报的敌人列表不是列表：", list->as_string(), "，按解锁表"));
        return kinds;
    }
    for (const Variant& name : list->get<Array>()) {
        // An entry that is not text is treated like an unknown name: logged and skipped, while the
        // rest of the list still counts. A name listed twice gives its row twice.
        const Variant* row = name.is<String>() ? data->All_Enemy_Data.find(name.get<String>()) : nullptr;
        if (row)
            kinds.push_back(*row);
        else
            log_warning(cat("未知敌人种类：", name.as_string(), "，已跳过"));
    }
    return kinds;
}

Array Map_Start::unlocked_enemies() const {
    Array kinds;
    const GameData* data = GameData::get();
    if (!data) return kinds;
    for (const Variant& entry : data->All_Enemy_Unlock_List) {
        const Dictionary tier = entry.as_dictionary();
        // The level is inclusive: a tier with Unlock_Level 4 is open at threat 4 and closed at 3.
        if (tier.get("Unlock_Level").as_int() > threat_level()) continue;
        for (const Variant& row : tier.get("Enemy").as_array()) kinds.push_back(row);
    }
    return kinds;
}

// Integer division rounds down: threat 5 opens 5 / 2 = 2 tiers, and threat 1 opens none.
void Map_Start::set_enemy_available_prop_list() { open_enemy_props(threat_level() / THREAT_PER_TIER); }

void Map_Start::open_enemy_props(int64_t tiers) {
    // Cleared before the data test, so a failed call leaves empty lists instead of the previous
    // props.
    Enemy_Available_Props_List.clear();
    Enemy_Preferred_Props_List.clear();
    const GameData* data = GameData::get();
    if (!data) {
        log_warning("没有游戏数据，敌人不带道具");
        return;
    }
    const Array& all_tiers = data->All_Enemy_Available_Props_List;
    // Bounded by both numbers, so a threat level beyond the catalogue just opens every tier there
    // is.
    for (int64_t n = 0; n < tiers && n < all_tiers.size(); ++n)
        for (const Variant& row : all_tiers[n].as_array()) Enemy_Available_Props_List.push_back(row);
    // Must stay after the data test above, because card_combat_feature() uses GameData without
    // checking it. The result is stored since a random feature could differ on a second call.
    Current_Combat_Features = card_combat_feature();
    log_info(cat("战斗特性：", Current_Combat_Features.get("Name").as_string()));
    // Keeps only the feature's props whose tier is open, so the available list has to be complete
    // by now. If a feature names three props and one sits in a closed tier, two are preferred.
    for (const Variant& row : Current_Combat_Features.get("Prop_List").as_array())
        if (holds_row(Enemy_Available_Props_List, row.as_dictionary())) Enemy_Preferred_Props_List.push_back(row);
}

// The card's feature; without one, or with one that is none, a random one.
Dictionary Map_Start::card_combat_feature() const {
    // Requires GameData to exist; open_enemy_props() makes sure of that before calling.
    const Dictionary& features = GameData::get()->All_Enemy_Combat_Features;
    const Variant index = current_card().get("Enemy_CF_Index", "");
    if (index != Variant("")) {
        // An index that is not text, or that names no feature, falls through to the warning and
        // the random pick.
        if (const Variant* row = index.is<String>() ? features.find(index.get<String>()) : nullptr)
            return row->as_dictionary();
        log_warning(cat("未知战斗特性：", index.as_string(), "，随机选择"));
    }
    const Array keys = features.keys();
    return features.get(Rng::global().pick(keys)).as_dictionary();
}

}  // namespace ff::game
