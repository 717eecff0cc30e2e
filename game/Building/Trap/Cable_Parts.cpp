/*
 * Holds what the parts of the power network share: building sprites, shapes and rays, finding
 * neighbours, sending messages, showing power and hits, and checking calls from other peers. Ray
 * directions come from a data file read once, with a default where an entry is unusable.
 * Neighbours are passed around as object ids and resolved at the moment of sending, so a freed
 * part is skipped. lay_network() builds a whole network from a layout file, row by row.
 */
#include "game/Building/Trap/Cable_Parts.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Paths.h"
#include "engine/core/MessageQueue.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/CanvasItem.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Network/NetWorkManager.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"

#include <cmath>
#include <memory>

namespace ff::game::Cable_Parts {

namespace {
constexpr size_t MAX_BYTES = 16 * 1024;
constexpr size_t MAX_LAYOUT_BYTES = 256 * 1024;
constexpr Vector2 FALLBACK{28, 0};
constexpr Vector2 PART_SIZE{30, 30};
constexpr double BLINK_SECONDS = 0.2;
constexpr int MAX_POWER = 1000;

// Returns an empty Variant unless the path resolves, the file can be read within max_bytes and its
// JSON is a dictionary, so callers have one type to test for.
Variant read_data(const String& game_path, size_t max_bytes) {
    const Result<fs::path> path = content_path(game_path);
    if (!path.ok()) return Variant();
    const Result<std::string> text = read_file(path.value, max_bytes);
    if (!text.ok()) return Variant();
    const Result<Variant> parsed = read_json(text.value, game_path);
    return parsed.ok() && parsed.value.type() == Variant::DICTIONARY ? parsed.value : Variant();
}

bool read_position(const Variant& v, Vector2& out) {
    if (v.type() != Variant::ARRAY || v.get<Array>().size() != 2) return false;
    // NAN as the fallback makes an entry that is not a number fail is_finite() below.
    out = {v.get<Array>()[0].as_float(NAN), v.get<Array>()[1].as_float(NAN)};
    return out.is_finite();
}

void lay_row(Node* parent, const Dictionary& row) {
    const String scene = row.get("scene", "").as_string();
    Vector2 at;
    // Only scenes whose path starts with "Building/Trap/" are created, and only once the position
    // is known to be valid.
    Node* part = scene.rfind("Building/Trap/", 0) == 0 && read_position(row.get("position", Variant()), at)
                      ? SceneRegistry::get().instance(scene)
                      : nullptr;
    auto* placed = dynamic_cast<Node2D*>(part);
    if (!placed) {
        log_warning(cat("电网布局的一行无效，跳过：", scene));
        // The scene may have been created without being a Node2D; nothing owns it yet, so it is
        // deleted here. For a null pointer this does nothing.
        delete part;
        return;
    }
    placed->set_position(at);
    // The remaining keys are set as properties before add_child(), so they are in place when the
    // part becomes ready; Cable::_ready() relies on that for its type. An unknown property is
    // logged and the part is still laid.
    for (const Variant& key : row.keys()) {
        const String name = key.as_string();
        const Variant value = row.get(key);
        if (name == "name") placed->set_name(value.as_string());
        else if (name != "scene" && name != "position" && !placed->set(name, value))
            log_warning(cat("电网布局的值无效：", name));
    }
    parent->add_child(placed);
}

// Read once: every part of every map lays its rays from the same table.
const Dictionary& table() {
    // A failed read is kept as well: the table then stays empty for the rest of the run and
    // cast_of() falls back to its default.
    static const Dictionary rays = [] {
        const Variant data = read_data(FILE, MAX_BYTES);
        if (data.type() == Variant::DICTIONARY) return data.get<Dictionary>();
        log_warning(cat("电缆射线文件无法读取，射线用默认值：", FILE));
        return Dictionary();
    }();
    return rays;
}

bool read_ray(const Variant& entry, Vector2& out) {
    if (entry.type() != Variant::DICTIONARY) return false;
    const Dictionary& d = entry.get<Dictionary>();
    const Variant dir = d.get("direction", Variant());
    const double length = d.get("length", 0.0).as_float(0);
    // Written as !(length > 0) so that NaN is refused along with zero and negative lengths.
    if (dir.type() != Variant::ARRAY || dir.get<Array>().size() != 2 || !(length > 0) || !std::isfinite(length))
        return false;
    const Vector2 v{dir.get<Array>()[0].as_float(0), dir.get<Array>()[1].as_float(0)};
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || v.length() == 0) return false;
    // Only the angle of the direction counts: [3, 4] with length 50 becomes (0.6, 0.8) * 50 = (30,
    // 40).
    out = v.normalized() * length;
    return true;
}
}  // namespace

// The index counts from 0, while ray names and the logged number count from 1: index 0 belongs to
// "RayCast_1".
Vector2 cast_of(const String& part, int index) {
    const Variant rays = table().get(part, Variant());
    Vector2 tip;
    if (rays.type() == Variant::ARRAY && index < int(rays.get<Array>().size()) && read_ray(rays.get<Array>()[index], tip))
        return tip;
    log_warning(cat("电缆射线缺失：", part, " 第 ", index + 1, " 条，用默认值"));
    return FALLBACK;
}

void add_rays(Node* owner, const String& part, int count) {
    namespace L = Collision_Layers;
    for (int i = 0; i < count; ++i) {
        auto* r = owner->add_new<RayCast>(cat("RayCast_", i + 1));
        r->cast_to = cast_of(part, i);
        // GROUND is in the mask so that ground in between is hit first and hides a cable behind
        // it; neighbour_of() then finds no "Cable" group.
        r->collision_mask = L::bit(L::CABLE) | L::bit(L::GROUND);
    }
}

RayCast* ray(Node* owner, int number) { return dynamic_cast<RayCast*>(owner->get_node_or_null(cat("RayCast_", number))); }

ObjectId neighbour_of(RayCast* r) {
    if (!r) return {};
    // Casts now instead of relying on an earlier result, since callers read the collider at once
    // and then switch the ray off.
    r->force_raycast_update();
    CollisionObject* hit = r->get_collider();
    return hit && hit->is_in_group("Cable") ? hit->get_instance_id() : ObjectId{};
}

// Calls the method directly, within this call; a delay is up to the sender. An empty or freed id
// gives false and nothing happens.
bool send(ObjectId id, const char* method, const Array& args) {
    Object* target = object_from_id(id);
    if (!target) return false;
    target->call(method, args);
    return true;
}

void night_tint(Node* owner, const char* sprite) {
    const Global* global = Global::get();
    if (!global || !global->is_Night) return;
    if (auto* item = dynamic_cast<CanvasItem*>(owner->get_node_or_null(sprite))) item->set_self_modulate(GameData::Night_Color);
}

void flash_off(Node* owner) {
    if (auto* item = dynamic_cast<CanvasItem*>(owner->get_node_or_null("Sprite"))) item->set_shader_param("active", Variant(false));
}

void show_power(Node* owner, bool powered) {
    // Power colours use modulate, while the night tint and the hit blink use self_modulate, so a
    // blink does not wipe out the power state.
    if (auto* item = dynamic_cast<CanvasItem*>(owner->get_node_or_null("Sprite"))) item->set_modulate(powered ? POWERED : UNPOWERED);
}

AnimationRef blink(const char* property, double seconds) {
    auto anim = std::make_shared<Animation>();
    anim->length = seconds;
    const int track = anim->add_value_track("Sprite", property);
    anim->insert_value_key(track, 0, Variant(Color{1, 0.4, 0.4, 1}));
    anim->insert_value_key(track, seconds, Variant(Color{1, 1, 1, 1}));
    return anim;
}

void add_body_parts(CollisionObject* part, const String& picture, int frames) {
    auto* sprite = part->add_new<Sprite>("Sprite");
    sprite->set_texture_path(picture);
    sprite->set_centered(true);
    sprite->set_hframes(frames);
    part->add_child(new CollisionShape(Shape2D::rectangle(PART_SIZE)));
    auto* blinker = part->add_new<AnimationPlayer>("Blink");
    blinker->add_animation("damage", blink("self_modulate", BLINK_SECONDS));
    // Three times the hit blink, 0.6 s.
    blinker->add_animation("dead", blink("self_modulate", BLINK_SECONDS * 3));
}

void replay(Node* owner, const char* player, const char* animation) {
    if (auto* p = dynamic_cast<AnimationPlayer*>(owner->get_node_or_null(player))) {
        // Stopping first makes a repeated animation start again from its first key.
        p->stop();
        p->play(animation);
    }
}

AnimationRef pulse(const String& sprite, double seconds) {
    auto anim = std::make_shared<Animation>();
    anim->length = seconds;
    const int track = anim->add_value_track(sprite, "scale");
    anim->insert_value_key(track, 0, Variant(Vector2{1.15, 1.15}));
    anim->insert_value_key(track, seconds, Variant(Vector2{1, 1}));
    return anim;
}

// Tells whether the caller may go on with an action. A nested call (depth above 0) was already
// decided further out, and offline there is nobody to ask. A client goes on only inside a peer
// call accepted for this node and method; the host first relays the call to the clients, then goes
// on.
bool host_decides(Node* self, int depth, const char* method, const Array& args) {
    if (depth > 0) return true;
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net) return true;
    if (!net->is_Server) return NetWorkManager::in_peer_call() && NetWorkManager::peer_call_in_scene(self, method);
    net->puppet_rpc(self, method, args);
    return true;
}

bool relayed_power_allowed(Node* target, int Power, const char* what) {
    // A local call passes unchecked; the scene test and the range 1 to 1000 apply to calls from
    // another peer.
    if (!NetWorkManager::in_peer_call()) return true;
    if (!NetWorkManager::peer_call_in_scene(target, what)) return false;
    if (Power >= 1 && Power <= MAX_POWER) return true;
    log_warning(cat(target->get_name(), " 收到无效的 ", what, "：威力 ", Power, "，丢弃"));
    return false;
}

void disable_shape(Node* part) {
    // The change waits in the message queue, so it is not yet made when this returns. Only shapes
    // that are direct children are reached.
    MessageQueue::get().push(part->get_instance_id(), [part] {
        for (Node* child : part->get_children())
            if (auto* shape = dynamic_cast<CollisionShape*>(child)) shape->set_disabled(true);
    });
}

void add_interactive_area(Node* owner, Vector2 size) {
    namespace L = Collision_Layers;
    auto* area = owner->add_new<Area>("Interactive_Area");
    area->set_collision_layer(L::bit(L::PROP));
    // With no mask and no monitoring the area detects nothing itself; others find it on the PROP
    // layer.
    area->set_collision_mask(0);
    area->monitoring = false;
    // set_area_enabled() finds the shape by this name.
    area->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(size));
}

void set_area_enabled(Node* owner, const char* area, bool on) {
    const String path = cat(area, "/CollisionShape2D");
    MessageQueue::get().push(owner->get_instance_id(), [owner, path, on] {
        if (auto* shape = dynamic_cast<CollisionShape*>(owner->get_node_or_null(path))) shape->set_disabled(!on);
    });
}

void free_after_blink(Node* part, const char* animation) {
    auto* blinker = dynamic_cast<AnimationPlayer*>(part->get_node_or_null("Blink"));
    if (!blinker) {
        part->queue_free();
        return;
    }
    // The handler does not look at which animation ended. Cable and Cable_Branch set is_Dead
    // beforehand, so a later hit cannot replay "damage" on this player and cut the last blink
    // short.
    blinker->signal_animation_finished.connect(part, [part](const String&) { part->queue_free(); }, CONNECT_ONESHOT);
    blinker->stop();
    blinker->play(animation);
}

void lay_network(Node* parent, const String& game_path) {
    const Variant data = read_data(game_path, MAX_LAYOUT_BYTES);
    const Variant rows = data.type() == Variant::DICTIONARY ? data.get<Dictionary>().get("parts", Variant()) : Variant();
    if (rows.type() != Variant::ARRAY) {
        log_warning(cat("电网布局无法读取：", game_path));
        return;
    }
    // A bad row costs only itself: it is logged and the rows after it are still laid.
    for (const Variant& row : rows.get<Array>())
        if (row.type() == Variant::DICTIONARY) lay_row(parent, row.get<Dictionary>());
        else log_warning(cat("电网布局的一行无效，跳过：", game_path));
}

}  // namespace ff::game::Cable_Parts
