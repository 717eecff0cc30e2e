// The game's network manager as one machine of an online game, the others
// bare engine machines in the same process over the in-memory transport.
// The game's singletons are one per process, so a peer is not a second game:
// it is a session with its own dispatcher whose recording nodes answer to the
// game's paths (/root/Global, the current scene), so a message names the same
// node on every machine.
#include "engine/net/MemoryTransport.h"
#include "engine/ui/Label.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/GameUI.h"
#include "game/UI/Multiplayer_UI/Chat_Console.h"
#include "tests/game/GameFixture.h"
#include "tests/support/NetMachine.h"

#include <array>
#include <memory>
#include <set>
#include <vector>

namespace ff::game::test {
namespace {

using Role = net::NetSession::Role;
using net::MessageKind;
using net::NetSession;

constexpr uint16_t PORT = 7800;

// Records each remote call that ran on it.
class PeerNode : public Node {
    FF_CLASS(PeerNode, Node)
public:
    static void bind(ClassInfo& c) {
        c.method("Map_Ready", &PeerNode::Map_Ready, CALL_REMOTE | CALL_REMOTE_HOST);
        c.method("hit", &PeerNode::hit, CALL_REMOTE);
        c.method("secret", &PeerNode::secret, CALL_SCRIPT);
        c.method("send_msg", &PeerNode::send_msg, CALL_REMOTE);
        c.method("who", &PeerNode::who, CALL_REMOTE);
    }
    Array calls;
    // The sender as the game's manager tells it: meaningful on the game's own node.
    void who() { calls.push_back(Array{"who", NetWorkManager::get()->rpc_sender()}); }
    void send_msg(String text, String color) { calls.push_back(Array{"send_msg", text, color}); }
    void Map_Ready() { calls.push_back(Array{"Map_Ready"}); }
    void hit(int n, String by) { calls.push_back(Array{"hit", n, by}); }
    void secret() { calls.push_back(Array{"secret"}); }
};
FF_IMPLEMENT_CLASS(PeerNode)

using Sent = std::array<int, net::CHANNEL_COUNT>;

// Counts what the game's session hands to its transport, per channel.
class SpyTransport : public net::Transport {
public:
    SpyTransport(std::unique_ptr<net::Transport> inner, std::shared_ptr<Sent> sent)
        : inner_(std::move(inner)), sent_(std::move(sent)) {}
    void service(int timeout_ms) override { inner_->service(timeout_ms); }
    bool next_event(net::TransportEvent& out) override { return inner_->next_event(out); }
    bool send(net::PeerId peer, int channel, std::span<const uint8_t> bytes) override {
        ++(*sent_)[size_t(channel)];
        return inner_->send(peer, channel, bytes);
    }
    void disconnect(net::PeerId peer, net::DisconnectReason reason) override { inner_->disconnect(peer, reason); }

private:
    std::unique_ptr<net::Transport> inner_;
    std::shared_ptr<Sent> sent_;
};

struct Peer {
    std::unique_ptr<ff::test::NetMachine> m;
    PeerNode* global = nullptr;  // answers to /root/Global
    PeerNode* target = nullptr;  // answers to <the game's current scene>/Target
    NetSession& session() { return *m->session; }
};

using Operation = void (NetWorkManager::*)(Node*, const String&, const Array&);
struct OperationCase {
    const char* name;
    Operation op;
    MessageKind kind;
    int channel;
};
const OperationCase OPERATIONS[] = {
    {"puppet_rpc", &NetWorkManager::puppet_rpc, MessageKind::PUPPET, net::CHANNEL_RELIABLE},
    {"master_rpc", &NetWorkManager::master_rpc, MessageKind::MASTER, net::CHANNEL_RELIABLE},
    {"remote_rpc", &NetWorkManager::remote_rpc, MessageKind::REMOTE, net::CHANNEL_RELIABLE},
    {"puppet_rpc_unreliable", &NetWorkManager::puppet_rpc_unreliable, MessageKind::PUPPET, net::CHANNEL_UNRELIABLE},
    {"master_rpc_unreliable", &NetWorkManager::master_rpc_unreliable, MessageKind::MASTER, net::CHANNEL_UNRELIABLE},
    {"remote_rpc_unreliable", &NetWorkManager::remote_rpc_unreliable, MessageKind::REMOTE, net::CHANNEL_UNRELIABLE},
};

class NetWorkManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        run_frames(1);
        ASSERT_NE(global().get_current_scene(), nullptr);
        scene_path = global().get_current_scene()->get_path();
        game_target = global().get_current_scene()->add_new<PeerNode>("Target");
        auto* clock = root()->add_new<ff::test::NetPoller>("NetworkClock");
        clock->set_pause_mode(Node::PAUSE_MODE_PROCESS);
        clock->poll = [this] { net.advance(); };
        peers.reserve(4);  // tests keep references to peers
    }

    Peer& add_peer(const String& label, Role role, std::unique_ptr<net::Transport> t) {
        Peer p;
        p.m = ff::test::add_net_machine(root(), label, role, std::move(t));
        p.m->home->set_pause_mode(Node::PAUSE_MODE_PROCESS);
        p.m->dispatcher.add_root(p.m->scene, scene_path);
        p.global = p.m->home->add_new<PeerNode>("Global");
        p.m->dispatcher.add_root(p.global, "/root/Global");
        p.target = p.m->scene->add_new<PeerNode>("Target");
        peers.push_back(std::move(p));
        return peers.back();
    }
    std::unique_ptr<net::Transport> spied(std::unique_ptr<net::Transport> t) {
        return std::make_unique<SpyTransport>(std::move(t), sent);
    }
    bool all_joined() {
        for (Peer& p : peers)
            if (p.session().state() != NetSession::State::JOINED) return false;
        return true;
    }
    // The game is player 1; Peer2 and Peer3 join it.
    void start_as_host(uint16_t port = PORT) {
        ASSERT_TRUE(network().start_session(Role::HOST, spied(net.listen(port, NetSession::PEER_SLOTS))));
        add_peer("Peer2", Role::CLIENT, net.connect(port));
        add_peer("Peer3", Role::CLIENT, net.connect(port));
        ASSERT_TRUE(run_until([&] { return all_joined(); }, 60));
    }
    // Peer1 hosts; the game joins as player 2, then Peer3.
    void start_as_client(uint16_t port = PORT) {
        add_peer("Peer1", Role::HOST, net.listen(port, NetSession::PEER_SLOTS));
        ASSERT_TRUE(network().start_session(Role::CLIENT, spied(net.connect(port))));
        ASSERT_TRUE(run_until([&] { return network().In_Online_Game; }, 60));
        add_peer("Peer3", Role::CLIENT, net.connect(port));
        ASSERT_TRUE(run_until([&] { return all_joined(); }, 60));
    }
    int total_sent() const { return (*sent)[0] + (*sent)[1]; }
    // Sends one message from a peer as raw bytes, so the game's checks see
    // exactly what a forger could put on the wire.
    void forge(Peer& from, MessageKind kind, const String& path, const String& method, const Array& args) {
        std::vector<uint8_t> bytes;
        ASSERT_EQ(net::encode_message({kind, path, method, args}, bytes), net::CodecError::NONE);
        ASSERT_TRUE(from.session().transport().send(from.session().host_peer(), net::CHANNEL_RELIABLE, bytes));
    }
    void clear_calls() {
        game_target->calls = Array();
        for (Peer& p : peers) p.target->calls = p.global->calls = Array();
    }

    net::MemoryNetwork net{SEED};
    std::shared_ptr<Sent> sent = std::make_shared<Sent>();
    String scene_path;
    PeerNode* game_target = nullptr;
    std::vector<Peer> peers;
};

TEST_F(NetWorkManagerTest, OfflineNothingIsSentAndAClientWithoutAHostStaysOffline) {
    for (const OperationCase& c : OPERATIONS) (network().*c.op)(game_target, "hit", Array{1, c.name});
    run_frames(2);
    EXPECT_FALSE(network().In_Online_Game);
    EXPECT_FALSE(network().is_Server);
    EXPECT_EQ(network().My_Player_Num, 0);
    EXPECT_EQ(log().count("网络"), 0);

    // Connecting is not yet online: nothing goes out, and when no host
    // answers the manager is offline again by itself.
    int resets = 0;
    network().signal_reset_network.connect([&] { ++resets; });
    ASSERT_TRUE(network().start_session(Role::CLIENT, spied(net.connect(PORT))));
    const int welcome_free = total_sent();
    for (const OperationCase& c : OPERATIONS) (network().*c.op)(game_target, "hit", Array{2, c.name});
    EXPECT_EQ(total_sent(), welcome_free);
    ASSERT_TRUE(run_until([&] { return network().get_session() == nullptr; }, 30));
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(network().In_Online_Game);
    EXPECT_TRUE(log().contains("与主机的连接已断开"));

    // A transport that could not be made leaves the game offline.
    EXPECT_FALSE(network().start_session(Role::HOST, nullptr));
    EXPECT_FALSE(network().In_Online_Game);
    EXPECT_TRUE(log().contains("无法开始联机游戏"));
}

// Each operation from the host and from a client: who runs the call, and on
// which channel it went; the sender never runs it itself.
TEST_F(NetWorkManagerTest, EachOperationReachesOnlyTheMachinesItsKindNames) {
    for (const Role role : {Role::HOST, Role::CLIENT}) {
        SCOPED_TRACE(role == Role::HOST ? "game hosts" : "game is a client");
        if (role == Role::HOST) {
            start_as_host(PORT);
        } else {
            start_as_client(PORT + 1);
        }
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(network().is_Server, role == Role::HOST);
        EXPECT_EQ(network().My_Player_Num, role == Role::HOST ? 1 : 2);
        Peer* host_peer = role == Role::CLIENT ? &peers[0] : nullptr;
        for (const OperationCase& c : OPERATIONS) {
            SCOPED_TRACE(c.name);
            clear_calls();
            const Sent before = *sent;
            (network().*c.op)(game_target, "hit", Array{7, c.name});
            run_frames(4);
            const bool goes = role == Role::HOST ? c.kind != MessageKind::MASTER : c.kind != MessageKind::PUPPET;
            for (int ch = 0; ch < net::CHANNEL_COUNT; ++ch)
                EXPECT_EQ((*sent)[size_t(ch)] > before[size_t(ch)], goes && ch == c.channel) << "channel " << ch;
            for (Peer& p : peers) {
                // master goes to the host alone; puppet and remote to all.
                const bool reaches = goes && (c.kind != MessageKind::MASTER || &p == host_peer);
                EXPECT_EQ(p.target->calls.size(), reaches ? 1 : 0) << p.m->home->get_name();
                if (reaches) {
                    EXPECT_EQ(p.target->calls[0], (Array{"hit", 7, c.name}));
                }
            }
            EXPECT_TRUE(game_target->calls.empty());
        }
        network().reset_network();
        for (Peer& p : peers) p.m->home->free();
        peers.clear();
        run_frames(2);
    }
}

TEST_F(NetWorkManagerTest, HostRefusesWhatAClientMayNotAsk) {
    start_as_host();
    int map_ready = 0;
    global().signal_Map_Ready.connect([&](const String&) { ++map_ready; });
    struct Forged {
        const char* what;
        MessageKind kind;
        String path;
        const char* method;
        Array args;
        const char* line;
    };
    const String target = scene_path + "/Target";
    const Forged cases[] = {
        {"method not remote", MessageKind::MASTER, target, "secret", Array{}, "PeerNode.\"secret\" 不是可远程调用的方法"},
        {"host-only kind", MessageKind::PUPPET, target, "hit", Array{1, "x"}, "puppet 只有主机能发给客户端"},
        {"Map_Ready from a client", MessageKind::PUPPET, "/root/Global", "Map_Ready", Array{},
         "puppet 只有主机能发给客户端"},
        {"Map_Ready asked of the host", MessageKind::MASTER, "/root/Global", "Map_Ready", Array{},
         "Global.\"Map_Ready\" 只接受主机的调用"},
        {"Map_Ready for everyone", MessageKind::REMOTE, "/root/Global", "Map_Ready", Array{},
         "Global.\"Map_Ready\" 只接受主机的调用"},
        {"a singleton that is no root", MessageKind::MASTER, "/root/SoundUi", "play_BGM", Array{1},
         "路径不在允许的范围内"},
        {"another node under the root", MessageKind::MASTER, "/root/Peer2/Main/Target", "hit", Array{1, "x"},
         "路径不在允许的范围内"},
        {"wrong argument type", MessageKind::MASTER, target, "hit", Array{"1", "x"}, "第 1 个参数应为 int"},
    };
    for (const Forged& f : cases) {
        SCOPED_TRACE(f.what);
        log().clear();
        forge(peers[0], f.kind, f.path, f.method, f.args);
        run_frames(3);
        EXPECT_EQ(log().count("拒绝来自 玩家2 的网络消息"), 1);
        EXPECT_TRUE(log().contains(f.line));
        EXPECT_TRUE(game_target->calls.empty());
        for (Peer& p : peers) EXPECT_TRUE(p.target->calls.empty() && p.global->calls.empty());
    }
    EXPECT_EQ(map_ready, 0);
    // The same client is still served.
    forge(peers[0], MessageKind::MASTER, target, "hit", Array{3, "asked"});
    run_frames(3);
    EXPECT_EQ(game_target->calls, (Array{Variant(Array{"hit", 3, "asked"})}));

    // The host's own Map_Ready tells every client once.
    global().Map_Ready();
    run_frames(4);
    EXPECT_EQ(map_ready, 1);
    for (Peer& p : peers) EXPECT_EQ(p.global->calls, (Array{Variant(Array{"Map_Ready"})}));
}

// Map_Ready on a client sends Map_Ready again as a puppet: from a client
// that goes nowhere, so the host's message is not passed on.
TEST_F(NetWorkManagerTest, MapReadyFromTheHostRunsOnTheClientOnceAndGoesNoFurther) {
    start_as_client();
    int map_ready = 0;
    global().signal_Map_Ready.connect([&](const String&) { ++map_ready; });
    const int before = total_sent();
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, "/root/Global", "Map_Ready", Array{}));
    run_frames(6);
    EXPECT_EQ(map_ready, 1);
    EXPECT_EQ(total_sent(), before);
    EXPECT_TRUE(peers[0].global->calls.empty());
    EXPECT_EQ(peers[1].global->calls, (Array{Variant(Array{"Map_Ready"})}));  // the host's own, once
}

// The game as player 2 reads who sent each call: its host, or the player
// whose call the host relayed; outside a call, no one.
TEST_F(NetWorkManagerTest, AReceiverReadsWhoSentItsCall) {
    start_as_client();
    const String target = scene_path + "/Target";
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, target, "who", Array{}));
    run_frames(4);
    ASSERT_TRUE(peers[1].session().send(MessageKind::REMOTE, target, "who", Array{}));
    run_frames(6);
    EXPECT_EQ(game_target->calls, (Array{Variant(Array{"who", 1}), Variant(Array{"who", 3})}));
    EXPECT_EQ(network().rpc_sender(), 0);
}

TEST_F(NetWorkManagerTest, APausedGameStillHearsItsHost) {
    start_as_client();
    tree().set_pause(true);
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, scene_path + "/Target", "hit", Array{4, "paused"}));
    run_frames(4);
    EXPECT_EQ(game_target->calls, (Array{Variant(Array{"hit", 4, "paused"})}));
    network().remote_rpc(game_target, "hit", Array{5, "paused"});
    run_frames(4);
    EXPECT_EQ(peers[0].target->calls, (Array{Variant(Array{"hit", 5, "paused"})}));
}

TEST_F(NetWorkManagerTest, AClientWhoseHostLeftIsOfflineAgain) {
    start_as_client();
    int resets = 0;
    network().signal_reset_network.connect([&] { ++resets; });
    peers[0].m->home->free();  // its poller first: it polls the session
    peers[0].m->session.reset();
    ASSERT_TRUE(run_until([&] { return !network().In_Online_Game; }, 30));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(network().get_session(), nullptr);
    EXPECT_EQ(network().My_Player_Num, 0);
    network().puppet_rpc(game_target, "hit", Array{1, "after"});
    network().remote_rpc(game_target, "hit", Array{1, "after"});
    run_frames(4);
    EXPECT_TRUE(peers[1].target->calls.empty());
}

TEST_F(NetWorkManagerTest, ResetClearsTheGameClosesTheSessionAndIdsNeverRepeat) {
    start_as_host();
    std::set<int64_t> ids;
    for (int i = 0; i < 500; ++i) ids.insert(network().new_nid());
    network().Network_Player_List.set(1, game_target->get_instance_id());
    network().Network_Ready_List.push_back(int64_t(76561198000000000));
    network().Player_Info.set(1, Dictionary{{"Name", "host"}});
    const Dictionary kept = network().Network_Player_List;
    int resets = 0;
    network().signal_reset_network.connect([&] { ++resets; });

    network().reset_network();
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(network().In_Online_Game);
    EXPECT_FALSE(network().is_Server);
    EXPECT_EQ(network().My_Player_Num, 0);
    EXPECT_TRUE(network().Network_Player_List.empty());
    EXPECT_TRUE(network().Network_Ready_List.empty());
    EXPECT_TRUE(network().Player_Info.empty());
    EXPECT_EQ(kept.size(), 1);  // a holder of the old list keeps it
    EXPECT_EQ(network().get_session(), nullptr);
    ASSERT_TRUE(run_until([&] {
        return peers[0].session().state() == NetSession::State::CLOSED &&
               peers[1].session().state() == NetSession::State::CLOSED;
    }, 30));

    ASSERT_TRUE(network().start_session(Role::HOST, spied(net.listen(PORT + 1, NetSession::PEER_SLOTS))));
    for (int i = 0; i < 500; ++i) ids.insert(network().new_nid());
    EXPECT_EQ(ids.size(), 1000u);
    EXPECT_GT(*ids.begin(), 0);
}

// The current scene is a root while it is current: after a scene change the
// old scene's paths are refused and the new scene's reach their nodes.
TEST_F(NetWorkManagerTest, MessagesFollowTheCurrentScene) {
    start_as_client();
    Node* menu = global().get_current_scene();
    global().Start_Game();
    ASSERT_TRUE(run_until([&] { return global().get_current_scene() != menu && global().get_current_scene(); }, 30));
    Node* level = global().get_current_scene();
    auto* in_level = level->add_new<PeerNode>("Target");
    log().clear();
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, scene_path + "/Target", "hit", Array{1, "old"}));
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, level->get_path() + "/Target", "hit", Array{2, "new"}));
    run_frames(4);
    EXPECT_TRUE(log().contains("路径不在允许的范围内"));
    EXPECT_EQ(in_level->calls, (Array{Variant(Array{"hit", 2, "new"})}));

    // And the game names the new scene's nodes by their path there.
    peers[0].m->dispatcher.add_root(peers[0].m->scene, level->get_path());
    network().master_rpc(in_level, "hit", Array{3, "up"});
    run_frames(4);
    EXPECT_EQ(peers[0].target->calls, (Array{Variant(Array{"hit", 3, "up"})}));
}

// A chat line for everyone goes out once; another player's line shows here
// as it came, and the host passes it on.
TEST_F(NetWorkManagerTest, ChatLinesReachEveryPlayer) {
    start_as_host();
    global().start_teach_level();
    run_frames(1);
    ASSERT_NE(global().get_player(), nullptr);
    ASSERT_NE(global().UI->Chat_Console, nullptr);
    const Sent before = *sent;
    global().send_msg_network("任务开始", "Yellow");
    run_frames(4);
    EXPECT_EQ((*sent)[net::CHANNEL_RELIABLE] - before[net::CHANNEL_RELIABLE], 2);  // one message to each client
    for (Peer& p : peers) {
        ASSERT_EQ(p.global->calls.size(), 1);
        EXPECT_EQ(p.global->calls[0], (Array{"send_msg", "任务开始", "Yellow"}));
    }
    ASSERT_EQ(global().UI->Chat_Console->lines().size(), 1u);

    // The menu and its test target went with the new game.
    for (Peer& p : peers) p.global->calls = Array();
    forge(peers[0], MessageKind::REMOTE, "/root/Global", "send_msg", Array{"K_Not_A_Key [b]hi[/b]", "Red"});
    run_frames(4);
    const std::vector<Label*> lines = global().UI->Chat_Console->lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.back()->get_shown_text(), "K_Not_A_Key [b]hi[/b]");
    ASSERT_EQ(peers[1].global->calls.size(), 1);
    EXPECT_EQ(peers[1].global->calls[0], (Array{"send_msg", "K_Not_A_Key [b]hi[/b]", "Red"}));
}

}  // namespace
}  // namespace ff::game::test
