// AI_Character: what a behaviour tree may read, write and call on the
// character it drives, beyond the motor's held orders, facing and Aim. The
// squad chick and the enemies carry it; a node that needs more of its own
// kind reaches it with a checked cast (AI_Node_Basic::character_as).
#pragma once

#include "game/Character/Character_basics.h"

namespace ff::game {

class Emoji_System;
class Visual;
class Wall_Detecter;

class AI_Character : public Character_basics {
    FF_CLASS(AI_Character, Character_basics)
public:
    static void bind(ClassInfo& c);

    // How far ahead a resting aim looks, px.
    static constexpr double AIM_AHEAD = 1000;
    // The hidden "Dizzy" stars over `character`'s head, shown while dizzy.
    static void add_dizzy_stars(Node* character, Vector2 at);

    // ---- sensing and mood ----
    String Name;
    bool is_see_enemy = false;
    bool is_on_Cliff = false;
    bool in_Alert = false;
    bool in_Attacking = false;
    bool in_Special_Status = false;
    bool in_Patrol = false;
    bool in_Stiff = false;
    int Overlaps_Number = 0;
    // Seconds of the discovery delay, set in ticks of 60 a second; the multiplier for heard shots.
    double Discover_time = 1;
    double Discover_time_fix_m = 1;
    double Discover_Time_Left = 0;
    bool in_Dizzy = false;
    double Dizzy_Time_Left = 0;
    int Max_Keep_Distance = 500;
    int Min_Keep_Distance = 200;
    double Current_Distance = 0;

    // ---- parts, found by name when ready ----
    game::Visual* Visual = nullptr;
    game::Wall_Detecter* Wall_Detecter = nullptr;
    Emoji_System* Emoji = nullptr;
    Node2D* Gun_Pos = nullptr;

    // ---- operations ----
    virtual void aim_default();
    virtual void update_Aim();
    virtual void shoot();
    virtual void show_discover_mark() = 0;
    virtual void show_alert_mark() = 0;
    virtual void show_feal_mark() = 0;
    virtual void exit_dizzy();
    virtual void quit_operation();
    virtual void enter_on_ladder();

    Signal<> signal_discover_gunshots;
    Signal<double> signal_get_dizzy;
    Signal<> signal_increase_feal;
    Signal<> signal_quit_operation;

    // The height it aims at when it aims ahead: its gun marker's, else its feet's.
    double gun_height() const;
    // What the status nodes do alike, by the sign of `side`: a wall there,
    // a held step that way; the gun shown or hidden; an emoji in its bubble.
    bool on_wall(int side) const;
    void move_toward(int side);
    // A held step toward `x`, or stop() within ON_SPOT of it (bounds included):
    // how every node walks to a point without dithering around it.
    static constexpr double ON_SPOT = 5;
    void move_toward_x(double x);
    // Faces and walks to a ladder's x; whether it stood there when asked.
    bool line_up_with(double ladder_x);
    // The vertical order of a walk toward a goal: a jump over a wall at
    // `wall_side`, and up a cliff edge or on through the air when the goal
    // is higher; else level.
    void rise_toward(int wall_side, bool goal_higher);
    void show_gun(bool on);
    void show_emoji(const String& name);

protected:
    void _ready() override;
};

}  // namespace ff::game
