// The placeholder layouts of the map bricks until the drawn ones replace
// them: a floor, the marker holders the script reads, branch points of two
// alternatives, the intelligence boxes, and the catalogue's scene paths.
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/render/ColorRect2D.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Furniture/Storage_Box.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Main_Missions/Wolf_Jack/Map_Piece_City03.h"
#include "game/Maps/Map_Brick.h"
#include "game/Maps/Side_Missions/Jungle/Stone_Giant/Map_Stone_Giant_01.h"

namespace ff::game {

namespace {
constexpr double GROUND_Y = 600;
constexpr double GROUND_DEPTH = 120;
constexpr Color GROUND_COLOR = Color::from_rgba8(92, 110, 70);
constexpr int BIRTH_MARKERS = 2;
constexpr int TREASURE_MARKERS = 3;
// The last normal brick of each area holds no enemies of its own.
constexpr int QUIET_FROM_END = 1;

// A floor the whole width, its left edge at the brick's origin.
void add_floor(Node* brick) {
    auto* ground = brick->add_new<StaticBody>("Ground");
    ground->set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
    ground->add_to_group("Environment");
    ground->set_position({Map_Brick::WIDTH / 2, GROUND_Y + GROUND_DEPTH / 2});
    ground->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle({Map_Brick::WIDTH, GROUND_DEPTH}));
    ground->add_new<ColorRect2D>("Surface", Vector2{Map_Brick::WIDTH, GROUND_DEPTH}, GROUND_COLOR)
        ->set_position({-Map_Brick::WIDTH / 2, -GROUND_DEPTH / 2});
}

// `count` markers on the floor, spread over [from, to).
void add_markers(Node* holder, const char* group, int count, double from, double to) {
    auto* markers = holder->add_new<Node2D>(group);
    for (int i = 0; i < count; ++i)
        markers->add_new<Node2D>(cat(group, "_", i))->set_position({from + (to - from) * (i + 0.5) / count, GROUND_Y});
}

// Alternative "A" or "B" of a stretch of the brick, hidden until chosen.
void add_branch_point(Node* branches, int m) {
    auto* point = branches->add_new<Node2D>(cat("Branch_Point", m));
    const char* names[] = {"A", "B"};
    for (int a = 0; a < 2; ++a) {
        auto* alternative = point->add_new<Node2D>(names[a]);
        const double from = 400 + 900 * a;
        add_markers(alternative, "Enemies_Birth_Position", 1, from, from + 600);
        add_markers(alternative, "Treasure_Position", 1, from, from + 600);
        alternative->hide();
    }
}
}  // namespace

Node* Map_Brick::build_layout(int branches, Map_Brick* into) {
    Map_Brick* brick = into ? into : new Map_Brick();
    add_floor(brick);
    brick->add_new<Node2D>("Environment");
    add_markers(brick, "Enemies_Birth_Position", BIRTH_MARKERS, 0, WIDTH);
    add_markers(brick, "Treasure_Position", TREASURE_MARKERS, 0, WIDTH);
    if (branches > 0) {
        auto* points = brick->add_new<Node2D>("Map_Branch");
        for (int m = 0; m < branches; ++m) add_branch_point(points, m);
    }
    return brick;
}

Node* Map_Brick::build_intelligence_layout(int branches) {
    auto* brick = static_cast<Map_Brick*>(build_layout(branches));
    brick->Map_Intelligence = true;
    auto* spot = brick->add_new<Node2D>("Intelligence_Position");
    for (int i = 0; i < 2; ++i) {
        auto* box = static_cast<Node2D*>(Storage_Box::build_named(cat("File_Deak0", i + 1)));
        box->set_position({900 + 800 * i, GROUND_Y});
        spot->add_child(box);
    }
    return brick;
}

void Map_Brick::register_scenes() {
    SceneRegistry& r = SceneRegistry::get();
    const std::vector<Array>& lists = GameData::map_brick_lists();
    for (size_t l = 0; l < lists.size(); ++l)
        for (int64_t i = 0; i < lists[l].size(); ++i) {
            const String path = lists[l][i].as_string();
            // The City list names one scene twice.
            if (r.has(path)) continue;
            if (l % 2 == 1) {
                r.add(path, [] { return build_intelligence_layout(1); });
                continue;
            }
            const bool quiet = i >= lists[l].size() - QUIET_FROM_END;
            r.add(path, [quiet] {
                auto* brick = static_cast<Map_Brick*>(build_layout(0));
                brick->Generate_Enemy = !quiet;
                return static_cast<Node*>(brick);
            });
        }
    r.add("Maps/Main_Missions/Wolf_Jack/Map_Piece_City03", &Map_Piece_City03::build);
    r.add("Maps/Side_Missions/Jungle/Stone_Giant/Map_Stone_Giant_01", &Map_Stone_Giant_01::build);
}

}  // namespace ff::game
