// The backpack's worn props: a worn row entering a field is put on the
// player where the row says, with the field's charges; emptying the field
// takes it off and the armour and talisman flags follow what is left.
#include "game/UI/Backpack/BackpackUI.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Character/Prop_Use_System.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/Backpack/Backpack_Field.h"

namespace ff::game {

// set_prop has to come first: equip_equipment copies the field's Prop_HP to the item, and
// connect_equipmemt looks the row up through the field's Prop_Data_Index. A field whose
// Equipment_node is still alive gets no second item.
void BackpackUI::fill_field(Backpack_Field* field, const String& index, const String& name, int hp) {
    field->set_prop(index, name, hp);
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->get_prop_row(index) : Dictionary();
    if (row.get("Prop_Type") == Variant("Passive_Props") && !object_cast<Node>(field->Equipment_node))
        equip_equipment(index, field);
}

// Gives the node a worn item hangs from and, through list, the array that tracks it. Helmet and
// Back have a list to be laid out. Body hangs straight on the player with list left null, and an
// unknown location returns null, which makes equip_equipment fail.
Node* BackpackUI::anchor_for(const String& location, Array*& list) const {
    Character_basics* owner = player();
    list = nullptr;
    if (!owner) return nullptr;
    if (location == "Helmet") {
        // The const_cast is here because the method is const while equip_equipment adds to the
        // array through this pointer.
        list = const_cast<Array*>(&Helmet_Prop_List);
        return owner->Helmet_Position;
    }
    if (location == "Back") {
        list = const_cast<Array*>(&Back_Prop_List);
        return owner->Back_Position;
    }
    return location == "Body" ? owner : nullptr;
}

// Builds the item from the row's scene, hangs it at its anchor, links it to the field and switches
// it on. Returns false, with the field's link untouched, when the field, row, anchor or scene is
// missing or the scene is not an Equipment_Basic.
bool BackpackUI::equip_equipment(const String& prop_data_index, Backpack_Field* field) {
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->get_prop_row(prop_data_index) : Dictionary();
    const String path = row.get("Path", "").as_string();
    Array* list = nullptr;
    Node* anchor = field ? anchor_for(row.get("Generate_Location", "").as_string(), list) : nullptr;
    Node* made = anchor && SceneRegistry::get().has(path) ? SceneRegistry::get().instance(path) : nullptr;
    auto* item = dynamic_cast<Equipment_Basic*>(made);
    if (!item) {
        log_warning(cat("背包道具 ", prop_data_index, " 无法装备到玩家身上"));
        // A scene of the wrong type has no parent yet, so it must be freed here or it would leak.
        if (made) made->free();
        return false;
    }
    item->set_name(cat(row.get("Name", "").as_string(), item->Backpack_Num));
    anchor->add_child(item);
    // Back items go in at the front, helmet items at the end; update_equipment_position depends on
    // this difference. Body items have no list and are not laid out.
    if (list == &Back_Prop_List) list->insert(0, Variant(item->get_instance_id()));
    else if (list) list->push_back(Variant(item->get_instance_id()));
    update_equipment_position();
    connect_equipmemt(field, item);
    // owner cannot be null here, because anchor_for returns an anchor only when there is a player.
    Character_basics* owner = player();
    notify("K_Equipped", row.get("Name_UI", "").as_string(), "White");
    item->Owner = owner->get_instance_id();
    item->is_Player = true;
    // The item starts with the field's current charges, not the catalogue's, and has them before
    // activate runs.
    item->Prop_HP = field->Prop_HP;
    item->activate();
    return true;
}

// Ties field and item together. Backpack_Num counts from 1, so the third field gives 3, and 0
// means the field is not in this backpack. apply_sync_record also calls this for an item that is
// already worn.
void BackpackUI::connect_equipmemt(Backpack_Field* field, Equipment_Basic* item) {
    const std::vector<Backpack_Field*> all = fields();
    const auto at = std::find(all.begin(), all.end(), field);
    item->Backpack_Num = at == all.end() ? 0 : int(at - all.begin()) + 1;
    field->Equipment_node = item->get_instance_id();
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->get_prop_row(field->Prop_Data_Index) : Dictionary();
    // With Remove_Mode 0 the item's update_HP runs whenever the field emits a charge change. A row
    // without the key counts as 0 here.
    if (row.get("Remove_Mode", 0).as_int() == 0) field->signal_update_prop_HP.connect(item, &Equipment_Basic::update_HP);
}

// Does nothing for a null field or one whose item is already gone. The field's prop data stays;
// clear_field empties that afterwards.
void BackpackUI::remove_equipment(Backpack_Field* field) {
    auto* item = field ? object_cast<Equipment_Basic>(field->Equipment_node) : nullptr;
    if (!item) return;
    field->Equipment_node = ObjectId{};
    // The lists hold instance ids, so the id is taken while the item still exists. A body item is
    // in neither list.
    const Variant id(item->get_instance_id());
    for (Array* list : {&Helmet_Prop_List, &Back_Prop_List}) list->erase(id);
    // The remaining items are laid out after the erase, so the removed one no longer takes up a
    // place.
    update_equipment_position();
    item->remove();
    Character_basics* owner = player();
    if (!owner) return;
    // The armour flag is only lowered here, once no helmet item left in the list is of type Armor.
    // With two armour pieces worn, taking one off leaves is_Armed as it was.
    bool armour = false;
    for (const Variant& v : Helmet_Prop_List) {
        auto* worn = dynamic_cast<Equipment_Basic*>(v.as_object());
        armour = armour || (worn && worn->Equipment_Type == Equipment_Basic::Armor);
    }
    if (!armour) owner->is_Armed = false;
    bool talisman = false;
    // The field itself is skipped because clear_field calls this before set_empty, so its Status
    // and name still describe the prop being taken off.
    for (Backpack_Field* f : fields()) talisman = talisman || (f != field && f->Status && f->Prop_Name == "Talisman");
    if (!talisman) owner->set("has_Talisman", Variant(false));
}

// The back list is newest first and the newest sits at the anchor; the
// shared layout counts from the oldest, so it gets the list turned round.
void BackpackUI::update_equipment_position() {
    NPC_Equip_Manager::lay_out(Helmet_Prop_List, true, HELMET_TURN_DEGREES);
    Array oldest_first;
    // For a list of C, B, A with C newest, lay_out receives A, B, C. The index is signed so that
    // the loop can end at -1, and an empty list runs no step.
    for (int64_t i = Back_Prop_List.size() - 1; i >= 0; --i) oldest_first.push_back(Back_Prop_List[i]);
    NPC_Equip_Manager::lay_out(oldest_first, false);
}

void BackpackUI::notify(const String& key, const String& extra, const String& colour) const {
    // A player that is not a Character_Player_Basic has no such signal, and the message is
    // dropped.
    if (auto* p = dynamic_cast<Character_Player_Basic*>(player())) p->signal_UI_display_notification.emit(key, extra, colour);
}

// Acts on field n by the Prop_Type of its row: active props go to the hand, warheads into the gun,
// and passive ones only bring a notice. Calling it on a field in use puts the prop away instead.
void BackpackUI::equip_prop(int n) {
    // Local calls skip the check. A call from a peer must pass it before anything changes or is
    // sent on.
    if (NetWorkManager::in_peer_call() && !peer_request_fits(n, "equip_prop", true)) return;
    Backpack_Field* field = this->field(n);
    if (!field) {
        log_warning(cat("背包格 ", n, " 不存在，无法使用"));
        return;
    }
    // Only an accepted equip goes out: the host mirrors it to every client.
    signal_equip_prop.emit(n);
    Selected_Field = field->get_instance_id();
    Prop_Use_System* in_hand = hand();
    if (field->Status && field->is_Using) {
        release_prop_use();
        notify("K_Disequip", "", "White");
        return;
    }
    const GameData* data = GameData::get();
    // An empty field gives an empty row and an empty type, so it ends in the K_Unable_to_Equip
    // notice. An active prop without a hand to hold it ends there too.
    const Dictionary row = data && field->Status ? data->get_prop_row(field->Prop_Data_Index) : Dictionary();
    const Variant type = row.get("Prop_Type", "");
    Character_basics* owner = player();
    if (type == Variant("Active_Props") && in_hand) {
        in_hand->equip_prop(n, row.get("Path", "").as_string());
        notify("K_Equipped", row.get("Name_UI", "").as_string(), "White");
        log_info(cat("玩家：Player", owner ? owner->get("Player_Num").as_int() : 0, " 装备道具", field->Prop_Name));
    } else if (type == Variant("Warhead")) {
        auto* gun = owner ? object_cast<WeaponSystem>(owner->Gun) : nullptr;
        // The warhead leaves the backpack only if the gun accepts it; otherwise the field keeps
        // it.
        if (gun && gun->equip_warhead(field->Prop_Name, field->Prop_HP, gun->Current_Weapon_Slot)) remove_prop(n);
    } else if (type == Variant("Passive_Props")) {
        // Passive props are put on by fill_field when they enter the field, so there is nothing to
        // equip by hand.
        notify("K_item_Passive", "", "White");
    } else {
        notify("K_Unable_to_Equip", "", "White");
    }
}

void BackpackUI::release_prop_use() {
    if (Prop_Use_System* in_hand = hand()) in_hand->remove_prop();
}

void BackpackUI::mark_equip_weapon(int n) {
    // Clearing the marks first keeps at most one field marked as in use. A number without a field
    // therefore leaves no mark at all.
    remove_equip_mark();
    Backpack_Field* field = this->field(n);
    if (!field) return;
    field->is_Using = true;
    field->show_using_icon();
    Prop_Using = field->get_instance_id();
}

void BackpackUI::remove_equip_mark() {
    for (Backpack_Field* field : fields()) {
        field->is_Using = false;
        field->hide_using_icon();
    }
    Prop_Using = ObjectId{};
}

}  // namespace ff::game
