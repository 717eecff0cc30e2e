/*
 * Runs a network game inside one process: the game under test is one side, and the peers are extra
 * machines in the same tree, joined to it by `net`. A node in the tree advances `net`, so messages
 * move only while frames run. SetUp must therefore come before either start method, and both of
 * those wait until everyone has joined.
 */
#include "tests/game/Network/NetGameFixture.h"

#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"

namespace ff::game::test {

using Role = net::NetSession::Role;

FF_IMPLEMENT_CLASS(PeerGameData)

void PeerGameData::bind(ClassInfo& c) {
    c.method("puppet_set_net_NEWS", &PeerGameData::puppet_set_net_NEWS, CALL_REMOTE | CALL_REMOTE_HOST);
    c.method("intelligence_sold_out", &PeerGameData::intelligence_sold_out, CALL_REMOTE);
}

bool NetPeer::send(net::MessageKind kind, const String& method, const Array& args) {
    return session().send(kind, GameData::get()->get_path(), method, args);
}

void NetGameFixture::SetUp() {
    GameFixture::SetUp();
    run_frames(1);
    auto* clock = root()->add_new<ff::test::NetPoller>("NetworkClock");
    // Messages must keep moving even while a test pauses the game.
    clock->set_pause_mode(Node::PAUSE_MODE_PROCESS);
    clock->poll = [this] { net.advance(); };
    // A fourth peer could make the vector grow and move, leaving the references from add_peer
    // dangling.
    peers.reserve(3);  // tests keep references to peers
}

NetPeer& NetGameFixture::add_peer(const String& label, Role role, std::unique_ptr<net::Transport> t) {
    NetPeer p;
    p.m = ff::test::add_net_machine(root(), label, role, std::move(t));
    p.data = p.m->home->add_new<PeerGameData>("GameData");
    // Registered under the real GameData's path, so calls between the two find each other.
    p.m->dispatcher.add_root(p.data, GameData::get()->get_path());
    peers.push_back(std::move(p));
    return peers.back();
}

bool NetGameFixture::all_joined() {
    for (NetPeer& p : peers)
        if (p.session().state() != net::NetSession::State::JOINED) return false;
    return true;
}

void NetGameFixture::start_as_host(int clients) {
    ASSERT_TRUE(network().start_session(Role::HOST, net.listen(PORT, net::NetSession::PEER_SLOTS)));
    // The host is number 1, so two clients become Peer2 and Peer3.
    for (int n = 2; n < 2 + clients; ++n) add_peer(cat("Peer", n), Role::CLIENT, net.connect(PORT));
    ASSERT_TRUE(run_until([&] { return all_joined(); }, 60));
}

void NetGameFixture::start_as_client() {
    add_peer("Peer1", Role::HOST, net.listen(PORT, net::NetSession::PEER_SLOTS));
    ASSERT_TRUE(network().start_session(Role::CLIENT, net.connect(PORT)));
    ASSERT_TRUE(run_until([&] { return network().In_Online_Game; }, 60));
    // Joins only after the game is in, so the game comes before it.
    add_peer("Peer3", Role::CLIENT, net.connect(PORT));
    ASSERT_TRUE(run_until([&] { return all_joined(); }, 60));
}

}  // namespace ff::game::test
