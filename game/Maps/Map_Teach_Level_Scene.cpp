// The teaching level's scene: a forest floor 8320 px long between two walls,
// the entry helicopter at the left, three speech areas, three rats, the main
// intelligence two thirds along, and the check area before the evacuation
// helicopter at the right end.
#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/physics/StaticBody.h"
#include "engine/render/ColorRect2D.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Building/Helicopter.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Enemies_Birth_Position.h"
#include "game/Maps/Map_Teach_Level.h"

namespace ff::game {

namespace L = Collision_Layers;
using Map = Map_Teach_Level;

namespace {
using Fixture_Parts::add_block;
// The floor surface is y 0 and up is negative, so things standing on the floor have a centre at
// minus half their height.
constexpr double LENGTH = Map::MAP_LENGTH;
constexpr double FLOOR_DEPTH = 400;
constexpr double WALL_HEIGHT = 2000;
constexpr Vector2 WALL_SIZE{40, WALL_HEIGHT};
constexpr Color FOREST_SKY = Color::from_rgba8(150, 196, 170);
constexpr Color FOREST_FLOOR = Color::from_rgba8(70, 104, 52);
constexpr Color TRUNK = Color::from_rgba8(96, 70, 44);
constexpr Color CANOPY = Color::from_rgba8(44, 96, 50);
constexpr Color ROCK = Color::from_rgba8(104, 110, 96);

// Marks both the starting point and the entry helicopter, which waits 400 above it.
constexpr double BEGIN_X = 640;
constexpr double HELICOPTER_LIFT = 400;
constexpr double EVACUATE_X = 7800;
constexpr double EVACUATE_LIFT = 60;
// The first line on landing, then the rats, then near the intelligence.
constexpr double SPEAK_X[Map::SPEAK_AREA_COUNT] = {900, 2400, 4600};
// Centred on its x and reaching from the floor up 400: the first area covers x 800 to 1000.
constexpr Vector2 SPEAK_SIZE{200, 400};
constexpr double RAT_X[] = {3000, 3800, 5000};
// Used only when the game data is absent or its rat record has no path.
constexpr const char* RAT_PATH = "Character/Character_Enemy";
constexpr const char* INTELLIGENCE_PICK = "Prop/Pickable_Props/Resources/Intelligence_Main";
// 5550 of 8320 is about two thirds; it comes after the last rat at 5000 and before the check area.
constexpr Vector2 INTELLIGENCE_AT{5550, -40};
// Covers x 7400 to 7600, so a player walking right crosses it before the helicopter at 7800.
constexpr Vector2 CHECK_AT{7500, -200};
constexpr Vector2 CHECK_SIZE{200, 400};
constexpr double TREE_X[] = {400, 1500, 2100, 3300, 4200, 5300, 6200, 6900, 7600};
constexpr Vector2 TRUNK_SIZE{60, 420};
constexpr Vector2 CANOPY_SIZE{260, 200};

// Local and network players both trigger the areas; the handlers still test the "Player" group.
const uint32_t PLAYERS = L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER);

void add_ground(Node* map) {
    // This rectangle is placed by its top left corner, whereas the boxes and blocks below are
    // placed by their centres.
    map->add_new<ColorRect2D>("Forest_Sky", Vector2{LENGTH, WALL_HEIGHT}, FOREST_SKY)->set_position({0, -WALL_HEIGHT});
    for (size_t i = 0; i < std::size(TREE_X); ++i) {
        auto* tree = map->add_new<Node2D>(cat("Tree", i + 1));
        tree->set_position({TREE_X[i], 0});
        Fixture_Parts::add_box(tree, "Trunk", TRUNK_SIZE, TRUNK, {0, -TRUNK_SIZE.y / 2});
        // Centred on the trunk's top at y -420, so a canopy 200 high spans -520 to -320 and hides
        // the trunk's end.
        Fixture_Parts::add_box(tree, "Canopy", CANOPY_SIZE, CANOPY, {0, -TRUNK_SIZE.y});
    }
    add_block(map, "Ground", {LENGTH, FLOOR_DEPTH}, {LENGTH / 2, FLOOR_DEPTH / 2}, FOREST_FLOOR)
        ->add_to_group("Environment");
    // Shifted outward by half their width, so the inner faces lie exactly at x 0 and x 8320 and
    // the whole floor stays walkable.
    add_block(map, "Wall_L", WALL_SIZE, {-WALL_SIZE.x / 2, -WALL_HEIGHT / 2}, ROCK);
    add_block(map, "Wall_R", WALL_SIZE, {LENGTH + WALL_SIZE.x / 2, -WALL_HEIGHT / 2}, ROCK);
}

void add_areas(Node* map) {
    auto* speak = map->add_new<Node2D>(Map::SPEAK_AREAS);
    // Names are numbered from 1 under the parent, the same pattern speak_area_path uses to find
    // them; change both together.
    for (int k = 0; k < Map::SPEAK_AREA_COUNT; ++k)
        Fixture_Parts::add_area(speak, cat(Map::SPEAK_AREAS, k + 1), SPEAK_SIZE, {SPEAK_X[k], -SPEAK_SIZE.y / 2},
                                PLAYERS);
    Fixture_Parts::add_area(map, Map::CHECK_AREA, CHECK_SIZE, CHECK_AT, PLAYERS);
}

// Each wakes its rat by the spawner recipe once the player comes near.
void add_rats(Node* map) {
    const GameData* data = GameData::get();
    const String path = data ? data->Enemy_Rat.get("Path", RAT_PATH).as_string() : String(RAT_PATH);
    auto* enemies = map->add_new<Node2D>("Enemies");
    for (size_t i = 0; i < std::size(RAT_X); ++i) {
        // The unchecked cast relies on build() returning an Enemies_Birth_Position.
        auto* point = static_cast<Enemies_Birth_Position*>(Enemies_Birth_Position::build());
        point->set_name(cat("Rat_Birth_Position", i + 1));
        // Path and position are set before add_child, so the point is complete when it joins the
        // level.
        point->Enemy_Path = path;
        point->set_position({RAT_X[i], -40});
        enemies->add_child(point);
    }
}

void add_intelligence(Node* map) {
    auto* item = SceneRegistry::get().instance_as<Node2D>(INTELLIGENCE_PICK);
    // Without the item the level is still built, only with a warning, and this function places no
    // other copy.
    if (!item) {
        log_warning("教学关卡：主要情报场景缺失");
        return;
    }
    // Named with the same constant the check area passes to the backpack search.
    item->set_name(Map::INTELLIGENCE);
    item->set_position(INTELLIGENCE_AT);
    map->add_child(item);
}
}  // namespace

// Returns a complete tree without a parent, so _ready later finds the areas and "Helicopter2" by
// name. The children's names are a contract with the lookups in the level's methods.
Node* Map_Teach_Level::build() {
    auto* map = new Map_Teach_Level();
    add_ground(map);
    map->add_new<Node2D>("BeginningPosition")->set_position({BEGIN_X, 0});
    map->add_child(Helicopter::build_as("Helicopter", Helicopter::Enter_Map, {BEGIN_X, -HELICOPTER_LIFT}));
    auto* evacuate = Helicopter::build_as("Helicopter2", Helicopter::Leave_Map, {EVACUATE_X, -EVACUATE_LIFT});
    // Unavailable until the check area sees the intelligence.
    evacuate->is_Available = false;
    map->add_child(evacuate);
    add_areas(map);
    add_rats(map);
    add_intelligence(map);
    return map;
}

}  // namespace ff::game
