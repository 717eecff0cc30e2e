// Host and clients over real ENet sockets on loopback, in one process. The
// host binds port 0 and the system picks the port. Traffic moves once a frame
// with a short service wait, and every wait is a bounded number of frames.
#include "engine/net/EnetTransport.h"
#include "engine/net/NetSession.h"
#include "tests/engine/net/NetTestNodes.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

using namespace ff;
using namespace ff::net;

namespace {

constexpr const char* PLAYER = "/root/Main/Players/Player";
constexpr int SERVICE_MS = 1;
constexpr int FRAME_LIMIT = 1500;  // a few seconds at most, even when the machine is busy

using Machine = test::TestMachine;

class EnetLoopbackTest : public test::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        clients.reserve(4);
        auto t = EnetTransport::listen("127.0.0.1", 0, NetSession::PEER_SLOTS, limits.max_message);
        ASSERT_NE(t, nullptr);
        port = t->port();
        ASSERT_NE(port, 0);
        std::printf("ENet loopback host on port %u\n", unsigned(port));
        RecordProperty("port", port);
        host = add("Host", NetSession::Role::HOST, std::move(t));
    }

    Machine add(const String& label, NetSession::Role role, std::unique_ptr<Transport> t) {
        return test::add_test_machine(root(), label, role, std::move(t), SERVICE_MS);
    }
    Machine& add_client() {
        auto t = EnetTransport::connect("127.0.0.1", port, limits.max_message);
        EXPECT_NE(t, nullptr);
        clients.push_back(add("Client" + std::to_string(clients.size() + 2), NetSession::Role::CLIENT, std::move(t)));
        return clients.back();
    }
    void join_three() {
        for (int i = 0; i < 3; ++i) add_client();
        ASSERT_TRUE(run_until(
            [&] {
                for (size_t i = 0; i < 3; ++i)
                    if (clients[i].session().state() != NetSession::State::JOINED) return false;
                return true;
            },
            FRAME_LIMIT));
    }

    CodecLimits limits;
    uint16_t port = 0;
    Machine host;
    std::vector<Machine> clients;
};

TEST_F(EnetLoopbackTest, ThreeClientsJoinAFourthIsFullAndMessagesReachEveryone) {
    join_three();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(clients[size_t(i)].session().my_player_num(), i + 2);

    Machine& late = add_client();
    ASSERT_TRUE(run_until([&] { return late.session().state() == NetSession::State::FULL; }, FRAME_LIMIT));
    EXPECT_EQ(host.session().client_players(), (std::vector<int>{2, 3, 4}));

    // Reliable puppets arrive in order, each run by name on the node of the same path.
    constexpr int N = 100;
    for (int i = 0; i < N; ++i) ASSERT_TRUE(host.session().send(MessageKind::PUPPET, PLAYER, "step", Array{1, i}));
    ASSERT_TRUE(host.session().send(MessageKind::PUPPET, PLAYER, "hit", Array{7, "host"}));
    ASSERT_TRUE(run_until(
        [&] {
            for (size_t i = 0; i < 3; ++i)
                if (clients[i].nodes.player->calls.empty()) return false;
            return true;
        },
        FRAME_LIMIT));
    for (size_t c = 0; c < 3; ++c) {
        const auto& steps = clients[c].nodes.player->steps;
        ASSERT_EQ(steps.size(), size_t(N));
        for (int i = 0; i < N; ++i) EXPECT_EQ(steps[size_t(i)].second, i);
        EXPECT_EQ(clients[c].nodes.player->calls, (Array{Variant(Array{"hit", 7, "host"})}));
    }
    EXPECT_TRUE(host.nodes.player->calls.empty());

    // Player 3's remote call reaches the host and, relayed, players 2 and 4.
    ASSERT_TRUE(clients[1].session().send(MessageKind::REMOTE, PLAYER, "hit", Array{3, "player3"}));
    const Array relayed{Variant(Array{"hit", 3, "player3"})};
    ASSERT_TRUE(run_until(
        [&] { return clients[0].nodes.player->calls.size() == 2 && clients[2].nodes.player->calls.size() == 2; },
        FRAME_LIMIT));
    EXPECT_EQ(host.nodes.player->calls, relayed);
    EXPECT_EQ(clients[0].nodes.player->calls[1], relayed[0]);
    EXPECT_EQ(clients[2].nodes.player->calls[1], relayed[0]);
    EXPECT_EQ(clients[1].nodes.player->calls.size(), 1);  // not run on its sender
}

TEST_F(EnetLoopbackTest, ForgedMessagesFromAClientAreRefusedAndTheHostGoesOn) {
    join_three();
    Machine& forger = clients[2];
    Transport& t = forger.session().transport();
    const PeerId to_host = forger.session().host_peer();
    int sent = 0;
    for (const test::ForgedMessage& f : test::forged_messages(PLAYER)) {
        // ENet itself will not carry a packet over the size limit.
        if (f.bytes.size() > limits.max_message) {
            EXPECT_FALSE(t.send(to_host, CHANNEL_RELIABLE, f.bytes)) << f.what;
            continue;
        }
        log().clear();
        ASSERT_TRUE(t.send(to_host, CHANNEL_RELIABLE, f.bytes)) << f.what;
        ++sent;
        EXPECT_TRUE(run_until([&] { return log().contains("拒绝来自 玩家4 的网络消息"); }, FRAME_LIMIT)) << f.what;
        EXPECT_TRUE(log().contains(f.line)) << f.what;
    }
    EXPECT_GT(sent, 15);
    EXPECT_TRUE(host.nodes.player->calls.empty());
    EXPECT_TRUE(host.nodes.outside->calls.empty());
    ASSERT_TRUE(forger.session().send(MessageKind::MASTER, PLAYER, "hit", Array{1, "real"}));
    ASSERT_TRUE(run_until([&] { return !host.nodes.player->calls.empty(); }, FRAME_LIMIT));
    EXPECT_EQ(host.session().client_players(), (std::vector<int>{2, 3, 4}));
}

}  // namespace
