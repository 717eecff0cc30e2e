/*
 * Feeds the fox's dialogue table, shop screen and names into NPC_basic, which runs the talk
 * itself, and adds two spoken bubbles of its own. A player entering the interaction area triggers
 * the greeting, and after_service triggers the thanks. Both go through say, so both depend on
 * Dialogue_System being set.
 */
#include "game/Building/Hotel_Reception.h"

#include "engine/core/ClassInfo.h"
#include "engine/physics/Area.h"
#include "game/Dialogue/NPC_Simple_Dialogue_System.h"
#include "game/Sound/Sound_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Hotel_Reception)

void Hotel_Reception::bind(ClassInfo& c) {
    using R = Hotel_Reception;
    c.property("Greeting_Availabled", &R::Greeting_Availabled);
    c.property("has_Greeted", &R::has_Greeted);
    c.property("Dialogue_Map", &R::Dialogue_Map);
    c.method("after_service", &R::after_service, CALL_SCRIPT);
    c.method("play_checkout_counter_sound", &R::play_checkout_counter_sound, CALL_SCRIPT);
    c.method("_on_Interaction_Area_body_entered", &R::_on_Interaction_Area_body_entered, CALL_SCRIPT);
}

Node* Hotel_Reception::build() { return build_standing(new Hotel_Reception(), "Hotel_Reception"); }

Hotel_Reception::Hotel_Reception() : Dialogue_Map(dialogue_table("Fox")) {
    Interactive_Project = "K_Hotel_Reception";
    NPC_Name = "Fox";
    Has_Option = false;
    Has_Shop = true;
    Shop_UI_Path = RECEPTION_UI;
    Current_Dialogue_Theme = "Greeting";
}

void Hotel_Reception::_ready() {
    NPC_basic::_ready();
    if (Dialogue_System) Dialogue_System->Wait_Time = BUBBLE_SECONDS;
    if (auto* area = get_node_as<Area>("Interaction_Area"))
        area->signal_body_entered.connect(this, &Hotel_Reception::_on_Interaction_Area_body_entered);
}

void Hotel_Reception::start_dialogue() { update_NPC_state(); }

// The empty override keeps NPC_basic's own step after a talk from running for the clerk.
void Hotel_Reception::after_conversation() {}

void Hotel_Reception::_on_Interaction_Area_body_entered(Node* body) {
    // A body outside the group "Player" does not use up the greeting, and neither does a player
    // who enters while Greeting_Availabled is false. Turning it on later still greets the next one
    // to enter.
    if (!body || !body->is_in_group("Player") || !Greeting_Availabled || has_Greeted) return;
    has_Greeted = true;
    say("K_Fox_Greeting_01_0_Fox");
}

void Hotel_Reception::after_service() { say("K_Fox_After_Room_Service_01_0_Fox"); }

// Without a Dialogue_System the line is dropped silently.
void Hotel_Reception::say(const String& key) {
    if (Dialogue_System) Dialogue_System->display_dialogue_2(key);
}

void Hotel_Reception::play_checkout_counter_sound() {
    if (SoundUi* sound = SoundUi::get()) sound->play_checkout_counter_sound();
}

}  // namespace ff::game
