// Collision_Layers: the project's physics layer plan, one place for every bit
// the scenes and scripts name. Bits count from 0; a layer says what a body
// is, a mask what it meets. Bits not listed here are not in use yet.
#pragma once

#include <cstdint>

namespace ff::game::Collision_Layers {

// The map's solid ground: level floors, walls, bricks and tile maps.
inline constexpr int GROUND = 2;
// Loose bodies: crates, barrels, pick-ups, thrown props.
inline constexpr int PROP = 4;
// Platforms a character stands on, besides the ground.
inline constexpr int PLATFORM = 13;
// The top of a ladder: stood on, dropped through by turning this mask bit off.
inline constexpr int LADDER_TOP = 17;

constexpr uint32_t bit(int b) { return 1u << b; }

// What a walking character stands on and runs into.
inline constexpr uint32_t WALKER_MASK = bit(GROUND) | bit(PROP) | bit(PLATFORM) | bit(LADDER_TOP);
// What a footstep sounds on.
inline constexpr uint32_t FOOTING_MASK = bit(GROUND) | bit(PLATFORM);

}  // namespace ff::game::Collision_Layers
