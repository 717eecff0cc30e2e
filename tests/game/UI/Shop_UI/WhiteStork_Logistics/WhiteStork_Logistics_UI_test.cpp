// The stork's parcel window on the real player's display: freight by the
// day's factor, moving props between the grids, sending them as parcel
// records, refusals and cancelling.
#include "engine/ui/Label.h"
#include "game/Dialogue/Dialog_Box.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/UI/Prop_Description_UI.h"
#include "tests/game/UI/Shop_UI/WhiteStork_Logistics/Logistics_Fixture.h"

namespace ff::game::test {
namespace {

// Builds a record in the same shape as an entry of Delivery_Prop_List, so a test can compare the
// whole list with ==. That one comparison covers the order of the records, their count and all
// three fields.
Dictionary parcel(const char* index, int hp, int number) {
    return Dictionary{{"Prop_Index", index}, {"Prop_HP", hp}, {"Delivery_Num", number}};
}

// A missing label gives "(none)" instead of a null dereference, so a wrong path shows up as a
// readable text mismatch.
String label_text(const Control* window, const char* path) {
    auto* label = window->get_node_as<Label>(path);
    return label ? label->get_text() : String("(none)");
}

TEST_F(LogisticsTest, FreightIsThirtyTimesTheDaysFactorWithHalvesAwayFromZero) {
    // The factors 0.95 and 1.25 are the rounding cases: 30 x 0.95 is 28.5 and must give 29, and 30
    // x 1.25 is 37.5 and must give 38. Cutting off the fraction would give 28 and 37.
    const struct {
        double factor;
        int freight;
    } cases[] = {{1.5, 45}, {1.0, 30}, {0.95, 29}, {1.25, 38}, {0.4, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        // The factor is set before the window opens, and each round opens a window of its own, so
        // Freight is always checked against the factor of its own round.
        game_data().Express_Price_Fix = c.factor;
        for (int n = 0; n < 3; ++n) put(n, "S3", 1);
        ASSERT_NE(open_window(), nullptr);
        EXPECT_EQ(window->Freight, c.freight);
        for (int n = 0; n < 3; ++n) press_field(own(n));
        // Rounding happens per parcel and the sum follows. At 0.95 three parcels cost 3 x 29 = 87,
        // whereas rounding the sum of 85.5 would give 86.
        EXPECT_EQ(window->Total_Freight, 3 * c.freight);
        EXPECT_EQ(label_text(window, "Body/Total_Freight"), std::to_string(3 * c.freight));
        // The window closes and gets two frames before its keeper is freed. Clearing the pointer
        // afterwards keeps the fixture from holding a freed keeper when the next round opens a
        // window.
        window->quit();
        run_frames(2);
        keeper->free();
        keeper = nullptr;
    }
}

TEST_F(LogisticsTest, APropSentOverAndBackReturnsToItsOwnSlotAndTheBackpackIsUntouched) {
    game_data().Express_Price_Fix = 1.5;
    put(2, "S3", 1);
    put(5, "R1", 3);
    ASSERT_NE(open_window(), nullptr);
    EXPECT_EQ(label_text(window, "Body/Money"), std::to_string(game_data().Money));
    // Slot 5 is pressed before slot 2, so a shipping list in press order differs from one in slot
    // order: field 0 must hold the R1 from slot 5 and field 1 the S3 from slot 2.
    press_field(own(5));
    press_field(own(2));
    EXPECT_EQ(window->Total_Freight, 90);
    EXPECT_FALSE(own(5)->is_full());
    EXPECT_EQ(shipping(0)->Prop_Data_Index, "R1");
    // A shipping field keeps the number of the backpack slot its prop came from. The return press
    // further down is checked against that number.
    EXPECT_EQ(shipping(0)->Backpack_Num, 5);
    EXPECT_EQ(shipping(1)->Backpack_Num, 2);
    // Back from the first shipping field: to slot 5, not to the first empty one.
    press_field(shipping(0));
    EXPECT_FALSE(shipping(0)->is_full());
    EXPECT_TRUE(own(5)->is_full());
    // The points travel with the prop: the 3 given to slot 5 must still be there after the way
    // over and back.
    EXPECT_EQ(own(5)->Prop_HP, 3);
    EXPECT_FALSE(own(0)->is_full());
    EXPECT_EQ(window->Total_Freight, 45);
    EXPECT_EQ(label_text(window, "Body/Total_Freight"), "45");
    // A press on an empty field moves nothing.
    press_field(shipping(0));
    press_field(own(0));
    EXPECT_EQ(window->Total_Freight, 45);
    // Moves between the grids leave the real backpack alone. Both slots stay occupied, even slot
    // 2, whose prop still lies in the shipping grid at this point.
    EXPECT_TRUE(slot(2)->Status);
    EXPECT_TRUE(slot(5)->Status);
}

TEST_F(LogisticsTest, SendingSlotsFourAndSevenEmptiesExactlyThoseAndRecordsThemInOrder) {
    game_data().Express_Price_Fix = 1.5;
    const int money = game_data().Money;
    put(1, "S3", 1);
    put(4, "R1", 2);
    put(7, "W7", 4);
    ASSERT_NE(open_window(), nullptr);
    // Slot 7 goes first on purpose: the records must follow the order of the presses and not of
    // the slots, so W7 becomes parcel 1 and R1 parcel 2.
    press_field(own(7));
    press_field(own(4));
    int ends = 0;
    keeper->signal_after_conversation.connect([&](const String&) { ++ends; });
    // This goes through the real button and not through confirm(), so the wait for the click's
    // animation is part of the path. That is why the loop below polls up to 30 frames instead of
    // running a fixed two.
    click(window->get_node_as<Control>("Body/Confirm_Button"), "Button");
    // The button says it was pressed once its click has played.
    for (int frame = 0; frame < 30 && !window_gone(); ++frame) run_frames(1);
    EXPECT_TRUE(window_gone());
    EXPECT_TRUE(cash_rang());
    EXPECT_EQ(game_data().Delivery_Prop_List, (Array{parcel("W7", 4, 1), parcel("R1", 2, 2)}));
    EXPECT_TRUE(slot(1)->Status);
    EXPECT_FALSE(slot(4)->Status);
    EXPECT_FALSE(slot(7)->Status);
    for (int n : {0, 2, 3, 5, 6, 8}) EXPECT_FALSE(slot(n)->Status) << n;
    // Two parcels at 30 x 1.5 = 45 coins take 90. The prop left in slot 1 adds nothing.
    EXPECT_EQ(game_data().Money, money - 90);
    EXPECT_TRUE(noticed("K_Goods_Delivered", "White"));
    EXPECT_FALSE(global().in_UI);
    EXPECT_EQ(player_->state, Character_Player_Basic::NORMAL);
    // The window is gone by now and must not be read any more. The thanks appear in the keeper's
    // own dialogue bubble, which outlives it.
    auto* bubble = dynamic_cast<NPC_Dialogue_System*>(keeper->Dialogue_System);
    ASSERT_NE(bubble, nullptr);
    auto* thanks = bubble->get_node_as<Label>("Dialog_Box/Label");
    ASSERT_NE(thanks, nullptr);
    EXPECT_TRUE(bubble->get_node_as<CanvasItem>("Dialog_Box")->is_visible());
    EXPECT_EQ(thanks->get_text(), WhiteStork_Logistics_UI::THANKS);
    // The bubble is checked on both sides of this wait: visible with the text before it, hidden
    // once THANKS_SECONDS have passed.
    run_seconds(WhiteStork_Logistics_UI::THANKS_SECONDS);
    EXPECT_FALSE(bubble->get_node_as<CanvasItem>("Dialog_Box")->is_visible());
}

TEST_F(LogisticsTest, ANewParcelIsNumberedPastTheParcelsStillWaiting) {
    // Parcels 1 and 2 were sent, and 1 has since been collected at the base.
    game_data().Delivery_Prop_List = Array{parcel("S3", 1, 2)};
    put(0, "R1", 1);
    ASSERT_NE(open_window(), nullptr);
    press_field(own(0));
    window->confirm();
    run_frames(2);
    // One record waits and its number is 2. Counting the list would number the new parcel 2 again,
    // while going past the highest number gives 3 and keeps the numbers distinct.
    EXPECT_EQ(game_data().Delivery_Prop_List, (Array{parcel("S3", 1, 2), parcel("R1", 1, 3)}));
}

TEST_F(LogisticsTest, OnlyPointsAboveOneShowInAField) {
    put(0, "S3", 1);
    put(1, "R1", 3);
    ASSERT_NE(open_window(), nullptr);
    // Both grids use the same field type, so one lookup serves backpack fields and shipping fields
    // alike.
    auto points = [](WS_Prop_Field* f) { return f->get_node_as<Label>("Points"); };
    EXPECT_FALSE(points(own(0))->is_visible());
    EXPECT_TRUE(points(own(1))->is_visible());
    EXPECT_EQ(points(own(1))->get_text(), "3");
    // The label has to follow the prop: it goes dark on the emptied field and lights up with the
    // same 3 on the shipping field.
    press_field(own(1));
    EXPECT_FALSE(points(own(1))->is_visible());
    EXPECT_TRUE(points(shipping(0))->is_visible());
    EXPECT_EQ(points(shipping(0))->get_text(), "3");
}

TEST_F(LogisticsTest, ShortCoinsAreRefusedInRedAndTheGridsStayForAnotherTry) {
    game_data().Express_Price_Fix = 1.5;
    // With a factor of 1.5 one parcel costs 45, so 40 coins fall just short of a single one.
    game_data().Money = 40;
    put(3, "S3", 1);
    ASSERT_NE(open_window(), nullptr);
    press_field(own(3));
    window->confirm();
    run_frames(2);
    EXPECT_TRUE(noticed("K_Not_Enough_Coins", "Red"));
    EXPECT_FALSE(noticed("K_Goods_Delivered", "White"));
    // A refusal must leave no half-done sending behind: coins, records, the backpack slot, the
    // window and the shipping grid are each checked for being as they were.
    EXPECT_EQ(game_data().Money, 40);
    EXPECT_TRUE(game_data().Delivery_Prop_List.empty());
    EXPECT_TRUE(slot(3)->Status);
    EXPECT_FALSE(window_gone());
    EXPECT_TRUE(shipping(0)->is_full());
    // Taken back, nothing left to pay for: sending does nothing at all.
    press_field(shipping(0));
    // The red notice from the first try is still in the list. Without clearing it the check for
    // silence below could not pass.
    notices.clear();
    window->confirm();
    run_frames(2);
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(window_gone());
    EXPECT_FALSE(cash_rang());
}

TEST_F(LogisticsTest, AFullShippingListRefusesTheNextPropInRed) {
    for (int n = 0; n < 9; ++n) put(n, "S3", 1);
    ASSERT_NE(open_window(), nullptr);
    // This has to hold before the loop starts, since the presses count on that many fields. The
    // constant must also stay at 8 or below, because own(8) is the prop that is meant to be left
    // over.
    ASSERT_EQ(window->Shipping_Field_List.size(), size_t(WhiteStork_Logistics_UI::SHIPPING_FIELDS));
    for (int n = 0; n < WhiteStork_Logistics_UI::SHIPPING_FIELDS; ++n) press_field(own(n));
    EXPECT_TRUE(notices.empty());
    press_field(own(8));
    EXPECT_TRUE(noticed("K_Space_not_Enough", "Red"));
    // The refused prop stays in its own field, and the total still counts just the parcels that
    // found room.
    EXPECT_TRUE(own(8)->is_full());
    EXPECT_EQ(window->Total_Freight, WhiteStork_Logistics_UI::SHIPPING_FIELDS * window->Freight);
}

TEST_F(LogisticsTest, CancellingShipsNothingTakesNothingAndLeavesTheResourcePanelAlone) {
    const int money = game_data().Money;
    put(0, "S3", 1);
    put(6, "R1", 2);
    ASSERT_NE(open_window(), nullptr);
    // The panel's state is noted with the window already open and compared after closing, so the
    // test holds whether the panel was shown or hidden.
    const bool panel_shown = panel()->is_visible();
    press_field(own(0));
    press_field(own(6));
    // Cancelling takes the global escape path, which has to find the open window itself, and not a
    // direct call to the window's quit().
    global().ESC_pressed();
    run_frames(4);
    EXPECT_TRUE(window_gone());
    EXPECT_TRUE(game_data().Delivery_Prop_List.empty());
    EXPECT_EQ(game_data().Money, money);
    // Both props lay in the shipping grid when the window closed. Their slots must still hold
    // them, with the 2 points of slot 6 unchanged.
    EXPECT_TRUE(slot(0)->Status);
    EXPECT_EQ(slot(6)->Prop_HP, 2);
    EXPECT_FALSE(global().in_UI);
    EXPECT_EQ(player_->state, Character_Player_Basic::NORMAL);
    EXPECT_EQ(panel()->is_visible(), panel_shown);
    EXPECT_FALSE(cash_rang());
}

// A spent prop would give a record the base cannot unpack: it stays home,
// and only what travels is paid for.
TEST_F(LogisticsTest, APropThatCannotTravelStaysInTheBackpackAndCostsNothing) {
    const int money = game_data().Money;
    put(0, "W7", 0);
    put(1, "S3", 1);
    ASSERT_NE(open_window(), nullptr);
    // Both fields are pressed alike. The test leaves open where the spent prop is held back and
    // checks the outcome after confirming.
    press_field(own(0));
    press_field(own(1));
    // The price is read before confirm(), because a successful sending closes the window and the
    // pointer may not be used after that.
    const int freight = window->Freight;
    window->confirm();
    run_frames(2);
    // The spent prop takes no number either: S3 was pressed second and is still parcel 1.
    EXPECT_EQ(game_data().Delivery_Prop_List, (Array{parcel("S3", 1, 1)}));
    EXPECT_TRUE(slot(0)->Status);
    EXPECT_FALSE(slot(1)->Status);
    EXPECT_EQ(game_data().Money, money - freight);
    EXPECT_TRUE(log().contains("道具无法寄送，留在背包"));
}

TEST_F(LogisticsTest, RestingOnAFullFieldDescribesItsPropAndTheSendButtonHidesIt) {
    put(0, "S3", 1);
    ASSERT_NE(open_window(), nullptr);
    ASSERT_NE(window->Prop_Description_UI, nullptr);
    own(0)->get_node_as<BaseButton>("Button")->signal_mouse_entered.emit();
    // The wait covers the delay before the description and the growing of the icon, with 0.1 s to
    // spare, so both have finished when they are checked.
    run_seconds(WS_Prop_Field::DESCRIPTION_DELAY + WS_Prop_Field::ICON_TWEEN_SECONDS + 0.1);
    EXPECT_TRUE(window->Prop_Description_UI->is_Showed);
    EXPECT_NEAR(own(0)->get_node_as<Control>("Icon")->get_scale().x, WS_Prop_Field::ICON_GROWN, 1e-6);
    // The pointer enters the send button without a mouse_exited from the field, so hiding the
    // description is the send button's own doing. The icon gets its exit signal further down and
    // shrinks back then.
    window->get_node_as<Control>("Body/Confirm_Button")->get_node_as<BaseButton>("Button")->signal_mouse_entered.emit();
    run_frames(12);
    EXPECT_FALSE(window->Prop_Description_UI->is_Showed);
    own(0)->get_node_as<BaseButton>("Button")->signal_mouse_exited.emit();
    run_seconds(WS_Prop_Field::ICON_TWEEN_SECONDS + 0.1);
    EXPECT_NEAR(own(0)->get_node_as<Control>("Icon")->get_scale().x, 1, 1e-6);
}

}  // namespace
}  // namespace ff::game::test
