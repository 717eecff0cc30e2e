// The commander's recliner at the base with the real player: the paid rest
// step by step, the save it writes, getting up, the teaching mission's
// report and the online game's lack of rest.
#include "game/Building/DizarorUzez_Recliner.h"

#include "engine/physics/CollisionShape.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Label.h"
#include "game/Maps/Map_Base.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Notification_UI/Notification_S_Component.h"
#include "tests/game/Game_Data/Save_Fixture.h"

namespace ff::game::test {
namespace {

// Keys of the four levels in the save file, so that the saved sum can be compared with the live
// one.
const char* const THREATS[] = {"Jungle_Threat_Level", "Factory_Threat_Level", "Mountains_Threat_Level",
                               "City_Threat_Level"};

// Puts the real player in the base scene with its own chair and records notices. Tests drive the
// chair through interact: the first call pays and starts the rest, calls during it are ignored,
// and one after it gets him up.
class ReclinerTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        start_at_base();
        // A failed assertion inside start_at_base only leaves that function, so SetUp must stop
        // here itself before it touches the scene.
        if (HasFatalFailure()) return;
        chair =
            global().get_current_scene()->get_node_as<DizarorUzez_Recliner>("Building/DizarorUzez_Recliner");
        ASSERT_NE(chair, nullptr);
        // Keeps the key and the colour of each notice and drops the middle text, which no test
        // compares.
        player()->signal_UI_display_notification.connect([this](String key, String, String colour) {
            notices.push_back({key, colour});
        });
    }
    void set_threats(int level) {
        for (int* t : {&data().Jungle_Threat_Level, &data().Factory_Threat_Level,
                       &data().Mountains_Threat_Level, &data().City_Threat_Level})
            *t = level;
    }
    // A rest lowers one area by one, and the tests do not depend on which. With all four at 3 the
    // sum goes from 12 to 11.
    int threat_sum() {
        return game_data().Jungle_Threat_Level + game_data().Factory_Threat_Level +
               game_data().Mountains_Threat_Level + game_data().City_Threat_Level;
    }
    // The rest's four ticks.
    void sleep_through() { run_frames(int(4 * DizarorUzez_Recliner::REST_TICK_SECONDS * 60) + 4); }
    // Matches the end of the first label's text, so a reduction notice for whichever area is
    // found.
    bool threat_noticed() {
        for (Notification_S_Component* n : player()->UI->Notification_S_UI->live_notices())
            if (n->Notice_Ladel_1 && n->Notice_Ladel_1->get_text().ends_with("_Threat_Level_Reduce"))
                return true;
        return false;
    }

    // The scene owns the chair; this pointer only refers to it.
    DizarorUzez_Recliner* chair = nullptr;
    std::vector<std::pair<String, String>> notices;
};

TEST_F(ReclinerTest, SixtyCoinsBuyARestWhoseSaveHoldsTheNewDayAndTheLoweredThreat) {
    ASSERT_TRUE(data().new_save("Rest"));
    set_threats(3);
    // Exactly the price, so the purse must end at 0 and the limit itself must be enough to rest.
    data().Money = DizarorUzez_Recliner::REST_PRICE;
    data().Newspapers_Purchased = true;
    const int excess = player()->Excess_Health;
    chair->interact(player());
    EXPECT_EQ(data().Money, 0);
    EXPECT_TRUE(chair->is_Sleeping);
    EXPECT_EQ(player()->state, Character_Player_Basic::DISABLE);
    EXPECT_TRUE(chair->get_node_as<CanvasItem>("Sleeping_Figure")->is_visible());
    // He sleeps the rest through: an interaction meanwhile changes nothing.
    run_frames(10);
    chair->interact(player());
    EXPECT_TRUE(chair->is_Sleeping);
    // Runs the length of all four ticks at 60 frames a second plus four spare frames, on top of
    // the ten already run.
    sleep_through();
    EXPECT_EQ(player()->Excess_Health, excess + DizarorUzez_Recliner::REST_HEAL);
    EXPECT_EQ(threat_sum(), 11);
    EXPECT_FALSE(data().Newspapers_Purchased);
    // Reads the file back and not the live data: a sum of 11 shows that the save was written after
    // the threat was lowered.
    const Dictionary saved = data().read_save_file("Rest");
    int saved_sum = 0;
    for (const char* key : THREATS) saved_sum += int(saved.get(key).as_int());
    EXPECT_EQ(saved_sum, 11);
    // The saved news equals the live list, so the save also comes after the new day has been set
    // up.
    EXPECT_EQ(saved.get("NEWS").as_dictionary().get("Today_NEWS_List"), Variant(data().Today_NEWS_List));
    // The rest being over does not get him up. The chair stays his interaction target and he stays
    // disabled until he interacts once more.
    EXPECT_EQ(object_cast<Node>(player()->Interact_Body), chair);
    EXPECT_EQ(player()->Current_interactive_projects, "Interactive_Building");
    EXPECT_EQ(player()->state, Character_Player_Basic::DISABLE);
    chair->interact(player());
    EXPECT_FALSE(chair->is_Sleeping);
    EXPECT_EQ(player()->state, Character_Player_Basic::NORMAL);
    EXPECT_FALSE(chair->get_node_as<CanvasItem>("Sleeping_Figure")->is_visible());
    // Exactly one getting up is logged, so the interaction during the sleep did not count as one.
    EXPECT_EQ(log().count("起床"), 1);
}

// A level of 0 cannot fall further. The rest must neither go below it nor announce a reduction,
// yet the day and the save must still come.
TEST_F(ReclinerTest, WithEveryAreaAtZeroTheRestStillStartsADayAndSavesWithoutAThreatNotice) {
    ASSERT_TRUE(data().new_save("Rest"));
    set_threats(0);
    // This log line marks a new day. Earlier days may have logged it already, so the test compares
    // with the count from before the rest.
    const int days = log().count("今天的价格变动");
    chair->interact(player());
    sleep_through();
    EXPECT_EQ(threat_sum(), 0);
    EXPECT_FALSE(threat_noticed());
    EXPECT_EQ(log().count("今天的价格变动"), days + 1);
    EXPECT_EQ(data().read_save_file("Rest").get("NEWS").as_dictionary().get("Today_NEWS_List"),
              Variant(data().Today_NEWS_List));
}

// One coin short is refused without a notice, so the single notice at the end can only come from
// the unavailable chair.
TEST_F(ReclinerTest, FiftyNineCoinsOnlyLogAndAnUnavailableChairSaysSo) {
    data().Money = DizarorUzez_Recliner::REST_PRICE - 1;
    chair->interact(player());
    EXPECT_FALSE(chair->is_Sleeping);
    EXPECT_EQ(data().Money, DizarorUzez_Recliner::REST_PRICE - 1);
    EXPECT_TRUE(log().contains("金钱不足无法休息"));
    EXPECT_TRUE(notices.empty());
    chair->is_Available = false;
    // The purse is still one coin short here, so the notice appears whether or not he could pay.
    chair->interact(player());
    EXPECT_EQ(notices, (std::vector<std::pair<String, String>>{{"K_IP_Unavailable", "Red"}}));
}

TEST_F(ReclinerTest, InMissionModeGettingUpReportsOnceOnTheFirstInteraction) {
    chair->sleep_teach_level();
    run_frames(1);
    EXPECT_TRUE(chair->is_Sleeping);
    // With its area off the chair cannot offer itself to the player, which is why the test calls
    // interact directly.
    EXPECT_TRUE(chair->get_node_as<CollisionShape>("Interaction_Area/CollisionShape2D")->is_disabled());
    std::vector<String> reports;
    chair->signal_mission_objective_completed.connect([&](String what) { reports.push_back(what); });
    chair->in_Mission_Mode = true;
    // The test itself disables the player, so that the return to NORMAL below is the work of
    // getting up.
    player()->change_state(Character_Player_Basic::DISABLE);
    chair->interact(player());
    EXPECT_FALSE(chair->is_Sleeping);
    EXPECT_EQ(player()->state, Character_Player_Basic::NORMAL);
    // Without money the second interaction cannot start a paid rest, which leaves only a repeated
    // report to look for.
    data().Money = 0;
    chair->interact(player());
    EXPECT_EQ(reports, std::vector<String>{"Get_up"});
    EXPECT_FALSE(chair->in_Mission_Mode);
}

// The chair decides about its area when it is set up. One added while the online flag is on has it
// disabled, while the fixture's chair, set up offline, keeps its own enabled.
TEST_F(ReclinerTest, InAnOnlineGameItsAreaIsOff) {
    network().In_Online_Game = true;
    auto* online = dynamic_cast<DizarorUzez_Recliner*>(DizarorUzez_Recliner::build());
    global().get_current_scene()->add_child(online);
    run_frames(1);
    EXPECT_TRUE(online->get_node_as<CollisionShape>("Interaction_Area/CollisionShape2D")->is_disabled());
    network().In_Online_Game = false;
    EXPECT_FALSE(chair->get_node_as<CollisionShape>("Interaction_Area/CollisionShape2D")->is_disabled());
}

}  // namespace
}  // namespace ff::game::test
