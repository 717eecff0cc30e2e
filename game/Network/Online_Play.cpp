/*
 * Opens an ENet transport for the chosen role and hands it to the network manager to start the
 * session; the result tells whether that worked.
 */
#include "game/Network/Online_Play.h"

#include "engine/net/Codec.h"
#include "engine/net/EnetTransport.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game {

namespace {

using net::NetSession;

// The transport's ownership passes through here. With no manager it is destroyed unused and the
// result is false.
bool go_online(NetSession::Role role, std::unique_ptr<net::Transport> transport, const String& name) {
    NetWorkManager* manager = NetWorkManager::get();
    return manager && manager->start_session(role, std::move(transport), name);
}

}  // namespace

bool Online_Play::host_game(uint16_t port, const String& name) {
    const size_t packet = net::CodecLimits{}.max_message;
    return go_online(NetSession::Role::HOST, net::EnetTransport::listen("", port, NetSession::PEER_SLOTS, packet), name);
}

bool Online_Play::join_game(const String& address, uint16_t port, const String& name) {
    const size_t packet = net::CodecLimits{}.max_message;
    return go_online(NetSession::Role::CLIENT, net::EnetTransport::connect(address, port, packet), name);
}

}  // namespace ff::game
