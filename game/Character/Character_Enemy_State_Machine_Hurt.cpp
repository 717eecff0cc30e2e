// What is done to the state-machine enemy: the hurt chain, dazes, shocks,
// trampling, fear, heat and cold, healing, death, its equipment by points
// and what its "BodyArea" meets (ladder pieces, smoke, gunshot circles,
// comrades). Bullets, blasts, props and the room call these.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/physics/CollisionShape.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Enemy.h"
#include "game/Character/Character_Enemy_State_Machine.h"
#include "game/Character/DeadBody.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Character/Visual.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/Prop/Ladder.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Emoji_System.h"
#include "game/UI/NPC_HP.h"

namespace ff::game {

using FSM = Character_Enemy_State_Machine;

namespace {
constexpr int NORMAL_HIT = 0;
constexpr int ELECTRIC_HIT = 1;
constexpr int ICE_HIT = 2;
// A hit lifts the knock-back this much and cuts a running wait by a second.
constexpr double HIT_LIFT = 0.8;
constexpr double HIT_CUTS_WAIT = 1;
constexpr double DEAD_IMPULSE_X = 200;
constexpr double TRAMPLE_DIZZY_SECONDS = 2;
constexpr double FROZEN_FRICTION = 0.02;
constexpr double LADDER_REST_SECONDS = 5;
constexpr int SMOKE_ALPHA = 150;

int sign(double v) { return (v > 0) - (v < 0); }

AnimationPlayer* player_of(Node* owner, const char* name) {
    return dynamic_cast<AnimationPlayer*>(owner->get_node_or_null(name));
}
}  // namespace

// ---- the hurt chain ------------------------------------------------------------------

void FSM::hurt(int Power, Vector2 Direction, int type, double force) {
    if (state == DEAD || is_Dead || !hit_is_sane(Power, Direction, type, force)) return;
    hide_speech();
    backstab(Power, Direction);
    hit_by_type(Power, type);
    if (HP_UI) {
        HP_UI->show();
        HP_UI->update_HP(Current_Health);
    }
    if (Current_Health <= 0) {
        Deadimpulse.x = DEAD_IMPULSE_X * Direction.x;
        Dead();
        return;
    }
    if (auto* blink = player_of(this, "Blink_AnimationPlayer")) blink->play("blink");
    shorten_state_timer();
    if (state != DISABLE) Force += Vector2{Direction.x, Direction.y - HIT_LIFT} * (Force_Strength * force);
    can_Move = false;
    Stiff_Timer->start(STIFF_SECONDS);
}

// A blow travelling the way it walks came from behind: a calm patrol turns,
// and a real blow costs a point more.
void FSM::backstab(int& Power, Vector2 dir) {
    if (sign(dir.x) == 0 || sign(dir.x) != sign(Walk_Direction)) return;
    if (state == PATROL && !is_see_enemy) Walk_Direction = -Walk_Direction;
    if (Power <= 0) return;
    ++Power;
    if (Emoji) Emoji->show_fight_information("K_Backstab");
}

// Armour takes normal blows whole; electricity hurts only a body with metal;
// melee does nothing to this enemy.
void FSM::hit_by_type(int Power, int type) {
    switch (type) {
        case NORMAL_HIT:
            if (!is_Armed) {
                lose_health(Power);
            } else if (auto* armour = Equip_Manager ? Equip_Manager->first_armour_on_head() : nullptr) {
                armour->hurt(Power);
            }
            return;
        case ELECTRIC_HIT:
            if (Metal_Level < 1) return;
            lose_health(Power);
            if (Emoji) Emoji->show_fight_information("K_Electric_Damage");
            return;
        case ICE_HIT: Current_Health -= Power; return;
        default: return;
    }
}

void FSM::lose_health(int Power) {
    Current_Health -= Power;
    play_bleeding_sound();
}

// A hit hastens a discovery in progress and shortens a daze, and thaws the frozen.
void FSM::shorten_state_timer() {
    const bool hastens = state == DISCOVER && is_see_enemy;
    if (!hastens && state != DIZZY) return;
    start_state_timer(Timer_State.c_str(), State_Timer->get_time_left() - HIT_CUTS_WAIT);
    if (state == DIZZY && frozen()) thaw();
}

void FSM::thaw() {
    call_part(Temperature_System, "unfreeze");
    Friction_strength = NORMAL_FRICTION;
}

void FSM::recoil_force(Vector2 dir, double power) { Force += dir.normalized() * power; }

// Smoke only dims it: its own sight and shots carry on.
void FSM::smoke_hide() {
    Character_basics::smoke_hide();
    set_body_alpha(SMOKE_ALPHA);
}

void FSM::smoke_show() {
    Character_basics::smoke_show();
    if (!in_Smoke_Hide) set_body_alpha(255);
}

void FSM::restore_health(int value) {
    Current_Health = std::min(Health, Current_Health + std::max(0, value));
    if (HP_UI) HP_UI->update_HP(Current_Health);
}

// ---- dazes, shocks, trampling --------------------------------------------------------

void FSM::get_dizzy(double time) {
    if (state == DEAD || !(time > 0)) return;
    Dizzy_Time += time;
    if (state == DIZZY && !frozen()) start_state_timer("Dizzy", Dizzy_Time);
    else change_state(DIZZY);
}

void FSM::EMP_shock(double time) {
    get_dizzy(time);
    call_part(Electromagnetic, "play");
    if (auto* blink = player_of(this, "Blink_AnimationPlayer")) blink->play("EMP");
}

void FSM::trampled(Node*) {
    if (in_Trampled || state == DEAD) return;
    get_dizzy(TRAMPLE_DIZZY_SECONDS);
    auto* squash = player_of(this, "Trampled_AnimationPlayer");
    if (!squash) return;
    in_Trampled = true;
    squash->play("Trampled");
    spawn(end_trample());
}

Task FSM::end_trample() {
    auto* squash = player_of(this, "Trampled_AnimationPlayer");
    if (squash) co_await animation_finished(*squash);
    in_Trampled = false;
}

// ---- fear, heat, cold ----------------------------------------------------------------

void FSM::increase_feal(int value) {
    if (state != PATROL && state != ALERT && state != DISCOVER) return;
    Current_Fear_Level += value;
    if (Current_Fear_Level >= Max_Fear_Level) change_state(ESCAPE);
}

void FSM::increase_temperature(int value) {
    Character_basics::increase_temperature(value);
    if (burning()) change_state(BURN);
}

void FSM::reduce_temperature(int value) {
    Character_basics::reduce_temperature(value);
    if (!frozen()) return;
    change_state(DIZZY);
    freeze_if_dizzy();
}

// Ice holds it still and sliding until a hit breaks it.
void FSM::freeze_if_dizzy() {
    if (state != DIZZY) return;
    show_stars(false);
    State_Timer->stop();
    set_animation_tree(false);
    Friction_strength = FROZEN_FRICTION;
}

// ---- death ---------------------------------------------------------------------------

void FSM::Dead() {
    if (is_Dead) return;
    is_Dead = true;
    WeaponAvailable = false;
    signal_character_dead.emit();
    leave(states(state));
    state = DEAD;
    State_Timer->stop();
    play_bleeding_sound();
    if (Body_Sprite) Body_Sprite->set_shader_param("active", Variant(false));
    frighten_watchers();
    leave_corpse();
    if (Has_Weapon_System) call_part(Gun, "dead");
    if (GameData* data = GameData::get()) {
        data->add_kill_num(1);
        data->add_beast_card_num(Enemy_Level);
    }
    if (Global* global = Global::get()) global->play_enemy_hit(get_global_position());
    queue_free();
}

// Every comrade that had it in sight loses heart, whichever controller drives it.
void FSM::frighten_watchers() {
    for (const Variant& v : Feal_Effect_Array) {
        auto* watcher = object_cast<Node>(v.as_object_id());
        if (watcher && watcher != this && !watcher->is_queued_for_deletion())
            watcher->call("increase_feal", Array{Variant(int64_t(1))});
    }
}

void FSM::leave_corpse() {
    auto* corpse = dynamic_cast<DeadBody*>(
        Global::spawn_in_scene("Character/DeadBody", get_global_position(), Deadimpulse, true, this));
    if (corpse) corpse->set_deadbody(Deadbody_Tex, Audio_System ? Audio_System->Die_Voice_ID : 0);
}

// ---- equipment by points -------------------------------------------------------------

// The tree enemy's passes, but each row is fitted at once and the warhead last, on the gun.
void FSM::upgrade_equipment() {
    log_info(cat(get_name(), " 升级点数 ", Equipment_Point));
    Warhead_Information = Dictionary();
    for (const Variant& v : Character_Enemy::choose_equipment_rows(Character_Enemy::slots_of(*this))) {
        const Dictionary row = v.as_dictionary();
        if (Character_Enemy::slot_kind_of(row) == "Warhead") Warhead_Information = row;
        else equip_row(row);
    }
    if (!Warhead_Information.empty()) equip_row(Warhead_Information);
}

// The equip manager logs each fitting and fits a warhead on the gun a frame
// later, once the gun just added stands in its slot.
void FSM::equip_row(const Dictionary& row) {
    const String index = row.get("Prop_Index", "").as_string();
    if (!Equip_Manager || !Equip_Manager->equip_prop(index))
        log_warning(cat(get_name(), " 无法装备道具 ", index, "，跳过"));
}

// ---- what the body area meets --------------------------------------------------------

void FSM::on_body_area_entered(Node* area) {
    if (!area || is_Dead || enter_stealth_area(area)) return;
    if (area->get_name() == "Ladder_Area") ladder_in(area->get_parent());
    else hear_gunshot(area);
}

void FSM::on_body_area_exited(Node* area) {
    if (!area || leave_stealth_area(area)) return;
    if (area->get_name() == "Ladder_Area") ladder_out(area->get_parent());
}

// A calm patrol turns to another's shot and goes to look.
void FSM::hear_gunshot(Node* area) {
    auto* circle = dynamic_cast<Gunshots_Alert_Area*>(area);
    if (!circle || !circle->is_in_group("Gunshots_Alert_Area") || circle->Owner == get_instance_id()) return;
    if (!is_Activated || state != PATROL) return;
    const Vector2 at = circle->get_global_position();
    Walk_Direction = at.x >= get_global_position().x ? 1 : -1;
    if (Visual) Visual->face_to_target(at);
    change_state(DISCOVER);
}

void FSM::on_body_entered(Node* body) {
    if (body && body != this && body->is_in_group("Enemy")) ++Overlaps_Number;
}

void FSM::on_body_exited(Node* body) {
    if (body && body != this && body->is_in_group("Enemy")) Overlaps_Number = std::max(0, Overlaps_Number - 1);
}

// ---- ladders -------------------------------------------------------------------------

void FSM::ladder_in(Node* piece) {
    if (!piece) return;
    Ladder_List.push_back(Variant(piece->get_instance_id()));
    Current_Ladder = piece->get_instance_id();
    if (state == ON_LADDER && !Ladder_go_up && piece->get("is_bottom_Ladder").as_bool()) {
        change_state(PATROL);
        return;
    }
    if (state == PATROL && available_to_ladder && one_in(2)) take_ladder(piece);
}

void FSM::take_ladder(Node* piece) {
    auto* at = dynamic_cast<Node2D*>(piece);
    Ladder_pos_X = at ? at->get_global_position().x : get_global_position().x;
    in_Ladder_position = false;
    if (piece->get("is_top_Ladder").as_bool()) Ladder_go_up = false;
    else if (piece->get("is_bottom_Ladder").as_bool()) Ladder_go_up = true;
    else Ladder_go_up = one_in(2);
    change_state(ON_LADDER);
}

void FSM::ladder_out(Node* piece) {
    if (piece) Ladder_List.erase(Variant(piece->get_instance_id()));
    if (!Ladder_List.empty()) return;
    Current_Ladder = ObjectId{};
    if (state == ON_LADDER) change_state(PATROL);
}

// Off the ladder it leaves ladders alone for a while, or it would climb straight back.
void FSM::leave_ladder() {
    is_Climbing_Ladder = false;
    in_Ladder_position = false;
    set_collision_mask_bit(Collision_Layers::LADDER_TOP, true);
    available_to_ladder = false;
    Ladder_Timer->start(LADDER_REST_SECONDS);
}

}  // namespace ff::game
