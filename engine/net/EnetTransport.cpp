/*
 * Carries packets over ENet and turns its callbacks into a queue of transport events. listen() and
 * connect() build an ENet host and wrap it; service() then pumps that host, and handle()
 * translates what comes out into entries that next_event() hands over one by one. Peers are known
 * outside by a number that is stored both in the ENet peer's data pointer and as the key of
 * peers_, so lookups work in both directions. Without regular service() calls no new event reaches
 * the queue.
 */
#include "engine/net/EnetTransport.h"

#include "engine/core/Log.h"

#include <enet/enet.h>

#include <cstdlib>
#include <mutex>

namespace ff::net {
namespace {

// Events taken per service call, so a flood cannot hold the frame.
constexpr int MAX_EVENTS_PER_SERVICE = 4096;

// ENet leaves data to the application; adopt() puts the id there as an integer, not an address.
// Ids start at 1, so 0 means the peer has not been adopted.
PeerId id_of(const ENetPeer* peer) { return PeerId(reinterpret_cast<uintptr_t>(peer->data)); }

// The number was sent by the other side, so one above LEFT is mapped to NONE before it becomes an
// enum value.
DisconnectReason reason_of(enet_uint32 data) {
    return data <= uint32_t(DisconnectReason::LEFT) ? DisconnectReason(data) : DisconnectReason::NONE;
}

bool set_address(ENetAddress& addr, const String& host, uint16_t port) {
    addr.host = ENET_HOST_ANY;
    addr.port = port;
    // An empty host skips the lookup and keeps ENET_HOST_ANY. Otherwise ENet resolves the name,
    // which may block on DNS.
    if (!host.empty() && enet_address_set_host(&addr, host.c_str()) != 0) {
        log_error(cat("网络地址无效: ", host));
        return false;
    }
    return true;
}

}  // namespace

bool ensure_enet() {
    static bool ok = false;
    static std::once_flag once;
    // A failed start is not tried again: ok stays false, and each later call logs and returns
    // false.
    std::call_once(once, [] {
        ok = enet_initialize() == 0;
        if (ok) std::atexit(enet_deinitialize);
    });
    if (!ok) log_error("网络初始化失败: enet_initialize 出错");
    return ok;
}

EnetTransport::EnetTransport(ENetHost* host) : host_(host) {
    ENetAddress bound{};
    // Asks the socket rather than trusting the requested port, since port 0 makes the system pick
    // one.
    if (enet_socket_get_address(host->socket, &bound) == 0) port_ = bound.port;
}

std::unique_ptr<EnetTransport> EnetTransport::listen(const String& bind_address, uint16_t port, size_t peer_slots,
                                                     size_t max_packet) {
    ENetAddress addr{};
    if (!ensure_enet() || !set_address(addr, bind_address, port)) return nullptr;
    // The two zeros set no bandwidth limit in either direction.
    ENetHost* host = enet_host_create(&addr, peer_slots, CHANNEL_COUNT, 0, 0);
    if (!host) {
        log_error(cat("网络主机创建失败: 端口 ", port, " 无法绑定"));
        return nullptr;
    }
    // ENet drops bigger packets before it assembles them.
    host->maximumPacketSize = max_packet;
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<EnetTransport>(new EnetTransport(host));
}

std::unique_ptr<EnetTransport> EnetTransport::connect(const String& address, uint16_t port, size_t max_packet) {
    ENetAddress addr{};
    if (!ensure_enet() || !set_address(addr, address, port)) return nullptr;
    ENetHost* host = enet_host_create(nullptr, 1, CHANNEL_COUNT, 0, 0);
    if (!host) {
        log_error("网络客户端创建失败");
        return nullptr;
    }
    host->maximumPacketSize = max_packet;
    // Wrapped before the connection starts, so the early return below destroys the ENet host
    // through the destructor.
    std::unique_ptr<EnetTransport> t(new EnetTransport(host));
    ENetPeer* peer = enet_host_connect(host, &addr, CHANNEL_COUNT, 0);
    if (!peer) {
        log_error(cat("连接失败: ", address, ":", port));
        return nullptr;
    }
    // Adopted before any answer comes, so a failed attempt already has an id and handle() reports
    // its DISCONNECTED instead of dropping it.
    t->adopt(peer);
    return t;
}

EnetTransport::~EnetTransport() {
    for (auto& [id, peer] : peers_) {
        peer->data = nullptr;
        // Tells the other side at once and raises no local event, so peers_ does not change during
        // the loop.
        enet_peer_disconnect_now(peer, uint32_t(DisconnectReason::LEFT));
    }
    enet_host_flush(host_);
    enet_host_destroy(host_);
}

PeerId EnetTransport::adopt(ENetPeer* peer) {
    // Ids count up and are not reused, so an old id cannot reach a later connection that got the
    // same ENet peer slot.
    const PeerId id = next_id_++;
    peer->data = reinterpret_cast<void*>(uintptr_t(id));
    peers_[id] = peer;
    return id;
}

void EnetTransport::handle(const ENetEvent& ev) {
    TransportEvent out;
    switch (ev.type) {
        case ENET_EVENT_TYPE_CONNECT:
            out.type = TransportEvent::CONNECTED;
            // A client's server peer already has its id from connect(); an incoming peer on a
            // server gets one here.
            out.peer = id_of(ev.peer) ? id_of(ev.peer) : adopt(ev.peer);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            out.type = TransportEvent::DISCONNECTED;
            out.peer = id_of(ev.peer);
            out.reason = reason_of(ev.data);
            peers_.erase(out.peer);
            // ENet reuses peer slots. A leftover id would make the next connection here look
            // adopted while peers_ has no entry for it.
            ev.peer->data = nullptr;
            if (out.peer == 0) return;  // never announced
            break;
        case ENET_EVENT_TYPE_RECEIVE:
            out.type = TransportEvent::RECEIVED;
            out.peer = id_of(ev.peer);
            out.channel = ev.channelID;
            out.bytes.assign(ev.packet->data, ev.packet->data + ev.packet->dataLength);
            // A received packet belongs to the receiver. Its bytes are copied by now, and freeing
            // it before the check below keeps the early return from leaking it.
            enet_packet_destroy(ev.packet);
            if (out.peer == 0) return;
            break;
        default: return;
    }
    events_.push_back(std::move(out));
}

void EnetTransport::service(int timeout_ms) {
    ENetEvent ev;
    // Only this first call may wait. A negative timeout becomes 0, because as unsigned -1 would
    // mean 4294967295 ms.
    int r = enet_host_service(host_, &ev, enet_uint32(timeout_ms < 0 ? 0 : timeout_ms));
    // Stops at the cap before taking one more event, which would be lost.
    for (int n = 1; r > 0; ++n) {
        handle(ev);
        if (n == MAX_EVENTS_PER_SERVICE) break;
        r = enet_host_service(host_, &ev, 0);
    }
    if (r < 0) log_error("网络服务出错: enet_host_service 失败");
}

bool EnetTransport::next_event(TransportEvent& out) {
    if (events_.empty()) return false;
    out = std::move(events_.front());
    events_.pop_front();
    return true;
}

bool EnetTransport::send(PeerId peer, int channel, std::span<const uint8_t> bytes) {
    auto it = peers_.find(peer);
    if (it == peers_.end() || channel < 0 || channel >= CHANNEL_COUNT) return false;
    const enet_uint32 flags = channel == CHANNEL_RELIABLE ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    if (!packet) return false;
    if (enet_peer_send(it->second, enet_uint8(channel), packet) < 0) {
        // ENet takes the packet only when the send succeeds. After a failure it is freed here
        // unless something still holds a reference to it.
        if (packet->referenceCount == 0) enet_packet_destroy(packet);
        return false;
    }
    return true;
}

void EnetTransport::disconnect(PeerId peer, DisconnectReason reason) {
    auto it = peers_.find(peer);
    // The peer stays in peers_ until ENet reports the disconnect and handle() removes it.
    if (it != peers_.end()) enet_peer_disconnect(it->second, uint32_t(reason));
}

}  // namespace ff::net
