// The in-memory transport under loss, delay and reordering: reliable packets
// keep their order, unreliable ones never go backwards, one seed replays the
// same traffic, and connections start and end as the ENet ones do.
#include "engine/net/MemoryTransport.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace ff::net;

namespace {

struct Arrival {
    uint64_t tick;
    int channel;
    uint8_t value;
    bool operator==(const Arrival&) const = default;
};

struct Pair {
    MemoryNetwork net;
    std::unique_ptr<MemoryTransport> server, client;
    PeerId to_client = 0, to_server = 0;

    explicit Pair(uint64_t seed, const LinkConditions& c) : net(seed) {
        net.set_conditions(c);
        server = net.listen(7000, 4);
        client = net.connect(7000);
        for (int i = 0; i < 200 && (!to_client || !to_server); ++i) {
            net.advance();
            TransportEvent ev;
            if (server->next_event(ev) && ev.type == TransportEvent::CONNECTED) to_client = ev.peer;
            if (client->next_event(ev) && ev.type == TransportEvent::CONNECTED) to_server = ev.peer;
        }
    }

    // Sends values 0..n-1 on `channel`, one a tick, and collects what arrives.
    std::vector<Arrival> run(int n, int channel) {
        std::vector<Arrival> got;
        for (int i = 0; i < n + 200; ++i) {
            if (i < n) {
                const uint8_t v = uint8_t(i);
                EXPECT_TRUE(client->send(to_server, channel, std::span(&v, 1)));
            }
            net.advance();
            TransportEvent ev;
            while (server->next_event(ev))
                if (ev.type == TransportEvent::RECEIVED) got.push_back({net.now(), ev.channel, ev.bytes.at(0)});
        }
        return got;
    }
};

const LinkConditions BAD_LINK{0.3, 1, 6, 0.3, 3, 4};

TEST(MemoryTransport, ReliablePacketsArriveAllInOrderOverABadLink) {
    Pair p(11, BAD_LINK);
    ASSERT_NE(p.to_server, 0u);
    auto got = p.run(150, CHANNEL_RELIABLE);
    ASSERT_EQ(got.size(), 150u);
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].value, uint8_t(i));
}

TEST(MemoryTransport, UnreliablePacketsAreLostOrLateButNeverGoBackwards) {
    Pair p(12, BAD_LINK);
    auto got = p.run(200, CHANNEL_UNRELIABLE);
    EXPECT_LT(got.size(), 200u * 8 / 10);  // about 30 % lost, more dropped as late
    EXPECT_GT(got.size(), 200u / 4);
    for (size_t i = 1; i < got.size(); ++i) EXPECT_LT(got[i - 1].value, got[i].value);
}

// Even a link that loses every packet ends each send: reliable ones arrive
// after their resends, unreliable ones never.
TEST(MemoryTransport, ALinkThatLosesEverythingStillDeliversReliablePackets) {
    Pair p(13, {1.0, 0, 0, 0.0, 3, 4});
    ASSERT_NE(p.to_server, 0u);
    EXPECT_TRUE(p.run(20, CHANNEL_UNRELIABLE).empty());
    EXPECT_EQ(p.run(3, CHANNEL_RELIABLE).size(), 3u);
}

TEST(MemoryTransport, OneSeedReplaysTheSameTraffic) {
    Pair a(99, BAD_LINK), b(99, BAD_LINK), c(100, BAD_LINK);
    auto first = a.run(100, CHANNEL_UNRELIABLE);
    EXPECT_EQ(first, b.run(100, CHANNEL_UNRELIABLE));
    EXPECT_NE(first, c.run(100, CHANNEL_UNRELIABLE));
}

TEST(MemoryTransport, ConnectionsStartAndEndLikeRealOnes) {
    ff::LogCapture log;
    MemoryNetwork net;
    auto server = net.listen(7000, 1);
    EXPECT_EQ(net.listen(7000, 1), nullptr);
    EXPECT_TRUE(log.contains("端口 7000 已被占用"));
    auto first = net.connect(7000);
    auto second = net.connect(7000);  // no slot left
    auto nowhere = net.connect(7001);
    net.advance();
    TransportEvent ev;
    ASSERT_TRUE(second->next_event(ev));
    EXPECT_EQ(ev.type, TransportEvent::DISCONNECTED);
    ASSERT_TRUE(nowhere->next_event(ev));
    EXPECT_EQ(ev.type, TransportEvent::DISCONNECTED);
    ASSERT_TRUE(server->next_event(ev));
    ASSERT_EQ(ev.type, TransportEvent::CONNECTED);
    const PeerId to_first = ev.peer;
    ASSERT_TRUE(first->next_event(ev));
    ASSERT_EQ(ev.type, TransportEvent::CONNECTED);

    // Packets before a disconnect arrive before it; its reason crosses over.
    const uint8_t v = 7;
    EXPECT_TRUE(server->send(to_first, CHANNEL_RELIABLE, std::span(&v, 1)));
    server->disconnect(to_first, DisconnectReason::FULL);
    EXPECT_FALSE(server->send(to_first, CHANNEL_RELIABLE, std::span(&v, 1)));
    ASSERT_TRUE(server->next_event(ev));  // its own side of the disconnect
    EXPECT_EQ(ev.type, TransportEvent::DISCONNECTED);
    net.advance();
    ASSERT_TRUE(first->next_event(ev));
    EXPECT_EQ(ev.type, TransportEvent::RECEIVED);
    ASSERT_TRUE(first->next_event(ev));
    EXPECT_EQ(ev.type, TransportEvent::DISCONNECTED);
    EXPECT_EQ(ev.reason, DisconnectReason::FULL);

    // A freed endpoint tells its peers it left.
    auto again = net.connect(7000);
    net.advance();
    while (server->next_event(ev)) {}
    again.reset();
    net.advance();
    ASSERT_TRUE(server->next_event(ev));
    EXPECT_EQ(ev.type, TransportEvent::DISCONNECTED);
    EXPECT_EQ(ev.reason, DisconnectReason::LEFT);
}

}  // namespace
