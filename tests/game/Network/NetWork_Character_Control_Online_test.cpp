// The player controls with the game hosting two bare clients: what the host
// relays to the third machine and what it keeps to itself.
#include "game/Character/Prop_Use_System.h"
#include "game/Network/Network_Player_Control.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "tests/game/Network/NetGameFixture.h"
#include "tests/game/Network/Network_Player_Body.h"

namespace ff::game::test {
namespace {

using net::MessageKind;

// Stands for a player's control on a bare client: counts the streams, shots, switches and reloads that reach it.
class StreamRecorder : public Node {
    FF_CLASS(StreamRecorder, Node)
public:
    static void bind(ClassInfo& c) {
        c.method("remote_update_position", &StreamRecorder::remote_update_position, CALL_REMOTE);
        c.method("remote_shoot", &StreamRecorder::remote_shoot, CALL_REMOTE);
        c.method("puppet_switch_weapon", &StreamRecorder::puppet_switch_weapon, CALL_REMOTE | CALL_REMOTE_HOST);
        c.method("puppet_reload", &StreamRecorder::puppet_reload, CALL_REMOTE | CALL_REMOTE_HOST);
    }
    int streams = 0;
    int shots = 0;
    int switches = 0;
    int reloads = 0;
    void puppet_switch_weapon(int) { ++switches; }
    void puppet_reload() { ++reloads; }
    void remote_update_position(int, int, Vector2, Vector2) { ++streams; }
    void remote_shoot(Vector2, Vector2, double) { ++shots; }
};

FF_IMPLEMENT_CLASS(StreamRecorder)

// Stands for a player's backpack on a bare client: the fields the host equips there.
class EquipRecorder : public Node {
    FF_CLASS(EquipRecorder, Node)
public:
    static void bind(ClassInfo& c) {
        c.method("equip_prop", &EquipRecorder::equip_prop, CALL_REMOTE | CALL_REMOTE_HOST);
    }
    std::vector<int> fields;
    void equip_prop(int n) { fields.push_back(n); }
};

FF_IMPLEMENT_CLASS(EquipRecorder)

// Stands for a bare client's network manager: the props the host makes there.
class PropRecorder : public Node {
    FF_CLASS(PropRecorder, Node)
public:
    static void bind(ClassInfo& c) {
        c.method("instance_prop", &PropRecorder::instance_prop, CALL_REMOTE | CALL_REMOTE_HOST);
    }
    std::vector<String> props;
    void instance_prop(int64_t, const String& index, int, Vector2) { props.push_back(index); }
};

FF_IMPLEMENT_CLASS(PropRecorder)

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
    Character_Player_Basic* body(int n) { return dynamic_cast<Character_Player_Basic*>(control_[n]->get_parent()); }
    BackpackUI* backpack(int n) { return object_cast<BackpackUI>(body(n)->Backpack); }
    // On the bare client `peer`, a T where `node` of the game's scene is, the nodes above it made plain.
    template <class T>
    T* stand_in(NetPeer& peer, const Node* node) {
        const String path = node->get_path_from(scene_);
        Node* at = peer.m->scene;
        for (size_t from = 0, to; (to = path.find('/', from)) != String::npos; from = to + 1) {
            const String step = path.substr(from, to - from);
            at = at->get_node_or_null(step) ? at->get_node(step) : at->add_new<Node>(step);
        }
        return at->add_new<T>(node->get_name());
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

TEST_F(OnlinePlayerControlTest, AClientsReloadComesBackAsAPuppetMessageToBothClientsTheRequesterIncluded) {
    auto* guns = object_cast<WeaponSystem>(body(2)->Gun);
    ASSERT_NE(guns, nullptr);
    guns->add_initial_weapon_in_slot("W0", false, "", 0, 1);
    ASSERT_NE(guns->Gun, nullptr);
    guns->Gun->Current_Ammo = 0;
    guns->Magazine_Amount = 2;
    StreamRecorder* seen[] = {record_streams(peers[0], 2), record_streams(peers[1], 2)};
    ASSERT_TRUE(peer_sends(peers[0], MessageKind::MASTER, control_[2], "master_reload", Array()));
    ASSERT_TRUE(run_until([&] { return seen[0]->reloads > 0 && seen[1]->reloads > 0; }, 20));
    EXPECT_TRUE(guns->Loading);
    run_frames(3);
    for (StreamRecorder* r : seen) EXPECT_EQ(r->reloads, 1);
}

// The quick menu's field 0 is the backpack's field 1.
TEST_F(OnlinePlayerControlTest, AClientsQuickMenuEquipRunsOnTheHostsCopyAndComesBackToBothClients) {
    BackpackUI* pack = backpack(2);
    ASSERT_NE(pack, nullptr);
    ASSERT_TRUE(pack->restore_saved_prop("W7", 2));
    EquipRecorder* seen[] = {stand_in<EquipRecorder>(peers[0], pack), stand_in<EquipRecorder>(peers[1], pack)};
    ASSERT_TRUE(peer_sends(peers[0], MessageKind::MASTER, control_[2], "equip_prop", Array{0}));
    ASSERT_TRUE(run_until([&] { return !seen[0]->fields.empty() && !seen[1]->fields.empty(); }, 20));
    run_frames(3);
    auto* hand = dynamic_cast<Prop_Use_System*>(body(2)->get_node_or_null("Prop_Use_System"));
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->is_Hand_Empty);
    EXPECT_EQ(hand->Backpack_Field_number, 1);
    for (EquipRecorder* r : seen) EXPECT_EQ(r->fields, std::vector<int>{1});
}

// Sent as the owner's remote, not as a request, it still runs once: a second
// equip of the same field would put the prop away again.
TEST_F(OnlinePlayerControlTest, AnOwnersRemoteEquipRunsOnceOnTheHostsCopyAndOnceOnEachClient) {
    BackpackUI* pack = backpack(2);
    ASSERT_TRUE(pack && pack->restore_saved_prop("W7", 2));
    EquipRecorder* seen[] = {stand_in<EquipRecorder>(peers[0], pack), stand_in<EquipRecorder>(peers[1], pack)};
    ASSERT_TRUE(peer_sends(peers[0], MessageKind::REMOTE, control_[2], "equip_prop", Array{0}));
    ASSERT_TRUE(run_until([&] { return !seen[0]->fields.empty() && !seen[1]->fields.empty(); }, 20));
    run_frames(3);
    EXPECT_TRUE(pack->field(1)->is_Using);
    for (EquipRecorder* r : seen) EXPECT_EQ(r->fields, std::vector<int>{1});
}

TEST_F(OnlinePlayerControlTest, AnEquipTheHostRefusesGoesToNoClient) {
    BackpackUI* pack = backpack(3);
    ASSERT_TRUE(pack && pack->restore_saved_prop("W7", 2));
    EquipRecorder* seen = stand_in<EquipRecorder>(peers[1], pack);
    log().clear();
    ASSERT_TRUE(peer_sends(peers[0], MessageKind::MASTER, pack, "equip_prop", Array{1}));
    ASSERT_TRUE(run_until([&] { return log().contains("拒绝玩家2 对玩家3 背包的 equip_prop"); }, 20));
    run_frames(3);
    EXPECT_TRUE(seen->fields.empty());
}

TEST_F(OnlinePlayerControlTest, AClientsThrowIsMadeOnceByTheHostAndShownOnBothClients) {
    BackpackUI* pack = backpack(2);
    ASSERT_TRUE(pack && pack->restore_saved_prop("W7", 2));
    std::vector<PropRecorder*> seen = record_manager_calls<PropRecorder>("NetWorkManager");
    ASSERT_TRUE(peer_sends(peers[0], MessageKind::MASTER, pack, "throw_away_real", Array{1, Vector2(0, -1)}));
    ASSERT_TRUE(run_until([&] { return !seen[0]->props.empty() && !seen[1]->props.empty(); }, 20));
    run_frames(3);
    EXPECT_FALSE(pack->field(1)->Status);
    for (PropRecorder* r : seen) EXPECT_EQ(r->props, std::vector<String>{"W7"});
}

// Each is the sender's own player, but a value its receiver would drop.
TEST_F(OnlinePlayerControlTest, AClientsBadValuesForItsOwnPlayerAreRefusedOnTheHostBeforeTheRelay) {
    StreamRecorder* third_sees = record_streams(peers[1], 2);
    const struct {
        const char* method;
        Array args;
    } rows[] = {
        {"remote_update_position", Array{5, 2, Vector2(700, 300), Vector2()}},
        {"remote_update_position", Array{0, -1, Vector2(700, 300), Vector2()}},
        {"remote_shoot", Array{Vector2(700, 300), Vector2(1, 0), 1.5}},
        {"remote_shoot", Array{Vector2(700, 300), Vector2(1, 0), -0.1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.method);
        log().clear();
        ASSERT_TRUE(peer_sends(peers[0], MessageKind::REMOTE, control_[2], row.method, row.args));
        ASSERT_TRUE(run_until([&] { return log().contains(cat("来自玩家2 的 ", row.method, " 被拒绝")); }, 20));
        EXPECT_TRUE(log().contains("拒绝来自 玩家2 的网络消息"));
    }
    // A good stream and shot sent after them are the first to reach the third machine.
    ASSERT_TRUE(peer_sends(peers[0], MessageKind::REMOTE, control_[2], "remote_update_position",
                           Array{0, 2, Vector2(700, 300), Vector2()}));
    ASSERT_TRUE(peer_sends(peers[0], MessageKind::REMOTE, control_[2], "remote_shoot",
                           Array{Vector2(700, 300), Vector2(1, 0), 0.5}));
    ASSERT_TRUE(run_until([&] { return third_sees->shots > 0; }, 20));
    EXPECT_EQ(third_sees->streams, 1);
    EXPECT_EQ(third_sees->shots, 1);
}

}  // namespace
}  // namespace ff::game::test
