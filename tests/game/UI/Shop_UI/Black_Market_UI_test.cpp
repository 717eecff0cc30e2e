// The black-market window offline, opened by talking to the real trader: its
// cards read his trades, a trade the player can pay drops the goods as
// pick-ups in front of him, and closing ends the conversation.
#include "game/UI/Shop_UI/Black_Market_UI.h"

#include "engine/ui/TextureRect.h"
#include "game/Character/NPC/NPC_Black_Marketer.h"
#include "game/Prop/Pickable_Props/Props_Pick.h"
#include "game/UI/Shop_UI/Shop_Goods_Button_3.h"
#include "tests/game/UI/Shop_UI/Shop_Fixture.h"

namespace ff::game::test {
namespace {

// Goods1 with its number is the price and Goods2 with its number the reward, as the card rows
// below read them.
Dictionary trade(const char* g1, int64_t n1, const char* g2, int64_t n2) {
    return Dictionary{{"Goods1", g1}, {"Goods1_Num", n1}, {"Goods2", g2}, {"Goods2_Num", n2}};
}

// open() of the base fixture supplies keeper and shop; open_market() narrows them to the trader
// and his window, and the tests use those two pointers afterwards.
class BlackMarketTest : public ShopTest {
protected:
    // The window over these trades, as he would have drawn them.
    Black_Market_UI* open_market(const Dictionary& t1, const Dictionary& t2, const Dictionary& t3) {
        open(&NPC_Black_Marketer::build);
        trader = dynamic_cast<NPC_Black_Marketer*>(keeper);
        market = dynamic_cast<Black_Market_UI*>(shop);
        // A null return lets the caller's ASSERT_NE stop the test before it touches a card.
        if (!trader || !market) return nullptr;
        // The window is already open over his own draw, so changing the records is not enough:
        // get_trade() has to run afterwards for the cards to take them over.
        trader->Trade_1_Dic = t1;
        trader->Trade_2_Dic = t2;
        trader->Trade_3_Dic = t3;
        market->get_trade();
        return market;
    }
    // Goes through the card's own button, so the link from card to trade is tested too.
    void press(Shop_Goods_Button_3* card) { click(card, "Button"); }
    // The pick-ups lying in the map, by prop index.
    std::vector<Props_Pick*> dropped(const char* index) const {
        std::vector<Props_Pick*> out;
        // A pick-up already queued for deletion can still be among the children, so it is left out
        // of the count.
        for (Node* n : goods())
            if (auto* p = dynamic_cast<Props_Pick*>(n); p && p->Prop_Data_Index == index && !p->is_queued_for_deletion())
                out.push_back(p);
        return out;
    }
    // Read in global coordinates, because the pick-ups are compared by global position and do not
    // share the marker's parent.
    Vector2 goods_point() const {
        return trader->get_node_as<Node2D>("Goods_Generate_Position")->get_global_position();
    }
    static String text(Control* card, const char* label) { return card->get_node_as<Label>(label)->get_text(); }

    NPC_Black_Marketer* trader = nullptr;
    Black_Market_UI* market = nullptr;
};

TEST_F(BlackMarketTest, TheCardsShowHisThreeTrades) {
    ASSERT_NE(open_market(trade("Chip", 2, "Gem", 4), trade("Gem", 5, "Herb", 1), trade("Gem", 22, "Intelligence", 1)),
              nullptr);
    EXPECT_TRUE(global().in_UI);
    EXPECT_EQ(object_cast<Node>(global().Current_UI), market);
    EXPECT_TRUE(panel()->is_visible());
    // The title names the goods received, so "Gem" as Goods2 gives K_Buy_Diamond. The numbers are
    // compared as label text.
    struct Row {
        Shop_Goods_Button_3* card;
        const char *title, *paid, *got;
    };
    const Row rows[] = {{market->Trade_Button_1, "K_Buy_Diamond", "2", "4"},
                        {market->Trade_Button_2, "K_Buy_Herb", "5", "1"},
                        {market->Trade_Button_3, "K_Buy_Intelligence", "22", "1"}};
    for (const Row& r : rows) {
        ASSERT_NE(r.card, nullptr);
        SCOPED_TRACE(r.title);
        EXPECT_EQ(text(r.card, "Title"), r.title);
        EXPECT_EQ(text(r.card, "Goods1/Num"), r.paid);
        EXPECT_EQ(text(r.card, "Goods2/Num"), r.got);
        EXPECT_NE(r.card->get_node_as<TextureRect>("Goods2/Shadow")->get_texture(), nullptr);
    }
}

TEST_F(BlackMarketTest, ChipsForDiamondsDropFourDiamondsOnlyWhenPaid) {
    ASSERT_NE(open_market(trade("Chip", 2, "Gem", 4), trade("Gem", 3, "Alloy", 1), trade("Gem", 4, "Herb", 1)), nullptr);
    // One chip short of the price of two: the press must take nothing, drop nothing and ring no
    // till.
    game_data().Chip = 1;
    const int diamonds = game_data().Diamond;
    log().clear();
    press(market->Trade_Button_1);
    EXPECT_EQ(game_data().Chip, 1);
    EXPECT_TRUE(dropped("R3").empty());
    EXPECT_TRUE(log().contains("资源不足"));
    EXPECT_FALSE(cash_rang());

    game_data().Chip = 2;
    press(market->Trade_Button_1);
    EXPECT_EQ(game_data().Chip, 0);
    EXPECT_EQ(game_data().Diamond, diamonds) << "the diamonds are only pick-ups until collected";
    const std::vector<Props_Pick*> gems = dropped("R3");
    // Four diamonds lie as four separate pick-ups at the same point.
    ASSERT_EQ(gems.size(), 4u);
    for (Props_Pick* gem : gems) EXPECT_EQ(gem->get_global_position(), goods_point());
    EXPECT_TRUE(cash_rang());
}

TEST_F(BlackMarketTest, IntelligenceForDiamondsRepeatsWhileTheyLast) {
    ASSERT_NE(open_market(trade("Alloy", 1, "Gem", 2), trade("Gem", 3, "Chip", 1), trade("Gem", 21, "Intelligence", 1)),
              nullptr);
    // At 21 diamonds a piece, 45 pay for two: 45 - 21 - 21 = 3, and the third press is refused
    // with 3 left. Those 3 then pay exactly for the second trade, leaving 0 and one chip pick-up.
    game_data().Diamond = 45;
    for (int i = 0; i < 3; ++i) press(market->Trade_Button_3);
    EXPECT_EQ(game_data().Diamond, 3);
    EXPECT_EQ(dropped("R4").size(), 2u);
    EXPECT_TRUE(log().contains("资源不足"));
    press(market->Trade_Button_2);
    EXPECT_EQ(game_data().Diamond, 0);
    EXPECT_EQ(dropped("R1").size(), 1u);
}

TEST_F(BlackMarketTest, ARecordNamingAnUnknownGoodIsHadNoneOf) {
    // "Gold" is no known goods name, so the player counts as having none of it and the trade is
    // refused as too dear.
    ASSERT_NE(open_market(trade("Gold", 1, "Gem", 2), trade("Gem", 3, "Chip", 1), trade("Gem", 4, "Herb", 1)), nullptr);
    // Plenty of coins, to show that "Gold" is not quietly paid from Money.
    game_data().Money = 5000;
    press(market->Trade_Button_1);
    EXPECT_TRUE(dropped("R3").empty());
    EXPECT_TRUE(log().contains("资源不足"));
}

TEST_F(BlackMarketTest, ClosingEndsTheConversationAndHidesThePanel) {
    ASSERT_NE(open_market(trade("Chip", 2, "Gem", 4), trade("Gem", 3, "Alloy", 1), trade("Gem", 4, "Herb", 1)), nullptr);
    // The window is freed by closing, after which its pointer must not be used; looking up the id
    // tells whether it is gone.
    const ObjectId id = market->get_instance_id();
    click(market->get_node_as<Control>("Body/Close_Button"), "Button");
    // Gives the closing time to run its course before the window, the panel and the player's state
    // are checked.
    run_frames(12);
    EXPECT_EQ(object_from_id(id), nullptr);
    EXPECT_FALSE(global().in_UI);
    EXPECT_FALSE(panel()->is_visible());
    EXPECT_NE(player_->state, Character_Player_Basic::CONVERSATION);
    EXPECT_FALSE(player_->Dialogue_System->in_Dialogue_Paragraph);
}

TEST_F(BlackMarketTest, TheCancelActionClosesItToo) {
    ASSERT_NE(open_market(trade("Chip", 2, "Gem", 4), trade("Gem", 3, "Alloy", 1), trade("Gem", 4, "Herb", 1)), nullptr);
    // Closes whatever window is registered as the current UI, so this also depends on the market
    // having registered itself on opening.
    global().quit_current_UI();
    run_frames(2);
    EXPECT_EQ(object_cast<Node>(ui->Current_Shop), nullptr);
    EXPECT_FALSE(global().in_UI);
    EXPECT_FALSE(panel()->is_visible());
}

}  // namespace
}  // namespace ff::game::test
