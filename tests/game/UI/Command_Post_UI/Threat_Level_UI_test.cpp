// The threat-level screen opened from the command-post menu at the base:
// fake news and network attacks work on the bars' copies, points must all go
// back onto areas, and only a confirm with none left writes GameData.
#include "engine/scene/AnimationPlayer.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Command_Post_UI/Threat_Level_Bar_UI.h"
#include "game/UI/Shop_UI/Dialogue_Options_Button.h"
#include "tests/game/Building/Command_Post_Fixture.h"

#include <array>
#include <vector>

namespace ff::game::test {
namespace {

using Bar = Threat_Level_Bar_UI;
// Opens the threat-level screen through the real menu and compares the numbers on its bars with
// the levels stored in GameData. The enumerators index both sides, so their order must match
// set_levels() and the order of screen->bars(). A test stores its levels first and then calls
// open(), since the bars take their numbers from GameData when the screen opens. A bar reacts only
// once a mode is set: mode 1 turns a lowering into points that raise() spends, and mode 2 pays for
// a lowering with a chip.
enum { JUNGLE, FACTORY, MOUNTAINS, CITY };

class ThreatLevelTest : public CommandPostTest {
protected:
    void set_levels(std::array<int, 4> levels) {
        data().Jungle_Threat_Level = levels[JUNGLE];
        data().Factory_Threat_Level = levels[FACTORY];
        data().Mountains_Threat_Level = levels[MOUNTAINS];
        data().City_Threat_Level = levels[CITY];
    }
    std::array<int, 4> stored() const {
        const GameData& d = *GameData::get();
        return {d.Jungle_Threat_Level, d.Factory_Threat_Level, d.Mountains_Threat_Level, d.City_Threat_Level};
    }
    std::array<int, 4> shown() {
        std::array<int, 4> out{};
        for (size_t i = 0; i < 4; ++i) out[i] = screen->bars().at(i)->Current_Threat_Level;
        return out;
    }
    // A fresh menu, its threat-level option pressed.
    void open() {
        // Tests that call open() more than once still have the menu of the round before. It is
        // quit and given a frame to go, so that the next screen starts from the levels just set.
        if (menu()) {
            menu()->quit();
            run_frames(1);
        }
        ASSERT_NE(open_menu(), nullptr);
        menu()->options().at(1)->joypad_pressed();
        run_seconds(Dialogue_Options_Button::PRESS_SECONDS + 0.05);
        screen = menu()->threat_level_UI();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->is_visible());
    }
    Bar* bar(int n) { return screen->bars().at(size_t(n)); }
    void lower(int n) { screen->reduce_threat_level(bar(n)); }
    void raise(int n) { screen->increase_threat_level(bar(n)); }
    String chip_animation() { return screen->chip_animation()->get_current_animation(); }
    // Counts the line over the whole log so far, so a test with several rounds has to compare with
    // a count taken before its confirm.
    int confirmations() { return log().count("威胁等级调整已确认"); }

    Threat_Level_UI* screen = nullptr;
};

TEST_F(ThreatLevelTest, FakeNewsLowersByTwoNotBelowZeroForThreePoints) {
    set_levels({1, 0, 4, 4});
    open();
    auto* lower_button = bar(JUNGLE)->get_node_as<Button_Normal>("Lower_Button");
    ASSERT_NE(lower_button, nullptr);
    // Goes through the bar's own button instead of lower(), so the way from the button to the
    // screen is tested as well.
    lower_button->signal_pressed.emit();
    EXPECT_EQ(shown()[JUNGLE], 1) << "no mode chosen: the bars do not react";
    screen->set_mode(1);
    lower_button->signal_pressed.emit();
    // Taking 2 from level 1 stops at 0, and the full 3 points are still paid. The next lowering
    // finds its area already at 0 and adds none, so the total stays 3 and does not become 6.
    EXPECT_EQ(shown()[JUNGLE], 0);
    EXPECT_EQ(screen->Remain_Points, 3);
    lower(FACTORY);
    EXPECT_EQ(shown()[FACTORY], 0);
    EXPECT_EQ(screen->Remain_Points, 3) << "an area at 0 yields nothing";
    EXPECT_EQ(stored(), (std::array<int, 4>{1, 0, 4, 4})) << "nothing written before a confirm";
}

struct Raise_Case {
    const char* name;
    std::vector<int> raised;
    std::array<int, 4> levels;
    int points_left;
};

TEST_F(ThreatLevelTest, PointsRaiseAreasOneLevelEachButNeverPastTheLimit) {
    const std::vector<Raise_Case> cases = {
        {"three areas by one", {JUNGLE, FACTORY, MOUNTAINS}, {3, 5, 5, 7}, 0},
        {"one area by three", {JUNGLE, JUNGLE, JUNGLE}, {5, 4, 4, 7}, 0},
        {"not past 8", {CITY, CITY, CITY}, {2, 4, 4, 8}, 2},
    };
    for (const Raise_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts again from 4, 4, 4, 7, and fake news takes the jungle to 2 for 3
        // points. In the last case the city takes one point from 7 to 8 and refuses two, so 2
        // points stay and the confirm writes nothing.
        set_levels({4, 4, 4, 7});
        open();
        screen->set_mode(1);
        lower(JUNGLE);
        for (int n : c.raised) raise(n);
        EXPECT_EQ(shown(), c.levels);
        EXPECT_EQ(screen->Remain_Points, c.points_left);
        const int before = confirmations();
        screen->_on_Confirm_Button_pressed();
        EXPECT_EQ(confirmations() - before, c.points_left == 0 ? 1 : 0);
        EXPECT_EQ(stored(), c.points_left == 0 ? c.levels : (std::array<int, 4>{4, 4, 4, 7}));
    }
}

TEST_F(ThreatLevelTest, PointsNoAreaCanTakeBlockTheConfirmation) {
    set_levels({8, 8, 8, 8});
    open();
    screen->set_mode(1);
    // The jungle falls from 8 to 6 for 3 points, and two raises bring it back to 8. The last point
    // then has no area left to go to, as all four are at the limit.
    lower(JUNGLE);
    raise(JUNGLE);
    raise(JUNGLE);
    for (int n : {JUNGLE, FACTORY, MOUNTAINS, CITY}) raise(n);
    EXPECT_EQ(screen->Remain_Points, 1);
    // Changed behind the open screen, so that a refused confirm which still wrote the screen's own
    // chip count could be noticed.
    data().Chip = 5;
    screen->_on_Confirm_Button_pressed();
    EXPECT_EQ(screen->animation()->get_current_animation(), "Warning_for_Allocation");
    EXPECT_EQ(confirmations(), 0);
    EXPECT_EQ(data().Chip, 5) << "nothing written";
    EXPECT_TRUE(screen->is_visible());
}

TEST_F(ThreatLevelTest, ANetworkAttackCostsAChipAndTheConfirmWritesWhatIsLeft) {
    set_levels({5, 4, 4, 4});
    data().Chip = 0;
    open();
    screen->set_mode(2);
    lower(JUNGLE);
    EXPECT_EQ(chip_animation(), "Chip_Alert");
    EXPECT_EQ(shown()[JUNGLE], 5);

    data().Chip = 1;
    open();
    screen->set_mode(2);
    lower(JUNGLE);
    EXPECT_EQ(chip_animation(), "Reduce_Price");
    // The attack takes the jungle from 5 to 1 in one go and yields no points, so the confirm has
    // none to wait for. Its only chip is then spent, and the factory gets the same alert as the
    // first round with no chip.
    EXPECT_EQ(shown()[JUNGLE], 1);
    EXPECT_EQ(screen->Remain_Chips, 0);
    EXPECT_EQ(screen->Remain_Points, 0);
    lower(FACTORY);
    EXPECT_EQ(chip_animation(), "Chip_Alert");
    EXPECT_EQ(shown()[FACTORY], 4);
    screen->_on_Confirm_Button_pressed();
    EXPECT_EQ(data().Chip, 0);
    EXPECT_EQ(stored(), (std::array<int, 4>{1, 4, 4, 4}));
}

TEST_F(ThreatLevelTest, PointsOutliveTheExitUntilTheyAreSpent) {
    set_levels({6, 4, 4, 4});
    open();
    screen->set_mode(1);
    lower(JUNGLE);
    screen->_on_Exit_Button_pressed();
    run_seconds(Threat_Level_UI::SHOW_SECONDS + 0.1);
    EXPECT_FALSE(screen->is_visible());
    EXPECT_EQ(global().Current_UI, menu()->get_instance_id());

    menu()->options().at(1)->joypad_pressed();
    run_seconds(Dialogue_Options_Button::PRESS_SECONDS + 0.05);
    // The screen went from 6 to 4 for the jungle before the exit, and that change is dropped,
    // while the 3 points earned by it stay and still block a confirm.
    EXPECT_EQ(shown(), (std::array<int, 4>{6, 4, 4, 4})) << "the bars read GameData again";
    EXPECT_FALSE(bar(JUNGLE)->is_Activated);
    EXPECT_EQ(screen->Remain_Points, 3);
    screen->_on_Confirm_Button_pressed();
    EXPECT_EQ(confirmations(), 0);
    // Reopening has switched the bars off, so the mode must be chosen again before the points can
    // be spent.
    screen->set_mode(1);
    for (int n : {FACTORY, MOUNTAINS, CITY}) raise(n);
    screen->_on_Confirm_Button_pressed();
    EXPECT_EQ(confirmations(), 1);
    // The three points lift the other areas from 4 to 5, and the jungle is written with its
    // original 6.
    EXPECT_EQ(stored(), (std::array<int, 4>{6, 5, 5, 5}));
}

}  // namespace
}  // namespace ff::game::test
