// PlayerUI: the local player's head-up display, under the player's node "UI"
// beside the short-notice stack. It shows the coin and beast-card counters,
// the hearts and the strength bar, the map's progress, the bottom bar, the
// offer tips and the urgent fire tip.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class AnimationPlayer;
class Label;
class ProgressBar;
}  // namespace ff

namespace ff::game {

class Notification_S_UI;
class Notification_UI;
class NPC_Communication_UI;
class TipsUI;
class Mission_Target_UI;
class Armor_UI;
class Buff_Icon_UI;

class PlayerUI : public Control {
    FF_CLASS(PlayerUI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/PlayerUI": the node "UI" holding the display "PlayerUI"
    // and its sibling "Notification_S_UI".
    static Node* build();

    PlayerUI();

    ::ff::game::Notification_S_UI* Notification_S_UI = nullptr;

    ::ff::game::TipsUI* TipsUI = nullptr;

    // ---- mission life ----
    // The large notice beside the short ones.
    ::ff::game::Notification_UI* Notification_UI = nullptr;
    // The radio, beside the notices under "UI".
    ::ff::game::NPC_Communication_UI* NPC_Communication_UI = nullptr;
    // How often the new-save dialog was asked for; the dialog itself comes later.
    int New_Save_Asked = 0;
    // The shared purse of an online mission, from Coin_M of Global.
    void show_coin_m();
    void hide_coin_m();
    // The arrival title: the threat level as text, the card's title key, the area key.
    void show_mission_title(const String& threat_level, const String& title, const String& map_area);
    void new_save();
    Control* Bottom_UI = nullptr;
    // The conversation layout: the bottom bar makes way for the lines.
    void enter_conversation();
    void quit_conversation();
    // The full-screen blur the camera's drunk effect drives ("blur_amount").
    CanvasItem* Blurry_Effects_Tex = nullptr;
    bool Map_Progress_Active = false;

    // The scripted mission's target list.
    ::ff::game::Mission_Target_UI* Mission_Target_UI = nullptr;

    // The coin and beast-card counters, from GameData.
    void update_money();
    void update_beast_card_num();

    // One heart per point of health.
    void set_initial_health(int health);
    void set_max_strength(int value);
    void update_strength(int value);
    // The map progress, the bottom bar and the coin counter.
    void show_UI();
    void hide_UI();
    void Fade_in();
    void Fade_out();
    void activate_map_progress_ui();
    void shut_down_map_progress_ui();
    void hide_boss_HP();
    void show_fire_tips();
    void hide_urgent_tips();

    // ---- armour ----
    // A helmet's armour row under the hearts, below the rows already shown.
    Armor_UI* add_armor_UI(int max_Armor, int current_Armor);
    // A new icon in the buff row: background and progress pictures, the time in all.
    ::ff::game::Buff_Icon_UI* add_buff_icon(const String& off_picture, const String& on_picture, double max);

    int heart_count() const;
    ProgressBar* strength_bar() const { return strength_bar_; }

protected:
    void _ready() override;

private:
    Label* money_label_ = nullptr;
    Label* beast_card_label_ = nullptr;
    AnimationPlayer* money_animation_ = nullptr;
    AnimationPlayer* beast_card_animation_ = nullptr;
    Control* hearts_ = nullptr;
    ProgressBar* strength_bar_ = nullptr;
    Control* coin_ui_ = nullptr;
    Control* map_progress_ = nullptr;
    Control* boss_bar_ = nullptr;
    Label* urgent_tips_ = nullptr;
    AnimationPlayer* fade_player_ = nullptr;
    Label* coin_m_label_ = nullptr;
    Label* mission_title_ = nullptr;
    Control* buff_row_ = nullptr;
};

}  // namespace ff::game
