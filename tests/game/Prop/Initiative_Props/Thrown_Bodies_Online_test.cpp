// Thrown bodies online: only the host sets a bunker up, under a name every
// machine shares, and a client's folded bunker waits for the host's word; a
// client's ice block changes only by the host's real_damage; a client's
// forged bunker or mine blast is refused.
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Initiative_Props/Ice_Grenade_Cube.h"
#include "game/Prop/Initiative_Props/Mine.h"
#include "game/Prop/Initiative_Props/Portable_Bunker.h"
#include "game/Prop/Initiative_Props/Portable_Bunker_Launcher.h"
#include "game/Prop/Initiative_Props/Portable_Bunker_Throw.h"
#include "tests/game/Network/NetGameFixture.h"

#include <gtest/gtest.h>

namespace ff::game::test {
namespace {

using net::MessageKind;

constexpr Vector2 DROP_AT{200, -400};
constexpr double FLOOR_TOP = -300;
constexpr int64_t HOST_ID = 41;

class BunkerNet : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        global().Start_Game();
        // Start_Game does not have to deliver the player at once; the tests begin only when there
        // is one.
        ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
        auto* floor = scene()->add_new<StaticBody>("Bunker_Floor");
        floor->set_collision_layer(Collision_Layers::bit(Collision_Layers::GROUND));
        // The slab is 40 high and placed by its centre, so 20 below FLOOR_TOP puts its upper face
        // at -300.
        floor->set_position({DROP_AT.x, FLOOR_TOP + 20});
        floor->add_child(new CollisionShape(Shape2D::rectangle({400, 40})));
    }
    Node* scene() { return global().get_current_scene(); }
    std::vector<Portable_Bunker*> bunkers() {
        std::vector<Portable_Bunker*> found;
        for (Node* child : scene()->get_children())
            if (auto* b = dynamic_cast<Portable_Bunker*>(child)) found.push_back(b);
        return found;
    }
    // A folded bunker named as a host's throw names it, falling onto the floor.
    Portable_Bunker_Throw* drop_folded(int64_t id, Vector2 at = DROP_AT) {
        auto* folded = SceneRegistry::get().instance_as<Portable_Bunker_Throw>(Portable_Bunker_Launcher::FOLDED_BUNKER);
        folded->set_network_ID(id);
        // Placed before it enters: a client's copy holds where it entered until the host reports.
        folded->set_position(at);
        scene()->add_child(folded);
        return folded;
    }
    // Sends from the other machine's session, addressed by the node's path in the game, so the
    // call arrives as a remote one and goes through the receiver's checks.
    bool send_to(Node* node, MessageKind kind, const String& method, const Array& args) {
        return peers[0].session().send(kind, node->get_path(), method, args);
    }
};

TEST_F(BunkerNet, TheHostsFoldedBunkerSetsUpOneBunkerUnderItsNewId) {
    start_as_host();
    // Only the id is kept, since the folded body is freed once the bunker stands.
    const ObjectId folded = drop_folded(7)->get_instance_id();
    ASSERT_TRUE(run_until([this] { return !bunkers().empty(); }, 120));
    // Time for the folded body to go, and for a wrongly made second bunker to show itself.
    run_frames(2);
    ASSERT_EQ(bunkers().size(), 1u);
    Portable_Bunker* b = bunkers()[0];
    EXPECT_GT(b->Network_ID, 0);
    // The name is built from the id, which is how another machine finds the same bunker by path.
    EXPECT_EQ(b->get_name(), cat("Portable_Bunker", b->Network_ID));
    EXPECT_EQ(object_cast<Node>(folded), nullptr);
}

TEST_F(BunkerNet, AClientsFoldedBunkerWaitsForTheHostsBunker) {
    start_as_client();
    // Just above the floor: without the host's reports a client's copy strays no farther than 12 px.
    Portable_Bunker_Throw* folded = drop_folded(7, {DROP_AT.x, FLOOR_TOP - 14});
    const ObjectId id = folded->get_instance_id();
    // The folded body has finished its own rise by now, the point at which a host would set the
    // bunker up. The ten frames that follow show that a client does not.
    ASSERT_TRUE(run_until([folded] { return folded->Has_Rised; }, 60));
    run_frames(10);
    EXPECT_TRUE(bunkers().empty());
    ASSERT_NE(object_cast<Node>(id), nullptr);
    const Vector2 at{DROP_AT.x, FLOOR_TOP - 12};
    // The host's call carries both the id and the place, so nothing is left for the client to
    // choose.
    ASSERT_TRUE(send_to(folded, MessageKind::PUPPET, "generate_bunker_net", Array{HOST_ID, at}));
    ASSERT_TRUE(run_until([this] { return !bunkers().empty(); }, 30));
    run_frames(2);
    ASSERT_EQ(bunkers().size(), 1u);
    // The path ends in Portable_Bunker41, taken from the host's id and not from the folded body's
    // own 7.
    EXPECT_EQ(bunkers()[0]->get_path(), cat(scene()->get_path(), "/Portable_Bunker", HOST_ID));
    EXPECT_EQ(object_cast<Node>(id), nullptr);
}

TEST_F(BunkerNet, AClientsForgedBunkerIsRefusedAndABadIdOrPositionDropped) {
    start_as_host();
    Portable_Bunker_Throw* folded = drop_folded(7);
    // Without gravity it never lands, so it sets up no bunker of its own; one found below could
    // only come from the forged call.
    folded->gravity_scale = 0;
    ASSERT_TRUE(send_to(folded, MessageKind::MASTER, "generate_bunker_net", Array{HOST_ID, DROP_AT}));
    run_frames(5);
    EXPECT_TRUE(bunkers().empty());
    EXPECT_GE(log().count("只接受主机的调用"), 1);
    // Called directly, past the network, to reach the checks on the values themselves: an id of 0
    // and a position that is not finite are each logged once.
    folded->generate_bunker_net(0, DROP_AT);
    folded->generate_bunker_net(HOST_ID, Vector2(NAN, 0));
    EXPECT_EQ(log().count("收到无效的掩体编号"), 2);
}

TEST_F(BunkerNet, AClientsIceBlockChangesOnlyByTheHostsRealDamage) {
    start_as_client();
    auto* cube = SceneRegistry::get().instance_as<Ice_Grenade_Cube>("Prop/Initiative_Props/Ice_Grenade/Ice_Grenade_Cube");
    // The id is set before the block enters the scene, and the call below is sent to the path it
    // has there.
    cube->set_network_ID(HOST_ID);
    scene()->add_child(cube);
    // On a client both calls leave Health at its starting 5, even though they are made on the
    // block itself.
    cube->damage(3);
    cube->increase_temperature(2);
    EXPECT_EQ(cube->Health, 5);
    ASSERT_TRUE(send_to(cube, MessageKind::PUPPET, "real_damage", Array{int64_t(2)}));
    ASSERT_TRUE(run_until([cube] { return cube->Health != 5; }, 30));
    // Only the host's 2 counts: 5 - 2 = 3.
    EXPECT_EQ(cube->Health, 3);
}

TEST_F(BunkerNet, AClientsForgedMineBlastIsRefused) {
    start_as_host();
    auto* mine = SceneRegistry::get().instance_as<Mine>("Prop/Initiative_Props/Mine/Mine");
    mine->Camp = 3;
    mine->set_network_ID(HOST_ID);
    mine->set_position(DROP_AT);
    scene()->add_child(mine);
    // The log is cumulative, so the refusal is counted from here and must raise it by exactly one.
    const int refused = log().count("只接受主机的调用");
    ASSERT_TRUE(send_to(mine, MessageKind::MASTER, "explode", Array()));
    // The forged call has to arrive before its refusal can be seen; an intact mine alone would
    // prove little.
    run_frames(5);
    EXPECT_FALSE(mine->is_Dead);
    EXPECT_EQ(log().count("只接受主机的调用"), refused + 1);
}

}  // namespace
}  // namespace ff::game::test
