/*
 * Assembles a treasure box from nodes, picks its loot and throws that loot into the scene. Boxes
 * are built first with parts, sensor and pictures. On opening, draw and add_rum_coins append row
 * indexes to a list, and spill_step takes them out one per call through throw_item. The functions
 * keep no state of their own: the list and the counter belong to the caller, and absent services
 * or nodes are mostly skipped quietly.
 */
#include "game/Prop/Treasure_Box/Treasure_Box_Parts.h"

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"

#include <algorithm>
#include <utility>

namespace ff::game::Treasure_Box_Parts {

namespace {
// Must match the node names given in add_area, or switch_off_area finds no shape and does nothing.
constexpr const char* AREA_SHAPE = "Treasure_Box_Area/CollisionShape2D";

// Empty when there is no game data or the row has no Pick_Path; throw_item and valid_loot both
// read that as "no pick-up".
String pick_path_of(const String& index) {
    const GameData* data = GameData::get();
    return data ? data->get_prop_row(index).get("Pick_Path", "").as_string() : String();
}
}  // namespace

void add_box_parts(Node* box, const String& name, Vector2 size, const String& open, AnimationRef animation) {
    box->set_name(name);
    box->add_to_group("Interactive_Building");
    box->add_to_group("Treasure_Box");
    // The sensor is 16 wider than the body, 8 on each side: a 64 x 48 box gets 80 x 48.
    add_area(box, size + Vector2{16, 0});
    box->add_new<AnimationPlayer>("AnimationPlayer")->add_animation(open, std::move(animation));
}

void add_pictures(Node* box, const String& prefix, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        auto* sprite = box->add_new<Sprite>(name);
        sprite->set_texture_path(cat(prefix, name, ".png"));
        sprite->set_centered(true);
    }
}

void add_area(Node* box, Vector2 size) {
    namespace L = Collision_Layers;
    auto* area = box->add_new<Area>("Treasure_Box_Area");
    area->set_collision_layer(L::bit(L::PROP));
    // With no mask and no monitoring the area detects nothing itself; it is only there to be found
    // by others.
    area->set_collision_mask(0);
    area->monitoring = false;
    area->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(size));
}

void switch_off_area(Node* box) {
    if (Node* shape = box->get_node_or_null(AREA_SHAPE)) shape->call_deferred("set_disabled", Array{true});
}

void draw(const Array& pool, int count, Array& list, const Node* box) {
    if (pool.empty()) {
        if (count > 0) log_warning(cat(box->get_name(), " 宝箱的战利品池为空，不抽取"));
        return;
    }
    // The upper bound is inclusive, hence size - 1. From a pool of A, A, B an A comes up two times
    // in three.
    for (int i = 0; i < count; ++i) list.push_back(pool[Rng::global().randi_range(0, pool.size() - 1)]);
}

int add_rum_coins(const Node* opener, Array& list) {
    // No opener or a negative level counts as 0. Level 3 appends three coins and returns 3, so the
    // caller can raise its item count to match.
    const int rum = opener ? std::max(int(opener->get("Rum_Level").as_int()), 0) : 0;
    for (int i = 0; i < rum; ++i) list.push_back(String(COIN));
    return rum;
}

void throw_item(Node2D* box, const String& index, bool network_mode) {
    const String path = pick_path_of(index);
    if (path.empty()) {
        log_warning(cat(box->get_name(), " 宝箱的战利品 ", index, " 没有拾取场景，跳过"));
        return;
    }
    const Vector2 at = box->get_global_position() + Vector2(0, -THROW_ABOVE);
    // The sideways part is at most half the upward part, y pointing down. Normalizing keeps the
    // strength at 400 for each angle: the widest throw is about (179, -358).
    const Vector2 push = Vector2(Rng::global().randf_range(-1, 1), -2).normalized() * THROW_IMPULSE;
    Node* item = Global::spawn_in_scene(path, at, push, false, box);
    // Announced only once the item exists, with its row and starting place; the push is not sent.
    if (item && network_mode) NetWorkManager::announce_node(item, "instance_node", Array{index, at});
}

Node* throw_up(Node2D* box, const String& path, double impulse, const String& name) {
    const Vector2 at = box->get_global_position() + Vector2(0, -THROW_ABOVE);
    Node* item = Global::spawn_in_scene(path, at, Vector2(0, -impulse), false, box);
    if (!item) log_warning(cat(box->get_name(), " 无法抛出 ", path));
    if (item && !name.empty()) item->set_name(name);
    return item;
}

void throw_trap_TNT(Node2D* box, const String& index) {
    Node* bag = throw_up(box, pick_path_of(index), TNT_IMPULSE, "Trap_TNT");
    // One point of damage is what sets the bag off.
    if (bag) bag->call("damage", Array{int64_t(1)});
}

// `created` is the caller's counter and must survive between calls. With num 3 and two entries
// listed, two calls throw, and further calls return false until a third entry arrives. An entry
// that throw_item skips still counts as out.
bool spill_step(Node2D* box, const Array& list, int num, int& created, bool network_mode) {
    if (created >= num) return true;
    if (created >= list.size()) return false;
    throw_item(box, list[created].as_string(), network_mode);
    ++created;
    return created >= num;
}

bool valid_loot(int num, const Array& list, const Node* box) {
    bool ok = num >= 0 && num <= MAX_TREASURE && list.size() <= MAX_TREASURE;
    // Stops at the first bad entry, and tests the type before reading the entry as a string.
    for (int64_t i = 0; ok && i < list.size(); ++i) ok = list[i].is<String>() && !pick_path_of(list[i].as_string()).empty();
    if (!ok) log_warning(cat(box->get_name(), " 收到无效的宝箱战利品（数量 ", num, "），丢弃"));
    return ok;
}

bool decides() { return !NetWorkManager::is_client(); }

int threat_level() {
    const Global* global = Global::get();
    return global ? global->Threat_level : 0;
}

void play_sound(uint32_t id) {
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(id);
}

void play(Node* box, const String& name) {
    if (auto* anim = dynamic_cast<AnimationPlayer*>(box->get_node_or_null("AnimationPlayer"))) anim->play(name);
}

}  // namespace ff::game::Treasure_Box_Parts
