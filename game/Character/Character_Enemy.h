// Character_Enemy: the base of the enemy kinds, on the motor. It counts
// itself into the map's enemies when it enters (Global's
// CurrentMap_Enemy_Amount, and enemy_dead on its character_dead), takes hits
// through the hit protocol (offline or on the host it applies them), arms
// itself with the pistol "W0" at its own fixes, hears gunshot alert circles
// through its body area "BodyArea", and on its death counts the kill and
// lets its weapon system go. Groups "Character" and "Enemy". The AI, the
// corpse and the kinds' scenes build on it.
//
// Its fighting half (burst fire, stiffness, the hurt chain, death and loot)
// is in Character_Enemy_Combat.cpp, what it notices and suffers in
// Character_Enemy_Senses.cpp.
//
// It sleeps until a player comes within ACTIVATE_RANGE (checked each second
// on the host or offline), then its tree ticks; it spends Equipment_Point on
// the room's prop lists; spawn_enemy below is how every spawner makes one.
#pragma once

#include "game/Character/AI/AI_Character.h"

namespace ff {
class AnimationPlayer;
class Timer;
}

namespace ff::game {

class AI;
class NPC_Equip_Manager;
class NPC_HP;

class Character_Enemy : public AI_Character {
    FF_CLASS(Character_Enemy, AI_Character)
public:
    static void bind(ClassInfo& c);

    static constexpr double DEAD_IMPULSE_X = 500;
    static constexpr Vector2 BODY_SIZE{32, 64};

    // What every enemy scene holds, given to `enemy` named `name`: its body
    // box on the enemy layer standing on its origin, its picture, the
    // hearing "BodyArea" and the motor's parts.
    static Character_Enemy* build_into(Character_Enemy* enemy, const String& name);
    // The rat's scene "Character/Character_Enemy": build_into and every part
    // the tree and the hurt protocol look up, with an AI root holding a Selector.
    static Node* build();
    // build_into with the rat's senses, marks, weapon system and tree: the
    // scene of a kind that differs from the rat only by its script and values.
    static Character_Enemy* build_with_rat_parts(Character_Enemy* enemy, const String& name);
    // The parts every kind's scene shares beyond build_into: its senses (feet
    // ray, wall and ladder tests, gun position), marks and their animations.
    static void add_senses_and_marks(Node* enemy);
    // What a kind adds to the fight once it has found its target; the rat's
    // is add_fire_at_range.
    using Fight_Nodes = void (*)(Node* fight);
    // Keeps its range and fires, in one Parallel under `parent`.
    static void add_fire_at_range(Node* parent);
    // The ground enemies' tree under a new "AI" root, its fight from `fight`.
    static void add_tree(Node* enemy, Fight_Nodes fight = &add_fire_at_range);
    // What befalls it, answered first in every ground enemy's tree: the
    // airdrop, a daze, the freeze, the burn and the flight, under `root`.
    static void add_reactions(Node* root);
    // build_with_rat_parts with the rat's body and no prop user, for enemies
    // that act and look as it does.
    static Character_Enemy* build_as_rat(Character_Enemy* enemy, const String& name);

    // Players nearer than this wake it, px (strictly nearer).
    static constexpr double ACTIVATE_RANGE = 720;
    static constexpr double ACTIVATE_CHECK_SECONDS = 1;
    static constexpr const char* PARACHUTE_SCENE = "Character/Parachute_Character";
    // The kinds of slot a prop row may fill, in the order the draw lists them.
    static constexpr const char* SLOT_KINDS[] = {"Weapon", "HeadProp", "ActiveProp", "BackProp", "Warhead"};
    static constexpr int SLOT_COUNT = 5;
    // The night flashlight, a warhead row.
    static constexpr const char* NIGHT_FLASHLIGHT = "W20";
    // The slot kind a prop row fills ("" for none); rows lacking a key are
    // logged when `log_missing` and fill none.
    static String slot_kind_of(const Dictionary& row, bool log_missing = false);

    Character_Enemy();

    // ---- the scene's values ----
    int Camp = 1;  // GameData::Enemy
    // The comrades whose sight has it in view (their ids).
    Array Feal_Effect_Array;
    // The beast cards its death is worth.
    int Enemy_Level = 1;
    // The corpse's push, px/s; every hit aims its x along the blow.
    Vector2 Deadimpulse{0, -800};
    // Copied into its weapon system: enemies fire slower and wider than players.
    double Cooldown_fix = 0.2;
    double BulletDeviation_fix = 0.01;
    String Initial_Weapon = "W0";
    // ---- what buffs change ----
    // The active buffs; each lists itself here.
    Array Buff_List;
    int Current_Fear_Level = 0;
    // Fear at which it flees; the fear node sets in_Escape there and clears it after the flight.
    int Max_Fear_Level = 3;
    bool in_Escape = false;
    // Factor on the pause between bursts; the one on the time to discover a
    // heard shot is AI_Character's Discover_time_fix_m, which the tree reads.
    double Shoot_Cooldown_fix_m = 1;
    // The picture its corpse shows.
    String Deadbody_Tex = "Placeholder/Character.png";
    String DeadBody_Path = "Character/DeadBody";

    // A hostile bullet it watches has come close; the kinds that dodge or
    // parry (wolf, hyena, ninja cat) set it, and their tree nodes clear it.
    bool Bullet_Detected = false;

    // The camps it treats as hostile: the players' side.
    Array Enemy_Camp;
    // A hand-held prop user rides on its body (the wolf family).
    bool Has_Prop_System = false;
    // The behaviour tree's root child, found by this path when ready.
    String AI_Node_Path = "AI";
    game::AI* AI = nullptr;
    // Its alert mark: worn equipment such as the fire balloon reacts.
    Signal<> signal_alert;
    // The online control node's scene, made only in an online game; none yet for the rat.
    String Network_Control;

    // ---- activation ----
    // Awake from start-up and never asleep by distance; set it before the add.
    bool Always_Activated = false;
    bool is_Activated = false;
    // While set, activate does nothing (the boss before its battle).
    bool is_Disabled = false;
    // Walk to Marching_Pos (the march node reads them).
    bool Marching_Command = false;
    Vector2 Marching_Pos;
    Timer* Activate_Timer = nullptr;
    virtual void activate();
    virtual void deactivate();
    void activate_check();
    Signal<> signal_activate;
    Signal<> signal_deactivate;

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
    // Points still to spend, one prop each.
    int Equipment_Point = 0;
    // The room's prop rows; the same lists as the map's, only read here.
    Array Enemy_Available_Props_List;
    Array Enemy_Preferred_Props_List;
    // The slot kinds still open to the random draw.
    Array Available_Upgrade_Equipment_List;
    // What the preferred and random passes read and mark on an enemy of
    // either controller, by kind in SLOT_KINDS order.
    struct Equipment_Slots {
        bool* allowed[SLOT_COUNT];
        bool* taken[SLOT_COUNT];
        Array* candidates[SLOT_COUNT];
        Array* open_kinds;
        int* points;
        const Array* preferred;
        const Array* available;
    };
    template <class Enemy>
    static Equipment_Slots slots_of(Enemy& e) {
        return {{&e.Weapon_Upgrade_Available, &e.HeadProp_Upgrade_Available, &e.ActiveProp_Upgrade_Available,
                 &e.BackProp_Upgrade_Available, &e.Warhead_Upgrade_Available},
                {&e.Weapon_Has_Upgrade, &e.HeadProp_Has_Upgrade, &e.ActiveProp_Has_Upgrade, &e.BackProp_Has_Upgrade,
                 &e.Warhead_Has_Upgrade},
                {&e.Available_Weapon_List, &e.Available_HeadProp_List, &e.Available_ActiveProp_List,
                 &e.Available_BackProp_List, &e.Available_Warhead_List},
                &e.Available_Upgrade_Equipment_List, &e.Equipment_Point, &e.Enemy_Preferred_Props_List,
                &e.Enemy_Available_Props_List};
    }
    // The preferred pass, then random draws for the points left: the chosen
    // prop rows, a drawn weapon first. Nothing without points.
    static Array choose_equipment_rows(const Equipment_Slots& slots);
    // Spends the points; the prop indexes it equipped, a drawn weapon first.
    Array upgrade_equipment();
    // Equips each prop index in order; the receiving side of an online spawn.
    void upgrade_equipment_real(const Array& list);
    // Hangs it under an enemy canopy and wakes it; it sleeps again only after landing.
    void set_parachute();

    // ---- burst fire, on the one weapon timer ----
    static constexpr double Shoot_Duration = 1.5;
    // The pause between bursts, s; the boss's second stage lengthens it.
    double Shoot_Cooldown = 0.5;
    bool allow_Shoot = true;
    bool is_Shooting = false;
    bool in_Shoot_Coodown = false;
    Timer* Weapon_Timer = nullptr;
    void shoot() override;

    // ---- stiffness, counted in physics steps (not scaled by the time scale) ----
    static constexpr int STIFF_STEPS_PER_POWER = 26;
    int Stiff_Time = 0;
    virtual void enter_stiff(int frames);
    void quit_stiff();

    // ---- the hurt chain; types 0 normal, 1 electric, 2 ice, 3 melee ----
    void hurt(int Power, Vector2 Direction, int type, double force) override;
    void real_hurt(int Power, Vector2 Direction, int type, double force) override;
    // The snapping turtle answers hits its own way.
    virtual void hurt_normal(int Power, Vector2 Direction, int type, double force);
    virtual void reduce_health(int type);
    void Dead() override;
    void dead_drop();
    void dead_truly();
    // A loud shot at aim_pos: it aims there and tells the tree ("discover_gunshots").
    void discover_gunshots(Vector2 aim_pos);

    // ---- what status effects do to it ----
    void get_dizzy(double time) override;
    void exit_dizzy() override;
    void fall_down() override;
    void EMP_shock(double time) override;
    void trampled(Node* body) override;
    void increase_feal(int value);
    void ladder_in(Node* ladder);
    void ladder_out(Node* ladder);
    void quit_on_ladder() override;
    void invisible_hide() override;
    void invisible_show() override;
    Signal<> signal_show_discover_dialogue;
    Signal<> signal_show_discover_nothing_dialogue;
    Signal<> signal_show_alert_dialogue;
    Signal<> signal_show_exit_alert_dialogue;
    Signal<> signal_show_discover_mark;
    Signal<> signal_show_alert_mark;
    Signal<> signal_show_feal_mark;

    // ---- worn equipment ----
    // A worn talisman undoes a killing hit (NPC_Equip_Manager keeps it true).
    bool has_Talisman = false;
    // The bar over its head, with the armour of its helmets.
    NPC_HP* HP_UI = nullptr;
    NPC_Equip_Manager* Equip_Manager = nullptr;
    virtual void restore_health(int value);
    // Its marks show in its emoji bubble, where its scene gives it one.
    void show_discover_mark() override;
    void show_alert_mark() override;
    void show_feal_mark() override;

protected:
    void _ready() override;
    void _physics_process(double delta) override;
    // The pieces of the hurt chain a kind with its own rule reuses.
    bool hit_is_usable(int Power, Vector2 Direction, int type) const;
    void hide_speech();
    void hit_by_type(int Power, int type);
    bool hit_from_behind(Vector2 dir) const;
    void turn_to_blow(Vector2 dir);
    // What follows every hit that leaves it alive: discovery sooner, a daze
    // shorter by these AI ticks, a thaw and the knock-back.
    void after_hit(Vector2 dir, double force, double discover_ticks, double dizzy_ticks);
    // The first armour of its helmet slots.
    Node* first_armour() const;
    // Marked as trampled until its squash ends.
    Task end_trample();
    // Which bullets a kind that dodges detects (Bullet_Detected): none for
    // the rat; the hyena any its sight watches; the wolf family only those
    // of another camp.
    enum class Bullet_Watch { None, Watched, Watched_Hostile };
    Bullet_Watch Watches_Bullets = Bullet_Watch::None;
    // A hit travelling the way it faces came from behind; `info` is the fight information shown.
    bool backstab(int Power, Vector2 Direction, const String& info = "背刺");
    // How long a trample dazes it, s.
    double Trampled_Dizzy_Time = 2;
    // Out of the awake list and its tree stopped, for good: the death's first step.
    void sleep_for_good();
    // Each physics frame Direction follows the side its aim is on, and the
    // body turns that way; a kind that holds its facing for a while replaces
    // the turn.
    virtual void turn_to_direction();

private:
    static int slot_index(const String& kind);
    void night_flashlight(Array& result, double chance);
    void forbid_prop_slot_without_user();
    void find_parts();
    void connect_senses();
    void start_activation_timer();
    void on_whole_ready();
    bool player_in_range() const;
    void count_in();
    void arm();
    void leave_corpse();
    void on_body_area_entered(Node* area);
    void on_body_area_exited(Node* area);
    // A bullet's warning area ("Hit_Alert_Area") entering sets Bullet_Detected
    // while it sees a target and its sight watches that bullet; one of
    // another camp leaving clears it.
    void detect_bullet(Node* area, bool entered);
    void on_body_entered(Node* body);
    void on_body_exited(Node* body);
    void make_weapon_timer();
    void on_weapon_timeout();
    void face_step();
    bool follow_aim();
    void cliff_step();
    void stiff_step();
    bool relayed_hit_allowed(int Power, Vector2 Direction, int type, double force) const;
    // The first talisman of its props.
    Node* first_talisman() const;
    void hurt_feedback(int type);
    void stop_for_death();
    void frighten_watchers();
    Task free_after_death();
};

// How a spawned enemy enters: asleep until a player nears, awake at once,
// marching to a point (awake too), or under a parachute.
enum class Enemy_Entry { Sleeps, At_Once, Marching, Parachute };

struct Spawned_Enemy {
    Character_Enemy* enemy = nullptr;
    // The prop indexes upgrade_equipment returned; the clients replay them.
    Array equipment;
};

// The one spawner recipe: the scene at `path` with the entry's points and the
// room's two prop lists, added to the current scene at `position`, equipped,
// and online announced to the clients as Name + network id. A path that makes
// no enemy, or a call on a client, is logged and makes nothing.
Spawned_Enemy spawn_enemy(const String& path, int points, const Array& available, const Array& preferred,
                          Vector2 position, Enemy_Entry entry = Enemy_Entry::Sleeps, Vector2 marching_pos = {});

}  // namespace ff::game
