#include "game/Character/Prop_Use_System.h"

#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Initiative_Props/Prop_Basic.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/Sound/Sound_Character.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/DeviceUI/Equipped_Prop_UI.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Prop_Use_System)

void Prop_Use_System::bind(ClassInfo& c) {
    using P = Prop_Use_System;
    c.property("Owner", &P::Owner);
    c.property("Owner_is_NPC", &P::Owner_is_NPC);
    c.property("is_Hand_Empty", &P::is_Hand_Empty);
    c.property("Current_Prop", &P::Current_Prop);
    c.property("Current_Prop_Effect", &P::Current_Prop_Effect);
    c.property("Prop_Index", &P::Prop_Index);
    c.property("Prop_Max_HP", &P::Prop_Max_HP);
    c.property("Prop_HP", &P::Prop_HP);
    c.property("Backpack_Field_number", &P::Backpack_Field_number);
    c.property("Anim_Dir_up", &P::Anim_Dir_up);
    c.property("On_Pressed", &P::On_Pressed);
    c.property("Cooldown", &P::Cooldown);
    c.property("Speed_Change", &P::Speed_Change);
    c.property("is_Available", &P::is_Available);
    c.property("in_Cooldown", &P::in_Cooldown);
    c.property("Use_is_cancel", &P::Use_is_cancel);
    c.property("Remove_After_Use", &P::Remove_After_Use);
    c.property("Hand_Waving", &P::Hand_Waving);
    c.property("Original_Speed", &P::Original_Speed);
    c.property("in_Push", &P::in_Push);
    c.property("Pocket", &P::Pocket);
    c.property("Pocket_has_Armed", &P::Pocket_has_Armed);
    c.method("equip_prop", &P::equip_prop, CALL_SCRIPT);
    c.method("equip_prop_NPC", &P::equip_prop_NPC, CALL_SCRIPT);
    // The network control node relays these and checks who asked.
    c.method("use_prop", &P::use_prop, CALL_SCRIPT);
    c.method("cancel_use", &P::cancel_use, CALL_SCRIPT);
    c.method("interrupt", &P::interrupt, CALL_SCRIPT);
    c.method("finish_use", &P::finish_use, CALL_SCRIPT);
    c.method("reduce_prop_HP", &P::reduce_prop_HP, CALL_SCRIPT);
    c.method("remove_prop", &P::remove_prop, CALL_SCRIPT);
    c.method("set_direction", &P::set_direction, CALL_SCRIPT);
    c.method("set_handsprite", &P::set_handsprite, CALL_SCRIPT);
    c.method("push", &P::push, CALL_SCRIPT);
    c.signal("start_use_prop", &P::signal_start_use_prop);
    c.signal("cancel_use", &P::signal_cancel_use);
}

namespace {
constexpr const char* HAND_PICTURE = "Placeholder/Particle.png";
constexpr Vector2 HAND_OFFSET{10, -34};
constexpr double DAGGER_X = 16;
constexpr double SWING_SECONDS = 0.25;
constexpr double PUSH_SECONDS = 0.2;
constexpr Vector2 PUSH_SIZE{40, 48};
// A shove knocks a character without harm, and a loose body harder.
constexpr double PUSH_FORCE = 1.8;
constexpr double PUSH_IMPULSE_SCALE = 3;
constexpr const char* POCKET_SCENE = "Prop/Equipment/Pocket";

// The owner's members that only some characters have: left alone where missing.
Variant get_if_present(const Object* owner, const char* name) {
    return owner && owner->get_class_info().find_property(name) ? owner->get(name) : Variant();
}

AnimationRef swing_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = SWING_SECONDS;
    const int track = anim->add_value_track("Hand", "rotation");
    anim->insert_value_key(track, 0, Variant(-1.2));
    anim->insert_value_key(track, SWING_SECONDS, Variant(0.6));
    return anim;
}

AnimationRef push_animation(double reach) {
    auto anim = std::make_shared<Animation>();
    anim->length = PUSH_SECONDS;
    const int track = anim->add_value_track("Hand", "position");
    anim->insert_value_key(track, 0, Variant(HAND_OFFSET));
    anim->insert_value_key(track, PUSH_SECONDS, Variant(HAND_OFFSET + Vector2(reach, 0)));
    return anim;
}
}  // namespace

Node* Prop_Use_System::build() {
    auto* hand_system = new Prop_Use_System();
    auto* hand = hand_system->add_new<Node2D>("Hand");
    hand->set_position(HAND_OFFSET);
    hand->add_new<Sprite>("HandSprite")->set_texture_path(HAND_PICTURE);
    hand->add_new<Node2D>("Dagger_Position")->set_position({DAGGER_X, 0});
    hand_system->add_new<Node2D>("Attack_Position");
    hand_system->add_new<AnimationPlayer>("Hand_AnimationPlayer")->add_animation("attack", swing_animation());
    hand_system->add_new<Timer>("Cooldown_Timer", 0.1, true);
    auto* area = hand_system->add_new<Area>("Push_Area");
    area->monitoring = false;
    area->monitorable = false;
    area->set_collision_layer(0);
    area->set_collision_mask(~0u);
    area->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(PUSH_SIZE))
        ->set_position({PUSH_SIZE.x / 2, HAND_OFFSET.y});
    auto* push = hand_system->add_new<AnimationPlayer>("Push_AnimationPlayer");
    push->add_animation("Push_R", push_animation(PUSH_SIZE.x / 2));
    push->add_animation("Push_L", push_animation(-PUSH_SIZE.x / 2));
    return hand_system;
}

Prop_Use_System::Prop_Use_System() { set_name("Prop_Use_System"); }

void Prop_Use_System::_ready() {
    Node2D::_ready();
    hand_ = dynamic_cast<Node2D*>(get_node_or_null("Hand"));
    hand_sprite_ = dynamic_cast<Sprite*>(get_node_or_null("Hand/HandSprite"));
    dagger_position_ = dynamic_cast<Node2D*>(get_node_or_null("Hand/Dagger_Position"));
    attack_position_ = dynamic_cast<Node2D*>(get_node_or_null("Attack_Position"));
    hand_animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("Hand_AnimationPlayer"));
    push_animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("Push_AnimationPlayer"));
    cooldown_timer_ = dynamic_cast<Timer*>(get_node_or_null("Cooldown_Timer"));
    push_area_ = dynamic_cast<Area*>(get_node_or_null("Push_Area"));
    if (hand_) hand_->hide();
    if (Node* parent = get_parent()) Owner = parent->get_instance_id();
    Node* body = object_cast<Node>(Owner);
    if (body && !NetWorkManager::is_client() && body->has_signal("cancel_prop_use"))
        body->connect("cancel_prop_use", this, "cancel_use");
    if (body && body->has_signal("prop_use_interrupt")) body->connect("prop_use_interrupt", this, "interrupt");
    if (hand_animation_) hand_animation_->signal_animation_finished.connect(this, &Prop_Use_System::on_swing_finished);
    if (cooldown_timer_) cooldown_timer_->signal_timeout.connect(this, [this] { in_Cooldown = false; });
    if (push_area_) push_area_->signal_body_entered.connect(this, &Prop_Use_System::on_push_body);
    if (push_animation_) push_animation_->signal_animation_finished.connect(this, [this](String) { cancel_push(); });
    set_physics_process(false);
    if (body && !body->is_in_group("Player")) {
        if (auto* at = dynamic_cast<Node2D*>(body->get_node_or_null("Secondary_Weapon_Position")); at && hand_)
            hand_->set_global_position(at->get_global_position());
        // An owner without a hand picture of its own keeps the placeholder hand.
        const Variant picture = get_if_present(body, "Hand_Sprite_M");
        if (picture.is<String>() && !picture.as_string().empty()) set_handsprite(picture.as_string());
    }
    if (hand_) hand_offset_ = hand_->get_position();
    if (attack_position_ && hand_) attack_position_->set_position({0, hand_offset_.y});
}

Character_basics* Prop_Use_System::owner() const { return object_cast<Character_basics>(Owner); }

bool Prop_Use_System::owner_is_player() const {
    const Node* body = object_cast<Node>(Owner);
    return body && body->is_in_group("Player") && !Owner_is_NPC;
}

String Prop_Use_System::owner_name() const {
    const Node* body = object_cast<Node>(Owner);
    return body ? body->get_name() : String("?");
}

Node* Prop_Use_System::actor() const {
    if (Node* effect = object_cast<Node>(Current_Prop_Effect)) return effect;
    return object_cast<Node>(Current_Prop);
}

BackpackUI* Prop_Use_System::backpack() const {
    const auto* player = object_cast<Character_Player_Basic>(Owner);
    return player ? object_cast<BackpackUI>(player->Backpack) : nullptr;
}

Backpack_Field* Prop_Use_System::backpack_field() const {
    BackpackUI* pack = backpack();
    return pack ? pack->field(Backpack_Field_number) : nullptr;
}

Equipped_Prop_UI* Prop_Use_System::prop_panel() const {
    const Node* body = object_cast<Node>(Owner);
    return body ? dynamic_cast<Equipped_Prop_UI*>(body->get_node_or_null("DeviceUI/Equipped_Prop_UI")) : nullptr;
}

// ---- equipping ------------------------------------------------------------------------

void Prop_Use_System::equip_prop(int num, const String& path) {
    cancel_push();
    remove_prop();
    BackpackUI* pack = backpack();
    Backpack_Field* field = pack ? pack->field(num) : nullptr;
    const GameData* data = GameData::get();
    if (!field || !data || data->get_prop_row(field->Prop_Data_Index).empty()) {
        log_warning(cat(owner_name(), " 背包格 ", num, " 没有可装备的已知道具"));
        return;
    }
    // The effect node reads the uses as it starts up (a shield's hit points).
    Prop_Index = field->Prop_Data_Index;
    Prop_HP = std::max(field->Prop_HP, 0);
    Prop_Max_HP = std::max(field->Prop_Max_HP, Prop_HP);
    if (!hang_prop(path, true)) return;
    Backpack_Field_number = num;
    field->is_Using = true;
    if (Equipped_Prop_UI* panel = prop_panel()) panel->add_Equipped_Prop(num, Prop_Max_HP, Prop_HP);
    log_info(cat(owner_name(), "装备主动道具"));
}

void Prop_Use_System::equip_prop_NPC(const String& prop_index) {
    const GameData* data = GameData::get();
    const Dictionary row = data ? data->get_prop_row(prop_index) : Dictionary();
    if (row.empty()) {
        log_warning(cat(owner_name(), " 无法装备未知主动道具 ", prop_index));
        return;
    }
    cancel_push();
    remove_prop();
    Prop_Index = prop_index;
    if (!hang_prop(row.get("Path", "").as_string(), false)) return;
    const auto* prop = object_cast<Prop_Basic>(Current_Prop);
    Owner_is_NPC = true;
    if (Node* body = object_cast<Node>(Owner)) {
        Bullet::set_if_present(body, "Prop_Equipped", Variant(true));
        Bullet::set_if_present(body, "Prop_Type", Variant(int64_t(prop ? prop->Prop_Type : Dagger)));
    }
}

bool Prop_Use_System::hang_prop(const String& path, bool for_player) {
    auto* prop = SceneRegistry::get().instance_as<Prop_Basic>(path);
    if (!prop || !dagger_position_) {
        log_warning(cat(owner_name(), " 主动道具场景无法载入：", path));
        if (prop) prop->queue_free();
        return false;
    }
    if (for_player) prop->Prop_Use_System = get_instance_id();
    dagger_position_->add_child(prop);
    Current_Prop = prop->get_instance_id();
    if (!for_player) Prop_HP = Prop_Max_HP = std::max(1, prop->Default_Prop_HP);
    if (prop->has_Effect_Node) {
        if (auto* effect = dynamic_cast<Node2D*>(SceneRegistry::get().instance(prop->Effect))) {
            add_child(effect);
            if (attack_position_) {
                if (for_player) effect->set_global_position(attack_position_->get_global_position());
                else effect->set_position(attack_position_->get_position());
            }
            Current_Prop_Effect = effect->get_instance_id();
        } else {
            log_warning(cat(owner_name(), " 主动道具的效果场景无法载入：", prop->Effect));
        }
    }
    copy_prop_settings();
    is_Hand_Empty = false;
    show_pocket();
    set_direction();
    return true;
}

void Prop_Use_System::copy_prop_settings() {
    const auto* prop = object_cast<Prop_Basic>(Current_Prop);
    if (!prop) return;
    Anim_Dir_up = prop->Anim_Dir_up;
    On_Pressed = prop->On_Pressed;
    Cooldown = prop->Cooldown;
    Speed_Change = prop->Speed_Change;
}

void Prop_Use_System::show_pocket() {
    Node* body = object_cast<Node>(Owner);
    if (!Pocket_has_Armed && body) {
        Node* at = body->get_node_or_null("Body/BodySprite/equipment/Pocket_Position");
        if (!at) at = body->get_node_or_null("Pocket_Position");
        if (Node* pocket = at ? SceneRegistry::get().instance(POCKET_SCENE) : nullptr) {
            at->add_child(pocket);
            Pocket = pocket->get_instance_id();
            Pocket_has_Armed = true;
        }
    }
    if (Object* pocket = object_from_id(Pocket)) pocket->call("show_pocket");
}

void Prop_Use_System::hide_pocket() {
    if (Object* pocket = object_from_id(Pocket)) pocket->call("hide_pocket");
}

// ---- a use ------------------------------------------------------------------------

void Prop_Use_System::set_direction() {
    const Character_basics* body = owner();
    const bool right = body ? body->is_face_to_right : true;
    const double side = right ? 1 : -1;
    if (hand_sprite_) hand_sprite_->set_flip_h(!right);
    if (hand_) hand_->set_position({side * std::abs(hand_offset_.x), hand_offset_.y});
    if (dagger_position_) dagger_position_->set_position({side * DAGGER_X, dagger_position_->get_position().y});
    if (auto* prop = object_cast<Node2D>(Current_Prop)) prop->set_scale({side, 1});
    if (push_area_) push_area_->set_scale({side, 1});
}

void Prop_Use_System::hold_fire(bool on) {
    Character_basics* body = owner();
    if (!body) return;
    if (auto* weapons = object_cast<WeaponSystem>(body->Gun)) weapons->Ceasefire = on;
    Bullet::set_if_present(body, "Direction_Lock", Variant(on));
}

void Prop_Use_System::use_prop() {
    if (!is_Available || in_Cooldown) return;
    signal_start_use_prop.emit();
    set_direction();
    Use_is_cancel = false;
    is_Available = false;
    Remove_After_Use = false;
    speed_changed_ = false;
    hold_fire(true);
    if (!is_Hand_Empty) {
        if (owner_is_player()) {
            if (const Backpack_Field* field = backpack_field()) Prop_HP = std::max(field->Prop_HP, 0);
            if (Equipped_Prop_UI* panel = prop_panel()) panel->show_Secondary_Weapon();
        }
        if (Prop_HP > 0) {
            const bool has_effect = object_cast<Node>(Current_Prop_Effect) != nullptr;
            if (Node* acting = actor()) acting->call(has_effect ? "play" : "use_prop");
            if (Character_basics* body = owner()) {
                Original_Speed = body->MaxSpeed;
                body->MaxSpeed *= Speed_Change;
                speed_changed_ = true;
            }
        } else {
            log_info("道具已用尽");
        }
    }
    if (On_Pressed) start_swing();
}

void Prop_Use_System::start_swing() {
    if (!hand_animation_) return;
    if (hand_) hand_->show();
    Hand_Waving = true;
    const Character_basics* body = owner();
    const bool right = body ? body->is_face_to_right : true;
    if (Anim_Dir_up == right) hand_animation_->play("attack");
    else hand_animation_->play_backwards("attack");
}

void Prop_Use_System::on_swing_finished(const String&) { Hand_Waving = false; }

void Prop_Use_System::cancel_use() {
    if (is_Available || Use_is_cancel) return;
    signal_cancel_use.emit();
    Use_is_cancel = true;
    if (!is_Hand_Empty && !On_Pressed) {
        start_swing();
        if (Prop_HP > 0)
            if (Node* acting = actor()) acting->call("cancel");
    }
    set_physics_process(true);
}

void Prop_Use_System::interrupt() {
    if (is_Available || Use_is_cancel) return;
    if (!is_Hand_Empty)
        if (Node* acting = actor()) acting->call("interrupt");
    set_physics_process(true);
    Use_is_cancel = true;
    cancel_push();
}

void Prop_Use_System::_physics_process(double delta) {
    if (!Hand_Waving && Use_is_cancel) finish_use();
    Node2D::_physics_process(delta);
}

void Prop_Use_System::finish_use() {
    if (hand_) hand_->hide();
    if (!is_Hand_Empty) {
        if (On_Pressed && Prop_HP > 0)
            if (Node* acting = actor()) acting->call("cancel");
        restore_speed();
    }
    hold_fire(false);
    set_physics_process(false);
    cancel_push();
    if (Remove_After_Use) remove_prop();
    in_Cooldown = true;
    if (cooldown_timer_) cooldown_timer_->start(Cooldown);
    is_Available = true;
}

// Exactly the speed saved at the press, whatever changed it meanwhile.
void Prop_Use_System::restore_speed() {
    if (!speed_changed_) return;
    speed_changed_ = false;
    if (Character_basics* body = owner()) body->MaxSpeed = Original_Speed;
}

// ---- wear and removal ------------------------------------------------------------------------

void Prop_Use_System::reduce_prop_HP(int value) {
    const bool player = owner_is_player();
    if (player) {
        if (BackpackUI* pack = backpack()) pack->Reduce_Prop(Backpack_Field_number);
        if (Equipped_Prop_UI* panel = prop_panel()) panel->reduce_prop_HP(value);
    }
    Prop_HP -= value;
    if (Prop_HP > 0) return;
    const GameData* data = GameData::get();
    const bool removes = !player || (data && data->get_prop_row(Prop_Index).get("Remove_Mode", 0).as_int() == 1);
    if (removes) Remove_After_Use = true;
}

void Prop_Use_System::remove_prop() {
    if (is_Hand_Empty) return;
    log_info("移除当前装的道具");
    const bool player = owner_is_player();
    if (Prop_HP >= 1) {
        Backpack_Field* field = player ? backpack_field() : nullptr;
        if (field && field->Status) field->Prop_HP = Prop_HP;
    } else if (!is_Available && !Use_is_cancel) {
        Remove_After_Use = false;
        Use_is_cancel = true;
        finish_use();
    }
    if (Backpack_Field* field = player ? backpack_field() : nullptr) field->is_Using = false;
    if (Node* prop = object_cast<Node>(Current_Prop)) prop->queue_free();
    hide_pocket();
    if (player) {
        if (Equipped_Prop_UI* panel = prop_panel()) panel->remove_Equipped_Prop();
    } else if (Node* body = object_cast<Node>(Owner)) {
        Bullet::set_if_present(body, "Prop_Equipped", Variant(false));
    }
    if (Node* effect = object_cast<Node>(Current_Prop_Effect)) effect->queue_free();
    restore_speed();
    Current_Prop = ObjectId{};
    Current_Prop_Effect = ObjectId{};
    Backpack_Field_number = 0;
    is_Hand_Empty = true;
    On_Pressed = true;
    Cooldown = 0.1;
    Speed_Change = 1;
}

void Prop_Use_System::set_handsprite(const String& texture) {
    if (hand_sprite_) hand_sprite_->set_texture_path(texture);
}

// ---- the shove ------------------------------------------------------------------------

void Prop_Use_System::push() {
    const Node* body = object_cast<Node>(Owner);
    if (!body || !body->is_in_group("Player") || !is_Hand_Empty || in_Push) return;
    in_Push = true;
    if (push_area_) push_area_->set_deferred("monitoring", Variant(true));
    const Character_basics* character = owner();
    const bool right = character ? character->is_face_to_right : true;
    if (push_animation_) push_animation_->play(right ? "Push_R" : "Push_L");
    if (character && character->Audio_System) character->Audio_System->play_push_sound();
}

void Prop_Use_System::cancel_push() {
    if (!in_Push) return;
    in_Push = false;
    if (push_area_) push_area_->set_deferred("monitoring", Variant(false));
}

void Prop_Use_System::on_push_body(Node* body) {
    Character_basics* character = owner();
    if (!in_Push || !body || !character || body == character) return;
    if (character->Audio_System) character->Audio_System->play_push_beat_sound();
    const double side = character->is_face_to_right ? 1 : -1;
    if (auto* other = dynamic_cast<Character_basics*>(body); other && body->is_in_group("Character")) {
        other->hurt(0, {side, 0}, 0, PUSH_FORCE);
        return;
    }
    if (auto* loose = dynamic_cast<RigidBody*>(body))
        loose->apply_central_impulse(Vector2(side, -0.5) * (PUSH_IMPULSE_SCALE * character->push));
}

}  // namespace ff::game
