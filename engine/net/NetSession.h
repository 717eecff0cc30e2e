// NetSession: one machine of an online game over a Transport. The host is
// player 1 and numbers each client 2 to 4 as it joins; one more connection
// than that is told "full" and dropped. Messages go where their kind says:
// puppet from the host to every client, master from a client to the host,
// remote to every other machine (a client's through the host, which relays
// each origin's messages in the order they came, once its own checks accept
// them, naming their first sender). A message never runs on its sender, and
// a client runs none before it has its number. Everything received is
// decoded, checked and run inside poll(), where the dispatcher tells the call
// which player sent it.
#pragma once

#include "engine/core/Signal.h"
#include "engine/net/Codec.h"
#include "engine/net/RpcDispatcher.h"
#include "engine/net/Transport.h"

#include <map>
#include <memory>
#include <vector>

namespace ff::net {

class NetSession {
public:
    enum class Role { HOST, CLIENT };
    enum class State { CONNECTING, JOINED, FULL, CLOSED };
    static constexpr int HOST_PLAYER = 1;
    static constexpr int MAX_PLAYERS = 4;
    // Joiners the host can tell "full" at once: each keeps its slot until it
    // has heard, and one that finds no slot hears only a plain disconnect.
    static constexpr int FULL_ANSWERS = MAX_PLAYERS;
    // Server slots: every client plus those that answer "full".
    static constexpr int PEER_SLOTS = MAX_PLAYERS - 1 + FULL_ANSWERS;

    NetSession(Role role, std::unique_ptr<Transport> transport, RpcDispatcher& dispatcher,
               const CodecLimits& limits = {});
    ~NetSession();
    NetSession(const NetSession&) = delete;
    NetSession& operator=(const NetSession&) = delete;

    Role role() const { return role_; }
    bool is_host() const { return role_ == Role::HOST; }
    State state() const { return state_; }
    // 1 on the host; a client's once the host has numbered it, 0 before.
    int my_player_num() const { return my_player_; }
    // The clients' numbers, on the host.
    std::vector<int> client_players() const;
    // Host: ends that client's connection; its leaving follows as any other.
    void disconnect_player(int player);

    // False when the kind sends nothing from this machine, or nothing went out.
    bool send(MessageKind kind, const String& path, const String& method, const Array& args, bool reliable = true);
    // Moves traffic and handles what arrived; waits at most timeout_ms. A
    // signal or call may end the session meanwhile: the rest is then dropped.
    void poll(int timeout_ms = 0);

    Transport& transport() { return *transport_; }
    PeerId host_peer() const { return host_peer_; }  // client: 0 until connected

    Signal<int> signal_player_joined;  // host: a client's number
    Signal<int> signal_player_left;
    Signal<int> signal_joined;         // client: its own number
    Signal<> signal_full;              // client: the host had no room
    Signal<> signal_closed;            // client: the host is gone

private:
    void on_connected(PeerId peer);
    void on_disconnected(PeerId peer, DisconnectReason reason);
    void on_received(PeerId peer, int channel, const std::vector<uint8_t>& bytes);
    void on_welcome(const Message& m, const String& from);
    int sender_of(PeerId peer, const Message& m, const String& from) const;
    String peer_name(PeerId peer) const;
    int free_player() const;
    bool send_to(PeerId peer, int channel, const std::vector<uint8_t>& bytes);
    void relay(PeerId origin, int channel, const Message& m, int sender);

    Role role_;
    State state_;
    std::unique_ptr<Transport> transport_;
    RpcDispatcher& dispatcher_;
    CodecLimits limits_;
    int my_player_;
    PeerId host_peer_ = 0;              // client: the connection to the host
    std::map<PeerId, int> players_;     // host: connection to player number
    std::vector<uint8_t> buffer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // false once destroyed
};

}  // namespace ff::net
