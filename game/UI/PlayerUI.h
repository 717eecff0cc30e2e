// PlayerUI: the local player's head-up display, under the player's node "UI"
// beside the short-notice stack. The bottom bar shows the hearts with their
// excess row, the armour rows, the strength bar, the ammunition bar and the
// buffs; above it sit the counters, the map's progress, the tips with the
// fire alert, the large notice, the radio, the mission banner and targets and
// the defense countdown. It plays the hit flash, the low-health loop, the fades and
// the black conversation edges, and hosts the shop screens. The player wires
// it at start-up; a network copy of the player leaves it unwired.
#pragma once

#include "engine/core/Task.h"
#include "engine/ui/Control.h"

#include <set>
#include <string>
#include <vector>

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
class Mission_Title_UI;
class Defense_Map_Countdown;
class Armor_UI;
class Boss_HP;
class Buff_Description_UI;
class Buff_Icon_UI;
class Map_Progress_UI;
class Character_Player_Basic;
class Strength_UI;
class UI_Bullet;
class UI_Heart;

class PlayerUI : public Control {
    FF_CLASS(PlayerUI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/PlayerUI": the node "UI" holding the display "PlayerUI"
    // and its sibling "Notification_S_UI".
    static Node* build();

    PlayerUI();

    // The owning player: the parent of the display's parent.
    Character_Player_Basic* Player = nullptr;

    ::ff::game::Notification_S_UI* Notification_S_UI = nullptr;

    ::ff::game::TipsUI* TipsUI = nullptr;

    // ---- mission life ----
    // The large notice at the top.
    ::ff::game::Notification_UI* Notification_UI = nullptr;
    // The radio, under the short notices.
    ::ff::game::NPC_Communication_UI* NPC_Communication_UI = nullptr;
    // The banner as the squad lands.
    ::ff::game::Mission_Title_UI* Mission_Title_UI = nullptr;
    // The node "Defense_Map_Countdown": the hold time of a defense map.
    ::ff::game::Defense_Map_Countdown* Defense_Map_Countdown_UI = nullptr;
    // How often the new-save dialog was asked for.
    int New_Save_Asked = 0;
    // The shared purse of an online mission, from Coin_M of Global.
    void show_coin_m();
    void hide_coin_m();
    void update_money_m();
    // The arrival banner and its sound: the threat level as text, the card's title key, the area key.
    void show_mission_title(const String& threat_level, const String& title, const String& map_area);
    // The dialog naming the first save, beside the display under the same layer.
    void new_save();
    // The node "BottomUI".
    Control* Bottom_UI = nullptr;
    // The conversation layout: the bottom bar makes way for the black edges.
    void enter_conversation();
    void quit_conversation();
    // The full-screen blur the camera's drunk effect drives ("blur_amount").
    CanvasItem* Blurry_Effects_Tex = nullptr;
    bool Map_Progress_Active = false;

    // The scripted mission's target list.
    ::ff::game::Mission_Target_UI* Mission_Target_UI = nullptr;

    // Screens of the base's characters and buildings live here; the one made last.
    Control* Shop_UI = nullptr;
    ObjectId Current_Shop;
    // A full-screen colour the teaching mission recolours and shows.
    CanvasItem* Black_Screen = nullptr;
    // The red vignette of a hit and of low health.
    CanvasItem* Was_Hit_UI = nullptr;
    CanvasItem* Skill_Release_UI = nullptr;
    CanvasItem* Conversation_Next_Tip = nullptr;
    ::ff::game::Strength_UI* Strength_UI = nullptr;
    Control* Coin_M_UI = nullptr;
    ::ff::game::Map_Progress_UI* Map_Progress = nullptr;
    Control* Buff_UI = nullptr;
    // Children that their own screens bring; until then the display skips them.
    ::ff::game::Buff_Description_UI* Buff_Description_UI = nullptr;
    Node* Mobile_Control_UI = nullptr;
    Node* Resources_Amount_UI = nullptr;
    bool Console_has_Showed = false;

    // The heart row in order, the full ones (a prefix of it), the excess row.
    std::vector<UI_Heart*> Heart_num;
    std::vector<UI_Heart*> HP_List;
    std::vector<UI_Heart*> HP_List_Ex;
    bool Low_HP = false;
    // The bullets in order (the last fires next) and the magazine widgets.
    std::vector<UI_Bullet*> Ammo;
    std::vector<Control*> Magazine_num;
    int Current_Amount = 0;
    int Current_Magazine_num = 0;

    // The coin and beast-card counters, from GameData.
    void update_money();
    void update_beast_card_num();

    // ---- hearts and hits ----
    void set_initial_health(int health);
    void set_health(int health);
    void update_health();
    void was_hit(int power);
    void stop_low_HP_warning();

    void set_max_strength(int value);
    void update_strength(int value);

    // ---- ammunition ----
    void update_ammo_bar(bool has_Weapon, int Amount, int Magazine, int Bullet_UI_Type, bool has_Warhead,
                         int Warhead_HP, const String& Warhead_Type);
    void consume_ammo();

    // The map progress, the bottom bar, the counters and the touch controls.
    void show_UI();
    void hide_UI();
    void Fade_in();
    void Fade_in_teach();
    void Fade_out();
    void activate_map_progress_ui();
    void shut_down_map_progress_ui();
    void set_boss_HP(const String& boss_name, int HP);
    void show_boss_HP();
    void update_boss_HP(int HP);
    void hide_boss_HP();
    void show_fire_tips();
    void hide_urgent_tips();
    void show_skill_release_UI();
    void hide_skill_release_UI();
    void show_dialogue_options(const Array& button_list);
    void show_buff_description(const Variant& buff);
    void hide_buff_description();
    // Shows the live shop screen again, or makes one from the scene `shop_UI`.
    void show_shop_UI(const String& shop_UI);
    void open_console_UI();

    // ---- armour ----
    // A worn piece's armour row in "Armor_bar", under the rows already shown.
    Armor_UI* add_armor_UI(int max_Armor, int current_Armor);
    // A new icon in the buff row: background and progress pictures, the time in all.
    ::ff::game::Buff_Icon_UI* add_buff_icon(const String& off_picture, const String& on_picture, double max);

    int heart_count() const;
    ProgressBar* strength_bar() const;

protected:
    void _ready() override;

private:
    Task was_hit_task();
    Task hide_skill_release_task();
    // Where a widget of `row` goes: the row, or the display when the row is missing.
    Node& holder(Control* row);
    UI_Heart* add_heart(Control* row);
    void sync_excess_hearts(int excess);
    void add_magazine(const char* scene);
    void show_run_out();
    // Calls `method` on a child another screen provides, or logs once that it is absent.
    void forward(Node* child, const char* method, const Array& args);

    Label* money_label_ = nullptr;
    Label* beast_card_label_ = nullptr;
    Label* coin_m_label_ = nullptr;
    AnimationPlayer* money_animation_ = nullptr;
    AnimationPlayer* beast_card_animation_ = nullptr;
    AnimationPlayer* coin_m_animation_ = nullptr;
    Control* hearts_ = nullptr;
    Control* excess_hearts_ = nullptr;
    Control* armor_bar_ = nullptr;
    Control* ammo_row_ = nullptr;
    Control* magazine_row_ = nullptr;
    CanvasItem* reload_alert_ = nullptr;
    AnimationPlayer* ammo_animation_ = nullptr;
    Control* coin_ui_ = nullptr;
    Control* map_progress_ = nullptr;
    Boss_HP* boss_bar_ = nullptr;
    CanvasItem* black_edge_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    AnimationPlayer* fade_player_ = nullptr;
    AnimationPlayer* edge_animation_ = nullptr;
    AnimationPlayer* skill_release_animation_ = nullptr;
    std::set<std::string> missing_logged_;
};

}  // namespace ff::game
