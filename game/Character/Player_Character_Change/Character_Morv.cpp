/*
 * Turns the parent player into the bow form and runs the bow, locally and across the network. A
 * press in shoot() starts the "Pull" animation, whose method keys call shoot_arrow and then
 * shoot_finish; letting go early plays it backwards. in_Pull and has_Shoot tell these steps where
 * the draw stands. The local player's node acts first and then sends the same step to the others,
 * where from_owner checks the sender. change_character() and quit() must stay a pair, since the
 * extra jump is counted on the player.
 */
#include "game/Character/Player_Character_Change/Character_Morv.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SoundEvents.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/Player_Character_Change/Character_DizarorUzez.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/UI/Custom_Cursor.h"

#include <cmath>
#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Character_Morv)

namespace {
constexpr const char* BOW_PICTURE = "Picture/Character/Morv/Morv_Bow.png";
// The bow is held at the gun's height, in front of the body along the aim,
// its string drawn back along x.
constexpr Vector2 BOW_AT{0, -40};
constexpr Vector2 BOW_PICTURE_AT{14, 0};
constexpr Vector2 ARROW_AT{18, 0};
constexpr Vector2 EFFECT_AT{24, 0};
// Only x shrinks, to 60 percent, which reads as the string being drawn along the aim.
constexpr Vector2 DRAWN_SCALE{0.6, 1};

// One clock drives both picture and shot: the bow is squeezed until 0.5 s, where the arrow leaves,
// and is back to full width at 0.7 s, where the draw ends. Changing the two constants moves the
// calls along with the picture.
AnimationRef pull_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = Character_Morv::PULL_END_SECONDS;
    const int scale = anim->add_value_track("Bow/Sprite", "scale");
    anim->insert_value_key(scale, 0, Variant(Vector2(1, 1)));
    anim->insert_value_key(scale, Character_Morv::PULL_RELEASE_SECONDS, Variant(DRAWN_SCALE));
    anim->insert_value_key(scale, Character_Morv::PULL_END_SECONDS, Variant(Vector2(1, 1)));
    const int calls = anim->add_method_track(".");
    // The keys hold method names, so renaming shoot_arrow or shoot_finish in bind() means changing
    // them here as well.
    anim->insert_method_key(calls, Character_Morv::PULL_RELEASE_SECONDS, "shoot_arrow");
    anim->insert_method_key(calls, Character_Morv::PULL_END_SECONDS, "shoot_finish");
    return anim;
}

}  // namespace

void Character_Morv::bind(ClassInfo& c) {
    using M = Character_Morv;
    c.property("in_Pull", &M::in_Pull);
    c.property("has_Shoot", &M::has_Shoot);
    c.property("Arrow", &M::Arrow);
    c.property("Bow_Shoot_Effect", &M::Bow_Shoot_Effect);
    c.method("change_character", &M::change_character, CALL_SCRIPT);
    c.method("quit", &M::quit, CALL_SCRIPT);
    c.method("shoot", &M::shoot, CALL_SCRIPT);
    c.method("shoot_released", &M::shoot_released, CALL_SCRIPT);
    // The owner's machine sends these; each checks who sent it.
    c.method("play_shoot_aim", &M::play_shoot_aim, CALL_SCRIPT | CALL_REMOTE);
    c.method("stop_shoot_aim", &M::stop_shoot_aim, CALL_SCRIPT | CALL_REMOTE);
    c.method("shoot_arrow_real", &M::shoot_arrow_real, CALL_SCRIPT | CALL_REMOTE);
    c.method("shoot_arrow", &M::shoot_arrow, CALL_SCRIPT | CALL_ANIMATION);
    c.method("shoot_finish", &M::shoot_finish, CALL_SCRIPT | CALL_ANIMATION);
    c.method("display_hurt_dialogue", &M::display_hurt_dialogue, CALL_SCRIPT);
}

Node* Character_Morv::build() {
    auto* form = new Character_Morv();
    auto* bow = form->add_new<Node2D>("Bow");
    bow->set_position(BOW_AT);
    auto* sprite = bow->add_new<Sprite>("Sprite");
    sprite->set_texture_path(BOW_PICTURE);
    sprite->set_centered(true);
    sprite->set_position(BOW_PICTURE_AT);
    // _ready() looks these points up by path under "Bow"; without Arrow_Position the arrow starts
    // at the form's own position, and without Effect_Position there is no effect.
    bow->add_new<Node2D>("Arrow_Position")->set_position(ARROW_AT);
    bow->add_new<Node2D>("Effect_Position")->set_position(EFFECT_AT);
    form->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("Pull", pull_animation());
    return form;
}

Character_Morv::Character_Morv() { set_name("Character_Morv"); }

void Character_Morv::_ready() {
    Node2D::_ready();
    Bow = dynamic_cast<Node2D*>(get_node_or_null("Bow"));
    Arrow_Position = dynamic_cast<Node2D*>(get_node_or_null("Bow/Arrow_Position"));
    Effect_Position = dynamic_cast<Node2D*>(get_node_or_null("Bow/Effect_Position"));
    Animation_Player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
}

void Character_Morv::_physics_process(double delta) {
    const Character_Player_Basic* p = player();
    // The aim's angle is in world space while set_rotation is relative to the parent, so the
    // form's own rotation is taken off: an aim at 0.5 rad on a form turned by 0.2 gives 0.3.
    if (Bow && p) Bow->set_rotation((p->Aim - Bow->get_global_position()).angle() - get_global_rotation());
    Node2D::_physics_process(delta);
}

Character_Player_Basic* Character_Morv::player() const { return dynamic_cast<Character_Player_Basic*>(get_parent()); }

// True only for a player that isn't a network copy and has the control class, so a true result
// also means that player() is not null and can be cast to Character_Player_Control.
bool Character_Morv::is_local() const {
    const Character_Player_Basic* p = player();
    return p && !p->is_Network_Player && dynamic_cast<const Character_Player_Control*>(p);
}

// ---- the change -----------------------------------------------------------------------

void Character_Morv::change_character() {
    Character_Player_Basic* p = player();
    if (!p) {
        log_warning("莫尔夫形态不在玩家身上，无法切换");
        queue_free();
        return;
    }
    Node* earlier = object_cast<Node>(p->Current_Character_Node);
    // The earlier form gives back what it added before this one takes over. The check against this
    // keeps a repeated call from making the form quit itself.
    if (earlier && earlier != this && earlier->has_method("quit")) earlier->call("quit");
    // The player keeps an id, not a pointer; the next form finds this one through it and calls
    // "quit" by name.
    p->Current_Character_Node = get_instance_id();
    p->Current_Character_Name = Character_Player_Basic::MORV_FORM;
    p->set_body_sheet(BODY_SHEET);
    Character_DizarorUzez::set_hands(p, "", "");
    Character_DizarorUzez::show_change(p);
    // Network copies have no controls to rewire; the rest of the change applies to them too.
    if (is_local()) rewire_controls();
    Character_DizarorUzez::arm(p, false);
    Character_DizarorUzez::set_enemy_dead_barks(p, Array{"K_Morv_2", "K_Morv_3"});
    say("K_Morv_0", "K_Morv_1");
    p->signal_under_attack.connect(this, &Character_Morv::display_hurt_dialogue);
    p->Max_Double_Jump_Num += 1;
    // Remembers that the jump was given, so quit() takes back no more than was added: a limit of 1
    // becomes 2 here and 1 again there.
    added_jump_ = true;
    log_info(cat(p->get_name(), " 切换为莫尔夫"));
}

// The bow's own connections go with this node.
void Character_Morv::rewire_controls() {
    // The cast is unchecked, so this may be called only after is_local() has returned true.
    auto* local = static_cast<Character_Player_Control*>(player());
    // The gun's controls are switched off before the bow takes the same shoot signals, so that one
    // press doesn't work both.
    local->use_gun_controls(false);
    local->signal_shoot_pressed.connect(this, &Character_Morv::shoot);
    local->signal_shoot_released.connect(this, &Character_Morv::shoot_released);
}

void Character_Morv::quit() {
    Character_Player_Basic* p = player();
    if (p && added_jump_) p->Max_Double_Jump_Num -= 1;
    // Cleared so that a second quit() before the deferred deletion doesn't take another jump away.
    added_jump_ = false;
    queue_free();
}

void Character_Morv::say(const char* first, const char* second) {
    const Character_Player_Basic* p = player();
    if (p && p->Dialogue_System) p->Dialogue_System->display_dialogue_3(Array{first, second});
}

void Character_Morv::display_hurt_dialogue(int, Vector2, int, double) { say("K_Morv_4", "K_Morv_5"); }

// ---- the bow --------------------------------------------------------------------------

void Character_Morv::send_to_others(const char* method, const Array& args) {
    // Nothing is sent without an online session, so callers carry out the step locally themselves.
    if (NetWorkManager* net = NetWorkManager::get_online()) net->remote_rpc(this, method, args);
}

bool Character_Morv::remote_call_allowed(const String& method, int sender) const {
    // Just the three bow messages are checked here; other methods pass. A bow message needs a
    // network copy of the player and a sender equal to its Player_Num, so a player's own machine
    // refuses bow messages for it.
    if (method != "shoot_arrow_real" && method != "play_shoot_aim" && method != "stop_shoot_aim") return true;
    const Character_Player_Basic* p = player();
    return p && p->is_Network_Player && sender == p->Player_Num;
}

bool Character_Morv::from_owner(const char* what) const {
    const NetWorkManager* net = NetWorkManager::get();
    const int sender = net ? net->rpc_sender() : 0;
    // A sender of 0 stands for a direct local call, which lets shoot() and shoot_arrow() use the
    // same methods that the network calls.
    if (sender == 0) return true;
    const Character_Player_Basic* p = player();
    if (p && p->is_Network_Player && sender == p->Player_Num) return true;
    log_warning(cat("弓箭消息 ", what, " 不是来自该玩家：", sender, "，丢弃"));
    return false;
}

void Character_Morv::shoot() {
    // A press during a draw is ignored, so one draw can't restart another.
    if (in_Pull) return;
    in_Pull = true;
    // Each draw starts with no arrow loosed; shoot_released relies on this to tell a broken-off
    // draw from a finished one.
    has_Shoot = false;
    play_shoot_aim();
    send_to_others("play_shoot_aim", Array());
}

void Character_Morv::play_shoot_aim() {
    if (!from_owner("play_shoot_aim") || !Animation_Player) return;
    Animation_Player->play("Pull");
}

void Character_Morv::shoot_released() {
    // Let go at 0.3 s, the arrow is still on the string and the draw is wound back on every
    // machine. Let go at 0.6 s, it has already left at 0.5 s and the animation runs out by itself.
    if (in_Pull && !has_Shoot) {
        stop_shoot_aim();
        send_to_others("stop_shoot_aim", Array());
    }
    in_Pull = false;
}

void Character_Morv::stop_shoot_aim() {
    if (!from_owner("stop_shoot_aim") || !Animation_Player) return;
    Animation_Player->play_backwards("Pull");
}

// Copies of another machine's player loose only what that machine sends.
void Character_Morv::shoot_arrow() {
    // The animation plays on each copy, so its key lands here on all of them. Past this check the
    // player is known to exist, which is why p->Aim is read without a test.
    if (!is_local()) return;
    const Character_Player_Basic* p = player();
    const Vector2 pos = Arrow_Position ? Arrow_Position->get_global_position() : get_global_position();
    // Position and aim travel with the message, so the others use the owner's values instead of
    // their own bow's.
    send_to_others("shoot_arrow_real", Array{pos, p->Aim});
    shoot_arrow_real(pos, p->Aim);
    // Set after the shot, so letting go from here on no longer winds the draw back.
    has_Shoot = true;
}

void Character_Morv::shoot_arrow_real(Vector2 pos, Vector2 aim) {
    if (!from_owner("shoot_arrow_real")) return;
    // A NaN or infinite value would spoil the arrow's position and angle, so it is refused before
    // anything is created.
    if (!pos.is_finite() || !aim.is_finite()) {
        log_warning("弓箭的位置或瞄准点无效，丢弃");
        return;
    }
    Character_Player_Basic* p = player();
    Global* global = Global::get();
    Node* scene = global ? global->get_current_scene() : nullptr;
    // The arrow is created only when there is a scene to hold it and a player to shoot it, so none
    // is left over without an owner.
    auto* arrow = scene && p ? SceneRegistry::get().instance_as<Bullet>(Arrow) : nullptr;
    if (!arrow) {
        log_warning(cat("无法射出弓箭 ", Arrow, "：", scene ? "场景无法生成" : "没有当前场景"));
        return;
    }
    // Added to the scene first, because a global position depends on the parent's transform.
    scene->add_child(arrow);
    arrow->set_global_position(pos);
    // From (0, 0) to an aim at (100, 100) the angle is a quarter of pi, about 0.785 rad.
    arrow->set_rotation((aim - pos).angle());
    arrow->shoot(p->Camp);
    arrow->Destroy = true;
    // global can't be null here, since the scene was taken from it.
    if (Effect_Position) global->instance_effect(Bow_Shoot_Effect, Effect_Position->get_global_position());
    // The cursor belongs to this machine's player, so shots of network copies leave it alone.
    if (auto* cursor = Custom_Cursor::get(); cursor && is_local()) cursor->click();
    post_sound_event(SHOOT_SOUND, p);
}

// Called by the key at 0.7 s; a shoot button still held down needs a new press for the next draw.
void Character_Morv::shoot_finish() { in_Pull = false; }

}  // namespace ff::game
