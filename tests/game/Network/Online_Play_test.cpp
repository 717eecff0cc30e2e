// Our lobby layer over real ENet on the loopback: the game hosts a bare
// engine client, joins a bare engine host, and stays offline when its port
// is taken.
#include "engine/net/Codec.h"
#include "engine/net/EnetTransport.h"
#include "game/Network/NetWorkManager.h"
#include "game/Network/Online_Play.h"
#include "tests/game/GameFixture.h"
#include "tests/support/NetMachine.h"

#include <memory>

namespace ff::game::test {
namespace {

using Role = net::NetSession::Role;
using net::NetSession;

constexpr int FRAME_LIMIT = 1500;  // a few seconds at most, even on a busy machine
constexpr int SERVICE_MS = 1;

class OnlinePlayTest : public GameFixture {
protected:
    const size_t packet = net::CodecLimits{}.max_message;
    std::unique_ptr<ff::test::NetMachine> peer;
};

TEST_F(OnlinePlayTest, TheGameHostsAClientOverTheLoopbackAndATakenPortLeavesItOffline) {
    run_frames(1);
    // A port the system has free; held by a listener for the refused case.
    auto probe = net::EnetTransport::listen("127.0.0.1", 0, NetSession::PEER_SLOTS, packet);
    ASSERT_NE(probe, nullptr);
    const uint16_t taken = probe->port();
    EXPECT_FALSE(Online_Play::host_game(taken));
    EXPECT_FALSE(network().In_Online_Game);
    EXPECT_TRUE(log().contains("无法开始联机游戏"));

    auto free_port = net::EnetTransport::listen("127.0.0.1", 0, NetSession::PEER_SLOTS, packet);
    ASSERT_NE(free_port, nullptr);
    const uint16_t port = free_port->port();
    free_port.reset();
    ASSERT_TRUE(Online_Play::host_game(port, "主机"));
    EXPECT_TRUE(network().In_Online_Game && network().is_Server);
    peer = ff::test::add_net_machine(root(), "Peer2", Role::CLIENT, net::EnetTransport::connect("127.0.0.1", port, packet),
                                     SERVICE_MS);
    ASSERT_TRUE(run_until([&] { return peer->session->my_player_num() == 2; }, FRAME_LIMIT));
    EXPECT_TRUE(network().Player_Info.has(2));
    EXPECT_EQ(network().Player_Info.get(1).as_dictionary().get("Name"), Variant("主机"));
}

TEST_F(OnlinePlayTest, TheGameJoinsAHostAndIsNumberedByIt) {
    run_frames(1);
    auto listen = net::EnetTransport::listen("127.0.0.1", 0, NetSession::PEER_SLOTS, packet);
    ASSERT_NE(listen, nullptr);
    const uint16_t port = listen->port();
    peer = ff::test::add_net_machine(root(), "Peer1", Role::HOST, std::move(listen), SERVICE_MS);
    ASSERT_TRUE(Online_Play::join_game("127.0.0.1", port, "小蓝"));
    ASSERT_TRUE(run_until([&] { return network().In_Online_Game; }, FRAME_LIMIT));
    EXPECT_FALSE(network().is_Server);
    EXPECT_EQ(network().My_Player_Num, 2);
    EXPECT_EQ(network().Player_Info.get(2).as_dictionary().get("Name"), Variant("小蓝"));
}

}  // namespace
}  // namespace ff::game::test
