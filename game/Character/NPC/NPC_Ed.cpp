#include "game/Character/NPC/NPC_Ed.h"

#include "engine/core/ClassInfo.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_Ed)

void NPC_Ed::bind(ClassInfo& c) { c.property("Dialogue_Map", &NPC_Ed::Dialogue_Map); }

Node* NPC_Ed::build() { return build_standing(new NPC_Ed(), "NPC_Ed"); }

NPC_Ed::NPC_Ed()
    : Dialogue_Map(one_line_themes("NPC_Ed", {{"Before_WolfJack_Battle_1", "K_Before_WolfJack_Battle_1_0_Ed"},
                                              {"Before_WolfJack_Battle_2", "K_Before_WolfJack_Battle_2_0_Ed"}})) {
    Interactive_Project = "K_NPC_Ed";
    NPC_Name = "NPC_Ed";
    Has_Option = false;
}

}  // namespace ff::game
