#include "game/Character/NPC/NPC_Ed.h"

#include "engine/core/ClassInfo.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_Ed)

void NPC_Ed::bind(ClassInfo& c) { c.property("Dialogue_Map", &NPC_Ed::Dialogue_Map); }

Node* NPC_Ed::build() { return build_shopkeeper(new NPC_Ed(), "NPC_Ed"); }

NPC_Ed::NPC_Ed()
    : Dialogue_Map(one_line_themes("NPC_Ed", {{"Before_WolfJack_Battle_1", "K_Before_WolfJack_Battle_1_0_Ed"},
                                              {"Before_WolfJack_Battle_2", "K_Before_WolfJack_Battle_2_0_Ed"}})) {
    Interactive_Project = "K_NPC_Ed";
    NPC_Name = "NPC_Ed";
    Has_Option = false;
    Has_Shop = true;
    Shop_UI_Path = "UI/Shop_UI/Ed_Snack_Shop_UI";
    Current_Dialogue_Theme = "Greeting";
    Dialogue_Map.set(Variant("Greeting"), Variant(turns_theme("TE", "Greeting", NPC_Name, "Ed", {"ND", "DND", "NN"})));
    // The assist its shop window presents before the assist can be unlocked.
    Dialogue_Map.set(Variant("Assist_Life_Bottle"), Variant(turns_theme("TE", "Assist_Life_Bottle", NPC_Name, "Ed", {"NDNNDNDN"})));
}

}  // namespace ff::game
