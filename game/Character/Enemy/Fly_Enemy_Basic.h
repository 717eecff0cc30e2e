// Fly_Enemy_Basic: the flying enemies' base, a kinematic body of its own (it
// does not walk, so it is no Character_basics). It keeps its own copies of
// what the tree nodes read of a flier: the eight patrol directions with the
// rays of its "Wall_Detect" child, the flying facing and orders, sleep and
// the status flags. The bat extends it with its bite, which the attack node
// starts and then lets hurt once per bite, and with its sleep and wake.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/core/Variant.h"
#include "engine/physics/KinematicBody.h"

#include <map>
#include <vector>

namespace ff {
class RayCast;
class Timer;
}

namespace ff::game {

class Visual;

class Fly_Enemy_Basic : public KinematicBody {
    FF_CLASS(Fly_Enemy_Basic, KinematicBody)
public:
    static void bind(ClassInfo& c);

    static constexpr double NORMAL_FRICTION = 0.2;

    enum All_Patrol_Dir { DOWN, DOWN_R, RIGHT, TOP, TOP_R, TOP_L, LEFT, DOWN_L };
    // Each direction's unnormalised vector, and the name of its ray under "Wall_Detect".
    static const std::map<All_Patrol_Dir, Vector2> Patrol_Dir_Map;
    static const std::map<All_Patrol_Dir, const char*> Dir_Ray_Names;

    // ---- what the tree reads and writes ----
    String Name;
    // The flying facing, -1 left or +1 right; spelt as the game spells it.
    int Dircetion = -1;
    Vector2 Fly_Dir;
    Vector2 Aim;
    // The range a shooting flier keeps from what it sees, and the distance now, px.
    int Max_Keep_Distance = 500;
    int Min_Keep_Distance = 200;
    double Current_Distance = 0;
    // Its sight, found by name when ready; none in a flier that only bites.
    game::Visual* Visual = nullptr;
    All_Patrol_Dir Patrol_Dir = RIGHT;
    // Braking instead of flying.
    bool Friction = false;
    double Friction_strength = NORMAL_FRICTION;
    // Stunned or frozen: it falls under gravity.
    bool is_Falling = false;
    bool is_Sleep = false;
    bool can_Push = false;
    // ---- flight ----
    static constexpr int Unit = 32;
    // Fallen this low it dies; climbed this high it climbs no further (y grows down).
    double Min_Height = 1500;
    double Max_Height = -2500;
    int Health = 2;
    int Current_Health = 2;
    bool is_Dead = false;
    bool on_Floor = false;
    // The copy on an online client: the host hurts and kills it.
    bool is_Client_Character = false;
    Vector2 Velocity;
    // px/s gained each physics step, and the top speed in units/s.
    double Speedup = 10;
    double Fly_Speed = 6.2;
    double Max_Fly_Speed = 6.2 * Unit;
    double Original_Max_Fly_Speed = 6.2 * Unit;
    int Gravity = 0;
    static constexpr int FALL_GRAVITY = 1100;
    Vector2 Force;
    double Force_Strength = 50;
    // One physics step of flying or falling, then the move.
    void flight_step();
    // Knock-back to come, its length at most MAX_FORCE.
    static constexpr double MAX_FORCE = 200;
    void recoil_force(Vector2 dir, double power);
    // Cold slows it; a thaw gives back the speed it started with.
    // Cold also halves the animation and tints the body ice-blue.
    void set_character_slow();
    void set_character_normal_speed();
    static constexpr Color COLD_TINT = Color::from_rgba8(122, 206, 255);
    // Its picture, under "Body", which the fades light and dim so a tint stays.
    static constexpr const char* BODY_SPRITE = "Body/BodySprite";
    // ---- shoves, trampling, marks ----
    bool Push_right = false;
    bool in_Trampled = false;
    // Walking bodies shove a stunned or frozen flier along.
    void push_right(double speed);
    void push_left(double speed);
    virtual void trampled(Node*) {}
    // A flier has no feet to trip on.
    void fall_down() {}
    // Buffs on it; each buff lists itself here.
    Array Buff_List;
    bool has_Showed_Infrared_Mark = false;
    void show_enemy_infrared_mark();
    void hide_enemy_infrared_mark();
    virtual void Dead() { is_Dead = true; }
    // ---- stealth ----
    bool Covered_in_Shit = false;
    bool in_Smoke_Hide = false;
    bool in_Exposure_Time = false;
    std::vector<ObjectId> Smoke_Array;
    bool is_Invisible = false;
    // Seconds it stays seen after showing itself.
    double Invisible_Show_Time = 3;
    // Detect areas counting it; they raise and lower it themselves.
    int Invisible_Detect_Area_Num = 0;
    Timer* Invisible_Show_Timer = nullptr;
    void smoke_hide();
    void smoke_show();
    void invisible_hide();
    void invisible_show();
    Signal<> signal_invisible_show, signal_invisible_hide;
    // A flier never works a machine.
    const bool In_Operation = false;
    bool in_Special_Status = false;
    bool in_Patrol = false;
    // Never changed by a flier: its patrol always rests.
    int Overlaps_Number = 0;
    ObjectId Temperature_System;
    // The child holding the eight rays; its rays by direction, found when ready.
    Node2D* Wall_Detect = nullptr;
    std::map<All_Patrol_Dir, RayCast*> Dir_Ray_Map;

    // Whether the ray of `dir` touches something; a missing ray touches nothing.
    bool ray_hits(All_Patrol_Dir dir) const;

    // ---- orders ----
    // Stops braking and flies along Fly_Dir, normalised.
    void fly();
    // Brakes.
    void stay();
    void stay_Vertical() {}
    // The base keeps the state; the bat turns its picture, sight and bite
    // with it, and hangs or spreads its body.
    bool is_face_to_right = true;
    virtual void face_to_right() { is_face_to_right = true; }
    virtual void face_to_left() { is_face_to_right = false; }
    virtual void go_sleep() { is_Sleep = true; }
    virtual void awake() { is_Sleep = false; }
    // A flier shows no fear mark.
    virtual void show_feal_mark() {}
    virtual void show_discover_mark() {}
    virtual void show_alert_mark() {}
    // Its aim is only where it flies to: nothing to pass on.
    void update_Aim() {}

    // ---- discovery and stun, kept by the tree ----
    bool is_see_enemy = false;
    bool in_Alert = false;
    bool in_Attacking = false;
    // Seconds of the discovery delay, and its multiplier for heard shots.
    double Discover_time = 0.5;
    double Discover_time_fix_m = 1;
    double Discover_Time_Left = 0;
    bool in_Dizzy = false;
    double Dizzy_Time_Left = 0;
    // Tells the dizzy node how long, and falls while stunned.
    void get_dizzy(double time);
    virtual void exit_dizzy();
    Signal<> signal_discover_gunshots;
    Signal<double> signal_get_dizzy;

    // ---- the bite ----
    // A bite is under way (its animation sets and clears it).
    bool is_Attacking = false;
    // The pause after a bite runs.
    bool in_Attack_Cooldown = false;
    // Starts a bite.
    virtual void attack() = 0;
    // Hurts the bodies in reach, once per bite.
    virtual void attack_hurt() = 0;

protected:
    void _ready() override;
    void _physics_process(double) override { flight_step(); }
    // The animation the step asks for; the bat plays it.
    virtual void play_state(const char*) {}
    void fly_velocity();
    void start_stealth();
    void set_invisible_state();
    void end_exposure();
    void play_hide(bool backwards);
    void on_area_entered(Node* area);
    void on_area_exited(Node* area);
    void fall_velocity();
};

}  // namespace ff::game
