#include "game/Character/Enemy/Enemy_Snapping_Turtle.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Character/AI/Action_Node/Turtle_Hide.h"
#include "game/Character/Visual.h"
#include "game/Effects/Temperature_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Equipment/Equipment_Basic.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Enemy_Snapping_Turtle)

namespace {
// The hurt chain's melee type.
constexpr int MELEE_HIT = 3;
constexpr int NORMAL_HIT = 0;
// The catalogue's health of the kind.
constexpr int CATALOGUE_HP = 4;
// The length of a hiding, s.
constexpr double HIDE_SECONDS = 4;
constexpr const char* BODY_SHEET = "Picture/Character/Enemy_Snapping_Turtle/Enemy_Snapping_Turtle_Animation_body";
constexpr double HIDE_FRAME_SECONDS = 0.2;
const Vector2 STEPPED_ON{0, -1};

// The rat's flight is the turtle's shell: the same place in the tree, so
// the same reactions come before it.
void shell_in_place_of_flight(Node* turtle) {
    Node* root = turtle->get_node_or_null("AI/Selector");
    Node* flight = root ? root->get_node_or_null("Escape") : nullptr;
    if (!flight) return;
    const int at = flight->get_index();
    flight->free();
    auto* shell = hang_node<Turtle_Hide>(root, "Turtle_Hide");
    hang_timer(shell, HIDE_SECONDS, true);
    root->move_child(shell, at);
}
}  // namespace

void Enemy_Snapping_Turtle::bind(ClassInfo& c) {
    using T = Enemy_Snapping_Turtle;
    c.property("in_Turtle_Hide", &T::in_Turtle_Hide);
    c.property("Current_Action", &T::Current_Action);
    // The host's calls reach every client's copy; a repeat in the same state is harmless.
    c.method("turtle_hide", &T::turtle_hide, CALL_FROM_HOST);
    c.method("exit_turtle_hide", &T::exit_turtle_hide, CALL_FROM_HOST);
    c.signal("turtle_hide", &T::signal_turtle_hide);
    c.signal("exit_turtle_hide", &T::signal_exit_turtle_hide);
}

Node* Enemy_Snapping_Turtle::build() {
    auto* turtle = static_cast<Enemy_Snapping_Turtle*>(build_with_rat_parts(new Enemy_Snapping_Turtle(), "Enemy_Snapping_Turtle"));
    turtle->Health = CATALOGUE_HP;
    // Its tree uses no hand-held prop: it carries no prop user, and none is drawn for it.
    turtle->Has_Prop_System = false;
    turtle->ActiveProp_Upgrade_Available = false;
    turtle->Body_Sheet = BODY_SHEET;
    if (auto* body = dynamic_cast<Sprite*>(turtle->get_node_or_null("Body/BodySprite")))
        body->set_texture_path(cat(BODY_SHEET, "_idle.png"));
    if (auto* player = dynamic_cast<AnimationPlayer*>(turtle->get_node_or_null("AnimationPlayer")))
        player->add_animation("Hide", body_strip_animation("hide", 1, HIDE_FRAME_SECONDS, true));
    shell_in_place_of_flight(turtle);
    turtle->Network_Control = "Network/Network_Enemy_Turtle_Control";
    return turtle;
}

// ---- the shell ---------------------------------------------------------------------

void Enemy_Snapping_Turtle::turtle_hide() {
    if (Current_Action == Actions::in_Turtle_Hide) return;
    if (!NetWorkManager::host_decides(this, "turtle_hide")) return;
    log_info(cat(get_name(), " 缩进龟壳"));
    signal_turtle_hide.emit();
    if (Visual) Visual->is_Disabled = true;
    show_parts(false);
    stay();
    stay_Vertical();
    Current_Action = Actions::in_Turtle_Hide;
    can_Push = true;
    spawn(shut_shell());
}

void Enemy_Snapping_Turtle::exit_turtle_hide() {
    if (!in_Turtle_Hide) return;
    if (!NetWorkManager::host_decides(this, "exit_turtle_hide")) return;
    log_info(cat(get_name(), " 从龟壳里出来"));
    signal_exit_turtle_hide.emit();
    stay();
    stay_Vertical();
    Current_Action = Actions::Normal;
    Friction_strength = NORMAL_FRICTION;
    in_Turtle_Hide = false;
    spawn(open_shell());
}

void Enemy_Snapping_Turtle::show_parts(bool on) {
    for (Node* part : {static_cast<Node*>(HandSprite), get_node_or_null("Pocket_Position"),
                       static_cast<Node*>(Helmet_Position)})
        if (auto* item = dynamic_cast<CanvasItem*>(part)) item->set_visible(on);
    show_gun(on);
}

Task Enemy_Snapping_Turtle::shut_shell() {
    co_await wait(SHELL_CLOSE_SECONDS);
    in_Turtle_Hide = true;
    Friction_strength = SHELL_FRICTION;
}

Task Enemy_Snapping_Turtle::open_shell() {
    co_await wait(SHELL_OPEN_SECONDS);
    if (Visual) Visual->is_Disabled = false;
    show_parts(true);
    can_Push = false;
}

// ---- the motor: no jump, no landing, no roll -----------------------------------------

void Enemy_Snapping_Turtle::movement() {
    on_Floor = is_on_floor();
    if (Current_Action == Actions::in_Turtle_Hide) shell_step();
    else if (on_Floor) feet_step();
    else if (is_Climbing_Ladder) ladder_climb_step();
    else fall_step();
    movement_tail();
}

void Enemy_Snapping_Turtle::shell_step() {
    snap_off();
    Velocity.x = lerp(Velocity.x, 0.0, Friction_strength);
    travel("Hide");
    fall_by_gravity();
}

// Vertical intents are not heard on the floor, except that on a ladder a
// down one lets it through the ladder's top.
void Enemy_Snapping_Turtle::feet_step() {
    snap_to_floor();
    if (Lock_Move) {
        Velocity.x = 0;
        travel("Idle");
    } else {
        walk_on_ground();
    }
    if (is_Climbing_Ladder && Move_Dir_V == Dir_V_Map::Down) set_collision_mask_bit(Collision_Layers::LADDER_TOP, false);
    fall_by_gravity();
}

void Enemy_Snapping_Turtle::ladder_climb_step() {
    snap_off();
    climb();
}

void Enemy_Snapping_Turtle::fall_step() {
    snap_off();
    travel("Fall");
    air_drift();
    fall_by_gravity();
}

// ---- feet and blows --------------------------------------------------------------------

// The shut shell hurts who lands on it and only squashes; open, it is trampled as any enemy.
void Enemy_Snapping_Turtle::trampled(Node* body) {
    if (!in_Turtle_Hide) {
        Enemy_Wolf::trampled(body);
        return;
    }
    if (in_Trampled || is_Dead) return;
    if (auto* trampler = class_cast<Character_basics>(body)) trampler->hurt(SHELL_TRAMPLE_POWER, STEPPED_ON, NORMAL_HIT, 1);
    auto* squash = dynamic_cast<AnimationPlayer*>(get_node_or_null("Trampled_AnimationPlayer"));
    if (!squash) return;
    in_Trampled = true;
    squash->play("Trampled");
    spawn(end_trample());
}

// Every blow frightens it; the shell takes its share, and a hit that does
// no harm still knocks it back and stops it for a step.
void Enemy_Snapping_Turtle::hurt_normal(int Power, Vector2 Direction, int type, double force) {
    if (is_Dead || !hit_is_usable(Power, Direction, type)) return;
    increase_feal(1);
    Hurt_Power = Power;
    hide_speech();
    Deadimpulse.x = DEAD_IMPULSE_X * Direction.x;
    shell_guard(Direction);
    if (is_burning()) exit_turtle_hide();
    hit_shell_by_type(Power, type);
    if (is_Dead) return;
    after_hit(Direction, force, DISCOVER_TICKS_PER_HIT, DIZZY_TICKS_PER_HIT);
    // A fifth of a step adds no whole step: the stiffness ends at the next one.
    enter_stiff(0);
}

// Its back is all shell, and so is the rest of it while shut.
void Enemy_Snapping_Turtle::shell_guard(Vector2 dir) {
    const bool behind = hit_from_behind(dir);
    if (behind) turn_to_blow(dir);
    if (behind || in_Turtle_Hide) Hurt_Power = std::max(0, Hurt_Power - SHELL_GUARD);
}

void Enemy_Snapping_Turtle::hit_shell_by_type(int Power, int type) {
    if (type != MELEE_HIT || !is_Armed) {
        hit_by_type(Power, type);
        return;
    }
    Hurt_Power = std::min(MELEE_ON_ARMOUR, Power);
    if (auto* armour = dynamic_cast<Equipment_Basic*>(first_armour())) armour->hurt(Hurt_Power);
}

bool Enemy_Snapping_Turtle::is_burning() const {
    auto* temperature = object_cast<game::Temperature_System>(Temperature_System);
    return temperature && temperature->is_Burning;
}

}  // namespace ff::game
