// An in-process transport for deterministic tests: endpoints of one
// MemoryNetwork exchange packets that arrive when the network's clock reaches
// them. Loss, delay and reordering are drawn from a seeded Rng, so one seed
// replays the same traffic. Reliable packets are never lost (a lost one
// arrives a resend later) and never overtake each other; unreliable ones may
// be lost or late, and a late one older than one delivered is dropped.
#pragma once

#include "engine/core/Rng.h"
#include "engine/net/Transport.h"

#include <deque>
#include <map>
#include <memory>

namespace ff::net {

struct LinkConditions {
    double loss = 0.0;       // chance a packet is lost on the way
    int min_delay = 0;       // ticks on the way
    int max_delay = 0;
    double reorder = 0.0;    // chance an unreliable packet is held back
    int reorder_delay = 3;   // extra ticks of a held-back packet
    int resend_delay = 4;    // extra ticks of each resend of a lost reliable packet (16 at most)
};

class MemoryTransport;

class MemoryNetwork {
public:
    explicit MemoryNetwork(uint64_t seed = Rng::DEFAULT_SEED);
    ~MemoryNetwork();

    void set_conditions(const LinkConditions& c);
    // nullptr (logged) when the port is taken.
    std::unique_ptr<MemoryTransport> listen(uint16_t port, int peer_slots);
    // A full or absent listener answers with DISCONNECTED.
    std::unique_ptr<MemoryTransport> connect(uint16_t port);

    // One tick: what is due reaches its endpoint.
    void advance(int ticks = 1);
    uint64_t now() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

class MemoryTransport : public Transport {
public:
    MemoryTransport(std::shared_ptr<MemoryNetwork::State> net, int endpoint);
    ~MemoryTransport() override;

    void service(int timeout_ms) override {}
    bool next_event(TransportEvent& out) override;
    bool send(PeerId peer, int channel, std::span<const uint8_t> bytes) override;
    void disconnect(PeerId peer, DisconnectReason reason) override;

private:
    std::shared_ptr<MemoryNetwork::State> net_;
    int endpoint_;
};

}  // namespace ff::net
