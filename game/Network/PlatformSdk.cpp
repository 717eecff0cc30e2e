#include "game/Network/PlatformSdk.h"

#include "engine/core/Log.h"
#include "engine/core/Rng.h"

namespace ff::game {

PlatformSdk& PlatformSdk::get() {
    static PlatformSdk sdk;
    return sdk;
}

// Its own stream from the clock: the game's stream is seeded for replays,
// and two games seeded alike must still tell each other apart.
int64_t PlatformSdk::draw_id() {
    static Rng rng;
    static bool seeded = false;
    if (!seeded) {
        rng.randomize();
        seeded = true;
    }
    int64_t id = 0;
    while (id == 0) id = int64_t(((uint64_t(rng.randi()) << 32) | rng.randi()) >> 1);
    return id;
}

PlatformSdk::PlatformSdk() : PLATFORM_ID(draw_id()) {}

void PlatformSdk::receive_invitation(const String& inviter, int64_t lobby_id) {
    Received_Online_Invitation = true;
    Invitation_Lobby_ID = lobby_id;
    Invitation_Inviter = inviter;
    log_info(cat("收到联机邀请: ", inviter));
    signal_invitation_received.emit(inviter, lobby_id);
}

void PlatformSdk::clear_invitation() {
    Received_Online_Invitation = false;
    Invitation_Lobby_ID = 0;
    Invitation_Inviter.clear();
}

}  // namespace ff::game
