/*
 * Simulates a network inside one process, with all endpoints and packets held in a State shared by
 * the network and its transports. A send goes through post(), which draws loss and delay and puts
 * the packet in flight; advance() moves the clock and lets deliver() place due packets in the
 * receiver's inbox, where next_event() finds them. Time passes only in advance(), so a transport's
 * service() has nothing to do. Endpoints refer to each other by index, and each side of a
 * connection keeps its own link under its own peer id.
 */
#include "engine/net/MemoryTransport.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace ff::net {

namespace {

// With the default resend_delay of 4, resends add at most 16 * 4 = 64 ticks.
constexpr int MAX_RESENDS = 16;  // a lost reliable packet arrives after at most this many

// One side's half of a connection. The ids on the two sides may differ: a server's second client
// is peer 2 there, while that client calls the server peer 1.
struct Link {
    int endpoint = -1;       // the other side
    PeerId remote_peer = 0;  // how the other side calls us
    uint32_t sent_seq = 0;   // unreliable packets sent
    uint32_t seen_seq = 0;   // newest unreliable packet delivered
    // Due tick of the latest reliable packet on this link; the next one may not be due earlier.
    uint64_t reliable_due = 0;
};

// Entries are never removed from the vector, since transports, links and packets in flight hold
// indices into it. A closed endpoint just stops being alive.
struct Endpoint {
    bool alive = true;
    uint16_t port = 0;  // 0: a client
    int slots = 1;
    PeerId next_peer = 1;
    std::map<PeerId, Link> links;
    std::deque<TransportEvent> inbox;
};

// The peer in its event is already the receiver's id for the sender. order breaks ties between
// packets due on the same tick.
struct InFlight {
    uint64_t due;
    uint64_t order;
    int to;
    uint32_t seq;  // unreliable only
    TransportEvent event;
};

}  // namespace

// Held by shared_ptr from the network and every transport, so a transport keeps working state even
// after its MemoryNetwork is gone.
struct MemoryNetwork::State {
    explicit State(uint64_t seed) : rng(seed) {}

    Rng rng;
    LinkConditions conditions;
    uint64_t now = 0;
    uint64_t order = 0;
    std::vector<Endpoint> endpoints;
    std::vector<InFlight> flight;

    int delay() {
        // A max_delay below min_delay counts as min_delay, so setting only a minimum of 5 gives a
        // fixed delay of 5.
        return int(rng.randi_range(conditions.min_delay, std::max(conditions.min_delay, conditions.max_delay)));
    }
    // A zero chance draws nothing from the Rng, so a condition that is off does not shift the
    // random sequence.
    bool chance(double p) { return p > 0 && rng.randf() < p; }

    // Sends `ev` over `from`'s link to its peer `ev.peer`.
    void post(int from, TransportEvent ev) {
        // Throws when there is no such link, so callers check or create it first.
        Link& link = endpoints[size_t(from)].links.at(ev.peer);
        InFlight f{0, order++, link.endpoint, 0, std::move(ev)};
        f.event.peer = link.remote_peer;
        if (f.event.type == TransportEvent::RECEIVED && f.event.channel == CHANNEL_UNRELIABLE) {
            if (chance(conditions.loss)) return;
            // Counted from 1, which leaves 0 to mark packets that skip the sequence check in
            // deliver().
            f.seq = ++link.sent_seq;
            // Say packet 1 leaves at tick 10 with delay 2 and is held back 3 more: it is due at
            // 15. Packet 2 leaves at 11 with delay 2, arrives at 13 and sets seen_seq to 2, so
            // deliver() drops packet 1.
            f.due = now + uint64_t(delay() + (chance(conditions.reorder) ? conditions.reorder_delay : 0));
        } else {
            uint64_t d = uint64_t(delay());
            // Bounded, so a link that loses everything cannot hang the sender.
            for (int r = 0; r < MAX_RESENDS && chance(conditions.loss); ++r) d += uint64_t(conditions.resend_delay);
            // Keeps reliable traffic in order: if one packet is due at 16 and the next draws 12,
            // it is raised to 16 and order puts it second. CONNECTED and DISCONNECTED pass here
            // too, so neither overtakes earlier reliable data.
            f.due = std::max(now + d, link.reliable_due);
            link.reliable_due = f.due;
        }
        flight.push_back(std::move(f));
    }

    void deliver(InFlight& f) {
        Endpoint& to = endpoints[size_t(f.to)];
        auto it = to.links.find(f.event.peer);
        if (!to.alive || it == to.links.end()) return;  // the link closed meanwhile
        if (f.seq != 0) {
            if (f.seq <= it->second.seen_seq) return;  // sequenced: older than one delivered
            it->second.seen_seq = f.seq;
        }
        // The link goes as soon as the event arrives, so sends to this peer fail even before the
        // event is read.
        if (f.event.type == TransportEvent::DISCONNECTED) to.links.erase(it);
        to.inbox.push_back(std::move(f.event));
    }

    // The closing side gets its event at once, the other side after the link's delay. A second
    // close finds no link and does nothing.
    void close(int endpoint, PeerId peer, DisconnectReason reason) {
        Endpoint& e = endpoints[size_t(endpoint)];
        if (!e.links.count(peer)) return;
        TransportEvent ev;
        ev.type = TransportEvent::DISCONNECTED;
        ev.peer = peer;
        ev.reason = reason;
        // Must come before the erase, because post() looks up the link. It takes a copy, as the
        // same event goes into the local inbox below.
        post(endpoint, ev);
        e.links.erase(peer);
        e.inbox.push_back(std::move(ev));
    }
};

MemoryNetwork::MemoryNetwork(uint64_t seed) : state_(std::make_shared<State>(seed)) {}
MemoryNetwork::~MemoryNetwork() = default;

void MemoryNetwork::set_conditions(const LinkConditions& c) { state_->conditions = c; }
uint64_t MemoryNetwork::now() const { return state_->now; }

std::unique_ptr<MemoryTransport> MemoryNetwork::listen(uint16_t port, int peer_slots) {
    for (const Endpoint& e : state_->endpoints)
        if (e.alive && e.port == port) {
            log_error(cat("内存网络: 端口 ", port, " 已被占用"));
            return nullptr;
        }
    Endpoint e;
    e.port = port;
    e.slots = peer_slots;
    state_->endpoints.push_back(std::move(e));
    return std::make_unique<MemoryTransport>(state_, int(state_->endpoints.size() - 1));
}

std::unique_ptr<MemoryTransport> MemoryNetwork::connect(uint16_t port) {
    State& s = *state_;
    // Added before the search below, since growing the vector would invalidate the iterator to the
    // server.
    s.endpoints.push_back(Endpoint{});
    const int self = int(s.endpoints.size() - 1);
    auto client = std::make_unique<MemoryTransport>(state_, self);
    const PeerId to_server = s.endpoints[size_t(self)].next_peer++;
    auto server = std::find_if(s.endpoints.begin(), s.endpoints.end(),
                               [port](const Endpoint& e) { return e.alive && e.port == port && port != 0; });
    // A refused client has no link, only a DISCONNECTED already in its inbox, which needs no
    // advance() to be seen.
    if (server == s.endpoints.end() || int(server->links.size()) >= server->slots) {
        TransportEvent refused;
        refused.type = TransportEvent::DISCONNECTED;
        refused.peer = to_server;
        s.endpoints[size_t(self)].inbox.push_back(std::move(refused));
        return client;
    }
    const int server_index = int(server - s.endpoints.begin());
    const PeerId to_client = server->next_peer++;
    // Both links exist before either side hears CONNECTED, because post() and deliver() need them.
    server->links[to_client] = Link{self, to_server};
    s.endpoints[size_t(self)].links[to_server] = Link{server_index, to_client};
    TransportEvent hello;
    hello.type = TransportEvent::CONNECTED;
    hello.peer = to_server;
    s.post(self, hello);
    hello.peer = to_client;
    s.post(server_index, hello);
    return client;
}

void MemoryNetwork::advance(int ticks) {
    State& s = *state_;
    for (int t = 0; t < ticks; ++t) {
        ++s.now;
        // Packets not yet due stay in front. One sent at tick 5 with no delay is due at 5 but
        // arrives on the step to 6, so due ticks in one batch can differ and need the sort below.
        auto due = std::stable_partition(s.flight.begin(), s.flight.end(),
                                         [&](const InFlight& f) { return f.due > s.now; });
        std::vector<InFlight> arriving(std::make_move_iterator(due), std::make_move_iterator(s.flight.end()));
        s.flight.erase(due, s.flight.end());
        std::sort(arriving.begin(), arriving.end(), [](const InFlight& a, const InFlight& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        for (InFlight& f : arriving) s.deliver(f);
    }
}

MemoryTransport::MemoryTransport(std::shared_ptr<MemoryNetwork::State> net, int endpoint)
    : net_(std::move(net)), endpoint_(endpoint) {}

MemoryTransport::~MemoryTransport() {
    Endpoint& e = net_->endpoints[size_t(endpoint_)];
    // Ids are copied first because close() erases from the map being walked.
    std::vector<PeerId> peers;
    for (const auto& [peer, link] : e.links) peers.push_back(peer);
    for (PeerId p : peers) net_->close(endpoint_, p, DisconnectReason::LEFT);
    // Frees the port for a new listen().
    e.alive = false;
    e.inbox.clear();
}

bool MemoryTransport::next_event(TransportEvent& out) {
    auto& inbox = net_->endpoints[size_t(endpoint_)].inbox;
    if (inbox.empty()) return false;
    out = std::move(inbox.front());
    inbox.pop_front();
    return true;
}

bool MemoryTransport::send(PeerId peer, int channel, std::span<const uint8_t> bytes) {
    if (channel < 0 || channel >= CHANNEL_COUNT || !net_->endpoints[size_t(endpoint_)].links.count(peer)) return false;
    TransportEvent ev;
    ev.type = TransportEvent::RECEIVED;
    ev.peer = peer;
    ev.channel = channel;
    ev.bytes.assign(bytes.begin(), bytes.end());
    net_->post(endpoint_, std::move(ev));
    // True means the packet was accepted; an unreliable one may still have been lost in post().
    return true;
}

void MemoryTransport::disconnect(PeerId peer, DisconnectReason reason) { net_->close(endpoint_, peer, reason); }

}  // namespace ff::net
