// The adjutant on its feet: its states, its facing, its place in the
// commander's squad chain, and the magazines it drops on dry fire.
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/input/Input.h"
#include "engine/render/View.h"
#include "engine/scene/SceneTree.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Character/NPC/ChickAdjutant.h"
#include "game/Character/NPC/NPC_basic.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_Character.h"

#include <cmath>

namespace ff::game {

namespace {
constexpr const char* MAGAZINE_SCENE = "Prop/Magazine";
constexpr const char* AMMO_LINES[] = {"K_CA_Ammo_1_ChickAdjutant", "K_CA_Ammo_2_ChickAdjutant"};

}  // namespace

// Every physics frame: the state's intent, the facing, then the base's motor.
void ChickAdjutant::_physics_process(double delta) {
    state_action();
    face_step();
    movement();
    Character_basics::_physics_process(delta);
}

void ChickAdjutant::state_action() {
    switch (state) {
        case FOLLOW:
            follow_step();
            break;
        case MOVE:
            move_step();
            break;
        default:
            stay();
            break;
    }
}

// Between STAND_AT and WALK_AT it keeps what it was doing, so it does not
// stutter at the edge of its distance.
void ChickAdjutant::follow_step() {
    auto* target = object_cast<Node2D>(FollowTarget);
    if (!isFollow || !target || target == this) {
        stay();
        return;
    }
    const double distance = get_global_position().distance_to(target->get_global_position());
    if (distance > WALK_AT) walk_toward(target->get_global_position().x);
    else if (distance < STAND_AT) stay();
    const SceneTree* tree = get_tree();
    if (!tree) return;
    // The chick behind it reads its leader's aim, as it reads the commander's.
    Aim = screen_to_world(*tree, Input::get_singleton().get_mouse_position());
    const double x = get_global_position().x;
    if (Aim.x > x) Direction = 1;
    else if (Aim.x < x) Direction = -1;
}

void ChickAdjutant::move_step() {
    if (has_Arrived) {
        stay();
        return;
    }
    if (std::abs(get_global_position().x - Target_Position.x) <= ARRIVE_X) {
        stop();
        Friction_strength = NORMAL_FRICTION;
        has_Arrived = true;
        state = PATROL;
        return;
    }
    walk_toward(Target_Position.x);
}

void ChickAdjutant::walk_toward(double x) {
    if (x > get_global_position().x) {
        move_right();
        Direction = 1;
    } else {
        move_left();
        Direction = -1;
    }
}

void ChickAdjutant::face_step() {
    if (Direction == 0) return;
    const double side = Direction > 0 ? 1 : -1;
    if (side > 0) face_to_right();
    else face_to_left();
    NPC_basic::face_talk_parts(this, side);
}

void ChickAdjutant::move_to_position(Vector2 pos) {
    Target_Position = pos;
    has_Arrived = false;
    state = MOVE;
}

// ---- the squad chain ----

Character_Player_Basic* ChickAdjutant::commander() const { return object_cast<Character_Player_Basic>(Commander); }

void ChickAdjutant::enter_Follow_state(Node* commander_node) {
    auto* leader = dynamic_cast<Character_Player_Basic*>(commander_node);
    if (!leader) {
        log_warning("小鸡副官没有可跟随的指挥官");
        return;
    }
    if (isFollow) return;
    set_talk_area(false);
    isFollow = true;
    Commander = leader->get_instance_id();
    leader->FollowerList.push_front(Variant(static_cast<Object*>(this)));
    signal_Update_Follower_List.connect(leader, &Character_Player_Basic::update_follower_list);
    leader->signal_follower_jump.connect(this, &ChickAdjutant::follow_to_jump);
    state = FOLLOW;
    signal_Update_Follower_List.emit();
    if (Audio_System) Audio_System->play_character_sound();
    leader->signal_UI_display_notification.emit("K_Adjutant_Joins_Squad", "", "Yellow");
}

// Index 0 follows the commander, index n the member at n - 1.
void ChickAdjutant::update_FollowTarget() {
    Character_Player_Basic* leader = commander();
    if (!leader) return;
    const int64_t index = leader->FollowerList.find(Variant(static_cast<Object*>(this)));
    if (index < 0) return;
    Num = int(index);
    Object* target = index == 0 ? static_cast<Object*>(leader) : leader->FollowerList[index - 1].as_object();
    if (!target) return;
    FollowTarget = target->get_instance_id();
    target->set("Follower", Variant(get_instance_id()));
}

// It walks after its commander but never jumps after it.
void ChickAdjutant::follow_to_jump(double) {}

void ChickAdjutant::quit_Follow_state() {
    if (!isFollow) return;
    isFollow = false;
    state = PATROL;
    FollowTarget = get_instance_id();
    set_talk_area(true);
    Character_Player_Basic* leader = commander();
    if (!leader) return;
    if (leader->signal_follower_jump.is_connected(this, &ChickAdjutant::follow_to_jump))
        leader->signal_follower_jump.disconnect(this, &ChickAdjutant::follow_to_jump);
    leader->FollowerList.erase(Variant(static_cast<Object*>(this)));
    leader->signal_UI_display_notification.emit("K_Adjutant_Leaves_Squad", "", "White");
    signal_Update_Follower_List.emit();
    signal_Update_Follower_List.disconnect(leader, &Character_Player_Basic::update_follower_list);
}

// ---- dry fire ----

// No cooldown: each dry pull drops one magazine, and the newest remark
// replaces the last.
void ChickAdjutant::detect_player_ammo() {
    const Vector2 at = get_global_position() - Vector2(0, MAGAZINE_RISE);
    Global::spawn_in_scene(MAGAZINE_SCENE, at, Vector2(0, -MAGAZINE_IMPULSE), true, this);
    const char* key = AMMO_LINES[Rng::global().randi_range(0, 1)];
    if (Dialogue_System) Dialogue_System->display_dialogue_2(key, AMMO_LINE_SECONDS);
    else log_warning("小鸡副官没有对话框");
}

}  // namespace ff::game
