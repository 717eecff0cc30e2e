/*
 * Replaces a placeholder with one house from the list of its size. _ready() trims the list for a
 * safe house, counts the placeholder into the start map and, except on a client, waits for the
 * map's roll signal. generate_house() then draws an index and sends it, while a client comes in
 * through generate_house_index(); both end in make(), which places the house, hands over its
 * markers and counts the placeholder out. Only the index travels, so the lists must have the same
 * order on every machine.
 */
#include "game/Building/BricksBuildings/Random_House.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/render/ColorRect2D.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/BricksBuildings/Bricks_House.h"
#include "game/Building/BricksBuildings/Random_Content.h"
#include "game/Maps/Map_Brick.h"
#include "game/Maps/Map_Start.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Random_House)

namespace {
constexpr Vector2 FOOTPRINT{320, 240};
constexpr Color FOOTPRINT_COLOR{0.4, 0.7, 1.0, 0.4};
const char* const FOOTPRINTS[] = {"Size_Sprite", "Size_Sprite2", "Size_Sprite3"};
const char* const SAFE_HOUSES[] = {"Small_House16", "Small_House17", "Small_House18"};

// Pads to two digits: 4 becomes "Small_House04", 16 becomes "Small_House16".
String numbered(const char* stem, int n) { return cat(stem, n < 10 ? "0" : "", n); }

// The names that break the numbering are written out first, then 04 to 28 follow: 5 + 25 = 30
// entries. Reordering them changes which house an index means.
Array small_houses() {
    const char* dir = "Building/BricksBuildings/Small_Houses/";
    Array list{cat(dir, "Small_House"), cat(dir, "Small_House_02"), cat(dir, "Small_House03"),
               cat(dir, "WatchTower"), cat(dir, "WatchTower02")};
    for (int n = 4; n <= 28; ++n) list.push_back(cat(dir, numbered("Small_House", n)));
    return list;
}

Array medium_houses() {
    const char* dir = "Building/BricksBuildings/Medium_Houses/";
    Array list{cat(dir, "Medium_House")};
    for (int n = 2; n <= 16; ++n) list.push_back(cat(dir, numbered("Medium_House", n)));
    // The zero is already in the stem, so the plain digit gives "Medium_Wood_House_01" to
    // "Medium_Wood_House_03".
    for (int n = 1; n <= 3; ++n) list.push_back(cat(dir, "Medium_Wood_House_0", n));
    return list;
}

Array large_houses() {
    const char* dir = "Building/BricksBuildings/Large_Houses/";
    Array list{cat(dir, "Big_House")};
    for (int n = 2; n <= 8; ++n) list.push_back(cat(dir, numbered("Big_House", n)));
    list.push_back(cat(dir, "Wood_Big_House"));
    list.push_back(cat(dir, "Wood_Big_House_2"));
    return list;
}
}  // namespace

void Random_House::bind(ClassInfo& c) {
    c.property("Map_Node", &Random_House::Map_Node);
    c.property("House_Size", &Random_House::House_Size);
    c.property("Generate_Treasure", &Random_House::Generate_Treasure);
    c.property("Safe_House", &Random_House::Safe_House);
    c.property("House_List_S", &Random_House::House_List_S);
    c.property("House_List_M", &Random_House::House_List_M);
    c.property("House_List_L", &Random_House::House_List_L);
    c.method("generate_house", &Random_House::generate_house, CALL_SCRIPT);
    c.method("generate_house_index", &Random_House::generate_house_index, CALL_FROM_HOST);
}

// The lists are filled here and not in _ready(), so Bricks_House::register_scenes() can read them
// from an object outside the tree.
Random_House::Random_House()
    : House_List_S(small_houses()), House_List_M(medium_houses()), House_List_L(large_houses()) {
    set_name("Random_House");
}

Node* Random_House::build() {
    auto* house = new Random_House();
    // Shifted by half the width and the full height, each marker stands on the placeholder's
    // origin and is centred over it.
    for (const char* name : FOOTPRINTS)
        house->add_new<ColorRect2D>(name, FOOTPRINT, FOOTPRINT_COLOR)->set_position({-FOOTPRINT.x / 2, -FOOTPRINT.y});
    return house;
}

// The safe-house loop runs from the end of the list, so a removal does not shift entries still to
// be tested. It has to finish before the roll, because the draw and the client's range check both
// use the list's size.
void Random_House::_ready() {
    Node2D::_ready();
    // Every machine removes the same names, so the host's index means one house.
    if (Safe_House)
        for (const char* name : SAFE_HOUSES)
            for (int64_t i = House_List_S.size() - 1; i >= 0; --i)
                if (Random_Content::last_part(House_List_S[i].as_string()) == name) House_List_S.remove(i);
    Map_Start* map = Random_Content::count_in(counted_into_);
    // A client does not listen for the roll; its house comes from the host's index.
    if (map && !NetWorkManager::is_client())
        map->signal_Random_House_generate.connect(this, &Random_House::generate_house);
}

void Random_House::_exit_tree() {
    // Has an effect only for a placeholder that leaves before placing a house; make() has
    // otherwise already cleared counted_into_.
    Random_Content::count_out(counted_into_, false);
    Node2D::_exit_tree();
}

const Array& Random_House::house_list() const {
    // Any value other than L or M falls back to the small list.
    return House_Size == L ? House_List_L : House_Size == M ? House_List_M : House_List_S;
}

void Random_House::generate_house() {
    // A repeated roll signal stops here, before a second index is drawn and sent.
    if (made_) return;
    const int index = Random_Content::draw_and_send(this, "generate_house_index", house_list().size());
    // -1, from a client or an empty list, leaves the placeholder as it is.
    if (index >= 0) make(index);
}

void Random_House::generate_house_index(int index) {
    if (Random_Content::may_take(this, "generate_house_index", index, house_list().size(), made_)) make(index);
}

void Random_House::make(int index) {
    // Set before the house is made, so a failed attempt is not repeated either.
    made_ = true;
    const String path = house_list()[index].as_string();
    // A path that is not registered and a scene whose root is no Bricks_House both end as null and
    // take the warning branch.
    auto* house = dynamic_cast<Bricks_House*>(SceneRegistry::get().has(path) ? SceneRegistry::get().instance(path) : nullptr);
    if (!house) {
        log_warning(cat(get_name(), " 无法生成房屋 ", path));
    } else {
        house->Generate_Treasure = Generate_Treasure;
        // The default ".." is the parent node. If the path leads to no Map_Brick, Map is null and
        // get_nodes_to_be_managed() logs it and hands over nothing.
        house->Map = dynamic_cast<Map_Brick*>(get_node_or_null(Map_Node));
        add_child(house);
        house->get_nodes_to_be_managed();
    }
    for (const char* name : FOOTPRINTS)
        if (Node* footprint = get_node_or_null(name)) footprint->queue_free();
    // Reached even when no house could be made, so one bad path does not hold up the map's count.
    Random_Content::count_out(counted_into_, true);
}

}  // namespace ff::game
