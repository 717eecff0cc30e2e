// The state machine's states: what each does on entry, every physics step
// and when the state timer runs out, and burst fire on the weapon timer.
#include <cmath>

#include "engine/core/Rng.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Enemy_State_Machine.h"
#include "game/Character/Visual.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Emoji_System.h"

namespace ff::game {

using FSM = Character_Enemy_State_Machine;

namespace {
constexpr double PATROL_FIRST_WALK = 0.5;
constexpr double CROWDED_WALK = 0.3;
constexpr double REST_MIN = 2, REST_MAX = 4;
constexpr double WALK_MIN = 0.5, WALK_MAX = 1.5;
constexpr double ALERT_WAIT = 3;
constexpr double RUN_SECONDS = 5;
// A climber stands when this near the ladder's x, px.
constexpr double LADDER_REACH = 5;
constexpr int DIALOGUE_ODDS = 3;
// While burning, a step turns back at 1 of 130 draws and jumps at draws of 120 or more.
constexpr int BURN_DRAWS = 129;
constexpr int BURN_TURN = 1;
constexpr int BURN_JUMP_FROM = 120;
}  // namespace

// ---- patrol --------------------------------------------------------------------------

void FSM::enter_patrol() {
    if (Visual) Visual->reset_vision();
    aim_ahead();
    is_rest = false;
    is_patrol = true;
    walk();
    start_state_timer("Patrol", PATROL_FIRST_WALK);
}

void FSM::patrol_step() {
    look();
    aim_ahead();
    stay_Vertical();
    if (is_rest) {
        stay();
    } else if (is_on_Wall) {
        Walk_Direction = -Walk_Direction;
        walk();
    } else if (is_on_Cliff) {
        stay();
    } else {
        walk();
    }
    if (is_see_enemy) change_state(DISCOVER);
}

// A crowd of comrades keeps walking, or they would all stand in one heap.
void FSM::patrol_timeout() {
    is_patrol = false;
    if (Overlaps_Number <= 1) {
        is_rest = true;
        start_state_timer("Rest", Rng::global().randf_range(REST_MIN, REST_MAX));
        return;
    }
    if (one_in(2)) Walk_Direction = -Walk_Direction;
    is_patrol = true;
    start_state_timer("Patrol", CROWDED_WALK);
}

void FSM::rest_timeout() {
    is_rest = false;
    if (one_in(2)) Walk_Direction = -Walk_Direction;
    is_patrol = true;
    start_state_timer("Patrol", Rng::global().randf_range(WALK_MIN, WALK_MAX));
}

// ---- discover and alert --------------------------------------------------------------

void FSM::enter_discover() {
    hide_speech();
    if (one_in(DIALOGUE_ODDS)) signal_show_discover_dialogue.emit();
    else if (Emoji) Emoji->show_emoji("Question");
    start_state_timer("Discover", Discover_time);
    if (Audio_System) Audio_System->play_discover_voice();
}

void FSM::discover_step() {
    look();
    stay();
    if (Visual) aim_at(Visual->Aim);
}

void FSM::discover_timeout() {
    if (is_see_enemy) {
        change_state(ALERT);
        return;
    }
    change_state(PATROL);
    signal_show_discover_nothing_dialogue.emit();
}

void FSM::enter_alert() {
    hide_speech();
    in_Alert_wait_time = false;
    if (one_in(DIALOGUE_ODDS)) {
        signal_show_alert_dialogue.emit();
        if (Emoji) Emoji->fade_out();
    } else if (Emoji) {
        Emoji->show_emoji("Alert");
    }
    if (Audio_System) Audio_System->play_alert_voice();
}

void FSM::alert_step() {
    look();
    auto* target = Visual ? object_cast<Node2D>(Visual->Target) : nullptr;
    if (!is_see_enemy || !target) {
        aim_ahead();
        stay();
        if (!in_Alert_wait_time) {
            in_Alert_wait_time = true;
            start_state_timer("Alert", ALERT_WAIT);
        }
        return;
    }
    if (in_Alert_wait_time) {
        in_Alert_wait_time = false;
        State_Timer->stop();
    }
    alert_chase(target);
    if (can_Move) shoot();
}

// It keeps between the two distances, jumping at walls, and at cliffs toward a target not below it.
void FSM::alert_chase(Node2D* target) {
    if (Visual) aim_at(Visual->Aim);
    const Vector2 at = target->get_global_position();
    const Vector2 me = get_global_position();
    Walk_Direction = at.x >= me.x ? 1 : -1;
    Current_Distance = std::abs(at.x - me.x);
    const bool not_lower = at.y <= me.y;
    if (Current_Distance > Max_Keep_Distance) walk_toward(Walk_Direction);
    else if (Current_Distance < Min_Keep_Distance) walk_toward(-Walk_Direction);
    else stay();
    const bool walking = Move_Dir_H != Dir_H_Map::Stay;
    if (!on_Floor) {
        if (not_lower) jump();
        else stay_Vertical();
    } else if (walking && (is_on_Wall || (is_on_Cliff && not_lower))) {
        jump();
    } else {
        stay_Vertical();
    }
}

void FSM::alert_timeout() {
    in_Alert_wait_time = false;
    change_state(PATROL);
    signal_show_exit_alert_dialogue.emit();
}

// One timer runs both phases of a burst: firing, then the pause.
void FSM::shoot() {
    if (is_Rolling || is_Dead || !Weapon_Timer) return;
    if (allow_Shoot) {
        if (auto* weapons = object_cast<WeaponSystem>(Gun)) weapons->shoot();
        if (is_Shooting) return;
        is_Shooting = true;
        Weapon_Timer->start(Shoot_Duration);
    } else if (!in_Shoot_Coodown) {
        in_Shoot_Coodown = true;
        Weapon_Timer->start(Shoot_Cooldown);
    }
}

void FSM::on_weapon_timeout() {
    if (in_Shoot_Coodown) {
        in_Shoot_Coodown = false;
        allow_Shoot = true;
    } else {
        is_Shooting = false;
        allow_Shoot = false;
    }
}

// ---- ladders -------------------------------------------------------------------------

void FSM::ladder_step() {
    stay_Vertical();
    if (!in_Ladder_position && std::abs(get_global_position().x - Ladder_pos_X) > LADDER_REACH) {
        walk_toward(Ladder_pos_X > get_global_position().x ? 1 : -1);
        return;
    }
    in_Ladder_position = true;
    stay();
    if (Ladder_go_up) jump();
    else go_down();
}

// ---- dizzy, escape, burn -------------------------------------------------------------

void FSM::enter_dizzy() {
    show_stars(true);
    can_Push = !In_Operation;
    start_state_timer("Dizzy", Dizzy_Time);
    if (Emoji) Emoji->fade_out();
    show_gun(true);
}

// Ice that melted by itself (no hit broke it) lets it come round on the next step.
void FSM::dizzy_step() {
    aim_ahead();
    stay();
    if (!State_Timer->is_stopped() || frozen()) return;
    thaw();
    start_state_timer("Dizzy", 0);
}

// An enemy dazed at a machine stays out of the fight for good.
void FSM::dizzy_timeout() {
    if (In_Operation) {
        leave(DIZZY);
        state = DISABLE;
        stop();
        return;
    }
    change_state(PATROL);
}

void FSM::enter_escape() {
    in_Escape_time = true;
    if (Emoji) Emoji->show_emoji("Feal");
    start_state_timer("Escape", RUN_SECONDS);
    show_gun(false);
    Walk_Direction = -Walk_Direction;
}

void FSM::escape_step() {
    walk();
    if (is_on_Wall || is_on_Cliff) jump();
    else stay_Vertical();
}

void FSM::escape_timeout() {
    in_Escape_time = false;
    change_state(PATROL);
    Current_Fear_Level = 0;
    show_gun(true);
}

void FSM::enter_burn() {
    if (Emoji) Emoji->show_emoji("Feal");
    start_state_timer("Brun", RUN_SECONDS);
    show_gun(false);
    Walk_Direction = -Walk_Direction;
}

void FSM::burn_step() {
    const int64_t draw = Rng::global().randi_range(0, BURN_DRAWS);
    if (draw == BURN_TURN) Walk_Direction = -Walk_Direction;
    if (draw < BURN_JUMP_FROM) stay_Vertical();
    else jump();
    walk();
}

void FSM::burn_timeout() {
    change_state(PATROL);
    show_gun(true);
}

}  // namespace ff::game
