/*
 * Takes a resident through a first meeting, the payment of a commission and plain greetings, with
 * the progress held as flags in GameData. update_NPC_state() turns the flags into a theme, and
 * after_conversation() acts on the theme still set when the talk ends. pay_commission() sets the
 * flag that rules out a second payment and makes a later _ready() remove him.
 */
#include "game/Character/NPC/NPC_SheepGeorge.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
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

NPC_SheepGeorge::NPC_SheepGeorge() : Dialogue_Map(dialogue_table("SheepGeorge")) {
    Interactive_Project = "K_NPC_SheepGeorge";
    NPC_Name = "SheepGeorge";
    Dialogue_Option_Button_List = Array{Variant(EXCHANGE_OPTION)};
    Casual_Voice = 3410933698u;
}

void NPC_SheepGeorge::_ready() {
    NPC_basic::_ready();
    play_idle();
    const GameData* data = GameData::get();
    // Tested only here, so the payment itself does not remove him during the same visit.
    if (data && data->SheepGeorge_Mission_Completed) queue_free();
}

void NPC_SheepGeorge::play_door_bell() {
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(DOOR_BELL_SOUND);
}

void NPC_SheepGeorge::update_NPC_state() {
    const GameData* data = GameData::get();
    if (!data) return;
    const bool paid = data->SheepGeorge_Mission_Completed;
    // Comes before the meeting test: if the mission is done but he was never met, the commission
    // talk is chosen and the introduction skipped.
    if (!paid && data->First_Mission_Has_been_completed) {
        Current_Dialogue_Theme = "Complete_Commission";
        Has_Option = true;
    } else if (!paid && !data->SheepGeorge_Has_Meet) {
        Current_Dialogue_Theme = "First_Meet";
        Has_Option = false;
    } else {
        // Reached once he is paid, or when he has been met and the first mission is still open.
        Current_Dialogue_Theme = "Greeting";
        Has_Option = true;
    }
}

// His end carries the node's name, unlike his start; the teaching mission
// clears his mission mode itself.
void NPC_SheepGeorge::after_conversation() {
    report_after_conversation("NPC_SheepGeorge_after_conversation", true);
    GameData* data = GameData::get();
    if (!data) return;
    if (Current_Dialogue_Theme == "First_Meet") mark_met(data->SheepGeorge_Has_Meet);
    // The flag is tested as well as the theme, so a talk that ends twice pays once.
    if (Current_Dialogue_Theme == "Complete_Commission" && !data->SheepGeorge_Mission_Completed) pay_commission();
}

void NPC_SheepGeorge::pay_commission() {
    GameData* data = GameData::get();
    // Set before the money is added, so anything that comes back here during the payment finds it
    // settled.
    data->SheepGeorge_Mission_Completed = true;
    Current_Dialogue_Theme = "Greeting";
    data->add_money(COMMISSION_REWARD);
    log_info(cat("绵羊乔治支付委托报酬：", COMMISSION_REWARD));
    const Global* global = Global::get();
    // The money is already added, so without a player only the notice is lost.
    if (Character_Player_Control* player = global ? global->get_player() : nullptr)
        player->signal_UI_display_notification.emit("K_Coin", cat(COMMISSION_REWARD), "Yellow");
    if (SoundUi* sound = SoundUi::get()) sound->play_checkout_counter_sound();
}

}  // namespace ff::game
