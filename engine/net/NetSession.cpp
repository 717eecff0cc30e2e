/*
 * Runs one machine's side of an online game: it hands out player numbers, encodes outgoing calls
 * and filters incoming ones before the dispatcher runs them. poll() drives everything, taking
 * transport events in order and passing each to its handler. On the host, players_ maps
 * connections to numbers and decides who may speak; on a client, host_peer_ and state_ do. A
 * client joins in two steps, first the connection and then the WELCOME message with its number.
 * Handlers and dispatched calls may destroy the session, so they come last in each path.
 */
#include "engine/net/NetSession.h"

#include "engine/core/Log.h"

namespace ff::net {

// The host counts as joined from the start, while a client waits for WELCOME. The dispatcher is
// kept by reference and must outlive the session.
NetSession::NetSession(Role role, std::unique_ptr<Transport> transport, RpcDispatcher& dispatcher,
                       const CodecLimits& limits)
    : role_(role),
      state_(role == Role::HOST ? State::JOINED : State::CONNECTING),
      transport_(std::move(transport)),
      dispatcher_(dispatcher),
      limits_(limits),
      my_player_(role == Role::HOST ? HOST_PLAYER : 0) {}

NetSession::~NetSession() { *alive_ = false; }

std::vector<int> NetSession::client_players() const {
    std::vector<int> out;
    for (const auto& [peer, player] : players_) out.push_back(player);
    return out;
}

void NetSession::disconnect_player(int player) {
    for (const auto& [peer, number] : players_)
        if (number == player) {
            // Only asks for the disconnect. The entry in players_ stays until on_disconnected()
            // handles the event and emits signal_player_left.
            transport_->disconnect(peer, DisconnectReason::LEFT);
            return;
        }
}

bool NetSession::send(MessageKind kind, const String& path, const String& method, const Array& args, bool reliable) {
    const bool to_clients = is_host() && (kind == MessageKind::PUPPET || kind == MessageKind::REMOTE);
    const bool to_host = !is_host() && (kind == MessageKind::MASTER || kind == MessageKind::REMOTE);
    if (!to_clients && !to_host) return false;  // e.g. puppet on a client: the host brings the change
    buffer_.clear();
    if (CodecError e = encode_message({kind, path, method, args}, buffer_, limits_); e != CodecError::NONE) {
        log_error(cat("网络消息无法发送: ", path, " ", method, ": ", describe(e)));
        return false;
    }
    const int channel = reliable ? CHANNEL_RELIABLE : CHANNEL_UNRELIABLE;
    // A client sends nothing until it has its number.
    if (to_host) return state_ == State::JOINED && send_to(host_peer_, channel, buffer_);
    bool sent = false;
    // send_to() stands left of the ||, so it runs for every client. With the operands swapped, the
    // first success would skip the rest.
    for (const auto& [peer, player] : players_) sent = send_to(peer, channel, buffer_) || sent;
    return sent;
}

bool NetSession::send_to(PeerId peer, int channel, const std::vector<uint8_t>& bytes) {
    if (transport_->send(peer, channel, bytes)) return true;
    log_warning(cat("网络消息发送失败: 发往 ", peer_name(peer)));
    return false;
}

void NetSession::poll(int timeout_ms) {
    // The game leaves from inside its handlers (the host gone, a call that
    // ends the game), which destroys this session before the loop goes on.
    const std::shared_ptr<bool> alive = alive_;
    transport_->service(timeout_ms);
    TransportEvent ev;
    // The flag is tested first, because transport_ is gone once the session is destroyed. The
    // local shared_ptr keeps the flag itself readable.
    while (*alive && transport_->next_event(ev)) {
        switch (ev.type) {
            case TransportEvent::CONNECTED: on_connected(ev.peer); break;
            case TransportEvent::DISCONNECTED: on_disconnected(ev.peer, ev.reason); break;
            case TransportEvent::RECEIVED: on_received(ev.peer, ev.channel, ev.bytes); break;
        }
    }
}

// Picks the lowest unused number, so with players 2 and 4 present the next gets 3, and a leaver's
// number is given out again. 0 means the game is full.
int NetSession::free_player() const {
    for (int n = HOST_PLAYER + 1; n <= MAX_PLAYERS; ++n) {
        bool taken = false;
        for (const auto& [peer, player] : players_) taken = taken || player == n;
        if (!taken) return n;
    }
    return 0;
}

void NetSession::on_connected(PeerId peer) {
    if (!is_host()) {
        host_peer_ = peer;
        log_info("已连接到主机, 等待分配玩家编号");
        return;
    }
    const int player = free_player();
    if (player == 0) {
        log_info(cat("房间已满, 拒绝连接#", peer));
        // A refused connection never enters players_, so its messages are rejected and its later
        // disconnect emits no signal.
        transport_->disconnect(peer, DisconnectReason::FULL);
        return;
    }
    players_[peer] = player;
    buffer_.clear();
    encode_message({MessageKind::WELCOME, "", "", Array{player}}, buffer_, limits_);
    // Sent before the signal, so reliable messages a handler sends to this client come after its
    // number.
    send_to(peer, CHANNEL_RELIABLE, buffer_);
    log_info(cat("玩家", player, " 加入了联机游戏"));
    // Nothing may touch members after this, as a handler may end the session.
    signal_player_joined.emit(player);
}

void NetSession::on_disconnected(PeerId peer, DisconnectReason reason) {
    if (is_host()) {
        auto it = players_.find(peer);
        if (it == players_.end()) return;
        const int player = it->second;
        // Removed before the signal, so handlers see client_players() without the one who left.
        players_.erase(it);
        log_info(cat("玩家", player, " 离开了联机游戏"));
        signal_player_left.emit(player);
        return;
    }
    // host_peer_ is still 0 when the attempt fails before CONNECTED, and that disconnect must be
    // handled too.
    if (peer != host_peer_ && host_peer_ != 0) return;
    host_peer_ = 0;
    if (reason == DisconnectReason::FULL) {
        state_ = State::FULL;
        log_warning("无法加入联机游戏: 房间已满");
        signal_full.emit();
        return;
    }
    state_ = State::CLOSED;
    log_warning("与主机的连接已断开");
    signal_closed.emit();
}

String NetSession::peer_name(PeerId peer) const {
    if (!is_host()) return "主机";
    auto it = players_.find(peer);
    return it != players_.end() ? cat("玩家", it->second) : cat("连接#", peer);
}

void NetSession::on_received(PeerId peer, int channel, const std::vector<uint8_t>& bytes) {
    const String from = peer_name(peer);
    // The host accepts only numbered connections, a client only its host. What passes is then
    // decoded and checked for its kind before anything acts on it.
    if (is_host() ? !players_.count(peer) : peer != host_peer_) {
        log_refusal(from, "连接尚未加入游戏");
        return;
    }
    Message m;
    if (CodecError e = decode_message(bytes, m, limits_); e != CodecError::NONE) {
        log_refusal(from, cat("解码失败: ", describe(e)));
        return;
    }
    if (const char* fault = role_fault(m.kind, !is_host(), is_host())) {
        log_refusal(from, cat(kind_name(m.kind), " ", fault));
        return;
    }
    // Handled before the state check, since this message is what makes a client JOINED.
    if (m.kind == MessageKind::WELCOME) {
        on_welcome(m, from);
        return;
    }
    if (state_ != State::JOINED) {
        // An unreliable call may overtake the welcome; nothing here can place it yet.
        log_debug(cat("尚未分配玩家编号, 丢弃来自 ", from, " 的 ", kind_name(m.kind), " 消息"));
        return;
    }
    const int sender = sender_of(peer, m, from);
    if (sender == RpcDispatcher::NO_SENDER) return;
    Object* target = dispatcher_.accept(m, from, sender, sender == HOST_PLAYER);
    // A message the dispatcher does not accept is not relayed either.
    if (!target) return;
    // Relayed before it runs here, so what the call sends follows it everywhere.
    if (is_host() && m.kind == MessageKind::REMOTE) relay(peer, channel, m, sender);
    // Comes last because the call may destroy this session.
    dispatcher_.run(target, m, sender);
}

// The host knows each client by its connection and ignores what a client
// claims; a client takes the host's word for a relayed message's first sender.
int NetSession::sender_of(PeerId peer, const Message& m, const String& from) const {
    // on_received() has already refused peers without an entry, so at() finds one.
    if (is_host()) return players_.at(peer);
    if (m.origin == 0) return HOST_PLAYER;
    const bool relayable = m.kind == MessageKind::REMOTE && m.origin > HOST_PLAYER && m.origin <= MAX_PLAYERS;
    // Player 3 accepts a remote call with origin 2, but player 2 refuses it as its own. Origin 1
    // is refused too, since the host's own messages carry 0.
    if (!relayable || m.origin == my_player_) {
        log_refusal(from, cat(kind_name(m.kind), " 的原发送者编号无效: ", int(m.origin)));
        return RpcDispatcher::NO_SENDER;
    }
    return m.origin;
}

void NetSession::relay(PeerId origin, int channel, const Message& m, int sender) {
    Message relayed = m;
    // Overwrites whatever origin the client wrote with the number the host gave its connection.
    relayed.origin = uint8_t(sender);
    buffer_.clear();
    if (CodecError e = encode_message(relayed, buffer_, limits_); e != CodecError::NONE) {
        log_error(cat("网络消息无法转发: 来自玩家", sender, ": ", describe(e)));
        return;
    }
    for (const auto& [peer, player] : players_)
        if (peer != origin) send_to(peer, channel, buffer_);
}

void NetSession::on_welcome(const Message& m, const String& from) {
    // A missing, extra or non-integer argument becomes 0, which the range check below refuses.
    const int64_t player = m.args.size() == 1 && m.args[0].type() == Variant::INT ? m.args[0].get<int64_t>() : 0;
    // Only the first valid WELCOME counts, so a number never changes. The range is checked at 64
    // bits, as 4294967298 cut to 32 bits would pass for 2.
    if (state_ != State::CONNECTING || player <= HOST_PLAYER || player > MAX_PLAYERS) {
        log_refusal(from, "玩家编号无效或重复");
        return;
    }
    my_player_ = int(player);
    state_ = State::JOINED;
    log_info(cat("已加入联机游戏, 玩家编号 ", my_player_));
    signal_joined.emit(my_player_);
}

}  // namespace ff::net
