// The placeholder map bricks until the drawn ones replace them: a floor and
// the markers, branch alternatives and intelligence boxes that
// content/Maps/Map_Brick_Layouts.json places, under the catalogue's paths.
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Paths.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/render/ColorRect2D.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/BricksBuildings/Random_House.h"
#include "game/Building/Furniture/Storage_Box.h"
#include "game/Building/Trap/Random_Obstacle/Random_Obstacle.h"
#include "game/Building/Treasure_Generate_Pos.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Main_Missions/Wolf_Jack/Map_Fragment_City03.h"
#include "game/Maps/Map_Brick.h"
#include "game/Maps/Side_Missions/Jungle/Stone_Giant/Map_Stone_Giant_01.h"

#include <cmath>

namespace ff::game {

namespace {
// Top edge of the floor; the body's centre lies half of GROUND_DEPTH lower.
constexpr double GROUND_Y = 600;
constexpr double GROUND_DEPTH = 120;
constexpr Color GROUND_COLOR = Color::from_rgba8(92, 110, 70);
// Limit handed to read_file for the layout file; a read that fails ends in the bare-floor
// fallback.
constexpr size_t MAX_LAYOUT_BYTES = 16 * 1024;
const char* const LAYOUTS = "Maps/Map_Brick_Layouts.json";
const char* const TREASURE_GROUP = "Treasure_Position";
const char* const MARKER_GROUPS[] = {"Enemies_Birth_Position", TREASURE_GROUP};
// The last normal brick of each area holds no enemies of its own.
constexpr int QUIET_FROM_END = 1;

// The layout file, read once; a missing or broken one leaves bare floors.
const Dictionary& layouts() {
    // The lambda runs on the first call and its result is kept, so later edits to the file have no
    // effect while the program runs. A failed path, read or parse, or a top level that is not a
    // dictionary, falls through to the error line and an empty table.
    static const Dictionary table = [] {
        const Result<fs::path> path = content_path(LAYOUTS);
        if (path.ok())
            if (const Result<std::string> text = read_file(path.value, MAX_LAYOUT_BYTES); text.ok())
                if (const Result<Variant> parsed = read_json(text.value, LAYOUTS);
                    parsed.ok() && parsed.value.type() == Variant::DICTIONARY)
                    return parsed.value.get<Dictionary>();
        log_error(cat("砖块布局读取失败：", LAYOUTS, "，砖块只有地面"));
        return Dictionary();
    }();
    return table;
}

// A floor the whole width, its left edge at the brick's origin.
void add_floor(Node* brick) {
    auto* ground = brick->add_new<StaticBody>("Ground");
    ground->set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
    ground->add_to_group("Environment");
    // The body sits at the middle of its shape: (1280, 660) for a floor reaching from x 0 to 2560
    // and from y 600 to 720.
    ground->set_position({Map_Brick::WIDTH / 2, GROUND_Y + GROUND_DEPTH / 2});
    ground->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle({Map_Brick::WIDTH, GROUND_DEPTH}));
    // The rectangle is placed by its corner and not by its centre, hence the shift by half its
    // size, (-1280, -60), to cover the collision shape.
    ground->add_new<ColorRect2D>("Surface", Vector2{Map_Brick::WIDTH, GROUND_DEPTH}, GROUND_COLOR)
        ->set_position({-Map_Brick::WIDTH / 2, -GROUND_DEPTH / 2});
}

// The [x, y] pairs of `points`; anything else is skipped with a log line.
std::vector<Vector2> positions(const Variant& points) {
    std::vector<Vector2> out;
    for (const Variant& p : points.as_array()) {
        const Array xy = p.as_array();
        // A wrong length or an unreadable number becomes NAN, so the single finite test below
        // catches both: [100, 500] passes, [100] is skipped.
        const Vector2 at{xy.size() == 2 ? xy[0].as_float(NAN) : NAN, xy.size() == 2 ? xy[1].as_float(NAN) : NAN};
        if (at.is_finite())
            out.push_back(at);
        else
            log_warning(cat("砖块布局的位置无效：", p.as_string(), "，已跳过"));
    }
    return out;
}

// The random-content placeholders of one layout entry; `to_brick` leads
// from a placeholder to its brick.
void add_placeholders(Node* holder, const Dictionary& entry, const String& to_brick) {
    // Indexed by Random_House's size values, so the names must stay in the order S, M, L.
    const char* const SIZES[] = {"Random_House_S", "Random_House_M", "Random_House_L"};
    for (int size = Random_House::S; size <= Random_House::L; ++size)
        for (Vector2 at : positions(entry.get(SIZES[size]))) {
            auto* house = static_cast<Random_House*>(Random_House::build());
            house->House_Size = Random_House::House_Sizes(size);
            // Set before the house joins the holder. The path counts from the house itself, which
            // is why it depends on how deep the holder lies.
            house->Map_Node = to_brick;
            house->set_position(at);
            holder->add_child(house);
        }
    for (Vector2 at : positions(entry.get("Random_Obstacle"))) {
        auto* obstacle = static_cast<Node2D*>(Random_Obstacle::build());
        obstacle->set_position(at);
        holder->add_child(obstacle);
    }
}

// The marker holders of one layout entry, each marker named after its holder.
void add_markers(Node* holder, const Dictionary& entry, const String& to_brick) {
    add_placeholders(holder, entry, to_brick);
    for (const char* group : MARKER_GROUPS) {
        const Variant* points = entry.find(group);
        // An absent group gets no holder node, which take_markers reads as having no markers.
        if (!points) continue;
        auto* markers = holder->add_new<Node2D>(group);
        int i = 0;
        for (Vector2 at : positions(*points)) {
            // Numbers the accepted positions alone, so a skipped pair leaves no gap in the names.
            const String name = cat(group, "_", i++);
            // Treasure spots need their own node type, while a spawn marker is just a position.
            auto* marker = String(group) == TREASURE_GROUP ? static_cast<Node2D*>(Treasure_Generate_Pos::build_named(name))
                                                   : new Node2D();
            marker->set_name(name);
            marker->set_position(at);
            markers->add_child(marker);
        }
    }
}

// The file's alternatives of a stretch of the brick, hidden until chosen.
void add_branch_point(Node* branches, int m) {
    auto* point = branches->add_new<Node2D>(cat("Branch_Point", m));
    // Every branch point is filled from this one table. If the layout file failed to load, the
    // point has no children, and branch_count logs it and leaves it out.
    const Dictionary alternatives = layouts().get("Branch_Point").as_dictionary();
    for (const Variant& name : alternatives.keys()) {
        auto* alternative = point->add_new<Node2D>(name.as_string());
        // Four steps up from a placeholder: alternative, branch point, "Map_Branch", brick.
        // Another level in between would need a longer path.
        add_markers(alternative, alternatives.get(name).as_dictionary(), "../../../..");
        // set_map_branch_index shows the chosen one again.
        alternative->hide();
    }
}
}  // namespace

Node* Map_Brick::build_layout(int branches, Map_Brick* into) {
    Map_Brick* brick = into ? into : new Map_Brick();
    add_floor(brick);
    brick->add_new<Node2D>("Environment");
    // These placeholders are direct children of the brick, so one step up reaches it.
    add_markers(brick, layouts().get("Normal").as_dictionary(), "..");
    // With no branches the node is left out, and branch_count and set_map_branch treat its absence
    // as nothing to resolve.
    if (branches > 0) {
        auto* points = brick->add_new<Node2D>("Map_Branch");
        for (int m = 0; m < branches; ++m) add_branch_point(points, m);
    }
    return brick;
}

Node* Map_Brick::build_intelligence_layout(int branches) {
    // The cast holds because build_layout, given no brick to fill, makes a plain Map_Brick.
    auto* brick = static_cast<Map_Brick*>(build_layout(branches));
    // Has to be set before the brick enters the tree, since _ready reads it to decide whether to
    // place intelligence.
    brick->Map_Intelligence = true;
    auto* spot = brick->add_new<Node2D>("Intelligence_Position");
    int i = 0;
    for (Vector2 at : positions(layouts().get("Intelligence_Position"))) {
        // The boxes are direct children of the holder, as place_intelligence expects when it draws
        // one and casts it to Storage_Box. The counter is raised first, so the names start at
        // File_Deak01.
        auto* box = static_cast<Node2D*>(Storage_Box::build_named(cat("File_Deak0", ++i)));
        box->set_position(at);
        spot->add_child(box);
    }
    return brick;
}

// The catalogue's lists alternate: those at odd indexes hold intelligence bricks with one branch
// point, those at even indexes normal bricks without any. That order must be kept in GameData's
// lists.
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
            // In a list of 4 this holds for i = 3 alone, as 3 >= 4 - 1.
            const bool quiet = i >= lists[l].size() - QUIET_FROM_END;
            // `quiet` is captured by value because the builder runs later, after the loop variable
            // is gone.
            r.add(path, [quiet] {
                auto* brick = static_cast<Map_Brick*>(build_layout(0));
                brick->Generate_Enemy = !quiet;
                return static_cast<Node*>(brick);
            });
        }
    r.add("Maps/Main_Missions/Wolf_Jack/Map_Piece_City03", &Map_Fragment_City03::build);
    r.add("Maps/Side_Missions/Jungle/Stone_Giant/Map_Stone_Giant_01", &Map_Stone_Giant_01::build);
}

}  // namespace ff::game
