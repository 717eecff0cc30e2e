// The explosions that make bodies, online over the in-memory transport: the
// host makes one ice cube and tells each peer once under its network id; a
// client's copy makes none and takes the host's, so every machine ends with
// one cube at one path; a client's excreta burst makes no piles.
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Effects/Explosion/Explode_Ice.h"
#include "game/Effects/Explosion/Excreta_Grenade_Explode.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Network_Rigidbody.h"
#include "tests/game/Network/NetGameFixture.h"

#include <cmath>

namespace ff::game::test {

// Stands for a peer's network manager: the creation messages it was sent.
class Peer_Network_Manager : public Node {
    FF_CLASS(Peer_Network_Manager, Node)
public:
    static void bind(ClassInfo& c) { c.method("instance_node", &Peer_Network_Manager::instance_node, CALL_REMOTE); }
    std::vector<Array> made;
    void instance_node(int64_t nid, String index, Vector2 at) { made.push_back(Array{nid, index, at}); }
};
FF_IMPLEMENT_CLASS(Peer_Network_Manager)

namespace {

class ExplosionOnlineTest : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        for (const char* path : {"Prop/Shit/Shit", Explode_Ice::CUBE_PATH})
            SceneRegistry::get().add(path, [] {
                auto* body = new Network_Rigidbody();
                body->Name = "Cube";
                body->set_name("Cube");
                body->gravity_scale = 0;
                body->add_child(new CollisionShape(Shape2D::rectangle({8, 8})));
                return static_cast<Node*>(body);
            });
    }
    void listen_on_peers() { recorders_ = record_manager_calls<Peer_Network_Manager>("Peer_Network_Manager"); }
    Node* scene() { return global().get_current_scene(); }
    std::vector<Network_Rigidbody*> bodies() {
        std::vector<Network_Rigidbody*> out;
        for (Node* n : scene()->get_children())
            if (auto* b = dynamic_cast<Network_Rigidbody*>(n); b && !b->is_queued_for_deletion()) out.push_back(b);
        return out;
    }
    void add(const char* path, Vector2 at) {
        auto* e = dynamic_cast<Node2D*>(SceneRegistry::get().instance(path));
        ASSERT_NE(e, nullptr);
        scene()->add_child(e);
        e->set_global_position(at);
    }

    std::vector<Peer_Network_Manager*> recorders_;
};

TEST_F(ExplosionOnlineTest, TheHostMakesOneIceCubeAndTellsEachPeerOnceUnderItsId) {
    start_as_host();
    listen_on_peers();
    add("Effects/Explosion/Explode_Ice", {100, 200});
    run_frames(4);
    ASSERT_EQ(bodies().size(), 1u);
    const int64_t nid = bodies()[0]->Network_ID;
    EXPECT_GT(nid, 0);
    EXPECT_EQ(bodies()[0]->get_name(), cat("Cube", nid));
    for (Peer_Network_Manager* rec : recorders_) {
        ASSERT_EQ(rec->made.size(), 1u);
        EXPECT_EQ(rec->made[0][0].as_int(), nid);
        EXPECT_EQ(rec->made[0][1].as_string(), "N3");
        EXPECT_EQ(rec->made[0][2].as_vector2(), Vector2(100, 200));
    }
}

TEST_F(ExplosionOnlineTest, AClientsCopyMakesNoBodyAndTakesTheHostsCubeAtTheSamePath) {
    start_as_client();
    add("Effects/Explosion/Explode_Ice", {100, 200});
    add("Effects/Explosion/Excreta_Grenade_Explode", {100, 200});
    run_frames(4);
    EXPECT_TRUE(bodies().empty());
    // The host's message names its cube; a repeat of the id is refused.
    auto host_makes = [this](int64_t nid, Vector2 at) {
        ASSERT_TRUE(peers[0].session().send(net::MessageKind::PUPPET, network().get_path(), "instance_node",
                                            Array{nid, String("N3"), at}));
    };
    host_makes(7, {100, 200});
    host_makes(7, {100, 200});
    run_frames(4);
    network().instance_node(8, "N3", Vector2(std::nan(""), 200));
    EXPECT_EQ(log().count("无效，丢弃"), 2) << "a repeated id, a place off the map";
    ASSERT_EQ(bodies().size(), 1u);
    EXPECT_EQ(bodies()[0]->get_path(), cat(scene()->get_path(), "/Cube7"));
}

}  // namespace
}  // namespace ff::game::test
