// The squad chick on an online client: the host thinks, joins and hurts for
// it; the client's copy only follows the host's messages.
#include "engine/net/Codec.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Maps/Global.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

namespace {

class ChickClientTest : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        start_as_client();
        Node* scene = global().get_current_scene();
        ASSERT_NE(scene, nullptr);
        chick_ = SceneRegistry::get().instance_as<Character_Chick>("Character/Character_Chick");
        chick_->set_position({300, 300});
        scene->add_child(chick_);
        run_frames(3);
    }
    bool send_from(int peer, const Array& args) {
        // The position message goes to the chick's Network_Chick_Control child, not to the chick,
        // so the path is taken from that node.
        return peers[size_t(peer)].session().send(net::MessageKind::PUPPET,
                                          chick_->get_node("Network_Chick_Control")->get_path(), "remote_update_position", args);
    }

    Character_Chick* chick_ = nullptr;
};

TEST_F(ChickClientTest, TheClientsCopyNeitherThinksNorJoinsNorTakesHits) {
    EXPECT_TRUE(chick_->is_Client_Character);
    EXPECT_TRUE(chick_->AI->Disabled);
    // Waking the tree by hand must not help either: after six frames it is still neither
    // initialized nor active.
    chick_->AI->activate();
    run_frames(6);
    EXPECT_FALSE(chick_->AI->has_Initialized);
    EXPECT_FALSE(chick_->AI->is_active());
    auto* leader = new Character_Player_Basic();
    leader->set_name("Leader");
    global().get_current_scene()->add_child(leader);
    // The commander is set directly, so that nothing but the client's own status can keep the
    // chick from joining. Both sides are checked, the chick's flag and the leader's list.
    chick_->Commander = leader->get_instance_id();
    chick_->enter_Follow_state();
    EXPECT_FALSE(chick_->isFollow);
    EXPECT_EQ(leader->FollowerList.size(), 0);
    chick_->hurt(2, {-1, 0}, 0, 1);
    EXPECT_EQ(chick_->Current_Health, chick_->Health);
}

TEST_F(ChickClientTest, TheHostsPlaceAndAimMoveTheCopy) {
    // The last two arguments are the place and the aim. The copy starts at x 300 and must stand
    // within 1 px of 500 three frames later.
    ASSERT_TRUE(send_from(0, Array{2, 2, Vector2(500, 200), Vector2(1500, 200)}));
    run_frames(3);
    EXPECT_NEAR(chick_->get_global_position().x, 500, 1);
    EXPECT_DOUBLE_EQ(chick_->Aim.x, 1500);
}

TEST_F(ChickClientTest, TheCopyDiesOnlyWhenTheHostSaysSo) {
    // The local call comes first and must change nothing, which shows that the death below comes
    // from the host's message, although both name the same method.
    chick_->Dead();
    EXPECT_FALSE(chick_->is_Dead);
    ASSERT_TRUE(peers[0].session().send(net::MessageKind::PUPPET, chick_->get_path(), "Dead", Array()));
    ASSERT_TRUE(run_until([this] { return chick_->is_Dead; }, 10));
}

}  // namespace

}  // namespace ff::game::test
