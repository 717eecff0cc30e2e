/*
 * Moves a flier one physics step at a time: orders such as fly(), stay(), get_dizzy() and the
 * shoves set flags or adjust speed, and flight_step() later reads them, picks flying or falling,
 * adds gravity and knock-back, and moves the body. Velocity, Force, Friction and is_Falling are
 * the state they share. _ready() has to run first, as it sets the speed caps and collects the wall
 * rays that ray_hits() reads.
 */
#include "game/Character/Enemy/Fly_Enemy_Basic.h"

#include "engine/physics/RayCast.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/CanvasItem.h"
#include "engine/scene/SceneTree.h"
#include "game/Character/Visual.h"

#include <algorithm>
#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Fly_Enemy_Basic)

const std::map<Fly_Enemy_Basic::All_Patrol_Dir, Vector2> Fly_Enemy_Basic::Patrol_Dir_Map = {
    {DOWN, {0, 1}}, {DOWN_R, {1, 1}}, {RIGHT, {1, 0}}, {TOP_R, {1, -1}},
    {TOP, {0, -1}}, {TOP_L, {-1, -1}}, {LEFT, {-1, 0}}, {DOWN_L, {-1, 1}},
};

const std::map<Fly_Enemy_Basic::All_Patrol_Dir, const char*> Fly_Enemy_Basic::Dir_Ray_Names = {
    {DOWN, "Down_Ray"}, {DOWN_R, "Down_R_Ray"}, {RIGHT, "Right_Ray"}, {TOP_R, "Top_R_Ray"},
    {TOP, "Top_Ray"},   {TOP_L, "Top_L_Ray"},   {LEFT, "Left_Ray"},   {DOWN_L, "Down_L_Ray"},
};

void Fly_Enemy_Basic::bind(ClassInfo& c) {
    using F = Fly_Enemy_Basic;
    c.property("Name", &F::Name);
    c.property("Dircetion", &F::Dircetion);
    c.property("Fly_Dir", &F::Fly_Dir);
    c.property("Aim", &F::Aim);
    c.property("Max_Keep_Distance", &F::Max_Keep_Distance);
    c.property("Min_Keep_Distance", &F::Min_Keep_Distance);
    c.property("Current_Distance", &F::Current_Distance);
    c.property("Friction_strength", &F::Friction_strength);
    for (auto [name, member] : {std::pair{"Friction", &F::Friction}, {"is_Falling", &F::is_Falling},
                                {"is_Sleep", &F::is_Sleep}, {"can_Push", &F::can_Push},
                                {"in_Special_Status", &F::in_Special_Status}, {"in_Patrol", &F::in_Patrol},
                                {"is_Attacking", &F::is_Attacking}, {"in_Attack_Cooldown", &F::in_Attack_Cooldown}})
        c.property(name, member);
    c.property("Overlaps_Number", &F::Overlaps_Number);
    for (auto [name, member] : {std::pair{"is_see_enemy", &F::is_see_enemy}, {"in_Alert", &F::in_Alert},
                                {"in_Attacking", &F::in_Attacking}, {"in_Dizzy", &F::in_Dizzy}})
        c.property(name, member);
    for (auto [name, member] : {std::pair{"Discover_time", &F::Discover_time},
                                {"Discover_time_fix_m", &F::Discover_time_fix_m},
                                {"Discover_Time_Left", &F::Discover_Time_Left}, {"Dizzy_Time_Left", &F::Dizzy_Time_Left}})
        c.property(name, member);
    c.method("get_dizzy", &F::get_dizzy, CALL_SCRIPT);
    c.method("exit_dizzy", &F::exit_dizzy, CALL_SCRIPT);
    c.method("show_discover_mark", &F::show_discover_mark, CALL_SCRIPT);
    c.method("show_alert_mark", &F::show_alert_mark, CALL_SCRIPT);
    c.method("show_feal_mark", &F::show_feal_mark, CALL_SCRIPT);
    c.signal("discover_gunshots", &F::signal_discover_gunshots);
    c.signal("get_dizzy", &F::signal_get_dizzy);
    c.method("fly", &F::fly, CALL_SCRIPT);
    c.method("stay", &F::stay, CALL_SCRIPT);
    c.method("go_sleep", &F::go_sleep, CALL_SCRIPT);
    c.method("awake", &F::awake, CALL_SCRIPT);
    c.method("attack", &F::attack, CALL_SCRIPT);
    c.method("attack_hurt", &F::attack_hurt, CALL_SCRIPT);
    c.property("Health", &F::Health);
    c.property("Current_Health", &F::Current_Health);
    c.property("Speedup", &F::Speedup);
    c.property("Fly_Speed", &F::Fly_Speed);
    c.property("Force_Strength", &F::Force_Strength);
    c.property("Covered_in_Shit", &F::Covered_in_Shit);
    c.property("is_Invisible", &F::is_Invisible);
    c.property("Invisible_Detect_Area_Num", &F::Invisible_Detect_Area_Num);
    c.method("smoke_hide", &F::smoke_hide, CALL_SCRIPT);
    c.method("smoke_show", &F::smoke_show, CALL_SCRIPT);
    c.method("invisible_hide", &F::invisible_hide, CALL_SCRIPT);
    c.method("invisible_show", &F::invisible_show, CALL_SCRIPT);
    c.signal("invisible_show", &F::signal_invisible_show);
    c.signal("invisible_hide", &F::signal_invisible_hide);
    c.method("set_character_slow", &F::set_character_slow, CALL_SCRIPT);
    c.method("set_character_normal_speed", &F::set_character_normal_speed, CALL_SCRIPT);
    c.method("push_right", &F::push_right, CALL_SCRIPT);
    c.method("push_left", &F::push_left, CALL_SCRIPT);
    c.method("show_enemy_infrared_mark", &F::show_enemy_infrared_mark, CALL_SCRIPT);
    c.method("hide_enemy_infrared_mark", &F::hide_enemy_infrared_mark, CALL_SCRIPT);
    c.property("has_Showed_Infrared_Mark", &F::has_Showed_Infrared_Mark);
    c.property("in_Trampled", &F::in_Trampled);
    c.property("is_Client_Character", &F::is_Client_Character);
    c.property("Buff_List", &F::Buff_List);
    c.method("fall_down", &F::fall_down, CALL_SCRIPT);
    c.method("update_Aim", &F::update_Aim, CALL_SCRIPT);
}

void Fly_Enemy_Basic::_ready() {
    KinematicBody::_ready();
    Current_Health = Health;
    // Both caps are worked out once, here: 6.2 units/s * 32 = 198.4 px/s. Fly_Speed must be set
    // before this runs; a later change leaves the caps as they are.
    Max_Fly_Speed = Original_Max_Fly_Speed = Fly_Speed * Unit;
    start_stealth();
    if (Node* temperature = get_node_or_null("Temperature_System")) Temperature_System = temperature->get_instance_id();
    Visual = dynamic_cast<game::Visual*>(get_node_or_null("Visual"));
    Wall_Detect = dynamic_cast<Node2D*>(get_node_or_null("Wall_Detect"));
    if (!Wall_Detect) return;
    for (const auto& [dir, name] : Dir_Ray_Names)
        if (auto* ray = dynamic_cast<RayCast*>(Wall_Detect->get_node_or_null(name))) Dir_Ray_Map[dir] = ray;
}

bool Fly_Enemy_Basic::ray_hits(All_Patrol_Dir dir) const {
    auto it = Dir_Ray_Map.find(dir);
    return it != Dir_Ray_Map.end() && it->second->is_colliding();
}

void Fly_Enemy_Basic::fly() {
    Friction = false;
    // The diagonals of Patrol_Dir_Map are 1.41 long, and fly_velocity() multiplies Fly_Dir by the
    // speed, so a raw (1, 1) at the 198.4 cap would fly at about 281 px/s. Set Fly_Dir before
    // calling this.
    Fly_Dir = Fly_Dir.normalized();
}

void Fly_Enemy_Basic::stay() { Friction = true; }

void Fly_Enemy_Basic::get_dizzy(double time) {
    signal_get_dizzy.emit(time);
    is_Falling = true;
}

// Also clears can_Push and in_Special_Status, which get_dizzy() does not set, and puts the
// friction strength back to 0.2. Friction itself stays, so a flier that was braking goes on
// braking.
void Fly_Enemy_Basic::exit_dizzy() {
    if (auto* mark = dynamic_cast<CanvasItem*>(get_node_or_null("Dizzy"))) mark->hide();
    can_Push = false;
    in_Special_Status = false;
    is_Falling = false;
    Friction_strength = NORMAL_FRICTION;
}

void Fly_Enemy_Basic::fly_velocity() {
    Gravity = 0;
    if (Dircetion > 0) face_to_right();
    else face_to_left();
    // The bite's animation also clears is_Attacking, so cutting it short with "Fly" could leave
    // the flag set.
    if (!is_Attacking) play_state("Fly");
    // Only the length of the old velocity is kept, so a new Fly_Dir turns the flier at once at
    // full speed. From rest, unhindered, it gains 10 px/s a step: 190 after 19 steps, then min()
    // holds step 20 at 198.4. Braking instead takes a fifth away each step: 100, 80, 64.
    if (!Friction) Velocity = Fly_Dir * std::min(Velocity.length() + Speedup, Max_Fly_Speed);
    else Velocity -= Velocity * Friction_strength;
}

void Fly_Enemy_Basic::fall_velocity() {
    Gravity = FALL_GRAVITY;
    play_state("dizzy");
    if (Friction) Velocity.x -= Velocity.x * Friction_strength;
}

void Fly_Enemy_Basic::flight_step() {
    // Sleep outranks falling and flying. Velocity and Force are left untouched, so a knock-back
    // taken asleep is applied on the first step after waking.
    if (is_Sleep) return play_state("Idle");
    if (is_Falling) fall_velocity();
    else fly_velocity();
    const double scale = get_tree() ? get_tree()->get_time_scale() : 1.0;
    // Gravity has to be set by fall_velocity() or fly_velocity() first. Both operands of the
    // division are ints, so 1100 / 60 gives 18, and at time scale 1 a fall gains 18 px/s each step
    // up to 1000; in flight it adds 0.
    Velocity.y = std::clamp(Velocity.y + (Gravity / 60) * scale, -700.0, 1000.0);
    if (get_position().y <= Max_Height) Velocity.y = std::max(Velocity.y, 0.0);
    else if (get_position().y >= Min_Height) return Dead();
    // Force is added to Velocity and then decays by a quarter: 200, 150, 112.5. The move's result
    // goes back into Velocity, so the next step starts from what the collisions left.
    Velocity += Force;
    Force -= Force * 0.25;
    Velocity = move_and_slide(Velocity, Vector2(0, -1), true, 4, M_PI / 3.5);
}

void Fly_Enemy_Basic::recoil_force(Vector2 dir, double power) {
    Force += dir.normalized() * power;
    // The cap is on the sum, not on the single hit: 150 to the right and then 100 more make 250,
    // cut to 200, while opposite hits cancel.
    if (Force.length() > MAX_FORCE) Force = Force.normalized() * MAX_FORCE;
}

namespace {
void set_look(Node* flier, double animation_speed, Color tint) {
    if (auto* player = dynamic_cast<AnimationPlayer*>(flier->get_node_or_null("AnimationPlayer")))
        player->set_speed_scale(animation_speed);
    if (auto* body = dynamic_cast<CanvasItem*>(flier->get_node_or_null(Fly_Enemy_Basic::BODY_SPRITE))) body->set_modulate(tint);
}
}  // namespace

void Fly_Enemy_Basic::set_character_slow() {
    // Taken from the original cap, so being chilled twice still gives 198.4 * 0.8 = 158.72 and
    // does not stack.
    Max_Fly_Speed = Original_Max_Fly_Speed * 0.8;
    set_look(this, 0.5, COLD_TINT);
}

// Dung keeps its own tint on the body.
void Fly_Enemy_Basic::set_character_normal_speed() {
    Max_Fly_Speed = Original_Max_Fly_Speed;
    if (Covered_in_Shit) {
        if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->set_speed_scale(1);
        return;
    }
    set_look(this, 1, Color(1, 1, 1, 1));
}

void Fly_Enemy_Basic::push_right(double speed) {
    Friction = false;
    // From rest with speed 50, the calls give 20, 40, 50. min() also pulls a flier already moving
    // faster to the right back to 50. The shove keeps its direction only while falling, since
    // fly_velocity() rebuilds Velocity along Fly_Dir.
    Velocity.x = std::min(Velocity.x + 2 * Speedup, speed);
    Push_right = true;
}

void Fly_Enemy_Basic::push_left(double speed) {
    Friction = false;
    Velocity.x = std::max(Velocity.x - 2 * Speedup, -speed);
    Push_right = false;
}

void Fly_Enemy_Basic::show_enemy_infrared_mark() {
    if (auto* mark = dynamic_cast<CanvasItem*>(get_node_or_null("Enemy_Infrared_Mark"))) mark->show();
    has_Showed_Infrared_Mark = true;
}

void Fly_Enemy_Basic::hide_enemy_infrared_mark() {
    if (auto* mark = dynamic_cast<CanvasItem*>(get_node_or_null("Enemy_Infrared_Mark"))) mark->hide();
    has_Showed_Infrared_Mark = false;
}

}  // namespace ff::game
