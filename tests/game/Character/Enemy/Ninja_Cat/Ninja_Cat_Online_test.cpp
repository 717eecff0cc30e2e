// The cat's relayed swing on a client's copy: the host's word runs it, a
// client's is refused, and a spark far from the cat is dropped.
#include "game/Character/Enemy/Ninja_Cat/Ninja_Cat.h"

#include "engine/physics/CollisionShape.h"

#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {
namespace {

class NinjaCatOnlineTest : public NetGameFixture {};

TEST_F(NinjaCatOnlineTest, OnlyTheHostsRelayedSwingRunsOnTheCopy) {
    start_as_client();
    auto* c = lay_in_scene<Ninja_Cat>("Character/Enemy/Ninja_Cat/Ninja_Cat");
    ASSERT_NE(c, nullptr);
    int sparks = 0;
    c->signal_generate_sword_spark.connect([&](Vector2) { ++sparks; });
    using K = net::MessageKind;
    const int refusals = log().count("拒绝来自");
    ASSERT_TRUE(peers[1].session().send(K::REMOTE, c->get_path(), "attack", Array()));
    ASSERT_TRUE(peers[1].session().send(K::REMOTE, c->get_path(), "change_run_state", Array{true}));
    run_frames(4);
    EXPECT_EQ(c->Current_Action, Ninja_Cat::Actions::Normal);
    EXPECT_FALSE(c->is_Runing);
    EXPECT_GT(log().count("拒绝来自"), refusals);
    ASSERT_TRUE(peers[0].session().send(K::PUPPET, c->get_path(), "change_run_state", Array{true}));
    ASSERT_TRUE(peers[0].session().send(K::PUPPET, c->get_path(), "attack", Array()));
    const Vector2 at = c->get_global_position();
    ASSERT_TRUE(peers[0].session().send(K::PUPPET, c->get_path(), "generate_sword_spark",
                                        Array{at + Vector2{0, -Ninja_Cat::SPARK_REACH * 3}}));
    run_frames(4);
    EXPECT_TRUE(c->is_Runing);
    EXPECT_EQ(c->Current_Action, Ninja_Cat::Actions::Attack);
    EXPECT_EQ(sparks, 0);
    ASSERT_TRUE(peers[0].session().send(K::PUPPET, c->get_path(), "generate_sword_spark",
                                        Array{c->get_global_position() + Vector2{10, -30}}));
    run_frames(2);
    EXPECT_EQ(sparks, 1);
    // The copy's blade stays off through the swing: the host's decides.
    for (int i = 0; i < 40; ++i) {
        run_frames(1);
        auto* blade = c->get_node_as<CollisionShape>("Attack_Area/CollisionShape2D");
        ASSERT_NE(blade, nullptr);
        EXPECT_TRUE(blade->is_disabled());
    }
    EXPECT_TRUE(c->in_Block_State);
}

}  // namespace
}  // namespace ff::game::test
