/*
 * Moves a walking character one physics step at a time and keeps the state that goes with it:
 * jumps, rolls, dodges, ladders, knock-back, shoves and stealth. Intent methods such as move_right
 * and jump write Move_Dir_H and Move_Dir_V; movement reads them, builds Velocity in a floor, air
 * or ladder step, and movement_tail adds knock-back, handles contacts and slides the body. _ready
 * has to run first, since it derives the speeds from the scene's values and finds the child nodes.
 * Current_Basic_Action lets a roll or dodge take the place of walking in all three steps.
 */
#include "game/Character/Character_basics.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/AnimationTree.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Timer.h"
#include "game/Character/Enemy/Fly_Enemy_Basic.h"
#include "game/Effects/Dust01.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_Character.h"

#include <algorithm>
#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Character_basics)

namespace {
// Share of the horizontal speed lost per step in the air without an intent: 400 becomes 380, then
// 361.
constexpr double AIR_FRICTION = 0.05;
// The y axis points down, so the negative limit is the fastest rise and the positive one the
// fastest fall.
constexpr double MIN_VERTICAL_SPEED = -700;
constexpr double MAX_VERTICAL_SPEED = 1000;
// Speed gained per step and its cap: from rest a climb up reaches 350 in its 12th step, and a
// climb down reaches 300 in its 15th.
constexpr double LADDER_UP_STEP = 30, LADDER_UP_MAX = 350;
constexpr double LADDER_DOWN_STEP = 20, LADDER_DOWN_MAX = 300;
constexpr double SNAP_LENGTH = 128;
// In radians, about 40 degrees. slide and stop_at_steep_face both take it through floor_max_angle,
// so they agree on what is a floor.
constexpr double FLOOR_MAX_ANGLE = 0.7;
constexpr int MAX_SLIDES = 4;
// Normals come from float geometry: a wall's may lean this much.
constexpr double ANGLE_TOLERANCE = 0.01;
// Cap on the length of Force, so that many hits in a row cannot add up without limit.
constexpr double MAX_FORCE = 300;
// Share of Force lost per step: 300 becomes 210, then 147, and drops under SPENT_FORCE after 18
// steps.
constexpr double FORCE_DECAY = 0.3;
// Below this a knock-back is spent, so snapping comes back.
constexpr double SPENT_FORCE = 0.5;
constexpr double DODGE_END_SPEED = 300;
// Share of the gap to DODGE_END_SPEED closed per step: a dodge at 700 goes on at 600, then 525.
constexpr double DODGE_EASING = 0.25;
// A contact this far above the feet, or lower, is a step on the other's head.
constexpr double TRAMPLE_HEIGHT = 8;
// Applied to the take-off speed. Height goes with the square of speed, so half the speed gives a
// quarter of the jump height.
constexpr double TRAMPLE_BOUNCE = 0.5;
constexpr double TRAMPLE_GUARD_SECONDS = 0.2;
constexpr double SHOVE_SPEED = 200;
// Applied to walk, jump and roll speed. With gravity unchanged, a jump at 0.8 of the speed reaches
// 0.64 of the height.
constexpr double SLOW_FACTOR = 0.8;
constexpr double SLOW_ANIMATION_SPEED = 0.5;
constexpr Color SLOW_TINT = Color::from_rgba8(122, 206, 255);
constexpr int DUST_POOL = 4;
constexpr const char* DUST01 = "Effects/Dust01";
constexpr const char* DUST02 = "Effects/Dust02";

// Gives 0 for a standing body, so a puff can be played without a side.
double side_of(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }
}  // namespace

// Registers members under the string names by which scenes, scripts and signal connections reach
// them. Renaming a C++ member is harmless as long as its string stays the same; changing a string
// breaks whoever uses it.
void Character_basics::bind(ClassInfo& c) {
    // Tuning values.
    c.property("Health", &Character_basics::Health);
    c.property("Throw_Power", &Character_basics::Throw_Power);
    c.property("Max_Height", &Character_basics::Max_Height);
    c.property("Land_Hurt_Speed", &Character_basics::Land_Hurt_Speed);
    c.property("Force_Strength", &Character_basics::Force_Strength);
    c.property("Max_Jump_H", &Character_basics::Max_Jump_H);
    c.property("Max_Jump_W", &Character_basics::Max_Jump_W);
    c.property("Jump_Duration", &Character_basics::Jump_Duration);
    c.property("Roll_Distance", &Character_basics::Roll_Distance);
    c.property("Roll_Duration", &Character_basics::Roll_Duration);
    c.property("push", &Character_basics::push);
    c.property("Has_Weapon_System", &Character_basics::Has_Weapon_System);
    // Derived and fixed values that other parts change for a while.
    c.property("MaxSpeed", &Character_basics::MaxSpeed);
    c.property("Roll_Speed", &Character_basics::Roll_Speed);
    c.property("Gravity", &Character_basics::Gravity);
    c.property("Jump_Power", &Character_basics::Jump_Power);
    c.property("Original_Gravity", &Character_basics::Original_Gravity);
    c.property("Original_Max_Speed", &Character_basics::Original_Max_Speed);
    c.property("Original_Jump_Power", &Character_basics::Original_Jump_Power);
    c.property("Original_Roll_Speed", &Character_basics::Original_Roll_Speed);
    c.property("Friction_strength", &Character_basics::Friction_strength);
    c.property("Max_Double_Jump_Num", &Character_basics::Max_Double_Jump_Num);
    c.property("Body_Sheet", &Character_basics::Body_Sheet);
    // Goes through a getter and setter, unlike its neighbours, so a write from outside runs
    // set_body_strip instead of just storing a value.
    c.property("Body_Strip", &Character_basics::get_body_strip, &Character_basics::set_body_strip);
    c.property("Max_Dodge_Speed", &Character_basics::Max_Dodge_Speed);
    c.property("Original_Max_Dodge_Speed", &Character_basics::Original_Max_Dodge_Speed);
    // Intents and motion state.
    c.property("Move_Dir_H", &Character_basics::Move_Dir_H);
    c.property("Move_Dir_V", &Character_basics::Move_Dir_V);
    c.property("Aim", &Character_basics::Aim);
    c.property("Velocity", &Character_basics::Velocity);
    c.property("Force", &Character_basics::Force);
    c.property("Lock_Move", &Character_basics::Lock_Move);
    c.property("Direction", &Character_basics::Direction);
    c.property("Current_Basic_Action", &Character_basics::Current_Basic_Action);
    c.property("is_Rolling", &Character_basics::is_Rolling);
    c.property("on_Floor", &Character_basics::on_Floor);
    c.property("Rest_Double_Jump_Num", &Character_basics::Rest_Double_Jump_Num);
    c.property("Falling_Speed", &Character_basics::Falling_Speed);
    c.property("is_face_to_right", &Character_basics::is_face_to_right);
    c.property("On_Ladder_Top", &Character_basics::On_Ladder_Top);
    c.property("is_Climbing_Ladder", &Character_basics::is_Climbing_Ladder);
    c.property("Current_Ladder", &Character_basics::Current_Ladder);
    c.property("Speedup", &Character_basics::Speedup);
    c.property("Min_Height", &Character_basics::Min_Height);
    c.property("Up", &Character_basics::Up);
    c.property("Helmet_Position", &Character_basics::Helmet_Position);
    c.property("Back_Position", &Character_basics::Back_Position);
    c.property("in_Airdrop", &Character_basics::in_Airdrop);
    c.property("Parachute", &Character_basics::Parachute);
    c.property("In_Operation", &Character_basics::In_Operation);
    c.property("can_Push", &Character_basics::can_Push);
    c.property("Push_right", &Character_basics::Push_right);
    c.property("in_Trample_Jump", &Character_basics::in_Trample_Jump);
    c.property("in_Trampled", &Character_basics::in_Trampled);
    c.property("in_Fall_Down", &Character_basics::in_Fall_Down);
    c.property("is_Dead", &Character_basics::is_Dead);
    // Hit, combat and stealth.
    c.property("Hurt_Power", &Character_basics::Hurt_Power);
    c.property("Hurt_Fix", &Character_basics::Hurt_Fix);
    c.property("Power_Fix", &Character_basics::Power_Fix);
    c.property("is_Armed", &Character_basics::is_Armed);
    c.property("Metal_Level", &Character_basics::Metal_Level);
    c.property("Covered_in_Shit", &Character_basics::Covered_in_Shit);
    c.property("Current_Health", &Character_basics::Current_Health);
    c.property("Excess_Health", &Character_basics::Excess_Health);
    c.property("Max_Excess_Health", &Character_basics::Max_Excess_Health);
    c.property("WeaponAvailable", &Character_basics::WeaponAvailable);
    c.property("is_Client_Character", &Character_basics::is_Client_Character);
    c.property("is_Invisible", &Character_basics::is_Invisible);
    c.property("in_Smoke_Hide", &Character_basics::in_Smoke_Hide);
    c.property("in_Exposure_Time", &Character_basics::in_Exposure_Time);
    c.property("Invisible_Detect_Area_Num", &Character_basics::Invisible_Detect_Area_Num);
    c.property("Invisible_Show_Time", &Character_basics::Invisible_Show_Time);
    c.property("has_Showed_Infrared_Mark", &Character_basics::has_Showed_Infrared_Mark);
    c.property("Enemy_Hit", &Character_basics::Enemy_Hit);
    c.property("Audio_System", &Character_basics::Audio_System);
    c.property("Gun", &Character_basics::Gun);

    // Joins the script and animation flags for methods that may be called from either side, such
    // as footstep sounds and dust.
    constexpr uint32_t KEYED = CALL_SCRIPT | CALL_ANIMATION;
    // The helicopter's walks move every machine's copy.
    c.method("move_right", &Character_basics::move_right, CALL_FROM_HOST);
    c.method("move_left", &Character_basics::move_left, CALL_FROM_HOST);
    c.method("stay", &Character_basics::stay, CALL_SCRIPT);
    c.method("jump", &Character_basics::jump, CALL_SCRIPT);
    c.method("go_down", &Character_basics::go_down, CALL_SCRIPT);
    c.method("stay_Vertical", &Character_basics::stay_Vertical, CALL_SCRIPT);
    c.method("stop", &Character_basics::stop, CALL_FROM_HOST);
    c.method("face_to_right", &Character_basics::face_to_right, KEYED);
    c.method("face_to_left", &Character_basics::face_to_left, KEYED);
    c.method("try_jump", &Character_basics::try_jump, CALL_SCRIPT);
    c.method("double_jump", &Character_basics::double_jump, CALL_SCRIPT);
    c.method("real_jump", &Character_basics::real_jump, CALL_SCRIPT);
    c.method("jump_forcibly", &Character_basics::jump_forcibly, CALL_SCRIPT);
    c.method("trample_jump", &Character_basics::trample_jump, CALL_SCRIPT);
    c.method("start_roll", &Character_basics::start_roll, CALL_SCRIPT);
    c.method("stop_roll", &Character_basics::stop_roll, KEYED);
    c.method("start_dodge", &Character_basics::start_dodge, CALL_SCRIPT);
    c.method("stop_dodge", &Character_basics::stop_dodge, CALL_SCRIPT);
    c.method("push_right", &Character_basics::push_right, CALL_SCRIPT);
    c.method("push_left", &Character_basics::push_left, CALL_SCRIPT);
    c.method("recoil_force", &Character_basics::recoil_force, CALL_SCRIPT);
    c.method("ladder_top_in", &Character_basics::ladder_top_in, CALL_SCRIPT);
    c.method("ladder_top_out", &Character_basics::ladder_top_out, CALL_SCRIPT);
    c.method("quit_on_ladder", &Character_basics::quit_on_ladder, CALL_SCRIPT);
    c.method("set_character_slow", &Character_basics::set_character_slow, CALL_SCRIPT);
    c.method("set_character_normal_speed", &Character_basics::set_character_normal_speed, CALL_SCRIPT);
    c.method("set_invisible_state", &Character_basics::set_invisible_state, CALL_SCRIPT);
    c.method("invisible_show", &Character_basics::invisible_show, CALL_SCRIPT);
    c.method("invisible_hide", &Character_basics::invisible_hide, CALL_SCRIPT);
    c.method("show_enemy_infrared_mark", &Character_basics::show_enemy_infrared_mark, CALL_SCRIPT);
    c.method("hide_enemy_infrared_mark", &Character_basics::hide_enemy_infrared_mark, CALL_SCRIPT);
    c.method("display_dust", &Character_basics::display_dust, KEYED);
    c.method("display_dust_2", &Character_basics::display_dust_2, KEYED);
    c.method("display_jump_dust", &Character_basics::display_jump_dust, KEYED);
    c.method("play_walk_sound", &Character_basics::play_walk_sound, KEYED);
    c.method("play_roll_sound", &Character_basics::play_roll_sound, KEYED);
    c.method("play_bleeding_sound", &Character_basics::play_bleeding_sound, KEYED);
    c.method("play_bleeding_sound_back", &Character_basics::play_bleeding_sound_back, KEYED);
    c.method("play_knife_hurt_sound", &Character_basics::play_knife_hurt_sound, KEYED);
    c.method("play_hit_metal_sound", &Character_basics::play_hit_metal_sound, KEYED);
    c.method("play_jump_sound", &Character_basics::play_jump_sound, KEYED);
    c.method("Dead", &Character_basics::Dead, CALL_SCRIPT);
    // The hit protocol: whatever touched a character calls these by name.
    c.method("hurt", &Character_basics::hurt, CALL_SCRIPT);
    c.method("real_hurt", &Character_basics::real_hurt, CALL_SCRIPT);
    c.method("get_dizzy", &Character_basics::get_dizzy, CALL_SCRIPT);
    c.method("EMP_shock", &Character_basics::EMP_shock, CALL_SCRIPT);
    c.method("fall_down", &Character_basics::fall_down, CALL_SCRIPT);
    c.method("trampled", &Character_basics::trampled, CALL_SCRIPT);
    c.method("increase_temperature", &Character_basics::increase_temperature, CALL_SCRIPT);
    c.method("reduce_temperature", &Character_basics::reduce_temperature, CALL_SCRIPT);

    c.signal("try_to_jump", &Character_basics::signal_try_to_jump);
    // Signals and methods are registered separately, so a name like real_jump or invisible_show
    // can stand for both.
    c.signal("real_jump", &Character_basics::signal_real_jump);
    c.signal("stay_vertical", &Character_basics::signal_stay_vertical);
    c.signal("land", &Character_basics::signal_land);
    // connect_weapon_system connects this signal and the next three by these exact strings, and
    // uses the same string for the method on the weapon system.
    c.signal("update_Aim_position", &Character_basics::signal_update_Aim_position);
    c.signal("shoot", &Character_basics::signal_shoot);
    c.signal("reload", &Character_basics::signal_reload);
    c.signal("throw_weapon", &Character_basics::signal_throw_weapon);
    c.signal("under_attack", &Character_basics::signal_under_attack);
    c.signal("character_dead", &Character_basics::signal_character_dead);
    c.signal("enter_on_ladder", &Character_basics::signal_enter_on_ladder);
    c.signal("enter_roll", &Character_basics::signal_enter_roll);
    c.signal("real_roll", &Character_basics::signal_real_roll);
    c.signal("invisible_show", &Character_basics::signal_invisible_show);
    c.signal("invisible_hide", &Character_basics::signal_invisible_hide);
    c.signal("double_jump_fail", &Character_basics::signal_double_jump_fail);
}

Character_basics::Character_basics() : KinematicBody("Character") {}

// ---- start-up ----------------------------------------------------------------

void Character_basics::_ready() {
    KinematicBody::_ready();
    // Must come after the scene's values are in place, because the speeds are worked out from them
    // once, here.
    derive_speeds();
    // The steps below use the pointers set here; run earlier, they would find them null and
    // quietly skip their work.
    find_children();
    if (Body_Sprite) Body_Sprite->set_shader_param("active", Variant(false));
    connect_weapon_system();
    create_dust();
    hide_enemy_infrared_mark();
    make_reveal_timer();
    // Settles the starting state: a character that starts at night outside every reveal area is
    // hidden at once.
    set_invisible_state();
}

// A duration of 0 or less would divide by zero below: the scene's value is
// data, so it is reported and the default taken.
double Character_basics::checked_duration(double value, double fallback, const char* what) {
    // Put as a test for greater than zero so that NaN, for which any comparison is false, takes
    // the fallback too.
    if (value > 0) return value;
    log_error(cat(get_name(), " 的 ", what, " 无效：", value, "，改用默认值 ", fallback));
    return fallback;
}

// Turns the designer's jump height, width and duration into speeds. With a height of 100 and a
// duration of 1, half is 0.5, Gravity is 200 / 0.25 = 800 and Jump_Power is -400; rising at 400
// against 800 takes 0.5 seconds and peaks at 400 * 400 / 1600 = 100, as asked.
void Character_basics::derive_speeds() {
    Jump_Duration = checked_duration(Jump_Duration, DEFAULT_JUMP_DURATION, "Jump_Duration");
    Roll_Duration = checked_duration(Roll_Duration, DEFAULT_ROLL_DURATION, "Roll_Duration");
    Max_Jump_Height = Max_Jump_H * Unit;
    Max_Jump_Width = Max_Jump_W * Unit;
    // At this speed a walker covers the full jump width in the time the jump lasts; air_drift
    // steers up to the same speed.
    MaxSpeed = Max_Jump_Width / Jump_Duration;
    Roll_Speed = Roll_Distance * Unit / Roll_Duration;
    const double half = Jump_Duration / 2;
    Gravity = 2 * Max_Jump_Height / (half * half);
    Jump_Power = -Gravity * half;
    // The originals are what stop_dodge and set_character_normal_speed go back to. Code that
    // changes the live values for a while must leave these alone.
    Original_Gravity = Gravity;
    Original_Max_Speed = MaxSpeed;
    Original_Jump_Power = Jump_Power;
    Original_Roll_Speed = Roll_Speed;
}

// Each child may be missing: the pointer then stays null and is tested at each use, so a simpler
// character scene can leave out parts.
void Character_basics::find_children() {
    Body_Sprite = dynamic_cast<Node2D*>(get_node_or_null("Body/BodySprite"));
    HandSprite = dynamic_cast<Node2D*>(get_node_or_null("HandSprite"));
    if (auto* tree = dynamic_cast<AnimationTree*>(get_node_or_null("AnimationTree"))) state_machine = tree->get_playback();
    animation_player_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    trampled_player_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("Trampled_AnimationPlayer"));
    Audio_System = dynamic_cast<Sound_Character*>(get_node_or_null("Sound_Character"));
    Helmet_Position = dynamic_cast<Node2D*>(get_node_or_null("Body/BodySprite/equipment/Helmet_Position"));
    Back_Position = dynamic_cast<Node2D*>(get_node_or_null("Body/BodySprite/equipment/Back_Position"));
    infrared_mark_ = dynamic_cast<CanvasItem*>(get_node_or_null("Enemy_Infrared_Mark"));
    auto id_of = [this](const char* name) {
        Node* n = get_node_or_null(name);
        return n ? n->get_instance_id() : ObjectId{};
    };
    // These parts are kept as ids and looked up on each call by call_part, so no pointer to them
    // is held between steps.
    Temperature_System = id_of("Temperature_System");
    Electromagnetic = id_of("Electromagnetic02");
    Afterimage = id_of("Afterimage");
    Character_Land_Explode = id_of("Character_Land_Explode");
}

// A character without weapons leaves here and Gun stays unset. One that claims weapons but lacks
// the node gets a warning and goes on without them.
void Character_basics::connect_weapon_system() {
    if (!Has_Weapon_System) return;
    Node* weapons = get_node_or_null("WeaponSystem");
    if (!weapons) {
        log_warning(cat(get_name(), " 没有武器系统 WeaponSystem"));
        return;
    }
    Gun = weapons->get_instance_id();
    for (const char* name : {"update_Aim_position", "shoot", "reload", "throw_weapon"}) connect(name, weapons, name);
}

void Character_basics::make_reveal_timer() {
    // The waiting time is read from Invisible_Show_Time here, at start-up.
    Invisible_Show_Timer = add_new<Timer>("Invisible_Show_Timer", Invisible_Show_Time, true);
    Invisible_Show_Timer->signal_timeout.connect(this, &Character_basics::on_reveal_timeout);
}

void Character_basics::on_reveal_timeout() {
    // Cleared before the call below, because set_invisible_state refuses to hide a character while
    // this flag is set.
    in_Exposure_Time = false;
    set_invisible_state();
}

// ---- intents -------------------------------------------------------------------

void Character_basics::move_right() { Move_Dir_H = Dir_H_Map::Right; }
void Character_basics::move_left() { Move_Dir_H = Dir_H_Map::Left; }
void Character_basics::stay() { Move_Dir_H = Dir_H_Map::Stay; }
void Character_basics::jump() { Move_Dir_V = Dir_V_Map::Up; }
void Character_basics::go_down() { Move_Dir_V = Dir_V_Map::Down; }

void Character_basics::stay_Vertical() {
    Move_Dir_V = Dir_V_Map::Stay;
    signal_stay_vertical.emit();
}

// Drops walking and knock-back but leaves Velocity.y and Move_Dir_V alone, so a body stopped in
// the air keeps falling.
void Character_basics::stop() {
    Move_Dir_H = Dir_H_Map::Stay;
    Velocity.x = 0;
    Force = Vector2();
    signal_stay_vertical.emit();
}

void Character_basics::face_to_right() {
    if (Body_Sprite) Body_Sprite->set("flip_h", Variant(false));
    if (HandSprite) HandSprite->set("flip_h", Variant(false));
    // roll reads this flag for its direction when there is no horizontal intent, so it must change
    // together with the sprite flips.
    is_face_to_right = true;
}

void Character_basics::face_to_left() {
    if (Body_Sprite) Body_Sprite->set("flip_h", Variant(true));
    if (HandSprite) HandSprite->set("flip_h", Variant(true));
    is_face_to_right = false;
}

// ---- jumps ---------------------------------------------------------------------

void Character_basics::try_jump() {
    // The cooldown starts on landing and is counted down in floor_step. A refused jump emits
    // nothing.
    if (in_jump_Cooldown) return;
    signal_try_to_jump.emit();
    real_jump();
}

// Spends one of the extra jumps that land refills, and works only off the floor. With none left,
// listeners get double_jump_fail and the speed is unchanged.
void Character_basics::double_jump() {
    if (on_Floor) return;
    if (Rest_Double_Jump_Num > 0) {
        --Rest_Double_Jump_Num;
        real_jump();
    } else {
        signal_double_jump_fail.emit();
    }
}

void Character_basics::real_jump() {
    // Sent before the speed changes, so listeners still see the velocity from before the jump.
    signal_real_jump.emit();
    jump_forcibly();
    if (trampled_player_) trampled_player_->play("Jump");
}

void Character_basics::jump_forcibly() {
    // The snap has to go first: slide would otherwise get a snap vector that holds the body to the
    // floor it is leaving.
    snap_off();
    // Set, not added, so a jump made while falling rises as high as one from the floor.
    Velocity.y = Jump_Power;
    display_jump_dust();
    play_jump_sound();
    travel("Jump");
}

void Character_basics::land() {
    // Sent before Falling_Speed is reset below, so listeners can still read how hard the landing
    // was.
    signal_land.emit();
    if (trampled_player_) trampled_player_->play("Trampled");
    display_dust_2();
    Falling_Speed = 0;
    // The only refill of extra jumps in these steps: leaving a ladder or trampling someone gives
    // none back.
    Rest_Double_Jump_Num = Max_Double_Jump_Num;
}

// The small bounce off a trampled body. The flag keeps a contact that lasts several steps from
// bouncing again until end_trample_jump clears it.
void Character_basics::trample_jump() {
    if (in_Trample_Jump) return;
    in_Trample_Jump = true;
    snap_off();
    call_part(Character_Land_Explode, "play");
    // Forgets the fall so far, so the next landing is judged by the fall after the bounce alone.
    Falling_Speed = 0;
    Velocity.y = TRAMPLE_BOUNCE * Jump_Power;
    display_jump_dust();
    play_jump_sound();
    // Runs beside the physics steps, so the bounce takes effect now while the guard lasts 0.2
    // seconds longer.
    spawn(end_trample_jump());
}

Task Character_basics::end_trample_jump() {
    co_await wait(TRAMPLE_GUARD_SECONDS);
    in_Trample_Jump = false;
}

// ---- roll and dodge ----------------------------------------------------------------

// A roll replaces a running dodge: the dodge is ended first, so its gravity
// and collision come back rather than staying off for good.
void Character_basics::start_roll() {
    if (Current_Basic_Action == Basic_Actions::Dodge) stop_dodge();
    Current_Roll_Time = Roll_Time;
    Current_Basic_Action = Basic_Actions::Roll;
    is_Rolling = true;
}

// Runs one step of a roll. The count is in physics steps: a Roll_Time of 20 gives 20 moving steps,
// and the 21st ends the roll. The intent can turn the roll midway; without one it follows the
// facing.
void Character_basics::roll() {
    if (Current_Roll_Time <= 0) {
        quit_roll_state();
        return;
    }
    bool right = is_face_to_right;
    if (Move_Dir_H == Dir_H_Map::Right) {
        face_to_right();
        right = true;
    } else if (Move_Dir_H == Dir_H_Map::Left) {
        face_to_left();
        right = false;
    }
    // Builds up by Speedup per step and stops at Roll_Speed. After a turn the old speed is worked
    // off first, so the body slows before it reverses.
    Velocity.x = right ? std::min(Velocity.x + Speedup, Roll_Speed) : std::max(Velocity.x - Speedup, -Roll_Speed);
    --Current_Roll_Time;
}

void Character_basics::stop_roll() {
    Current_Basic_Action = Basic_Actions::Normal;
    is_Rolling = false;
}

// The direction is fixed here from Aim, so moving the aim during the dodge does not bend its path.
// Gravity is set to 0 because movement goes on adding it each step and the dodge would sag.
void Character_basics::start_dodge() {
    Current_Dodge_Time = Dodge_Time;
    Dodge_Speed = Max_Dodge_Speed;
    Dodge_Dir = (Aim - get_global_position()).normalized();
    Gravity = 0;
    call_part(Afterimage, "create_afterimage");
    play_jump_sound();
    Current_Basic_Action = Basic_Actions::Dodge;
    set_dodge_collision(true);
    log_info(cat(get_name(), "冲刺"));
}

// Overwrites Velocity each step, so neither walking nor friction has a say. The first step runs at
// the full Max_Dodge_Speed, since the easing comes after its use.
void Character_basics::dodge() {
    if (Current_Dodge_Time <= 0) {
        stop_dodge();
        return;
    }
    Velocity = Dodge_Dir * Dodge_Speed;
    Dodge_Speed = lerp(Dodge_Speed, DODGE_END_SPEED, DODGE_EASING);
    call_part(Afterimage, "dodge_afterimage");
    --Current_Dodge_Time;
}

// Undoes what start_dodge switched. Gravity goes back to Original_Gravity, not to whatever it was
// when the dodge began. Velocity is left as it is, so the body carries on from the last dodge
// speed.
void Character_basics::stop_dodge() {
    Current_Basic_Action = Basic_Actions::Normal;
    Gravity = Original_Gravity;
    set_dodge_collision(false);
}

// ---- the physics step ------------------------------------------------------------

void Character_basics::movement() {
    // Kept before on_Floor is refreshed, so that floor_step can tell the step of landing from
    // standing.
    const bool was_on_floor = on_Floor;
    on_Floor = is_on_floor();
    if (is_Climbing_Ladder) {
        // On a ladder gravity is not added at all; climb alone sets the vertical speed.
        ladder_step();
    } else {
        if (on_Floor) floor_step(was_on_floor);
        else air_step();
        // Added on the floor as well. After a jump it runs in the same step, so the body leaves
        // with Jump_Power plus one step of gravity.
        fall_by_gravity();
    }
    movement_tail();
}

// The part shared by all kinds of step, and its order matters: knock-back and contacts may both
// end the snap, so they come before the snap vector is made, and the slide comes last to use the
// finished Velocity.
void Character_basics::movement_tail() {
    Velocity.y = clamp(Velocity.y, MIN_VERTICAL_SPEED, MAX_VERTICAL_SPEED);
    const double y = get_global_position().y;
    // With y pointing down, Max_Height is the smaller number: at or above it the rise is cut to 0
    // while falling stays possible. At or below Min_Height the character dies.
    if (y <= Max_Height) Velocity.y = std::max(Velocity.y, 0.0);
    else if (y >= Min_Height) Dead();
    // The clamp came earlier, so knock-back may push the speed past the vertical limits for a
    // step.
    apply_force();
    // Reads the contacts left by the previous slide, as this step's slide has not run yet.
    character_collision();
    Snap = is_Snap ? get_global_transform().y.normalized() * SNAP_LENGTH : Vector2();
    slide();
    follow_fall();
}

// Order of precedence on the floor: a roll or dodge first, then Lock_Move, then walking and
// jumping. Lock_Move therefore does not stop a roll that is under way.
void Character_basics::floor_step(bool was_on_floor) {
    if (!was_on_floor) {
        land();
        in_jump_Cooldown = true;
    }
    // Counts the landing step as 1. With a Jump_Cooldown_Time of 5, a jump is accepted again in
    // the fifth floor step, because the flag is cleared before try_jump is reached below. Steps in
    // the air are not counted.
    if (in_jump_Cooldown && ++Current_Jump_Cooldown_Time >= Jump_Cooldown_Time) {
        in_jump_Cooldown = false;
        Current_Jump_Cooldown_Time = 0;
    }
    if (Current_Basic_Action != Basic_Actions::Normal) {
        snap_off();
        action_step();
    } else if (Lock_Move) {
        snap_to_floor();
        Velocity.x = 0;
        travel("Idle");
    } else {
        walk_on_ground();
        if (Move_Dir_V == Dir_V_Map::Up) {
            snap_off();
            try_jump();
        } else {
            snap_to_floor();
            // Without this mask bit the body no longer collides with the ladder-top layer, so a
            // down intent lets it sink through onto the ladder.
            if (Move_Dir_V == Dir_V_Map::Down && On_Ladder_Top) set_collision_mask_bit(Collision_Layers::LADDER_TOP, false);
        }
    }
}

// A roll or dodge step, the same on the floor, in the air and on a ladder;
// false in the normal action.
bool Character_basics::action_step() {
    switch (Current_Basic_Action) {
        case Basic_Actions::Roll:
            roll();
            travel("Roll");
            return true;
        case Basic_Actions::Dodge:
            dodge();
            return true;
        case Basic_Actions::Normal:
            break;
    }
    return false;
}

// Push_right keeps the last walking direction when the character stands still; shove uses it to
// choose which way others are pushed.
void Character_basics::walk_on_ground() {
    switch (Move_Dir_H) {
        case Dir_H_Map::Right:
            Push_right = true;
            break;
        case Dir_H_Map::Left:
            Push_right = false;
            break;
        case Dir_H_Map::Stay:
            // Takes off a fixed share per step, so the stop is soft and friction alone never quite
            // reaches 0.
            Velocity.x = lerp(Velocity.x, 0.0, Friction_strength);
            travel("Idle");
            return;
    }
    steer(walk_top_speed());
    travel(walk_state());
}

// Walking speed toward the horizontal intent; nothing for Stay.
void Character_basics::steer(double top_speed) {
    // Also works as a brake: if top_speed drops below the present speed, the cap cuts the speed at
    // once instead of easing it down.
    if (Move_Dir_H == Dir_H_Map::Right) Velocity.x = std::min(Velocity.x + Speedup, top_speed);
    else if (Move_Dir_H == Dir_H_Map::Left) Velocity.x = std::max(Velocity.x - Speedup, -top_speed);
}

// At exactly 0 vertical speed neither state is asked for, so the animation stays as it was at the
// top of a jump.
void Character_basics::air_step() {
    snap_off();
    if (action_step()) return;
    if (Velocity.y < 0) travel("Jump");
    else if (Velocity.y > 0) travel("Fall");
    air_drift();
}

// In the air a walker steers as on the floor but barely slows, and an up
// intent only tells the listeners it was tried.
void Character_basics::air_drift() {
    if (Move_Dir_H == Dir_H_Map::Stay) Velocity.x = lerp(Velocity.x, 0.0, AIR_FRICTION);
    else steer(MaxSpeed);
    if (Move_Dir_V == Dir_V_Map::Up) signal_try_to_jump.emit();
}

// Gravity is per second and is spread over 60 steps: 800 adds about 13.3 per step, or half that at
// a time scale of 0.5.
void Character_basics::fall_by_gravity() { Velocity.y += Gravity / 60 * time_scale(); }

void Character_basics::ladder_step() {
    snap_off();
    if (action_step()) return;
    if (Move_Dir_H == Dir_H_Map::Stay) {
        Velocity.x = lerp(Velocity.x, 0.0, Friction_strength);
    } else {
        steer(walk_top_speed());
        travel(walk_state());
    }
    climb();
}

// Each direction builds up from the present speed, while Stay sets it to 0 at once so the climber
// holds its place without sliding.
void Character_basics::climb() {
    switch (Move_Dir_V) {
        case Dir_V_Map::Up:
            Velocity.y = std::max(Velocity.y - LADDER_UP_STEP, -LADDER_UP_MAX);
            travel("Run");
            break;
        case Dir_V_Map::Down:
            Velocity.y = std::min(Velocity.y + LADDER_DOWN_STEP, LADDER_DOWN_MAX);
            travel("Run");
            break;
        case Dir_V_Map::Stay:
            Velocity.y = 0;
            travel(Move_Dir_H == Dir_H_Map::Stay ? "Idle" : "Run");
            break;
    }
}

void Character_basics::snap_off() {
    is_Snap = false;
    // The rotation has to go with the snap, or slide would still tilt the jump or fall by the
    // slope last stood on.
    Snap_Rotation = 0;
}

// Snapped, the move runs along the floor's slant.
void Character_basics::snap_to_floor() {
    is_Snap = true;
    // A flat floor has the normal (0, -1), at -90 degrees, so the rotation is 0. If the normal
    // leans 30 degrees to the right, the rotation is +30 degrees and a walk of (100, 0) becomes
    // about (87, 50): downhill, as y points down.
    Snap_Rotation = get_floor_normal().angle() + PI / 2;
}

// Feeds Force into Velocity over several steps, a little less each time. The snap is off for as
// long as any is left, so an upward knock can lift the body from the floor.
void Character_basics::apply_force() {
    if (Force == Vector2()) return;
    is_Snap = false;
    Velocity += Force;
    Force = Force * (1 - FORCE_DECAY);
    // Shrinking by a share alone would leave a tiny rest for a long time, and the early return
    // above would not be reached.
    if (Force.length() < SPENT_FORCE) Force = Vector2();
}

// A face of the level too steep to stand on stops a walker like a wall. The
// slide would turn the walk into a climb up the face, so the walk is cut at
// the face. Bodies that move (props, balls, characters) are run into as the
// slide has it, so that the contact pushes them.
bool Character_basics::stop_at_steep_face() {
    if (Velocity.x == 0) return false;
    // The distance the walk alone would cover in this step, tilted as in slide, so that a walkable
    // slope underfoot is not taken for an obstacle.
    const Vector2 walk = Vector2(Velocity.x, 0).rotated(Snap_Rotation) * time_scale() * SceneTree::PHYSICS_STEP;
    KinematicCollision c;
    if (!move_and_collide(walk, c, true) || !c.collider || c.collider->get_kind() != Kind::STATIC) return false;
    const Vector2 up = -get_global_transform().y.normalized();
    const double angle = std::acos(clamp(c.normal.dot(up), -1, 1));
    // Only angles between about 0.71 and 1.56 radians count as a steep face. Less is floor and
    // more is an upright wall; move_and_slide_with_snap handles both by itself.
    if (angle <= floor_max_angle() + ANGLE_TOLERANCE || angle >= PI / 2 - ANGLE_TOLERANCE) return false;
    const double length = walk.length();
    // Keeps the share of the walk that fits before the face: if 1 unit of a walk of 4 is free, the
    // factor is 1 * 4 / 16 = 0.25. The clamp guards against a share below 0 or above 1.
    Velocity.x *= clamp(c.travel.dot(walk) / (length * length), 0, 1);
    return true;
}

double Character_basics::floor_max_angle() const { return FLOOR_MAX_ANGLE; }

void Character_basics::slide() {
    const bool at_face = stop_at_steep_face();
    // The rise the step had before the slide, or 0 for a falling body; it serves as the limit
    // further down.
    const double rising = std::min(Velocity.y, 0.0);
    const Vector2 up = -get_global_transform().y.normalized();
    // Velocity is kept in level terms, with x along the floor. It is tilted for the move and the
    // result is turned back, so the walking code need not know about slopes.
    Velocity = move_and_slide_with_snap(Velocity.rotated(Snap_Rotation), Snap, up, true, MAX_SLIDES, floor_max_angle())
                   .rotated(-Snap_Rotation);
    // Nor does the face lift it: sliding along it keeps no more rise than the step had.
    if (at_face) Velocity.y = std::max(Velocity.y, rising);
}

// Remembers the latest downward speed for the landing. A step that ends without falling leaves
// Falling_Speed alone, so when the slide stops the fall the value is still there for land in the
// next step.
void Character_basics::follow_fall() {
    if (on_Floor) return;
    if (Velocity.y > 0) {
        Falling_Speed = Velocity.y;
        if (Falling_Speed > Land_Hurt_Speed) call_part(Afterimage, "start_afterimage");
    } else {
        call_part(Afterimage, "stop_afterimage");
    }
}

// Handles each contact by itself: props get an impulse, other walkers and fliers are shoved and
// perhaps trampled. Colliders outside both groups are passed over.
void Character_basics::character_collision() {
    if (is_Dead) return;
    const double feet = get_global_position().y;
    for (int i = 0; i < get_slide_count(); ++i) {
        const KinematicCollision c = get_slide_collision(i);
        if (!c.collider) continue;
        if (c.collider->is_in_group("Prop")) {
            if (auto* prop = class_cast<RigidBody>(c.collider))
                prop->apply_central_impulse(Vector2(-c.normal.x, -c.normal.y - 0.5) * push);
            continue;
        }
        if (!c.collider->is_in_group("Character")) continue;
        // The character's position is taken as its feet. With feet at 500, a contact at 493 counts
        // as a step on the head and one at 490 as a bump from the side.
        const bool on_top = c.position.y >= feet - TRAMPLE_HEIGHT;
        if (auto* other = class_cast<Character_basics>(c.collider)) shove(other, on_top);
        else if (auto* flier = class_cast<Fly_Enemy_Basic>(c.collider)) shove(flier, on_top);
    }
}

// Walkers and the bat alike: a stunned or frozen body slides, one stood on is trampled.
template <class Body>
void Character_basics::shove(Body* other, bool on_top) {
    if (other->can_Push) Push_right ? other->push_right(SHOVE_SPEED) : other->push_left(SHOVE_SPEED);
    if (!on_top) return;
    other->trampled(this);
    trample_jump();
}

// ---- shoves and knock-back ------------------------------------------------------------

void Character_basics::push_right(double speed) {
    // Gains twice the walking step up to the given speed. With a Speedup of 30 and a speed of 200,
    // a body at rest goes to 60, 120, 180 and then 200. A body already faster to the right is cut
    // to that speed.
    Velocity.x = std::min(Velocity.x + 2 * Speedup, speed);
    Push_right = true;
}

void Character_basics::push_left(double speed) {
    Velocity.x = std::max(Velocity.x - 2 * Speedup, -speed);
    Push_right = false;
}

// Adds to the knock-back still running, so opposite hits cancel and hits from one side pile up to
// the cap: 250 plus 100 the same way gives 350, cut to 300. The direction's length does not
// matter; power alone sets the strength.
void Character_basics::recoil_force(Vector2 dir, double power) {
    if (in_Airdrop || In_Operation) return;
    Force += dir.normalized() * power;
    if (Force.length() > MAX_FORCE) Force = Force.normalized() * MAX_FORCE;
}

// ---- ladders ----------------------------------------------------------------------

void Character_basics::ladder_top_in(Node* ladder) {
    // While climbing, the ladder in use must not be replaced by another whose top is touched on
    // the way.
    if (is_Climbing_Ladder) return;
    Current_Ladder = ladder ? ladder->get_instance_id() : ObjectId{};
    On_Ladder_Top = true;
}

// A climber keeps Current_Ladder when it leaves the top, since it is still on that ladder; anyone
// else lets go of it.
void Character_basics::ladder_top_out(Node* ladder) {
    if (!is_Climbing_Ladder) Current_Ladder = ObjectId{};
    On_Ladder_Top = false;
}

// ---- status -------------------------------------------------------------------------

void Character_basics::set_character_slow() {
    // Works on the present values, so calls add up: 400 becomes 320, then 256. A single
    // set_character_normal_speed undoes any number of them, because it copies the originals.
    MaxSpeed *= SLOW_FACTOR;
    Jump_Power *= SLOW_FACTOR;
    Roll_Speed *= SLOW_FACTOR;
    if (animation_player_) animation_player_->set_speed_scale(SLOW_ANIMATION_SPEED);
    if (Body_Sprite) Body_Sprite->set_modulate(SLOW_TINT);
}

void Character_basics::set_character_normal_speed() {
    MaxSpeed = Original_Max_Speed;
    Jump_Power = Original_Jump_Power;
    Roll_Speed = Original_Roll_Speed;
    if (animation_player_) animation_player_->set_speed_scale(1);
    // Skips the reset of the tint while covered, so the mark of the droppings is not wiped off
    // with the slowness.
    if (Body_Sprite && !Covered_in_Shit) Body_Sprite->set_modulate(Color(1, 1, 1));
}

// Hidden in smoke, or at night outside every reveal area unless covered in
// droppings or revealed in the last Invisible_Show_Time seconds.
void Character_basics::set_invisible_state() {
    // A client's copy does not decide this for itself.
    if (is_Client_Character) return;
    const Global* global = Global::get();
    // Without a Global there is no night, so darkness hides nobody and only smoke does.
    const bool dark_here = global && global->is_Night && Invisible_Detect_Area_Num <= 0;
    // Already hidden: smoke keeps the character hidden whatever else holds. Outside smoke it takes
    // darkness and a body that is not covered, or it is shown.
    if (is_Invisible) {
        if (in_Smoke_Hide) return;
        if (!Covered_in_Shit && dark_here) return;
        invisible_show();
        return;
    }
    // Smoke is tested before exposure and droppings, so it hides even a character that was just
    // revealed.
    if (in_Smoke_Hide) {
        invisible_hide();
        return;
    }
    if (in_Exposure_Time || Covered_in_Shit) return;
    if (dark_here) invisible_hide();
}

// Called for each smoke area entered, but only the first changes anything; the flag makes further
// ones harmless.
void Character_basics::smoke_hide() {
    if (in_Smoke_Hide) return;
    in_Smoke_Hide = true;
    set_invisible_state();
}

// Overlapping clouds are all listed in Smoke_Array, so leaving one of two keeps the character
// hidden until the second is left as well.
void Character_basics::smoke_show() {
    if (!Smoke_Array.empty() || !in_Smoke_Hide) return;
    in_Smoke_Hide = false;
    set_invisible_state();
}

void Character_basics::show_enemy_infrared_mark() {
    if (infrared_mark_) infrared_mark_->show();
    has_Showed_Infrared_Mark = true;
}

void Character_basics::hide_enemy_infrared_mark() {
    if (infrared_mark_) infrared_mark_->hide();
    has_Showed_Infrared_Mark = false;
}

// ---- effects and sounds ---------------------------------------------------------------

void Character_basics::create_dust() {
    // Makes the puffs once so that display_dust can reuse them. If one cannot be made the loop
    // ends, and the displays work with those there are, or with none.
    for (int i = 0; i < DUST_POOL; ++i) {
        Node* puff = SceneRegistry::get().instance(DUST01);
        if (!puff) return;
        add_child(puff);
        Dust_List.push_back(puff->get_instance_id());
    }
}

// Ignores a null node or one that is not a Dust01, so callers need not check the type.
void Character_basics::play_puff(Node* puff, double dir) {
    if (auto* dust = class_cast<Dust01>(puff)) dust->play(get_global_position(), dir);
}

void Character_basics::display_dust() {
    if (!on_Floor) return;
    for (ObjectId id : Dust_List) {
        auto* puff = object_cast<Dust01>(id);
        // Passes over puffs that are gone or still playing. When all are busy the step simply
        // raises no dust.
        if (!puff || puff->is_Occupied) continue;
        play_puff(puff, side_of(Velocity.x));
        return;
    }
}

void Character_basics::display_dust_2() {
    double dir = 1;
    for (ObjectId id : Dust_List) {
        auto* puff = object_cast<Dust01>(id);
        if (!puff || puff->is_Occupied) continue;
        play_puff(puff, dir);
        // The first free puff goes right and the second left, then the loop is done. If only one
        // is free, just the right half of the landing dust shows.
        if (dir < 0) return;
        dir = -1;
    }
}

void Character_basics::display_jump_dust() {
    // A fresh node for each jump, apart from the pool, so jump dust shows even while every pooled
    // puff is busy.
    Node* puff = SceneRegistry::get().instance(DUST02);
    if (!puff) return;
    add_child(puff);
    play_puff(puff, -1);
}

// One animation key serves both floor and ladder; in the air it is silent.
void Character_basics::play_walk_sound() {
    if (!Audio_System) return;
    if (on_Floor) Audio_System->play_walk_sound();
    else if (is_Climbing_Ladder) Audio_System->play_Ladder_sound();
}

void Character_basics::play_roll_sound() {
    if (Audio_System) Audio_System->play_roll_sound();
}
void Character_basics::play_bleeding_sound() {
    if (Audio_System) Audio_System->play_bleeding_sound();
}
void Character_basics::play_bleeding_sound_back() {
    if (Audio_System) Audio_System->play_bleeding_sound_back();
}
void Character_basics::play_knife_hurt_sound() {
    if (Audio_System) Audio_System->play_knife_hurt_sound();
}
void Character_basics::play_hit_metal_sound() {
    if (Audio_System) Audio_System->play_hit_metal_sound();
}
void Character_basics::play_jump_sound() {
    if (Audio_System) Audio_System->play_jump_sound();
}

// ---- overridable ------------------------------------------------------------------------

void Character_basics::increase_temperature(int value) { call_part(Temperature_System, "increase_temperature", Array{Variant(int64_t(value))}); }

void Character_basics::reduce_temperature(int value) { call_part(Temperature_System, "reduce_temperature", Array{Variant(int64_t(value))}); }

// Refuses a hit whose numbers would do lasting harm. A NaN direction that reached recoil_force
// would pass its length test, as comparisons with NaN are false, and then stay in Velocity. Bad
// hits are logged and false is returned; it is up to the caller to drop them.
bool Character_basics::hit_is_sane(int Power, Vector2 Direction, int type, double force) const {
    constexpr int LAST_HIT_TYPE = 3;  // melee
    const bool sane = Power >= 0 && type >= 0 && type <= LAST_HIT_TYPE && std::isfinite(Direction.x) &&
                      std::isfinite(Direction.y) && std::isfinite(force) && force >= 0;
    if (!sane) log_warning(cat(get_name(), " 收到无效的伤害：", Power, "，类型 ", type, "，力度 ", force, "，丢弃"));
    return sane;
}

// Returns whether the area was one of the two stealth kinds, so a caller can go on to handle other
// areas. Each enter must be matched by a leave, or the smoke list and the area count stay wrong.
bool Character_basics::enter_stealth_area(Node* area) {
    if (area->is_in_group("Smoke_Area")) {
        // Reveal areas are only counted, but smoke is kept by id, so leaving takes out exactly the
        // cloud that was left.
        Smoke_Array.push_back(area->get_instance_id());
        smoke_hide();
    } else if (area->is_in_group("Invisible_Detect_Area")) {
        ++Invisible_Detect_Area_Num;
        set_invisible_state();
    } else {
        return false;
    }
    return true;
}

bool Character_basics::leave_stealth_area(Node* area) {
    if (area->is_in_group("Smoke_Area")) {
        // Has to come before smoke_show, which does nothing while the list still holds an entry.
        std::erase(Smoke_Array, area->get_instance_id());
        smoke_show();
    } else if (area->is_in_group("Invisible_Detect_Area")) {
        --Invisible_Detect_Area_Num;
        set_invisible_state();
    } else {
        return false;
    }
    return true;
}

// Changes only the opacity and keeps the present tint, such as the one for slowness. Takes 0 to
// 255: 128 becomes about 0.5.
void Character_basics::set_body_alpha(int alpha) {
    for (Node2D* part : {Body_Sprite, HandSprite}) {
        if (!part) continue;
        Color c = part->get_modulate();
        // Dividing by 255.0 rather than 255 keeps the fraction; whole-number division would give 0
        // for anything below 255.
        c.a = alpha / 255.0;
        part->set_modulate(c);
    }
}

// The gun is told before the character is queued for removal. movement_tail can call this in
// mid-step and still carries on with the slide, so an override must leave the body fit to finish
// that step.
void Character_basics::Dead() {
    if (Has_Weapon_System) call_part(Gun, "dead");
    queue_free();
}

// ---- helpers ------------------------------------------------------------------------------

void Character_basics::travel(const char* state) {
    if (state_machine) state_machine->travel(state);
}

double Character_basics::time_scale() const {
    const SceneTree* t = get_tree();
    // Falls back to normal speed for a character that is not in a tree.
    return t ? t->get_time_scale() : 1.0;
}

// Looks the part up by id at the moment of the call, so a part that was absent from the scene or
// has since been removed is skipped instead of being reached through a stale pointer.
void Character_basics::call_part(ObjectId part, const char* method, const Array& args) {
    if (Object* o = object_from_id(part)) o->call(method, args);
}

}  // namespace ff::game
