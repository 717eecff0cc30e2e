// The soil and the drop pod online, over the in-memory transport: a client
// applies only the host's cell lists and ends with the cells an offline
// blast leaves; bad lists are dropped. A client's pod lands on the host's
// word only when its owner says so, and every machine lands once, at one spot.
// A bell's chain breaks on a client only on the host's word, under the host's id.
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Airdrop_Pod_1.h"
#include "game/Building/Trap/Bell.h"
#include "game/Building/Trap/Bell_Fall.h"
#include "game/Environment/TileMap_soil.h"
#include "game/Maps/Global.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

// A peer's copy of the pod: records the landings the game tells it.
class PeerPod : public Node {
    FF_CLASS(PeerPod, Node)
public:
    // Registers land under the name that messages carry, so a peer's dispatcher can call it.
    static void bind(ClassInfo& c) { c.method("land", &PeerPod::land, CALL_REMOTE); }
    std::vector<Vector2> landings;
    void land(Vector2 pos) { landings.push_back(pos); }
};
FF_IMPLEMENT_CLASS(PeerPod)

namespace {

using net::MessageKind;

// The tests play the other machines through peers. After start_as_client the local player is 2,
// peers[0] speaks as the host and peers[1] as another client. After start_as_host, peers[0] is
// player 2 and peers[1] a client that owns nothing here.
class SoilPodOnlineTest : public NetGameFixture {
protected:
    void add_room() {
        room_ = tree().get_root()->add_new<Node2D>("Room");
        global().CurrentScene = room_->get_instance_id();
        tree().set_current_scene(room_);
    }
    TileMap_soil* soil(const String& name, Node* into) {
        // 20 by 10 gives 200 cells, each starting at health 3; cells() loops over the same fixed
        // size, so change both together.
        auto* s = static_cast<TileMap_soil*>(TileMap_soil::build_block(name, 20, 10));
        into->add_child(s);
        return s;
    }
    // A pod of `owner`, high above anything it could land on.
    Airdrop_Pod_1* pod(int owner) {
        auto* p = SceneRegistry::get().instance_as<Airdrop_Pod_1>("Building/Airdrop_Pod_1");
        // Owner, network id and position are set before add_child, so the pod already has them
        // when it enters the tree.
        p->Owner_Player = owner;
        p->set_network_ID(7);
        p->set_position({0, -4000});
        room_->add_child(p);
        return p;
    }
    // Each peer's copy of `node`, under the same path.
    std::vector<PeerPod*> peer_pods(const Node* node) {
        // Call this once the pod is in the room, since its name and the room's path are read here.
        // Mapping peer_room to the room's path lets a message addressed to the real pod reach the
        // copy of the same name.
        std::vector<PeerPod*> out;
        for (NetPeer& p : peers) {
            auto* peer_room = p.m->home->add_new<Node>("Room");
            out.push_back(peer_room->add_new<PeerPod>(node->get_name()));
            p.m->dispatcher.add_root(peer_room, room_->get_path());
        }
        return out;
    }
    // Row by row, so cell (x, y) is at index y * 20 + x.
    static std::vector<int> cells(const TileMap_soil* s) {
        std::vector<int> out;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) out.push_back(s->cell_health(x, y));
        return out;
    }
    Node2D* room_ = nullptr;
};

TEST_F(SoilPodOnlineTest, AClientAppliesOnlyTheHostsListsAndEndsWithTheSameCells) {
    add_room();
    // Offline, the blast as the host works it out.
    auto* reference = soil("Reference", tree().get_root());
    const Vector2 centre = reference->cell_centre(10, 5);
    // Runs before start_as_client, so this soil takes the blast directly and serves as the
    // expected result.
    reference->damage(centre, 4, 120);
    start_as_client();
    auto* mine = soil("TileMap_soil", room_);
    run_frames(2);
    // On a client, direct calls must change nothing; only the host's messages may.
    mine->damage(centre, 4, 120);
    mine->damage_single(centre, 3);
    EXPECT_EQ(cells(mine), std::vector<int>(200, 3));

    Array inner, ring;
    const Array offsets = mine->get_cell_in_radius(120);
    // Splits the blast as the host sends it, with full power up to 86 pixels from the centre and
    // half power beyond. Offsets are in cells of 32 pixels: (2, 1) is about 71.6 pixels out and
    // goes to inner, while (2, 2) is about 90.5 and goes to ring.
    for (int64_t i = 0; i < offsets.size(); ++i) {
        const Vector2 o = offsets[i].as_vector2();
        (Vector2(o.x * 32, o.y * 32).length() <= 86 ? inner : ring).push_back(o);
    }
    Array too_many;
    // The <= makes the list one longer than the limit. Each offset is valid in itself, so only the
    // length can get it refused.
    for (int i = 0; i <= TileMap_soil::MAX_RELAYED_CELLS; ++i) too_many.push_back(Vector2(0, 0));
    // Each entry breaks one rule and is otherwise well formed, so a failure points at the check
    // named in what. For the used rectangle, column 10 + 11 = 21 lies past the last column, 19.
    const struct {
        const char* what;
        size_t peer;
        MessageKind kind;
        Array args;
    } dropped[] = {
        {"from the other client", 1, MessageKind::REMOTE, Array{inner, Vector2(10, 5), int64_t(4)}},
        {"power 0", 0, MessageKind::PUPPET, Array{inner, Vector2(10, 5), int64_t(0)}},
        {"power 1001", 0, MessageKind::PUPPET, Array{inner, Vector2(10, 5), int64_t(1001)}},
        {"past the used rectangle", 0, MessageKind::PUPPET, Array{Array{Vector2(11, 0)}, Vector2(10, 5), int64_t(3)}},
        {"half cells", 0, MessageKind::PUPPET, Array{Array{Vector2(0.5, 0)}, Vector2(10, 5), int64_t(3)}},
        {"4097 offsets", 0, MessageKind::PUPPET, Array{too_many, Vector2(10, 5), int64_t(3)}},
    };
    for (const auto& d : dropped) {
        SCOPED_TRACE(d.what);
        ASSERT_TRUE(peers[d.peer].session().send(d.kind, mine->get_path(), "real_damage", d.args));
        run_frames(3);
        // The whole grid is compared after each message, so every case starts from soil still at
        // full health.
        EXPECT_EQ(cells(mine), std::vector<int>(200, 3));
    }
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, mine->get_path(), "real_damage",
                                        Array{inner, Vector2(10, 5), int64_t(4)}));
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, mine->get_path(), "real_damage",
                                        Array{ring, Vector2(10, 5), int64_t(2)}));
    run_frames(3);
    // The two lists share no cell, so together they must leave exactly what the single offline
    // blast left.
    EXPECT_EQ(cells(mine), cells(reference));
    // The host's bullet on the soil: the same cell, as the host says.
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, mine->get_path(), "damage_single",
                                        Array{mine->cell_centre(1, 1), int64_t(1)}));
    run_frames(3);
    // Cell (1, 1) is 9 columns and 4 rows from the centre, outside the blast, so it still had 3
    // and loses 1.
    EXPECT_EQ(mine->cell_health(1, 1), 2);
}

TEST_F(SoilPodOnlineTest, AClientsPodLandsOnlyOnItsOwnersWordAndOnceEverywhere) {
    start_as_host();
    add_room();
    // Player 2 is peers[0], so the requests from peers[1] below come from a client that doesn't
    // own the pod.
    Airdrop_Pod_1* p = pod(2);
    std::vector<PeerPod*> copies = peer_pods(p);
    int landings = 0;
    p->signal_on_land.connect(p, [&] { ++landings; });
    run_frames(2);
    const Vector2 spot{120, 480};
    ASSERT_TRUE(peers[1].session().send(MessageKind::MASTER, p->get_path(), "land", Array{spot}));
    ASSERT_TRUE(peers[1].session().send(MessageKind::MASTER, p->get_path(), "eject_character", Array{}));
    run_frames(3);
    EXPECT_FALSE(p->has_Landed);
    EXPECT_FALSE(p->Has_Eject);
    // The logged refusal shows that the messages arrived and were turned down for the sender, not
    // merely lost.
    EXPECT_TRUE(log().contains("不是舱的主人"));

    ASSERT_TRUE(peers[0].session().send(MessageKind::MASTER, p->get_path(), "land", Array{spot}));
    // A second landing at another spot, sent before a frame has run: the first one must win, here
    // and on both peers.
    ASSERT_TRUE(peers[0].session().send(MessageKind::MASTER, p->get_path(), "land", Array{Vector2(900, 0)}));
    run_frames(4);
    EXPECT_EQ(landings, 1);
    // Nothing under the spot: it went on falling from there.
    EXPECT_EQ(p->get_global_position().x, spot.x);
    for (PeerPod* copy : copies) EXPECT_EQ(copy->landings, std::vector<Vector2>{spot});
}

TEST_F(SoilPodOnlineTest, TheOwnerOnAClientAsksTheHostToLandItsPod) {
    start_as_client();
    add_room();
    Airdrop_Pod_1* p = pod(2);
    p->set_position({0, 300});
    auto* floor = soil("Floor", room_);
    // The floor is 640 pixels wide, so this offset puts its middle under the pod at x 0, with its
    // top 300 pixels below.
    floor->set_position({-320, 600});
    std::vector<PeerPod*> copies = peer_pods(p);
    // The host's copy only records and never answers, so has_Landed turns true here through the
    // pod's own fall.
    ASSERT_TRUE(run_until([&] { return p->has_Landed; }, 120));
    const Vector2 at = p->get_global_position();
    run_frames(3);
    ASSERT_EQ(copies[0]->landings.size(), 1u);
    EXPECT_LT(copies[0]->landings[0].distance_to(at), 1e-6);
    // The owner sends its landing to the host alone; the other client hears nothing from this
    // machine.
    EXPECT_TRUE(copies[1]->landings.empty());
}

TEST_F(SoilPodOnlineTest, ABellsChainBreaksOnceOnTheHostsWordUnderTheHostsId) {
    start_as_client();
    add_room();
    auto* bell = SceneRegistry::get().instance_as<Bell>("Building/Trap/Bell");
    room_->add_child(bell);
    run_frames(2);
    // Names of the falling bells directly under the room, so both their number and their ids can
    // be checked.
    const auto falling = [&] {
        std::vector<String> names;
        for (Node* n : room_->get_children())
            if (dynamic_cast<Bell_Fall*>(n)) names.push_back(n->get_name());
        return names;
    };
    // Three calls that must not break the chain: a local one on a client, the host's with the
    // invalid id 0, and one from another client.
    bell->break_chain(0);
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, bell->get_path(), "break_chain", Array{int64_t(0)}));
    ASSERT_TRUE(peers[1].session().send(MessageKind::REMOTE, bell->get_path(), "break_chain", Array{int64_t(5)}));
    run_frames(4);
    EXPECT_FALSE(bell->Chain_Has_Broken);
    EXPECT_TRUE(log().contains("无效的落钟编号 0"));

    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, bell->get_path(), "break_chain", Array{int64_t(9)}));
    // The chain is already broken by id 9, so this must not add a Bell_Fall10.
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, bell->get_path(), "break_chain", Array{int64_t(10)}));
    run_frames(4);
    EXPECT_TRUE(bell->Chain_Has_Broken);
    EXPECT_EQ(falling(), std::vector<String>{"Bell_Fall9"});
}

TEST_F(SoilPodOnlineTest, TheHostNamesTheFallingBellByTheIdItSends) {
    start_as_host();
    add_room();
    auto* bell = SceneRegistry::get().instance_as<Bell>("Building/Trap/Bell");
    room_->add_child(bell);
    run_frames(2);
    // The host passes 0 and the bell gets a positive id of its own. The name is built from that
    // id, as on a client, so the falling bell has the same name on both sides.
    bell->break_chain(0);
    run_frames(2);
    Bell_Fall* fall = nullptr;
    for (Node* n : room_->get_children())
        if (auto* b = dynamic_cast<Bell_Fall*>(n)) fall = b;
    ASSERT_NE(fall, nullptr);
    EXPECT_GT(fall->Network_ID, 0);
    EXPECT_EQ(fall->get_name(), cat("Bell_Fall", fall->Network_ID));
}

}  // namespace
}  // namespace ff::game::test
