/*
 * Flies as a bullet and ends in an explosion scene. Contacts and the end of the range call dead,
 * while real_dead marks the end once, spawns the blast for the next frame and calls destory. The
 * missile is then hidden and stopped but stays in the tree until Dead_Timer frees it, so the trail
 * can fade.
 */
#include "game/Prop/Weapon/RPG_Missile.h"

#include "engine/render/CPUParticles.h"
#include "engine/scene/Timer.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_Effect.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(RPG_Missile)

namespace {
constexpr Vector2 MISSILE_SIZE{20, 6};
// Long enough for the trail to fade and the blast to start.
constexpr double DEAD_SECONDS = 1.0;
}  // namespace

void RPG_Missile::bind(ClassInfo& c) {
    c.property("is_Dead", &RPG_Missile::is_Dead);
    c.property("Explosion", &RPG_Missile::Explosion);
}

Node* RPG_Missile::build() { return build_missile(new RPG_Missile(), "RPG_Missile"); }

RPG_Missile* RPG_Missile::build_missile(RPG_Missile* missile, const String& name) {
    build_into(missile, name, MISSILE_SIZE);
    missile->Speed = 10;
    missile->Power = 5;
    missile->add_new<Sound_Effect>("Sound_Effect");
    auto* tail = missile->add_new<CPUParticles>("RPG_Missile_tail");
    tail->set_position({-MISSILE_SIZE.x, 0});
    missile->add_new<Timer>("Dead_Timer", DEAD_SECONDS, true);
    return missile;
}

RPG_Missile::RPG_Missile() = default;

void RPG_Missile::_ready() {
    Bullet::_ready();
    if (auto* sound = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect"))) sound->play_sound(FLIGHT_SOUND);
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Dead_Timer")))
        timer->signal_timeout.connect(this, [this] { queue_free(); });
}

void RPG_Missile::_on_Bullet_body_entered(Node* body) {
    Bullet_body_entered_Normal(body);
    if (!body) return;
    // Characters of the missile's own camp do not set it off; any other body does.
    if (body->is_in_group("Character") && camp_of(body, Camp) == Camp) return;
    dead();
}

void RPG_Missile::_on_Bullet_area_entered(Node* area) {
    // The area is only a part of the bunker or shield; its parent is what the side and camp checks
    // need.
    Node* body = area ? area->get_parent() : nullptr;
    if (!body) return;
    if (area->is_in_group("Bunker")) {
        if (from_covered_side(body)) dead();
    } else if (area->is_in_group("Shield")) {
        if (enemy_shield(body)) dead();
    }
}

void RPG_Missile::real_dead(int hit_audio, Vector2 pos) {
    // Two contacts in one frame could both get here; is_Dead lets only the first one explode.
    if (is_Dead || !relayed_end_allowed(hit_audio, pos)) return;
    is_Dead = true;
    stop_timers();
    // The position is taken now and handed over, so the blast appears where the missile ended.
    spawn(explode_next_frame(get_global_position()));
    destory();
}

Task RPG_Missile::explode_next_frame(Vector2 at) {
    co_await next_frame();
    Global* global = Global::get();
    Node* blast = global ? global->instance_effect(Explosion, at) : nullptr;
    if (!blast) co_return;
    // The blast belongs to the neutral camp, not to the shooter's.
    if (Explosion_Has_Camp) set_if_present(blast, "Camp", Variant(int64_t(GameData::Neutral)));
    if (!Explosion_Self_Start) call_if_present(blast, "play");
}

void RPG_Missile::destory() {
    if (auto* sprite = dynamic_cast<CanvasItem*>(get_node_or_null("Sprite"))) sprite->hide();
    if (auto* tail = dynamic_cast<CPUParticles*>(get_node_or_null("RPG_Missile_tail"))) tail->set_emitting(false);
    shapes_off_deferred();
    stop_motion();
    is_Activated = false;
    // Without Destroy the missile stays hidden and is not freed here.
    if (!Destroy) return;
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Dead_Timer"))) timer->start();
}

// A missile never fades: it explodes at the end of its range.
void RPG_Missile::on_lifetime_end() {
    shapes_off_deferred();
    stop_motion();
    dead();
    // Called here as well because real_dead can return early, before it hides the missile and
    // starts the timer.
    destory();
}

}  // namespace ff::game
