// The enemy menu that the bricks and the defense maps draw alike, each with
// its own record count and budget: a weighted pool of the room's kinds, the
// records drawn from it, Elite equipment, then repeats while budget lasts.
#include "engine/core/Rng.h"
#include "game/Maps/Map_Start.h"

#include <algorithm>

namespace ff::game {

namespace {
constexpr int64_t MAX_POOL_KINDS = 3;
constexpr int SINGLE_EXTRA = 7;
constexpr int STRONG_FIRST = 3;
constexpr int STRONG_SECOND = 2;

void add_times(Array& into, const Variant& row, int times) {
    for (int i = 0; i < times; ++i) into.push_back(row);
}

int64_t pick_index(const Array& from) { return Rng::global().randi_range(0, from.size() - 1); }

// One kind stands twice, so either strategy still finds two entries.
Array species_pool(const Array& available) {
    if (available.size() == 1) return Array{available[0], available[0]};
    Array pool;
    for (int64_t i = 0; i < available.size() && i < MAX_POOL_KINDS; ++i) pool.push_back(available[i]);
    return pool;
}

Dictionary menu_entry(const Dictionary& row) {
    return Dictionary{{"Enemy_Name", row.get("Name")},
                      {"Enemy_Path", row.get("Path")},
                      {"Equipment_Level_Limit", row.get("Equipment_Level_Limit")},
                      {"Equipment_Point", int64_t(0)},
                      {"Enemy_Point", row.get("Level").as_int()}};
}

// Elite: the first records take all the equipment they may carry.
void equip_elite(const Array& menu, int& budget) {
    for (const Variant& v : menu) {
        if (budget <= 0) break;
        Dictionary entry = v.as_dictionary();
        const int64_t points = std::min<int64_t>(entry.get("Equipment_Level_Limit").as_int(), budget);
        entry.set("Equipment_Point", points);
        entry.set("Enemy_Point", entry.get("Enemy_Point").as_int() + points);
        budget -= int(points);
    }
}
}  // namespace

Array Map_Start::weighted_enemy_pool(const Array& available, Enemy_Generation_Strategys strategy) {
    if (available.empty()) return Array();
    Array pool = species_pool(available);
    Array weighted;
    if (strategy == Strong && pool.size() > 1) {
        const int64_t first = pick_index(pool);
        add_times(weighted, pool[first], STRONG_FIRST);
        pool.remove(first);
        add_times(weighted, pool[pick_index(pool)], STRONG_SECOND);
    } else {
        add_times(weighted, pool[pick_index(pool)], SINGLE_EXTRA);
    }
    for (const Variant& row : pool) weighted.push_back(row);
    return weighted;
}

Array Map_Start::draw_enemy_menu(const Array& pool, int number, int& budget) {
    Array menu;
    if (pool.empty()) return menu;
    for (int i = 0; i < number && budget > 0; ++i) {
        const Dictionary entry = menu_entry(Rng::global().pick(pool).as_dictionary());
        budget -= int(entry.get("Enemy_Point").as_int());
        menu.push_back(entry);
    }
    if (menu.empty()) return menu;
    equip_elite(menu, budget);
    // What is left buys repeats of records already drawn; the last may overspend.
    const int64_t drawn = menu.size();
    while (budget > 0) {
        // A copy: the push below may move the list's storage.
        const Variant entry = menu[Rng::global().randi_range(0, drawn - 1)];
        menu.push_back(entry);
        // A record that costs nothing would never end the loop.
        budget -= int(std::max<int64_t>(entry.as_dictionary().get("Enemy_Point").as_int(), 1));
    }
    return menu;
}

}  // namespace ff::game
