/*
 * Puts the carrier into bullet time when the buff starts and takes it out when a one-shot child
 * timer of Bullet_Time seconds ends. Both steps act only on a Character_Player_Basic and skip a
 * client's copy. The buff's own end touches just Global's easing speed.
 */
#include "game/Prop/Drug/Buff_Quick_Response.h"

#include "engine/scene/Timer.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Maps/Global.h"

namespace ff::game {
namespace {

constexpr int QUICK_RESPONSE_SECONDS = 5;

}  // namespace

FF_IMPLEMENT_CLASS(Buff_Quick_Response)

void Buff_Quick_Response::bind(ClassInfo& c) { c.property("Bullet_Time", &Buff_Quick_Response::Bullet_Time); }

Node* Buff_Quick_Response::build() {
    return make<Buff_Quick_Response>("Buff_Quick_Response", "Quick_Response", QUICK_RESPONSE_SECONDS);
}

Buff_Quick_Response::Buff_Quick_Response() = default;

void Buff_Quick_Response::buff_started() {
    auto* timer = add_new<Timer>("Bullet_Timer", Bullet_Time, true);
    timer->signal_timeout.connect(this, &Buff_Quick_Response::bullet_time_over);
    timer->start();
    if (auto* player = dynamic_cast<Character_Player_Basic*>(owner()); player && !on_client_copy())
        player->enter_bullet_time();
}

void Buff_Quick_Response::bullet_time_over() {
    if (auto* player = dynamic_cast<Character_Player_Basic*>(owner()); player && !on_client_copy())
        player->quit_bullet_time();
}

void Buff_Quick_Response::end_effect() {
    end_buff();
    Global* global = Global::get();
    // Global holds one speed for the buffs of this kind, so it is left alone while another of them
    // is still listed on the owner.
    if (global && !other_of_kind()) global->Enter_BulletTime_Speed = global->Original_Enter_BulletTime_Speed;
}

}  // namespace ff::game
