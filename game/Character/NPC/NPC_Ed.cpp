/*
 * Runs a shop resident whose opening theme depends on a flag in GameData. update_NPC_state() hands
 * the flag to greet_once_met(), and after_conversation() sets it through mark_met().
 */
#include "game/Character/NPC/NPC_Ed.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "game/Game_Data/Game_Data.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_Ed)

void NPC_Ed::bind(ClassInfo& c) { c.property("Dialogue_Map", &NPC_Ed::Dialogue_Map); }

Node* NPC_Ed::build() { return build_shopkeeper(new NPC_Ed(), "NPC_Ed"); }

NPC_Ed::NPC_Ed() : Dialogue_Map(dialogue_table("Ed")) {
    Interactive_Project = "K_NPC_Ed";
    NPC_Name = "Ed";
    Has_Option = false;
    Has_Shop = true;
    Shop_UI_Path = "UI/Shop_UI/Ed_Snack_Shop_UI";
    Casual_Voice = 2736985320u;
}

void NPC_Ed::update_NPC_state() {
    const GameData* data = GameData::get();
    // Without game data he counts as not yet met.
    greet_once_met(data && data->Ed_Has_Meet);
}

// Any talk counts as a meeting, a boss map's too.
void NPC_Ed::after_conversation() {
    report_after_conversation("NPC_Ed_after_conversation");
    // The report above goes out even without game data; only the mark needs it.
    if (GameData* data = GameData::get()) mark_met(data->Ed_Has_Meet);
    log_info("after_conversation");
}

}  // namespace ff::game
