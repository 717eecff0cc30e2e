// The player controls with the game hosting two bare clients: what the host
// relays to the third machine and what it keeps to itself.
#include "game/Network/Network_Player_Control.h"
#include "tests/game/Network/NetGameFixture.h"
#include "tests/game/Network/Network_Player_Body.h"

namespace ff::game::test {
namespace {

using net::MessageKind;

// Stands for a player's control on a bare client: counts the streams and switches that reach it.
class StreamRecorder : public Node {
    FF_CLASS(StreamRecorder, Node)
public:
    static void bind(ClassInfo& c) {
        c.method("remote_update_position", &StreamRecorder::remote_update_position, CALL_REMOTE);
        c.method("puppet_switch_weapon", &StreamRecorder::puppet_switch_weapon, CALL_REMOTE | CALL_REMOTE_HOST);
    }
    int streams = 0;
    int switches = 0;
    void puppet_switch_weapon(int) { ++switches; }
    void remote_update_position(int, int, Vector2, Vector2) { ++streams; }
};

FF_IMPLEMENT_CLASS(StreamRecorder)

class OnlinePlayerControlTest : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        start_as_host(2);
        scene_ = global().get_current_scene();
        ASSERT_NE(scene_, nullptr);
        for (NetPeer& p : peers) p.m->dispatcher.add_root(p.m->scene, scene_->get_path());
        control_[2] = body_control(2, {600, 300});
        control_[3] = body_control(3, {900, 300});
        ASSERT_TRUE(control_[2] && control_[3]);
    }
    Network_Player_Control* body_control(int n, Vector2 at) {
        Character_Player_Basic* body = add_player_body(scene_, n, true, at);
        run_frames(2);
        return dynamic_cast<Network_Player_Control*>(body->get_node_or_null("Network_Player_Control"));
    }
    // On the bare client `peer`, a recorder where player `n`'s control is on every machine.
    StreamRecorder* record_streams(NetPeer& peer, int n) {
        Node* body = peer.m->scene->add_new<Node>(cat("Player", n));
        return body->add_new<StreamRecorder>("Network_Player_Control");
    }
    bool peer_sends(NetPeer& peer, MessageKind kind, const Node* target, const char* method, const Array& args) {
        return peer.session().send(kind, target->get_path(), method, args);
    }

    Node* scene_ = nullptr;
    Network_Player_Control* control_[4] = {};
};

TEST_F(OnlinePlayerControlTest, AClientStreamingTheOtherClientsPlayerIsDroppedOnTheHostAndNeverRelayed) {
    NetPeer& second = peers[0];
    NetPeer& third = peers[1];
    StreamRecorder* third_sees_own = record_streams(third, 3);
    StreamRecorder* third_sees_second = record_streams(third, 2);
    const Vector2 before = control_[3]->Character_Pos_On_Server;
    log().clear();
    ASSERT_TRUE(peer_sends(second, MessageKind::REMOTE, control_[3], "remote_update_position",
                           Array{0, 2, Vector2(2000, 100), Vector2()}));
    // Its own player's stream, sent after the forgery, reaches the third machine.
    ASSERT_TRUE(peer_sends(second, MessageKind::REMOTE, control_[2], "remote_update_position",
                           Array{0, 2, Vector2(700, 300), Vector2()}));
    ASSERT_TRUE(run_until([&] { return third_sees_second->streams > 0; }, 20));
    EXPECT_EQ(third_sees_own->streams, 0);
    EXPECT_EQ(control_[3]->Character_Pos_On_Server, before);
    EXPECT_TRUE(log().contains("不归玩家2调用"));
    EXPECT_TRUE(control_[2]->has_stream());
}

TEST_F(OnlinePlayerControlTest, AClientsSwitchComesBackAsAPuppetMessageToBothClientsTheRequesterIncluded) {
    StreamRecorder* seen[] = {record_streams(peers[0], 2), record_streams(peers[1], 2)};
    ASSERT_TRUE(peer_sends(peers[0], MessageKind::MASTER, control_[2], "master_switch_weapon", Array{true}));
    ASSERT_TRUE(run_until([&] { return seen[0]->switches > 0 && seen[1]->switches > 0; }, 20));
    run_frames(3);
    for (StreamRecorder* r : seen) EXPECT_EQ(r->switches, 1);
}

}  // namespace
}  // namespace ff::game::test
