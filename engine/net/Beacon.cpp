/*
 * Sends and receives single Variants as datagrams over a non-blocking ENet socket. open prepares
 * and binds the socket before it makes a Beacon, which then owns it until destruction. send and
 * receive use the same limits, so what one beacon encodes another accepts. receive hands out one
 * value per call and should be called until it returns false.
 */
#include "engine/net/Beacon.h"

#include "engine/core/Log.h"
#include "engine/net/EnetTransport.h"

#include <enet/enet.h>

#include <array>
#include <vector>

namespace ff::net {
namespace {

// Both the codec's message limit and the receive buffer size, so a packet that send lets through
// fits.
constexpr size_t MAX_PACKET = 1024;
// Packets read per receive call, so a flood on the port cannot hold the frame.
constexpr int MAX_SKIPPED = 64;

ENetSocket sock(intptr_t s) { return ENetSocket(s); }

}  // namespace

CodecLimits Beacon::limits() {
    CodecLimits l;
    // Containers may nest three deep, at depths 0, 1 and 2; a fourth is refused.
    l.max_depth = 3;
    l.max_text = 256;
    l.max_elements = 32;
    l.max_values = 128;
    l.max_message = MAX_PACKET;
    return l;
}

std::unique_ptr<Beacon> Beacon::open(uint16_t port, const String& target, uint16_t target_port) {
    // ENet must be initialised before the address and socket calls below.
    if (!ensure_enet()) return nullptr;
    ENetAddress to{};
    if (enet_address_set_host_ip(&to, target.c_str()) != 0) {
        log_error(cat("局域网广播地址无效: ", target));
        return nullptr;
    }
    ENetSocket s = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (s == ENET_SOCKET_NULL) {
        log_error("局域网广播套接字创建失败");
        return nullptr;
    }
    // Several games on one machine listen on the same port.
    enet_socket_set_option(s, ENET_SOCKOPT_REUSEADDR, 1);
    // Sockets may not send to a broadcast address without this option.
    enet_socket_set_option(s, ENET_SOCKOPT_BROADCAST, 1);
    enet_socket_set_option(s, ENET_SOCKOPT_NONBLOCK, 1);
    ENetAddress bind{ENET_HOST_ANY, port};
    if (enet_socket_bind(s, &bind) != 0) {
        log_error(cat("局域网广播端口 ", port, " 无法绑定"));
        // No Beacon owns the socket yet, so it must be closed here.
        enet_socket_destroy(s);
        return nullptr;
    }
    std::unique_ptr<Beacon> b(new Beacon());
    b->socket_ = intptr_t(s);
    ENetAddress bound{};
    // With port 0 the system picks one, so the real number is asked for after binding.
    b->port_ = enet_socket_get_address(s, &bound) == 0 ? bound.port : port;
    b->target_host_ = to.host;
    b->target_port_ = target_port;
    return b;
}

Beacon::~Beacon() {
    if (socket_ != -1) enet_socket_destroy(sock(socket_));
}

bool Beacon::send(const Variant& value) {
    std::vector<uint8_t> bytes;
    if (CodecError e = encode_variant(value, bytes, limits()); e != CodecError::NONE) {
        log_error(cat("局域网广播包无法编码: ", describe(e)));
        return false;
    }
    ENetAddress to{target_host_, target_port_};
    ENetBuffer buf{bytes.data(), bytes.size()};
    if (enet_socket_send(sock(socket_), &to, &buf, 1) < 0) {
        log_warning("局域网广播发送失败");
        return false;
    }
    return true;
}

bool Beacon::receive(Variant& value, String& from) {
    std::array<uint8_t, MAX_PACKET> data{};
    for (int i = 0; i < MAX_SKIPPED; ++i) {
        ENetAddress addr{};
        ENetBuffer buf{data.data(), data.size()};
        const int n = enet_socket_receive(sock(socket_), &addr, &buf, 1);
        if (n <= 0) return false;  // nothing waiting, or a read error: try next frame
        // A failed decode leaves value as it was.
        if (CodecError e = decode_variant({data.data(), size_t(n)}, value, limits()); e != CodecError::NONE) {
            log_warning(cat("丢弃无效的局域网广播包: ", describe(e)));
            // Bad packets use up the loop's 64 tries; any beyond that wait for the next call.
            continue;
        }
        char ip[64] = {};
        enet_address_get_host_ip(&addr, ip, sizeof ip);
        from = ip;
        return true;
    }
    return false;
}

}  // namespace ff::net
