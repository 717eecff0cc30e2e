/*
 * Runs a shop resident whose opening theme follows a flag in GameData, which is marked after a
 * first-meeting talk. Talks under other themes are still reported but leave the flag alone.
 */
#include "game/Character/NPC/NPC_PigSally.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "game/Game_Data/Game_Data.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_PigSally)

void NPC_PigSally::bind(ClassInfo& c) { c.property("Dialogue_Map", &NPC_PigSally::Dialogue_Map); }

Node* NPC_PigSally::build() { return build_shopkeeper(new NPC_PigSally(), "NPC_PigSally"); }

NPC_PigSally::NPC_PigSally() : Dialogue_Map(dialogue_table("PigSally")) {
    Interactive_Project = "K_NPC_PigSally";
    NPC_Name = "PigSally";
    Has_Option = false;
    Has_Shop = true;
    Shop_UI_Path = "UI/Shop_UI/Weapon_Shop_UI";
    Casual_Voice = 1852342603u;
}

void NPC_PigSally::_ready() {
    NPC_basic::_ready();
    play_idle();
}

void NPC_PigSally::update_NPC_state() {
    const GameData* data = GameData::get();
    greet_once_met(data && data->PigSally_Has_Meet);
}

// Cleared before the report: closing the shop window ends the talk twice,
// and a boss map would grant two charges.
void NPC_PigSally::after_conversation() {
    // Read before the report goes out, so that a theme change made by whoever hears it cannot
    // alter whether this talk was the first meeting.
    const bool first_meeting = Current_Dialogue_Theme == "First_Meet";
    report_after_conversation("NPC_PigSally_after_conversation");
    GameData* data = GameData::get();
    if (first_meeting && data) mark_met(data->PigSally_Has_Meet);
}

}  // namespace ff::game
