// What an opened item offers and what a chosen card carries: the ordinary
// pool, the key rows still missing and the trait draws.
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/Game_Data/Game_Data.h"
#include "game/GameData/Mission_Data.h"
#include "game/Maps/Global.h"
#include "game/UI/Intelligence_UI/Open_Intelligence_UI.h"

namespace ff::game {

namespace {
// Index `randi() % size` of `keys`, taken out.
Variant take_random(Array& keys) {
    const int64_t at = int64_t(Rng::global().randi() % uint32_t(keys.size()));
    Variant key = keys[at];
    keys.remove(at);
    return key;
}

Variant draw_feature(const Dictionary& row, const GameData& data) {
    const Variant fixed = row.get("Enemy_CF_Index", "");
    if (fixed.is<String>() && !fixed.get<String>().empty()) {
        log_info(cat("情报固定策略", fixed.as_string()));
        return fixed;
    }
    Array keys = data.All_Enemy_Combat_Features.keys();
    if (keys.empty()) return String();
    const Variant key = take_random(keys);
    log_info(cat("已随机选择策略", key.as_string()));
    return key;
}

Variant draw_kinds(const Dictionary& row, const GameData& data, bool is_main) {
    const Variant fixed = row.get("Enemy_List");
    if (fixed.is<Array>() && !fixed.get<Array>().empty()) return fixed.get<Array>().duplicate(true);
    const uint32_t count = is_main ? 3 : 2 + Rng::global().randi() % 2;
    Array keys = data.All_Enemy_Data.keys();
    Array kinds;
    while (kinds.size() < int64_t(count) && !keys.empty()) kinds.push_back(take_random(keys));
    return kinds;
}

// The row's value where it has a boolean; else true when a third of the draws hits `hit`.
bool draw_trait(const Dictionary& row, const char* key, uint32_t hit) {
    const Variant fixed = optional_record_key(row, key, Variant::BOOL);
    if (!fixed.is_nil()) return fixed.as_bool();
    return Rng::global().randi() % 3 == hit;
}
}  // namespace

Dictionary draw_card_traits(const Dictionary& row, bool is_main) {
    Dictionary traits;
    const GameData* data = GameData::get();
    if (!data) return traits;
    traits.set("Enemy_CF_Index", draw_feature(row, *data));
    traits.set("Enemy_List", draw_kinds(row, *data, is_main));
    traits.set("is_Night", draw_trait(row, "is_Night", 0));
    traits.set("NoFly_Zone", draw_trait(row, "NoFly_Zone", 1));
    // Two in three missions keep their hotels.
    const Variant hotel = optional_record_key(row, "Hotel_Cover", Variant::BOOL);
    traits.set("Hotel_Cover", hotel.is_nil() ? Rng::global().randi() % 3 != 1 : hotel.as_bool());
    return traits;
}

bool count_key_card(const Variant& main_index) {
    GameData* data = GameData::get();
    if (!data || !data->Mission_Data) return false;
    for (Variant& item : data->Current_Unlocked_Main_Mission_List) {
        if (!item.is<Dictionary>()) continue;
        Dictionary& entry = item.get<Dictionary>();
        if (entry.get("Mission_Index") != main_index) continue;
        const Variant row = data->Mission_Data->get_record(main_index.as_string());
        const Variant pieces = row.is<Dictionary>() ? row.get<Dictionary>().get("Intelligence_List") : Variant();
        const int64_t found = entry_count(entry, "Intelligence_Found_Amount");
        // A full entry passes the card on to the next entry of the same mission.
        if (!pieces.is<Array>() || found >= pieces.get<Array>().size()) continue;
        entry.set("Intelligence_Found_Amount", found + 1);
        log_info("主线任务找到关键情报+1");
        return true;
    }
    log_warning(cat("没有缺少关键情报的主线任务：", main_index.as_string()));
    return false;
}

std::vector<Dictionary> normal_pool() {
    std::vector<Dictionary> pool;
    const GameData* data = GameData::get();
    if (!data || !data->Mission_Data) return pool;
    for (const Variant& row : data->Mission_Data->All_Mission)
        if (row.is<Dictionary>()) pool.push_back(row.get<Dictionary>());
    for (const Variant& index : data->All_Sundries) {
        const Variant* row = data->Mission_Data->All_Intelligence_Data.find(index);
        if (row && row->is<Dictionary>()) pool.push_back(row->get<Dictionary>());
    }
    const Global* global = Global::get();
    if (!global) return pool;
    for (const Variant& pack : global->DLC_List.values()) {
        const Dictionary entry = pack.is<Dictionary>() ? pack.get<Dictionary>() : Dictionary();
        const Variant mission = entry.get("Mission");
        // A pack switched off in the options stays out of the draw.
        if (entry.get("Enable", true) == Variant(true) && mission.is<Dictionary>())
            pool.push_back(mission.get<Dictionary>());
    }
    return pool;
}

}  // namespace ff::game
