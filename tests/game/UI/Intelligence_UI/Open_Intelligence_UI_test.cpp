// Opening an item on the intelligence screen: the choices of each kind of
// item, their timing, what a choice files, and the traits a card draws.
#include "engine/scene/Timer.h"
#include "game/Maps/Global.h"
#include "tests/game/UI/Intelligence_UI/Intelligence_Fixture.h"

#include <set>
#include <string>

namespace ff::game::test {
namespace {

using OpenTest = IntelligenceTest;

// Builds a main entry with exactly these three keys and step 0. Tests compare whole dictionaries
// with it, so a key added to what the game files must be added here too.
Dictionary entry(const char* index, int found) {
    return Dictionary{{"Mission_Index", index}, {"Current_Step", 0}, {"Intelligence_Found_Amount", found}};
}

// An empty showcase still holds one button, the placeholder, so code that walks buttons() has to
// check is_Empty before treating a button as an item.
TEST_F(OpenTest, ANewGameShowsOneEmptySlotPerShowcaseAndOpenDoesNothing) {
    ASSERT_NE(open_screen(), nullptr);
    for (Intelligence_Showcase* showcase : screen()->showcases()) {
        ASSERT_EQ(showcase->buttons().size(), 1u);
        EXPECT_TRUE(showcase->buttons()[0]->is_Empty);
        EXPECT_EQ(showcase->buttons()[0]->title(), "空");
    }
    EXPECT_EQ(opener()->open_button()->Text_1, "K_Intelligence_Empty");
    EXPECT_TRUE(opener()->open_button()->is_Disabled);
    // The click and the direct call go around the disabled open button. Opening must refuse an
    // empty slot by itself and leave is_Opening_Intelligence false, as that flag would keep the
    // screen from closing.
    items()[0]->click();
    opener()->open_intelligence();
    EXPECT_TRUE(opener()->cards().empty());
    EXPECT_FALSE(screen()->is_Opening_Intelligence);
}

// Follows a main item from the offer to the dossier. This test leaves
// First_Mission_Has_been_completed as the fixture has it, and that decides between M0 and the M1
// of the next test.
TEST_F(OpenTest, AMainItemBeforeTheFirstCompletionOffersM0AndFilesAnEntryWithoutTraits) {
    data().Intelligence_New_List = Array{"Intelligence_Main"};
    ASSERT_NE(open_screen(), nullptr);
    items()[0]->click();
    EXPECT_EQ(opener()->open_button()->Text_1, "K_Intelligence_Open");
    opener()->open_intelligence();
    ASSERT_EQ(offered(), std::vector<String>{"M0"});
    Intelligence_Choose_Button* only = opener()->cards()[0];
    // The first card waits 0.1 seconds, so it is still hidden here and visible after the 0.12
    // seconds run below.
    EXPECT_DOUBLE_EQ(only->timer()->wait_time, 0.1);
    EXPECT_FALSE(only->is_visible());
    run_seconds(0.12);
    EXPECT_TRUE(only->is_visible());
    choose(0);
    ASSERT_EQ(data().Current_Unlocked_Main_Mission_List.size(), 1);
    // Equality of the whole dictionary also proves that no trait key was added; checking the three
    // values one by one would miss that.
    EXPECT_EQ(main_entry(0), entry("M0", 0));
    EXPECT_TRUE(data().Intelligence_Gather_Jungle_Unlocked);
    EXPECT_TRUE(data().Intelligence_New_List.empty());
    // The item is used up by the choice, not by opening it, and the placeholder takes its slot.
    ASSERT_EQ(items().size(), 1u);
    EXPECT_TRUE(items()[0]->is_Empty);
    EXPECT_TRUE(file()->is_visible());
    EXPECT_FALSE(opener()->is_visible());
    // The new entry is the last held button, and the dossier opens on it without a further click.
    EXPECT_TRUE(held().back()->is_Pressed);
}

// Once the flag is set, the main item leads to M1, whose entry carries traits. The has() checks
// matter because a flag drawn as false must still be stored.
TEST_F(OpenTest, AMainItemAfterTheFirstCompletionOffersM1WithAllTraitsAndThreeKinds) {
    data().First_Mission_Has_been_completed = true;
    data().Intelligence_New_List = Array{"Intelligence_Main"};
    ASSERT_NE(open_screen(), nullptr);
    open_item(0);
    ASSERT_EQ(offered(), std::vector<String>{"M1"});
    choose(0);
    const Dictionary made = main_entry(0);
    EXPECT_EQ(made.get("Mission_Index"), Variant("M1"));
    for (const char* key : {"Enemy_CF_Index", "Enemy_List", "is_Night", "NoFly_Zone", "Hotel_Cover"})
        EXPECT_TRUE(made.has(key)) << key;
    const Array kinds = made.get("Enemy_List").as_array();
    ASSERT_EQ(kinds.size(), 3);
    // A set drops duplicates, so a size of 3 means the three kinds all differ.
    EXPECT_EQ(std::set<std::string>({kinds[0].as_string(), kinds[1].as_string(), kinds[2].as_string()}).size(), 3u);
}

// One row of the key item table: the main entries as mission index and cards already found, then
// the indexes expected on offer, in order.
struct Key_Case {
    const char* name;
    std::vector<std::pair<const char*, int>> entries;
    std::vector<String> offered;
};

// The found count picks the key row within a mission: M0 with 0 found gives K0, with 2 found K2;
// M1 with 1 found gives K4, with 2 found K5. An entry with 3 found is full and passed over. In the
// five-entry case the last two entries are still short of cards but get no offer, since three is
// the limit.
TEST_F(OpenTest, AKeyItemOffersTheNextKeyRowOfTheFirstThreeEntriesShortOfKeyCards) {
    const Key_Case cases[] = {
        {"two candidates", {{"M0", 0}, {"M1", 1}}, {"K0", "K4"}},
        {"five candidates", {{"M0", 0}, {"M1", 1}, {"M0", 2}, {"M1", 0}, {"M0", 1}}, {"K0", "K4", "K2"}},
        {"full entries pass", {{"M0", 3}, {"M1", 2}}, {"K5"}},
    };
    for (const Key_Case& c : cases) {
        // Starts from a fresh array, so entries of the previous case do not count towards the
        // limit of three.
        data().Current_Unlocked_Main_Mission_List = Array();
        for (const auto& [index, found] : c.entries) data().Current_Unlocked_Main_Mission_List.push_back(entry(index, found));
        data().Intelligence_New_List = Array{"Intelligence_Key"};
        ASSERT_NE(open_screen(), nullptr) << c.name;
        open_item(0);
        EXPECT_EQ(offered(), c.offered) << c.name;
        const std::vector<Intelligence_Choose_Button*> cards = opener()->cards();
        // The cards appear one after another: card 0 waits 0.1 seconds, card 1 waits 0.2 and card
        // 2 waits 0.3.
        for (size_t i = 0; i < cards.size(); ++i)
            EXPECT_DOUBLE_EQ(cards[i]->timer()->wait_time, 0.1 * double(i + 1)) << c.name;
        // No card is chosen in this test, and the screen refuses to quit while cards are shown.
        // Clearing the flag by hand lets quit() through, and the frame after it lets the old
        // screen go before the next case opens one.
        screen()->is_Opening_Intelligence = false;
        screen()->quit();
        run_frames(1);
    }
}

// The only main entry already has its three cards, so there is nothing to offer. The failed
// opening has to undo itself completely: a flag left set or a button left disabled would trap the
// player on the screen.
TEST_F(OpenTest, AKeyItemWithoutACandidateStaysUnopenedAndTheScreenCanClose) {
    data().Current_Unlocked_Main_Mission_List = Array{entry("M0", 3)};
    data().Intelligence_New_List = Array{"Intelligence_Key"};
    ASSERT_NE(open_screen(), nullptr);
    // Drops what opening the screen logged, so the count below belongs to opening the item.
    log().clear();
    open_item(0);
    EXPECT_EQ(log().count("关键情报不可用，因为缺少主要任务"), 1);
    EXPECT_TRUE(opener()->cards().empty());
    EXPECT_FALSE(screen()->is_Opening_Intelligence);
    EXPECT_FALSE(screen()->exit_button()->is_Disabled);
    EXPECT_EQ(data().Intelligence_New_List, Array{"Intelligence_Key"});
    EXPECT_FALSE(items()[0]->is_disabled);
}

// Two entries of one mission: each key card goes to the first still short of cards.
TEST_F(OpenTest, TwoM0EntriesThroughSixKeyCardsEachEndWithAllThree) {
    // Six cards are just enough for two entries of three. Crediting by mission index alone would
    // give everything to the first entry and leave the second at 0, which is why the found count
    // has to be part of the match.
    data().Current_Unlocked_Main_Mission_List = Array{entry("M0", 0), entry("M0", 0)};
    data().Intelligence_New_List = Array();
    for (int i = 0; i < 6; ++i) data().Intelligence_New_List.push_back("Intelligence_Key");
    ASSERT_NE(open_screen(), nullptr);
    for (int i = 0; i < 6; ++i) {
        open_item(0);
        // An empty offer before the sixth round would mean that cards were credited to an entry
        // that was already full.
        ASSERT_FALSE(offered().empty()) << i;
        choose(0);
    }
    EXPECT_EQ(main_entry(0).get("Intelligence_Found_Amount"), Variant(3));
    EXPECT_EQ(main_entry(1).get("Intelligence_Found_Amount"), Variant(3));
    // A key card does two things: it raises the count of its main entry and is also filed as a
    // mission of its own.
    EXPECT_EQ(data().Intelligence_Unlocked_List.size(), 6);
    EXPECT_TRUE(data().Intelligence_New_List.empty());
}

TEST_F(OpenTest, AnOrdinaryItemOffersThreeDistinctRowsOfThePool) {
    data().Intelligence_New_List = Array{"Intelligence"};
    ASSERT_NE(open_screen(), nullptr);
    std::set<std::string> pool;
    for (const Dictionary& row : normal_pool()) pool.insert(row.get("Index").as_string());
    // Goes over sixty seeds because a repeated row would turn up only in some draws. Going back
    // with back_homepage leaves the item in the list, so one item serves all rounds.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Rng::global().seed(seed);
        open_item(0);
        const std::vector<String> offers = offered();
        ASSERT_EQ(offers.size(), 3u) << seed;
        EXPECT_EQ(std::set<std::string>(offers.begin(), offers.end()).size(), 3u) << seed;
        for (const String& index : offers) EXPECT_TRUE(pool.count(index)) << index;
        opener()->back_homepage();
    }
}

// Choosing a sundry moves its index from All_Sundries to Sundries_List, and that move is what
// keeps it from being offered again. Two items are needed: one is spent on the choice, the other
// is opened afterwards to look for S0.
TEST_F(OpenTest, AChosenCollectibleSundryIsHeldAndNeverOfferedAgain) {
    data().All_Sundries = Array{"S0"};
    data().Intelligence_New_List = Array{"Intelligence", "Intelligence"};
    ASSERT_NE(open_screen(), nullptr);
    // Offers stand at 0 to 2, so 3 means not found yet. The loop keeps the cards of the first
    // round that shows S0 and goes back from the others.
    size_t at = 3;
    for (uint64_t seed = 1; seed <= 200 && at == 3; ++seed) {
        Rng::global().seed(seed);
        open_item(0);
        const std::vector<String> offers = offered();
        for (size_t i = 0; i < offers.size(); ++i)
            if (offers[i] == "S0") at = i;
        if (at == 3) opener()->back_homepage();
    }
    ASSERT_LT(at, 3u) << "S0 never offered";
    choose(at);
    EXPECT_EQ(data().Sundries_List, Array{"S0"});
    EXPECT_TRUE(data().All_Sundries.empty());
    // A sundry is not a mission, so it must not be filed among the unlocked ones as well.
    EXPECT_TRUE(data().Intelligence_Unlocked_List.empty());
    EXPECT_TRUE(sundries().back()->is_Pressed);
    // A hundred draws with S0 out of the pool; a single offer of it fails the test and names the
    // seed.
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        Rng::global().seed(seed);
        open_item(0);
        for (const String& index : offered()) ASSERT_NE(index, "S0") << seed;
        opener()->back_homepage();
    }
}

// The same row is looked for with the pack off and then on, so only the Enable flag can make the
// difference. normal_pool() is called anew each time and must see the change without the screen
// being reopened.
TEST_F(OpenTest, OnlyAContentPackSwitchedOnJoinsTheOrdinaryPool) {
    const Dictionary row{{"Index", "DLC_Test"}, {"Title", "K_M_Test"}, {"Intelligence_Type", "Normal"}};
    global().DLC_List.set("Off_Pack", Dictionary{{"Enable", false}, {"Mission", row}});
    auto has_pack = [] {
        for (const Dictionary& r : normal_pool())
            if (r.get("Index") == Variant("DLC_Test")) return true;
        return false;
    };
    EXPECT_FALSE(has_pack());
    global().DLC_List.set("Off_Pack", Dictionary{{"Enable", true}, {"Mission", row}});
    EXPECT_TRUE(has_pack());
}

TEST_F(OpenTest, WhileCardsAreShownTheScreenRefusesToCloseAndEveryShowcaseIsDisabled) {
    // The lists give every showcase a real button. With placeholders alone, which are disabled
    // anyway, the check below would prove nothing.
    data().Intelligence_New_List = Array{"Intelligence", "Intelligence_Main"};
    data().Sundries_List = Array{"S0"};
    data().Intelligence_Unlocked_List = Array{Dictionary{{"Mission_Index", "N1"}}};
    ASSERT_NE(open_screen(), nullptr);
    open_item(0);
    ASSERT_EQ(offered().size(), 3u);
    for (Intelligence_Showcase* showcase : screen()->showcases())
        for (Btn* b : showcase->buttons()) EXPECT_TRUE(b->is_disabled);
    EXPECT_TRUE(screen()->exit_button()->is_Disabled);
    // Tries both ways out, Escape and a direct quit(). Closing now would lose the choice halfway,
    // so the screen must survive and keep the input.
    global().ESC_pressed();
    screen()->quit();
    run_frames(1);
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(global().in_UI);
    // Calls the handler directly, past the disabled button, so the handler itself must refuse to
    // open a dossier while cards are shown.
    screen()->pressed(held()[0]);
    EXPECT_FALSE(file()->is_visible());
    choose(0);
    // After the choice everything is enabled again except placeholders: is_disabled has to equal
    // is_Empty, so enabling all buttons alike would fail.
    for (Intelligence_Showcase* showcase : screen()->showcases())
        for (Btn* b : showcase->buttons()) EXPECT_EQ(b->is_disabled, b->is_Empty);
    EXPECT_FALSE(screen()->exit_button()->is_Disabled);
}

// With nothing fixed by the row: the odds the design sets, loosely.
TEST_F(OpenTest, ThreeThousandDrawnCardsKeepTheirOdds) {
    const Dictionary row = data().Mission_Data->get_record("N1").as_dictionary();
    int night = 0, no_fly = 0, no_hotel = 0;
    constexpr int CARDS = 3000;
    for (int i = 0; i < CARDS; ++i) {
        const Dictionary traits = draw_card_traits(row, false);
        const Array kinds = traits.get("Enemy_List").as_array();
        // The row fixes no enemy list, so two or three kinds are drawn, and the set below shows
        // that they are distinct.
        ASSERT_TRUE(kinds.size() == 2 || kinds.size() == 3) << i;
        std::set<std::string> distinct;
        for (const Variant& k : kinds) distinct.insert(k.as_string());
        ASSERT_EQ(distinct.size(), size_t(kinds.size()));
        ASSERT_TRUE(data().All_Enemy_Combat_Features.has(traits.get("Enemy_CF_Index"))) << i;
        night += traits.get("is_Night").as_bool();
        no_fly += traits.get("NoFly_Zone").as_bool();
        // Counts cards without hotel cover, since the missing cover is the one-in-three case, like
        // night and no-fly.
        no_hotel += !traits.get("Hotel_Cover").as_bool();
    }
    for (int count : {night, no_fly, no_hotel}) {
        // One in three of 3000 is 1000, so a count must lie between 851 and 1149. The standard
        // deviation is about 26, which puts the limits nearly six deviations out: chance hardly
        // ever fails this, but odds of one in two or one in four do.
        EXPECT_GT(count, CARDS / 3 - 150);
        EXPECT_LT(count, CARDS / 3 + 150);
    }
}

// The draws come from the game's generator in a fixed order, so a seeded
// run (a replay, a test) makes the same card again.
TEST_F(OpenTest, ASeededDrawTakesFeatureKindsNightNoFlyAndHotelInThatOrder) {
    const Dictionary row = data().Mission_Data->get_record("N1").as_dictionary();
    for (uint64_t seed : {3u, 17u, 2024u}) {
        Rng::global().seed(seed);
        // The expected card comes from a fresh Rng with the same seed, so randomize() must leave
        // an already seeded generator alone.
        Rng::global().randomize();
        const Dictionary traits = draw_card_traits(row, false);
        // Repeats the draws step by step. An extra, missing or swapped call to randi() in
        // draw_card_traits shifts everything after it, so change both places together.
        Rng same(seed);
        Array features = data().All_Enemy_Combat_Features.keys();
        const Variant feature = features[int64_t(same.randi() % uint32_t(features.size()))];
        // A remainder of 0 or 1 gives two or three kinds.
        const uint32_t count = 2 + same.randi() % 2;
        Array keys = data().All_Enemy_Data.keys();
        Array kinds;
        // A drawn kind is removed from the keys, so it cannot come twice, and the next remainder
        // is taken over a list shorter by one.
        while (kinds.size() < int64_t(count)) {
            const int64_t at = int64_t(same.randi() % uint32_t(keys.size()));
            kinds.push_back(keys[at]);
            keys.remove(at);
        }
        // Night needs remainder 0, no-fly remainder 1, and cover is missing on remainder 1. All
        // are one in three, so the odds test would not notice a different remainder; this one
        // does.
        const bool night = same.randi() % 3 == 0;
        const bool no_fly = same.randi() % 3 == 1;
        const bool hotel = same.randi() % 3 != 1;
        EXPECT_EQ(traits, (Dictionary{{"Enemy_CF_Index", feature}, {"Enemy_List", kinds}, {"is_Night", night},
                                      {"NoFly_Zone", no_fly}, {"Hotel_Cover", hotel}}))
            << seed;
    }
}

// A value present in the row must win over the draw even when it is false, so presence has to be
// tested and not truth. Drawn flags would match these three with a chance of 2 in 27 a time, which
// twenty rounds practically rule out; a list of one kind is never drawn at all.
TEST_F(OpenTest, ARowsOwnTraitsStandInTheCard) {
    Dictionary row = data().Mission_Data->get_record("N1").as_dictionary();
    const String feature = data().All_Enemy_Combat_Features.keys()[0].as_string();
    row.set("Enemy_CF_Index", feature);
    row.set("Enemy_List", Array{"Enemy_Rat"});
    row.set("is_Night", true);
    row.set("NoFly_Zone", false);
    row.set("Hotel_Cover", false);
    for (int i = 0; i < 20; ++i) {
        const Dictionary traits = draw_card_traits(row, false);
        EXPECT_EQ(traits.get("Enemy_CF_Index"), Variant(feature));
        EXPECT_EQ(traits.get("Enemy_List"), Variant(Array{"Enemy_Rat"}));
        EXPECT_EQ(traits.get("is_Night"), Variant(true));
        EXPECT_EQ(traits.get("NoFly_Zone"), Variant(false));
        EXPECT_EQ(traits.get("Hotel_Cover"), Variant(false));
    }
}

}  // namespace
}  // namespace ff::game::test
