// The blood bottle online, the game as a client: only the host's word frees
// a client's copy.
#include "engine/net/Codec.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Maps/Global.h"
#include "game/Prop/Drug/Blood_Bottle.h"
#include "tests/game/Network/NetGameFixture.h"

#include <gtest/gtest.h>

namespace ff::game::test {

// Stands for the bottle on the hosting peer, which relays a client's call.
class Peer_Bottle : public Node {
    FF_CLASS(Peer_Bottle, Node)
public:
    static void bind(ClassInfo& c) { c.method("remove_bottle", &Peer_Bottle::remove_bottle, CALL_REMOTE); }
    void remove_bottle() {}
};
FF_IMPLEMENT_CLASS(Peer_Bottle)

namespace {

using BloodBottleNet = NetGameFixture;

TEST_F(BloodBottleNet, AClientsCopyGoesOnlyWhenTheHostSaysSo) {
    start_as_client();
    Node* scene = global().get_current_scene();
    ASSERT_NE(scene, nullptr);
    auto* bottle = SceneRegistry::get().instance_as<Blood_Bottle>("Prop/Drug/Blood_Bottle");
    scene->add_child(bottle);
    const ObjectId id = bottle->get_instance_id();
    const String path = bottle->get_path();
    auto* relay = peers[0].m->home->add_new<Peer_Bottle>("Blood_Bottle");
    peers[0].m->dispatcher.add_root(relay, path);
    run_frames(1);
    bottle->be_picked_up();
    ASSERT_TRUE(peers[1].session().send(net::MessageKind::REMOTE, path, "remove_bottle", Array()));
    run_frames(4);
    EXPECT_TRUE(is_instance_valid(id));
    EXPECT_TRUE(log().contains("\"remove_bottle\" 只接受主机的调用"));
    ASSERT_TRUE(peers[0].session().send(net::MessageKind::REMOTE, path, "remove_bottle", Array()));
    run_frames(4);
    EXPECT_FALSE(is_instance_valid(id));
}

}  // namespace
}  // namespace ff::game::test
