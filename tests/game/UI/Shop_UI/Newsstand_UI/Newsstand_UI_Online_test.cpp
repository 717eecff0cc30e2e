// The newsstand in an online game, over the in-memory transport: a client's
// purchase is made on its machine under its own id and told to the others
// with the end of the day's offer; the stand is freed everywhere by its
// user's machine only.
#include "game/Building/Newsstand.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Pickable_Props/Props_Pick.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Shop_UI/Newsstand_UI/Newsstand_UI.h"
#include "tests/game/Building/Building_Online_Fixture.h"

namespace ff::game::test {
namespace {

using net::MessageKind;

class NewsstandOnlineTest : public BuildingOnlineTest {
protected:
    // The stand is placed before a test picks its role with start().
    void SetUp() override {
        BuildingOnlineTest::SetUp();
        stand_ = place<Newsstand>();
    }
    // The player's number is copied from the network here, so call this after start(). The cast
    // gives null when the stand did not open its screen.
    Newsstand_UI* open() {
        player_->Player_Num = network().My_Player_Num;
        stand_->interact(player_);
        run_frames(2);
        return object_cast<Newsstand_UI>(player_->UI->Current_Shop);
    }
    Newsstand* stand_ = nullptr;
};

TEST_F(NewsstandOnlineTest, AClientsIntelligenceIsMadeUnderItsOwnIdAndTheOfferEndsForAll) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    game_data().NEWS_Dic_Net.set("Sell_Intelligence", true);
    // Price and purse are both 1000, so the purchase empties the purse.
    game_data().NEWS_Dic_Net.set("Intelligence_Price", 1000);
    game_data().Money = 1000;
    // With the first mission done and no main mission open, the stand sells the main lead, R6, and
    // not the ordinary R4.
    game_data().First_Mission_Has_been_completed = true;
    game_data().Current_Unlocked_Main_Mission_List = Array();
    Newsstand_UI* screen = open();
    ASSERT_NE(screen, nullptr);
    sent_.clear();
    screen->buy_intelligence();
    // No frame is run since the purchase, so both messages must be sent within buy_intelligence()
    // itself.
    const auto made = sent_named("instance_prop");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->kind, MessageKind::REMOTE);
    const String id = made[0]->args[0].as_string();
    EXPECT_TRUE(id.ends_with("_" + player_->get_name())) << id;
    EXPECT_EQ(made[0]->args[1], Variant("R6"));
    // Found under the announced id, so the buyer's machine and the others name the pick-up alike.
    auto* here = dynamic_cast<Props_Pick*>(scene_->get_node_or_null(id));
    ASSERT_NE(here, nullptr);
    EXPECT_EQ(here->Prop_Data_Index, "R6");
    const auto sold = sent_named("intelligence_sold_out");
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0]->kind, MessageKind::REMOTE);
    // The message carries nothing; its arrival alone ends the offer.
    EXPECT_TRUE(sold[0]->args.empty());
    EXPECT_FALSE(game_data().NEWS_Dic_Net.get("Sell_Intelligence").as_bool());
    EXPECT_EQ(game_data().Money, 0);
}

TEST_F(NewsstandOnlineTest, TheHostMakesAClientsBoughtLeadAndHearsTheOfferEnd) {
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    run_frames(5);
    const Node* other = other_player();
    ASSERT_NE(other, nullptr);
    const String own = cat("_", other->get_name());
    // Both kinds of lead the newsstand sells must pass the host's check on what a client may make.
    for (const char* index : {"R4", "R6"}) {
        SCOPED_TRACE(index);
        // 21 and 22 keep the two ids apart, and the ending marks them as the client's own.
        const String id = cat(index == String("R4") ? 21 : 22, own);
        ASSERT_TRUE(peer_->session->send(MessageKind::REMOTE, network().get_path(), "instance_prop",
                                         Array{id, index, int64_t(1), Vector2{300, 0}}));
        run_frames(3);
        EXPECT_NE(scene_->get_node_or_null(id), nullptr);
    }
    // Set to true first, so that the false below can come only from the client's message.
    game_data().NEWS_Dic_Net.set("Sell_Intelligence", true);
    ASSERT_TRUE(
        peer_->session->send(MessageKind::REMOTE, game_data().get_path(), "intelligence_sold_out", Array()));
    run_frames(3);
    EXPECT_FALSE(game_data().NEWS_Dic_Net.get("Sell_Intelligence").as_bool());
}

TEST_F(NewsstandOnlineTest, TheStandIsFreedByItsUsersMachineOnly) {
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    run_frames(5);
    Character_Player_Basic* other = other_player();
    ASSERT_NE(other, nullptr);
    // The host's own player uses it: the client cannot free it.
    ASSERT_NE(open(), nullptr);
    log().clear();
    // A fair message at the wrong time: the host's own player holds the stand, so it stays taken
    // and the log notes a refused real_quit from player 2.
    ASSERT_TRUE(peer_->session->send(MessageKind::REMOTE, stand_->get_path(), "real_quit", Array()));
    run_frames(3);
    EXPECT_FALSE(stand_->is_Available);
    EXPECT_TRUE(log().contains("拒绝来自 玩家2 的 real_quit"));
    // Closing tells everyone, the host's own close too.
    sent_.clear();
    // Fetched again because the opening above kept no pointer; finding it also shows that the
    // refused call left the host's screen open.
    auto* screen = object_cast<Newsstand_UI>(player_->UI->Current_Shop);
    ASSERT_NE(screen, nullptr);
    screen->quit();
    run_frames(1);
    EXPECT_TRUE(stand_->is_Available);
    // The stand is freed at once on this machine, and one message tells the others.
    ASSERT_EQ(sent_named("real_quit").size(), 1u);
    EXPECT_EQ(sent_named("real_quit")[0]->kind, MessageKind::REMOTE);
    // The client's player uses it, and its machine frees it.
    stand_->interact(other);
    EXPECT_FALSE(stand_->is_Available);
    EXPECT_EQ(other->state, Character_Player_Basic::DISABLE);
    // The same message as the refused one, accepted now because the sender's player is the one
    // using the stand. It also gives that player its NORMAL state back.
    ASSERT_TRUE(peer_->session->send(MessageKind::REMOTE, stand_->get_path(), "real_quit", Array()));
    run_frames(3);
    EXPECT_TRUE(stand_->is_Available);
    EXPECT_EQ(other->state, Character_Player_Basic::NORMAL);
}

TEST_F(NewsstandOnlineTest, AClientsCloseIsSentToEveryoneNotOnlyTheHost) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    Newsstand_UI* screen = open();
    ASSERT_NE(screen, nullptr);
    sent_.clear();
    screen->quit();
    run_frames(1);
    EXPECT_TRUE(stand_->is_Available);
    const auto quits = sent_named("real_quit");
    ASSERT_EQ(quits.size(), 1u);
    // REMOTE and not MASTER: a message to the host alone would leave the stand taken on the other
    // clients.
    EXPECT_EQ(quits[0]->kind, MessageKind::REMOTE);
    EXPECT_EQ(quits[0]->path, stand_->get_path());
}

}  // namespace
}  // namespace ff::game::test
