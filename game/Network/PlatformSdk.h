// PlatformSdk: what the game knows of this player's place among the other
// games: the player's own id, drawn once at start, and a pending
// invitation. No distribution platform stands behind it; the LAN lobby
// (Lobby_Service) fills the invitation and the invitation pop-up clears it.
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Variant.h"

#include <cstdint>

namespace ff::game {

class PlatformSdk {
public:
    static PlatformSdk& get();

    // This game's id among the others: random, 63 bits, never 0.
    const int64_t PLATFORM_ID;
    bool Received_Online_Invitation = false;
    int64_t Invitation_Lobby_ID = 0;
    String Invitation_Inviter;

    // An invitation arrived: kept until the player answers it.
    void receive_invitation(const String& inviter, int64_t lobby_id);
    void clear_invitation();

    Signal<String, int64_t> signal_invitation_received;

    static int64_t draw_id();

private:
    PlatformSdk();
};

}  // namespace ff::game
