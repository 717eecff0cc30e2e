// Map_Brick's enemies: the budget spent into menu entries, the entries into
// the room's menu, and one spawn point a frame at the brick's markers.
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Maps/Enemies_Birth_Position.h"
#include "game/Maps/Map_Brick.h"
#include "game/Maps/Map_Start.h"

namespace ff::game {

namespace {
constexpr int64_t MIN_ENEMIES = 14;
constexpr int64_t MAX_ENEMIES = 23;
const char* const BIRTH_SCENE = "Maps/Enemies_Birth_Position";

// Needs a non-empty array: the upper end is included, so three entries give 0 to 2, while an empty
// one would give the range 0 to -1.
int64_t pick_index(const Array& from) { return Rng::global().randi_range(0, from.size() - 1); }
}  // namespace

void Map_Brick::choose_strategy() { Enemy_Equipment_Upgrade_Strategy = Elite; }

void Map_Brick::set_enemy() {
    // Without a start map there is neither a list of available enemies to draw from nor a room
    // menu to fill.
    if (!Generate_Enemy || !Map_Start) return;
    choose_strategy();
    // Only the number asked for; once the menu is drawn, its real length replaces it, and
    // create_enemy relies on that length as its bound.
    Enemy_Number = int(Rng::global().randi_range(MIN_ENEMIES, MAX_ENEMIES));
    Enemy_Generate_List.clear();
    if (Map_Start->Available_Enemy_List.empty()) {
        log_warning(cat(get_name(), " 没有可用的敌人种类，不生成敌人"));
        Enemy_Number = 0;
        return;
    }
    Enemy_Pool = Map_Start::weighted_enemy_pool(Map_Start->Available_Enemy_List, Map_Start->Enemy_Generation_Strategy);
    create_enemy_generate_list();
    Enemy_Number = int(Enemy_Generate_List.size());
    for (const Variant& entry : Enemy_Generate_List) Map_Start->Map_Enemy_Generate_List.push_back(entry);
    log_info(cat(get_name(), " 敌人数量：", Enemy_Number, "，剩余点数：", Enemy_Strength_Point));
    // A trap brick still adds its entries to the room's menu but is not set to place spawn points,
    // so is_Trap has to be decided before this call.
    if (!is_Trap) set_process(true);
}

void Map_Brick::create_enemy_generate_list() {
    Enemy_Generate_List = Map_Start::draw_enemy_menu(Enemy_Pool, Enemy_Number, Enemy_Strength_Point);
}

void Map_Brick::_process(double delta) {
    create_enemy();
    Node2D::_process(delta);
}

// Draws free markers without repetition first, then reuses the brick's own. With 3 free markers
// that are all its own and 5 entries, the first three points use one each and the last two land on
// markers already used.
Node2D* Map_Brick::next_birth_point() {
    while (!Enemy_BirthPoint_List.empty()) {
        const int64_t i = pick_index(Enemy_BirthPoint_List);
        auto* marker = object_cast<Node2D>(Enemy_BirthPoint_List[i].as_object_id());
        // Removed whether or not the marker still exists, so the loop ends even when the list
        // holds nothing but freed nodes.
        Enemy_BirthPoint_List.remove(i);
        if (marker) return marker;
    }
    // Only the brick's own markers are reused: a branch's or a house's may be gone.
    Array own;
    for (const Variant& v : Original_Enemy_BirthPoint_List)
        if (object_cast<Node2D>(v.as_object_id())) own.push_back(v);
    Original_Enemy_BirthPoint_List = own;
    // A reused marker is not removed, so it can be drawn again.
    if (!own.empty()) return object_cast<Node2D>(own[pick_index(own)].as_object_id());
    log_warning(cat(get_name(), " 砖块缺少敌人出生点"));
    return nullptr;
}

void Map_Brick::create_enemy() {
    // Generation_Num is both the number placed and the index of the next entry, so reaching
    // Enemy_Number means the menu is used up.
    if (Generation_Num >= Enemy_Number) {
        set_process(false);
        return;
    }
    Node2D* marker = next_birth_point();
    auto* point = marker ? SceneRegistry::get().instance_as<Enemies_Birth_Position>(BIRTH_SCENE) : nullptr;
    // With no marker or no scene instance, placing stops here instead of trying again every frame.
    if (!point) {
        set_process(false);
        return;
    }
    const Dictionary entry = Enemy_Generate_List[Generation_Num].as_dictionary();
    // The entry's values are set before add_child, so the point has them when it enters the tree.
    point->Enemy_Path = entry.get("Enemy_Path").as_string();
    point->Equipment_Point = int(entry.get("Equipment_Point").as_int());
    point->set_name(cat("Enemies_Birth_Position", Generation_Num));
    add_child(point);
    // Set after add_child because a global position depends on the parent's transform.
    point->set_global_position(marker->get_global_position());
    ++Generation_Num;
}

}  // namespace ff::game
