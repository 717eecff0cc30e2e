// A datagram beacon for finding games on the local network: each packet is
// one value in the bounded codec, sent to a target address (the broadcast
// address on a LAN, 127.0.0.1 in tests). Anything may arrive on the port, so
// a packet that does not decode under the beacon's small limits is logged and
// skipped.
#pragma once

#include "engine/core/Variant.h"
#include "engine/net/Codec.h"

#include <cstdint>
#include <memory>

namespace ff::net {

class Beacon {
public:
    static constexpr uint16_t DEFAULT_PORT = 7778;
    static constexpr const char* BROADCAST = "255.255.255.255";
    // A beacon packet is a short record, never a message of the game.
    static CodecLimits limits();

    // Bound to `port` (0: the system chooses), shared with other games on
    // this machine; packets go to `target`:`target_port`. nullptr (logged)
    // when the socket cannot be made.
    static std::unique_ptr<Beacon> open(uint16_t port, const String& target, uint16_t target_port);
    ~Beacon();

    uint16_t port() const { return port_; }
    // False (logged) when the value does not encode or the send fails.
    bool send(const Variant& value);
    // The next packet that decodes, with the sender's address; false when none is waiting.
    bool receive(Variant& value, String& from);

private:
    Beacon() = default;
    intptr_t socket_ = -1;
    uint16_t port_ = 0;
    uint32_t target_host_ = 0;
    uint16_t target_port_ = 0;
};

}  // namespace ff::net
