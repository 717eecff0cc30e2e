// Host and clients over the in-memory transport, frame by frame: joining and
// "full", where each kind of message goes and runs, order over a bad link,
// relaying, network names, and the refusal of forged messages.
#include "engine/net/MemoryTransport.h"
#include "engine/net/NetSession.h"
#include "engine/net/NetworkId.h"
#include "tests/engine/net/NetTestNodes.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace ff;
using namespace ff::net;
using ff::test::Receiver;

namespace {

constexpr uint16_t PORT = 7777;
constexpr const char* PLAYER = "/root/Main/Players/Player";
const LinkConditions BAD_LINK{0.25, 1, 5, 0.3, 3, 4};

using Machine = test::TestMachine;

class NetSessionTest : public test::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        clients.reserve(8);  // tests keep references to machines
        root()->add_new<test::NetPoller>("NetworkClock")->poll = [this] { net.advance(); };
        host = add("Host", NetSession::Role::HOST, net.listen(PORT, NetSession::PEER_SLOTS));
    }

    Machine add(const String& label, NetSession::Role role, std::unique_ptr<Transport> t) {
        return test::add_test_machine(root(), label, role, std::move(t));
    }
    Machine& add_client() {
        clients.push_back(add("Client" + std::to_string(clients.size() + 2), NetSession::Role::CLIENT,
                              net.connect(PORT)));
        return clients.back();
    }
    void join_three() {
        for (int i = 0; i < 3; ++i) add_client();
        ASSERT_TRUE(run_until([&] { return all_joined(); }, 60));
    }
    bool all_joined() {
        for (Machine& c : clients)
            if (c.session().state() != NetSession::State::JOINED) return false;
        return true;
    }

    MemoryNetwork net{SEED};
    Machine host;
    std::vector<Machine> clients;
};

TEST_F(NetSessionTest, HostNumbersThreeClientsAndTellsEveryLateJoinerFull) {
    std::vector<int> joined;
    host.session().signal_player_joined.connect([&](const int& n) { joined.push_back(n); });
    join_three();
    EXPECT_EQ(joined, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(host.session().my_player_num(), 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(clients[size_t(i)].session().my_player_num(), i + 2);

    // The second comes while the first is still being told.
    int told_full = 0;
    for (int i = 0; i < 2; ++i) add_client().session().signal_full.connect([&] { ++told_full; });
    ASSERT_TRUE(run_until([&] { return told_full == 2; }, 30));
    for (size_t late = 3; late < 5; ++late) {
        EXPECT_EQ(clients[late].session().state(), NetSession::State::FULL);
        EXPECT_EQ(clients[late].session().my_player_num(), 0);
    }
    EXPECT_EQ(log().count("无法加入联机游戏: 房间已满"), 2);
    EXPECT_FALSE(log().contains("与主机的连接已断开"));
    EXPECT_EQ(host.session().client_players(), (std::vector<int>{2, 3, 4}));

    // A leaver's number goes to the next joiner.
    int left = 0;
    host.session().signal_player_left.connect([&](const int& n) { left = n; });
    clients[1].m->home->free();  // its poller first: it polls the session
    clients[1].m->session.reset();
    ASSERT_TRUE(run_until([&] { return left == 3; }, 30));
    Machine& next = add_client();
    ASSERT_TRUE(run_until([&] { return next.session().my_player_num() == 3; }, 30));
}

TEST_F(NetSessionTest, PuppetRunsByPathOnEveryClientInOrderOverABadLink) {
    join_three();
    net.set_conditions(BAD_LINK);
    constexpr int N = 120;
    for (int i = 0; i < N; ++i) {
        ASSERT_TRUE(host.session().send(MessageKind::PUPPET, PLAYER, "step", Array{1, i}));
        run_frames(1);
    }
    ASSERT_TRUE(host.session().send(MessageKind::PUPPET, PLAYER, "aim", Array{Vector2(5, 6)}));  // default fills
    ASSERT_TRUE(run_until([&] {
        for (Machine& c : clients)
            if (c.nodes.player->calls.empty()) return false;
        return true;
    }));
    for (Machine& c : clients) {
        ASSERT_EQ(c.nodes.player->steps.size(), size_t(N));
        for (int i = 0; i < N; ++i) EXPECT_EQ(c.nodes.player->steps[size_t(i)].second, i);
        EXPECT_EQ(c.nodes.player->calls, (Array{Variant(Array{"aim", Vector2(5, 6), true})}));
    }
    EXPECT_TRUE(host.nodes.player->steps.empty());  // never run on its sender

    // Unreliable puppets still reach the clients on a clean link.
    net.set_conditions({});
    ASSERT_TRUE(host.session().send(MessageKind::PUPPET, PLAYER, "hit", Array{2, "stream"}, false));
    run_frames(3);
    for (Machine& c : clients) EXPECT_EQ(c.nodes.player->calls.back(), (Array{"hit", 2, "stream"}));
}

TEST_F(NetSessionTest, EachKindGoesOnlyWhereItMay) {
    join_three();
    Machine& c2 = clients[0];
    EXPECT_FALSE(c2.session().send(MessageKind::PUPPET, PLAYER, "hit", Array{1, "client"}));  // sends nothing
    EXPECT_FALSE(host.session().send(MessageKind::MASTER, PLAYER, "hit", Array{1, "host"}));
    EXPECT_TRUE(c2.session().send(MessageKind::MASTER, "/root/NetWorkManager/Receiver", "hit", Array{5, "ask"}));
    run_frames(5);
    EXPECT_EQ(host.nodes.manager->calls, (Array{Variant(Array{"hit", 5, "ask"})}));
    for (Machine& c : clients) {
        EXPECT_TRUE(c.nodes.manager->calls.empty());
        EXPECT_TRUE(c.nodes.player->calls.empty());
    }
    EXPECT_TRUE(host.nodes.player->calls.empty());
}

TEST_F(NetSessionTest, ClientRemoteIsRelayedKeepingEachOriginsOrder) {
    join_three();
    net.set_conditions(BAD_LINK);
    constexpr int N = 60;
    for (int i = 0; i < N; ++i) {
        ASSERT_TRUE(clients[0].session().send(MessageKind::REMOTE, PLAYER, "step", Array{2, i}));
        ASSERT_TRUE(clients[1].session().send(MessageKind::REMOTE, PLAYER, "step", Array{3, i}));
        if (i % 3 == 0) {
            ASSERT_TRUE(host.session().send(MessageKind::REMOTE, PLAYER, "step", Array{1, i}));
        }
        run_frames(1);
    }
    auto from = [](const Receiver* r, int origin) {
        std::vector<int64_t> seq;
        for (const auto& [o, n] : r->steps)
            if (o == origin) seq.push_back(n);
        return seq;
    };
    std::vector<int64_t> all(N), thirds;
    for (int i = 0; i < N; ++i) all[size_t(i)] = i;
    for (int i = 0; i < N; i += 3) thirds.push_back(i);
    ASSERT_TRUE(run_until([&] { return clients[2].nodes.player->steps.size() == size_t(2 * N + N / 3); }));
    run_frames(30);
    const std::vector<std::pair<Receiver*, std::vector<int>>> expect = {
        {host.nodes.player, {2, 3}},
        {clients[0].nodes.player, {1, 3}},
        {clients[1].nodes.player, {1, 2}},
        {clients[2].nodes.player, {1, 2, 3}},
    };
    for (const auto& [r, origins] : expect) {
        size_t total = 0;
        for (int o : origins) {
            EXPECT_EQ(from(r, o), o == 1 ? thirds : all) << r->get_path() << " from " << o;
            total += o == 1 ? thirds.size() : all.size();
        }
        EXPECT_EQ(r->steps.size(), total) << r->get_path();  // nothing of its own came back
    }
}

TEST_F(NetSessionTest, NetworkNamesGiveOneObjectTheSamePathEverywhere) {
    join_three();
    const String name = network_name("Bullet", 17);
    auto* bullet = new Receiver;
    ASSERT_TRUE(add_network_child(*host.nodes.player, bullet, name));
    ASSERT_TRUE(host.session().send(MessageKind::PUPPET, PLAYER, "spawn_child", Array{name}));
    const String path = host.m->dispatcher.path_of(bullet);
    EXPECT_EQ(path, "/root/Main/Players/Player/Bullet17");
    ASSERT_TRUE(host.session().send(MessageKind::PUPPET, path, "hit", Array{9, "host"}));
    run_frames(5);
    for (Machine& c : clients) {
        auto* copy = dynamic_cast<Receiver*>(c.nodes.player->get_node_or_null("Bullet17"));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->calls, (Array{Variant(Array{"hit", 9, "host"})}));
    }
    // A second object under a name already taken would get another path: refused.
    ASSERT_TRUE(host.session().send(MessageKind::PUPPET, PLAYER, "spawn_child", Array{name}));
    run_frames(5);
    EXPECT_EQ(log().count("网络名称冲突"), 3);
    EXPECT_EQ(clients[0].nodes.player->get_child_count(), 1);
    EXPECT_EQ(network_text_id(3, "Player2"), "3_Player2");
    EXPECT_FALSE(set_network_name(*bullet, "a/b"));
    EXPECT_EQ(host.m->dispatcher.path_of(host.nodes.outside), "");
}

TEST_F(NetSessionTest, ForgedMessagesFromAClientAreRefusedAndTheHostGoesOn) {
    join_three();
    Machine& forger = clients[1];
    for (const test::ForgedMessage& f : test::forged_messages(PLAYER)) {
        log().clear();
        ASSERT_TRUE(forger.session().transport().send(forger.session().host_peer(), CHANNEL_RELIABLE, f.bytes));
        run_frames(2);
        EXPECT_EQ(log().count("拒绝来自 玩家3 的网络消息"), 1) << f.what;
        EXPECT_TRUE(log().contains(f.line)) << f.what;
        for (Receiver* r : {host.nodes.player, host.nodes.manager, host.nodes.outside})
            EXPECT_TRUE(r->calls.empty()) << f.what;
        EXPECT_EQ(host.session().client_players(), (std::vector<int>{2, 3, 4})) << f.what;
    }
    // Nothing was relayed, and the host still serves the same client.
    for (Machine& c : clients) EXPECT_TRUE(c.nodes.player->calls.empty());
    ASSERT_TRUE(forger.session().send(MessageKind::MASTER, PLAYER, "hit", Array{1, "real"}));
    run_frames(2);
    EXPECT_EQ(host.nodes.player->calls, (Array{Variant(Array{"hit", 1, "real"})}));
}

// The game ends a session from inside its own poll: on the host's leaving, or
// in a call the host sent. Whatever else that poll had waiting is dropped, and
// the ended session is not touched again. A call may also free its own node;
// the next message for that node finds it gone.
TEST_F(NetSessionTest, ASessionEndedOrANodeFreedInsideAPollIsNotTouchedAgain) {
    RpcDispatcher dispatcher;
    Node* scene = root()->add_new<Node>("Lone");
    auto* target = scene->add_new<Receiver>("Target");
    dispatcher.add_root(scene, "/root/Main");
    auto lone_host = std::make_unique<NetSession>(NetSession::Role::HOST, net.listen(PORT + 1, 4), dispatcher);
    std::unique_ptr<NetSession> client;
    auto pump = [&] {
        for (int i = 0; i < 5; ++i) {
            net.advance();
            if (lone_host) lone_host->poll();
            if (client) client->poll();
        }
    };
    auto join = [&] {
        client = std::make_unique<NetSession>(NetSession::Role::CLIENT, net.connect(PORT + 1), dispatcher);
        pump();
        ASSERT_EQ(client->state(), NetSession::State::JOINED);
    };

    join();
    target->on_leave = [&] { client.reset(); };
    ASSERT_TRUE(lone_host->send(MessageKind::PUPPET, "/root/Main/Target", "leave", Array{}));
    ASSERT_TRUE(lone_host->send(MessageKind::PUPPET, "/root/Main/Target", "hit", Array{1, "after"}));
    pump();
    EXPECT_EQ(client, nullptr);
    EXPECT_EQ(target->calls, (Array{Variant(Array{"leave"})}));

    join();
    client->signal_closed.connect([&] { client.reset(); });
    lone_host.reset();
    pump();
    EXPECT_EQ(client, nullptr);

    lone_host = std::make_unique<NetSession>(NetSession::Role::HOST, net.listen(PORT + 2, 4), dispatcher);
    client = std::make_unique<NetSession>(NetSession::Role::CLIENT, net.connect(PORT + 2), dispatcher);
    pump();
    ASSERT_TRUE(lone_host->send(MessageKind::PUPPET, "/root/Main/Target", "vanish", Array{}));
    ASSERT_TRUE(lone_host->send(MessageKind::PUPPET, "/root/Main/Target", "hit", Array{2, "gone"}));
    log().clear();
    pump();
    EXPECT_EQ(scene->get_node_or_null("Target"), nullptr);
    EXPECT_TRUE(log().contains("节点不存在: \"/root/Main/Target\""));
}

// The welcome is reliable, a host's call may be not: one that overtakes the
// welcome is dropped, and the calls after it run.
TEST_F(NetSessionTest, AClientDropsAHostCallThatOvertakesItsNumber) {
    auto bare_host = net.listen(PORT + 3, NetSession::PEER_SLOTS);
    clients.push_back(add("Early", NetSession::Role::CLIENT, net.connect(PORT + 3)));
    Machine& c = clients.back();
    PeerId to_client = 0;
    ASSERT_TRUE(run_until([&] {
        TransportEvent ev;
        while (bare_host->next_event(ev))
            if (ev.type == TransportEvent::CONNECTED) to_client = ev.peer;
        return to_client != 0;
    }, 30));
    auto send = [&](int channel, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(bare_host->send(to_client, channel, bytes));
    };
    send(CHANNEL_UNRELIABLE, test::wire(MessageKind::PUPPET, PLAYER, "hit", Array{1, "early"}));
    send(CHANNEL_RELIABLE, test::wire(MessageKind::WELCOME, "", "", Array{2}));
    send(CHANNEL_UNRELIABLE, test::wire(MessageKind::PUPPET, PLAYER, "hit", Array{2, "numbered"}));
    run_frames(3);
    EXPECT_EQ(c.session().my_player_num(), 2);
    EXPECT_EQ(c.nodes.player->calls, (Array{Variant(Array{"hit", 2, "numbered"})}));
    int dropped = 0;
    for (const LogLine& l : log().lines())
        if (l.text.find("尚未分配玩家编号, 丢弃来自 主机 的 puppet 消息") != std::string::npos) {
            EXPECT_EQ(l.level, LogLevel::Debug);
            ++dropped;
        }
    EXPECT_EQ(dropped, 1);
}

// Every call reads who sent it: the host by the connection, a client the
// host's word for a relayed call; what a client claims counts for nothing.
TEST_F(NetSessionTest, ReceiversReadWhoSentTheirCall) {
    join_three();
    struct Case {
        const char* what;
        int from;            // the sending player
        MessageKind kind;
        uint8_t claim;       // a forged first sender, sent as raw bytes
        std::vector<int> seen;  // the sender read on players 1 to 4; 0: not run
    };
    const Case cases[] = {
        {"host puppet", 1, MessageKind::PUPPET, 0, {0, 1, 1, 1}},
        {"host remote", 1, MessageKind::REMOTE, 0, {0, 1, 1, 1}},
        {"client master", 3, MessageKind::MASTER, 0, {3, 0, 0, 0}},
        {"client remote, relayed", 3, MessageKind::REMOTE, 0, {3, 3, 0, 3}},
        {"another client's remote", 4, MessageKind::REMOTE, 0, {4, 4, 4, 0}},
        {"client claims another's number", 3, MessageKind::REMOTE, 4, {3, 3, 0, 3}},
        {"client claims the host's", 2, MessageKind::MASTER, 1, {2, 0, 0, 0}},
    };
    auto machine = [&](int player) -> Machine& { return player == 1 ? host : clients[size_t(player - 2)]; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int p = 1; p <= 4; ++p) machine(p).nodes.player->senders.clear();
        NetSession& s = machine(c.from).session();
        if (c.claim) {
            ASSERT_TRUE(s.transport().send(s.host_peer(), CHANNEL_RELIABLE, test::wire(c.kind, PLAYER, "who", {}, c.claim)));
        } else {
            ASSERT_TRUE(s.send(c.kind, PLAYER, "who", Array{}));
        }
        run_frames(4);
        for (int p = 1; p <= 4; ++p) {
            const int seen = c.seen[size_t(p - 1)];
            EXPECT_EQ(machine(p).nodes.player->senders, seen ? std::vector<int>{seen} : std::vector<int>{})
                << "on player " << p;
            EXPECT_EQ(machine(p).m->dispatcher.sender(), RpcDispatcher::NO_SENDER) << "after the call, on " << p;
        }
    }
}

// Only a possible first sender other than the client itself is believed.
TEST_F(NetSessionTest, AClientRefusesARelayedCallNamingAnImpossibleSender) {
    join_three();
    Machine& c = clients[0];
    const std::pair<MessageKind, uint8_t> claims[] = {
        {MessageKind::REMOTE, 2},  // itself: never sent back
        {MessageKind::REMOTE, 1},  // the host names no one for its own
        {MessageKind::REMOTE, 5},
        {MessageKind::PUPPET, 3},  // only remote calls are relayed
    };
    for (const auto& [kind, origin] : claims) {
        log().clear();
        // The host's peer ids for its clients start at 1, in join order.
        ASSERT_TRUE(host.session().transport().send(1, CHANNEL_RELIABLE, test::wire(kind, PLAYER, "who", {}, origin)));
        run_frames(3);
        EXPECT_TRUE(log().contains("拒绝来自 主机 的网络消息: ")) << int(origin);
        EXPECT_TRUE(log().contains("的原发送者编号无效: " + std::to_string(origin))) << int(origin);
    }
    EXPECT_TRUE(c.nodes.player->senders.empty());
}

TEST_F(NetSessionTest, AHostOnlyReceiverRunsOnlyTheHostsOwnCalls) {
    join_three();
    for (const MessageKind kind : {MessageKind::PUPPET, MessageKind::REMOTE})
        ASSERT_TRUE(host.session().send(kind, PLAYER, "host_only", Array{}));
    run_frames(4);
    const Array twice{Variant(Array{"host_only"}), Variant(Array{"host_only"})};
    for (Machine& c : clients) EXPECT_EQ(c.nodes.player->calls, twice);

    // A client's call relayed to it, as the host would have, is refused too.
    log().clear();
    ASSERT_TRUE(host.session().transport().send(1, CHANNEL_RELIABLE,
                                                test::wire(MessageKind::REMOTE, PLAYER, "host_only", {}, 3)));
    run_frames(3);
    EXPECT_TRUE(log().contains("拒绝来自 主机 的网络消息: Receiver.\"host_only\" 只接受主机的调用"));
    EXPECT_EQ(clients[0].nodes.player->calls, twice);
}

// The target has the last word before the host runs or relays a call: a
// call its owner did not send, or with values it refuses, reaches no machine.
TEST_F(NetSessionTest, ACallItsTargetRefusesRunsNowhereAndIsNotRelayed) {
    join_three();
    const struct {
        const char* name;
        int owner, cap;
        Array forged;
        size_t fair_sender;  // index in clients
        Array fair;
    } rows[] = {
        {"another player's", 3, 0, Array{1, "forged"}, 1, Array{1, "own"}},
        {"a value above the cap", 0, 10, Array{99, "forged"}, 0, Array{10, "fair"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<Machine*> all{&host, &clients[0], &clients[1], &clients[2]};
        for (Machine* m : all) {
            m->nodes.player->hit_owner = row.owner;
            m->nodes.player->hit_cap = row.cap;
            m->nodes.player->calls.clear();
        }
        log().clear();
        ASSERT_TRUE(clients[0].session().send(MessageKind::REMOTE, PLAYER, "hit", row.forged));
        run_frames(4);
        EXPECT_TRUE(log().contains("拒绝来自 玩家2 的网络消息: Receiver.\"hit\" 不归玩家2调用"));
        for (Machine* m : all) EXPECT_TRUE(m->nodes.player->calls.empty());
        Machine& sender = clients[row.fair_sender];
        ASSERT_TRUE(sender.session().send(MessageKind::REMOTE, PLAYER, "hit", row.fair));
        run_frames(4);
        Array once;
        once.push_back(Array{"hit", row.fair[0], row.fair[1]});
        for (Machine* m : all) {
            if (m == &sender) continue;  // a call never runs on its sender
            EXPECT_EQ(m->nodes.player->calls, once);
        }
    }
}

// A client trusts only its host for host-only kinds, and takes no master.
TEST_F(NetSessionTest, ClientRefusesMasterAndASecondWelcome) {
    join_three();
    Machine& c = clients[0];
    for (const auto& b : {test::wire(MessageKind::MASTER, PLAYER, "hit", Array{1, "x"}),
                          test::wire(MessageKind::WELCOME, "", "", Array{4})}) {
        net::Transport& t = host.session().transport();
        // The host's peer ids for its clients start at 1, in join order.
        ASSERT_TRUE(t.send(1, CHANNEL_RELIABLE, b));
    }
    run_frames(3);
    EXPECT_TRUE(log().contains("拒绝来自 主机 的网络消息: master 只能由客户端发给主机"));
    EXPECT_TRUE(log().contains("拒绝来自 主机 的网络消息: 玩家编号无效或重复"));
    EXPECT_EQ(c.session().my_player_num(), 2);
    EXPECT_TRUE(c.nodes.player->calls.empty());
}

}  // namespace
