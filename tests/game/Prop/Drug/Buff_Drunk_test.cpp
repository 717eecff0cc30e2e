/*
 * Pours drinks into the player through the Buff_Manager node and checks the one drunk buff that
 * gathers them all. Later drinks change the countdown, the tally in Buff_Dic and the player's
 * members instead of adding a second buff. Ending that buff takes the raised members back.
 */
#include "game/Character/Buff_Manager.h"
#include "game/Character/Player_Camera.h"
#include "game/Prop/Drug/Alcohol/Buff_Drunk.h"
#include "tests/game/Prop/Drug/Buff_Fixture.h"

#include <gtest/gtest.h>

namespace ff::game::test {
namespace {

class DrunkTest : public BuffTest {
protected:
    // Returns the buff that holds the drink, new or already running, so the result of a second
    // call may be the same object as that of the first.
    Buff_Drunk* drink(const char* name) {
        auto* host = dynamic_cast<Buff_Manager*>(player_->get_node_or_null("Buff_Manager"));
        EXPECT_NE(host, nullptr);
        if (host) host->add_alcohol_buff(name);
        return drunk();
    }
    // Looks only at the first entry of Buff_List, so it gives null when another kind of buff was
    // added before the drink.
    Buff_Drunk* drunk() const {
        return player_->Buff_List.empty() ? nullptr : dynamic_cast<Buff_Drunk*>(player_->Buff_List[0].as_object());
    }
    Player_Camera* camera() const { return dynamic_cast<Player_Camera*>(player_->Player_Camera); }
};

TEST_F(DrunkTest, TwoBeersLengthenTheBuffHealOneEachAndCountTwo) {
    player_->Current_Health = 2;
    drink("Beer");
    Buff_Drunk* buff = drink("Beer");
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->Current_Duration, buff->Duration + 120);
    EXPECT_EQ(player_->Current_Health, 4);
    EXPECT_EQ(buff->Buff_Dic.get("Beer", 0).as_int(), 2);
    ASSERT_NE(buff->icon(), nullptr);
    EXPECT_DOUBLE_EQ(buff->icon()->max_value, buff->Duration + 120);
    EXPECT_NE(buff->icon()->tooltip_text().find("[2]"), String::npos);
}

TEST_F(DrunkTest, RumAndVodkaRaiseTheirMembersUntilTheWholeBuffEnds) {
    drink("Rum");
    Buff_Drunk* buff = drink("Voodka");
    EXPECT_EQ(player_->Rum_Level, 1);
    EXPECT_EQ(player_->Power_Fix, 1);
    EXPECT_EQ(player_->Hurt_Fix, 1);
    // The members are read with no frame run in between, so dead() has to undo them within the
    // call itself.
    buff->dead();
    EXPECT_EQ(player_->Rum_Level, 0);
    EXPECT_EQ(player_->Power_Fix, 0);
    EXPECT_EQ(player_->Hurt_Fix, 0);
    EXPECT_TRUE(log().contains("醉酒buff已移除"));
}

TEST_F(DrunkTest, YogurtClearsAFifthOfTheSwayOnlyWhileDrunk) {
    ASSERT_NE(camera(), nullptr);
    drink("Yogurt");
    EXPECT_DOUBLE_EQ(camera()->get_drunk_time_left(), 0);
    drunk()->dead();
    // Gives the ended buff a frame to go, so that the rum starts a fresh one.
    run_frames(1);
    drink("Rum");
    const double before = camera()->get_drunk_time_left();
    // Without some sway left, the yogurt would have nothing to shorten and the last check could
    // not hold.
    ASSERT_GT(before, 0);
    drink("Yogurt");
    EXPECT_LT(camera()->get_drunk_time_left(), before);
}

// Names reach the buff from other machines too.
TEST_F(DrunkTest, ADrinkTheBarDoesNotPourChangesNothing) {
    Buff_Drunk* buff = drink("Beer");
    const int left = buff->Current_Duration;
    const int children = int(buff->get_child_count());
    // Calls the buff directly, past the manager. The list size of 1 is the beer's entry, and the
    // unchanged child count shows that no node was made for the unknown name.
    buff->add_new_alcohol_buff("Whisky");
    EXPECT_EQ(buff->Current_Duration, left);
    EXPECT_EQ(int(buff->get_child_count()), children);
    EXPECT_EQ(buff->All_Drunk_Buff_List.size(), 1);
    EXPECT_FALSE(buff->Buff_Dic.has("Whisky"));
    EXPECT_TRUE(log().contains("Whisky"));
}

}  // namespace
}  // namespace ff::game::test
