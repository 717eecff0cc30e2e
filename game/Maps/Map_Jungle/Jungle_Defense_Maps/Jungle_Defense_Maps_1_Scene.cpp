// The defense maps' scene: a 5120 px floor between two walls, the landing
// helicopter, three crates in the middle, the spawn points at both ends with
// their lamps, the paratrooper node set to march and the three timers.
#include "engine/physics/StaticBody.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Building/Helicopter.h"
#include "game/Maps/Map_Jungle/Jungle_Defense_Maps/Defense_Map_Goods.h"
#include "game/Maps/Map_Jungle/Jungle_Defense_Maps/Enemy_Generate_Pos.h"
#include "game/Maps/Map_Jungle/Jungle_Defense_Maps/Jungle_Defense_Maps_1.h"
#include "game/Maps/Map_Factory/Factory_Defense_Maps/Factory_Defense_Maps_1.h"
#include "game/Maps/Map_Mountain/Mountain_Defense_Maps/Mountain_Defense_Maps_1.h"
#include "game/Skill/Paratrooper_Support_Func.h"

namespace ff::game {

namespace {
using M = Jungle_Defense_Maps_1;
// Height of the floor's upper face. Blocks are placed by their centre, so a depth of 400 puts the
// ground's centre at y = 800.
constexpr double GROUND_Y = 600;
constexpr double GROUND_DEPTH = 400;
constexpr double WALL_HEIGHT = 2400;
constexpr Vector2 WALL_SIZE{40, WALL_HEIGHT};
constexpr Color GROUND_COLOR = Color::from_rgba8(92, 120, 64);
constexpr Color WALL_COLOR = Color::from_rgba8(70, 80, 60);
constexpr double BEGIN_X = 2560;
constexpr double HELICOPTER_LIFT = 400;
// Spaced 320 apart around the landing spot at BEGIN_X, the middle of the map.
constexpr double GOODS_X[] = {2240, 2560, 2880};
constexpr const char* POINT_NAMES[] = {"Enemy_Generate_Pos", "Enemy_Generate_Pos2", "Enemy_Generate_Pos3",
                                       "Enemy_Generate_Pos4"};
// Left first, right first; the second points stand further in.
constexpr double POINT_X[] = {96, 5024};
// Each pair mirrors around the middle: 96 + 5024 and 480 + 4640 both give the map length of 5120.
constexpr double SECOND_POINT_X[] = {480, 4640};
// Indexed by side, then lamp. The right pair mirrors the left: 160 + 4960 = 5120 and 640 + 4480 =
// 5120.
constexpr double LAMP_X[][2] = {{160, 640}, {4960, 4480}};
constexpr double LAMP_LIFT = 320;
const char* const POINT_SCENE = "Maps/Map_Jungle/Jungle_Defense_Maps/Enemy_Generate_Pos";
const char* const GOODS_SCENE = "Maps/Map_Jungle/Jungle_Defense_Maps/Defense_Map_Goods";

void add_ground(Node* map) {
    const double length = M::MAP_LENGTH;
    // The extra 400 carries the floor from x = -200 to 5320, so it runs on beneath both walls and
    // leaves no gap at the corners.
    Fixture_Parts::add_block(map, "Ground", {length + 400, GROUND_DEPTH}, {length / 2, GROUND_Y + GROUND_DEPTH / 2},
                             GROUND_COLOR)
        ->add_to_group("Environment");
    // Half the wall's width of 40 is the offset, which puts the inner faces at exactly x = 0 and x
    // = 5120. Centred at y = -600, a wall reaches from -1800 down to the floor.
    Fixture_Parts::add_block(map, "Wall_L", WALL_SIZE, {-20, GROUND_Y - WALL_HEIGHT / 2}, WALL_COLOR);
    Fixture_Parts::add_block(map, "Wall_R", WALL_SIZE, {length + 20, GROUND_Y - WALL_HEIGHT / 2}, WALL_COLOR);
}

// Name and position are set before add_child(), so the node already has both when it joins its
// parent. A scene that cannot be made is left out without stopping the rest.
void add_instance(Node* parent, const char* path, const String& name, Vector2 at) {
    auto* node = SceneRegistry::get().instance_as<Node2D>(path);
    if (!node) return;
    node->set_name(name);
    node->set_position(at);
    parent->add_child(node);
}

// `points` may be at most 4, the number of entries in POINT_NAMES. The crates are laid here too,
// under their own holder.
void add_points(Node* map, int points, bool third_on_left) {
    auto* holder = map->add_new<Node2D>("Enemy_Generate_Pos");
    for (int i = 0; i < points; ++i) {
        // The first two points are left and right. The flag sides the others: when true, i = 2
        // gives true == true, left at x = 480, and i = 3 gives false == true, right at x = 4640;
        // when false they swap.
        const bool left = i < 2 ? i == 0 : (i == 2) == third_on_left;
        const double x = i < 2 ? POINT_X[i] : SECOND_POINT_X[left ? 0 : 1];
        add_instance(holder, POINT_SCENE, POINT_NAMES[i], {x, GROUND_Y - 40});
    }
    auto* crates = map->add_new<Node2D>("Treasure_Position");
    for (size_t i = 0; i < std::size(GOODS_X); ++i)
        add_instance(crates, GOODS_SCENE, cat("Defense_Map_Goods", i + 1), {GOODS_X[i], GROUND_Y - 24});
}

// The group names are the ones alert_light() looks up, and the lamps must stay direct children
// because it walks only one level.
void add_lamps(Node* map) {
    const char* sides[] = {"Alert_L", "Alert_R"};
    for (int side = 0; side < 2; ++side) {
        auto* group = map->add_new<Node2D>(sides[side]);
        for (int i = 0; i < 2; ++i)
            add_instance(group, "Building/Trap/Alert_Light", cat("Alert_Light", i + 1),
                         {LAMP_X[side][i], GROUND_Y - LAMP_LIFT});
    }
}

// restart_attack_timer() finds Attack_Timer and Hold_Timer by these names; a renamed timer would
// silently be passed over there.
void add_timers(Node* map) {
    map->add_new<Timer>("Begin_Timer", M::BEGIN_WAIT, true);
    map->add_new<Timer>("Attack_Timer", 40.0, true);
    map->add_new<Timer>("Hold_Timer", 480.0, true);
}
}  // namespace

// Fills the map the caller has created and returns that same object, so the derived maps can share
// the layout and differ in the number and sides of their points.
Node* Jungle_Defense_Maps_1::build_scene(Jungle_Defense_Maps_1* map, int points, bool third_on_left) {
    add_ground(map);
    map->add_new<Node2D>("BeginningPosition")->set_position({BEGIN_X, GROUND_Y});
    map->add_child(Helicopter::build_as("Helicopter", Helicopter::Enter_Map, {BEGIN_X, GROUND_Y - HELICOPTER_LIFT}));
    add_points(map, points, third_on_left);
    add_lamps(map);
    // start_attack() looks this node up by name and sets its Marching_Pos before each drop.
    // Without the node, waves have ground troops only.
    if (auto* support = SceneRegistry::get().instance_as<Paratrooper_Support_Func>("Skill/Paratrooper_Support_Func")) {
        support->set_name("Paratrooper_Support_Func");
        support->Marching_Command = true;
        map->add_child(support);
    }
    add_timers(map);
    return map;
}

// Registers builders, not finished nodes. It has to run before a defense map is built, as
// add_instance() finds the spawn points and crates through these paths.
void Jungle_Defense_Maps_1::register_scenes() {
    SceneRegistry& r = SceneRegistry::get();
    r.add("Maps/Map_Jungle/Jungle_Defense_Maps/Jungle_Defense_Maps_1", &Jungle_Defense_Maps_1::build);
    r.add("Maps/Map_Factory/Factory_Defense_Maps/Factory_Defense_Maps_1", &Factory_Defense_Maps_1::build);
    r.add("Maps/Map_Mountain/Mountain_Defense_Maps/Mountain_Defense_Maps_1", &Mountain_Defense_Maps_1::build);
    r.add(POINT_SCENE, &Enemy_Generate_Pos::build);
    r.add(GOODS_SCENE, &Defense_Map_Goods::build);
}

}  // namespace ff::game
