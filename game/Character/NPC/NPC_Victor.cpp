#include "game/Character/NPC/NPC_Victor.h"

#include "engine/core/ClassInfo.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_Victor)

void NPC_Victor::bind(ClassInfo& c) { c.property("Dialogue_Map", &NPC_Victor::Dialogue_Map); }

Node* NPC_Victor::build() { return build_shopkeeper(new NPC_Victor(), "NPC_Victor"); }

NPC_Victor::NPC_Victor()
    : Dialogue_Map(one_line_themes("NPC_Victor", {{"Before_WolfJack_Battle_1", "K_Before_WolfJack_Battle_1_0_Victor"},
                                              {"Before_WolfJack_Battle_2", "K_Before_WolfJack_Battle_2_0_Victor"}})) {
    Interactive_Project = "K_NPC_Victor";
    NPC_Name = "NPC_Victor";
    Has_Option = false;
    Has_Shop = true;
    Shop_UI_Path = "UI/Shop_UI/Victor_Laboratory_UI";
    Current_Dialogue_Theme = "Greeting";
    Dialogue_Map.set(Variant("Greeting"), Variant(turns_theme("RV", "Greeting", NPC_Name, "Victor", {"ND", "DN", "NN"})));
    // The assist its shop window presents before the assist can be unlocked.
    Dialogue_Map.set(Variant("Assist_Clone"), Variant(turns_theme("RV", "Assist_Clone", NPC_Name, "Victor", {"NDNDNDNDNDNDNN"})));
}

}  // namespace ff::game
