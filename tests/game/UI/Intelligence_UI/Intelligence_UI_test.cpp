// The intelligence screen's showcases and dossier: what each lists from
// GameData's own lists, what a removal changes, what the dossier reads for
// each kind of record, and closing.
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/Maps/Global.h"
#include "game/UI/Intelligence_UI/Enemy_Icon.h"
#include "game/UI/Intelligence_UI/Mission_Progress_Mark.h"
#include "game/UI/Intelligence_UI/Task_Info_Label.h"
#include "tests/game/UI/Intelligence_UI/Intelligence_Fixture.h"

namespace ff::game::test {

// Adds readers for the parts of the dossier to the shared fixture. Paths are relative to file().
// Apart from part(), which returns null for a missing node, the readers use the result of a cast
// at once, so a path handed to them must lead to an existing node of the type they cast to.
class DossierTest : public IntelligenceTest {
protected:
    Node* part(const char* path) { return file()->get_node_or_null(path); }
    // Reads the node's own flag with is_visible, not is_visible_in_tree, so a hidden parent does
    // not show up here. Name the node whose flag the dossier switches.
    bool shown(const char* path) { return dynamic_cast<CanvasItem*>(part(path))->is_visible(); }
    String text(const char* path) { return dynamic_cast<Label*>(part(path))->get_text(); }
    // Compares the texture the node holds with what load_texture returns for the path now, so it
    // relies on two loads of one path comparing equal. It checks which picture was set, not its
    // pixels.
    bool picture_is(const char* path, const char* game_path) {
        return dynamic_cast<TextureRect*>(part(path))->get_texture() == load_texture(game_path);
    }
    // Keeps the order of the children, which the dossier test compares, and passes over children
    // that are not a Task_Info_Label.
    std::vector<String> trait_titles() {
        std::vector<String> out;
        for (Node* n : part("Enemy_Block/Trait_List")->get_children())
            if (auto* l = dynamic_cast<Task_Info_Label*>(n)) out.push_back(l->title());
        return out;
    }
};

namespace {

using ShowcaseTest = IntelligenceTest;

// The list holds only the text of each item's kind, so two items of one kind cannot be told apart
// in it. Removing a button therefore erases the first equal text, whichever of the twins was
// given.
TEST_F(ShowcaseTest, RemovingAnItemTakesTheFirstTextOfItsKindAndTheLastShowsTheEmptySlot) {
    data().Intelligence_New_List = Array{"Intelligence", "Intelligence_Key", "Intelligence_Main", "Intelligence_Key"};
    ASSERT_NE(open_screen(), nullptr);
    Intelligence_Showcase* showcase = screen()->new_showcase();
    ASSERT_EQ(items().size(), 4u);
    // This is the second key button, yet the text at index 1 goes and the one at index 3 stays:
    // Intelligence, Key, Main, Key becomes Intelligence, Main, Key.
    showcase->remove_intelligence(items()[3]);
    EXPECT_EQ(data().Intelligence_New_List, (Array{"Intelligence", "Intelligence_Main", "Intelligence_Key"}));
    while (!items().empty() && !items()[0]->is_Empty) showcase->remove_intelligence(items()[0]);
    // The loop asks items() again on every pass because a removal changes the buttons. It stops on
    // is_Empty, since the placeholder that follows the last item would otherwise keep it running.
    EXPECT_TRUE(data().Intelligence_New_List.empty());
    ASSERT_EQ(items().size(), 1u);
    EXPECT_TRUE(items()[0]->is_Empty);
}

// An unknown text costs the item its button but not its place in the saved list. Here the list has
// two texts and one button, so a button's position is not a safe index into the list.
TEST_F(ShowcaseTest, AnUnknownItemTextGetsNoButtonAndStaysInTheList) {
    data().Intelligence_New_List = Array{"Intelligence_Gold", "Intelligence"};
    ASSERT_NE(open_screen(), nullptr);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0]->Intelligence_Type, Btn::Normal);
    EXPECT_EQ(log().count("未知的情报物品，不显示：Intelligence_Gold"), 1);
    EXPECT_EQ(data().Intelligence_New_List.size(), 2);
}

// Held missions come from two lists, with the main entries in front. N99 and S9 stand for saved
// indexes without a usable record: both are passed over, and the valid entries behind them must
// still appear.
TEST_F(ShowcaseTest, HeldMissionsListMainEntriesFirstUnlockedAndSkipAnUnknownCard) {
    data().Intelligence_Unlocked_List =
        Array{Dictionary{{"Mission_Index", "N99"}}, Dictionary{{"Mission_Index", "N1"}, {"Enemy_CF_Index", ""}}};
    data().Current_Unlocked_Main_Mission_List =
        Array{Dictionary{{"Mission_Index", "M0"}, {"Current_Step", 0}, {"Intelligence_Found_Amount", 0}}};
    data().Sundries_List = Array{"S9", "S0"};
    ASSERT_NE(open_screen(), nullptr);
    ASSERT_EQ(held().size(), 2u);
    EXPECT_EQ(held()[0]->Intelligence_Information.get("Index"), Variant("M0"));
    EXPECT_EQ(held()[1]->Intelligence_Information.get("Index"), Variant("N1"));
    // N1 is second in Intelligence_Unlocked_List and also second among the held buttons, so 1 fits
    // either way of counting.
    EXPECT_EQ(held()[1]->Intelligence_Num, 1);
    for (Btn* b : held()) {
        EXPECT_FALSE(b->is_Locked);
        EXPECT_FALSE(b->is_disabled);
    }
    // Exactly one line, so building the showcase must not look up or report the same missing
    // mission twice.
    EXPECT_EQ(log().count("找不到当前任务此任务信息 N99"), 1);
    ASSERT_EQ(sundries().size(), 1u);
    EXPECT_EQ(sundries()[0]->Intelligence_Information.get("Index"), Variant("S0"));
}

// Checks identity with same_ref, because an equal copy would look right on opening and then drift
// apart. Sharing the array is what lets a removal through a showcase reach the game data without
// being written back.
TEST_F(ShowcaseTest, TheShowcasesShowGameDatasOwnLists) {
    ASSERT_NE(open_screen(), nullptr);
    EXPECT_TRUE(screen()->new_showcase()->Intelligence_information_List.same_ref(data().Intelligence_New_List));
    EXPECT_TRUE(screen()->view_showcase()->Intelligence_information_List.same_ref(data().Intelligence_Unlocked_List));
    EXPECT_TRUE(screen()->view_showcase()->Main_Mission_information_List.same_ref(
        data().Current_Unlocked_Main_Mission_List));
    EXPECT_TRUE(screen()->sundries_showcase()->Intelligence_information_List.same_ref(data().Sundries_List));
}

TEST_F(ShowcaseTest, ClosingWithoutACommandPostLogsFreesTheScreenAndGivesTheInputBack) {
    ASSERT_NE(open_screen(), nullptr);
    EXPECT_TRUE(global().in_UI);
    screen()->exit_button()->joypad_pressed();
    // The screen is not expected to be gone right after the press, so the test polls until the
    // fixture finds none. The input flag is read only after that.
    ASSERT_TRUE(run_until([&] { return screen() == nullptr; }, 30));
    EXPECT_FALSE(global().in_UI);
    EXPECT_EQ(log().count("没有可以返回的指挥部界面，情报界面直接关闭"), 1);
}

TEST_F(DossierTest, ACardWithAFeatureAndTraitsReadsSetOnePhotosAreaKindsAndLabelsInOrder) {
    // Takes whichever feature comes first in the data, so the test does not depend on a feature's
    // name.
    const String feature = data().All_Enemy_Combat_Features.keys()[0].as_string();
    const Dictionary features = data().All_Enemy_Combat_Features.get(feature).as_dictionary();
    // The three flags are set so that each yields a label: night and no-fly do so when true, hotel
    // cover when false.
    data().Intelligence_Unlocked_List = Array{Dictionary{{"Mission_Index", "N1"},
                                                         {"Enemy_CF_Index", feature},
                                                         {"Enemy_List", Array{"Enemy_Rat", "Enemy_Wolf"}},
                                                         {"is_Night", true},
                                                         {"NoFly_Zone", true},
                                                         {"Hotel_Cover", false}}};
    ASSERT_NE(open_screen(), nullptr);
    held()[0]->click();
    // Expected texts and photo paths are read from the mission's own row, so editing the mission
    // data does not break the test.
    const Dictionary row = data().Mission_Data->get_record("N1").as_dictionary();
    EXPECT_TRUE(file()->is_visible());
    EXPECT_FALSE(opener()->is_visible());
    EXPECT_TRUE(held()[0]->is_Pressed);
    EXPECT_TRUE(picture_is("File_Picture_1", Intelligence_File_UI::FILE01_2));
    EXPECT_TRUE(picture_is("File_Picture_2", Intelligence_File_UI::FILE01_3));
    EXPECT_TRUE(picture_is("Photo_1", row.get("Intelligence_Photos_1_Path").as_string().c_str()));
    EXPECT_TRUE(picture_is("Photo_2", row.get("Intelligence_Photos_2_Path").as_string().c_str()));
    EXPECT_EQ(text("Title"), row.get("Title").as_string());
    EXPECT_EQ(text("Area_Block/Area_Label"), area_label_key(row.get("Map_Area")));
    ASSERT_EQ(part("Enemy_Block/Enemy_List")->get_child_count(), 2);
    const String rat_icon = data().All_Enemy_Data.get("Enemy_Rat").as_dictionary().get("Icon").as_string();
    // Enemy_Rat is first in Enemy_List, so its icon must be child 0; the icons follow the order of
    // the card.
    EXPECT_EQ(dynamic_cast<Enemy_Icon*>(part("Enemy_Block/Enemy_List")->get_child(0))->Icon_Path, rat_icon);
    // The two fallback labels must give way, since this card has both enemies and a feature. The
    // main entry at step one checks the opposite case.
    EXPECT_FALSE(shown("Enemy_Block/No_Enemy_Label"));
    EXPECT_FALSE(shown("Enemy_Block/No_Feature_Label"));
    // The order is part of the check: feature name first, then night, no-fly and hotel cover.
    EXPECT_EQ(trait_titles(), (std::vector<String>{features.get("Name").as_string(), "K_Night_Operation",
                                                   "K_NoFly_Zone", "K_No_Hotel_Cover"}));
    EXPECT_EQ(text("Influence_Block/Influence_Title"), "K_Influence");
    EXPECT_EQ(text("Influence_Block/Influence_Text"), row.get("Influence").as_string());
}

// Three marks are drawn whatever the step, and Current_Step says how many are filled. The three
// found cards must not affect that count, and they must not disable the button.
TEST_F(DossierTest, AMainEntryAtStepOneOfThreeFillsOneMarkAndIsNotLocked) {
    data().Current_Unlocked_Main_Mission_List =
        Array{Dictionary{{"Mission_Index", "M0"}, {"Current_Step", 1}, {"Intelligence_Found_Amount", 3}}};
    ASSERT_NE(open_screen(), nullptr);
    ASSERT_FALSE(held()[0]->is_disabled);
    held()[0]->click();
    Node* marks = part("Influence_Block/Progress_Marks");
    ASSERT_EQ(marks->get_child_count(), 3);
    int filled = 0;
    // Adds is_Filled as 0 or 1, so the sum is the number of filled marks.
    for (Node* n : marks->get_children()) filled += dynamic_cast<Mission_Progress_Mark*>(n)->is_Filled;
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(text("Influence_Block/Influence_Title"), "K_Mission_Progress");
    EXPECT_FALSE(shown("Influence_Block/Influence_Text"));
    // The entry carries no enemy list and no feature, so both fallback labels have to show.
    EXPECT_TRUE(shown("Enemy_Block/No_Enemy_Label"));
    EXPECT_TRUE(shown("Enemy_Block/No_Feature_Label"));
}

// The step is the text "2", not the number. If it were converted, two marks would be filled; it
// must count as 0 and leave them all empty.
TEST_F(DossierTest, AStepThatIsNotANumberCountsAsNoneWithALogLine) {
    data().Current_Unlocked_Main_Mission_List =
        Array{Dictionary{{"Mission_Index", "M0"}, {"Current_Step", "2"}, {"Intelligence_Found_Amount", 0}}};
    ASSERT_NE(open_screen(), nullptr);
    held()[0]->click();
    for (Node* n : part("Influence_Block/Progress_Marks")->get_children())
        EXPECT_FALSE(dynamic_cast<Mission_Progress_Mark*>(n)->is_Filled);
    // At least one line is enough, as the count may be read more than once while the dossier is
    // built.
    EXPECT_GE(log().count("主线任务记录的计数不是整数，按0处理：Current_Step"), 1);
}

// A sundry uses the second set of file pictures and has no mission details, so whole blocks are
// hidden instead of being filled with fallback texts.
TEST_F(DossierTest, ACollectibleSundryReadsSetTwoWithoutAreaInfluenceOrEnemies) {
    data().Sundries_List = Array{"S0"};
    ASSERT_NE(open_screen(), nullptr);
    sundries()[0]->click();
    const Dictionary row = data().Mission_Data->get_record("S0").as_dictionary();
    EXPECT_TRUE(file()->is_visible());
    EXPECT_TRUE(picture_is("File_Picture_1", Intelligence_File_UI::FILE02_2));
    EXPECT_TRUE(picture_is("File_Picture_2", Intelligence_File_UI::FILE02_3));
    EXPECT_TRUE(picture_is("Photo_2", row.get("Intelligence_Photos_2_Path").as_string().c_str()));
    EXPECT_EQ(text("Introduction"), row.get("Mission_Introduction").as_string());
    for (const char* block : {"Area_Block", "Influence_Block", "Enemy_Block"}) EXPECT_FALSE(shown(block)) << block;
}

}  // namespace
}  // namespace ff::game::test
