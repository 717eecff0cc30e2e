#include "game/Building/NPC_Building_Basic.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Character/NPC/NPC_basic.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_Building_Basic)

namespace {
using B = NPC_Building_Basic;
constexpr const char* UNLOCK_TIPS[] = {"K_IP_Unlock_WeaponShop", "K_IP_Unlock_Laboratory", "K_IP_Unlock_SnackShop"};
constexpr const char* NET_KEYS[] = {"PigSally", "Victor", "Ed"};
constexpr double CLOSED_OPACITY = 0.2;

void notify(Node* player, const char* key) {
    if (auto* p = dynamic_cast<Character_Player_Basic*>(player)) p->signal_UI_display_notification.emit(key, "", "Red");
}
}  // namespace

void NPC_Building_Basic::bind(ClassInfo& c) {
    c.property("Interactive_Project", &B::Interactive_Project);
    c.property("Network_Player_Available", &B::Network_Player_Available);
    c.property("NPC_Path", &B::NPC_Path);
    c.property("Unlock_Price", &B::Unlock_Price);
    c.property("is_Unlocked", &B::is_Unlocked);
    c.property("is_Available", &B::is_Available);
    c.property("in_Mission_Mode", &B::in_Mission_Mode);
    c.method("detect_unlock_state", &B::detect_unlock_state, CALL_SCRIPT);
    c.method("open", &B::open, CALL_SCRIPT);
    c.method("close", &B::close, CALL_SCRIPT);
    c.method("interact", &B::interact, CALL_SCRIPT);
    c.method("unlock", &B::unlock, CALL_SCRIPT);
    c.signal("mission_objective_completed", &B::signal_mission_objective_completed);
}

void NPC_Building_Basic::dress(NPC_Building_Basic* building, Color colour, NPC_basic* shopkeeper) {
    building->add_to_group("Interactive_Building");
    const Vector2 middle{0, -SIZE.y / 2};
    Fixture_Parts::add_box(building, "Building_Picture", SIZE, colour, middle);
    Fixture_Parts::add_box(building, "Outline_Picture", SIZE, colour, middle);
    Fixture_Parts::add_interaction_area(building, SIZE, middle);
    if (shopkeeper) {
        building->add_child(shopkeeper);
        building->NPC_Path = shopkeeper->get_name();
    }
}

void NPC_Building_Basic::_ready() {
    Node2D::_ready();
    detect_unlock_state();
}

NPC_basic* NPC_Building_Basic::shopkeeper() const {
    auto* npc = NPC_Path.empty() ? nullptr : dynamic_cast<NPC_basic*>(get_node_or_null(NPC_Path));
    if (!npc) log_warning(cat(get_name(), "缺少店主节点：", NPC_Path));
    return npc;
}

bool* NPC_Building_Basic::saved_flag() const {
    GameData* data = GameData::get();
    if (!data) return nullptr;
    bool* flags[] = {&data->PigSally_Unlocked, &data->Victor_Unlocked, &data->Ed_Unlocked};
    return flags[NPC_Name];
}

const char* NPC_Building_Basic::net_key() const { return NET_KEYS[NPC_Name]; }

void NPC_Building_Basic::detect_unlock_state() {
    Interactive_Project = UNLOCK_TIPS[NPC_Name];
    GameData* data = GameData::get();
    if (NetWorkManager::get_online() && data)
        is_Unlocked = data->NPC_Unlock_State_Net.get(net_key(), false).as_bool();
    else
        is_Unlocked = saved_flag() && *saved_flag();
    if (is_Unlocked)
        open();
    else
        close();
}

void NPC_Building_Basic::open() {
    is_Unlocked = true;
    if (auto* outline = dynamic_cast<CanvasItem*>(get_node_or_null("Outline_Picture"))) outline->hide();
    if (auto* picture = dynamic_cast<CanvasItem*>(get_node_or_null("Building_Picture"))) picture->show();
    Fixture_Parts::set_area_enabled_deferred(get_node_or_null("Interaction_Area"), false);
    if (NPC_basic* npc = shopkeeper()) {
        npc->set_available(true);
        npc->show();
    }
    open_for_business();
}

void NPC_Building_Basic::close() {
    if (NPC_basic* npc = shopkeeper()) {
        npc->set_available(false);
        npc->hide();
    }
    if (auto* picture = dynamic_cast<CanvasItem*>(get_node_or_null("Building_Picture"))) picture->hide();
    if (auto* outline = dynamic_cast<CanvasItem*>(get_node_or_null("Outline_Picture"))) {
        outline->show();
        outline->set_modulate(Color(1, 1, 1, CLOSED_OPACITY));
    }
    Fixture_Parts::set_area_enabled_deferred(get_node_or_null("Interaction_Area"), true);
}

void NPC_Building_Basic::interact(Node* player) {
    if (is_Unlocked) return;
    if (!is_Available) {
        notify(player, "K_IP_Unavailable");
        return;
    }
    const GameData* data = GameData::get();
    if (!data || data->Money < Unlock_Price) {
        notify(player, "K_Not_Enough_Coins");
        return;
    }
    unlock();
}

void NPC_Building_Basic::unlock() {
    GameData* data = GameData::get();
    if (!data) return;
    log_info(cat("解锁建筑：", get_name()));
    data->reduce_money(Unlock_Price);
    if (bool* flag = saved_flag()) *flag = true;
    open();
    if (!in_Mission_Mode) return;
    in_Mission_Mode = false;
    signal_mission_objective_completed.emit("NPC_Building_Unlock");
}

}  // namespace ff::game
