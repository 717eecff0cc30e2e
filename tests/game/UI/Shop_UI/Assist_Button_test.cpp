// The assist tab of the shop windows: the shopkeeper's presentation, the
// unlock with a set of resources, and charges and upgrades bought after it.
#include "game/Character/Character_Player_Basic.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/Shop_UI/Single_Resource_Amount_UI.h"
#include "tests/game/UI/Shop_UI/Shop_Fixture.h"

namespace ff::game::test {
namespace {

constexpr int ASSIST_TAB = 3;

// Finds an assist's record by its index. The Dictionary returned shares its contents with the game
// data, so setting a key on it changes the real record; the tests use this to prepare states. An
// unknown index gives a new empty Dictionary, and whatever is set on that is lost.
Dictionary record_of(const char* index) {
    for (const Variant& r : GameData::get()->PigSally_Available_Assist)
        if (r.as_dictionary().get("Assist_Index") == Variant(index)) return r.as_dictionary();
    return Dictionary();
}

class AssistCardTest : public ShopTest {
protected:
    void open_assists() {
        global().Joy_Connected = true;
        ASSERT_NE(open(), nullptr);
        shop->open_showcase(ASSIST_TAB);
    }
    // Lets a press animation end, so the buy button takes presses again.
    void settle() { run_frames(int(Assist_Button::PRESS_SECONDS * 60) + 2); }
    // Turns the resource chips into type and amount pairs in display order, so a comparison also
    // fails when the right amounts stand in the wrong order.
    static std::vector<std::pair<String, int>> chips(const std::vector<Single_Resource_Amount_UI*>& list) {
        std::vector<std::pair<String, int>> out;
        for (const Single_Resource_Amount_UI* c : list) out.push_back({c->Type, c->Amount});
        return out;
    }
};

TEST_F(AssistCardTest, ANewAssistIsPresentedByTheShopkeeperAndComesBackLocked) {
    open_assists();
    Assist_Button* bombing = assist("P0");
    ASSERT_NE(bombing, nullptr);
    EXPECT_EQ(bombing->shown_state(), "View");
    const int money = game_data().Money;
    // The pad has to be connected to the window before the press, which then reaches the selected
    // card.
    shop->connect_joypad_action();
    press();
    // Waits until the window has finished going away, since the checks below describe the state
    // while the shopkeeper talks.
    run_frames(int(Shop_UI_Basic::SHOW_SECONDS * 60) + 2);
    EXPECT_TRUE(shop->is_hidden_for_assist());
    EXPECT_FALSE(shop->is_visible());
    EXPECT_FALSE(global().in_UI);
    EXPECT_FALSE(panel()->is_visible());
    // The card counts as seen as soon as the presentation starts, so its state is already "Unlock"
    // before the first line has been passed.
    EXPECT_TRUE(record_of("P0").get("Has_Checked").as_bool());
    EXPECT_EQ(bombing->shown_state(), "Unlock");
    // The pad walks the lines, not the hidden window.
    EXPECT_TRUE(player_->Dialogue_System->in_Dialogue_Paragraph);
    int presses = 0;
    // The limit of 20 makes a window that never comes back fail the count below instead of hanging
    // the test.
    while (!shop->is_visible() && presses < 20) {
        run_frames(1);
        press();
        ++presses;
    }
    EXPECT_EQ(presses, 11) << "one press a line, the last one brings the window back";
    EXPECT_EQ(object_cast<Node>(ui->Current_Shop), shop);
    EXPECT_TRUE(global().in_UI);
    EXPECT_EQ(shop->Current_Goods_Type_Button_Num, ASSIST_TAB);
    // The window returns with the same button object on the same tab, so the pointer taken before
    // the presentation is still good.
    EXPECT_EQ(shop->Goods_Button_List[0], bombing);
    EXPECT_FALSE(record_of("P0").get("Has_Unlocked").as_bool()) << "the press that ends the lines unlocks nothing";
    // The press that closes the dialogue must not reach the card as well; money and lock are both
    // as before.
    EXPECT_EQ(game_data().Money, money);
    EXPECT_EQ(chips(bombing->Unlock_Resources_List),
              (std::vector<std::pair<String, int>>{{"Money", 2400}, {"Alloy", 20}}));
    // A second press on the same card presents nothing again.
    bombing->check_assist();
    EXPECT_TRUE(shop->is_visible());
}

TEST_F(AssistCardTest, AnUnlockTakesEveryAmountOrNothing) {
    // Set before the window opens, so the card comes up as "Unlock" and the presentation is
    // skipped.
    record_of("P0").set("Has_Checked", true);
    open_assists();
    Assist_Button* bombing = assist("P0");
    ASSERT_EQ(bombing->shown_state(), "Unlock");
    game_data().Money = 2400;
    // Money is exactly enough and Alloy one short of 20. Both must stay untouched, so every amount
    // has to be checked before the first one is taken.
    game_data().Alloy = 19;
    bombing->joypad_pressed();
    EXPECT_EQ(game_data().Money, 2400);
    EXPECT_EQ(game_data().Alloy, 19);
    EXPECT_EQ(bombing->shown_state(), "Unlock");
    EXPECT_TRUE(log().contains("资源不足"));
    // Now both amounts match the price exactly, which must be enough and leaves zero of each.
    game_data().Alloy = 20;
    bombing->joypad_pressed();
    EXPECT_EQ(game_data().Money, 0);
    EXPECT_EQ(game_data().Alloy, 0);
    EXPECT_EQ(bombing->shown_state(), "Buy");
    EXPECT_TRUE(record_of("P0").get("Has_Unlocked").as_bool());
    EXPECT_EQ(panel()->shown("Money_Label"), "0");
}

TEST_F(AssistCardTest, AnUnlockedAssistSellsOneChargeAPressAndADoubleClickBuysOnce) {
    Dictionary bombing_record = record_of("P0");
    bombing_record.set("Has_Checked", true);
    bombing_record.set("Has_Unlocked", true);
    // Doubles the Alloy price in the news. If assists followed it, a charge would cost 4 Alloy
    // instead of 2.
    game_data().NEWS_Dic_Net.set("Price_Fix", Dictionary{{"Alloy_Price_Fix", 2.0}, {"Chip_Price_Fix", 2.0}});
    open_assists();
    Assist_Button* bombing = assist("P0");
    EXPECT_EQ(chips(bombing->Buy_Resources_List), (std::vector<std::pair<String, int>>{{"Money", 1200}, {"Alloy", 2}}))
        << "assist prices ignore the news";
    // Enough for three charges at 1200 and 2 each. The two that are bought leave 1200 and 2, so a
    // double click that bought twice would show up in the balance as well as in the amount.
    game_data().Money = 3600;
    game_data().Alloy = 6;
    const int64_t before = bombing_record.get("Amount").as_int();
    click(bombing, "Buy_Button");
    // Falls within the press animation of the first click, when the button takes no presses; after
    // settling the next click counts again.
    click(bombing, "Buy_Button");
    EXPECT_EQ(bombing_record.get("Amount").as_int(), before + 1);
    settle();
    click(bombing, "Buy_Button");
    EXPECT_EQ(bombing_record.get("Amount").as_int(), before + 2);
    EXPECT_EQ(game_data().Money, 1200);
    EXPECT_EQ(game_data().Alloy, 2);
    EXPECT_EQ(bombing->get_node_as<Label>("Information/Amount")->get_text(), std::to_string(before + 2));
}

TEST_F(AssistCardTest, TheWeaponSlotUpgradeIsBoughtOnceAndGivesAThirdSlot) {
    open_assists();
    Assist_Button* slot = assist("P1");
    ASSERT_EQ(slot->shown_state(), "Buy");
    EXPECT_TRUE(slot->get_node_as<Control>("Information/Limit_Box")->is_visible());
    game_data().Money = 10000;
    slot->joypad_pressed();
    // The upgrade costs 4200, taken once from 10000.
    EXPECT_EQ(game_data().Money, 5800);
    EXPECT_EQ(record_of("P1").get("Amount").as_int(), 1);
    EXPECT_EQ(player_->Max_Weapon_Slot, 3);
    // Waits out the press animation, so that the refusal of the next press comes from the purchase
    // limit and not from a button that is still busy. The log line confirms which of the two it
    // was.
    settle();
    slot->joypad_pressed();
    EXPECT_EQ(game_data().Money, 5800);
    EXPECT_EQ(record_of("P1").get("Amount").as_int(), 1);
    EXPECT_TRUE(log().contains("已达到上限"));
}

}  // namespace
}  // namespace ff::game::test
