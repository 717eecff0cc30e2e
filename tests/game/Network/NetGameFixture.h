// The game as one machine of an online game, the others bare engine
// machines in the same process over the in-memory transport. A peer is no
// second game: its recording node answers to the game state's path, so the
// game's messages to GameData land there and the peer's reach the game's.
#pragma once

#include "engine/net/MemoryTransport.h"
#include "engine/net/NetSession.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "tests/game/GameFixture.h"
#include "tests/support/NetMachine.h"

#include <memory>
#include <vector>

namespace ff::game::test {

// Records the market messages that reach a peer's GameData.
class PeerGameData : public Node {
    FF_CLASS(PeerGameData, Node)
public:
    static void bind(ClassInfo& c);
    Array markets;
    int sold_out = 0;
    void puppet_set_net_NEWS(Dictionary news) { markets.push_back(news); }
    void intelligence_sold_out() { ++sold_out; }
};

struct NetPeer {
    std::unique_ptr<ff::test::NetMachine> m;
    PeerGameData* data = nullptr;  // answers to the game's GameData path
    net::NetSession& session() { return *m->session; }
    // A call on the GameData of the machines `kind` names.
    bool send(net::MessageKind kind, const String& method, const Array& args);
};

class NetGameFixture : public GameFixture {
protected:
    static constexpr uint16_t PORT = 7900;

    void SetUp() override;
    // The game is player 1; players 2 and 3 (and 4, for three clients) join it.
    void start_as_host(int clients = 2);
    // A peer hosts; the game joins as player 2, then a peer as player 3.
    void start_as_client();

    // On every peer a T in place of its bare network manager, answering to
    // the game's manager path: it records what the game sends there.
    template <class T>
    std::vector<T*> record_manager_calls(const String& name);

    // The scene at `path` in the game's current scene, far from everything,
    // with every peer's scene answering to the game's scene path; ready.
    template <class T>
    T* lay_in_scene(const String& path);

    net::MemoryNetwork net{SEED};
    std::vector<NetPeer> peers;

private:
    NetPeer& add_peer(const String& label, net::NetSession::Role role, std::unique_ptr<net::Transport> t);
    bool all_joined();
};

template <class T>
std::vector<T*> NetGameFixture::record_manager_calls(const String& name) {
    std::vector<T*> recorders;
    for (NetPeer& p : peers) {
        p.m->dispatcher.remove_root(p.m->manager);
        auto* rec = p.m->home->add_new<T>(name);
        p.m->dispatcher.add_root(rec, network().get_path());
        recorders.push_back(rec);
    }
    return recorders;
}

template <class T>
T* NetGameFixture::lay_in_scene(const String& path) {
    Node* scene = global().get_current_scene();
    T* item = scene ? SceneRegistry::get().instance_as<T>(path) : nullptr;
    if (!item) {
        ADD_FAILURE() << "no scene or no " << path.c_str();
        return nullptr;
    }
    for (NetPeer& p : peers) p.m->dispatcher.add_root(p.m->scene, scene->get_path());
    item->set_position({-5000, -5000});
    scene->add_child(item);
    run_frames(2);
    return item;
}

}  // namespace ff::game::test
