// Map_Start's treasure step: the free treasure markers of the room's bricks
// receive the card's boxes, then a cage, the threat-level box and an
// explosives storage by chance; destroy and rescue cards fill them otherwise.
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/Building/Treasure_Generate_Pos.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Brick.h"
#include "game/Maps/Map_Start.h"

#include <functional>

namespace ff::game {

namespace {
constexpr int THREAT_BOX = 5;
constexpr int COIN_BOX = 1;
constexpr int FIRST_RESOURCE_BOX = 2;
constexpr int LAST_RESOURCE_BOX = 4;
constexpr int MODE_PLACES = 3;
// A draw 0..9 at most this: a cage (6 in 10).
constexpr int CAGE_TOP = 5;
constexpr int THREAT_BOX_ODDS = 5;
constexpr int EXPLOSIVES_ODDS = 3;

// The resource box of each area's gathering card, by Map_Types; 0 none.
constexpr int RESOURCE_BOX[] = {4, 2, 0, 3};

using Place = std::function<void(Treasure_Generate_Pos*)>;

struct Treasure_Plan {
    Array boxes;
    String mode;
};

Treasure_Plan plan_for(const Dictionary& card, Map_Start::Map_Types area) {
    if (card.get("Mission_Type").as_string() == "Resoures_Gather") {
        const int box = RESOURCE_BOX[area];
        return {box ? Array{int64_t(box), int64_t(box)} : Array(), ""};
    }
    if (const Variant* mode = card.find("Treasure_Mode")) {
        const String m = mode->as_string();
        if (m == "" || m == "E" || m == "C") return {Array(), m};
        log_warning(cat("未知的宝物模式：", m, "，按普通模式"));
        return {Array(), ""};
    }
    return {Array{int64_t(COIN_BOX), Rng::global().randi_range(FIRST_RESOURCE_BOX, LAST_RESOURCE_BOX)}, ""};
}

// A free marker at random, taken off the list; null when none is left.
Treasure_Generate_Pos* take_free(Array& free) {
    while (!free.empty()) {
        const int64_t i = Rng::global().randi_range(0, free.size() - 1);
        auto* marker = object_cast<Treasure_Generate_Pos>(free[i].as_object_id());
        free.remove(i);
        if (marker) return marker;
        log_warning("宝物位置不是宝物标记，已跳过");
    }
    return nullptr;
}

// While a free marker remains: a draw 1..odds of 1 (0 odds: always) places there.
void place_by_chance(Array& free, int odds, const Place& place) {
    if (free.empty() || (odds > 0 && Rng::global().randi_range(1, odds) != 1)) return;
    if (Treasure_Generate_Pos* marker = take_free(free)) place(marker);
}

bool cage_roll() { return Rng::global().randi_range(0, 9) <= CAGE_TOP; }
}  // namespace

void Map_Start::create_treasure() {
    Treasure_pos_List.clear();
    for (const Variant& v : Map_Bricks_Current_Room)
        if (auto* brick = object_cast<Map_Brick>(v.as_object_id()))
            for (const Variant& marker : brick->Treasure_pos_List) Treasure_pos_List.push_back(marker);
    const Global* global = Global::get();
    const Treasure_Plan plan = plan_for(global ? global->Current_Intelligence : Dictionary(), Map_Type);
    if (plan.mode == "E" || plan.mode == "C") {
        const Place place = plan.mode == "E" ? Place(&Treasure_Generate_Pos::set_explosives_storage)
                                             : Place(&Treasure_Generate_Pos::set_cage_hostage);
        for (int n = 0; n < MODE_PLACES; ++n) place_by_chance(Treasure_pos_List, 0, place);
        return;
    }
    for (const Variant& box : plan.boxes) {
        Treasure_Generate_Pos* marker = take_free(Treasure_pos_List);
        if (!marker) {
            log_warning(cat("宝物位置不足，宝箱 ", box.as_int(), " 未放置"));
            continue;
        }
        marker->set_treasure_box(int(box.as_int()));
    }
    if (!Treasure_pos_List.empty() && cage_roll())
        if (Treasure_Generate_Pos* marker = take_free(Treasure_pos_List)) marker->set_cage_hostage();
    place_by_chance(Treasure_pos_List, THREAT_BOX_ODDS, [](Treasure_Generate_Pos* m) { m->set_treasure_box(THREAT_BOX); });
    place_by_chance(Treasure_pos_List, EXPLOSIVES_ODDS, &Treasure_Generate_Pos::set_explosives_storage);
}

}  // namespace ff::game
