// NetWorkManager's enemies from the host: the checked spawn messages that a
// client answers with the same enemy under the same name, wearing the props
// the host drew for it.
#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Enemy.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"

#include <cmath>

namespace ff::game {

namespace {
// The enemies placed by their maps rather than the catalogue.
constexpr const char* BOSS_SCENE = "Character/Enemy/GreyWolf_Jack/GreyWolf_Jack";
constexpr const char* NINJA_CAT_SCENE = "Character/Enemy/Ninja_Cat/Ninja_Cat";

// The path comes from a message, so it must match exactly: one of the two map-placed scenes or the
// "Path" of a catalogue row. Nothing else gets instanced.
bool known_enemy_scene(const GameData& data, const String& path) {
    if (path == BOSS_SCENE || path == NINJA_CAT_SCENE) return true;
    for (const Variant& row : data.All_Enemy_Character_List)
        if (row.as_dictionary().get("Path").as_string() == path) return true;
    return false;
}

// What upgrade_equipment could have drawn: props of one slot kind each.
bool equipment_is_sound(const GameData& data, const Array& equipment) {
    // An empty list passes and means an enemy without props.
    if (equipment.size() > Character_Enemy::SLOT_COUNT) return false;
    Array kinds;
    for (const Variant& v : equipment) {
        if (v.type() != Variant::STRING || !data.All_Props.has(v)) return false;
        const String kind = Character_Enemy::slot_kind_of(data.All_Props.get(v).as_dictionary());
        // A second prop of the same kind refuses the whole list, as does a prop that fits no slot.
        if (kind.empty() || kinds.has(Variant(kind))) return false;
        kinds.push_back(kind);
    }
    return true;
}
}  // namespace

Character_Enemy* NetWorkManager::make_enemy(int64_t nid, const String& path, const Array& equipment,
                                            Vector2 position) {
    const GameData* data = GameData::get();
    Global* global = Global::get();
    Node* level = global ? global->get_current_scene() : nullptr;
    // The order matters: data is tested for null before the later operands dereference it. An id
    // found in instanced_ids_ marks a repeated message.
    const bool sound = data && level && nid > 0 && !instanced_ids_.count(nid) &&
                       known_enemy_scene(*data, path) && equipment_is_sound(*data, equipment) &&
                       position.is_finite();
    if (!sound) {
        log_warning(cat("联机敌人 ", path, " 的编号 ", nid, "、装备或位置无效，丢弃"));
        return nullptr;
    }
    Node* node = SceneRegistry::get().instance(path);
    // Null both when the scene gave no node and when its root is another type; the branch below
    // covers the two.
    auto* enemy = dynamic_cast<Character_Enemy*>(node);
    const String name = enemy ? cat(enemy->Name, nid) : String();
    // Later messages find the enemy by its tree path, so the name must be exactly Name + nid:
    // "Cat" with nid 12 is "Cat12". A name already taken is refused.
    if (!enemy || level->has_node(name)) {
        log_warning(cat("联机敌人 ", path, " 无法以编号 ", nid, " 生成，丢弃"));
        delete node;
        return nullptr;
    }
    // Taken only after every check, so a refused message does not use up its number.
    instanced_ids_.insert(nid);
    enemy->set_name(name);
    enemy->set_position(position);
    level->add_child(enemy);
    // The position set before add_child is relative to the parent; this one holds even where the
    // level itself is offset.
    enemy->set_global_position(position);
    enemy->upgrade_equipment_real(equipment);
    return enemy;
}

void NetWorkManager::instance_enemy(int64_t nid, const String& path, const Array& equipment, Vector2 position) {
    make_enemy(nid, path, equipment, position);
}

void NetWorkManager::instance_enemy_parachute(int64_t nid, const String& path, const Array& equipment,
                                              Vector2 position) {
    // The parachute goes on last, once the enemy is in the scene and equipped; a refused spawn was
    // already logged.
    if (Character_Enemy* enemy = make_enemy(nid, path, equipment, position)) enemy->set_parachute();
}

}  // namespace ff::game
