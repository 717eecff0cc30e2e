// Collision_Layers: the project's physics layer plan, one place for every bit
// the scenes and scripts name. Bits count from 0; a layer says what a body
// is, a mask what it meets. Bits not listed here are not in use yet.
#pragma once

#include <cstdint>

namespace ff::game::Collision_Layers {

// The machine's own player's body.
inline constexpr int PLAYER = 0;
// The enemies' visible bodies; a hidden or rolling player passes them.
inline constexpr int ENEMY = 1;
// The map's solid ground: level floors, walls, bricks and tile maps.
inline constexpr int GROUND = 2;
// The pieces of a ladder ("Ladder_Area"), felt by the body areas that look for ladders.
inline constexpr int LADDER = 3;
// Loose bodies: crates, barrels, pick-ups, thrown props.
inline constexpr int PROP = 4;
// Another machine's player's body (its copy here), and the squad chicks'
// bodies: what enemies see and shoot of the player's side besides the player.
inline constexpr int NETWORK_PLAYER = 5;
inline constexpr int CHICK = NETWORK_PLAYER;
// Blows and bullets that a rolling or dodging player slips through.
inline constexpr int ATTACK = 6;
// A player rolling or dodging.
inline constexpr int DODGING_PLAYER = 11;
// An enemy in a dodge roll: off the enemy layer, so the player's side runs and shoots past it.
inline constexpr int ROLLING_ENEMY = 12;
// Platforms a character stands on, besides the ground.
inline constexpr int PLATFORM = 13;
// Smoke clouds: the body areas of the player and the chicks hide in them.
inline constexpr int SMOKE = 14;
// An enemy hidden in smoke or the dark: off the enemy layer, so sights and bullets pass it.
inline constexpr int HIDDEN_ENEMY = 14;
// The top of a ladder: stood on, dropped through by turning this mask bit off.
inline constexpr int LADDER_TOP = 17;
// A player or a squad chick hidden in smoke or the dark.
inline constexpr int HIDDEN_PLAYER = 19;
inline constexpr int HIDDEN_CHICK = HIDDEN_PLAYER;
// Online: the host player's mark, met by a client's reach area around its own player.
inline constexpr int PLAYER_REACH = 20;

constexpr uint32_t bit(int b) { return 1u << b; }

// What a walking character stands on and runs into.
inline constexpr uint32_t WALKER_MASK = bit(GROUND) | bit(PROP) | bit(PLATFORM) | bit(LADDER_TOP);
// The player's body: the walker's, and the enemies' bodies and blows.
inline constexpr uint32_t PLAYER_MASK = WALKER_MASK | bit(ENEMY) | bit(ATTACK);
// A squad chick's body, and what it stands on and runs into: the walker's,
// and the enemies' bodies and blows.
inline constexpr uint32_t CHICK_LAYER = bit(CHICK);
inline constexpr uint32_t CHICK_MASK = PLAYER_MASK;
// What a footstep sounds on.
inline constexpr uint32_t FOOTING_MASK = bit(GROUND) | bit(PLATFORM);

// Areas a bullet meets besides bodies: bunkers' covers, held shields.
inline constexpr int BULLET_STOP = 7;
// Gunshot alert circles, heard by the body areas of enemies and chicks.
inline constexpr int GUNSHOT_ALERT = 8;
// The power network's parts: nothing walks on them, their rays find each
// other, bullets and blasts break them.
inline constexpr int CABLE = 9;
// What a bullet meets: characters, the ground, loose bodies, the stop areas and cables.
inline constexpr uint32_t BULLET_MASK = bit(PLAYER) | bit(ENEMY) | bit(GROUND) | bit(PROP) | bit(NETWORK_PLAYER) |
                                        bit(BULLET_STOP) | bit(CABLE);
// What a blast's hurt area meets: every character, however hidden or
// rolling, the ground's bricks and soil, loose bodies and cables.
inline constexpr uint32_t BLAST_MASK = bit(PLAYER) | bit(ENEMY) | bit(GROUND) | bit(PROP) | bit(NETWORK_PLAYER) |
                                       bit(DODGING_PLAYER) | bit(HIDDEN_PLAYER) | bit(CABLE);

}  // namespace ff::game::Collision_Layers
