#include "game/Character/NPC/NPC_PigSally.h"

#include "engine/core/ClassInfo.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_PigSally)

void NPC_PigSally::bind(ClassInfo& c) { c.property("Dialogue_Map", &NPC_PigSally::Dialogue_Map); }

Node* NPC_PigSally::build() { return build_shopkeeper(new NPC_PigSally(), "NPC_PigSally"); }

NPC_PigSally::NPC_PigSally()
    : Dialogue_Map(one_line_themes("NPC_PigSally", {{"Before_WolfJack_Battle_1", "K_Before_WolfJack_Battle_1_0_PigSally"},
                                              {"Before_WolfJack_Battle_2", "K_Before_WolfJack_Battle_2_0_PigSally"}})) {
    Interactive_Project = "K_NPC_PigSally";
    NPC_Name = "NPC_PigSally";
    Has_Option = false;
    Has_Shop = true;
    Shop_UI_Path = "UI/Shop_UI/Weapon_Shop_UI";
    Current_Dialogue_Theme = "Greeting";
    Dialogue_Map.set(Variant("Greeting"), Variant(turns_theme("PS", "Greeting", NPC_Name, "PigSally", {"ND", "DN"})));
    // The assist its shop window presents before the assist can be unlocked.
    Dialogue_Map.set(Variant("Assist_Bombing"), Variant(turns_theme("PS", "Assist_Bombing", NPC_Name, "PigSally", {"NDNDNNDNDNN"})));
}

}  // namespace ff::game
