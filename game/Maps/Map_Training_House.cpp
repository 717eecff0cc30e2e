/*
 * Assembles a level 6000 units long from code: a wall, a floor, two gates, a row of lesson objects
 * and a drop zone. build() attaches the nodes under fixed names, and _ready() later finds the
 * gates and the zone by name and connects the signals, so the names in both places must agree.
 * create_level() sets the camera limit and announces the level through map_ready, which reaches
 * Global only after _ready() has connected it. A body entering the zone goes out again as
 * Chick_Arrived.
 */
#include "game/Maps/Map_Training_House.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/render/ColorRect2D.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Building/Storehouse_Gate.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Maps/Teaching_Tips_List.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Map_Training_House)

namespace L = Collision_Layers;

namespace {
// Held as a double, so halving it for centring loses nothing if the length is ever odd.
constexpr double LENGTH = Map_Training_House::MAP_LENGTH;
constexpr double FLOOR_DEPTH = 120;
constexpr double WALL_HEIGHT = 900;
constexpr Color WALL_COLOR = Color::from_rgba8(150, 132, 108);
constexpr Color FLOOR_COLOR = Color::from_rgba8(112, 84, 56);
constexpr Vector2 BEGINNING_POSITION{320, 0};
constexpr Vector2 LEFT_GATE_AT{128, 0};
// 304 in from the right end of the map (6000 - 5696), while the left gate stands 128 in from x 0.
constexpr Vector2 RIGHT_GATE_AT{5696, 0};
// The squad lesson's drop zone, in the air where the chicks land.
constexpr Vector2 DROP_ZONE_AT{4800, -225};
constexpr Vector2 DROP_ZONE_SIZE{320, 180};

// The lessons in their order along the floor: name, scene, place, and
// whether it faces left. The two pairs of gates shut the target room
// (1216-2432) and the dodging room (2496-3200) while their lessons run;
// the launcher stands near enough for its balls to reach the player.
struct Lesson_Object {
    const char* name;
    const char* scene;
    Vector2 at;
    bool faces_left = false;
};
// The four trap doors share one scene, so each row needs a node name of its own to be found under
// "Building".
constexpr Lesson_Object LESSON_OBJECTS[] = {
    {"Trap_Door02", "Building/Trap/Trap_Door02", {1216, 0}},
    {"Indicator_Light", "Building/Indicator_Light", {1600, 0}},
    {"Shooting_Target", "Building/Shooting_Target", {1792, 0}},
    {"Audio_Equipment", "Building/Trap/Audio_Equipment", {2240, 0}},
    {"Trap_Door02_2", "Building/Trap/Trap_Door02", {2432, 0}},
    {"Trap_Door02_3", "Building/Trap/Trap_Door02", {2496, 0}},
    {"Baseball_Transmitter", "Building/Baseball_Transmitter", {2960, 0}, true},
    {"Trap_Door02_4", "Building/Trap/Trap_Door02", {3200, 0}},
    {"BasketballStorageBox", "Building/BasketballStorageBox", {3640, 0}},
    {"BasketballHoop", "Building/BasketballHoop", {3900, 0}},
};

using Tip = Teaching_Tips_List::Tip;

void add_floor(Node* map) {
    // The rectangle is placed by its upper left corner: at y -900 with height 900 its lower edge
    // meets the floor line at y 0.
    map->add_new<ColorRect2D>("Wall", Vector2{LENGTH, WALL_HEIGHT}, WALL_COLOR)->set_position({0, -WALL_HEIGHT});
    auto* floor = map->add_new<StaticBody>("Ground");
    floor->set_collision_layer(L::bit(L::GROUND));
    floor->add_to_group("Environment");
    // The collision rectangle is centred on its body. At (3000, 60) it covers x 0 to 6000 and y 0
    // to 120, so the walking surface lies exactly at y 0.
    floor->set_position({LENGTH / 2, FLOOR_DEPTH / 2});
    floor->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle({LENGTH, FLOOR_DEPTH}));
    // Placed by its corner, unlike the shape, so it moves back by half its size, (-3000, -60), to
    // cover the same ground.
    floor->add_new<ColorRect2D>("Surface", Vector2{LENGTH, FLOOR_DEPTH}, FLOOR_COLOR)
        ->set_position({-LENGTH / 2, -FLOOR_DEPTH / 2});
}

void add_buildings(Node* map) {
    auto* building = map->add_new<Node2D>("Building");
    building->add_child(Storehouse_Gate::build_as("Storehouse_Gate", Storehouse_Gate::Exit_Left, LEFT_GATE_AT));
    building->add_child(Storehouse_Gate::build_as("Storehouse_Gate2", Storehouse_Gate::Exit_Right, RIGHT_GATE_AT));
    for (const Lesson_Object& lesson : LESSON_OBJECTS) {
        auto* node = SceneRegistry::get().instance_as<Node2D>(lesson.scene);
        // A scene that yields no Node2D is left out and the rest of the row is still built.
        if (!node) continue;
        node->set_name(lesson.name);
        node->set_position(lesson.at);
        // A negative x scale mirrors the node together with all its children.
        if (lesson.faces_left) node->set_scale({-1, 1});
        building->add_child(node);
    }
}

// Any body may land in it: a chick, a player, a prop.
void add_drop_zone(Node* map) {
    // The mask has all its bits set, so no collision layer is filtered out.
    Area* zone = Fixture_Parts::add_area(map, "Detect_Chick_Area", DROP_ZONE_SIZE, DROP_ZONE_AT, ~0u);
    // The cast is unchecked: it relies on add_area naming its CollisionShape child exactly this.
    // Disabled, the shape detects nothing until it is switched on.
    static_cast<CollisionShape*>(zone->get_node("CollisionShape2D"))->set_disabled(true);
}
}  // namespace

void Map_Training_House::bind(ClassInfo& c) {
    c.property("Map_Brick_number", &Map_Training_House::Map_Brick_number);
    c.method("create_level", &Map_Training_House::create_level, CALL_SCRIPT);
    c.signal("Chick_Arrived", &Map_Training_House::signal_Chick_Arrived);
    c.signal("map_ready", &Map_Training_House::signal_map_ready);
}

// Only attaches children. Gate_Left, Gate_Right and Detect_Chick_Area stay null until _ready()
// looks them up.
Node* Map_Training_House::build() {
    auto* map = new Map_Training_House();
    add_floor(map);
    map->add_new<Node2D>("BeginningPosition")->set_position(BEGINNING_POSITION);
    add_buildings(map);
    add_drop_zone(map);
    Teaching_Tips_List::add_to(map, {Tip{"Teaching_Tips2", "K_Teaching_Tips_Pick_Up", {540, -140}},
                                     Tip{"Teaching_Tips3", "K_Teaching_Tips_Shoot", {1500, -220}},
                                     Tip{"Teaching_Tips4", "K_Teaching_Tips_Reload", {1900, -220}}});
    return map;
}

Map_Training_House::Map_Training_House() { set_name("Map_Training_House"); }

void Map_Training_House::_ready() {
    Node2D::_ready();
    // A missing node, or one of another type, leaves the pointer null, so users of the gates must
    // test it.
    Gate_Left = dynamic_cast<Storehouse_Gate*>(get_node_or_null(Storehouse_Gate::LEFT_GATE));
    Gate_Right = dynamic_cast<Storehouse_Gate*>(get_node_or_null(Storehouse_Gate::RIGHT_GATE));
    Detect_Chick_Area = dynamic_cast<Area*>(get_node_or_null("Detect_Chick_Area"));
    if (Detect_Chick_Area)
        Detect_Chick_Area->signal_body_entered.connect(this, &Map_Training_House::on_Detect_Chick_Area_body_entered);
    // Makes the emit in create_level() reach Global. Without a Global the map still works, but
    // nobody is told from here.
    if (Global* global = Global::get()) signal_map_ready.connect(global, &Global::Map_Ready);
}

// The mission hears of the level at once, before the player reaches his gate.
void Map_Training_House::create_level() {
    Global* global = Global::get();
    if (!global) return;
    // Set before the emit, so listeners of map_ready already find the new map's limit in place.
    global->Set_Camera_Limit(MAP_LENGTH);
    signal_map_ready.emit();
    // Cleared after the emit, so a listener that runs during it still sees the old value.
    global->Scrap_Prop_Back_to_Base = false;
}

// The body is not examined, so every entry emits once more. The fixed string is the signal's
// payload and tells a listener that handles several messages which one this is.
void Map_Training_House::on_Detect_Chick_Area_body_entered(Node*) { signal_Chick_Arrived.emit("Chick_Arrived"); }

}  // namespace ff::game
