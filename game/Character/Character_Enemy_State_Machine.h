// Character_Enemy_State_Machine: the older enemy controller, a finite-state
// machine stepped every physics frame instead of a behaviour tree. It answers
// the same hit, dizziness, shock, trample, fear, heat, cold, healing and
// equipment calls as Character_Enemy, counts itself into the map's enemies
// and dies like one, but never wakes by distance, has no online branch and
// drops no loot: whoever places it calls activate(). Only the scene
// "Character/Enemy/Enemy_Rat_FSM" carries it; no catalogue lists it.
//
// The states' steps and timeouts are in Character_Enemy_State_Machine_States.cpp,
// what is done to it (hurt, dazes, fear, heat, death, equipment, what its
// "BodyArea" meets) in Character_Enemy_State_Machine_Hurt.cpp.
#pragma once

#include "game/Character/Character_basics.h"

namespace ff {
class RayCast;
class Timer;
}  // namespace ff

namespace ff::game {

class Emoji_System;
class NPC_Equip_Manager;
class NPC_HP;
class Visual;

class Character_Enemy_State_Machine : public Character_basics {
    FF_CLASS(Character_Enemy_State_Machine, Character_basics)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    enum Weapons { Pistol, SMG, Shotgun };
    // DODGE and AIRDROP are never entered.
    enum states { PATROL, ON_LADDER, DISCOVER, ALERT, DODGE, DIZZY, DISABLE, ESCAPE, BURN, DEAD, AIRDROP };
    // Whether change_state moves `from` to `to`; every other request is ignored.
    static bool transition_allowed(states from, states to);

    static constexpr double Shoot_Cooldown = 0.5;
    static constexpr double Shoot_Duration = 1.5;
    static constexpr double STIFF_SECONDS = 0.2;
    static constexpr double AIM_AHEAD = 30;

    Character_Enemy_State_Machine();

    // ---- the scene's values ----
    int Camp = 1;  // GameData::Enemy
    Array Enemy_Camp;
    String Name = "Enemy_Rat";
    // The beast cards its death is worth.
    int Enemy_Level = 1;
    String Deadbody_Tex = "Placeholder/Character.png";
    // The corpse's push, px/s; a killing hit aims its x along the blow.
    Vector2 Deadimpulse{0, -800};
    // Copied into its weapon system: it fires slower and wider than a player.
    double Cooldown_fix = 0.2;
    double BulletDeviation_fix = 0.01;
    int Initial_Weapon = Pistol;
    // Seconds a target must stay in sight before it turns to alert.
    double Discover_time = 1;
    int Max_Keep_Distance = 500;
    int Min_Keep_Distance = 200;
    int Max_Fear_Level = 3;

    // ---- what it knows ----
    bool is_Activated = false;
    bool is_see_enemy = false;
    bool is_on_Cliff = false;
    bool is_on_Wall = false;
    int Overlaps_Number = 0;
    double Current_Distance = 0;
    int Current_Fear_Level = 0;
    // The comrades whose sight has it in view (their ids); its death frightens them.
    Array Feal_Effect_Array;

    // ---- the machine ----
    int state = PATROL;
    // What the state timer "Timer" is measuring: "Rest", "Patrol", "Discover",
    // "Alert", "Dizzy", "Escape" or "Brun".
    String Timer_State;
    // 1 right, -1 left; the facing follows it.
    int Walk_Direction = -1;
    bool is_rest = false;
    bool is_patrol = false;
    double Gravity_s = 0;
    bool in_Alert_wait_time = false;
    // The dizziness still owed; stuns add up while it lasts and it empties when it ends.
    double Dizzy_Time = 0;
    bool in_Escape_time = false;
    // False while stiff.
    bool can_Move = true;

    // ---- ladders ----
    bool available_to_ladder = true;
    double Ladder_pos_X = 0;
    bool in_Ladder_position = false;
    bool Ladder_go_up = true;
    // The ladder pieces whose "Ladder_Area" its "BodyArea" overlaps (ids).
    Array Ladder_List;

    // ---- burst fire ----
    bool allow_Shoot = true;
    bool is_Shooting = false;
    bool in_Shoot_Coodown = false;

    // ---- equipment by points ----
    bool Weapon_Upgrade_Available = true;
    bool HeadProp_Upgrade_Available = true;
    bool ActiveProp_Upgrade_Available = true;
    bool BackProp_Upgrade_Available = true;
    bool Warhead_Upgrade_Available = true;
    bool Weapon_Has_Upgrade = false;
    bool HeadProp_Has_Upgrade = false;
    bool ActiveProp_Has_Upgrade = false;
    bool BackProp_Has_Upgrade = false;
    bool Warhead_Has_Upgrade = false;
    Array Available_Weapon_List;
    Array Available_HeadProp_List;
    Array Available_ActiveProp_List;
    Array Available_BackProp_List;
    Array Available_Warhead_List;
    int Equipment_Point = 0;
    Array Enemy_Available_Props_List;
    Array Enemy_Preferred_Props_List;
    Array Available_Upgrade_Equipment_List;
    // The warhead row the draw chose, fitted after everything else.
    Dictionary Warhead_Information;

    // ---- parts, found by name when ready ----
    NPC_HP* HP_UI = nullptr;
    NPC_Equip_Manager* Equip_Manager = nullptr;
    Emoji_System* Emoji = nullptr;
    game::Visual* Visual = nullptr;
    Timer* State_Timer = nullptr;
    Timer* Weapon_Timer = nullptr;
    Timer* Stiff_Timer = nullptr;
    Timer* Ladder_Timer = nullptr;

    // ---- operations ----
    void activate();
    void deactivate();
    void change_state(int aim_state);
    void upgrade_equipment();
    void hurt(int Power, Vector2 Direction, int type, double force) override;
    void get_dizzy(double time) override;
    void EMP_shock(double time) override;
    void trampled(Node* body) override;
    void increase_feal(int value);
    void increase_temperature(int value) override;
    void reduce_temperature(int value) override;
    void restore_health(int value);
    void recoil_force(Vector2 dir, double power) override;
    void smoke_hide() override;
    void smoke_show() override;
    void Dead() override;

    Signal<int> signal_change_state;
    Signal<> signal_show_discover_dialogue;
    Signal<> signal_show_discover_nothing_dialogue;
    Signal<> signal_show_alert_dialogue;
    Signal<> signal_show_exit_alert_dialogue;

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    // ---- start-up and each frame ----
    void find_parts();
    void make_timers();
    void arm();
    void count_in();
    void senses_step();
    void face_step();
    void state_step();

    // ---- the machine ----
    void enter(states next);
    void leave(states old);
    void start_state_timer(const char* what, double seconds);
    void on_state_timeout();
    void walk();
    void walk_toward(int dir);
    void look();
    void aim_ahead();
    void aim_at(Vector2 point);
    bool frozen() const;
    bool burning() const;
    void show_stars(bool on);
    void show_gun(bool on);
    void set_animation_tree(bool on);
    void hide_speech();
    bool one_in(int odds) const;

    // ---- the states ----
    void enter_patrol();
    void enter_discover();
    void enter_alert();
    void enter_dizzy();
    void enter_escape();
    void enter_burn();
    void patrol_step();
    void discover_step();
    void alert_step();
    void alert_chase(Node2D* target);
    void ladder_step();
    void dizzy_step();
    void escape_step();
    void burn_step();
    void patrol_timeout();
    void rest_timeout();
    void discover_timeout();
    void alert_timeout();
    void dizzy_timeout();
    void escape_timeout();
    void burn_timeout();
    void shoot();
    void on_weapon_timeout();
    void freeze_if_dizzy();
    void thaw();

    // ---- ladders ----
    void ladder_in(Node* piece);
    void ladder_out(Node* piece);
    void take_ladder(Node* piece);
    void leave_ladder();

    // ---- what it meets and suffers ----
    void on_body_area_entered(Node* area);
    void on_body_area_exited(Node* area);
    void on_body_entered(Node* body);
    void on_body_exited(Node* body);
    void hear_gunshot(Node* area);
    void backstab(int& Power, Vector2 Direction);
    void hit_by_type(int Power, int type);
    void lose_health(int Power);
    void shorten_state_timer();
    void frighten_watchers();
    void leave_corpse();
    void equip_row(const Dictionary& row);
    Task end_trample();
};

}  // namespace ff::game
