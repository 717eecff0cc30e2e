/*
 * Assembles the start scenes of two ball games and readies them once the map runs. Building lays a
 * floor between two walls, sets the chosen ground scene on the floor line and adds the arriving
 * and departing helicopters. Registration gives the scene registry one builder per start map and
 * per ground, so a start map looks its ground up by path when it is built. At run time set_map
 * chooses map type, background and music, and create_level places the player, then reports the map
 * ready a frame later.
 */
#include "game/Maps/Side_Missions/Map_City_Football_Start.h"

#include "engine/audio/AudioEvents.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Building/Helicopter.h"
#include "game/Effects/Explosion/Football_Goal.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Maps/Side_Missions/Map_City_Basketball_01.h"
#include "game/Maps/Side_Missions/Map_City_Football_01.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Map_City_Football_Start)

namespace L = Collision_Layers;

namespace {
using Fixture_Parts::add_block;
// The floor line of every start map, where the backgrounds meet the ground.
constexpr double FLOOR_Y = 600;
constexpr double FLOOR_DEPTH = 200;
constexpr double WALL_HEIGHT = 2000;
constexpr Color GRASS = Color::from_rgba8(74, 140, 70);
constexpr Color WALL = Color::from_rgba8(120, 120, 130);
constexpr Vector2 BEGINNING_POSITION{640, FLOOR_Y};
// Straight above BEGINNING_POSITION; y grows downward, so FLOOR_Y - 400 = 200 is higher than the
// floor.
constexpr Vector2 DROP_HELICOPTER{640, FLOOR_Y - 400};
constexpr Vector2 LEAVE_HELICOPTER{7800, FLOOR_Y - 60};
}  // namespace

Node* Map_City_Football_Start::build(const String& ground_path) {
    auto* map = new Map_City_Football_Start();
    const double length = MAP_LENGTH;
    // Blocks are placed by their centre: y = 600 + 200 / 2 = 700 puts the top face at FLOOR_Y, and
    // x = 8320 / 2 = 4160 spans the map from 0 to 8320.
    add_block(map, "Ground", {length, FLOOR_DEPTH}, {length / 2, FLOOR_Y + FLOOR_DEPTH / 2}, GRASS);
    // Half the 40 width lies outside, so the inner faces stand exactly at x = 0 and x =
    // MAP_LENGTH, and the foot meets the floor line.
    add_block(map, "Wall_L", {40, WALL_HEIGHT}, {-20, FLOOR_Y - WALL_HEIGHT / 2}, WALL);
    add_block(map, "Wall_R", {40, WALL_HEIGHT}, {length + 20, FLOOR_Y - WALL_HEIGHT / 2}, WALL);
    map->add_new<Node2D>("BeginningPosition")->set_position(BEGINNING_POSITION);
    // A path that gives no Node2D leaves the map with floor, walls and helicopters but no ground.
    if (auto* ground = SceneRegistry::get().instance_as<Node2D>(ground_path)) {
        ground->set_position({0, FLOOR_Y});
        map->add_child(ground);
    }
    // The first brings the squad in, the second takes it home.
    map->add_child(Helicopter::build_as("Helicopter", Helicopter::Enter_Map, DROP_HELICOPTER));
    map->add_child(Helicopter::build_as("Helicopter_Leave", Helicopter::Leave_Map, LEAVE_HELICOPTER));
    return map;
}

void Map_City_Football_Start::register_scenes() {
    SceneRegistry& r = SceneRegistry::get();
    const struct {
        const char* start;
        const char* ground;
        Node* (*build_ground)();
    } games[] = {{"Maps/Side_Missions/Football_Game/Map_City_Football_Start",
                  "Maps/Side_Missions/Football_Game/Map_City_Football_01", &Map_City_Football_01::build},
                 {"Maps/Side_Missions/Basketball_Game/Map_City_Basketball_Start",
                  "Maps/Side_Missions/Basketball_Game/Map_City_Basketball_01", &Map_City_Basketball_01::build}};
    for (const auto& g : games) {
        r.add(g.ground, g.build_ground);
        // Captured by value, since the builder can run after this loop and its table are gone.
        const String ground = g.ground;
        r.add(g.start, [ground] { return build(ground); });
    }
    r.add(Map_City_Football_01::GOAL_EFFECT, &Football_Goal::build);
}

Map_City_Football_Start::Map_City_Football_Start() { set_name("Map_City_Football_Start"); }

// Always the city by day, whatever the area's clock says.
void Map_City_Football_Start::set_map() {
    const Global* global = Global::get();
    const int area = global ? int(global->Map_Area) : int(City);
    // An area outside Jungle..City, or no Global at all, counts as City, which keeps the cast
    // within the enum.
    Map_Type = area >= Jungle && area <= City ? Map_Types(area) : City;
    if (Node* background = SceneRegistry::get().instance("Environment/BackGroud_City")) {
        background->set_name("BackGround");
        add_child(background);
    }
    if (AudioEvents* audio = AudioEvents::get()) audio->set_state(MUSIC_GROUP, MUSIC_STATE);
}

void Map_City_Football_Start::create_level() {
    set_player();
    Global* global = Global::get();
    if (global) {
        global->Set_Camera_Limit(MAP_LENGTH);
        // Coming home from a side game removes no scrapped props.
        global->Scrap_Prop_Back_to_Base = false;
    }
    spawn(emit_ready_next_frame());
}

// Waiting a frame lets create_level return before listeners of signal_map_ready run.
Task Map_City_Football_Start::emit_ready_next_frame() {
    co_await next_frame();
    signal_map_ready.emit();
}

}  // namespace ff::game
