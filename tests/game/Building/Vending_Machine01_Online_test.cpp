// The soda machine in an online game, over the in-memory transport: the host
// drops every bottle under its number and tells the clients; a client pays
// and asks; the host drops for a client only at the machine and after that
// client's own cooldown.
#include "game/Building/Vending_Machine01.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Drug/Blood_Bottle.h"
#include "tests/game/Building/Building_Online_Fixture.h"

namespace ff::game::test {
namespace {

using net::MessageKind;

class VendingOnlineTest : public BuildingOnlineTest {
protected:
    void SetUp() override {
        BuildingOnlineTest::SetUp();
        machine_ = place<Vending_Machine01>();
    }
    int bottles() const {
        int n = 0;
        for (Node* child : scene_->get_children())
            if (dynamic_cast<Blood_Bottle*>(child) && !child->is_queued_for_deletion()) ++n;
        return n;
    }
    void client_asks() {
        ASSERT_TRUE(
            peer_->session->send(MessageKind::MASTER, machine_->get_path(), "create_battle", Array()));
        run_frames(3);
    }
    Vending_Machine01* machine_ = nullptr;
};

TEST_F(VendingOnlineTest, AClientPaysAndAsksTheHostAndDropsNothingItself) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    game_data().Money = 50;
    sent_.clear();
    machine_->interact(player_);
    run_frames(1);
    EXPECT_EQ(game_data().Money, 40);
    EXPECT_EQ(bottles(), 0);
    const auto asked = sent_named("create_battle");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->kind, MessageKind::MASTER);
    // The host's bottle comes under the host's number; the same number twice is refused.
    ASSERT_TRUE(peer_->session->send(MessageKind::PUPPET, machine_->get_path(), "create_battle_net",
                                     Array{int64_t(77)}));
    run_frames(3);
    EXPECT_EQ(bottles(), 1);
    ASSERT_TRUE(peer_->session->send(MessageKind::PUPPET, machine_->get_path(), "create_battle_net",
                                     Array{int64_t(77)}));
    run_frames(3);
    EXPECT_EQ(bottles(), 1);
}

TEST_F(VendingOnlineTest, TheHostDropsForAClientOnlyAtTheMachineAndAfterItsCooldown) {
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    run_frames(5);
    Character_Player_Basic* other = other_player();
    ASSERT_NE(other, nullptr);
    const int money = game_data().Money;
    // Far from the machine: nothing.
    other->set_global_position(machine_->get_global_position() +
                               Vector2(Vending_Machine01::CLIENT_REACH + 60, 0));
    sent_.clear();
    client_asks();
    EXPECT_EQ(bottles(), 0);
    EXPECT_TRUE(log().contains("他不在售货机旁"));
    // At it: one bottle, named for everyone.
    other->set_global_position(machine_->get_global_position() + Vector2(100, 0));
    client_asks();
    EXPECT_EQ(bottles(), 1);
    const auto told = sent_named("create_battle_net");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0]->kind, MessageKind::PUPPET);
    EXPECT_EQ(told[0]->args[0].type(), Variant::INT);
    // Again within that client's cooldown: nothing.
    client_asks();
    EXPECT_EQ(bottles(), 1);
    EXPECT_TRUE(log().contains("售货机还在冷却"));
    run_frames(int(Vending_Machine01::COOLDOWN_SECONDS * 60) + 2);
    other->set_global_position(machine_->get_global_position() + Vector2(100, 0));
    client_asks();
    EXPECT_EQ(bottles(), 2);
    // The client paid on its own machine: the host's coins are untouched.
    EXPECT_EQ(game_data().Money, money);
    // A client cannot name a bottle itself.
    ASSERT_TRUE(peer_->session->send(MessageKind::REMOTE, machine_->get_path(), "create_battle_net",
                                     Array{int64_t(88)}));
    run_frames(3);
    EXPECT_EQ(bottles(), 2);
}

}  // namespace
}  // namespace ff::game::test
