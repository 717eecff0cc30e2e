// The mission board at the base: what it lists, a press, the detail panel,
// the confirm that completes the record and hands it over, closing, the pad.
#include "engine/core/Rng.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/Label.h"
#include "game/Character/Player_Camera.h"
#include "game/UI/Intelligence_UI/Mission_Progress_Mark.h"
#include "game/UI/Intelligence_UI/Task_Info.h"
#include "game/UI/Intelligence_UI/Task_Info_Label.h"
#include "tests/game/Maps/Mission_Fixture.h"
#include "tests/game/UI/Game_UI/Mission_Selection_UI/Board_Fixture.h"
#include "tests/support/SdlEvents.h"

#include <functional>
#include <string>
#include <vector>

namespace ff::game::test {
namespace {

using Btn = Mission_Selection_Button;

// Each test starts at the base with the test catalogue registered and opens the board through the
// helicopter, so the player, Global and helicopter states change along with it. The helpers look
// the board up afresh on each call, because it is replaced whenever it is closed and reopened.
class BoardTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        start_at_base();
        register_catalogue(data());
        // The key rows ask more than any area has; the tests choose their own minimums.
        for (const char* index : {"K1", "K2", "K3"}) set_row(index, "Min_Threat_Level", 0);
        ASSERT_NE(base_helicopter(), nullptr);
    }
    void unlock_areas(bool jungle, bool factory, bool city, bool mountain) {
        data().Intelligence_Gather_Jungle_Unlocked = jungle;
        data().Intelligence_Gather_Factory_Unlocked = factory;
        data().Intelligence_Gather_City_Unlocked = city;
        data().Intelligence_Gather_Mountain_Unlocked = mountain;
    }
    // The catalogue row `index` filed again with `key` changed.
    void set_row(const char* index, const char* key, const Variant& value) {
        // The row goes back under the same index in All_Intelligence_Data, so set it before the
        // board is opened: the list is built from the catalogue then.
        Dictionary row = data().Mission_Data->get_record(index).as_dictionary();
        row.set(key, value);
        data().Mission_Data->All_Intelligence_Data.set(index, row);
    }
    // Returns null when the helicopter opened nothing, so tests assert on the result before they
    // use the board.
    Mission_Selection_UI* open() {
        base_helicopter()->interact(player());
        run_frames(2);
        return board();
    }
    Mission_Selection_UI* board() { return board_of(player()); }
    // An empty list stands for no board, which keeps a failed open from becoming a null access
    // here.
    std::vector<Btn*> list() { return board() ? board()->buttons() : std::vector<Btn*>(); }
    // The buttons after the four gathering ones.
    std::vector<Btn*> extra() {
        // Relies on the gathering buttons coming first. With 4 or fewer buttons the result is
        // empty, with 7 it holds the last 3.
        std::vector<Btn*> all = list();
        return all.size() > 4 ? std::vector<Btn*>(all.begin() + 4, all.end()) : std::vector<Btn*>();
    }
    // Needs an open board and a pressed button. The dictionary shares its contents with the
    // board's record.
    Dictionary chosen() { return board()->Current_Intelligence.as_dictionary(); }
    Label* panel(const char* name) { return board()->get_node_as<Label>(cat("Detail_Panel/", name)); }
    Node* row(const char* name) { return board()->get_node_or_null(cat("Detail_Panel/", name)); }
    // Titles come back in the order of the list's children, so comparing the vectors checks the
    // order of the traits too. Children of other types are skipped.
    std::vector<String> trait_titles() {
        std::vector<String> out;
        for (Node* n : row("Trait_List")->get_children())
            if (auto* l = dynamic_cast<Task_Info_Label*>(n)) out.push_back(l->title());
        return out;
    }
    // Presses `b` and confirms; the record the board handed over.
    Dictionary confirm(Btn* b) {
        // The record has to be fetched between the press and the confirm: before the press there
        // is none, and after the confirm the board is closed. What the confirm fills in is still
        // visible through the shared dictionary.
        b->click();
        const Dictionary record = chosen();
        board()->choose_intelligence();
        run_frames(1);
        return record;
    }
    // Carries the keys a card is expected to have, so that listing it does not log a missing
    // Enemy_List.
    static Dictionary card(const char* index) {
        return Dictionary{{"Mission_Index", index}, {"Enemy_CF_Index", ""}, {"Enemy_List", Array()}};
    }
};

TEST_F(BoardTest, ANewGameListsOnlyTheFourGatheringButtonsLockedByTheirFlags) {
    // Resets the data first, so no card, sundry or main mission adds a button. The flags come
    // after it, or the reset would undo them.
    data().initialize_game_data();
    unlock_areas(true, false, true, false);
    ASSERT_NE(open(), nullptr);
    const std::vector<Btn*> all = list();
    ASSERT_EQ(all.size(), 4u);
    const Btn::Intelligence_Types areas[] = {Btn::Jungle, Btn::Factory, Btn::City, Btn::Mountain};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Matches the flags set above: places 0 and 2 (Jungle, City) are open, 1 and 3 (Factory,
        // Mountain) are locked.
        const bool open_area = i % 2 == 0;
        EXPECT_EQ(all[i]->Intelligence_Type, areas[i]);
        EXPECT_EQ(all[i]->Intelligence_Information.get("Mission_Type"), Variant("Intelligence_Gather"));
        EXPECT_EQ(all[i]->is_disabled, !open_area);
        EXPECT_EQ(all[i]->is_Locked, !open_area);
        // The notice follows the pointer: it shows on hover and goes on hover_off, so both sides
        // are checked.
        all[i]->hover();
        // A locked area shows its notice without a text line.
        EXPECT_EQ(all[i]->lock_notice_shown(), !open_area);
        EXPECT_EQ(all[i]->lock_text(), "");
        all[i]->hover_off();
        EXPECT_FALSE(all[i]->lock_notice_shown());
    }
    // The click on the locked Factory button must leave the board without a record, yet still open
    // and still counted as an open screen by Global and the helicopter.
    all[1]->click();
    EXPECT_FALSE(all[1]->is_Pressed);
    EXPECT_TRUE(board()->Current_Intelligence.is_nil());
    EXPECT_TRUE(global().in_UI);
    EXPECT_TRUE(base_helicopter()->UI_is_Showed);
}

// One state of the saved data and the buttons it should produce. The function changes freshly
// reset data, so a case lists just what differs from a new game.
struct ListCase {
    const char* name;
    std::function<void(GameData&)> set;
    // Per button after the gathering ones: its row's index, number, greyed, lock text, flashing.
    struct Want {
        const char* index;
        int num;
        bool disabled;
        const char* lock;
        bool flashing;
    };
    // In list order, and complete: an extra or a missing button fails the size check.
    std::vector<Want> want;
    // A log line expected exactly once, or empty for no check.
    const char* log_line;
};

TEST_F(BoardTest, ListsMainEntriesCardsAndExecutableSundriesWithTheirLocks) {
    const std::vector<ListCase> cases = {
        {"main mission missing a piece",
         [](GameData& d) { d.Current_Unlocked_Main_Mission_List = Array{Dictionary{{"Mission_Index", "M0"}, {"Current_Step", 2}}}; },
         {{"M0", 0, true, "K_Insufficient_Progress", false}},
         ""},
        {"main mission with every piece",
         [](GameData& d) { d.Current_Unlocked_Main_Mission_List = Array{Dictionary{{"Mission_Index", "M0"}, {"Current_Step", 3}}}; },
         {{"M0", 0, false, "", true}},
         ""},
        {"cards around a missing one keep their places",
         [](GameData& d) {
             // Raised to N1's minimum, so that a lock does not blur what this case is about: N99
             // has no row.
             d.Jungle_Threat_Level = 5;
             // N99 gets no button, but K1 keeps number 2, its place in this array, and does not
             // move up to 1. The number therefore still points at the right card.
             d.Intelligence_Unlocked_List = Array{card("N1"), card("N99"), card("K1")};
         },
         {{"N1", 0, false, "", false}, {"K1", 2, false, "", false}},
         "找不到当前任务此任务信息 N99"},
        {"a card above its area's threat level",
         [](GameData& d) {
             // One below the minimum of 5 given to N1: the card is still listed, but greyed and
             // with a reason.
             d.Jungle_Threat_Level = 4;
             d.Intelligence_Unlocked_List = Array{card("N1")};
         },
         {{"N1", 0, true, "K_Not_Min_Threat_Level", false}},
         "任务未解锁，因为没有到达最低威胁等级"},
        {"the same card at its minimum",
         [](GameData& d) {
             // Equal to the minimum of 5, which is enough: the limit is inclusive.
             d.Jungle_Threat_Level = 5;
             d.Intelligence_Unlocked_List = Array{card("N1")};
         },
         {{"N1", 0, false, "", false}},
         ""},
        {"a card without its feature and kinds",
         [](GameData& d) {
             d.Jungle_Threat_Level = 5;
             // Enemy_List is a number instead of an array and the feature key is absent. The card
             // is still listed and can be pressed, and the problem is logged once.
             d.Intelligence_Unlocked_List = Array{Dictionary{{"Mission_Index", "N1"}, {"Enemy_List", 3}}};
         },
         {{"N1", 0, false, "", false}},
         "任务卡缺少Enemy_List"},
        {"only executable sundries",
         [](GameData& d) { d.Sundries_List = Array{"S0", "S3"}; },
         {{"S3", 0, false, "", false}},
         ""},
    };
    // Done once ahead of the loop. The catalogue row outlives initialize_game_data, as the case at
    // level 4 shows by being locked.
    set_row("N1", "Min_Threat_Level", 5);
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        data().initialize_game_data();
        unlock_areas(true, true, true, true);
        // Cleared for each case, so a line logged by an earlier case is not counted.
        log().clear();
        c.set(data());
        ASSERT_NE(open(), nullptr);
        const std::vector<Btn*> got = extra();
        ASSERT_EQ(got.size(), c.want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            const ListCase::Want& w = c.want[i];
            EXPECT_EQ(got[i]->Intelligence_Information.get("Index"), Variant(w.index));
            // For a card this is its place in the unlocked list, which can differ from its place
            // among the buttons.
            EXPECT_EQ(got[i]->Intelligence_Num, w.num);
            EXPECT_EQ(got[i]->is_disabled, w.disabled);
            EXPECT_EQ(got[i]->is_Flashing, w.flashing);
            // The hover comes before the text is read, since the notice is shown on hover.
            got[i]->hover();
            EXPECT_EQ(got[i]->lock_text(), w.lock);
            // The greyed state must also hold against a click: a greyed button stays unpressed, an
            // enabled one takes the press.
            got[i]->click();
            EXPECT_EQ(got[i]->is_Pressed, !w.disabled);
        }
        if (*c.log_line) { EXPECT_EQ(log().count(c.log_line), 1) << c.log_line; }
        board()->quit();
        // The closed board leaves the tree in the next frame. Without this the next case could
        // meet the old one.
        run_frames(1);
        ASSERT_EQ(board(), nullptr);
    }
}

TEST_F(BoardTest, APressTakesTheRecordNumbersTheMissionAndReleasesTheOthers) {
    unlock_areas(true, true, true, true);
    data().Factory_Threat_Level = 3;
    // Out of reach for K1's area at this point, so the third card serves as the locked one below.
    set_row("K1", "Min_Threat_Level", 9);
    // The places count from 0: N1 is 0, K2 is 1, K1 is 2.
    data().Intelligence_Unlocked_List = Array{card("N1"), card("K2"), card("K1")};
    ASSERT_NE(open(), nullptr);
    Button_Normal* confirm = board()->confirm_button();
    ASSERT_NE(confirm, nullptr);
    // The confirm button is unusable until a record is chosen, and becomes usable with the first
    // press.
    EXPECT_TRUE(confirm->is_Disabled);
    std::vector<Btn*> cards = extra();
    ASSERT_EQ(cards.size(), 3u);
    cards[0]->click();
    // The second press has to release the first, so the board holds one choice at a time.
    cards[1]->click();
    EXPECT_FALSE(cards[0]->is_Pressed);
    EXPECT_TRUE(cards[1]->is_Pressed);
    EXPECT_EQ(chosen().get("Index"), Variant("K2"));
    // The level in the record is the City's current one from the saved data, not a value fixed in
    // the catalogue row.
    EXPECT_EQ(chosen().get("Threat_Level"), Variant(int64_t(data().City_Threat_Level)));
    // K2's place in the unlocked list, counted from 0.
    EXPECT_EQ(global().Current_Intelligence_Num, 1);
    EXPECT_TRUE(board()->has_Chosen_Intelligence);
    EXPECT_FALSE(confirm->is_Disabled);
    // The chosen one and a locked one ignore clicks and pad presses.
    global().Current_Intelligence_Num = 99;
    for (Btn* b : {cards[1], cards[2]}) {
        b->click();
        // Called by name, the way a signal or the pad would reach it, so the method must stay
        // bound.
        b->call("joypad_pressed");
    }
    // The marker 99 would have been overwritten with 1 or 2 if either press had been accepted.
    EXPECT_EQ(global().Current_Intelligence_Num, 99);
    EXPECT_FALSE(cards[2]->is_Pressed);
    EXPECT_EQ(chosen().get("Index"), Variant("K2"));
}

// One mission to show and what each part of the panel should then hold. The text pointers must
// point at strings that outlive the table.
struct PanelCase {
    const char* name;
    std::function<void(BoardTest&, GameData&)> set;
    // The button to press: its place after the gathering ones, or -1 for the Jungle's.
    int button;
    const char* min_level;  // "" when not checked
    bool no_enemy_shown;
    bool no_feature_shown;
    int enemy_icons;
    // Expected titles in display order. An empty list means that no trait label may be there.
    std::vector<String> traits;
    const char* influence_title;
    const char* influence_text;  // nullptr: hidden
    // The number of progress marks; 0 means the whole row is hidden and the influence text takes
    // its place.
    int marks;
    int filled;
};

TEST_F(BoardTest, TheDetailPanelShowsEachKindOfMission) {
    // The first feature and the first enemy of the loaded tables are used, so the test does not
    // depend on particular names in them.
    const String feature = data().All_Enemy_Combat_Features.keys()[0].as_string();
    const String feature_name = data().All_Enemy_Combat_Features.get(feature).as_dictionary().get("Name").as_string();
    const String enemy = data().All_Enemy_Data.keys()[0].as_string();
    // A sundry shows its introduction where others show their influence. The cases below keep raw
    // pointers into this string and the next one, so both are declared before the table.
    const String introduction =
        data().Mission_Data->get_record("S3").as_dictionary().get("Mission_Introduction").as_string();
    const String n1_influence = data().Mission_Data->get_record("N1").as_dictionary().get("Influence", "").as_string();
    const std::vector<PanelCase> cases = {
        {"sundry", [](BoardTest&, GameData& d) { d.Sundries_List = Array{"S3"}; }, 0, "", false, false, 0, {},
         "K_Influence", introduction.c_str(), 0, 0},
        {"gathering", [](BoardTest&, GameData&) {}, -1, "0", true, true, 0, {}, "K_Influence",
         "K_Intelligence_Gather_Influence", 0, 0},
        {"card with a feature and every trait",
         [&](BoardTest&, GameData& d) {
             // Each trait comes from its own key: is_Night and NoFly_Zone add one when true,
             // Hotel_Cover adds one when false. The feature's name comes first.
             d.Intelligence_Unlocked_List = Array{Dictionary{{"Mission_Index", "N1"},
                                                             {"Enemy_CF_Index", feature},
                                                             {"Enemy_List", Array{enemy}},
                                                             {"is_Night", true},
                                                             {"NoFly_Zone", true},
                                                             {"Hotel_Cover", false}}};
         },
         0, "", false, false, 1, {feature_name, "K_Night_Operation", "K_NoFly_Zone", "K_No_Hotel_Cover"},
         "K_Influence", n1_influence.c_str(), 0, 0},
        {"card whose flags are absent or false",
         [](BoardTest&, GameData& d) {
             Dictionary c = card("N1");
             // Present but false, so it gives no trait. Hotel_Cover is absent here and gives none
             // either: a missing key is not the same as false.
             c.set("is_Night", false);
             d.Intelligence_Unlocked_List = Array{c};
         },
         0, "", true, true, 0, {}, "K_Influence", n1_influence.c_str(), 0, 0},
        {"main mission at one piece of three",
         [](BoardTest&, GameData& d) {
             // Step 1 of M0's three pieces: three marks are drawn, one of them filled.
             d.Current_Unlocked_Main_Mission_List = Array{Dictionary{{"Mission_Index", "M0"}, {"Current_Step", 1}}};
         },
         0, "", true, true, 0, {}, "K_Mission_Progress", nullptr, 3, 1},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the missions of the previous case, so the place in c.button counts from a known
        // list.
        data().initialize_game_data();
        unlock_areas(true, true, true, true);
        c.set(*this, data());
        ASSERT_NE(open(), nullptr);
        // A place past the end throws through at() instead of reading beyond the vector.
        Btn* b = c.button < 0 ? list().front() : extra().at(size_t(c.button));
        // A main mission still missing pieces refuses clicks; the intelligence
        // screens show it through the owner's side.
        if (b->is_disabled)
            board()->pressed(b);
        else
            b->click();
        if (*c.min_level) { EXPECT_EQ(panel("Min_Threat_Level")->get_text(), c.min_level); }
        EXPECT_EQ(panel("Title")->get_text(), chosen().get("Title").as_string());
        // The level is a number in the record, so it is compared in the text form the label shows.
        EXPECT_EQ(panel("Threat_Level")->get_text(), chosen().get("Threat_Level").as_string());
        EXPECT_EQ(panel("No_Enemy_Label")->is_visible(), c.no_enemy_shown);
        EXPECT_EQ(panel("No_Feature_Label")->is_visible(), c.no_feature_shown);
        if (c.no_enemy_shown) { EXPECT_EQ(panel("No_Enemy_Label")->get_text(), "K_No_Intelligence"); }
        if (c.no_feature_shown) { EXPECT_EQ(panel("No_Feature_Label")->get_text(), "K_No_Intelligence"); }
        EXPECT_EQ(row("Enemy_List")->get_child_count(), c.enemy_icons);
        EXPECT_EQ(trait_titles(), c.traits);
        EXPECT_EQ(panel("Influence_Title")->get_text(), c.influence_title);
        // The influence text and the progress marks exclude each other: the main mission case
        // hides the one and shows the other.
        EXPECT_EQ(panel("Influence_Text")->is_visible(), c.influence_text != nullptr);
        if (c.influence_text) { EXPECT_EQ(panel("Influence_Text")->get_text(), c.influence_text); }
        auto* marks = board()->get_node_as<CanvasItem>("Detail_Panel/Progress_Marks");
        EXPECT_EQ(marks->is_visible(), c.marks > 0);
        int filled = 0;
        // Counted even when the row is hidden, so a mark left filled would fail the cases that
        // expect 0.
        for (Node* m : row("Progress_Marks")->get_children())
            filled += dynamic_cast<Mission_Progress_Mark*>(m)->is_Filled ? 1 : 0;
        // The number of children is checked just for a visible row. A hidden one may keep its
        // marks.
        if (c.marks > 0) { EXPECT_EQ(row("Progress_Marks")->get_child_count(), c.marks); }
        EXPECT_EQ(filled, c.filled);
        board()->quit();
        run_frames(1);
    }
}

TEST_F(BoardTest, TheTraitLabelOpensItsDescriptionAfterTheHoverTime) {
    // The night flag is the card's one source of a trait, so the first child of the list is the
    // night label.
    data().Intelligence_Unlocked_List = Array{Dictionary{
        {"Mission_Index", "N1"}, {"Enemy_CF_Index", ""}, {"Enemy_List", Array()}, {"is_Night", true}}};
    unlock_areas(true, true, true, true);
    ASSERT_NE(open(), nullptr);
    extra().front()->click();
    auto* label = dynamic_cast<Task_Info_Label*>(row("Trait_List")->get_children().front());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Infor, "K_Night_Operation_Des");
    // The hover is given as a signal, so the result does not depend on where the label lies on the
    // screen.
    label->signal_mouse_entered.emit();
    // Turns the hover time into frames at 60 a second, with two to spare: half a second would give
    // 32 frames.
    run_frames(int(Task_Info_Label::HOVER_SECONDS * 60) + 2);
    EXPECT_TRUE(label->info_popup()->is_visible());
    EXPECT_EQ(label->info_popup()->info(), "K_Night_Operation_Des");
    label->signal_mouse_exited.emit();
    // Checked without running a frame: the popup has to close in the exit signal itself.
    EXPECT_FALSE(label->info_popup()->is_visible());
}

// A catalogue row brings its own length and keeps it at either level. A gathering template has
// length 0, so the confirm fills it in: 1 room at level 4, 2 rooms at level 5.
TEST_F(BoardTest, ConfirmGivesTheRoomCountByTheThreatLevel) {
    set_row("N1", "Total_Map_Length", 2);
    const struct {
        const char* name;
        bool gathering;
        int threat;
        int64_t rooms;
    } cases[] = {{"catalogue length at 4", false, 4, 2}, {"catalogue length at 5", false, 5, 2},
                 {"template at 5", true, 5, 2},          {"template at 4", true, 4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unlock_areas(true, true, true, true);
        // N1 and the gathering button used here both belong to the Jungle, so this one level
        // drives all four cases.
        data().Jungle_Threat_Level = c.threat;
        data().Intelligence_Unlocked_List = Array{card("N1")};
        ASSERT_NE(open(), nullptr);
        const Dictionary record = confirm(c.gathering ? list().front() : extra().front());
        EXPECT_EQ(record.get("Total_Map_Length"), Variant(c.rooms));
        EXPECT_EQ(record.get("Threat_Level"), Variant(int64_t(c.threat)));
        // Global has to take over the length along with the record, since it holds it in a field
        // of its own.
        EXPECT_EQ(global().Total_Map_Length, c.rooms);
        EXPECT_EQ(board(), nullptr);
        // Puts the player back into its normal state, so the next pass can interact with the
        // helicopter again.
        player()->change_state(Character_Player_Basic::NORMAL);
    }
    // The confirm completes a copy. If it wrote into the row or the template, the next mission
    // would start from the last one's numbers, for example a template length of 2 instead of 0.
    EXPECT_EQ(data().Mission_Data->All_Intelligence_Data.get("N1").as_dictionary().get("Total_Map_Length"),
              Variant(int64_t(2)));
    EXPECT_EQ(data().Mission_Data->Intelligence_Gather_Jungle.get("Total_Map_Length"), Variant(int64_t(0)));
}

// Seeds whose first draw does and does not make a night.
uint64_t seed_with_night(bool night) {
    // Tries seeds from 1 upward and returns the first whose opening draw fits: a remainder of 0 is
    // a night. There is no upper bound, so NIGHT_ODDS must be above 1, or a search for a day would
    // not end.
    for (uint64_t s = 1;; ++s)
        if ((Rng(s).randi() % Mission_Selection_UI::NIGHT_ODDS == 0) == night) return s;
}

TEST_F(BoardTest, EachConfirmOfAGatheringMissionRollsItsOwnNight) {
    unlock_areas(true, true, true, true);
    Dictionary records[2];
    // A night first, then a day: in this order a flag left over from the first confirm would show
    // in the second record.
    const bool nights[] = {true, false};
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(open(), nullptr);
        list().front()->click();
        // Seeded after the press and right before the confirm, so the roll for the night is the
        // first draw from this seed. A draw in between would make the outcome unknown.
        Rng::global().seed(seed_with_night(nights[i]));
        // Fetched before the confirm has rolled. The night flag is seen later because the
        // dictionary is shared with the board.
        records[i] = chosen();
        board()->choose_intelligence();
        run_frames(1);
        player()->change_state(Character_Player_Basic::NORMAL);
    }
    EXPECT_EQ(records[0].get("is_Night"), Variant(true));
    // A day leaves the key out altogether and does not store false.
    EXPECT_FALSE(records[1].has("is_Night"));
    // The second record replaces the first one completely, so the earlier night does not linger in
    // Global.
    EXPECT_FALSE(global().Current_Intelligence.has("is_Night"));
    // The roll must stay out of the template, or each later gathering mission would be a night as
    // well.
    EXPECT_FALSE(data().Mission_Data->Intelligence_Gather_Jungle.has("is_Night"));
}

TEST_F(BoardTest, ConfirmHandsTheRecordToGlobalAndTheHelicopter) {
    unlock_areas(true, true, true, true);
    data().Intelligence_Unlocked_List = Array{card("N1")};
    // The four areas' gathering buttons, then the card.
    for (size_t at = 0; at < 5; ++at) {
        SCOPED_TRACE(at);
        log().clear();
        ASSERT_NE(open(), nullptr);
        // Places 0 to 3 are the gathering buttons and 4 is the card, so both sources of a record
        // go through the same hand-over.
        const Dictionary record = confirm(list().at(at));
        EXPECT_EQ(Variant(global().Current_Intelligence).as_string(), Variant(record).as_string());
        EXPECT_FALSE(global().in_UI);
        EXPECT_FALSE(base_helicopter()->UI_is_Showed);
        // One departure message for each confirm. A second would mean that the record was handed
        // over twice.
        EXPECT_EQ(log().count("准备出发"), 1);
        EXPECT_EQ(log().count("任务信息无效"), 0);
        EXPECT_EQ(board(), nullptr);
        // board_of also gives null for a board that is merely queued for deletion. This asks for
        // the node itself, so it must really have left the tree.
        EXPECT_FALSE(player()->get_node_or_null("UI/Mission_Selection_UI"));
        player()->change_state(Character_Player_Basic::NORMAL);
    }
    const Dictionary row = data().Mission_Data->All_Intelligence_Data.get("N1").as_dictionary();
    // Threat_Level is added to the record at the press. Finding it in the row would mean that the
    // press had worked on the catalogue's own dictionary.
    EXPECT_FALSE(row.has("Threat_Level"));
}

TEST_F(BoardTest, ConfirmWithoutAPressOrWithoutThePlayerKeepsTheBoard) {
    unlock_areas(true, true, true, true);
    ASSERT_NE(open(), nullptr);
    // Nothing has been pressed yet, so there is no record to hand over and the board has to stay
    // open.
    board()->choose_intelligence();
    run_frames(1);
    ASSERT_NE(board(), nullptr);
    list().front()->click();
    // Kept so the board can be given its player back at the end of the test.
    const ObjectId player_id = board()->Player;
    // A freed player's id resolves to null, as this one does.
    board()->Player = ObjectId{};
    board()->choose_intelligence();
    run_frames(1);
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(log().count("准备出发"), 0);
    EXPECT_TRUE(global().in_UI);
    // Global still holds the teaching mission it had at the base: the refused confirm must not
    // have set a record before it noticed the missing player.
    EXPECT_EQ(global().Current_Intelligence.get("Mission_Type"), Variant("Teach_Mission"));
    // Restored before the fixture is torn down, so the board is not left without its player.
    board()->Player = player_id;
}

TEST_F(BoardTest, AfterTheExitThePlayerCanInteractAgainAndTheCameraFollows) {
    unlock_areas(true, true, true, true);
    ASSERT_NE(open(), nullptr);
    // What an open board takes from the player: movement, the camera and the backpack. Each has to
    // be given back on closing, which the checks after the exit cover.
    EXPECT_EQ(player()->state, Character_Player_Basic::DISABLE);
    EXPECT_TRUE(player()->Lock_Camera);
    EXPECT_FALSE(player()->Backpack_Available);
    auto* exit = board()->get_node_as<Button_Normal>("Detail_Panel/Exit_Button");
    exit->joypad_pressed();
    // The button plays its press before it acts, so a single frame would be too early to look for
    // the closed board.
    run_frames(BUTTON_FRAMES);
    ASSERT_EQ(board(), nullptr);
    EXPECT_EQ(player()->state, Character_Player_Basic::NORMAL);
    EXPECT_FALSE(player()->Lock_Camera);
    EXPECT_TRUE(player()->WeaponAvailable);
    EXPECT_TRUE(player()->Backpack_Available);
    EXPECT_FALSE(global().in_UI);
    EXPECT_FALSE(base_helicopter()->UI_is_Showed);

    // The camera leans toward the aim again.
    auto* camera = dynamic_cast<Player_Camera*>(player()->Player_Camera);
    ASSERT_NE(camera, nullptr);
    // Near the right edge and then near the left one. The camera's x has to become smaller, which
    // it would not if it were still locked.
    ff::test::push_mouse_motion(1270, 360);
    run_frames(2);
    const double leaning = camera->get_position().x;
    ff::test::push_mouse_motion(10, 360);
    run_frames(2);
    EXPECT_LT(camera->get_position().x, leaning);

    // Walking up to the helicopter offers it again, and interacting opens a new board.
    player()->set_global_position(base_helicopter()->get_global_position() + Vector2{2000, 0});
    // Gives the physics time to notice that the player has left, so that coming back counts as a
    // new approach.
    run_frames(3);
    player()->set_global_position(base_helicopter()->get_global_position());
    run_frames(3);
    // The helicopter is stored by its instance id, so that is what is compared.
    EXPECT_EQ(player()->Interact_Body, base_helicopter()->get_instance_id());
    // Goes through the player's own interaction and not straight to the helicopter, which proves
    // that the player is able to interact again.
    player()->interact_pressed();
    run_frames(2);
    ASSERT_NE(board(), nullptr);

    // The cancel action closes it the same way.
    global().ESC_pressed();
    // One frame is enough here, as no button animation has to finish first.
    run_frames(1);
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(player()->state, Character_Player_Basic::NORMAL);
    EXPECT_FALSE(player()->Lock_Camera);
    EXPECT_FALSE(global().in_UI);
    EXPECT_FALSE(base_helicopter()->UI_is_Showed);
}

TEST_F(BoardTest, TheHelicopterOpensOneBoardAndAnUnavailableOneNone) {
    Helicopter* heli = base_helicopter();
    // An unavailable helicopter has to refuse before it touches anything: the player stays normal
    // and nothing is marked as shown.
    heli->is_Available = false;
    heli->interact(player());
    run_frames(2);
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(player()->state, Character_Player_Basic::NORMAL);
    EXPECT_FALSE(heli->UI_is_Showed);
    heli->is_Available = true;
    ASSERT_NE(open(), nullptr);
    heli->interact(player());
    run_frames(2);
    // The second interaction must be ignored while the board is up. The log is not cleared in
    // between, so this counts both attempts.
    EXPECT_EQ(log().count("选择任务界面已显示"), 1);
    int boards = 0;
    // Counts by type and not by name, because a second board under the same parent could carry
    // another name.
    for (Node* n : player()->get_node("UI")->get_children()) boards += dynamic_cast<Mission_Selection_UI*>(n) ? 1 : 0;
    EXPECT_EQ(boards, 1);
}

TEST_F(BoardTest, APadPressesTheFirstButtonMovesWithinTheListAndConfirms) {
    unlock_areas(true, true, true, true);
    // Set before the board opens, because the first button is pressed during the opening if a pad
    // is connected.
    global().Joy_Connected = true;
    ASSERT_NE(open(), nullptr);
    const std::vector<Btn*> all = list();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_TRUE(all[0]->is_Pressed);
    // Already at 0, so moving up changes nothing: the selection stops at the ends and does not
    // wrap.
    global().signal_action_up.emit();
    EXPECT_EQ(board()->Current_Button_Num, 0);
    EXPECT_TRUE(all[0]->is_Pressed);
    // Five steps from 0 go 1, 2, 3 and then stay at 3, the last of four buttons. Moving also
    // presses, so the chosen record follows the selection.
    for (int i = 0; i < 5; ++i) global().signal_action_down.emit();
    EXPECT_EQ(board()->Current_Button_Num, 3);
    EXPECT_TRUE(all[3]->is_Pressed);
    EXPECT_FALSE(all[0]->is_Pressed);
    EXPECT_EQ(chosen().get("Map_Area"), Variant("Mountain"));
    // With a button pressed, the interact action does the work of the confirm button.
    global().signal_action_interact.emit();
    run_frames(1);
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(global().Current_Intelligence.get("Map_Area"), Variant("Mountain"));
}

TEST_F(BoardTest, APadPressAtOpenLeavesADisabledFirstButton) {
    // The Jungle's button is first in the list, so this locks the one the pad would press at the
    // opening.
    unlock_areas(false, true, true, true);
    global().Joy_Connected = true;
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(list().front()->is_Pressed);
    // The press does not pass on to the next open button either, so nothing is chosen until the
    // pad moves.
    EXPECT_FALSE(board()->has_Chosen_Intelligence);
}

TEST_F(BoardTest, ViewModeShowsGlobalsMissionAndRegistersNothing) {
    // Created straight from the registry, without the helicopter and without a player being set on
    // it.
    auto* view = SceneRegistry::get().instance_as<Mission_Selection_UI>(
        "UI/Game_UI/Mission_Selection_UI/Mission_Selection_UI");
    ASSERT_NE(view, nullptr);
    // Set before the node enters the tree, so the mode is known when the board gets ready: no list
    // is built and Global is not told about an open screen.
    view->View_Mode = true;
    // Put into a known state first, so the check below shows that the view left it alone.
    global().in_UI = false;
    root()->add_child(view);
    run_frames(2);
    EXPECT_TRUE(view->buttons().empty());
    EXPECT_FALSE(global().in_UI);
    Button_Normal* update = view->confirm_button();
    EXPECT_EQ(update->Text_1, "K更新");
    // The teaching mission shows nothing, yet the button is usable.
    view->update_intelligence();
    EXPECT_TRUE(view->Current_Intelligence.is_nil());
    // In this mode the button asks for an update and does not confirm a choice, so it must work
    // without a record.
    EXPECT_FALSE(update->is_Disabled);
    Dictionary host = data().Mission_Data->get_template("Jungle").as_dictionary();
    // The template lacks a usable level and length. Both are filled in so that Global accepts the
    // record.
    host.set("Threat_Level", 3);
    host.set("Total_Map_Length", 1);
    global().set_intelligence(host);
    // The view does not follow Global by itself in this test: it is asked again after the record
    // has changed.
    view->update_intelligence();
    EXPECT_EQ(view->get_node_as<Label>("Detail_Panel/Title")->get_text(), host.get("Title").as_string());
    EXPECT_EQ(view->get_node_as<Label>("Detail_Panel/Threat_Level")->get_text(), "3");
}

}  // namespace
}  // namespace ff::game::test
