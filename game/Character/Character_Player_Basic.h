// Character_Player_Basic: what every player character shares, local or
// standing for another machine's player, on the motor: its states, strength
// and the roll that spends it, facing, ladders, hiding in smoke and at night,
// what its body area meets (pick-ups and offers), interaction and
// conversations; its health with excess health and the talisman, its answers
// to the hit protocol, death into its corpse, reset and revival, bullet time,
// the squad that follows it, skins and upgrades. Groups "Player" and
// "Character".
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "game/Character/Character_basics.h"

#include <set>
#include <span>
#include <string>

namespace ff {
class AnimationPlayer;
class Area;
class CanvasItem;
class Timer;
class Tween;
}  // namespace ff

namespace ff::game {

class DizarorUzez_Dialogue_System;
class PlayerUI;

class Character_Player_Basic : public Character_basics {
    FF_CLASS(Character_Player_Basic, Character_basics)
public:
    static void bind(ClassInfo& c);

    enum states { NORMAL, AIRDROP, CONVERSATION, DIZZY, DISABLE, FREEZE, DEAD };

    // One row of a state table: asking for `to` while in `from` runs `effect`.
    struct State_Change {
        states from;
        states to;
        void (Character_Player_Basic::*effect)();
    };

    static constexpr double ROLL_COOLDOWN_SECONDS = 0.5;
    static constexpr double CONVERSATION_REACH = 5;
    static constexpr int HIDDEN_ALPHA = 150;

    Character_Player_Basic();

    // ---- who and what ----
    states state = NORMAL;
    bool is_Network_Player = false;
    ObjectId Network_Player_Control;
    int Player_Num = 1;
    int Camp = 0;  // GameData::Ally
    Array Enemy_Camp{1};
    ObjectId Current_Character_Node;
    static constexpr const char* DEFAULT_FORM = "Chicken_Boss";
    static constexpr const char* MORV_FORM = "Morv";
    String Current_Character_Name = DEFAULT_FORM;
    // The body sheet of the chosen skin; empty for the default form's own.
    String Skin_Sheet;
    bool is_Invincible = false;

    // ---- strength and roll ----
    int Max_Strength = 450;
    int Current_Strength = 0;
    int Strength_Change_Value = 2;
    int Strength_recover_speed = 2;
    int Roll_Strength_Consume = 160;
    bool in_Roll_Cooldown = false;

    // ---- conditions ----
    int Dizzy_Time_Left = 0;
    bool in_Dizzy = false;
    bool Direction_Lock = false;
    bool Lock_Camera = false;

    // ---- offers, interaction, conversations ----
    String Current_interactive_projects;
    ObjectId Interact_Body;
    bool can_Interact = true;
    ObjectId Conversation_Body;
    bool in_Conversation_Position = false;
    bool Dialogue_has_Started = false;

    // ---- the local player's parts and screens ----
    // The local player's head-up display; null on other players' copies.
    PlayerUI* UI = nullptr;
    CanvasItem* Blind_Mask = nullptr;
    bool DeviceUI_is_showed = false;
    ObjectId Backpack;
    bool Backpack_Available = true;
    bool Prop_Manager_Available = true;
    bool BulletTime_Available = true;
    // In bullet time now; the weapon system then keeps no spread after a shot.
    bool isInBulletTime = false;
    int Coin_Obtained = 0;
    int Coin_Spent = 0;
    int Diamond_Obtained = 0;
    int Diamond_Spent = 0;

    // ---- health, hits, death ----
    bool has_Talisman = false;
    // The last applied hit's knock-back; the corpse flies along it.
    Vector2 Hurt_Direction;
    // The corpse while dead.
    ObjectId DeadBody;
    String DeadBody_Path = "Character/DizarorUzez_DeadBody";
    String Parachute_Player = "Character/Parachute_Player";
    static constexpr int MAX_DIZZY_STEPS = 180;
    static constexpr int DIZZY_STEPS_AFTER_HIT = 5;
    static constexpr double DEAD_IMPULSE = 350;
    static constexpr double TRAMPLED_DIZZY_SECONDS = 0.6;
    static constexpr double FALL_DOWN_DIZZY_SECONDS = 2;

    // ---- squad, buffs, upgrades, platform, teams ----
    // The squad chicks, the newest first.
    Array FollowerList;
    ObjectId Follower;
    // The buffs on the player; each lists itself as it starts.
    Array Buff_List;
    int Rum_Level = 0;
    int Max_Weapon_Slot = 2;
    bool Alloy_Resource_Pack_Aviliable = false;
    bool Herb_Resource_Pack_Aviliable = false;
    bool Chip_Resource_Pack_Aviliable = false;
    int Alloy_Stored_Num = 0;
    int Herb_Stored_Num = 0;
    int Chip_Stored_Num = 0;
    int64_t Platform_ID = 0;
    enum Teams { Blue, Red };
    Teams Team = Blue;

    // ---- children ----
    ::ff::game::DizarorUzez_Dialogue_System* Dialogue_System = nullptr;
    Node2D* Pocket_Position = nullptr;
    Timer* Roll_Cooldown_Timer = nullptr;

    // ---- states ----
    void change_state(int aim_state);
    // The state step; the local player adds its input and interface.
    virtual void choose_state();
    virtual void prepare();
    virtual void out_prepare();
    void WeaponAvailable_test();
    void enter_dizzy_state();
    void exit_dizzy_state();
    void enter_frozen_state();
    void exit_frozen_state();

    // ---- strength, roll, dodge ----
    virtual void update_strength();
    void reduce_strength(int value);
    void recover_strength(int value);
    void set_strength_change(int value);
    void reset_strength_change();
    void enter_roll_state();
    void real_roll();
    void quit_roll_state() override;
    void enter_dodge();
    void set_dodge_collision(bool flag) override;

    // ---- props, ladders, facing, temperature ----
    void start_use_prop();
    void use_prop();
    void cancel_prop_use();
    void ladder_in(Node* ladder);
    void ladder_out(Node* ladder);
    void enter_on_ladder();
    void quit_on_ladder() override;
    void set_direction();
    void increase_temperature(int value) override;
    // A press while frozen works at the ice.
    void struggle_to_thaw();
    void reduce_temperature(int value) override;

    // ---- hiding ----
    void smoke_hide() override;
    void smoke_show() override;
    void invisible_hide() override;
    void invisible_show() override;

    // ---- the body area, offers and interaction ----
    void on_BodyArea_area_entered(Node* area);
    void on_BodyArea_area_exited(Node* area);
    void Receive_Tips(const String& Key, const String& Project, const String& Message);
    void Hide_Tips();
    void interact();
    void real_interact();

    // ---- conversations and the bar ----
    void enter_conversation();
    void quit_conversation();
    void enter_bar();
    void leave_bar();
    void play_boarding_anim();
    void play_show_anim();
    void set_white_material(bool flag);

    // ---- health and hits ----
    void hurt(int Power, Vector2 Direction, int type, double force) override;
    void real_hurt(int Power, Vector2 Direction, int type, double force) override;
    void reduce_health(int type);
    void restore_health(int value);
    void restore_all_health();
    void restore_health_excess(int value);
    void increase_max_health(int value);
    void reset_health();
    // ---- stuns ----
    void get_dizzy(double time) override;
    void fall_down() override;
    void EMP_shock(double time) override;
    void trampled(Node* body) override;
    // ---- death, reset, revival ----
    void clear_buff();
    void Dead() override;
    void Dead_real();
    void reset();
    // The local player adds its interface and music.
    virtual void revive();
    void revive_with_parachute(Vector2 pos);
    // ---- bullet time ----
    void enter_bullet_time();
    void enter_bullet_time_real();
    void quit_bullet_time();
    // ---- squad, upgrades, skins, forms, teams ----
    void chick_join_team();
    void follower_jump();
    void update_follower_list();
    void update_upgrade_state(const Dictionary& upgrade_state_dic);
    void set_skin(int index);
    void change_character(const String& path);
    void choose_team(int team);
    void hide_team();

    // Calls `method` on the child at `path` of the parts later work builds;
    // a missing child or method is logged once and the call dropped.
    Variant call_part_named(const char* path, const char* method, const Array& args = Array());

    Signal<int> signal_change_state;
    Signal<String, String> signal_show_tips;
    Signal<> signal_hide_tips;
    Signal<String, String, String, String> signal_Receive_Tips;
    Signal<> signal_try_interact;
    Signal<> signal_interact;
    Signal<> signal_open_treasure_box;
    Signal<> signal_quit_conversation;
    Signal<> signal_try_use_prop;
    Signal<> signal_cancel_prop_use;
    Signal<> signal_roll_just_pressed;
    Signal<> signal_roll_pressed;
    Signal<String, String, String> signal_UI_display_notification;
    Signal<int> signal_before_hurt;
    Signal<int> signal_Get_Hurt;
    Signal<> signal_update_health;
    Signal<int> signal_set_health;
    Signal<double, double> signal_screen_shake;
    Signal<int> signal_restore_HP;
    Signal<int> signal_restore_HP_Ex;
    Signal<> signal_get_dizzy;
    Signal<> signal_hide_UI;
    Signal<> signal_quit_follow_state;
    Signal<double> signal_follower_jump;
    Signal<> signal_chick_join_team;
    Signal<> signal_enter_bullet_time;
    Signal<> signal_quit_bullet_time;
    Signal<Vector2> signal_revive_with_parachute;
    Signal<> signal_launch_airdrop;
    Signal<> signal_UI_update_resources_amount;

protected:
    void _ready() override;
    void _physics_process(double delta) override;
    // The table change_state goes through; the local player has its own.
    virtual std::span<const State_Change> state_table() const;
    // The state table's effects.
    void normal_to_conversation();
    void to_frozen();
    void to_dizzy();
    void normal_to_disable();
    void conversation_to_normal();
    void dizzy_to_normal();
    void dizzy_to_frozen();
    void frozen_to_normal();
    void disable_to_normal();

private:
    static const State_Change BASE_STATE_TABLE[11];

    void find_player_parts();
    void normal_step();
    void conversation_step();
    void dizzy_step();
    void frozen_step();
    void walk_to_partner();
    void set_body_layers(bool rolling);
    void set_equipment_facing(double scale);
    void show_held_parts(bool on);
    void set_ceasefire(bool on);
    void fade_blind_mask(double from, double to);
    void log_state(const char* what);
    // What the body area meets, by the area's parent.
    bool take_pick_up(Node* body);
    void offer_for(Node* body);
    void offer(Node* body, const char* kind);
    void end_offer_of(Node* body);
    bool can_use_offer_online(Node* body) const;
    Task release_after_conversation();
    Task restore_after_bar();

    // Health, death and revival.
    static void bind_health(ClassInfo& c);
    void hit_armour(bool melee);
    Node* first_armour() const;
    Node* first_talisman() const;
    void talisman_spends_itself();
    void hurt_look(int power);
    void clear_stun();
    void stop_for_death();
    void drop_for_death();
    void make_corpse();
    void free_corpse();
    void come_alive();
    void set_body_collision(bool on);
    Node* backpack() const;
    void call_child(const char* path, const char* method, const Array& args = Array());
    Task lift_ceasefire_later(bool clear_dead);
    bool parachute_reported_ = false;

    AnimationPlayer* blink_player_ = nullptr;
    AnimationPlayer* fall_player_ = nullptr;
    CanvasItem* dizzy_mark_ = nullptr;
    Node2D* equipment_ = nullptr;
    Tween* tween_ = nullptr;
    std::set<std::string> missing_parts_;
};

// The offer kinds the body area makes.
inline constexpr const char* PICK_UP_PROP = "Pick_up_Prop";
inline constexpr const char* PICK_UP_GUN = "Pick_up_Gun";
inline constexpr const char* INTERACTIVE_BUILDING = "Interactive_Building";
inline constexpr const char* NPC_CONVERSATION = "NPC_Conversation";
inline constexpr const char* HOTEL_BAR = "Hotel_Bar";

}  // namespace ff::game
