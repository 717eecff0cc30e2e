// What the enemy notices and what is done to it: its facing and the cliff
// under its toes each physics step, its marks and voices, dazes, falls,
// shocks and trampling, fear, ladders, smoke and darkness, and what its body
// area "BodyArea" meets (smoke, reveal areas, gunshot circles, comrades).
#include <algorithm>
#include <cmath>

#include "engine/physics/RayCast.h"
#include "engine/core/Rng.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/CanvasItem.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Enemy.h"
#include "game/Character/Visual.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Emoji_System.h"

namespace ff::game {

namespace L = Collision_Layers;

namespace {
constexpr double FALLEN_FRICTION = 0.02;
constexpr double FALL_DIZZY_SECONDS = 4;
// One discovery in four, and one alert in three, is told by a line instead of a mark.
constexpr int DISCOVER_LINE_ODDS = 4;
constexpr int ALERT_LINE_ODDS = 3;

AnimationPlayer* player_of(Node* owner, const char* name) {
    return dynamic_cast<AnimationPlayer*>(owner->get_node_or_null(name));
}

bool one_in(int odds) { return Rng::global().randi_range(1, odds) == 1; }
}  // namespace

// ---- each physics step ---------------------------------------------------------------

void Character_Enemy::cliff_step() {
    auto* foot = dynamic_cast<RayCast*>(get_node_or_null("Under_Foot_Detect"));
    is_on_Cliff = on_Floor && foot && !foot->is_colliding();
}

void Character_Enemy::face_step() {
    if (follow_aim()) turn_to_direction();
}

// False with the aim straight above or below: the side stays as it was.
bool Character_Enemy::follow_aim() {
    const double dx = Aim.x - get_global_position().x;
    if (dx == 0) return false;
    Direction = dx > 0 ? 1 : -1;
    return true;
}

// The sprites, the toes' ray, the sight and the worn equipment.
void Character_Enemy::turn_to_direction() {
    if (Direction > 0) face_to_right();
    else face_to_left();
    if (auto* foot = dynamic_cast<RayCast*>(get_node_or_null("Under_Foot_Detect"))) {
        Vector2 at = foot->get_position();
        at.x = std::abs(at.x) * Direction;
        foot->set_position(at);
    }
    if (Visual) {
        if (Direction > 0) Visual->face_to_right();
        else Visual->face_to_left();
    }
    if (auto* holder = dynamic_cast<Node2D*>(get_node_or_null("Body/BodySprite/equipment")))
        holder->set_scale({double(Direction), 1});
}

// ---- marks and voices ----------------------------------------------------------------

void Character_Enemy::hide_speech() {
    if (Node* dialogue = get_node_or_null("Enemy_Dialogue_System")) dialogue->call("hide_box");
}

void Character_Enemy::show_discover_mark() {
    hide_speech();
    if (Audio_System) Audio_System->play_discover_voice();
    if (one_in(DISCOVER_LINE_ODDS)) {
        signal_show_discover_dialogue.emit();
        return;
    }
    signal_show_discover_mark.emit();
    if (Emoji) Emoji->show_emoji("Question");
}

void Character_Enemy::show_alert_mark() {
    signal_alert.emit();
    hide_speech();
    if (one_in(ALERT_LINE_ODDS)) {
        signal_show_alert_dialogue.emit();
        if (Emoji) Emoji->fade_out();
    } else {
        signal_show_alert_mark.emit();
        if (Emoji) Emoji->show_emoji("Alert");
    }
    if (Audio_System) Audio_System->play_alert_voice();
}

void Character_Enemy::show_feal_mark() {
    signal_show_feal_mark.emit();
    if (Emoji) Emoji->show_emoji("Feal");
}

void Character_Enemy::increase_feal(int value) {
    Current_Fear_Level += value;
    signal_increase_feal.emit();
}

// ---- dazes, falls, shocks ------------------------------------------------------------

void Character_Enemy::get_dizzy(double time) {
    if (Emoji) Emoji->fade_out();
    signal_get_dizzy.emit(time);
}

void Character_Enemy::exit_dizzy() {
    AI_Character::exit_dizzy();
    in_Fall_Down = false;
}

void Character_Enemy::fall_down() {
    if (!on_Floor || in_Fall_Down) return;
    in_Fall_Down = true;
    if (auto* fall = player_of(this, "Fall_AnimationPlayer")) fall->play("Fall_Down");
    get_dizzy(FALL_DIZZY_SECONDS);
    Friction_strength = FALLEN_FRICTION;
}

void Character_Enemy::EMP_shock(double time) {
    get_dizzy(time);
    call_part(Electromagnetic, "play");
    if (auto* blink = player_of(this, "Blink_AnimationPlayer")) blink->play("EMP");
}

void Character_Enemy::trampled(Node*) {
    if (in_Trampled) return;
    hurt(1, {}, 0, 0);
    get_dizzy(Trampled_Dizzy_Time);
    auto* squash = player_of(this, "Trampled_AnimationPlayer");
    if (!squash || is_Dead) return;
    in_Trampled = true;
    squash->play("Trampled");
    spawn(end_trample());
}

Task Character_Enemy::end_trample() {
    auto* squash = player_of(this, "Trampled_AnimationPlayer");
    if (squash) co_await animation_finished(*squash);
    in_Trampled = false;
}

// ---- ladders -------------------------------------------------------------------------

void Character_Enemy::ladder_in(Node* ladder) {
    Current_Ladder = ladder ? ladder->get_instance_id() : ObjectId{};
    enter_on_ladder();
}

void Character_Enemy::ladder_out(Node*) { quit_on_ladder(); }

void Character_Enemy::quit_on_ladder() {
    is_Climbing_Ladder = false;
    set_collision_mask_bit(L::LADDER_TOP, true);
    Current_Ladder = ObjectId{};
}

// ---- stealth -------------------------------------------------------------------------

void Character_Enemy::invisible_hide() {
    if (is_Invisible) return;
    is_Invisible = true;
    signal_invisible_hide.emit();
    if (auto* fade = player_of(this, "Invisible_AnimationPlayer")) fade->play("Invisible");
    set_collision_layer_bit(L::ENEMY, false);
    set_collision_layer_bit(L::HIDDEN_ENEMY, true);
    if (Invisible_Show_Timer) Invisible_Show_Timer->stop();
    in_Exposure_Time = false;
}

// Shown, it stays visible for Invisible_Show_Time whatever the dark.
void Character_Enemy::invisible_show() {
    if (!is_Invisible) return;
    is_Invisible = false;
    signal_invisible_show.emit();
    if (auto* fade = player_of(this, "Invisible_AnimationPlayer")) fade->play("Show");
    set_collision_layer_bit(L::ENEMY, true);
    set_collision_layer_bit(L::HIDDEN_ENEMY, false);
    if (Invisible_Show_Timer) Invisible_Show_Timer->start(Invisible_Show_Time);
    in_Exposure_Time = true;
}

// ---- hearing and the body area -------------------------------------------------------

// Only a calm sentry with open eyes turns to a shot; the alert already hunt.
void Character_Enemy::discover_gunshots(Vector2 aim_pos) {
    if (!Visual || Visual->is_Disabled || in_Alert || !(in_Patrol || in_Airdrop)) return;
    Aim = aim_pos;
    Visual->face_to_target(aim_pos);
    signal_discover_gunshots.emit();
}

void Character_Enemy::on_body_area_entered(Node* area) {
    if (!area || is_Dead || enter_stealth_area(area)) return;
    auto* circle = dynamic_cast<Gunshots_Alert_Area*>(area);
    if (circle && circle->is_in_group("Gunshots_Alert_Area") && circle->Owner != get_instance_id())
        discover_gunshots(circle->get_global_position());
    detect_bullet(area, true);
}

void Character_Enemy::on_body_area_exited(Node* area) {
    if (!area) return;
    leave_stealth_area(area);
    detect_bullet(area, false);
}

// The warning area rides ahead of its bullet, so a dodge starts before the hit.
void Character_Enemy::detect_bullet(Node* area, bool entered) {
    if (Watches_Bullets == Bullet_Watch::None || !area->is_in_group("Hit_Alert_Area")) return;
    Node* bullet = area->get_parent();
    if (!bullet) return;
    const bool other_camp = Bullet::camp_of(bullet, Camp) != Camp;
    if (!entered) {
        if (other_camp) Bullet_Detected = false;
        return;
    }
    if (!is_see_enemy || !Visual || (Watches_Bullets == Bullet_Watch::Watched_Hostile && !other_camp)) return;
    if (Visual->Bullets_Watch_List.has(Variant(bullet->get_instance_id()))) Bullet_Detected = true;
}

void Character_Enemy::on_body_entered(Node* body) {
    if (body && body != this && body->is_in_group("Enemy")) ++Overlaps_Number;
}

void Character_Enemy::on_body_exited(Node* body) {
    if (body && body != this && body->is_in_group("Enemy")) Overlaps_Number = std::max(0, Overlaps_Number - 1);
}

}  // namespace ff::game
