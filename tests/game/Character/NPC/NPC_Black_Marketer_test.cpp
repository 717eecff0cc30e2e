// The black marketer offline: the shape and odds of his three trades, his
// conversation going straight to his window, and his calls to passers-by.
#include "game/Character/NPC/NPC_Black_Marketer.h"

#include "engine/physics/CollisionShape.h"
#include "engine/physics/KinematicBody.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Dialogue/Dialog_Box.h"
#include "game/Dialogue/NPC_Simple_Dialogue_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "tests/game/Dialogue/Bubble_Probe.h"
#include "tests/game/GameFixture.h"

#include <map>
#include <set>

namespace ff::game::test {
namespace {

// Frames in one second, for turning durations into run_frames counts. Three seconds are 180
// frames.
constexpr int SECOND = 60;
namespace L = Collision_Layers;

// Places the trader alone under a bare node, without the main menu, so the passers a test sends in
// are the ones he reacts to.
class BlackMarketerTest : public GameFixture {
protected:
    bool start_with_main_menu() const override { return false; }
    void SetUp() override {
        GameFixture::SetUp();
        level_ = root()->add_new<Node2D>("Bar");
        trader_ = SceneRegistry::get().instance_as<NPC_Black_Marketer>("Character/NPC/NPC_Black_Marketer");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use trader_
        // without checking it.
        ASSERT_NE(trader_, nullptr);
        trader_->set_position({400, 300});
        level_->add_child(trader_);
        run_frames(2);
    }
    // A body on the players' layer walking up to him.
    void walk_in() {
        // Earlier passers stay where they are, so each one takes its name from the child count:
        // Passer_1 after the trader, then Passer_2. Each call therefore brings a new body into his
        // area, 20 pixels left of and above his position.
        auto* body = level_->add_new<KinematicBody>(cat("Passer_", level_->get_child_count()));
        body->set_collision_layer(L::bit(L::PLAYER));
        body->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle({20, 40}));
        body->set_global_position({380, 280});
        run_frames(2);
    }
    // The key of the line in his bubble. The tests read an empty string as no call showing.
    String called() const { return key_shown(trader_->Dialogue_System->Dialog_Box); }
    Node2D* level_ = nullptr;
    NPC_Black_Marketer* trader_ = nullptr;
};

TEST_F(BlackMarketerTest, HisThreeTradesKeepTheirShapeAndOdds) {
    EXPECT_TRUE(trader_->is_Available);
    constexpr int DRAWS = 3000;
    int intelligence = 0;
    std::map<String, int> given;
    std::map<int64_t, int> first_price;
    for (int i = 0; i < DRAWS; ++i) {
        trader_->generate_trade();
        const Dictionary& t1 = trader_->Trade_1_Dic;
        const Dictionary& t2 = trader_->Trade_2_Dic;
        const Dictionary& t3 = trader_->Trade_3_Dic;
        // Fatal, so the first draw that does not fit stops the loop and its index is printed.
        ASSERT_TRUE(NPC_Black_Marketer::trades_fit(t1, t2, t3)) << i;
        const std::set<String> resources{"Alloy", "Chip", "Herb"};
        EXPECT_TRUE(resources.count(t1.get("Goods1").as_string()));
        EXPECT_EQ(t1.get("Goods2"), Variant("Gem"));
        EXPECT_EQ(t2.get("Goods1"), Variant("Gem"));
        EXPECT_EQ(t3.get("Goods1"), Variant("Gem"));
        EXPECT_EQ(t2.get("Goods2_Num"), Variant(int64_t(1)));
        EXPECT_EQ(t3.get("Goods2_Num"), Variant(int64_t(1)));
        const bool intel = t3.get("Goods2").as_string() == "Intelligence";
        const int64_t price = t3.get("Goods1_Num").as_int();
        // The price range depends on what the third trade sells: 21 to 24 for intelligence, 3 to 6
        // for a resource. A price of 6 for intelligence or 21 for a resource fails.
        EXPECT_TRUE(intel ? price >= 21 && price <= 24 : price >= 3 && price <= 6) << price;
        // The resource he takes and the two things he sells must all differ, so the set has to
        // keep three entries.
        const std::set<String> distinct{t1.get("Goods1").as_string(), t2.get("Goods2").as_string(),
                                        t3.get("Goods2").as_string()};
        EXPECT_EQ(distinct.size(), 3u);
        intelligence += intel;
        ++given[t1.get("Goods1").as_string()];
        ++first_price[t1.get("Goods2_Num").as_int()];
    }
    EXPECT_NEAR(double(intelligence) / DRAWS, 0.5, 0.04);
    // The map holds just the resources that were drawn, but one that never came up would still be
    // noticed: the remaining two would split all draws and one of them would reach at least 0.5.
    for (const auto& [goods, n] : given) EXPECT_NEAR(double(n) / DRAWS, 1.0 / 3, 0.04) << goods;
    // The count is checked first, since the loop below sees just the prices that occurred.
    EXPECT_EQ(first_price.size(), 4u);
    for (const auto& [diamonds, n] : first_price) EXPECT_NEAR(double(n) / DRAWS, 0.25, 0.04) << diamonds;
}

// The three good records are shown to fit together first. Each case then replaces one of them, so
// a rejection can be put down to that one change.
TEST_F(BlackMarketerTest, RecordsHeCouldNotHaveDrawnDoNotFit) {
    auto t = [](const char* g1, int64_t n1, const char* g2, int64_t n2) {
        return Dictionary{{"Goods1", g1}, {"Goods1_Num", n1}, {"Goods2", g2}, {"Goods2_Num", n2}};
    };
    const Dictionary good1 = t("Chip", 2, "Gem", 4), good2 = t("Gem", 3, "Alloy", 1), good3 = t("Gem", 21, "Intelligence", 1);
    EXPECT_TRUE(NPC_Black_Marketer::trades_fit(good1, good2, good3));
    struct Case {
        const char* what;
        Dictionary t1, t2, t3;
    };
    // The changes are made on duplicates because the untouched good records are still needed in
    // the other cases.
    Dictionary extra_key = good1.duplicate();
    extra_key.set("Goods3", "Gem");
    Dictionary text_number = good2.duplicate();
    text_number.set("Goods1_Num", "3");
    const Case cases[] = {
        {"thirty diamonds for a chip", t("Chip", 2, "Gem", 30), good2, good3},
        {"a diamond paid in the first trade", t("Gem", 2, "Gem", 4), good2, good3},
        {"a cheap intelligence", good1, good2, t("Gem", 6, "Intelligence", 1)},
        {"a dear resource", good1, good2, t("Gem", 21, "Herb", 1)},
        {"two of a sold unit", good1, t("Gem", 3, "Alloy", 2), good3},
        {"the same resource twice", good1, t("Gem", 3, "Chip", 1), good3},
        {"an unknown good", good1, t("Gem", 3, "Gold", 1), good3},
        {"a fifth key", extra_key, good2, good3},
        {"a number as text", good1, text_number, good3},
        {"an empty record", Dictionary(), good2, good3},
    };
    for (const Case& c : cases) EXPECT_FALSE(NPC_Black_Marketer::trades_fit(c.t1, c.t2, c.t3)) << c.what;
}

TEST_F(BlackMarketerTest, TalkingToHimGoesStraightToHisWindow) {
    EXPECT_TRUE(trader_->Skip_Greeting);
    EXPECT_FALSE(trader_->Has_Option);
    EXPECT_TRUE(trader_->Has_Shop);
    EXPECT_EQ(trader_->Shop_UI_Path, "UI/Shop_UI/Black_Market_UI");
    // Looks the path up in the registry as well, so a window scene that is renamed or not
    // registered fails here and not when a player talks to him.
    EXPECT_TRUE(SceneRegistry::get().has(trader_->Shop_UI_Path));
    EXPECT_NE(trader_->get_node_or_null("Goods_Generate_Position"), nullptr);
    const Array calls = trader_->Dialogue_Map.get("Call").as_array();
    // Fatal, because the last call is read by index 4 below.
    ASSERT_EQ(calls.size(), 5);
    EXPECT_EQ(calls[4].as_dictionary().get("0").as_dictionary().get("Content"), Variant("K_BM_Call_4_Black_Marketer"));
}

TEST_F(BlackMarketerTest, SeveralPassersInOneCooldownHearOneCall) {
    walk_in();
    const String first = called();
    EXPECT_EQ(first.rfind("K_BM_Call_", 0), 0u) << first;
    // The first call is cleared from the bubble, so that an empty bubble after the next two
    // passers proves they started no new one.
    trader_->Dialogue_System->hide_box();
    walk_in();
    walk_in();
    EXPECT_EQ(called(), "");
    // The frames run by the last two passers have already used up part of the cooldown, so waiting
    // its full length is enough.
    run_frames(int(NPC_Black_Marketer::CALL_COOLDOWN_SECONDS * SECOND));
    walk_in();
    EXPECT_EQ(called().rfind("K_BM_Call_", 0), 0u) << called();
}

TEST_F(BlackMarketerTest, HisCallStandsThreeSeconds) {
    trader_->show_call_dialogue();
    EXPECT_FALSE(called().empty());
    // Brackets the moment of hiding: the call still shows after 178 frames and is gone after 181,
    // which leaves a frame or so of play around 180.
    run_frames(3 * SECOND - 2);
    EXPECT_FALSE(called().empty());
    run_frames(3);
    EXPECT_EQ(called(), "");
}

}  // namespace
}  // namespace ff::game::test
