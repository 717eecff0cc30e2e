/*
 * Runs a resident who introduces itself once, then greets, and whose talk normally leads to the
 * logistics window. start_dialogue() chooses the theme as a talk begins, and after_conversation()
 * reads that theme to decide whether the meeting is marked.
 */
#include "game/Character/NPC/NPC_WhiteStork.h"

#include "engine/core/ClassInfo.h"
#include "game/Game_Data/Game_Data.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_WhiteStork)

void NPC_WhiteStork::bind(ClassInfo& c) {
    c.property("Dialogue_Map", &NPC_WhiteStork::Dialogue_Map);
    c.property("Express_has_Sent", &NPC_WhiteStork::Express_has_Sent);
}

Node* NPC_WhiteStork::build() { return build_standing(new NPC_WhiteStork(), "NPC_WhiteStork"); }

NPC_WhiteStork::NPC_WhiteStork() : Dialogue_Map(dialogue_table("WhiteStork")) {
    Interactive_Project = "K_WhiteStork";
    NPC_Name = "WhiteStork";
    Has_Option = false;
    Has_Shop = true;
    Shop_UI_Path = LOGISTICS_UI;
}

void NPC_WhiteStork::update_NPC_state() {
    const GameData* data = GameData::get();
    // Without game data the theme is "First_Meet".
    Current_Dialogue_Theme = data && data->WhiteStork_Has_Meet ? "Greeting" : "First_Meet";
}

// A hotel's switch outweighs the scene's: the stork then opens no window.
void NPC_WhiteStork::start_dialogue() {
    if (!Express_has_Sent) {
        update_NPC_state();
        return;
    }
    // This path does not call update_NPC_state(), which would replace the theme with a greeting or
    // an introduction.
    Current_Dialogue_Theme = "Express_has_Sent";
    Has_Shop = false;
}

void NPC_WhiteStork::after_conversation() {
    GameData* data = GameData::get();
    // A talk under "Express_has_Sent" does not count as a meeting, so the introduction is still to
    // come.
    if (Current_Dialogue_Theme == "First_Meet" && data) mark_met(data->WhiteStork_Has_Meet);
}

}  // namespace ff::game
