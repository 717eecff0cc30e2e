// Transport: byte packets between this machine and its peers. A peer is the
// connection a packet arrived on; nothing inside a packet says who sent it.
// Channel 0 is reliable and ordered, channel 1 unreliable and sequenced
// (a late packet older than one already delivered is dropped).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ff::net {

using PeerId = uint32_t;  // 0 is never a peer

inline constexpr int CHANNEL_RELIABLE = 0;
inline constexpr int CHANNEL_UNRELIABLE = 1;
inline constexpr int CHANNEL_COUNT = 2;

// Told to the other side of a disconnect.
enum class DisconnectReason : uint32_t { NONE = 0, FULL = 1, LEFT = 2 };

struct TransportEvent {
    enum Type { CONNECTED, DISCONNECTED, RECEIVED };
    Type type = RECEIVED;
    PeerId peer = 0;
    int channel = CHANNEL_RELIABLE;
    DisconnectReason reason = DisconnectReason::NONE;
    std::vector<uint8_t> bytes;
};

class Transport {
public:
    virtual ~Transport() = default;

    // Moves traffic, waiting at most timeout_ms for something to arrive.
    virtual void service(int timeout_ms) = 0;
    // The next event that has arrived; false when none is waiting.
    virtual bool next_event(TransportEvent& out) = 0;
    // False when the peer is not connected or the packet could not be queued.
    virtual bool send(PeerId peer, int channel, std::span<const uint8_t> bytes) = 0;
    // The peer hears `reason`; a DISCONNECTED event for it follows here too.
    virtual void disconnect(PeerId peer, DisconnectReason reason) = 0;
};

}  // namespace ff::net
