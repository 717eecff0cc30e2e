// Character_basics: the motor every walking character extends, on the
// physics layer's kinematic body. Its controller sets the intents and calls
// movement() once per physics step; the motor's own physics step does
// nothing. It also fixes the hit protocol through which the rest of the game
// hurts, stuns, shoves and warms a character: the base answers the shoves,
// the knock-back and the temperature, each kind the rest. A character that
// can be hit is in the group "Character"; its origin is at its feet.
#pragma once

#include "engine/core/Task.h"
#include "engine/physics/KinematicBody.h"

#include <memory>
#include <vector>

namespace ff {
class Animation;
class AnimationNodeStateMachinePlayback;
class AnimationPlayer;
class Timer;
}  // namespace ff

namespace ff::game {

class Sound_Character;

class Character_basics : public KinematicBody {
    FF_CLASS(Character_basics, KinematicBody)
public:
    static void bind(ClassInfo& c);

    enum class Dir_H_Map { Right, Left, Stay };
    enum class Dir_V_Map { Up, Down, Stay };
    enum class Basic_Actions { Normal, Roll, Dodge };

    static constexpr double Unit = 32;
    static constexpr double DEFAULT_JUMP_DURATION = 0.8;
    static constexpr double DEFAULT_ROLL_DURATION = 0.5;

    Character_basics();

    // ---- tuning values, exported: a scene may set its own ----
    int Health = 5;
    int Throw_Power = 600;
    double Max_Height = -2500;
    double Land_Hurt_Speed = 800;
    double Force_Strength = 50;
    double Max_Jump_H = 4.15;
    double Max_Jump_W = 6;
    double Jump_Duration = DEFAULT_JUMP_DURATION;
    double Roll_Distance = 4.5;
    double Roll_Duration = DEFAULT_ROLL_DURATION;
    int push = 200;
    bool Has_Weapon_System = true;

    // ---- derived at start-up from the tuning values ----
    double Max_Jump_Height = 0;
    double Max_Jump_Width = 0;
    double MaxSpeed = 0;
    double Roll_Speed = 0;
    double Gravity = 0;
    double Jump_Power = 0;
    double Original_Gravity = 0;
    double Original_Max_Speed = 0;
    double Original_Jump_Power = 0;
    double Original_Roll_Speed = 0;

    // ---- fixed values; others change some of them for a while ----
    double Speedup = 50;
    // The way up, for callers that push, jump or test a slope.
    const Vector2 Up{0, -1};
    // The share of the way to standing still a step on the floor; states and
    // surfaces change it for a while and put this back.
    static constexpr double NORMAL_FRICTION = 0.2;
    double Friction_strength = NORMAL_FRICTION;
    int Jump_Cooldown_Time = 10;
    int Max_Double_Jump_Num = 1;
    int Roll_Time = 30;
    int Dodge_Time = 10;
    double Max_Dodge_Speed = 1200;
    double Original_Max_Dodge_Speed = 1200;
    double Min_Height = 1024;
    int Max_Excess_Health = 15;
    double Invisible_Show_Time = 2.2;

    // ---- intents, written by the controller ----
    Dir_H_Map Move_Dir_H = Dir_H_Map::Stay;
    Dir_V_Map Move_Dir_V = Dir_V_Map::Stay;
    Vector2 Aim;
    Vector2 Velocity;
    Vector2 Force;
    bool Lock_Move = false;
    int Direction = 1;

    // ---- motion state ----
    Basic_Actions Current_Basic_Action = Basic_Actions::Normal;
    bool is_Rolling = false;
    int Current_Roll_Time = 0;
    int Current_Dodge_Time = 0;
    double Dodge_Speed = 0;
    Vector2 Dodge_Dir;
    bool on_Floor = false;
    bool in_jump_Cooldown = false;
    int Current_Jump_Cooldown_Time = 0;
    int Rest_Double_Jump_Num = 1;
    bool is_Snap = true;
    Vector2 Snap;
    double Snap_Rotation = 0;
    double Falling_Speed = 0;
    bool is_face_to_right = true;
    bool On_Ladder_Top = false;
    bool is_Climbing_Ladder = false;
    ObjectId Current_Ladder;
    // Set by others.
    bool in_Airdrop = false;
    ObjectId Parachute;
    bool In_Operation = false;
    bool can_Push = false;
    bool Push_right = true;
    bool in_Trample_Jump = false;
    bool in_Trampled = false;
    bool in_Fall_Down = false;
    bool is_Dead = false;

    // ---- hit and combat ----
    int Hurt_Power = 0;
    int Hurt_Fix = 0;
    int Power_Fix = 0;
    bool is_Armed = false;
    int Metal_Level = 0;
    bool Covered_in_Shit = false;
    int Current_Health = 5;
    int Excess_Health = 0;
    bool WeaponAvailable = true;
    bool is_Client_Character = false;

    // ---- stealth ----
    bool is_Invisible = false;
    bool in_Smoke_Hide = false;
    bool in_Exposure_Time = false;
    // Reveal areas the character stands in; a scene change empties it, since
    // the areas go without telling.
    int Invisible_Detect_Area_Num = 0;
    std::vector<ObjectId> Smoke_Array;
    Timer* Invisible_Show_Timer = nullptr;
    bool has_Showed_Infrared_Mark = false;

    // ---- effects ----
    std::vector<ObjectId> Dust_List;
    // Spawned by the chick and the enemies where they die.
    String Enemy_Hit = "Effects/Enemy_Hit01";

    // ---- children ----
    Node2D* Body_Sprite = nullptr;
    // The body's sheet: its strips are "<sheet>_<strip>.png". The animations
    // key the strip, so a skin or a form set here outlasts every animation.
    String Body_Sheet = "Placeholder/Character";
    String Body_Strip = "idle";
    void set_body_sheet(const String& sheet);
    void set_body_strip(const String& strip);
    const String& get_body_strip() const { return Body_Strip; }
    Node2D* HandSprite = nullptr;
    AnimationNodeStateMachinePlayback* state_machine = nullptr;
    // The child "Sound_Character"; null in a scene without one.
    Sound_Character* Audio_System = nullptr;
    Node2D* Helmet_Position = nullptr;
    Node2D* Back_Position = nullptr;
    // Built by their own parts; absent ones are skipped.
    ObjectId Gun;
    ObjectId Temperature_System;
    ObjectId Electromagnetic;
    ObjectId Afterimage;
    ObjectId Character_Land_Explode;

    // ---- intents ----
    void move_right();
    void move_left();
    void stay();
    void jump();
    void go_down();
    void stay_Vertical();
    void stop();
    // The kinds whose pictures turn otherwise replace these.
    virtual void face_to_right();
    virtual void face_to_left();

    // ---- jumps ----
    void try_jump();
    void double_jump();
    void real_jump();
    void jump_forcibly();
    void land();
    void trample_jump();

    // ---- roll and dodge ----
    void start_roll();
    void roll();
    void stop_roll();
    void start_dodge();
    void dodge();
    void stop_dodge();

    // ---- the physics step ----
    // A kind with its own motor replaces the intent part and ends with movement_tail().
    virtual void movement();
    void character_collision();
    template <class Body>
    void shove(Body* other, bool on_top);

    // ---- shoves and knock-back ----
    void push_right(double speed);
    void push_left(double speed);
    virtual void recoil_force(Vector2 dir, double power);

    // ---- ladders ----
    void ladder_top_in(Node* ladder);
    void ladder_top_out(Node* ladder);

    // ---- status ----
    void set_character_slow();
    void set_character_normal_speed();
    void set_invisible_state();
    void show_enemy_infrared_mark();
    void hide_enemy_infrared_mark();

    // ---- effects and sounds ----
    void create_dust();
    void display_dust();
    void display_dust_2();
    void display_jump_dust();
    void play_walk_sound();
    void play_roll_sound();
    void play_bleeding_sound();
    void play_bleeding_sound_back();
    void play_knife_hurt_sound();
    void play_hit_metal_sound();
    void play_jump_sound();

    // ---- overridable; the base's answer is in the .cpp ----
    virtual void quit_roll_state() {}
    virtual void set_dodge_collision(bool flag) {}
    virtual void quit_on_ladder() {}
    virtual void increase_temperature(int value);
    virtual void reduce_temperature(int value);
    virtual void invisible_hide() {}
    virtual void invisible_show() {}
    // Hidden while any smoke holds it; only the last smoke to leave shows it.
    virtual void smoke_hide();
    virtual void smoke_show();
    virtual void Dead();

    // ---- the hit protocol, answered by the kinds ----
    virtual void hurt(int Power, Vector2 Direction, int type, double force) {}
    virtual void real_hurt(int Power, Vector2 Direction, int type, double force) {}
    virtual void get_dizzy(double time) {}
    virtual void EMP_shock(double time) {}
    virtual void fall_down() {}
    virtual void trampled(Node* body) {}

    // The scene parts the motor drives, for character scenes on the
    // placeholder figure: the animation player with "Idle", "Run", "Jump",
    // "Fall" and "Roll" on "Body/BodySprite" (which the scene adds), the
    // animation tree, the trample squash, the hand, the equipment points, the
    // infrared mark and the sound node. A kind with its own still picture
    // (`keys_sheet` false) keeps it: the states then key only the tumble.
    static void add_motor_parts(Node* character, bool keys_sheet = true);
    // A whole strip of the body sheet keyed as the motor's own states are,
    // for a kind's extra state: `frames` pictures, one per `seconds`.
    static std::shared_ptr<Animation> body_strip_animation(const char* strip, int frames, double seconds, bool loop);

    Signal<> signal_try_to_jump;
    Signal<> signal_real_jump;
    Signal<> signal_stay_vertical;
    Signal<> signal_land;
    Signal<Vector2> signal_update_Aim_position;
    Signal<> signal_shoot;
    Signal<> signal_reload;
    Signal<> signal_throw_weapon;
    Signal<int, Vector2, int, double> signal_under_attack;
    Signal<> signal_character_dead;
    Signal<> signal_enter_on_ladder;
    Signal<> signal_enter_roll;
    Signal<> signal_real_roll;
    Signal<> signal_invisible_show;
    Signal<> signal_invisible_hide;
    Signal<> signal_double_jump_fail;

protected:
    void _ready() override;
    // Calls `method` on an optional child; nothing when it is absent.
    void call_part(ObjectId part, const char* method, const Array& args = Array());
    // Whether a hit sent by a peer can be applied: a known type, no negative
    // power or force, a finite direction. A bad one is logged.
    bool hit_is_sane(int Power, Vector2 Direction, int type, double force) const;
    // A smoke or reveal area met by the body area: kept count of, and the
    // hiding decided again. Whether the area was one of those.
    bool enter_stealth_area(Node* area);
    bool leave_stealth_area(Node* area);
    // The body and hand pictures' alpha, of 255: a hidden character shows faintly.
    void set_body_alpha(int alpha);
    // Every motor's last part: vertical clamp, height limits, knock-back,
    // trample and push, snap, slide and the fall trail.
    void movement_tail();
    // The steps a kind's own motor is made of, the same as the base's.
    void walk_on_ground();
    void air_drift();
    void climb();
    void fall_by_gravity();
    void snap_off();
    void snap_to_floor();
    void travel(const char* state);
    double time_scale() const;
    // The top speed and state of a walk on the floor or a ladder; a kind
    // with a gait of its own replaces them. The air always allows MaxSpeed.
    virtual double walk_top_speed() const { return MaxSpeed; }
    virtual const char* walk_state() const { return "Run"; }
    // The steepest floor a walker stands and walks on, in radians.
    virtual double floor_max_angle() const;

private:
    void derive_speeds();
    double checked_duration(double value, double fallback, const char* what);
    void find_children();
    void connect_weapon_system();
    void make_reveal_timer();
    void on_reveal_timeout();

    void floor_step(bool was_on_floor);
    void air_step();
    void ladder_step();
    bool action_step();
    void steer(double top_speed);
    void apply_force();
    bool stop_at_steep_face();
    void slide();
    void follow_fall();
    void play_puff(Node* puff, double dir);
    Task end_trample_jump();

    AnimationPlayer* animation_player_ = nullptr;
    AnimationPlayer* trampled_player_ = nullptr;
    CanvasItem* infrared_mark_ = nullptr;
};

}  // namespace ff::game
