/*
 * Swaps a placeholder node for one obstacle scene picked by its index in Obstacle_List. _ready
 * first trims that list, then hooks random_set_obstacle to one of two triggers, the node's own
 * timer or the start map's signal, and does so only where the machine is not a client. A client
 * goes through set_obstacle_index instead, and both ways end in make, which sets made_ so that a
 * second trigger changes nothing. The code also registers the plain obstacle scenes described by
 * the SHAPES table. Trimming must come before any draw, because an index has meaning only against
 * the trimmed list.
 */
#include "game/Building/Trap/Random_Obstacle/Random_Obstacle.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/render/ColorRect2D.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Label.h"
#include "game/Building/BricksBuildings/Random_Content.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Building/Trap/Bunker.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Map_Start.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Random_Obstacle)

namespace {
constexpr Vector2 MARKER_SIZE{128, 96};
constexpr Color MARKER_COLOR{1.0, 0.4, 0.4, 0.4};
// Compared whole with the entries of Obstacle_List, so a path spelled differently here would
// quietly stay in the list. The wooden bunker is not named and survives a list without metal.
const char* const METAL[] = {"Building/Trap/Bunker", "Building/Trap/Random_Obstacle/Fence_Obstacle_3"};
const char* const MIRRORED = "Wood_Thorn_Obstacle_2";
const char* const DIR = "Building/Trap/Random_Obstacle/";

// The name serves twice: as the node's name, which face_right compares, and as the last part of
// the scene path.
struct Obstacle_Shape {
    const char* name;
    Vector2 size;
    Color color;
    bool thorns;
};
// Must keep static storage: the builders made in register_scenes hold references to these rows and
// run long after that call returns.
const Obstacle_Shape SHAPES[] = {
    {"Box_Obstacle", {96, 96}, Color::from_rgba8(150, 110, 60), false},
    {"Bricks_Obstacle_1", {128, 64}, Color::from_rgba8(160, 80, 64), false},
    {"Bricks_Obstacle_2", {192, 96}, Color::from_rgba8(150, 76, 60), false},
    {"Fence_Obstacle_3", {160, 80}, Color::from_rgba8(120, 124, 132), false},
    {"Wood_Thorn_Obstacle_1", {128, 48}, Color::from_rgba8(120, 90, 50), true},
    {"Wood_Thorn_Obstacle_2", {160, 64}, Color::from_rgba8(110, 84, 46), true},
};

// A solid obstacle standing on its origin; thorn obstacles hold wooden thorns.
Node* build_obstacle(const Obstacle_Shape& shape) {
    auto* body = new StaticBody();
    body->set_name(shape.name);
    body->set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
    auto* collision = body->add_new<CollisionShape>("CollisionShape2D");
    collision->set_shape(Shape2D::rectangle(shape.size));
    // The box is centred on its node, so it is raised by half its height: Box_Obstacle, 96 high,
    // gets y = -48 and fills -96 to 0.
    collision->set_position({0, -shape.size.y / 2});
    Fixture_Parts::add_box(body, "Sprite", shape.size, shape.color, {0, -shape.size.y / 2});
    // If the registry gives no thorn node, the obstacle is still built, as a plain solid box.
    if (shape.thorns)
        if (Node* thorn = SceneRegistry::get().instance("Building/Trap/Wood_Thorn")) body->add_child(thorn);
    return body;
}
}  // namespace

void Random_Obstacle::bind(ClassInfo& c) {
    c.property("Obstacle_List", &Random_Obstacle::Obstacle_List);
    c.property("In_Random_House_Mode", &Random_Obstacle::In_Random_House_Mode);
    c.property("Face_Right", &Random_Obstacle::Face_Right);
    c.property("Has_Metal", &Random_Obstacle::Has_Metal);
    c.method("random_set_obstacle", &Random_Obstacle::random_set_obstacle, CALL_SCRIPT);
    c.method("set_obstacle_index", &Random_Obstacle::set_obstacle_index, CALL_FROM_HOST);
}

Random_Obstacle::Random_Obstacle() { set_name("Random_Obstacle"); }

Node* Random_Obstacle::build() {
    auto* obstacle = new Random_Obstacle();
    // The rectangle is placed by its top left corner: (-64, -96) puts the middle of its bottom
    // edge on the origin, where an obstacle will stand.
    obstacle->add_new<ColorRect2D>("Size_Sprite", MARKER_SIZE, MARKER_COLOR)->set_position({-MARKER_SIZE.x / 2, -MARKER_SIZE.y});
    obstacle->add_new<Label>("Label")->set_text("Random_Obstacle");
    // Left stopped here; _ready starts it in house mode.
    obstacle->add_new<Timer>("Timer", HOUSE_MODE_WAIT, true);
    return obstacle;
}

void Random_Obstacle::register_scenes() {
    for (const Obstacle_Shape& shape : SHAPES)
        SceneRegistry::get().add(cat(DIR, shape.name), [&shape] { return build_obstacle(shape); });
}

void Random_Obstacle::_ready() {
    Node2D::_ready();
    for (const char* marker : {"Size_Sprite", "Label"})
        if (Node* n = get_node_or_null(marker)) n->queue_free();
    // Every machine removes the same paths, so the host's index means one obstacle.
    if (!Has_Metal)
        for (const char* path : METAL)
            for (int64_t i = Obstacle_List.size() - 1; i >= 0; --i)
                if (Obstacle_List[i].as_string() == path) Obstacle_List.remove(i);
    // Returns on every path below, so a house obstacle never reaches count_in and counted_into_
    // keeps its default value.
    if (In_Random_House_Mode) {
        auto* timer = dynamic_cast<Timer*>(get_node_or_null("Timer"));
        // A client leaves its timer stopped and waits for set_obstacle_index; a draw of its own
        // could differ from the host's.
        if (NetWorkManager::is_client()) return;
        if (!timer) {
            log_warning(cat(get_name(), " 缺少计时器，立即放置障碍"));
            random_set_obstacle();
            return;
        }
        timer->signal_timeout.connect(this, &Random_Obstacle::random_set_obstacle);
        timer->start();
        return;
    }
    // Clients count themselves in too, as the role is tested only afterwards for the signal.
    // Without a start map nothing is connected and the placeholder stays empty.
    Map_Start* map = Random_Content::count_in(counted_into_);
    if (map && !NetWorkManager::is_client())
        map->signal_Random_House_generate.connect(this, &Random_Obstacle::random_set_obstacle);
}

void Random_Obstacle::_exit_tree() {
    // Covers a node that leaves before its obstacle was made. It passes false, where make passes
    // true.
    Random_Content::count_out(counted_into_, false);
    Node2D::_exit_tree();
}

void Random_Obstacle::random_set_obstacle() {
    if (made_) return;
    // A negative index makes nothing and leaves made_ false, so a later trigger may draw again.
    const int index = Random_Content::draw_and_send(this, "set_obstacle_index", Obstacle_List.size());
    if (index >= 0) make(index);
}

void Random_Obstacle::set_obstacle_index(int index) {
    // This check stands between a received index and make, which uses the index without testing
    // it.
    if (Random_Content::may_take(this, "set_obstacle_index", index, Obstacle_List.size(), made_)) make(index);
}

// Needs an index from 0 to size - 1. made_ is set first and stays set even if the scene can't be
// built, so a bad path is not tried again, and count_out runs in that case as well.
void Random_Obstacle::make(int index) {
    made_ = true;
    const String path = Obstacle_List[index].as_string();
    Node* obstacle = SceneRegistry::get().has(path) ? SceneRegistry::get().instance(path) : nullptr;
    if (obstacle) {
        add_child(obstacle);
        if (Face_Right) face_right(obstacle);
    } else {
        log_warning(cat(get_name(), " 无法生成障碍 ", path));
    }
    Random_Content::count_out(counted_into_, true);
}

// Turns just the obstacles that have a facing; the others are left as built. A scale of (1, 1)
// becomes (-1, 1), and as the box is centred on x = 0 it covers the same ground after mirroring.
void Random_Obstacle::face_right(Node* obstacle) {
    const String& name = obstacle->get_name();
    if (auto* bunker = dynamic_cast<Bunker*>(obstacle); bunker && (name == "Bunker" || name == "Wood_Bunker")) {
        bunker->Face_Right = true;
        bunker->set_direction();
    } else if (auto* body = dynamic_cast<Node2D*>(obstacle); body && name == MIRRORED) {
        body->set_scale({-body->get_scale().x, body->get_scale().y});
    }
}

}  // namespace ff::game
