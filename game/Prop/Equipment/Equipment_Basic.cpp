/*
 * Gives worn items their shared lookups and messages. Owner and Backpack_Num lead to everything
 * else: the owner gives the camp and an AI's holder, and a player owner also gives the backpack
 * field with the charges. These are looked up at each use and may come back null, in which case
 * the helpers do nothing or return a fallback. Derived items use tell_clients() for what the host
 * decides and tell_others() for what the wearer's machine decides.
 */
#include "game/Prop/Equipment/Equipment_Basic.h"

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/physics/Area.h"
#include "engine/scene/CanvasItem.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Equipment/Equipment_HP_Bar.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Equipment_Basic)

void Equipment_Basic::bind(ClassInfo& c) {
    using E = Equipment_Basic;
    c.property("Equipment_Type", &E::Equipment_Type);
    c.property("Prop_Name", &E::Prop_Name);
    c.property("Prop_Data_Index", &E::Prop_Data_Index);
    c.property("Owner", &E::Owner);
    c.property("is_Player", &E::is_Player);
    c.property("Prop_HP", &E::Prop_HP);
    c.property("Max_Prop_HP", &E::Max_Prop_HP);
    c.property("Backpack_Num", &E::Backpack_Num);
    c.method("activate", &E::activate, CALL_SCRIPT);
    c.method("update_HP", &E::update_HP, CALL_SCRIPT);
    c.method("dead", &E::dead, CALL_SCRIPT);
    c.method("remove", &E::remove, CALL_SCRIPT);
    c.method("hurt", &E::hurt, CALL_SCRIPT);
}

Equipment_Basic::Equipment_Basic() = default;

void Equipment_Basic::_ready() {
    Node2D::_ready();
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->get_prop_row(Prop_Data_Index) : Dictionary();
    // Without a row the default maximum stays. Prop_HP is left alone, since the equipping code
    // sets the current charges.
    if (!row.empty()) Max_Prop_HP = int(row.get("Prop_HP", Max_Prop_HP).as_int());
}

void Equipment_Basic::update_HP() {
    // An AI's item has no field, so it keeps its own charges and just redraws the bar.
    if (auto* field = dynamic_cast<Backpack_Field*>(backpack_field())) Prop_HP = field->Prop_HP;
    if (Equipment_HP_Bar* bar = hp_bar()) bar->update_HP(Prop_HP);
}

void Equipment_Basic::remove() { queue_free(); }

// Stops at zero: 2 charges hit with a power of 5 leave 0, not -3.
void Equipment_Basic::hurt(int power) { Prop_HP = std::max(0, Prop_HP - power); }

Character_basics* Equipment_Basic::owner() const { return object_cast<Character_basics>(Owner); }

NPC_Equip_Manager* Equipment_Basic::equip_manager() const {
    const Character_basics* o = owner();
    return o ? dynamic_cast<NPC_Equip_Manager*>(o->get_node_or_null("NPC_Equip_Manager")) : nullptr;
}

Equipment_HP_Bar* Equipment_Basic::hp_bar() const {
    return dynamic_cast<Equipment_HP_Bar*>(get_node_or_null("Equipment_HP_Bar"));
}

Node* Equipment_Basic::backpack_field() const {
    // The cast fails for an AI or a missing owner, so both end in null.
    const auto* player = dynamic_cast<const Character_Player_Basic*>(owner());
    const auto* pack = player ? object_cast<BackpackUI>(player->Backpack) : nullptr;
    return pack ? pack->field(Backpack_Num) : nullptr;
}

void Equipment_Basic::reduce_field() {
    const auto* player = dynamic_cast<const Character_Player_Basic*>(owner());
    auto* pack = player ? object_cast<BackpackUI>(player->Backpack) : nullptr;
    if (pack) pack->Reduce_Prop(Backpack_Num);
}

void Equipment_Basic::leave_npc_owner() {
    // The holder does the removal so that it can drop its own record of the item; without one the
    // item frees itself.
    if (NPC_Equip_Manager* holder = equip_manager()) holder->remove_prop(this);
    else remove();
}

bool Equipment_Basic::acts_here() { return !NetWorkManager::is_client(); }

void Equipment_Basic::tell_clients(const char* method) {
    // Sends only from an online host. tell_others() has no such condition, because a client may be
    // the one acting for its own player.
    NetWorkManager* net = NetWorkManager::get_online();
    if (net && net->is_Server) net->puppet_rpc(this, method, Array());
}

void Equipment_Basic::switch_sensor(const char* name, bool on) {
    // The name is copied into a String because the queued call runs later, when the caller's
    // pointer may no longer be valid.
    const String path(name);
    MessageQueue::get().push(get_instance_id(), [this, path, on] {
        if (auto* sensor = dynamic_cast<Area*>(get_node_or_null(path))) sensor->monitoring = on;
    });
}

void Equipment_Basic::tell_others(const char* method) {
    if (NetWorkManager* net = NetWorkManager::get_online()) net->remote_rpc(this, method, Array());
}

bool Equipment_Basic::sent_by_owner(int sender) const {
    constexpr int HOST_PLAYER = 1;
    const auto* player = dynamic_cast<const Character_Player_Basic*>(owner());
    // For a player whose Player_Num is 3, sender 3 is accepted and sender 1, the host, is refused.
    // With an AI owner or none, sender 1 is the one accepted.
    return sender == (player ? player->Player_Num : HOST_PLAYER);
}

void Equipment_Basic::paint_charges() {
    constexpr Color SPENT{0.5, 0.5, 0.5, 1};
    if (auto* sprite = dynamic_cast<CanvasItem*>(get_node_or_null("Sprite")))
        sprite->set_modulate(Prop_HP > 0 ? Color(1, 1, 1, 1) : SPENT);
}

int Equipment_Basic::owner_camp() const {
    const Character_basics* o = owner();
    // Read as a property by name and converted to int, so it can be compared directly with a camp
    // number.
    return o ? int(o->get("Camp").as_int()) : -1;
}

}  // namespace ff::game
