// The transport over ENet (UDP). The host is the server; each client is its
// own ENet host with one peer, the server.
#pragma once

#include "engine/core/Variant.h"
#include "engine/net/Transport.h"

#include <deque>
#include <memory>
#include <unordered_map>

struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;

namespace ff::net {

// ENet is started once per process; false (logged) when it cannot be.
bool ensure_enet();

class EnetTransport : public Transport {
public:
    // A server on `bind_address` ("" for every interface); port 0 lets the
    // system choose, port() then tells which. nullptr (logged) on failure.
    static std::unique_ptr<EnetTransport> listen(const String& bind_address, uint16_t port, size_t peer_slots,
                                                 size_t max_packet);
    // Starts connecting; CONNECTED or DISCONNECTED follows from service().
    static std::unique_ptr<EnetTransport> connect(const String& address, uint16_t port, size_t max_packet);
    ~EnetTransport() override;

    uint16_t port() const { return port_; }

    void service(int timeout_ms) override;
    bool next_event(TransportEvent& out) override;
    bool send(PeerId peer, int channel, std::span<const uint8_t> bytes) override;
    void disconnect(PeerId peer, DisconnectReason reason) override;

private:
    explicit EnetTransport(_ENetHost* host);
    void handle(const _ENetEvent& ev);
    PeerId adopt(_ENetPeer* peer);

    _ENetHost* host_;
    uint16_t port_ = 0;
    PeerId next_id_ = 1;
    std::unordered_map<PeerId, _ENetPeer*> peers_;
    std::deque<TransportEvent> events_;
};

}  // namespace ff::net
