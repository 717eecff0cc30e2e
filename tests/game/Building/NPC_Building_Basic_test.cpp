// The base's shop buildings: closed in a new game, bought open once with
// coins, open from then on; the teaching mission hears the purchase.
#include "game/Building/WeaponShop.h"
#include "game/Character/NPC/NPC_PigSally.h"
#include "tests/game/Building/Command_Post_Fixture.h"

namespace ff::game::test {
namespace {

class ShopBuildingTest : public CommandPostTest {
protected:
    WeaponShop* shop() {
        Node* scene = global().get_current_scene();
        return scene ? dynamic_cast<WeaponShop*>(scene->get_node_or_null("Building/WeaponShop")) : nullptr;
    }
    NPC_PigSally* pig() { return shop() ? dynamic_cast<NPC_PigSally*>(shop()->get_node_or_null("NPC_PigSally")) : nullptr; }
};

TEST_F(ShopBuildingTest, ANewGameFindsTheShopClosedWithItsShopkeeperHidden) {
    ASSERT_NE(shop(), nullptr);
    ASSERT_NE(pig(), nullptr);
    EXPECT_FALSE(shop()->is_Unlocked);
    EXPECT_TRUE(shop()->is_in_group("Interactive_Building"));
    EXPECT_EQ(shop()->Interactive_Project, "K_IP_Unlock_WeaponShop");
    EXPECT_FALSE(pig()->is_Available);
    EXPECT_FALSE(pig()->is_visible());
}

struct Buy_Case {
    const char* name;
    bool available;
    int money;
    const char* refusal;
    bool opens;
    int money_after;
};

TEST_F(ShopBuildingTest, BuyingPaysOnceOrSaysWhyNot) {
    const Buy_Case cases[] = {
        {"exactly the price", true, 500, nullptr, true, 0},
        {"more than enough", true, 1000, nullptr, true, 500},
        {"one coin short", true, 499, "K_Not_Enough_Coins", false, 499},
        {"switched off by a mission, coins or not", false, 5000, "K_IP_Unavailable", false, 5000},
    };
    for (const Buy_Case& c : cases) {
        SCOPED_TRACE(c.name);
        data().PigSally_Unlocked = false;
        shop()->detect_unlock_state();
        run_frames(1);
        notices.clear();
        data().Money = c.money;
        shop()->is_Available = c.available;
        shop()->interact(player());
        run_frames(1);
        EXPECT_EQ(shop()->is_Unlocked, c.opens);
        EXPECT_EQ(data().PigSally_Unlocked, c.opens);
        EXPECT_EQ(pig()->is_Available, c.opens);
        EXPECT_EQ(data().Money, c.money_after);
        EXPECT_EQ(c.refusal ? count(c.refusal, "Red") : int(notices.size()), c.refusal ? 1 : 0);
    }
    // Open, it sells nothing more.
    data().PigSally_Unlocked = true;
    shop()->is_Available = true;
    shop()->detect_unlock_state();
    shop()->interact(player());
    EXPECT_EQ(data().Money, 5000);
}

TEST_F(ShopBuildingTest, InMissionModeThePurchaseIsReportedOnce) {
    std::vector<String> heard;
    shop()->signal_mission_objective_completed.connect([&](const String& m) { heard.push_back(m); });
    data().Money = 2000;
    shop()->interact(player());
    EXPECT_TRUE(heard.empty());
    data().PigSally_Unlocked = false;
    shop()->detect_unlock_state();
    shop()->in_Mission_Mode = true;
    shop()->interact(player());
    shop()->interact(player());
    EXPECT_EQ(heard, std::vector<String>{"NPC_Building_Unlock"});
    EXPECT_FALSE(shop()->in_Mission_Mode);
}

TEST_F(ShopBuildingTest, ASavedOpenShopOpensAtTheNextBaseWithoutPaying) {
    data().PigSally_Unlocked = true;
    data().Money = 300;
    global().change_scene_to("Map_Base");
    ASSERT_TRUE(run_until([&] { return shop() != nullptr && !shop()->is_queued_for_deletion(); }, 5));
    run_frames(2);
    EXPECT_TRUE(shop()->is_Unlocked);
    EXPECT_TRUE(pig()->is_Available);
    EXPECT_EQ(data().Money, 300);
}

}  // namespace
}  // namespace ff::game::test
