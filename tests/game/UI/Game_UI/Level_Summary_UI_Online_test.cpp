// The level summary online, the game as host of three players: the coin
// row shows the team share, and the money comes home without charging the
// mission's purchases twice.
#include "game/UI/Game_UI/Level_Summary_UI.h"

#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Label.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/GameUI.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {
namespace {

class SummaryOnline : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        global().Start_Game();
        ASSERT_TRUE(run_until([&] { return global().get_player() != nullptr; }, 10));
        start_as_host();
        ASSERT_EQ(network().Network_Player_List.size(), 3);
    }
    static String text(Level_Summary_UI* b, const char* name) {
        return b->get_node_as<Label>(cat("Board/Sheet/", name))->get_text();
    }
};

TEST_F(SummaryOnline, MoneyEndsUpByTheBalanceAndTheCoinRowIsTheTeamShare) {
    global().is_In_Mission_Map = true;
    const int money = game_data().Money;
    game_data().reduce_money(100);
    game_data().add_money(300);
    ASSERT_EQ(game_data().Money, money - 100) << "earnings online go to the pot";
    auto* b = SceneRegistry::get().instance_as<Level_Summary_UI>("UI/Game_UI/Level_Summary_UI");
    global().UI->add_child(b);
    b->set_summary_information();
    EXPECT_EQ(game_data().Money, money + 200);
    EXPECT_EQ(text(b, "Coin_Title"), "k团队分成");
    EXPECT_EQ(text(b, "Coin_Label"), "100");
    EXPECT_EQ(text(b, "Spent_Label"), "-100");
    EXPECT_EQ(text(b, "Balance_Label"), "200");
    // Filled again, the board brings the earnings home only once.
    b->set_summary_information();
    EXPECT_EQ(game_data().Money, money + 200);
}

}  // namespace
}  // namespace ff::game::test
