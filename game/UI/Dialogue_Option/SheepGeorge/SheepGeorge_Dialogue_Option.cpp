/*
 * Pays for the player's beast cards in one go when the option is chosen. The price is written on
 * the button once it is ready; exchange_reward then does the sale through GameData. Money, card
 * count and sound are settled before the player is looked up, so the sale stands even if nobody is
 * there to get the lines and the notification.
 */
#include "game/UI/Dialogue_Option/SheepGeorge/SheepGeorge_Dialogue_Option.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Shop_UI/Dialogue_Options_Button.h"

#include <string>

namespace ff::game {

FF_IMPLEMENT_CLASS(SheepGeorge_Dialogue_Option)

void SheepGeorge_Dialogue_Option::bind(ClassInfo& c) {
    c.method("exchange_reward", &SheepGeorge_Dialogue_Option::exchange_reward, CALL_SCRIPT);
}

Node* SheepGeorge_Dialogue_Option::build() {
    return build_into(new SheepGeorge_Dialogue_Option(), "SheepGeorge_Dialogue_Option", "K_SheepGeorge_Dialogue_Option");
}

SheepGeorge_Dialogue_Option::SheepGeorge_Dialogue_Option() : Dialogue_Option_Basic("SheepGeorge_Dialogue_Option") {}

void SheepGeorge_Dialogue_Option::_ready() {
    Dialogue_Option_Basic::_ready();
    Dialogue_Options_Button* b = button();
    if (!b) return;
    // The flag and the price text go in before set_button is called.
    b->Show_Remark = true;
    if (b->Remark_2_Label) b->Remark_2_Label->set_text(std::to_string(Price));
    b->set_button();
}

void SheepGeorge_Dialogue_Option::exchange_reward() {
    GameData* data = GameData::get();
    // With no cards held there is no sound, line or notification either.
    if (!data || data->Beast_Card_Num <= 0) return;
    // Worked out before the count is cleared, since the notification below still needs it: 3 cards
    // at 10 coins give 30.
    const int amount = Price * data->Beast_Card_Num;
    data->add_money(amount);
    data->clear_beast_card_num();
    if (SoundUi* sound = SoundUi::get()) sound->play_checkout_counter_sound();
    Character_Player_Basic* p = player();
    if (!p) {
        log_warning("兽牌已出售，但选项没有玩家：不播放台词和通知");
        return;
    }
    // After the press has gone round: the interact that sold must not also skip the first line.
    if (p->Dialogue_System) p->Dialogue_System->call_deferred("start_dialogue", Array{Variant("After_Reward")});
    p->signal_UI_display_notification.emit("K_Coin", std::to_string(amount), "Yellow");
}

}  // namespace ff::game
