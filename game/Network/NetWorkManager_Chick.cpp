// NetWorkManager's squad chick from the host: the checked creation message
// of a chick re-created in a new room.
#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Chick.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/WeaponSystem.h"

#include <cmath>

namespace ff::game {

namespace {
constexpr int MAX_SKIN = 2;

// As the chick's set_equipment reads it: every slot it names is a prop index.
bool record_is_sound(const Dictionary& record) {
    for (const char* key : {"Weapon", "BackPack_01", "BackPack_02", "BackPack_03", "Warhead_Type"})
        if (record.has(key) && record.get(key).type() != Variant::STRING) return false;
    return true;
}
}  // namespace

void NetWorkManager::instance_chick(int64_t nid, int skin, int hp, const Dictionary& record, Vector2 position) {
    Global* global = Global::get();
    Node* level = global ? global->get_current_scene() : nullptr;
    const bool placed = position.is_finite();
    if (!level) {
        log_warning(cat("没有当前场景，联机小鸡 ", nid, " 不生成"));
        return;
    }
    if (skin < 0 || skin > MAX_SKIN || !placed || !record_is_sound(record)) {
        log_warning(cat("联机小鸡 ", nid, " 的信息无效（皮肤 ", skin, "），丢弃"));
        return;
    }
    auto* chick = SceneRegistry::get().instance_as<Character_Chick>(global->Chick_Path);
    if (!chick) return;
    if (hp < 1 || hp > chick->Health) {
        log_warning(cat("联机小鸡 ", nid, " 的生命值无效：", hp, "，丢弃"));
        chick->free();
        return;
    }
    chick->Has_Initial_Weapon = false;
    chick->set_name(cat(chick->Name, nid));
    level->add_child(chick);
    chick->set_global_position(position);
    chick->set_skin(int64_t(skin));
    chick->Current_Health = hp;
    chick->set_equipment(record);
    if (record.get("Warhead_Equipped") == Variant(true))
        spawn(fit_chick_warhead_later(chick->get_instance_id(), record.get("Warhead_Type", "").as_string(),
                                      int(record.get("Warhead_HP", 30).as_int())));
}

// The gun comes a frame after the record names it.
Task NetWorkManager::fit_chick_warhead_later(ObjectId chick, String type, int hp) {
    co_await next_frame();
    auto* body = object_cast<Character_Chick>(chick);
    if (auto* weapons = body ? object_cast<WeaponSystem>(body->Gun) : nullptr) weapons->equip_warhead(type, hp, 1);
}

}  // namespace ff::game
