// The house at the base: the hand-over in the doorway, the locker between
// the backpack and the save, the wardrobe, and the screen's pages.
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/BaseButton.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/Shop_UI/Dialogue_Options_Button.h"
#include "tests/game/Building/House_Fixture.h"

namespace ff::game::test {
namespace {

// Drives the house and its screen as a player would, through cells, buttons and the doorway's
// area, and compares the saved data with what the cells show. A locker move has to keep three
// sides in step: the backpack's fields, the screen's own cells and the entries of
// Locker_Prop_List. Tests of the screen open it first and then a page; data written by hand is in
// place before that, or is followed by update_backpack_prop(). The doorway test works without the
// screen, and the last test goes through a save record instead.
TEST_F(HouseTest, ANewGamesLockerShowsItsChipsAndAPropGoesOverAndBackWhole) {
    ASSERT_NE(open_screen(), nullptr);
    EXPECT_EQ(screen->Mode, House_UI::Menu);
    ASSERT_EQ(screen->Backpack_Field_List.size(), size_t(BackpackUI::FIELD_COUNT));
    screen->open_locker_UI();
    EXPECT_EQ(screen->Mode, House_UI::Locker_UI);
    EXPECT_EQ(locker(0)->Prop_Data_Index, "S3");
    EXPECT_EQ(locker(0)->Prop_HP, 1);
    EXPECT_FALSE(locker(1)->is_full());
    // Three gems are one resource slot of 3: they come back as 3, not as one.
    put(2, "R3", 3);
    // put() fills a backpack field while the screen is already open, so the screen's own cells
    // must be refreshed before own(2) can be pressed.
    screen->update_backpack_prop();
    screen->transfer(own(2));
    EXPECT_FALSE(field(2)->Status);
    EXPECT_FALSE(own(2)->is_full());
    // Cell 0 already holds S3, so the gems land in the first free cell, 1, and their entry goes
    // behind S3's in the list.
    EXPECT_EQ(locker(1)->Prop_Data_Index, "R3");
    EXPECT_EQ(data().Locker_Prop_List, locker_entries({{"S3", 1}, {"R3", 3}}));
    screen->transfer(locker(1));
    EXPECT_FALSE(locker(1)->is_full());
    EXPECT_EQ(data().Locker_Prop_List, locker_entries({{"S3", 1}}));
    // Coming back, the gems take the first free field, 0, and not field 2 where they started.
    ASSERT_TRUE(field(0)->Status);
    EXPECT_EQ(field(0)->Prop_Data_Index, "R3");
    EXPECT_EQ(field(0)->Prop_HP, 3);
    EXPECT_EQ(own(0)->Prop_HP, 3);
}

TEST_F(HouseTest, OfTwoEntriesOfOneIndexTheOneWithTheCellsPointsLeaves) {
    // Both entries have the index S1, so a removal that looked at the index alone would take the
    // first. Cell 1 shows 2 points, so the entry with 2 has to go and the one with 1 has to stay.
    data().Locker_Prop_List = locker_entries({{"S1", 1}, {"S1", 2}});
    ASSERT_NE(open_screen(), nullptr);
    screen->open_locker_UI();
    screen->transfer(locker(1));
    EXPECT_EQ(data().Locker_Prop_List, locker_entries({{"S1", 1}}));
    EXPECT_EQ(field(0)->Prop_HP, 2);
    // The gap stays until the screen opens again.
    EXPECT_TRUE(locker(0)->is_full());
    EXPECT_FALSE(locker(1)->is_full());
}

TEST_F(HouseTest, AFullSideRefusesAndNothingMoves) {
    Array full;
    for (int i = 0; i < House_UI::LOCKER_FIELDS; ++i)
        full.push_back(Dictionary{{"Prop_Index", "S3"}, {"Prop_HP", 1}});
    data().Locker_Prop_List = full;
    // Both sides are filled before the screen opens, so neither direction has a free place.
    for (int n = 0; n < BackpackUI::FIELD_COUNT; ++n) put(n, "S1", 1);
    ASSERT_NE(open_screen(), nullptr);
    screen->open_locker_UI();
    // own(4) is refused by the full locker, locker(3) by the full backpack.
    for (WS_Prop_Field* pressed : {own(4), locker(3)}) {
        // Cleared for each press, or the first refusal's notice would satisfy the check for the
        // second.
        notices.clear();
        screen->transfer(pressed);
        EXPECT_TRUE(noticed("K_Space_not_Enough", "Red"));
        EXPECT_TRUE(pressed->is_full());
        EXPECT_EQ(data().Locker_Prop_List.size(), House_UI::LOCKER_FIELDS);
        EXPECT_TRUE(field(4)->Status);
        EXPECT_EQ(field(4)->Prop_Data_Index, "S1");
    }
}

TEST_F(HouseTest, TheDoorwayHandsOverWhatTheOwnPlayerCarriesAndShowsTheStock) {
    auto* panel = house()->get_node_as<Resources_Amount_UI>("Resources_UI/Resources_Amount_UI");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->is_visible());
    const int diamonds = data().Diamond;
    // Nothing carried: the stock shows, nothing is recovered.
    house()->_on_House_Area_body_entered(player());
    EXPECT_TRUE(panel->is_visible());
    EXPECT_FALSE(noticed("K_Resource_Recovered", "Yellow"));
    EXPECT_EQ(panel->shown("Diamond_Label"), std::to_string(diamonds));
    // A client's character hands over on the host, not here.
    put(1, "R3", 2);
    // The same character with the same load enters twice, with the flag as the one difference. The
    // refused visit must leave the gems in the field, because the next visit counts on them: 2
    // gems make diamonds + 2.
    player()->is_Client_Character = true;
    house()->_on_House_Area_body_entered(player());
    EXPECT_TRUE(field(1)->Status);
    EXPECT_EQ(data().Diamond, diamonds);
    player()->is_Client_Character = false;
    house()->_on_House_Area_body_entered(player());
    EXPECT_FALSE(field(1)->Status);
    EXPECT_EQ(data().Diamond, diamonds + 2);
    EXPECT_TRUE(noticed("K_Resource_Recovered", "Yellow"));
    EXPECT_EQ(panel->shown("Diamond_Label"), std::to_string(diamonds + 2));
    house()->_on_House_Area_body_exited(player());
    // The panel outlives the exit by SHOW_SECONDS. The time is turned into frames at 60 a second,
    // and 3 more make up for the truncation by int().
    run_frames(int(House::SHOW_SECONDS * 60) + 3);
    EXPECT_FALSE(panel->is_visible());
}

TEST_F(HouseTest, TheSkinInUseIsTheOnlyYellowCardAndChoosingMovesIt) {
    ASSERT_NE(open_screen(), nullptr);
    screen->open_change_skin_UI();
    ASSERT_EQ(screen->Skin_Button_List.size(), size_t(data().All_Skins.size()));
    // Gathers the index of every yellow card, so that two yellow cards, or none, fail the
    // comparison as surely as the wrong one.
    auto yellow = [&] {
        std::vector<int> out;
        for (Skin_Choose_Button* card : screen->Skin_Button_List)
            if (card->get_node_as<Control>("Frame")->get_self_modulate() == Skin_Choose_Button::IN_USE)
                out.push_back(card->Skin_Index);
        return out;
    };
    EXPECT_EQ(yellow(), std::vector<int>{0});
    screen->Skin_Button_List[2]->get_node_as<BaseButton>("Button")->signal_pressed.emit();
    EXPECT_EQ(data().Current_Skin_Index, 2);
    EXPECT_EQ(yellow(), std::vector<int>{2});
    EXPECT_EQ(screen->Skin_Button_List[0]->get_node_as<Control>("Frame")->get_self_modulate(),
              Skin_Choose_Button::NOT_IN_USE);
}

TEST_F(HouseTest, CancelStepsBackAPageAndClosesOnTheMenu) {
    ASSERT_NE(open_screen(), nullptr);
    // Opening the screen takes the house and disables the player; both must be undone when it
    // closes, as checked at the end.
    EXPECT_FALSE(house()->is_Available);
    EXPECT_EQ(player()->state, Character_Player_Basic::DISABLE);
    // A second user is told the house is taken.
    house()->interact(player());
    EXPECT_TRUE(noticed("K_IP_Unavailable", "Red"));
    screen->get_node_as<Dialogue_Options_Button>("Menu/Option_List/Locker_Option")
        ->signal_button_pressed.emit();
    EXPECT_EQ(screen->Mode, House_UI::Locker_UI);
    global().quit_current_UI();
    run_frames(1);
    // The first cancel changes the page of the same screen object; it neither closes the screen
    // nor builds a new one.
    ASSERT_EQ(object_cast<House_UI>(player()->UI->Current_Shop), screen);
    EXPECT_EQ(screen->Mode, House_UI::Menu);
    EXPECT_TRUE(screen->get_node_as<Control>("Menu")->is_visible());
    EXPECT_FALSE(screen->get_node_as<Control>("Locker_Page")->is_visible());
    EXPECT_TRUE(global().in_UI);
    global().quit_current_UI();
    run_frames(1);
    EXPECT_EQ(object_cast<Node>(player()->UI->Current_Shop), nullptr);
    EXPECT_FALSE(global().in_UI);
    EXPECT_TRUE(house()->is_Available);
    EXPECT_EQ(player()->state, Character_Player_Basic::NORMAL);
    // One line for the two cancels: stepping back to the menu must not log a departure.
    EXPECT_EQ(log().count("退出房屋"), 1);
}

TEST_F(HouseTest, ASavedLockerKeepsItsGoodEntriesAndSkipsTheRestWithALog) {
    // Seven entries, of which the first and the last are good. The five between them fail for an
    // unknown index, 0 points, points held as the float 1.0 and not as an integer, no index, and
    // being a string where a dictionary belongs. The log must count each of them.
    const Array saved{Dictionary{{"Prop_Index", "S1"}, {"Prop_HP", 2}},
                      Dictionary{{"Prop_Index", "X99"}, {"Prop_HP", 1}},
                      Dictionary{{"Prop_Index", "S1"}, {"Prop_HP", 0}},
                      Dictionary{{"Prop_Index", "S1"}, {"Prop_HP", 1.0}},
                      Dictionary{{"Prop_HP", 1}},
                      "S3",
                      Dictionary{{"Prop_Index", "R3"}, {"Prop_HP", 3}}};
    // The record is a copy of Save_Data, so that has to be filled first; the bad list then goes
    // into the copy alone.
    data().get_save_date();
    Dictionary record = data().Save_Data.duplicate(true);
    record.set("Locker_Prop_List", saved);
    load(record);
    EXPECT_EQ(data().Locker_Prop_List, locker_entries({{"S1", 2}, {"R3", 3}}));
    EXPECT_EQ(log().count("存档条目无效，已丢弃：Locker_Prop_List"), 5);
}

}  // namespace
}  // namespace ff::game::test
