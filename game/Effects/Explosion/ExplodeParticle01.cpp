/*
 * Plays one burst of sparks and then frees itself. build() adds the idle burst, and _ready() finds
 * it by name and starts it; with no burst there is no finish signal to wait for, so the node goes
 * at once.
 */
#include "game/Effects/Explosion/ExplodeParticle01.h"

#include "engine/render/CPUParticles.h"
#include "game/Effects/Effect_Parts.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(ExplodeParticle01)

ExplodeParticle01::ExplodeParticle01() { set_name("ExplodeParticle01"); }

Node* ExplodeParticle01::build() {
    auto* burst = new ExplodeParticle01();
    add_burst(burst, "Particles", Color::from_rgba8(255, 200, 90), 24, 260);
    return burst;
}

void ExplodeParticle01::_ready() {
    Node2D::_ready();
    auto* particles = dynamic_cast<CPUParticles*>(get_node_or_null("Particles"));
    if (!particles) {
        queue_free();
        return;
    }
    particles->signal_finished.connect(this, [this] { queue_free(); });
    particles->set_emitting(true);
}

}  // namespace ff::game
