/*
 * Builds one smoke area and lets four timers, found by name, run its life. With the values below
 * the shape comes on at 0.3 s, the smoke stops at 10 s, the shape goes off at 11 s and the node is
 * freed at 12 s. The first two timers run from the start; on_main_timeout starts the others.
 */
#include "game/Effects/Explosion/Smoke_Grenade_Effect01.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/CPUParticles.h"
#include "engine/scene/Timer.h"
#include "game/Effects/Effect_Parts.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Smoke_Grenade_Effect01)

namespace {
constexpr double CLOUD_RADIUS = 70;
constexpr double EFFECT_SECONDS = 0.3;
constexpr double MAIN_SECONDS = 10;
constexpr double INVALID_SECONDS = 1;
constexpr double DEAD_SECONDS = 2;
constexpr Color SMOKE_COLOR = Color::from_rgba8(190, 196, 200, 200);
}  // namespace

Smoke_Grenade_Effect01::Smoke_Grenade_Effect01() {
    set_name("Smoke_Grenade_Effect01");
    add_to_group("Smoke_Area");
    set_collision_layer(Collision_Layers::bit(Collision_Layers::SMOKE));
    // With mask 0 and monitoring off the cloud detects nothing itself; others find it through its
    // layer.
    set_collision_mask(0);
    monitoring = false;
}

Node* Smoke_Grenade_Effect01::build() {
    auto* cloud = new Smoke_Grenade_Effect01();
    auto* shape = cloud->add_new<CollisionShape>("CollisionShape2D");
    shape->set_shape(Shape2D::circle(CLOUD_RADIUS));
    // Disabled at first, so the cloud hides nobody until Effect_Timer fires.
    shape->set_disabled(true);
    CPUParticles* smoke = add_burst(cloud, "Particles", SMOKE_COLOR, 24, 40);
    smoke->set_one_shot(false);
    // Equal to DEAD_SECONDS: the last puffs have run out when the node is freed.
    smoke->set_lifetime(2);
    smoke->scale_amount = 6;
    cloud->add_new<Timer>("Effect_Timer", EFFECT_SECONDS, true, true);
    cloud->add_new<Timer>("Main_Timer", MAIN_SECONDS, true, true);
    cloud->add_new<Timer>("Invalid_Timer", INVALID_SECONDS, true);
    cloud->add_new<Timer>("Dead_Timer", DEAD_SECONDS, true);
    return cloud;
}

void Smoke_Grenade_Effect01::_ready() {
    Area::_ready();
    const Global* global = Global::get();
    // Read once, so a cloud keeps the tint it started with.
    if (global && global->is_Night) set_modulate(GameData::Night_Color);
    if (auto* p = dynamic_cast<CPUParticles*>(get_node_or_null("Particles"))) p->set_emitting(true);
    auto timer = [this](const char* name) { return dynamic_cast<Timer*>(get_node_or_null(name)); };
    if (Timer* t = timer("Effect_Timer")) t->signal_timeout.connect(this, [this] { set_shape_on(true); });
    if (Timer* t = timer("Main_Timer")) t->signal_timeout.connect(this, &Smoke_Grenade_Effect01::on_main_timeout);
    if (Timer* t = timer("Invalid_Timer")) t->signal_timeout.connect(this, [this] { set_shape_on(false); });
    if (Timer* t = timer("Dead_Timer")) t->signal_timeout.connect(this, [this] { queue_free(); });
}

void Smoke_Grenade_Effect01::set_shape_on(bool on) {
    if (auto* shape = dynamic_cast<CollisionShape*>(get_node_or_null("CollisionShape2D"))) shape->set_disabled(!on);
}

void Smoke_Grenade_Effect01::on_main_timeout() {
    if (auto* p = dynamic_cast<CPUParticles*>(get_node_or_null("Particles"))) p->set_emitting(false);
    // The invalid timer must stay the shorter one: the shape has to go off while the node still
    // exists, so that characters inside get their exit.
    for (const char* name : {"Dead_Timer", "Invalid_Timer"})
        if (auto* t = dynamic_cast<Timer*>(get_node_or_null(name))) t->start();
}

}  // namespace ff::game
