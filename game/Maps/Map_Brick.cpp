#include "game/Maps/Map_Brick.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/render/ColorRect2D.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Map_Start.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Map_Brick)

namespace {
constexpr double GROUND_Y = 600;
constexpr double GROUND_DEPTH = 120;
constexpr Color GROUND_COLOR = Color::from_rgba8(92, 110, 70);
constexpr int TREASURE_MARKERS = 3;
const char* const BRANCH_NAME = "Map_Branch";
}  // namespace

void Map_Brick::bind(ClassInfo& c) {
    c.property("Map_Intelligence", &Map_Brick::Map_Intelligence);
    c.property("Generate_Enemy", &Map_Brick::Generate_Enemy);
    c.property("Treasure_pos_List", &Map_Brick::Treasure_pos_List);
    c.method("set_enemy", &Map_Brick::set_enemy, CALL_SCRIPT);
    c.method("set_as_trap", &Map_Brick::set_as_trap, CALL_SCRIPT);
    c.method("alert", &Map_Brick::alert, CALL_SCRIPT);
}

Map_Brick::Map_Brick() { set_name("Map_Brick"); }

// A floor the whole width, its left edge at the brick's origin.
static void add_floor(Node* brick) {
    auto* ground = brick->add_new<StaticBody>("Ground");
    ground->set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
    ground->add_to_group("Environment");
    ground->set_position({Map_Brick::WIDTH / 2, GROUND_Y + GROUND_DEPTH / 2});
    ground->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle({Map_Brick::WIDTH, GROUND_DEPTH}));
    ground->add_new<ColorRect2D>("Surface", Vector2{Map_Brick::WIDTH, GROUND_DEPTH}, GROUND_COLOR)
        ->set_position({-Map_Brick::WIDTH / 2, -GROUND_DEPTH / 2});
}

Node* Map_Brick::build_layout(int branches) {
    auto* brick = new Map_Brick();
    add_floor(brick);
    brick->add_new<Node2D>("Enemy_BirthPoint")->set_position({WIDTH / 2, GROUND_Y});
    for (int i = 0; i < TREASURE_MARKERS; ++i)
        brick->add_new<Node2D>(cat("Treasure_Pos", i))->set_position({WIDTH * (i + 1) / 4, GROUND_Y});
    for (int i = 0; i < branches; ++i) brick->add_new<Node2D>(i ? cat(BRANCH_NAME, i) : String(BRANCH_NAME));
    return brick;
}

int Map_Brick::branch_count() const {
    int n = 0;
    for (Node* child : get_children())
        if (child->get_name().starts_with(BRANCH_NAME)) ++n;
    return n;
}

void Map_Brick::_ready() {
    Node2D::_ready();
    Treasure_pos_List.clear();
    for (Node* child : get_children())
        if (child->get_name().starts_with("Treasure_Pos")) Treasure_pos_List.push_back(Variant(child));
    if (auto* start = dynamic_cast<Map_Start*>(get_parent())) start->All_Map_Branch_Num += branch_count();
}

// The enemy budget and spawners come with the brick's own content.
void Map_Brick::set_enemy() {}

void Map_Brick::set_as_trap() { log_info(cat("陷阱房间：", get_name())); }

void Map_Brick::alert() { ++Alert_Count; }

}  // namespace ff::game
