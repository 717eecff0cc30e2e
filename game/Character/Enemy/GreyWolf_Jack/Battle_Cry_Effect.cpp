/*
 * Builds and runs a delayed blast: play() switches on the area's shape and starts a timer, the
 * area's enter and exit signals keep two lists of ids, and the timeout hits whatever is still
 * listed. build() makes the children and the other methods find them again by name, so the names
 * must agree. On a network client the shape stays off, so the lists stay empty and only the show
 * plays.
 */
#include "game/Character/Enemy/GreyWolf_Jack/Battle_Cry_Effect.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/CPUParticles.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Character/Enemy/GreyWolf_Jack/GreyWolf_Jack.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Battle_Cry_Effect)

namespace L = Collision_Layers;

namespace {
// Players and chicks by their bodies; bullets by their areas on the attack layer.
constexpr uint32_t CRY_MASK = L::bit(L::PLAYER) | L::bit(L::CHICK) | L::bit(L::ATTACK);
constexpr Vector2 CRY_AT{0, -32};
}  // namespace

void Battle_Cry_Effect::bind(ClassInfo& c) {
    using B = Battle_Cry_Effect;
    c.property("Owner", &B::Owner);
    c.property("Power", &B::Power);
    c.method("play", &B::play, CALL_SCRIPT);
}

Battle_Cry_Effect::Battle_Cry_Effect() { set_name("Battle_Cry_Effect"); }

Node* Battle_Cry_Effect::build() {
    auto* cry = new Battle_Cry_Effect();
    cry->set_position(CRY_AT);
    auto* dust = cry->add_new<CPUParticles>("CPUParticles2D");
    dust->set_one_shot(true);
    dust->set_emitting(false);
    auto* area = cry->add_new<Area>("Area2D");
    // With no layer and monitorable off, the area finds others but is not found by them.
    area->set_collision_layer(0);
    area->monitorable = false;
    area->set_collision_mask(CRY_MASK);
    // Starts disabled so that nothing is gathered before play().
    area->add_new<CollisionShape>("CollisionShape2D", Shape2D::circle(RADIUS))->set_disabled(true);
    cry->add_new<Timer>("Effect_Timer", EFFECT_SECONDS, true);
    cry->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("play", fade_animation(".", EFFECT_SECONDS, 1, 0));
    return cry;
}

void Battle_Cry_Effect::_ready() {
    Node2D::_ready();
    Owner = dynamic_cast<GreyWolf_Jack*>(get_parent());
    area_ = dynamic_cast<Area*>(get_node_or_null("Area2D"));
    timer_ = dynamic_cast<Timer*>(get_node_or_null("Effect_Timer"));
    if (area_) {
        area_->signal_body_entered.connect([this](Node* b) { on_body(b, true); });
        area_->signal_body_exited.connect([this](Node* b) { on_body(b, false); });
        area_->signal_area_entered.connect([this](Node* a) { on_area(a, true); });
        area_->signal_area_exited.connect([this](Node* a) { on_area(a, false); });
    }
    if (timer_) timer_->signal_timeout.connect(this, &Battle_Cry_Effect::on_timeout);
}

void Battle_Cry_Effect::set_shape(bool on) {
    // Deferred, because a collision shape should not be switched while physics is still handing
    // out its signals.
    if (Node* shape = get_node_or_null("Area2D/CollisionShape2D")) shape->set_deferred("disabled", Variant(!on));
}

void Battle_Cry_Effect::play() {
    if (auto* dust = dynamic_cast<CPUParticles*>(get_node_or_null("CPUParticles2D"))) dust->restart();
    if (!NetWorkManager::is_client()) set_shape(true);
    if (timer_) timer_->start();
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->play("play");
}

void Battle_Cry_Effect::on_body(Node* body, bool entered) {
    // on_timeout() calls both methods without asking again, so a body lacking either must not get
    // on the list.
    if (!body || !body->has_method("hurt") || !body->has_method("get_dizzy")) return;
    const Variant id(body->get_instance_id());
    if (entered) Character_List.push_back(id);
    else Character_List.erase(id);
}

void Battle_Cry_Effect::on_area(Node* area, bool entered) {
    if (!area || !area->is_in_group("Bullet")) return;
    const Variant id(area->get_instance_id());
    if (entered) Bullet_List.push_back(id);
    else Bullet_List.erase(id);
}

void Battle_Cry_Effect::on_timeout() {
    // Works on copies, since ending a bullet or hurting a body may fire the exit signals, which
    // erase from the lists in mid-loop. Ids are stored rather than pointers, so one freed
    // meanwhile resolves to null and is skipped.
    const Array bullets = Bullet_List.duplicate();
    for (const Variant& v : bullets)
        if (Object* bullet = object_from_id(v.as_object_id()); bullet && bullet->has_method("dead")) bullet->call("dead");
    // Measured from the boss, not from this node 32 px above: a body 100 px to the right at the
    // boss's height is pushed along (1, 0), not slightly downwards.
    const Vector2 from = Owner ? Owner->get_global_position() : get_global_position();
    const Array bodies = Character_List.duplicate();
    for (const Variant& v : bodies) {
        auto* body = object_cast<Node2D>(v.as_object_id());
        if (!body) continue;
        const Vector2 dir = (body->get_global_position() - from).normalized();
        body->call("hurt", Array{int64_t(Power), dir, int64_t(0), FORCE});
        body->call("get_dizzy", Array{DIZZY_SECONDS});
    }
    set_shape(false);
}

}  // namespace ff::game
