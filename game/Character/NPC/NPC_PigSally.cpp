#include "game/Character/NPC/NPC_PigSally.h"

#include "engine/core/ClassInfo.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_PigSally)

void NPC_PigSally::bind(ClassInfo& c) { c.property("Dialogue_Map", &NPC_PigSally::Dialogue_Map); }

Node* NPC_PigSally::build() { return build_standing(new NPC_PigSally(), "NPC_PigSally"); }

NPC_PigSally::NPC_PigSally()
    : Dialogue_Map(one_line_themes("NPC_PigSally", {{"Before_WolfJack_Battle_1", "K_Before_WolfJack_Battle_1_0_PigSally"},
                                              {"Before_WolfJack_Battle_2", "K_Before_WolfJack_Battle_2_0_PigSally"}})) {
    Interactive_Project = "K_NPC_PigSally";
    NPC_Name = "NPC_PigSally";
    Has_Option = false;
}

}  // namespace ff::game
