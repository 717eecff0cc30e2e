#include "game/Character/NPC/NPC_Victor.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "game/Game_Data/Game_Data.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_Victor)

void NPC_Victor::bind(ClassInfo& c) { c.property("Dialogue_Map", &NPC_Victor::Dialogue_Map); }

Node* NPC_Victor::build() { return build_shopkeeper(new NPC_Victor(), "NPC_Victor"); }

NPC_Victor::NPC_Victor() : Dialogue_Map(dialogue_table("Victor")) {
    Interactive_Project = "K_NPC_Victor";
    NPC_Name = "Victor";
    Has_Option = false;
    Has_Shop = true;
    Shop_UI_Path = "UI/Shop_UI/Victor_Laboratory_UI";
    Casual_Voice = 3883930567u;
}

void NPC_Victor::update_NPC_state() {
    const GameData* data = GameData::get();
    greet_once_met(data && data->Victor_Has_Meet);
}

// Cleared before the report: closing the shop window ends the talk twice,
// and a boss map would grant two charges.
void NPC_Victor::after_conversation() {
    const bool first_meeting = Current_Dialogue_Theme == "First_Meet";
    report_after_conversation("NPC_Victor_after_conversation");
    GameData* data = GameData::get();
    if (first_meeting && data) mark_met(data->Victor_Has_Meet);
}

}  // namespace ff::game
