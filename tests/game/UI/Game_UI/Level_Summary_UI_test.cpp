// The level summary at the end of a mission on the real start map: the
// figures it shows, its row of resource pictures, and the three ways of
// closing it that finish the mission once.
#include "game/UI/Game_UI/Level_Summary_UI.h"

#include "engine/audio/AudioStreamPlayer.h"
#include "engine/platform/Clock.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/GameUI.h"
#include "tests/game/Maps/Mission_Fixture.h"
#include "tests/support/SdlEvents.h"

namespace ff::game::test {
namespace {

// The fixed "now" of these tests, 10,000 seconds in milliseconds, large enough that the start
// times counted back from it stay positive.
constexpr int64_t NOW_MSEC = 10'000'000;
// The picture expected for the resource R0 in the backpack; the stored counters use the board's
// own picture constants.
const char* const ALLOY_ICON = "Picture/Prop/Icon/Alloy.png";

// Starts a real mission under a clock the test sets by hand. A test fills the player's counters,
// calls open(), fills the board where needed and reads its labels or pictures. Where several
// boards follow one another, close_without_finishing() has to run between them, so that the
// mission is still going for the next case.
class SummaryTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here; otherwise a mission would be started on a fixture that is not ready.
        ASSERT_FALSE(HasFatalFailure());
        start(mission_card("Normal", "Jungle", "N1"));
        clock.msec = NOW_MSEC;
    }
    // The board as the helicopter adds it, `seconds` into the mission.
    Level_Summary_UI* open(double seconds = 90) {
        // Counts the start back from the fixed clock: 90 seconds give 10,000,000 - 90,000 =
        // 9,910,000, and -30 gives 10,030,000, later than now. It has to be set before the board
        // is added, because the time is read from the label straight after open().
        global().Start_Time = double(NOW_MSEC) - seconds * 1000;
        auto* board = SceneRegistry::get().instance_as<Level_Summary_UI>("UI/Game_UI/Level_Summary_UI");
        global().UI->add_child(board);
        return board;
    }
    // A board queued for deletion counts as closed, although it may still be found under its name
    // until the deletion happens.
    Level_Summary_UI* board() {
        Node* s = global().UI->get_node_or_null("Level_Summary_UI");
        return s && !s->is_queued_for_deletion() ? dynamic_cast<Level_Summary_UI*>(s) : nullptr;
    }
    static Label* label(Level_Summary_UI* b, const char* name) { return b->get_node_as<Label>(cat("Board/Sheet/", name)); }
    // Names the textures in the order of the grid, leaving out pictures that are about to be
    // deleted. The unchecked cast relies on the grid holding nothing but TextureRects.
    static std::vector<String> pictures(Level_Summary_UI* b) {
        std::vector<String> names;
        for (Node* n : b->get_node_as<GridContainer>("Board/Sheet/Resource_List")->get_children())
            if (!n->is_queued_for_deletion()) names.push_back(static_cast<TextureRect*>(n)->get_texture()->get_name());
        return names;
    }
    // Removes the board without its own way of closing, so the mission is not finished. in_UI then
    // has to be cleared by hand, and the frame lets the deletion happen before another board of
    // the same name is added.
    void close_without_finishing(Level_Summary_UI* b) {
        b->queue_free();
        global().in_UI = false;
        run_frames(1);
    }

    // Declared before the object that installs it: members are destroyed in reverse order, so the
    // clock outlives its installation.
    ManualClock clock;
    ScopedClock installed{clock};
};

TEST_F(SummaryTest, TheTimeIsInMinutesToTheHundredth) {
    struct Case {
        double seconds;
        const char* shown;
        double minutes;
    };
    // Seconds over sixty, rounded to two places and shown without trailing zeros: 61 s is 1.0167
    // and gives "1.02", 0.3 s is 0.005 and rounds up to "0.01", 0.2 s is 0.0033 and gives "0".
    const Case cases[] = {
        {90, "1.5", 1.5}, {61, "1.02", 1.02}, {120, "2", 2}, {0.3, "0.01", 0.01}, {0.2, "0", 0},
        // A start after the clock (never set) shows no time, not a negative one.
        {-30, "0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        Level_Summary_UI* b = open(c.seconds);
        EXPECT_EQ(label(b, "Time_Label")->get_text(), c.shown);
        // The stored figure is rounded too, not just its text: for 61 seconds it is 1.02.
        EXPECT_DOUBLE_EQ(b->Map_Time, c.minutes);
        close_without_finishing(b);
    }
}

TEST_F(SummaryTest, TheCoinsAndABalanceRedBelowZeroAndTealElse) {
    struct Case {
        int obtained, spent;
        const char* balance;
        Color color;
    };
    // Spending is kept as a negative number, so the balance is a plain sum: 120 + -200 = -80. The
    // last case marks the border: exactly 0 is not below zero and keeps the balance colour.
    const Case cases[] = {
        {120, -200, "-80", Level_Summary_UI::NEGATIVE_COLOR},
        {300, -100, "200", Level_Summary_UI::BALANCE_COLOR},
        {50, -50, "0", Level_Summary_UI::BALANCE_COLOR},
    };
    global().Enemy_Kill_Number = 14;
    global().Beast_Card_Num = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        player()->Coin_Obtained = c.obtained;
        player()->Coin_Spent = c.spent;
        const int money = data().Money;
        Level_Summary_UI* b = open();
        b->set_summary_information();
        EXPECT_EQ(label(b, "Kill_Label")->get_text(), "14");
        EXPECT_EQ(label(b, "Card_Label")->get_text(), "2");
        EXPECT_EQ(label(b, "Coin_Title")->get_text(), "K_Coins_Amount");
        EXPECT_EQ(label(b, "Coin_Label")->get_text(), std::to_string(c.obtained));
        EXPECT_EQ(label(b, "Spent_Label")->get_text(), std::to_string(c.spent));
        EXPECT_EQ(label(b, "Balance_Label")->get_text(), c.balance);
        EXPECT_EQ(label(b, "Balance_Label")->get_color("font_color"), c.color);
        // Offline the coins were booked as they came and went.
        EXPECT_EQ(data().Money, money);
        close_without_finishing(b);
    }
}

TEST_F(SummaryTest, BackpackResourcesComeFirstThenTheStoredCounters) {
    // Three units of one resource have to give three pictures, not one picture with a number.
    ASSERT_TRUE(backpack()->Pickup_Prop("R0", 3));
    player()->Diamond_Obtained = 1;
    player()->Alloy_Stored_Num = 2;
    player()->Herb_Stored_Num = 1;
    player()->Chip_Stored_Num = 1;
    Level_Summary_UI* b = open();
    b->set_summary_information();
    // Three from the backpack, then one gem, two alloys, one herb and one chip, eight in all. The
    // order of the counters is the board's, not the one in which they were set above.
    const std::vector<String> expected = {ALLOY_ICON,
                                          ALLOY_ICON,
                                          ALLOY_ICON,
                                          Level_Summary_UI::GEM_PICTURE,
                                          Level_Summary_UI::ALLOY_PICTURE,
                                          Level_Summary_UI::ALLOY_PICTURE,
                                          Level_Summary_UI::HERB_PICTURE,
                                          Level_Summary_UI::CHIP_PICTURE};
    EXPECT_EQ(pictures(b), expected);
    // A placeholder could carry the name of the picture it replaces, so equal names do not prove
    // that the picture was found.
    for (Node* n : b->get_node("Board/Sheet/Resource_List")->get_children())
        EXPECT_FALSE(static_cast<TextureRect*>(n)->get_texture()->is_placeholder());
}

TEST_F(SummaryTest, TheDefenseMapsCountsGiveOnePictureEachAndBadCountsNone) {
    using P = Level_Summary_UI;
    struct Case {
        const char* name;
        Dictionary dic;
        std::vector<String> expected;
    };
    // The order is alloy, chip, herb, gem whatever the order of the keys, and differs from that of
    // the stored counters. A negative number, a string, a floating-point 2.0 and an unknown key
    // add no picture, while the valid gem beside them still counts.
    const Case cases[] = {
        {"two alloy and a gem", Dictionary{{"Alloy", 2}, {"Gem", 1}}, {P::ALLOY_PICTURE, P::ALLOY_PICTURE, P::GEM_PICTURE}},
        {"in the board's order", Dictionary{{"Gem", 1}, {"Herb", 1}, {"Chip", 1}, {"Alloy", 1}},
         {P::ALLOY_PICTURE, P::CHIP_PICTURE, P::HERB_PICTURE, P::GEM_PICTURE}},
        {"bad counts", Dictionary{{"Alloy", -3}, {"Chip", "5"}, {"Herb", 2.0}, {"Gem", 1}, {"Coins", 4}}, {P::GEM_PICTURE}},
        {"none", Dictionary{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level_Summary_UI* b = open();
        b->set_summary_inf_manual(c.dic);
        EXPECT_EQ(pictures(b), c.expected);
        close_without_finishing(b);
    }
    // A count no board can hold stops at what fits, with a line.
    Level_Summary_UI* b = open();
    // 2 to the power of 40 does not fit in 32 bits, and its lower 32 bits are all zero: a count
    // narrowed before it is limited would show no picture in place of MAX_PICTURES.
    b->set_summary_inf_manual(Dictionary{{"Alloy", int64_t(1) << 40}});
    EXPECT_EQ(b->get_picture_count(), Level_Summary_UI::MAX_PICTURES);
    EXPECT_TRUE(log().contains("关卡总结的资源图片过多"));
}

TEST_F(SummaryTest, QuitInteractAndCancelInOneFrameFinishTheMissionOnce) {
    Level_Summary_UI* b = open();
    b->set_summary_information();
    EXPECT_TRUE(global().in_UI);
    EXPECT_EQ(sound_ui().BGM_Player->get_stream(), sound_ui().BGM_Map.at(Level_Summary_UI::SUMMARY_MUSIC));
    // The press that opened the board does not close it.
    global().signal_action_interact.emit();
    run_frames(1);
    ASSERT_EQ(board(), b);
    EXPECT_FALSE(b->Has_Quit);

    // Counts the nodes named "Map_Base" that enter the tree; finishing the mission twice could
    // load the base twice.
    int bases = 0;
    tree().signal_node_added.connect([&bases](Node* n) { bases += n->get_name() == "Map_Base"; });
    // The button's signal acts at once while the two keys wait in the queue, so all three fall
    // within the one frame run below and the later ones meet a board that is already closing.
    b->get_node_as<Button_Normal>("Board/Sheet/Quit_Button")->signal_pressed.emit();
    for (SDL_Keycode key : {SDLK_e, SDLK_ESCAPE}) {
        ff::test::push_key(key, true);
        ff::test::push_key(key, false);
    }
    run_frames(1);
    EXPECT_EQ(board(), nullptr);
    EXPECT_FALSE(global().in_UI);
    ASSERT_TRUE(run_until([&] { return scene_name() == "Map_Base"; }, 120));
    // Goes on after the base has appeared, so that a late second finish would still show in the
    // two counts.
    run_frames(30);
    EXPECT_EQ(log().count("关卡总结已关闭"), 1);
    EXPECT_EQ(bases, 1);
    // Stricter than board(), which also gives null for a node waiting to be deleted: by now the
    // board has to be gone from the tree.
    EXPECT_EQ(global().UI->get_node_or_null("Level_Summary_UI"), nullptr);
}

}  // namespace
}  // namespace ff::game::test
