// The scenes of room assembly: the start maps, placeholder bricks, end
// pieces and area backgrounds.
#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/render/ColorRect2D.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Helicopter.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Brick.h"
#include "game/Maps/Map_End.h"
#include "game/Maps/Map_End_Hotel.h"
#include "game/Maps/Map_Start_Hotel.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Map_Start_Hotel)

namespace {
// The floor line the other heights derive from: players begin at y 600 and the helicopter 400
// higher, at y 200.
constexpr double GROUND_Y = 600;
constexpr Vector2 BEGINNING_POSITION{640, GROUND_Y};
constexpr Vector2 HELICOPTER_POSITION{640, GROUND_Y - 400};
constexpr double SKY_HEIGHT = 1400;
constexpr double BACKGROUND_WIDTH = 16000;
// The order here is free, unlike the table indexed by Map_Types, because these scenes are
// registered and looked up by name.
const char* const AREAS[] = {"Jungle", "Factory", "City", "Mountain"};
const char* const AREA_END_PIECES[] = {"Maps/Map_End", "Maps/Map_Factory_End", "Maps/Map_City_End",
                                       "Maps/Map_Mountain_End"};
const char* const HOTEL_END_PIECES[] = {"Maps/Map_End_Hotel", "Maps/Map_End_Safe_House"};

// "Maps/Map_End_Hotel" gives "Map_End_Hotel", which becomes the root node's name.
String last_part(const String& path) { return path.substr(path.rfind('/') + 1); }

// A floor-only piece: the brick floor under a plain node.
Node* floor_piece(const String& name) {
    // Builds a whole layout 0 brick only to take its "Ground" child, which that layout must have.
    // The floor is detached before the delete, or it would be destroyed along with the rest.
    Node* piece = Map_Brick::build_layout(0);
    Node* floor = piece->get_node_or_null("Ground");
    piece->remove_child(floor);
    delete piece;
    auto* root = new Node2D();
    root->set_name(name);
    root->add_child(floor);
    return root;
}

Node* background(bool night) {
    auto* bg = new Node2D();
    const Color sky = night ? Color::from_rgba8(28, 34, 58) : Color::from_rgba8(126, 178, 214);
    // Placed by its top edge: 600 - 1400 puts that at y -800, so the sky ends on the floor line.
    // Night changes only the colour.
    bg->add_new<ColorRect2D>("Sky", Vector2{BACKGROUND_WIDTH, SKY_HEIGHT}, sky)->set_position({0, GROUND_Y - SKY_HEIGHT});
    bg->set_z_index(-10);
    return bg;
}
}  // namespace

void Map_Start::add_start_segment(Map_Start* map) {
    map->add_child(floor_piece("Start_Segment"));
    map->add_new<Node2D>("BeginningPosition")->set_position(BEGINNING_POSITION);
}

Node* Map_Start::build() {
    auto* map = new Map_Start();
    add_start_segment(map);
    // set_player finds this child by the name "Helicopter", so both must change together.
    map->add_child(Helicopter::build_as("Helicopter", Helicopter::Enter_Map, HELICOPTER_POSITION));
    return map;
}

Map_Start_Hotel::Map_Start_Hotel() {
    set_name("Map_Start_Hotel");
    // Must be set by the constructor, because Map_Start::_ready already reads it to choose the
    // first brick's position.
    is_Hotel_Start = true;
}

// Adds no helicopter, which fits the hotel branch of set_player. The given name replaces the
// constructor's, so one class serves both scenes.
Node* Map_Start_Hotel::build_named(const String& name) {
    auto* map = new Map_Start_Hotel();
    map->set_name(name);
    add_start_segment(map);
    map->add_new<Node2D>("BGM_Change_Area2");
    return map;
}

void Map_Start_Hotel::_ready() {
    // The base step runs first; at night the second music area is then removed.
    Map_Start::_ready();
    const Global* global = Global::get();
    if (global && global->is_Night)
        if (Node* area = get_node_or_null("BGM_Change_Area2")) area->queue_free();
}

void Map_Start::register_scenes() {
    SceneRegistry& r = SceneRegistry::get();
    r.add("Maps/Map_Start", &Map_Start::build);
    // Four paths share one builder and so give the same map.
    for (const char* path : {"Maps/Map_Start_02", "Maps/Map_Start_03", "Maps/Map_Start_04"})
        r.add(path, &Map_Start::build);
    for (const char* path : {"Maps/Map_Start_Hotel", "Maps/Map_Start_Safe_House"}) {
        const String name = last_part(path);
        // The name is captured by value because the local string is gone by the time the registry
        // calls the builder.
        r.add(path, [name] { return Map_Start_Hotel::build_named(name); });
    }
    for (const char* area : AREAS) {
        r.add(cat("Environment/BackGroud_", area), [] { return background(false); });
        r.add(cat("Environment/BackGroud_", area, "_Night"), [] { return background(true); });
    }
    for (const char* path : AREA_END_PIECES) {
        const String name = last_part(path);
        // The floor is built inside the lambda, so each instance gets a piece of its own instead
        // of sharing one node.
        r.add(path, [name] { return Map_End::build_named(name, floor_piece("Ground_Piece")); });
    }
    for (const char* path : HOTEL_END_PIECES) {
        const String name = last_part(path);
        r.add(path, [name] { return Map_End_Hotel::build_named(name, floor_piece("Ground_Piece")); });
    }
    Map_Brick::register_scenes();
}

}  // namespace ff::game
