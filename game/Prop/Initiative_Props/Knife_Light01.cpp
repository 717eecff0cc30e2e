/*
 * Drives a melee stab from method keys in an animation. play clears the target list and starts
 * "Attack", whose keys call detect_block_begin, attack_begin and attack_end in that order.
 * Characters touched are only collected in Attack_Body_List; _physics_process hurts them while
 * hitting_ is set and is_Block is not. Contacts with blades and shields can end in blocked_by,
 * which sets is_Block until the next stab's first key clears it. Owner is kept as an id and
 * resolved with a null check at each use.
 */
#include "game/Prop/Initiative_Props/Knife_Light01.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Sound/Sound_Character.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Knife_Light01)

void Knife_Light01::bind(ClassInfo& c) {
    using K = Knife_Light01;
    c.property("Owner", &K::Owner);
    c.property("Camp", &K::Camp);
    c.property("Melee_System", &K::Melee_System);
    c.property("is_face_to_right", &K::is_face_to_right);
    c.property("Attack_Power", &K::Attack_Power);
    c.property("Attack_Body_List", &K::Attack_Body_List);
    c.property("in_Block_State", &K::in_Block_State);
    c.property("is_Block", &K::is_Block);
    c.property("Sword_Spark", &K::Sword_Spark);
    c.method("play", &K::play, CALL_SCRIPT);
    c.method("cancel", &K::cancel, CALL_SCRIPT);
    c.method("interrupt", &K::interrupt, CALL_SCRIPT);
    // attack_animation keys these three methods by name, so the strings here and there must stay
    // the same.
    c.method("detect_block_begin", &K::detect_block_begin, CALL_SCRIPT | CALL_ANIMATION);
    c.method("attack_begin", &K::attack_begin, CALL_SCRIPT | CALL_ANIMATION);
    c.method("attack_end", &K::attack_end, CALL_SCRIPT | CALL_ANIMATION);
}

namespace {
constexpr Vector2 BLADE_SIZE{28, 10};
// The blade reaches ahead of the hand; the node mirrors it to the facing.
constexpr Vector2 BLADE_REACH{20, 0};
constexpr double ATTACK_SECONDS = 0.3;
// The parry window runs from 0 to 0.06 seconds and the hurting window from 0.06 to 0.2. The
// remaining 0.1 second only shows the blade, which is hidden when the animation ends at 0.3.
constexpr double BLOCK_AT = 0, HIT_AT = 0.06, END_AT = 0.2;
constexpr double KNOCK_FORCE = 2.5;
constexpr int MELEE = 3;
constexpr double SHAKE_SECONDS = 0.3, SHAKE_POWER = 5;

AnimationRef attack_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = ATTACK_SECONDS;
    const int track = anim->add_method_track(".");
    anim->insert_method_key(track, BLOCK_AT, "detect_block_begin");
    anim->insert_method_key(track, HIT_AT, "attack_begin");
    anim->insert_method_key(track, END_AT, "attack_end");
    return anim;
}
}  // namespace

Node* Knife_Light01::build() {
    auto* blade = new Knife_Light01();
    blade->add_to_group("Sword_Area");
    blade->set_collision_layer(Collision_Layers::bit(Collision_Layers::ATTACK));
    // The mask takes in every layer; the contact handlers sort what they get by group and camp.
    blade->set_collision_mask(~0u);
    blade->add_new<Sprite>("Sprite")->set_texture_path("Picture/Prop/Icon/Dagger.png");
    blade->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(BLADE_SIZE))->set_position(BLADE_REACH);
    blade->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Attack", attack_animation());
    return blade;
}

Knife_Light01::Knife_Light01() { set_name("Knife_Light01"); }

void Knife_Light01::_ready() {
    Area::_ready();
    // The parent is taken to be the hand and its Owner is read once, by property name. The blade
    // therefore has to enter the tree under a hand whose Owner is already set, and Camp below
    // depends on that Owner.
    if (Node* hand = get_parent()) {
        Melee_System = hand->get_instance_id();
        if (hand->get_class_info().find_property("Owner")) Owner = hand->get("Owner").as_object_id();
    }
    Camp = Bullet::camp_of(object_cast<Node>(Owner), Camp);
    shape_ = dynamic_cast<CollisionShape*>(get_node_or_null("CollisionShape2D"));
    animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    // The shape stays off between stabs; detect_block_begin turns it on and attack_end turns it
    // off again.
    if (shape_) shape_->set_disabled(true);
    signal_body_entered.connect(this, &Knife_Light01::on_body_entered);
    signal_body_exited.connect(this, &Knife_Light01::on_body_exited);
    signal_area_entered.connect(this, &Knife_Light01::on_area_entered);
    if (animation_) animation_->signal_animation_finished.connect(this, &Knife_Light01::on_animation_finished);
    hide();
    set_physics_process(false);
}

void Knife_Light01::play_sound(uint32_t id) {
    if (auto* holder = object_cast<Character_basics>(Owner); holder && holder->Audio_System)
        holder->Audio_System->play_effect_sound(id);
}

void Knife_Light01::set_shape(bool on) {
    // The flag is inverted because the shape stores "disabled", and the change is deferred rather
    // than made during the caller's step.
    if (shape_) shape_->set_deferred("disabled", Variant(!on));
}

void Knife_Light01::play() {
    play_sound(ATTACK_SOUND);
    // The facing is sampled once per press, so a holder turning in mid-stab does not change the
    // knock direction used in blocked_by. Without such a property the previous value stays.
    if (const Node* holder = object_cast<Node>(Owner); holder && holder->get_class_info().find_property("is_face_to_right"))
        is_face_to_right = holder->get("is_face_to_right").as_bool();
    // A scale of -1 in x mirrors the child shape too, moving its offset from 20 to -20.
    set_scale({is_face_to_right ? 1.0 : -1.0, 1});
    show();
    // Ids left from the previous stab would otherwise be hurt by this one.
    Attack_Body_List.clear();
    if (animation_) {
        animation_->stop();
        animation_->play("Attack");
    }
}

// A release or an interruption does nothing here, so a stab once begun runs on to its last key.
void Knife_Light01::cancel() {}
void Knife_Light01::interrupt() {}

// A client's copy of the holder only shows the stab; the host decides who it hurts.
void Knife_Light01::detect_block_begin() {
    // Forgets the previous stab's parry, which would otherwise keep _physics_process from hurting
    // anyone in this one.
    is_Block = false;
    in_Block_State = true;
    if (shape_ && !NetWorkManager::is_client()) shape_->set_disabled(false);
}

// Characters listed since the block window opened are hurt in the first physics step after this
// key, unless a parry or shield has set is_Block.
void Knife_Light01::attack_begin() {
    in_Block_State = false;
    hitting_ = true;
    set_physics_process(true);
    if (auto* holder = object_cast<Character_basics>(Owner)) holder->invisible_show();
}

void Knife_Light01::attack_end() {
    set_shape(false);
    hitting_ = false;
    set_physics_process(false);
}

void Knife_Light01::on_animation_finished(String name) {
    if (name == "Attack") hide();
}

void Knife_Light01::on_body_entered(Node* body) {
    if (!body) return;
    if (body->is_in_group("Character")) {
        if (Bullet::camp_of(body, Camp) != Camp) Attack_Body_List.push_back(body->get_instance_id());
    } else if ((body->is_in_group("Prop") || body->is_in_group("Bricks") || body->is_in_group("Glass")) &&
               body->has_method("damage")) {
        // Props, bricks and glass take 1 damage on contact, without waiting for the hit key or
        // looking at is_Block.
        body->call("damage", Array{int64_t(1)});
    }
}

void Knife_Light01::on_body_exited(Node* body) {
    // A character that leaves before it is hurt escapes the stab. One already hurt is no longer
    // listed, so there is nothing to erase.
    if (body) Attack_Body_List.erase(Variant(body->get_instance_id()));
}

// The shield's area carries no camp: its launcher, the area's grandparent, does.
void Knife_Light01::on_area_entered(Node* area) {
    auto* other = dynamic_cast<Node2D*>(area);
    if (!other || other == this) return;
    // Blades parry only inside the window. The shield test further down has no such condition, so
    // a shield can also stop the stab later.
    if (in_Block_State && other->is_in_group("Sword_Area") && Bullet::camp_of(other, Camp) != Camp) {
        blocked_by(other);
        return;
    }
    Node* shield = other->get_parent() ? other->get_parent()->get_parent() : nullptr;
    if (other->is_in_group("Shield") && shield && Bullet::camp_of(shield, Camp) != Camp) {
        blocked_by(other);
        if (shield->has_method("damage")) shield->call("damage", Array{int64_t(1)});
    }
}

void Knife_Light01::blocked_by(Node2D* other) {
    is_Block = true;
    // The spark appears midway between the two nodes: with x at 100 and 140 it is placed at 120.
    if (Global* global = Global::get())
        global->instance_effect(Sword_Spark, (get_global_position() + other->get_global_position()) / 2);
    // The holder gets a hit of power 0 directed against its facing, with x at -1 when it faces
    // right.
    if (auto* holder = object_cast<Character_basics>(Owner))
        holder->hurt(0, {is_face_to_right ? -1.0 : 1.0, 0}, MELEE, KNOCK_FORCE);
    play_sound(BLOCK_SOUND);
}

void Knife_Light01::_physics_process(double delta) {
    if (hitting_ && !is_Block) hurt_listed();
    Area::_physics_process(delta);
}

void Knife_Light01::hurt_listed() {
    auto* holder = object_cast<Character_basics>(Owner);
    // An Attack_Power of 3 with a Power_Fix of 2 hits for 5; with no holder it stays 3.
    const int power = Attack_Power + (holder ? holder->Power_Fix : 0);
    // The loop runs over a copy because hurt may change contacts, and with them the list. Emptying
    // the list first means an entry is used up in one step instead of being hurt again in each
    // following one.
    const Array listed = Attack_Body_List.duplicate(false);
    Attack_Body_List.clear();
    for (int64_t i = 0; i < listed.size(); ++i) {
        auto* target = object_cast<Character_basics>(listed[i].as_object_id());
        // The id may belong to an object that is gone or is not a Character_basics.
        if (!target) continue;
        // The comparison is strict, so a target at exactly the blade's x gets the direction -1.
        const Vector2 dir{target->get_global_position().x > get_global_position().x ? 1.0 : -1.0, -1};
        if (target->is_Armed) play_sound(BLOCK_SOUND);
        target->hurt(power, dir, MELEE, 1);
        // Emitted once per target hurt, and only if the holder is a Character_Player_Basic.
        if (auto* player = dynamic_cast<Character_Player_Basic*>(holder))
            player->signal_screen_shake.emit(SHAKE_SECONDS, SHAKE_POWER);
    }
}

}  // namespace ff::game
