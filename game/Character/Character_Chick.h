// Character_Chick: the squad chick, an AI soldier on the motor. Its behaviour
// tree sets its intents and aim; touching a player makes it join that
// player's squad and follow in a chain (the newest member right behind the
// commander, each older one behind the member that joined after it). It
// carries one gun and what its equipment holder fits, takes hits with
// back-stabs, armour and talismans, hides in smoke, climbs ladders and leaves
// a corpse. Groups "Character" and "Ally". The commander's squad list, the
// squad skill (chick_dead of Global), the turret seat and the squad screen's
// preview read and drive it.
#pragma once

#include "game/Character/AI/AI_Character.h"

namespace ff {
class AnimationPlayer;
class Area;
class RayCast;
}  // namespace ff

namespace ff::game {

class AI;
class Character_Player_Basic;
class Emoji_System;
class NPC_Equip_Manager;
class NPC_HP;
class Visual;
class Wall_Detecter;

class Character_Chick : public AI_Character {
    FF_CLASS(Character_Chick, AI_Character)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    static constexpr Vector2 BODY_SIZE{24, 40};
    // "Chick_Voice01" and its variants: the chick's peep on joining a squad.
    static constexpr uint32_t CHICK_VOICE = 2187112961u;
    // Stiffness decays by a fifth a frame and ends at this many frames.
    static constexpr double STIFF_END = 0.1;
    static constexpr double STIFF_DECAY = 0.8;
    static constexpr double HIT_STIFF_SECONDS = 0.2;
    // A hit lifts the knock-back this much, and throws the corpse this far per unit of x.
    static constexpr double HIT_LIFT = 0.8;
    static constexpr double DEAD_IMPULSE_X = 200;
    // Counters the tree counts in ticks; a hit takes this many off.
    static constexpr double HIT_TICKS = 50;
    static constexpr double FOLLOW_DISCOVER_TIME = 0.1;
    static constexpr double FREE_DISCOVER_TIME = 0.3;
    static constexpr double RESET_LIFT = 32;
    static constexpr double FOOT_AHEAD = 16;
    static constexpr double BACKSTAB_TURN = 100;
    static constexpr double PREVIEW_AIM_X = 10000;
    static constexpr double FREE_AFTER_DEATH = 0.5;
    static constexpr int HIDDEN_ALPHA = 150;

    Character_Chick();

    // ---- the scene's values ----
    int Camp = 0;  // GameData::Ally
    // Camps its sight treats as hostile.
    Array Enemy_Camp;
    // The squad skill's slot that deployed it; -1 starts no cooldown when it dies.
    int Troop_Num = -1;
    // The player whose squad skill deployed it: online, another player's
    // chick must not cool this machine's button of the same slot.
    int Troop_Player = 1;
    int Current_Skin = 0;
    String AI_Node_Path = "AI";
    String Deadbody_Tex = "Picture/Character/Chick/Chick_Animation_Body_1.png";
    String DeadBody_Path = "Character/DeadBody";
    // A chick the squad skill delivers comes with its loadout's gun instead.
    bool Has_Initial_Weapon = true;
    double Cooldown_fix = 0.3;
    int Max_Weapon_Slot = 1;
    // The still figure of the squad screen: no tree, no gravity, no gun.
    bool is_Preview = false;


    // ---- the squad ----
    bool Follow_Available = true;
    bool isFollow = false;
    ObjectId Commander;
    ObjectId Follower;
    ObjectId FollowTarget;
    int Follow_Num = 0;
    // Where the leader last jumped; NO_JUMP_X when it has not.
    static constexpr double NO_JUMP_X = -100;
    double Jump_Pos_X = NO_JUMP_X;

    // ---- hits ----
    Array Buff_List;
    bool has_Talisman = false;
    double Stiff_Time = 0;
    Vector2 Deadimpulse{0, -800};

    // ---- children ----
    game::AI* AI = nullptr;
    NPC_Equip_Manager* Equip_Manager = nullptr;
    NPC_HP* HP_Bar = nullptr;

    // ---- set-up by callers ----
    void set_skin(const Variant& skin_index);
    void set_equipment(const Dictionary& equipment_list);
    // What a loadout slot may hold: "0" for nothing, or a catalogue row a chick can use.
    static bool equipment_fits(const Variant& prop_index);
    // Slot `key` of a loadout row when it fits, else "0" (logged).
    static String fitting_slot(const Dictionary& loadout, const char* key);
    // Hangs the chick under a new character parachute.
    void set_parachute();
    // A delivered squad chick of `owner`'s loadout `troop` (-1: none), with no
    // starting gun; not yet in a scene.
    static Character_Chick* make_delivered(int troop, int owner);
    // Once in its scene: dropped at `at` under a parachute, fitted and dressed.
    void land_delivered(Vector2 at, const Dictionary& equipment, int64_t skin);
    static constexpr const char* PARACHUTE_SCENE = "Character/Parachute_Character";

    // ---- the squad ----
    void enter_Follow_state();
    void quit_Follow_state();
    void update_FollowTarget();
    void follow_to_jump(double position_x);
    void reset_pos();
    Character_Player_Basic* commander() const;

    // ---- for the tree ----
    void show_discover_mark() override;
    void show_alert_mark() override;
    void show_feal_mark() override;
    // The chick hears by sight alone: a shot only turns it, and "discover_gunshots" stays silent.
    void discover_gunshots(Vector2 aim_pos);
    void exit_dizzy() override;
    void play_boarding_anim();
    void enter_stiff(double time);

    // ---- the hit protocol ----
    void hurt(int Power, Vector2 Direction, int type, double force) override;
    void real_hurt(int Power, Vector2 direction, int type, double force) override;
    void restore_health(int value);
    void reduce_health(int type);
    void get_dizzy(double time) override;
    void EMP_shock(double time) override;
    void fall_down() override;
    void trampled(Node* body) override;

    // ---- ladders and stealth ----
    void ladder_in(Node* ladder);
    void ladder_out(Node* ladder);
    void quit_on_ladder() override;
    void invisible_hide() override;
    void invisible_show() override;

    void Dead() override;

    Signal<> signal_Update_Follower_List;
    Signal<> signal_show_discover_mark;
    Signal<> signal_show_alert_mark;
    Signal<int> signal_change_state;
    Signal<> signal_show_alert_dialogue;
    Signal<> signal_show_discover_dialogue;

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    void find_chick_parts();
    void ready_preview();
    void ready_soldier();
    void connect_senses();
    void arm();
    Task face_right_when_ready();

    void cliff_test();
    void facing_step();
    void stiff_step();

    void join_commander(Character_Player_Basic* leader);
    void leave_commander(Character_Player_Basic* leader);
    void forget_commander();
    bool can_join() const;

    bool backstab(int Power, Vector2 direction);
    void hit_by_type(int Power, int type);
    Node* first_armour() const;
    Node* first_talisman() const;
    void hurt_sound(int type);

    void on_area_entered(Node* area);
    void on_area_exited(Node* area);
    void on_body_entered(Node* body);
    void on_body_exited(Node* body);

    void leave_corpse();
    void stop_for_death();
    Task free_after_death();
    Task end_trample();

    RayCast* foot_ray_ = nullptr;
    Node2D* equipment_anchor_ = nullptr;
    AnimationPlayer* blink_player_ = nullptr;
    AnimationPlayer* fall_player_ = nullptr;
    AnimationPlayer* trample_player_ = nullptr;
};

}  // namespace ff::game
