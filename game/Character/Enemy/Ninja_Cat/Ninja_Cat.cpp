#include "game/Character/Enemy/Ninja_Cat/Ninja_Cat.h"

#include "engine/physics/Area.h"
#include "engine/scene/CanvasItem.h"
#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Ninja_Cat)

void Ninja_Cat::bind(ClassInfo& c) {
    using N = Ninja_Cat;
    c.property("is_Runing", &N::is_Runing);
    c.property("WalkSpeed", &N::WalkSpeed);
    c.property("Attack_Body_List", &N::Attack_Body_List);
    c.property("Attack_Hurt_Body_List", &N::Attack_Hurt_Body_List);
    c.property("Power", &N::Power);
    c.property("Sword_Spark_Path", &N::Sword_Spark_Path);
    c.property("in_Attack_Hurt", &N::in_Attack_Hurt);
    c.property("in_Block_State", &N::in_Block_State);
    c.property("is_Block", &N::is_Block);
    // The host runs the swings; its control node relays these to the clients' cats.
    c.method("change_run_state", &N::change_run_state, CALL_FROM_HOST);
    c.method("attack", &N::attack, CALL_FROM_HOST);
    c.method("attack_finish", &N::attack_finish, CALL_FROM_HOST | CALL_ANIMATION);
    c.method("generate_sword_spark", &N::generate_sword_spark, CALL_FROM_HOST);
    for (auto [name, step] : {std::pair{"play_attack_voice", &N::play_attack_voice},
                              {"detect_block_begin", &N::detect_block_begin}, {"attack_on", &N::attack_on},
                              {"attack_off", &N::attack_off}})
        c.method(name, step, CALL_SCRIPT | CALL_ANIMATION);
    c.method("interrupt_attack", &N::interrupt_attack, CALL_SCRIPT);
    c.method("attack_hurt", &N::attack_hurt, CALL_SCRIPT);
    c.signal("change_run_state", &N::signal_change_run_state);
    c.signal("attack", &N::signal_attack);
    c.signal("attack_finish", &N::signal_attack_finish);
    c.signal("generate_sword_spark", &N::signal_generate_sword_spark);
}

// The tree's nodes tell the kinds apart by Name.
Ninja_Cat::Ninja_Cat() {
    Name = "Ninja_Cat";
    Has_Weapon_System = false;
    Initial_Weapon = "";
    Watches_Bullets = Bullet_Watch::Watched_Hostile;
    Trampled_Dizzy_Time = 1;
}

void Ninja_Cat::_ready() {
    Character_Enemy::_ready();
    blade_ = dynamic_cast<Area*>(get_node_or_null("Attack_Area"));
    detect_ = dynamic_cast<Area*>(get_node_or_null("Attack_Detect_Area"));
    effect_ = dynamic_cast<CanvasItem*>(get_node_or_null("Attack_Effect"));
    if (blade_) {
        blade_->signal_body_entered.connect(this, &Ninja_Cat::on_blade_body_entered);
        blade_->signal_body_exited.connect(this, &Ninja_Cat::on_blade_body_exited);
        blade_->signal_area_entered.connect(this, &Ninja_Cat::on_blade_area_entered);
    }
    if (detect_) {
        detect_->signal_body_entered.connect(this, &Ninja_Cat::on_detect_body_entered);
        detect_->signal_body_exited.connect(this, &Ninja_Cat::on_detect_body_exited);
    }
    set_blade(false, true);
    signal_character_dead.connect(this, &Ninja_Cat::interrupt_attack);
}

void Ninja_Cat::_physics_process(double delta) {
    Character_Enemy::_physics_process(delta);
    reach_step();
    cut_step();
    rearm_detect_step();
}

void Ninja_Cat::change_run_state(bool flag) {
    is_Runing = flag;
    signal_change_run_state.emit(flag);
}

// Its blade reaches only so far: it looks just ahead, at its own middle.
void Ninja_Cat::aim_default() {
    const Vector2 at = get_global_position();
    Aim = {at.x + AIM_AHEAD * Direction, at.y - BODY_SIZE.y / 2};
}

// ---- facing and the motor ---------------------------------------------------------

void Ninja_Cat::face_to_right() {
    if (Body_Sprite) Body_Sprite->set("flip_h", Variant(false));
    is_face_to_right = true;
}

void Ninja_Cat::face_to_left() {
    if (Body_Sprite) Body_Sprite->set("flip_h", Variant(true));
    is_face_to_right = false;
}

// A swing keeps the side it began on, while Direction still follows the aim.
void Ninja_Cat::turn_to_direction() {
    if (Current_Action == Actions::Attack) return;
    Character_Enemy::turn_to_direction();
    for (const char* part : {"Attack_Area", "Attack_Detect_Area", "Attack_Effect"})
        if (auto* node = dynamic_cast<Node2D*>(get_node_or_null(part))) node->set_scale({double(Direction), 1});
}

void Ninja_Cat::movement() {
    if (Current_Action == Actions::Normal) {
        if (is_Climbing_Ladder && Move_Dir_H != Dir_H_Map::Stay) Push_right = Move_Dir_H == Dir_H_Map::Right;
        Character_basics::movement();
        return;
    }
    swing_step();
    movement_tail();
}

// Swinging, it slides to a stop and only falls.
void Ninja_Cat::swing_step() {
    on_Floor = is_on_floor();
    snap_off();
    Velocity.x += (0 - Velocity.x) * Friction_strength;
    travel(swing_state_);
    fall_by_gravity();
}

// ---- stealth ----------------------------------------------------------------------

// Smoke never hides it, it only shows it faintly.
void Ninja_Cat::smoke_hide() {
    in_Smoke_Hide = true;
    set_body_alpha(SMOKE_ALPHA);
}

// The shared stealth rule hides whatever smoke holds; the cat it hides only
// as it would outside the smoke, in the dark unless shown for a while.
void Ninja_Cat::invisible_hide() {
    if (in_Smoke_Hide) {
        const Global* global = Global::get();
        const bool dark_here = global && global->is_Night && Invisible_Detect_Area_Num <= 0;
        if (!dark_here || in_Exposure_Time || Covered_in_Shit) return;
    }
    Character_Enemy::invisible_hide();
}

void Ninja_Cat::smoke_show() {
    if (!Smoke_Array.empty() || !in_Smoke_Hide) return;
    in_Smoke_Hide = false;
    set_body_alpha(255);
}

}  // namespace ff::game
