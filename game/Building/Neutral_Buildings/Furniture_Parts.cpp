/*
 * Holds the building blocks of the map furniture. The add_ functions hang ready-made children
 * under an owner, and host_decides tells a script whether this machine may change an item now.
 * lay_furniture turns a layout file into nodes: read_rows fetches the list, and lay_row makes,
 * fills and places one item per row. Bad layout data ends in a warning, so one faulty row does not
 * cost the others.
 */
#include "game/Building/Neutral_Buildings/Furniture_Parts.h"

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/io/Files.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Paths.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Effects/Temperature_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"

#include <cmath>

namespace ff::game::Furniture_Parts {

namespace L = Collision_Layers;

namespace {
constexpr size_t MAX_LAYOUT_BYTES = 64 * 1024;

// Every failure, from a bad path to text that is not a dictionary, gives the same empty Variant as
// a missing "parts", so lay_furniture needs just one type check.
Variant read_rows(const String& game_path) {
    const Result<fs::path> path = content_path(game_path);
    if (!path.ok()) return Variant();
    const Result<std::string> text = read_file(path.value, MAX_LAYOUT_BYTES);
    if (!text.ok()) return Variant();
    const Result<Variant> parsed = read_json(text.value, game_path);
    if (!parsed.ok() || parsed.value.type() != Variant::DICTIONARY) return Variant();
    return parsed.value.get<Dictionary>().get("parts", Variant());
}

bool read_position(const Variant& v, Vector2& out) {
    if (v.type() != Variant::ARRAY || v.get<Array>().size() != 2) return false;
    // An entry that is not a number falls back to NAN, which the is_finite test then refuses;
    // ["a", 5] is thus a bad position rather than x 0.
    out = {v.get<Array>()[0].as_float(NAN), v.get<Array>()[1].as_float(NAN)};
    return out.is_finite();
}

// "Child/value" sets the child's value; a plain key the item's own.
bool set_value(Node* item, const String& key, const Variant& value) {
    // Splits at the last slash, so the child's path may itself be nested: "A/B/c" sets c on the
    // node at "A/B".
    const size_t slash = key.rfind('/');
    Node* target = slash == String::npos ? item : item->get_node_or_null(key.substr(0, slash));
    return target && target->set(slash == String::npos ? key : key.substr(slash + 1), value);
}

void lay_row(Node* parent, const Dictionary& row, const String& game_path) {
    const String scene = row.get("scene", "").as_string();
    Vector2 at;
    // The position is checked first, so a row with a bad one creates no node at all.
    Node* item = read_position(row.get("position", Variant()), at) ? SceneRegistry::get().instance(scene) : nullptr;
    auto* placed = dynamic_cast<Node2D*>(item);
    if (!placed) {
        log_warning(cat("家具布局的一行无效，跳过：", scene, "（", game_path, "）"));
        // Still outside the tree, an item that is not a Node2D has no owner but this function;
        // deleting null does nothing.
        delete item;
        return;
    }
    placed->set_position(at);
    // Values are set before the item joins its parent, so that its _ready already finds them. A
    // value that fails is only logged and the item is still laid.
    for (const Variant& key : row.keys()) {
        const String name = key.as_string();
        if (name == "name") placed->set_name(row.get(key).as_string());
        else if (name != "scene" && name != "position" && !set_value(placed, name, row.get(key)))
            log_warning(cat("家具布局的值无效：", name, "（", scene, "）"));
    }
    parent->add_child(placed);
}
}  // namespace

Sprite* add_sprite(Node* owner, const String& name, const String& picture, Vector2 at) {
    auto* sprite = owner->add_new<Sprite>(name);
    sprite->set_texture_path(picture);
    sprite->set_centered(true);
    sprite->set_position(at);
    return sprite;
}

void add_temperature(Node* owner, bool plant) {
    auto* heat = dynamic_cast<Temperature_System*>(SceneRegistry::get().instance("Effects/Temperature_System"));
    if (!heat) return;
    // Both flags are set before the node joins the owner, so they are in place when it becomes
    // ready.
    heat->is_Character = false;
    heat->is_Plant = plant;
    owner->add_child(heat);
}

Area* add_area(Node* owner, const String& name, Vector2 size, uint32_t mask, Vector2 at) {
    auto* area = owner->add_new<Area>(name);
    // On no layer itself, the area finds others through its mask but is not found through theirs.
    area->set_collision_layer(0);
    area->set_collision_mask(mask);
    area->set_position(at);
    area->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(size));
    return area;
}

void set_shape_later(Node* owner, const String& path, bool on) {
    // The path and the switch are copied into the call, because the caller's string may be gone by
    // the time the queue runs it. The node is looked up only then, and a missing shape is ignored.
    MessageQueue::get().push(owner->get_instance_id(), [owner, path, on] {
        if (auto* shape = dynamic_cast<CollisionShape*>(owner->get_node_or_null(path))) shape->set_disabled(!on);
    });
}

uint32_t character_layers() {
    // Door02's trigger and Board's landing mask both build on this set, so a layer added or
    // removed here changes who opens doors and whom boards land on.
    return L::bit(L::PLAYER) | L::bit(L::ENEMY) | L::bit(L::NETWORK_PLAYER) | L::bit(L::HIDDEN_PLAYER) |
           L::bit(L::DODGING_PLAYER);
}

// The host may be acting on a client's request (a peer call) and still tells everyone.
bool host_decides(Node* item, const char* method, const Array& args) {
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net) return true;
    if (net->is_Server) {
        // The message goes out before the caller makes its own change, since that happens only
        // after this returns true.
        net->puppet_rpc(item, method, args);
        return true;
    }
    // A client needs both: to be inside a peer call, and for that call to concern this item and
    // method. Its own local triggers therefore get false and change nothing.
    return NetWorkManager::in_peer_call() && NetWorkManager::peer_call_in_scene(item, method);
}

void lay_furniture(Node* parent, const String& game_path) {
    const Variant rows = read_rows(game_path);
    if (rows.type() != Variant::ARRAY) {
        log_warning(cat("家具布局无法读取：", game_path));
        return;
    }
    for (const Variant& row : rows.get<Array>())
        if (row.type() == Variant::DICTIONARY) lay_row(parent, row.get<Dictionary>(), game_path);
        else log_warning(cat("家具布局的一行无效，跳过：", game_path));
}

}  // namespace ff::game::Furniture_Parts
