/*
 * Sets up a resident whose talk leads to a window, and keeps it locked on a client.
 * set_available() changes the flag and the lock together, and _ready() goes through it too, so the
 * client rule is written in one place.
 */
#include "game/Character/NPC/NPC_ChickAdjutant.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_ChickAdjutant)

void NPC_ChickAdjutant::bind(ClassInfo& c) { c.property("Dialogue_Map", &NPC_ChickAdjutant::Dialogue_Map); }

Node* NPC_ChickAdjutant::build() { return build_standing(new NPC_ChickAdjutant(), "NPC_ChickAdjutant"); }

NPC_ChickAdjutant::NPC_ChickAdjutant() : Dialogue_Map(dialogue_table("ChickAdjutant")) {
    Interactive_Project = "K_ChickAdjutant";
    NPC_Name = "ChickAdjutant";
    Has_Option = false;
    // The talk ends in the squad loadout editor.
    Has_Shop = true;
    Shop_UI_Path = "UI/Configure_Chicks_UI/Configure_Chicks_UI";
    Casual_Voice = 3482080385u;
}

void NPC_ChickAdjutant::_ready() {
    NPC_basic::_ready();
    Current_Dialogue_Theme = "Greeting";
    if (NetWorkManager::is_client()) set_available(false);
}

void NPC_ChickAdjutant::set_available(bool flag) {
    // On a client even a request for true gives false here, and so ends in lock().
    is_Available = flag && !NetWorkManager::is_client();
    if (is_Available)
        unlock();
    else
        lock();
    log_info(cat(get_name(), is_Available ? "设置为可用" : "设置为不可用"));
}

}  // namespace ff::game
