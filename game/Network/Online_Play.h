// Online_Play: our own thin lobby layer. It makes the ENet transport and
// puts the network manager online as host or client; the lobby screens
// call it. A listen or connect that fails leaves the game offline.
#pragma once

#include "engine/core/Variant.h"

#include <cstdint>

namespace ff::game {

class Online_Play {
public:
    static constexpr uint16_t DEFAULT_PORT = 7777;
    // The host side: player 1, waiting for up to three clients on `port`.
    static bool host_game(uint16_t port, const String& name = "");
    // A client of the host at `address`; `name` goes to the host once numbered.
    static bool join_game(const String& address, uint16_t port, const String& name);
};

}  // namespace ff::game
