// The blood bottle online, the game as a client: only the host's word frees
// a client's copy.
#include "engine/net/Codec.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Maps/Global.h"
#include "game/Prop/Drug/Blood_Bottle.h"
#include "tests/game/Network/NetGameFixture.h"

#include <gtest/gtest.h>

namespace ff::game::test {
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
    run_frames(1);
    bottle->be_picked_up();
    ASSERT_TRUE(peers[1].session().send(net::MessageKind::REMOTE, path, "remove_bottle", Array()));
    run_frames(4);
    EXPECT_TRUE(is_instance_valid(id));
    ASSERT_TRUE(peers[0].session().send(net::MessageKind::REMOTE, path, "remove_bottle", Array()));
    run_frames(4);
    EXPECT_FALSE(is_instance_valid(id));
}

}  // namespace
}  // namespace ff::game::test
