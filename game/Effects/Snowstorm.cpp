/*
 * Builds two box-shaped snow emitters, near and far, that stay off until play() and are then
 * switched together by name. The node keeps no state of its own: is_playing() asks an emitter.
 */
#include "game/Effects/Snowstorm.h"

#include "engine/render/CPUParticles.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Snowstorm)

namespace {
struct Snow_Layer {
    const char* name;
    int amount;
    double flake;  // px
    double fall;   // px/s
};
// Near flakes are bigger and faster, so the two layers read as depth.
constexpr Snow_Layer LAYERS[] = {{"Snow_Near", 160, 4, 260}, {"Snow_Far", 240, 2, 140}};
// These must match the names in LAYERS; a name that finds no emitter is passed over without a
// word.
constexpr const char* EMITTERS[] = {"Snow_Near", "Snow_Far"};
// Wider than the screen, so wind-blown flakes still cover its edges.
constexpr Vector2 SNOW_BAND{900, 10};
constexpr double SNOW_LIFETIME = 3.5;
const Vector2 WIND{-0.45, 1};
}  // namespace

void Snowstorm::bind(ClassInfo& c) {
    c.method("play", &Snowstorm::play, CALL_SCRIPT);
    c.method("stop", &Snowstorm::stop, CALL_SCRIPT);
}

Snowstorm* Snowstorm::build() {
    auto* snow = new Snowstorm();
    snow->set_name("Snowstorm");
    for (const Snow_Layer& layer : LAYERS) {
        auto* p = snow->add_new<CPUParticles>(layer.name);
        p->set_amount(layer.amount);
        p->set_lifetime(SNOW_LIFETIME);
        p->emission_shape = CPUParticles::EmissionShape::BOX;
        p->emission_box_extents = SNOW_BAND;
        // Normalized so the slant changes only the direction and each layer's fall stays its speed
        // in px/s.
        p->direction = WIND.normalized();
        p->spread = 10;
        p->initial_velocity = layer.fall;
        p->initial_velocity_random = 0.4;
        // No pull, so flakes keep an even speed: in 3.5 seconds a near one covers about 910 px
        // before the random part.
        p->gravity = Vector2();
        p->scale_amount = layer.flake;
        p->color = Color(1, 1, 1, 0.85);
        p->local_coords = false;
        p->set_emitting(false);
    }
    return snow;
}

void Snowstorm::set_emitting(bool on) {
    for (const char* name : EMITTERS)
        if (auto* p = dynamic_cast<CPUParticles*>(get_node_or_null(name))) p->set_emitting(on);
}

void Snowstorm::play() { set_emitting(true); }
void Snowstorm::stop() { set_emitting(false); }

bool Snowstorm::is_playing() const {
    // One emitter answers for both, since play() and stop() switch them as a pair.
    const auto* p = dynamic_cast<const CPUParticles*>(get_node_or_null(EMITTERS[0]));
    return p && p->is_emitting();
}

}  // namespace ff::game
