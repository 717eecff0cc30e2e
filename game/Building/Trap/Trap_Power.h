// Trap_Power: the one check of a hit's power that the thorns and the
// explosives crate take, from this machine or from the host's messages.
#pragma once

namespace ff {
class Node;
}

namespace ff::game::Trap_Power {

// Hits from a peer are never stronger than this.
inline constexpr int MAX_POWER = 1000;

// Whether `power` is a hit in 1..MAX_POWER; one from a peer that is not is
// logged against `what` on `who`.
bool fits(int power, const Node* who, const char* what);

}  // namespace ff::game::Trap_Power
