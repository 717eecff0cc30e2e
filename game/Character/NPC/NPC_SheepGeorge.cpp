#include "game/Character/NPC/NPC_SheepGeorge.h"

#include "engine/core/ClassInfo.h"
#include "game/Sound/Sound_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_SheepGeorge)

void NPC_SheepGeorge::bind(ClassInfo& c) {
    c.property("Dialogue_Map", &NPC_SheepGeorge::Dialogue_Map);
    c.method("play_door_bell", &NPC_SheepGeorge::play_door_bell, CALL_SCRIPT);
}

Node* NPC_SheepGeorge::build() {
    return build_standing(new NPC_SheepGeorge(), "NPC_SheepGeorge");
}

NPC_SheepGeorge::NPC_SheepGeorge()
    : Dialogue_Map(one_line_themes("SheepGeorge", {{"First_Meet", "K_First_Meet_0_SheepGeorge"},
                                                   {"After_Reward", "K_SG_After_Reward_0_SheepGeorge"}})) {
    Interactive_Project = "K_NPC_SheepGeorge";
    NPC_Name = "SheepGeorge";
    Dialogue_Option_Button_List = Array{Variant(EXCHANGE_OPTION)};
}

void NPC_SheepGeorge::play_door_bell() {
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(DOOR_BELL_SOUND);
}

// His talk's end carries the node's name, unlike its start.
void NPC_SheepGeorge::after_conversation() {
    if (!in_Mission_Mode) return;
    in_Mission_Mode = false;
    signal_after_conversation.emit("NPC_SheepGeorge_after_conversation");
}

}  // namespace ff::game
