// The cat's swing: the steps its attack animation calls, the cuts of the
// hurt window and what the blade does to the blades, bullets and shields it meets.
#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/scene/CanvasItem.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/AnimationTree.h"
#include "game/Character/Enemy/Ninja_Cat/Ninja_Cat.h"
#include "game/Effects/Temperature_System.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Sound/Sound_Character.h"

#include <algorithm>
#include <cmath>

namespace ff::game {

namespace {
void set_area_shape(Area* area, bool on, bool at_once) {
    auto* shape = area ? dynamic_cast<CollisionShape*>(area->get_node_or_null("CollisionShape2D")) : nullptr;
    if (!shape) return;
    if (at_once) shape->set_disabled(!on);
    else shape->set_deferred("disabled", Variant(!on));
}

void erase_body(Array& list, Node* body) {
    if (body) list.erase(Variant(body->get_instance_id()));
}
}  // namespace

// Asked on every AI tick it fires: a running swing goes on, only attack_finish ends it.
void Ninja_Cat::attack() {
    signal_attack.emit();
    if (Current_Action == Actions::Normal) swing_state_ = is_on_floor() ? "Attack" : "Attack 2";
    Current_Action = Actions::Attack;
    invisible_show();
    if (effect_) effect_->show();
}

void Ninja_Cat::play_attack_voice() {
    play_effect(ATTACK_VOICE);
    play_effect(ATTACK_SOUND);
}

// A client's copy only shows the swing: the host decides what the blade
// meets and relays the parry's spark.
void Ninja_Cat::detect_block_begin() {
    is_Block = false;
    cut_this_swing_.clear();
    if (!NetWorkManager::is_client()) set_blade(true, true);
    in_Block_State = true;
}

void Ninja_Cat::attack_on() { in_Attack_Hurt = true; }

// The hurt window closes with the blade, so the next swing's block window cuts nobody.
void Ninja_Cat::attack_off() {
    set_blade(false, false);
    Attack_Hurt_Body_List.clear();
    in_Attack_Hurt = false;
}

// The swing's state is left at once, so a swing asked for before the
// motor's next step plays it from the start.
void Ninja_Cat::attack_finish() {
    signal_attack_finish.emit();
    Current_Action = Actions::Normal;
    travel("Idle");
}

void Ninja_Cat::attack_hurt(Node* body) {
    auto* target = dynamic_cast<Character_basics*>(body);
    if (!target) return;
    target->hurt(Power, {is_face_to_right ? 1.0 : -1.0, 0}, CUT_TYPE, CUT_FORCE);
}

// The tree off leaves its player running, so the swing's animation is
// stopped too: a frozen cat calls none of the swing's steps.
void Ninja_Cat::interrupt_attack() {
    if (auto* tree = dynamic_cast<AnimationTree*>(get_node_or_null("AnimationTree"))) {
        tree->set_active(false);
        if (AnimationPlayer* player = tree->get_animation_player()) player->stop();
    }
    set_blade(false, false);
    set_area_shape(detect_, false, false);
    detect_off_ = true;
    Attack_Hurt_Body_List.clear();
    in_Block_State = false;
    in_Attack_Hurt = false;
    if (effect_) effect_->hide();
}

bool Ninja_Cat::spark_fits(Vector2 pos) const {
    return pos.is_finite() && pos.distance_to(get_global_position()) <= SPARK_REACH;
}

bool Ninja_Cat::remote_call_accepted(const String& method, const Array& args, int sender) const {
    if (method != "generate_sword_spark" || args.empty() || spark_fits(args[0].as_vector2()))
        return Character_Enemy::remote_call_accepted(method, args, sender);
    log_warning(cat("来自玩家", sender, " 的 generate_sword_spark 被拒绝(", get_name(), "): 刀光火花位置无效"));
    return false;
}

// A parry's spark, also run on the clients' cats by the host's control node.
void Ninja_Cat::generate_sword_spark(Vector2 pos) {
    if (!spark_fits(pos)) {
        log_warning(cat(get_name(), " 收到无效的刀光火花位置，丢弃"));
        return;
    }
    signal_generate_sword_spark.emit(pos);
    play_effect(SPARK_SOUND);
    if (Global* global = Global::get()) global->instance_effect(Sword_Spark_Path, pos);
}

void Ninja_Cat::reduce_temperature(int value) {
    Character_Enemy::reduce_temperature(value);
    if (is_frozen()) interrupt_attack();
}

bool Ninja_Cat::is_frozen() const {
    auto* temperature = object_cast<game::Temperature_System>(Temperature_System);
    return temperature && temperature->is_Frozen;
}

// ---- each physics frame ------------------------------------------------------------

void Ninja_Cat::cut_step() {
    if (!in_Attacking || !in_Attack_Hurt || is_Block || is_Dead) return;
    const Array listed = Attack_Hurt_Body_List.duplicate(false);
    Attack_Hurt_Body_List.clear();
    for (int64_t i = 0; i < listed.size(); ++i) {
        const ObjectId id = listed[i].as_object_id();
        if (std::find(cut_this_swing_.begin(), cut_this_swing_.end(), id) != cut_this_swing_.end()) continue;
        cut_this_swing_.push_back(id);
        attack_hurt(object_cast<Node>(id));
    }
}

// A thaw by a hit never passes the slowing's end, and a fighting cat's tree
// hands its slot to no node that would end the freeze, so the cat looks for
// itself: thawed, its reach and its animations come back and the cut-short
// swing plays again. Dead, they stay off.
void Ninja_Cat::rearm_detect_step() {
    if (!detect_off_ || is_Dead || is_frozen()) return;
    detect_off_ = false;
    set_area_shape(detect_, true, false);
    if (auto* tree = dynamic_cast<AnimationTree*>(get_node_or_null("AnimationTree"))) tree->set_active(true);
}

// Bodies already in reach when it starts to fight count as entering then.
void Ninja_Cat::reach_step() {
    if (in_Attacking && !was_attacking_ && detect_)
        for (Node* body : detect_->get_overlapping_bodies()) on_detect_body_entered(body);
    was_attacking_ = in_Attacking;
}

void Ninja_Cat::set_blade(bool on, bool at_once) { set_area_shape(blade_, on, at_once); }

// ---- what the blade and the detect area meet ---------------------------------------

bool Ninja_Cat::hostile(const Node* node) const { return Bullet::camp_of(node, Camp) != Camp; }

// The blade is where its shape sweeps, ahead of the cat.
Vector2 Ninja_Cat::blade_midpoint(const Node2D* other) const {
    auto* sweep = blade_ ? dynamic_cast<Node2D*>(blade_->get_node_or_null("CollisionShape2D")) : nullptr;
    return ((sweep ? sweep->get_global_position() : get_global_position()) + other->get_global_position()) / 2;
}

void Ninja_Cat::on_blade_body_entered(Node* body) {
    if (is_Dead || !body || !body->is_in_group("Character") || !hostile(body)) return;
    Attack_Hurt_Body_List.push_back(body->get_instance_id());
}

void Ninja_Cat::on_blade_body_exited(Node* body) { erase_body(Attack_Hurt_Body_List, body); }

// A shield's area carries no camp: its launcher, the area's grandparent, does.
void Ninja_Cat::on_blade_area_entered(Node* area) {
    auto* other = dynamic_cast<Node2D*>(area);
    if (is_Dead || !other || other == blade_) return;
    if (other->is_in_group("Sword_Area")) {
        if (in_Block_State && hostile(other)) {
            blocked();
            generate_sword_spark(blade_midpoint(other));
        }
    } else if (other->is_in_group("Bullet")) {
        if (hostile(other)) deflect(other);
    } else if (other->is_in_group("Shield")) {
        Node* shield = other->get_parent() ? other->get_parent()->get_parent() : nullptr;
        if (shield && hostile(shield)) strike_shield(other, shield);
    }
}

void Ninja_Cat::deflect(Node2D* bullet) {
    play_effect(SPARK_SOUND);
    if (Global* global = Global::get()) global->instance_effect(Sword_Spark_Path, bullet->get_global_position());
    if (auto* shot = dynamic_cast<Bullet*>(bullet)) {
        shot->Hit_Audio = Bullet::Metal;
        shot->dead();
    }
}

void Ninja_Cat::strike_shield(Node2D* area, Node* shield) {
    if (shield->has_method("damage")) shield->call("damage", Array{int64_t(1)});
    blocked();
    play_effect(SPARK_SOUND);
    if (Global* global = Global::get()) global->instance_effect(Sword_Spark_Path, blade_midpoint(area));
}

// Thrown back away from its facing; the hurt chain takes no health for it.
void Ninja_Cat::blocked() {
    is_Block = true;
    hurt(0, {is_face_to_right ? -1.0 : 1.0, 0}, CUT_TYPE, BLOCK_FORCE);
}

void Ninja_Cat::play_effect(uint32_t id) {
    if (Audio_System) Audio_System->play_effect_sound(id);
}

void Ninja_Cat::on_detect_body_entered(Node* body) {
    if (!body || !in_Attacking || !hostile(body) || Attack_Body_List.has(Variant(body->get_instance_id()))) return;
    Attack_Body_List.push_back(body->get_instance_id());
}

void Ninja_Cat::on_detect_body_exited(Node* body) { erase_body(Attack_Body_List, body); }

}  // namespace ff::game
