/*
 * Fits props to an AI character and takes them off again. equip_prop looks up the catalogue row
 * and branches on its type. Worn items go through fit, which records their instance ids in
 * Prop_List and, for head or back, in a slot list that lay_out turns into positions. Removal
 * undoes this in remove_prop, where throw_prop also ends, so lists and owner flags change
 * together. Guns, warheads and active props go to the owner's own systems and stay out of these
 * lists.
 */
#include "game/Character/Enemy/NPC_Equip_Manager.h"

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_basics.h"
#include "game/Character/Prop_Use_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Equipment/Energy_Shield_Helmet/Energy_Shield_Manager.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_Equip_Manager)

void NPC_Equip_Manager::bind(ClassInfo& c) {
    using M = NPC_Equip_Manager;
    c.property("Owner", &M::Owner);
    c.property("Prop_List", &M::Prop_List);
    c.property("Helmet_Prop_List", &M::Helmet_Prop_List);
    c.property("Back_Prop_List", &M::Back_Prop_List);
    c.method("equip_prop", &M::equip_prop, CALL_SCRIPT);
    c.method("equip_helmat", &M::equip_helmat, CALL_SCRIPT);
    c.method("equip_equipment", &M::equip_equipment, CALL_SCRIPT);
    c.method("equip_other_prop", &M::equip_other_prop, CALL_SCRIPT);
    c.method("equip_active_prop", &M::equip_active_prop, CALL_SCRIPT);
    c.method("remove_prop", &M::remove_prop, CALL_SCRIPT);
    c.method("remove_prop_by_name", &M::remove_prop_by_name, CALL_SCRIPT);
    c.method("throw_prop", &M::throw_prop, CALL_SCRIPT);
    c.method("throw_all_prop", &M::throw_all_prop, CALL_SCRIPT);
    c.method("update_equipment_position", &M::update_equipment_position, CALL_SCRIPT);
}

// remove_prop finds this child by the same name, so the two strings must match.
NPC_Equip_Manager::NPC_Equip_Manager() { add_new<Energy_Shield_Manager>("Energy_Shield_Manager"); }

// The direct parent becomes the Owner, so this node has to hang right under the character it
// equips.
void NPC_Equip_Manager::_ready() {
    Node2D::_ready();
    if (Node* owner = get_parent()) Owner = owner->get_instance_id();
}

Node* NPC_Equip_Manager::owner_node() const { return object_cast<Node>(Owner); }

Node* NPC_Equip_Manager::weapon_system() const {
    const auto* owner = object_cast<Character_basics>(Owner);
    return owner ? object_cast<Node>(owner->Gun) : nullptr;
}

bool NPC_Equip_Manager::equip_prop(const String& prop_index) {
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->get_prop_row(prop_index) : Dictionary();
    const String owner_name = owner_node() ? owner_node()->get_name() : String("?");
    // Absent game data also gives an empty row, so it is refused just like an unknown index.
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
    if (type == "Passive_Props") {
        const String location = row.get("Generate_Location", "").as_string();
        const String path = row.get("Path", "").as_string();
        if (location == "Helmet") {
            log_info(cat(owner_name, "装备头盔", name));
            return equip_helmat(path);
        }
        if (location == "Back") {
            log_info(cat(owner_name, "装备被动道具", name));
            return equip_equipment(path);
        }
        if (location == "Body") return equip_other_prop(path);
        log_warning(cat(owner_name, " 不知道把 ", name, " 装在哪里：", location));
        return false;
    }
    if (type == "Warhead") {
        // The true below only says the fitting was started; whether there is a weapon system to
        // take the warhead shows a frame later.
        spawn(fit_warhead_later(name, int(row.get("Prop_HP").as_int())));
        return true;
    }
    if (type == "Active_Props") {
        log_info(cat(owner_name, "装备主动道具", name));
        return equip_active_prop(prop_index);
    }
    // Other types are refused without a log line.
    return false;
}

// A scene that does not instance, or is no worn item, leaves the lists as they were.
Equipment_Basic* NPC_Equip_Manager::fit(const String& path, Node* under, Array* list) {
    Node* made = SceneRegistry::get().has(path) ? SceneRegistry::get().instance(path) : nullptr;
    auto* item = dynamic_cast<Equipment_Basic*>(made);
    if (!item || !under) {
        log_warning(cat(owner_node() ? owner_node()->get_name() : String("?"), " 无法装备 ", path));
        // It was never added to a parent, so nothing else would free it.
        if (made) made->free();
        return nullptr;
    }
    // The item enters the tree before it gets its Owner, so whatever add_child sets off in it runs
    // without the Owner assigned below.
    under->add_child(item);
    if (list) list->push_back(Variant(item->get_instance_id()));
    Prop_List.push_back(Variant(item->get_instance_id()));
    item->Owner = Owner;
    return item;
}

bool NPC_Equip_Manager::equip_helmat(const String& path) {
    const auto* owner = object_cast<Character_basics>(Owner);
    // An Owner that is no Character_basics gives a null anchor, which fit refuses.
    Equipment_Basic* item = fit(path, owner ? owner->Helmet_Position : nullptr, &Helmet_Prop_List);
    if (!item) return false;
    // Placed before it is activated, and recorded in the list by fit before that, since the layout
    // reads only the list.
    update_equipment_position("Helmet", item);
    item->activate();
    return true;
}

bool NPC_Equip_Manager::equip_equipment(const String& path) {
    const auto* owner = object_cast<Character_basics>(Owner);
    Equipment_Basic* item = fit(path, owner ? owner->Back_Position : nullptr, &Back_Prop_List);
    if (!item) return false;
    update_equipment_position("Back", item);
    item->activate();
    return true;
}

bool NPC_Equip_Manager::equip_other_prop(const String& path) {
    // Hung on the owner itself with no slot list, so no layout touches it and it stays where its
    // scene puts it.
    Equipment_Basic* item = fit(path, owner_node(), nullptr);
    if (!item) return false;
    item->activate();
    return true;
}

bool NPC_Equip_Manager::equip_active_prop(const String& prop_index) {
    const Node* owner = owner_node();
    auto* hand = owner ? dynamic_cast<Prop_Use_System*>(owner->get_node_or_null("Prop_Use_System")) : nullptr;
    if (!hand) {
        log_warning(cat(owner ? owner->get_name() : String("?"), " 没有手，不能装备主动道具 ", prop_index));
        return false;
    }
    hand->equip_prop_NPC(prop_index);
    if (auto* at = dynamic_cast<CanvasItem*>(hand->get_node_or_null("Hand"))) at->show();
    // Success is read from the hand afterwards: still empty means failure.
    return !hand->is_Hand_Empty;
}

// The gun arrives a frame after add_initial_weapon: the warhead waits for it.
Task NPC_Equip_Manager::fit_warhead_later(String name, int hp) {
    // The name is taken by value because equip_prop's local string is gone by the time this
    // resumes.
    co_await next_frame();
    if (auto* weapons = dynamic_cast<WeaponSystem*>(weapon_system())) weapons->equip_warhead(name, hp, 1);
}

void NPC_Equip_Manager::update_equipment_position(const String& location, Node*) {
    // Any location but "Helmet" means the back row. The node argument is ignored, since the whole
    // row is laid out afresh.
    lay_out(location == "Helmet" ? Helmet_Prop_List : Back_Prop_List, location == "Helmet");
}

// Laid out from the list's order, never moved by steps, so removals cannot drift.
void NPC_Equip_Manager::lay_out(const Array& list, bool head, double head_turn_degrees) {
    const int64_t count = list.size();
    for (int64_t i = 0; i < count; ++i) {
        auto* item = dynamic_cast<Node2D*>(list[i].as_object());
        // An entry that no longer resolves still counts in the spacing, so it leaves a gap.
        if (!item) continue;
        if (head) {
            // The third item, i = 2, sits at (-4, -16), turned -10 degrees by default; the bottom
            // one stays at the anchor, unturned.
            item->set_position(HELMET_STEP * double(i));
            item->set_rotation(deg2rad(head_turn_degrees * double(i)));
        } else {
            // With three items the offsets are -32, -16 and 0, so a new item takes the anchor and
            // pushes the older ones left.
            item->set_position({BACK_STEP * double(count - 1 - i), 0});
        }
    }
}

Equipment_Basic* NPC_Equip_Manager::first_armour_on_head() const {
    for (const Variant& v : Helmet_Prop_List) {
        auto* item = dynamic_cast<Equipment_Basic*>(v.as_object());
        if (item && item->Equipment_Type == Equipment_Basic::Armor) return item;
    }
    return nullptr;
}

Equipment_Basic* NPC_Equip_Manager::first_named(const String& name) const {
    for (const Variant& v : Prop_List) {
        auto* item = dynamic_cast<Equipment_Basic*>(v.as_object());
        if (item && item->Prop_Name == name) return item;
    }
    return nullptr;
}

bool NPC_Equip_Manager::any_armour_on_head() const { return first_armour_on_head() != nullptr; }

bool NPC_Equip_Manager::any_named(const String& name) const { return first_named(name) != nullptr; }

void NPC_Equip_Manager::remove_prop(Node* prop) {
    auto* item = dynamic_cast<Equipment_Basic*>(prop);
    // An item not listed here is ignored, which also makes a second removal of the same item
    // harmless to the lists.
    if (!item || !Prop_List.has(Variant(item->get_instance_id()))) return;
    const Variant id(item->get_instance_id());
    const bool armour = item->Equipment_Type == Equipment_Basic::Armor;
    // The lists let go of the item before the flags are checked, or the searches below would find
    // the very item being removed.
    if (Helmet_Prop_List.has(id)) {
        Helmet_Prop_List.erase(id);
        update_equipment_position("Helmet", item);
    } else if (Back_Prop_List.has(id)) {
        Back_Prop_List.erase(id);
        update_equipment_position("Back", item);
    }
    Prop_List.erase(id);
    Node* owner = owner_node();
    // With two armoured head items, taking one off leaves the flag alone; only losing the last
    // clears it.
    if (armour && !any_armour_on_head() && owner) owner->set("is_Armed", Variant(false));
    if (item->Prop_Name == "Talisman" && !any_named("Talisman") && owner) owner->set("has_Talisman", Variant(false));
    if (item->Prop_Name == "Energy_Shield_Helmet")
        if (auto* shield = dynamic_cast<Energy_Shield_Manager*>(get_node_or_null("Energy_Shield_Manager")))
            shield->remove_helmet(item);
    // Comes last because the steps above still read the item.
    item->remove();
}

void NPC_Equip_Manager::remove_prop_by_name(const String& prop_name) {
    // Takes off only the first match in fitting order, even when several share the name.
    for (const Variant& v : Prop_List.duplicate()) {
        auto* item = dynamic_cast<Equipment_Basic*>(v.as_object());
        if (item && item->Prop_Name == prop_name) {
            remove_prop(item);
            return;
        }
    }
    // Reached only when no worn item matched: a warhead sits on the gun, not in Prop_List.
    auto* weapons = dynamic_cast<WeaponSystem*>(weapon_system());
    Gun_basic* gun = weapons ? weapons->Gun : nullptr;
    if (gun && gun->Warhead_Equipped && gun->Warhead_Type == prop_name) gun->remove_warhead();
}

// Only offline or the host makes pick-ups; the clients' copies come by name.
void NPC_Equip_Manager::throw_prop(Node* prop, Vector2 dir) {
    auto* item = dynamic_cast<Equipment_Basic*>(prop);
    if (!item) return;
    const GameData* data = GameData::get();
    const String scene = data ? data->get_prop_row(item->Prop_Data_Index).get("Pick_Path", "").as_string() : String();
    if (!NetWorkManager::is_client()) {
        const Vector2 at = get_global_position() - Vector2(0, THROW_LIFT);
        Node* pick = SceneRegistry::get().has(scene)
                         ? Global::spawn_in_scene(scene, at, dir * THROW_IMPULSE, true, owner_node())
                         : nullptr;
        if (pick) {
            // Carries the wear over to the pick-up, so this must happen before remove_prop gives
            // up the item.
            pick->set("Prop_HP", Variant(int64_t(item->Prop_HP)));
            announce_pick_up(pick, item->Prop_Data_Index, item->Prop_HP, at);
        } else {
            log_warning(cat(item->Prop_Name, " 没有可用的拾取场景 ", scene, "，已丢弃"));
        }
    }
    // The item comes off on clients too, and even where no pick-up could be made.
    remove_prop(item);
}

void NPC_Equip_Manager::announce_pick_up(Node* pick, const String& index, int hp, Vector2 at) {
    NetWorkManager::announce_node(pick, "instance_pickable_prop", Array{index, int64_t(hp), int64_t(0), at});
}

// Over a copy: each throw takes its item off the list.
void NPC_Equip_Manager::throw_all_prop() {
    for (const Variant& v : Prop_List.duplicate()) {
        auto* item = dynamic_cast<Equipment_Basic*>(v.as_object());
        if (!item) continue;
        // The fixed -1 keeps the throw upward and the vector from being zero. A draw of 2
        // normalises to about (0.89, -0.45), an impulse of roughly (447, -224).
        const Vector2 dir = Vector2(Rng::global().randf_range(-2, 2), -1).normalized();
        throw_prop(item, dir);
    }
}

}  // namespace ff::game
