// ChickSkill_Button: one squad loadout, a row of Chick_Skill_List (scene
// "UI/Configure_Chicks_UI/ChickSkill_Button"). On the skill pages' squad
// page it delivers a chick at the locator's mark, by parachute or drop pod;
// the first delivery of a mission costs the row's price, later ones are
// free. While the chick lives the button is in action; its death starts the
// cooldown. In the loadout editor (configure mode) it is one toggle of the
// editor's group and picks the loadout to edit.
#pragma once

#include "engine/ui/Control.h"

namespace ff {
class BaseButton;
}

namespace ff::game {

class ChickSkill_Button : public Control {
    FF_CLASS(ChickSkill_Button, Control)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr Vector2 SIZE{300, 56};
    static constexpr uint32_t DELIVERED_SOUND = 2426729352u;
    // The cooldown timer's period: the label counts two ticks as a second.
    static constexpr double COOLDOWN_TICK = 0.5;
    static constexpr const char* PARACHUTE_ICON = "Picture/UI/Parachute_Icon.png";
    static constexpr const char* POD_ICON = "Picture/UI/Airdrop_Pod_Icon.png";
    static constexpr Color DIMMED{0.5, 0.5, 0.5, 1};

    // A skin by the delivery's roll of 0 to 5: 1 and 2 are themselves, the rest 0.
    static int skin_for_roll(int64_t roll);
    // What the cooldown label shows with `ticks_left`: half, halves away from zero.
    static int seconds_label(int ticks_left);

    ChickSkill_Button();

    int Current_Num = 0;
    bool Configure_Mode = false;
    ObjectId Skill_System;
    ObjectId Configure_Chicks_UI;
    // The row as last read; the editor fills its slots from it.
    Dictionary Chick_Information;
    String Skill_Name;
    int Skill_Price = 0;
    String Delivery_Equipment = "D0";
    String Weapon = "0";
    String BackPack_01 = "0";
    String BackPack_02 = "0";
    String BackPack_03 = "0";
    bool Have_been_Enabled = false;
    bool In_Action = false;
    bool in_Cooldown = false;
    int Cooldown_Time = 60;
    ObjectId Locator;
    BaseButton* Skill_Button = nullptr;

    void set_skill();
    void set_initial_skill();
    void pressed();
    void joypad_pressed();
    void use_skill();
    void quit();
    void hover();
    void hover_off();
    void chick_dead(int player_num, int num);
    void skill_init();
    void skill_init_2();
    void in_action_on();
    void in_action_off();
    void start_cooldown();
    void finish_cooldown();

protected:
    void _ready() override;

private:
    // Whose squad chicks this machine's buttons answer to.
    static int local_player();
    void show_row(const Dictionary& row);
    void join_group();
    void show_price(int price);
    void dim(bool on);
    void cooldown_tick();
    bool can_deliver() const;
    // The four slots of the live row; empty when the row is gone.
    Dictionary live_equipment() const;
    Node* make_delivery(const Dictionary& equipment);
    bool launch(Node& scene, Node* made, const Dictionary& equipment, int skin, Vector2 drop);
};

}  // namespace ff::game
