#include "game/Building/Hotel_Reception.h"

#include "engine/core/ClassInfo.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Hotel_Reception)

void Hotel_Reception::bind(ClassInfo& c) {
    c.property("Greeting_Availabled", &Hotel_Reception::Greeting_Availabled);
    c.property("Dialogue_Map", &Hotel_Reception::Dialogue_Map);
}

Node* Hotel_Reception::build() {
    return build_standing(new Hotel_Reception(), "Hotel_Reception");
}

Hotel_Reception::Hotel_Reception()
    : Dialogue_Map(one_line_themes("Hotel_Reception", {{"Before_WolfJack_Battle", "K_Before_WolfJack_Battle_0_Fox"}})) {
    Interactive_Project = "K_Hotel_Reception";
    NPC_Name = "Hotel_Reception";
    Has_Option = false;
    Current_Dialogue_Theme = "Before_WolfJack_Battle";
}

}  // namespace ff::game
