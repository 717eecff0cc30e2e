/*
 * Assembles a thrown body with eight rays and eight markers, then turns them into a ring of smoke
 * clouds when the fuse runs out. The build step creates children by name, and the other methods
 * find them again by the same names, so both sides must change together. _ready ties "Countdown"
 * to release_smoke and "Dead_Timer" to the node's removal; release_smoke starts the second timer
 * itself.
 */
#include "game/Prop/Initiative_Props/Smoke_Grenade.h"

#include "engine/physics/RayCast.h"
#include "engine/render/CPUParticles.h"
#include "engine/scene/Timer.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Prop/Initiative_Props/Grenade.h"
#include "game/Sound/Sound_Effect.h"

#include <cmath>

namespace ff::game {

FF_IMPLEMENT_CLASS(Smoke_Grenade)

void Smoke_Grenade::bind(ClassInfo& c) {
    c.property("Smoke", &Smoke_Grenade::Smoke);
    c.method("set_camp", &Smoke_Grenade::set_camp, CALL_SCRIPT);
    c.method("release_smoke", &Smoke_Grenade::release_smoke, CALL_SCRIPT);
}

// Rays and markers in matching order, 45° apart.
Node* Smoke_Grenade::build() {
    namespace L = Collision_Layers;
    auto* grenade = new Smoke_Grenade();
    add_body_parts(grenade, "Picture/Prop/Icon/Smoke_Grenade.png", Grenade::SIZE, true);
    auto* rays = grenade->add_new<Node2D>("RayCast_Array");
    auto* markers = grenade->add_new<Node2D>("Position_Array");
    for (int i = 0; i < RAYS; ++i) {
        // For i = 2 the angle is 2 * 2π / 8 = π/2, which turns (160, 0) into (0, 160).
        const Vector2 reach = Vector2(RAY_LENGTH, 0).rotated(i * 2 * M_PI / RAYS);
        auto* ray = rays->add_new<RayCast>(cat("RayCast", i));
        ray->cast_to = reach;
        ray->collision_mask = L::bit(L::GROUND) | L::bit(L::PLATFORM);
        markers->add_new<Node2D>(cat("Position", i))->set_position(reach);
    }
    grenade->add_new<CPUParticles>("Particles")->set_one_shot(true);
    grenade->add_new<Sound_Effect>("Sound_Effect");
    grenade->add_new<Timer>("Countdown", FUSE_SECONDS, true, true);
    grenade->add_new<Timer>("Dead_Timer", DEAD_SECONDS, true);
    return grenade;
}

Smoke_Grenade::Smoke_Grenade() {
    set_name("Smoke_Grenade");
    Name = "Smoke_Grenade";
}

void Smoke_Grenade::_ready() {
    Network_Rigidbody::_ready();
    // The rays start inside the grenade's own body, so that body is excluded from what they can
    // hit.
    if (Node* rays = get_node_or_null("RayCast_Array"))
        for (Node* child : rays->get_children())
            if (auto* ray = dynamic_cast<RayCast*>(child)) ray->add_exception(this);
    if (auto* fuse = dynamic_cast<Timer*>(get_node_or_null("Countdown")))
        fuse->signal_timeout.connect(this, &Smoke_Grenade::release_smoke);
    if (auto* end = dynamic_cast<Timer*>(get_node_or_null("Dead_Timer")))
        end->signal_timeout.connect(this, [this] { queue_free(); });
    set_physics_process(true);
}

void Smoke_Grenade::set_camp(int64_t camp) { Grenade::camp_or_neutral(camp, this); }

// The rays and markers keep their directions while the grenade spins.
void Smoke_Grenade::_physics_process(double delta) {
    Network_Rigidbody::_physics_process(delta);
    // A grenade turned by 0.5 rad gives both lists -0.5, so ray 0 still points along +x.
    for (const char* list : {"RayCast_Array", "Position_Array"})
        if (auto* node = dynamic_cast<Node2D*>(get_node_or_null(list))) node->set_rotation(-get_rotation());
}

void Smoke_Grenade::release_smoke() {
    // A step of zero length levels the rays and markers against the rotation of this moment,
    // before any of them is read.
    _physics_process(0);
    if (auto* particles = dynamic_cast<CPUParticles*>(get_node_or_null("Particles"))) particles->set_emitting(true);
    const Vector2 at = get_global_position();
    cloud_at(at);
    if (auto* sound = dynamic_cast<Sound_Effect*>(get_node_or_null("Sound_Effect"))) sound->play_sound(SMOKE_SOUND);
    for (int i = 0; i < RAYS; ++i) {
        auto* ray = dynamic_cast<RayCast*>(get_node_or_null(cat("RayCast_Array/RayCast", i)));
        const auto* marker = dynamic_cast<const Node2D*>(get_node_or_null(cat("Position_Array/Position", i)));
        if (!ray || !marker) continue;
        // The lists may just have turned, so each ray is cast again now instead of using its
        // result from the last physics step.
        ray->force_raycast_update();
        // A wall at 100 px gets its cloud at 100 px; one at 40 px is left to the central cloud.
        if (!ray->is_colliding())
            cloud_at(marker->get_global_position());
        else if (ray->get_collision_point().distance_to(at) >= NEAREST_CLOUD)
            cloud_at(ray->get_collision_point());
    }
    // The node stays 10 s longer, so its child particles and sound are not cut off at the burst.
    if (auto* end = dynamic_cast<Timer*>(get_node_or_null("Dead_Timer"))) end->start();
}

void Smoke_Grenade::cloud_at(Vector2 at) const {
    if (Global* global = Global::get()) global->instance_effect(Smoke, at);
}

}  // namespace ff::game
