// The game as one machine of an online game and a bare engine machine as the
// other, over the in-memory transport. The peer's dispatcher maps its scene
// to the game's current scene, so a message the peer sends names a node of
// the game's level by the game's own path. What the game sends is kept.
#pragma once

#include "engine/net/MemoryTransport.h"
#include "engine/net/NetSession.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "tests/game/GameFixture.h"
#include "tests/support/NetMachine.h"
#include "tests/support/Spy_Transport.h"

#include <memory>
#include <vector>

namespace ff::game::test {

class ScenePeerTest : public GameFixture {
protected:
    using Role = net::NetSession::Role;
    static constexpr uint16_t PORT = 7933;

    void SetUp() override {
        GameFixture::SetUp();
        run_frames(1);
        scene_ = global().get_current_scene();
        ASSERT_NE(scene_, nullptr);
        auto* clock = root()->add_new<ff::test::NetPoller>("NetworkClock");
        clock->poll = [this] { net_.advance(); };
    }
    // The game takes `game_role`, the peer the other, and both have joined.
    void start(Role game_role) {
        using net::NetSession;
        const Role peer_role = game_role == Role::HOST ? Role::CLIENT : Role::HOST;
        // A second start replaces the peer: its machine and poller go with it.
        if (peer_) {
            peer_->home->free();
            peer_.reset();
        }
        auto spy = [this](std::unique_ptr<net::Transport> t) {
            return std::make_unique<ff::test::Spy>(std::move(t), [this](const net::Message& m) { sent_.push_back(m); });
        };
        if (game_role == Role::HOST) {
            ASSERT_TRUE(network().start_session(Role::HOST, spy(net_.listen(PORT, NetSession::PEER_SLOTS))));
            peer_ = ff::test::add_net_machine(root(), "Peer", peer_role, net_.connect(PORT));
        } else {
            peer_ = ff::test::add_net_machine(root(), "Peer", peer_role, net_.listen(PORT, NetSession::PEER_SLOTS));
            ASSERT_TRUE(network().start_session(Role::CLIENT, spy(net_.connect(PORT))));
        }
        peer_->dispatcher.add_root(peer_->scene, scene_->get_path());
        ASSERT_TRUE(run_until(
            [&] { return network().In_Online_Game && peer_->session->state() == NetSession::State::JOINED; }, 60));
    }

    // The sent messages calling `method`, in order.
    std::vector<const net::Message*> sent_named(const char* method) const {
        std::vector<const net::Message*> out;
        for (const net::Message& m : sent_)
            if (m.method == method) out.push_back(&m);
        return out;
    }

    // The messages the game sent, in order.
    std::vector<net::Message> sent_;
    net::MemoryNetwork net_{11};
    std::unique_ptr<ff::test::NetMachine> peer_;
    Node* scene_ = nullptr;
};

}  // namespace ff::game::test
