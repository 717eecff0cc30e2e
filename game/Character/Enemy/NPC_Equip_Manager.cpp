#include "game/Character/Enemy/NPC_Equip_Manager.h"

#include "engine/core/Log.h"
#include "game/Character/Character_basics.h"
#include "game/Character/Prop_Use_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Weapon/WeaponSystem.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_Equip_Manager)

void NPC_Equip_Manager::bind(ClassInfo& c) {
    c.property("Owner", &NPC_Equip_Manager::Owner);
    c.property("Prop_List", &NPC_Equip_Manager::Prop_List);
    c.property("Helmet_Prop_List", &NPC_Equip_Manager::Helmet_Prop_List);
    c.method("equip_prop", &NPC_Equip_Manager::equip_prop, CALL_SCRIPT);
    c.method("equip_active_prop", &NPC_Equip_Manager::equip_active_prop, CALL_SCRIPT);
    c.method("throw_all_prop", &NPC_Equip_Manager::throw_all_prop, CALL_SCRIPT);
}

void NPC_Equip_Manager::_ready() {
    Node2D::_ready();
    if (Node* owner = get_parent()) Owner = owner->get_instance_id();
}

Node* NPC_Equip_Manager::weapon_system() const {
    const auto* owner = object_cast<Character_basics>(Owner);
    return owner ? object_cast<Node>(owner->Gun) : nullptr;
}

bool NPC_Equip_Manager::equip_prop(const String& prop_index) {
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->get_prop_row(prop_index) : Dictionary();
    const String owner_name = object_cast<Node>(Owner) ? object_cast<Node>(Owner)->get_name() : String("?");
    if (row.empty()) {
        log_warning(cat(owner_name, " 无法装备未知道具 ", prop_index));
        return false;
    }
    const String type = row.get("Prop_Type").as_string();
    const String name = row.get("Name").as_string();
    if (type == "Gun") {
        auto* weapons = dynamic_cast<WeaponSystem*>(weapon_system());
        if (!weapons) {
            log_warning(cat(owner_name, " 没有武器系统，不能装备枪械 ", name));
            return false;
        }
        log_info(cat(owner_name, "装备枪械", name));
        weapons->add_initial_weapon(prop_index, false, "", 0);
        return true;
    }
    if (type == "Warhead") {
        spawn(fit_warhead_later(name, int(row.get("Prop_HP").as_int())));
        return true;
    }
    if (type == "Active_Props") {
        log_info(cat(owner_name, "装备主动道具", name));
        return equip_active_prop(prop_index);
    }
    log_info(cat(owner_name, " 暂不能装备 ", type, " 道具 ", name));
    return false;
}

bool NPC_Equip_Manager::equip_active_prop(const String& prop_index) {
    const Node* owner = object_cast<Node>(Owner);
    auto* hand = owner ? dynamic_cast<Prop_Use_System*>(owner->get_node_or_null("Prop_Use_System")) : nullptr;
    if (!hand) {
        log_warning(cat(owner ? owner->get_name() : String("?"), " 没有手，不能装备主动道具 ", prop_index));
        return false;
    }
    hand->equip_prop_NPC(prop_index);
    if (auto* at = dynamic_cast<CanvasItem*>(hand->get_node_or_null("Hand"))) at->show();
    return !hand->is_Hand_Empty;
}

// The gun arrives a frame after add_initial_weapon: the warhead waits for it.
Task NPC_Equip_Manager::fit_warhead_later(String name, int hp) {
    co_await next_frame();
    if (auto* weapons = dynamic_cast<WeaponSystem*>(weapon_system())) weapons->equip_warhead(name, hp, 1);
}

// Worn props are not fitted here yet, so none is left to throw.
void NPC_Equip_Manager::throw_all_prop() {}

}  // namespace ff::game
