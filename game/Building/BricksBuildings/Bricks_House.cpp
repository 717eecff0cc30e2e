/*
 * Builds the random house scenes in code and passes their markers to the brick they stand in.
 * register_scenes() walks the three lists of a Random_House and stores a builder for each path;
 * build_house() makes a coloured box with rows of markers under holder nodes.
 * get_nodes_to_be_managed() finds those holders by the same group names and appends their children
 * to the lists of Map, so Map and Generate_Treasure must be set before it is called.
 */
#include "game/Building/BricksBuildings/Bricks_House.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/BricksBuildings/Random_Content.h"
#include "game/Building/BricksBuildings/Random_House.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Building/Trap/Random_Obstacle/Random_Obstacle.h"
#include "game/Building/Furniture/Storage_Box.h"
#include "game/Building/Treasure_Generate_Pos.h"
#include "game/Maps/Map_Brick.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Bricks_House)

namespace {
// Each group name serves as the holder's node name and, in add_row, as the stem of its markers'
// names. hand_over() searches by the same constant.
const char* const BIRTH_GROUP = "Enemies_Birth_Position";
const char* const TREASURE_GROUP = "Treasure_Position";
const char* const INTELLIGENCE_GROUP = "Intelligence_Position";
const char* const REINFORCE_GROUP = "Reinforce_Location_List";
// Every third house of a list hides an intelligence spot.
constexpr int64_t INTELLIGENCE_EVERY = 3;
constexpr double DOOR_GAP = 96;

// spawns and treasures are marker counts. build_house() indexes the table below directly with the
// size, so its rows must stay in the order S, M, L.
struct House_Shape {
    Vector2 size;
    Color color;
    int spawns;
    int treasures;
};
// By Random_House::House_Sizes.
const House_Shape SHAPES[] = {
    {{320, 240}, Color::from_rgba8(150, 120, 96), 1, 1},
    {{640, 320}, Color::from_rgba8(128, 112, 104), 2, 1},
    {{960, 400}, Color::from_rgba8(112, 104, 120), 3, 2},
};

// `count` markers across the house's width, made by `make`.
template <class Make>
void add_row(Node* house, const char* group, int count, double width, Make make) {
    auto* holder = house->add_new<Node2D>(group);
    for (int i = 0; i < count; ++i) {
        // The cast is unchecked, so `make` must return a Node2D or a type derived from it.
        auto* marker = static_cast<Node2D*>(make(cat(group, "_", i)));
        marker->set_name(cat(group, "_", i));
        // Spaces the markers evenly with a margin at both ends, centred on the house's origin.
        // Three markers over a width of 960 land at -240, 0 and 240; a single one lands at 0.
        // Multiplying by the double width first keeps the division from truncating.
        marker->set_position({width * (i + 1) / (count + 1) - width / 2, 0});
        holder->add_child(marker);
    }
}

Node* build_house(const String& path, Random_House::House_Sizes size, bool intelligence) {
    const House_Shape& shape = SHAPES[size];
    auto* house = new Bricks_House();
    house->set_name(Random_Content::last_part(path));
    Fixture_Parts::add_box(house, "Sprite", shape.size, shape.color, {0, -shape.size.y / 2});
    add_row(house, BIRTH_GROUP, shape.spawns, shape.size.x, [](const String&) { return new Node2D(); });
    add_row(house, TREASURE_GROUP, shape.treasures, shape.size.x,
            [](const String& name) { return Treasure_Generate_Pos::build_named(name); });
    if (intelligence)
        add_row(house, INTELLIGENCE_GROUP, 1, shape.size.x,
                [](const String&) { return Storage_Box::build_named("File_Deak01"); });
    // A large house keeps an obstacle at its door, drawn once the house stands.
    if (size == Random_House::L) {
        auto* obstacle = static_cast<Random_Obstacle*>(Random_Obstacle::build());
        // Set before the obstacle joins the house, so the mode is in place by the time it enters
        // the tree.
        obstacle->In_Random_House_Mode = true;
        // Measured from the centre: 960 / 2 + 96 = 576, which is 96 beyond the right wall.
        obstacle->set_position({shape.size.x / 2 + DOOR_GAP, 0});
        house->add_child(obstacle);
    }
    return house;
}

// The children of `group` under `house` onto `into`.
void hand_over(Node* house, const char* group, Array& into) {
    Node* holder = house->get_node_or_null(group);
    // A house built without this holder, such as one with no intelligence spot, adds nothing.
    if (!holder) return;
    // Appends, so markers from other houses of the same brick are kept. The markers themselves
    // stay children of the house.
    for (Node* marker : holder->get_children()) into.push_back(Variant(marker));
}
}  // namespace

void Bricks_House::bind(ClassInfo& c) {
    c.property("Generate_Treasure", &Bricks_House::Generate_Treasure);
    c.method("get_nodes_to_be_managed", &Bricks_House::get_nodes_to_be_managed, CALL_SCRIPT);
}

Bricks_House::Bricks_House() { set_name("Bricks_House"); }

void Bricks_House::register_scenes() {
    SceneRegistry& r = SceneRegistry::get();
    // Made only to read its lists. It never enters the tree, so its _ready() does not run and the
    // small list keeps the entries a safe house would drop.
    const Random_House lists;
    // The position in this array is the House_Sizes value, which the loop uses as index.
    const Array* by_size[] = {&lists.House_List_S, &lists.House_List_M, &lists.House_List_L};
    for (int size = Random_House::S; size <= Random_House::L; ++size)
        for (int64_t i = 0; i < by_size[size]->size(); ++i) {
            const String path = (*by_size[size])[i].as_string();
            // Fixed by the place in the full list (0, 3, 6 and so on), so a given path either has
            // the spot on every build or never has it.
            const bool intelligence = i % INTELLIGENCE_EVERY == 0;
            // Captures copies, because the builder runs after these loop variables are gone.
            r.add(path, [path, size, intelligence] {
                return build_house(path, Random_House::House_Sizes(size), intelligence);
            });
        }
}

void Bricks_House::get_nodes_to_be_managed() {
    if (!Map || Map->is_queued_for_deletion()) {
        log_warning(cat(get_name(), " 没有所属砖块，不交出标记"));
        return;
    }
    hand_over(this, BIRTH_GROUP, Map->Enemy_BirthPoint_List);
    // When this is off, the treasure markers still exist in the house but the brick does not learn
    // of them.
    if (Generate_Treasure) hand_over(this, TREASURE_GROUP, Map->Treasure_pos_List);
    hand_over(this, INTELLIGENCE_GROUP, Map->Intelligence_Pos_List);
    hand_over(this, REINFORCE_GROUP, Map->Reinforce_Location_List);
}

}  // namespace ff::game
