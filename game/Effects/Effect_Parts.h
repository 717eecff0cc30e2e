// The parts the effects and explosions of "Effects" build their scenes from:
// one-shot particle bursts on the shared particle dot, and restarting them.
#pragma once

#include "engine/core/Variant.h"

#include <initializer_list>
#include <span>

namespace ff {
class AudioStreamPlayer2D;
class CPUParticles;
class Node;
}  // namespace ff

namespace ff::game {

// A one-shot burst named `name`, idle until started, flung all round.
CPUParticles* add_burst(Node* owner, const String& name, Color color, int amount = 16, double speed = 160);
// `count` bursts "Particles", "Particles2", ...
void add_bursts(Node* owner, Color color, int count);
// Starts every burst among `owner`'s children; how many it started.
int start_bursts(Node* owner);

// The effect's own positional player "AudioStreamPlayer2D": its sounds do not
// follow the effects volume, as the sound node's do.
AudioStreamPlayer2D* add_own_player(Node* owner);
// One of `files` (game paths), drawn at random, on `owner`'s own player.
void play_one_of(Node* owner, std::span<const char* const> files);
inline void play_one_of(Node* owner, std::initializer_list<const char*> files) {
    play_one_of(owner, std::span<const char* const>(files.begin(), files.size()));
}

}  // namespace ff::game
