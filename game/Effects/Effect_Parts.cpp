/*
 * Builds the child nodes that effects share and later finds them again to start them. add_burst()
 * and add_own_player() run while a scene is put together; start_bursts() then goes by type and
 * play_one_of() by the name "AudioStreamPlayer2D", so a player under another name stays silent.
 */
#include "game/Effects/Effect_Parts.h"

#include "engine/core/Log.h"
#include "engine/render/CPUParticles.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/Rng.h"
#include "engine/render/Texture.h"
#include "game/Sound/Sound_UI.h"

namespace ff::game {

namespace {
constexpr const char* DOT = "Placeholder/Particle.png";
constexpr double BURST_SECONDS = 0.6;
}  // namespace

CPUParticles* add_burst(Node* owner, const String& name, Color color, int amount, double speed) {
    auto* p = owner->add_new<CPUParticles>(name);
    p->set_amount(amount);
    p->set_lifetime(BURST_SECONDS);
    p->set_one_shot(true);
    p->set_explosiveness(1);
    p->spread = 180;
    p->initial_velocity = speed;
    p->initial_velocity_random = 0.5;
    p->color = color;
    p->texture = load_texture(DOT);
    p->set_emitting(false);
    return p;
}

// A count of 3 gives "Particles", "Particles2" and "Particles3"; zero adds none.
void add_bursts(Node* owner, Color color, int count) {
    for (int i = 1; i <= count; ++i) add_burst(owner, i == 1 ? String("Particles") : String(cat("Particles", i)), color);
}

// Looks at direct children only; a burst nested deeper is left idle.
int start_bursts(Node* owner) {
    int started = 0;
    for (int i = 0; i < owner->get_child_count(); ++i)
        if (auto* p = dynamic_cast<CPUParticles*>(owner->get_child(i))) {
            p->set_emitting(true);
            ++started;
        }
    return started;
}

AudioStreamPlayer2D* add_own_player(Node* owner) { return owner->add_new<AudioStreamPlayer2D>("AudioStreamPlayer2D"); }

void play_one_of(Node* owner, std::span<const char* const> files) {
    auto* player = dynamic_cast<AudioStreamPlayer2D*>(owner->get_node_or_null("AudioStreamPlayer2D"));
    if (!player || files.size() == 0) return;
    // The upper bound is the last index; an empty list has already returned, so it cannot become
    // -1.
    const char* file = files[size_t(Rng::global().randi_range(0, int64_t(files.size()) - 1))];
    play_stream(player, load_audio_stream(file));
}

}  // namespace ff::game
