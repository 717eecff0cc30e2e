// The shop windows of the three shopkeepers on the real player's display:
// prices by the day's factors, purchases and unlocks, the goods' order, the
// pad's walk over tabs and cards, and closing.
#include "engine/ui/GridContainer.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/UI/Shop_UI/Ed_Snack_Shop_UI.h"
#include "game/UI/Shop_UI/Victor_Laboratory_UI.h"
#include "game/UI/Shop_UI/Weapon_Shop_UI.h"
#include "tests/game/UI/Shop_UI/Shop_Fixture.h"

namespace ff::game::test {

// The squad editor's prop list as a card calls it.
class Props_List_Spy : public Node {
    // Stands in for the squad editor's list and only records what it is told, so the test can
    // compare the whole sequence of calls, including any made too often.
    FF_CLASS(Props_List_Spy, Node)
public:
    // The card is handed this node's instance id and not a typed pointer, so both methods are
    // registered under the names it calls.
    static void bind(ClassInfo& c) {
        c.method("set_equipment", &Props_List_Spy::set_equipment, CALL_SCRIPT);
        c.method("cancel_equipment", &Props_List_Spy::cancel_equipment, CALL_SCRIPT);
    }
    // One entry for each call, in order: the row's Prop_Index for a pick, or "cancel" for the
    // no-prop card. A row without a Prop_Index still leaves an empty entry, so a call can't go
    // unnoticed.
    std::vector<String> calls;
    void set_equipment(const Dictionary& row) { calls.push_back(row.get("Prop_Index", "").as_string()); }
    void cancel_equipment() { calls.push_back("cancel"); }
};
FF_IMPLEMENT_CLASS(Props_List_Spy)

namespace {

// Replaces the whole Price_Fix dictionary, so afterwards the given key is the only factor there
// is. A factor set for an earlier case does not linger into the next one.
void set_factor(const char* key, double factor) {
    GameData::get()->NEWS_Dic_Net.set("Price_Fix", Dictionary{{key, factor}});
}

// Energy_Drink shows the rounding: 150 at 1.37 is 205.5, which must become 206. Cutting to whole
// coins would give 205, and applying the factor a second time would give 282, so either mistake
// shows in the price.
TEST_F(ShopTest, PricesTakeTheDaysFactorOnceWithHalvesUpAndCoinsMustReachThem) {
    struct Case {
        const char* factor_key;
        double factor;
        Node* (*keeper)();
        const char* type;
        const char* name;
        int price;
    };
    // Put among the unlocked ammo before any window opens, so that the press in the ammo case is a
    // purchase and not an attempt to unlock.
    game_data().Weapon_Shop_Unlock_Ammo_Array.push_back("W5");
    const Case cases[] = {{"Alloy_Price_Fix", 1.5, &NPC_PigSally::build, "Ammo", "TNT", 38},
                          {"Herb_Price_Fix", 1.37, &NPC_Ed::build, "Drug", "Energy_Drink", 206},
                          {"Chip_Price_Fix", 0.5, &NPC_Victor::build, "Warhead", "Fire_Warhead", 225}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The factor has to be in place before the window opens, because the cards take their
        // price then and keep it. The check after the purchase relies on the same rule.
        set_factor(c.factor_key, c.factor);
        ASSERT_NE(open(c.keeper), nullptr);
        Shop_Goods_Button* item = card(c.type, c.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Prop_Price, c.price);
        EXPECT_EQ(item->price_label()->get_text(), std::to_string(c.price));
        // One coin short: refused in red, nothing made or taken.
        notices.clear();
        // One coin below the price is the tightest refusal: a comparison that let the purchase
        // through here would leave Money at -1 and an item on the map.
        game_data().Money = c.price - 1;
        item->hover();
        item->joypad_pressed();
        EXPECT_EQ(game_data().Money, c.price - 1);
        EXPECT_TRUE(noticed("K_Not_Enough_Coins", "Red"));
        EXPECT_TRUE(goods().empty());
        // Exactly the price buys and leaves nothing.
        game_data().Money = c.price;
        item->joypad_pressed();
        EXPECT_EQ(game_data().Money, 0);
        EXPECT_EQ(goods().size(), 1u);
        EXPECT_TRUE(noticed("K_Purchased_Already", "White"));
        // A new day does not change an open window's price.
        set_factor(c.factor_key, 2);
        EXPECT_EQ(item->Prop_Price, c.price);
        shop->quit();
        // The old window must be gone before the next case. open() presses on only while there is
        // no live Current_Shop, so a window left over would be returned as if it were the new
        // shopkeeper's.
        run_frames(1);
        // goods() counts whatever stands in the room beside the floor, the player and the
        // shopkeeper, so items left here would spoil the next case's check for an empty map. It
        // returns its own vector, which makes freeing the children inside the loop possible.
        for (Node* made : goods()) made->free();
        keeper->free();
        keeper = nullptr;
    }
}

TEST_F(ShopTest, AMissingFactorCountsAsOneWithALine) {
    // Empties the whole dictionary, so Price_Fix itself is missing and not just one factor inside
    // it. The pistol then keeps its catalogue price, 100 at a factor of 1.
    game_data().NEWS_Dic_Net.clear();
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(card("Weapon", "Pistol")->Prop_Price, 100);
    EXPECT_TRUE(log().contains("价格系数缺失或无效，按 1 计"));
}

TEST_F(ShopTest, ThePointersFirstPressMarksTheSecondBuysOnePickUpBesideTheShopkeeper) {
    ASSERT_NE(open(), nullptr);
    Shop_Goods_Button* pistol = card("Weapon", "Pistol");
    Shop_Goods_Button* crate = card("Ammo", "Wood_Crate");
    const int money = game_data().Money;
    // Without a controller a press on an unmarked card only marks it. Of the three presses here
    // the first marks the crate, the second moves the mark to the pistol and the third buys, so
    // the money drops by 100 once.
    click(crate, "Buy_Button");
    EXPECT_TRUE(crate->has_Hover);
    click(pistol, "Buy_Button");
    EXPECT_FALSE(crate->has_Hover) << "the card marked before lets go";
    EXPECT_EQ(shop->Selected_Button, pistol->get_instance_id());
    EXPECT_TRUE(goods().empty());
    EXPECT_EQ(game_data().Money, money);
    click(pistol, "Buy_Button");
    ASSERT_EQ(goods().size(), 1u);
    auto* made = dynamic_cast<Node2D*>(goods()[0]);
    ASSERT_NE(made, nullptr);
    // The item appears at a point node of the shopkeeper's own scene, so it follows where the
    // shopkeeper stands. The comparison allows one unit of drift on each axis.
    const auto* point = keeper->get_node_as<Node2D>("Goods_Generate_Position");
    EXPECT_NEAR(made->get_global_position().x, point->get_global_position().x, 1);
    EXPECT_NEAR(made->get_global_position().y, point->get_global_position().y, 1);
    EXPECT_EQ(game_data().Money, money - 100);
    EXPECT_EQ(panel()->shown("Money_Label"), std::to_string(money - 100));
    EXPECT_TRUE(noticed("K_Purchased_Already", "White"));
    EXPECT_TRUE(cash_rang());
    // The window stays: every press buys again.
    click(pistol, "Buy_Button");
    EXPECT_EQ(goods().size(), 2u);
}

TEST_F(ShopTest, WithAControllerTheFocusedCardBuysOnOnePress) {
    // Set before the window opens, since it decides whether the first card is already marked on
    // opening. With the mark in place, the single press below is enough to buy.
    global().Joy_Connected = true;
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(card("Weapon", "Pistol")->has_Hover);
    const int money = game_data().Money;
    press();
    EXPECT_EQ(game_data().Money, money - 100);
    EXPECT_EQ(goods().size(), 1u);
}

TEST_F(ShopTest, AnUnlockTakesTheResourceGivesASampleAndTheNextPressBuys) {
    global().Joy_Connected = true;
    // Four alloy covers either unlock but not both: SMG costs 3 and Dagger 2. Unlocking SMG leaves
    // 1, which is what turns the dagger unavailable further down.
    game_data().Alloy = 4;
    game_data().Money = 1000;
    ASSERT_NE(open(), nullptr);
    // Both locked cards are affordable at this point, so they share a rank and keep their
    // catalogue order behind the unlocked pistol.
    EXPECT_EQ(shown(), (std::vector<String>{"Pistol", "SMG", "Dagger"}));
    Shop_Goods_Button* smg = card("Weapon", "SMG");
    Shop_Goods_Button* dagger = card("Weapon", "Dagger");
    EXPECT_TRUE(smg->unlock_panel_shown());
    EXPECT_FALSE(smg->buy_enabled());
    EXPECT_EQ(smg->unlock_price_label()->get_text(), "3");
    // Moves the focus from the pistol, the first card, to SMG. press() then goes through the
    // global interact signal, so this also covers the window passing the press on to the focused
    // card.
    shop->joypad_right();
    press();
    EXPECT_EQ(game_data().Alloy, 1);
    EXPECT_TRUE(game_data().Weapon_Shop_Unlock_Weapon_Array.has("W1"));
    EXPECT_FALSE(smg->is_Locked);
    EXPECT_FALSE(smg->unlock_panel_shown());
    EXPECT_TRUE(smg->buy_enabled());
    EXPECT_EQ(goods().size(), 1u) << "the free sample";
    EXPECT_TRUE(noticed("K_Unlock", "White"));
    EXPECT_TRUE(noticed("K_Generate_Giveaways", "White"));
    // Notices are kept as key, text and colour, so this is the text of the first one: the unlock
    // names the item it was for.
    EXPECT_EQ(std::get<1>(notices[0]), "K_SMG");
    EXPECT_TRUE(cash_rang());
    EXPECT_EQ(panel()->shown("Alloy_Label"), "1");
    // The dagger's 2 alloy is no longer there; the pistol stays as it was.
    EXPECT_FALSE(dagger->is_Available);
    EXPECT_FALSE(dagger->unlock_enabled());
    EXPECT_TRUE(card("Weapon", "Pistol")->buy_enabled());
    // The next press buys the unlocked card.
    const int money = game_data().Money;
    // No move comes before this press: the unlock leaves the focus on SMG and does not reorder the
    // cards. The card now takes 250 coins and no more alloy.
    press();
    EXPECT_EQ(game_data().Money, money - 250);
    EXPECT_EQ(game_data().Alloy, 1);
    EXPECT_EQ(goods().size(), 2u);
    // A pad press on the greyed dagger tries and is told.
    notices.clear();
    // One step on from SMG is the dagger. Its greyed unlock button does not keep a pad press from
    // arriving, so the refusal has to come from the resource check, 1 alloy against a cost of 2.
    shop->joypad_right();
    press();
    EXPECT_TRUE(noticed("K_No_Resources", "White"));
    EXPECT_EQ(game_data().Alloy, 1);
    EXPECT_TRUE(dagger->is_Locked);
}

TEST_F(ShopTest, DeliveryEquipmentIsOnlyEverUnlockedSilently) {
    global().Joy_Connected = true;
    game_data().Chip = 10;
    ASSERT_NE(open(&NPC_Victor::build), nullptr);
    // Tabs count from 0, so 2 is the third one, which holds the delivery equipment.
    shop->open_showcase(2);
    EXPECT_EQ(shown(), (std::vector<String>{"Parachute", "Airdrop_Pod"}));
    Shop_Goods_Button* pod = card("Delivery", "Airdrop_Pod");
    shop->connect_joypad_action();
    shop->joypad_right();
    press();
    // The pod costs all 10 chips. Unlike a weapon's unlock, this one gives no notice, no sample
    // and no cash desk sound, so the spent chips and the entry in the unlock array are its only
    // traces here.
    EXPECT_EQ(game_data().Chip, 0);
    EXPECT_TRUE(game_data().Delivery_Equipment_Unlock_Array.has("D1"));
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(goods().empty());
    EXPECT_FALSE(cash_rang());
    const int money = game_data().Money;
    // The same press on an unlocked weapon would buy it. A delivery card logs a line instead and
    // takes no money, and its buy button stays disabled even after the unlock.
    press();
    EXPECT_TRUE(log().contains("解锁模式，不能购买"));
    EXPECT_EQ(game_data().Money, money);
    EXPECT_FALSE(pod->buy_enabled());
}

TEST_F(ShopTest, TheShowcaseShowsUnlockedThenAffordableThenTheRestInCatalogueOrder) {
    struct Case {
        int alloy;
        Node* (*keeper)();
        int tab;
        std::vector<String> names;
    };
    // The first two cases differ only in alloy. With 0 neither SMG at 3 nor Dagger at 2 can be
    // unlocked, so catalogue order holds; with 2 the dagger alone is affordable and moves ahead of
    // SMG.
    const Case cases[] = {{0, &NPC_PigSally::build, 0, {"Pistol", "SMG", "Dagger"}},
                          {2, &NPC_PigSally::build, 0, {"Pistol", "Dagger", "SMG"}},
                          {0, &NPC_PigSally::build, 1, {"Wood_Crate", "Bullet", "TNT", "Grenade"}},
                          {0, &NPC_Victor::build, 2, {"Parachute", "Airdrop_Pod"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alloy << " alloy, tab " << c.tab);
        game_data().Alloy = c.alloy;
        ASSERT_NE(open(c.keeper), nullptr);
        shop->open_showcase(c.tab);
        EXPECT_EQ(shown(), c.names);
        if (c.alloy == 0 && c.tab == 0) {
            EXPECT_FALSE(card("Weapon", "SMG")->is_Available);
            EXPECT_FALSE(card("Weapon", "Dagger")->is_Available);
        }
        shop->quit();
        run_frames(1);
        keeper->free();
        keeper = nullptr;
    }
}

TEST_F(ShopTest, TheSnackShopsEmptyPropsTabTakesNoMovesOrPresses) {
    ASSERT_NE(open(&NPC_Ed::build), nullptr);
    shop->open_showcase(1);
    // With no cards there is no index to move to or press. The calls below must leave the card
    // number at 0 and must not slip into the tabs either.
    EXPECT_TRUE(shop->Goods_Button_List.empty());
    const int money = game_data().Money;
    shop->joypad_right();
    shop->joypad_down();
    shop->joypad_left();
    press();
    EXPECT_EQ(game_data().Money, money);
    EXPECT_EQ(shop->Current_Goods_Button_Num, 0);
    EXPECT_FALSE(shop->Joypad_in_Goods_Type_Mode);
    EXPECT_TRUE(goods().empty());
}

TEST_F(ShopTest, UpFromTheFirstRowReachesTheTabsWhoseInteractOpensOneForTheCards) {
    global().Joy_Connected = true;
    ASSERT_NE(open(), nullptr);
    shop->joypad_down();
    // The cards stand in rows of two, so down adds 2: from Pistol at 0 to Dagger at 2. Up takes 2
    // off again, and only an up from the first row leaves the cards for the tabs.
    EXPECT_EQ(shop->Current_Goods_Button_Num, 2);
    shop->joypad_up();
    EXPECT_EQ(shop->Current_Goods_Button_Num, 0);
    EXPECT_FALSE(shop->Joypad_in_Goods_Type_Mode);
    shop->joypad_up();
    EXPECT_TRUE(shop->Joypad_in_Goods_Type_Mode);
    EXPECT_FALSE(card("Weapon", "Pistol")->has_Hover);
    // Down does not lead back from the tabs to the cards; only opening a tab with interact does.
    shop->joypad_down();
    EXPECT_TRUE(shop->Joypad_in_Goods_Type_Mode);
    shop->joypad_right();
    EXPECT_EQ(shop->Current_Goods_Type_Button_Num, 1);
    const int money = game_data().Money;
    press();
    EXPECT_FALSE(shop->Joypad_in_Goods_Type_Mode);
    EXPECT_TRUE(shop->Goods_Type_Button_List[1]->is_Pressed);
    EXPECT_EQ(shown(), (std::vector<String>{"Wood_Crate", "Bullet", "TNT", "Grenade"}));
    // The press that opens the tab marks no card, so it can't also buy one. The card number is
    // back at 0, which is why the next step right lands on Bullet, the second card, and not on
    // Wood_Crate.
    for (Control* c : shop->Goods_Button_List) EXPECT_FALSE(dynamic_cast<Shop_Goods_Button*>(c)->has_Hover);
    EXPECT_EQ(game_data().Money, money);
    shop->joypad_right();
    EXPECT_TRUE(card("Ammo", "Bullet")->has_Hover);
    // Opening another tab releases this one.
    shop->Goods_Type_Button_List[0]->joypad_pressed();
    EXPECT_FALSE(shop->Goods_Type_Button_List[1]->is_Pressed);
}

TEST_F(ShopTest, ClosingEndsTheTalkFreesTheWindowAndHidesThePanel) {
    for (const bool by_escape : {false, true}) {
        SCOPED_TRACE(by_escape ? "escape" : "close button");
        ASSERT_NE(open(), nullptr);
        EXPECT_TRUE(panel()->is_visible());
        EXPECT_TRUE(global().in_UI);
        // Switched on by hand so that the check after closing proves the window clears it.
        keeper->in_Mission_Mode = true;
        int ends = 0;
        // Counts the emissions instead of noting that one came, because ending the talk twice
        // would be as wrong as not ending it. The shopkeeper is freed within the same round, so
        // the reference to the counter does not outlive it.
        keeper->signal_after_conversation.connect([&](const String&) { ++ends; });
        if (by_escape)
            global().ESC_pressed();
        else
            click(shop->get_node_as<Control>("Body/Close_Button"), "Button");
        // Closing is spread over several frames, so the state is read only after it has run its
        // course.
        run_frames(12);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(keeper->in_Mission_Mode);
        EXPECT_EQ(player_->state, Character_Player_Basic::NORMAL);
        EXPECT_FALSE(global().in_UI);
        EXPECT_FALSE(panel()->is_visible());
        EXPECT_EQ(object_cast<Node>(ui->Current_Shop), nullptr);
        keeper->free();
        keeper = nullptr;
    }
}

TEST_F(ShopTest, EachShopkeepersTalkEndsInItsOwnWindow) {
    struct Case {
        Node* (*keeper)();
        const char* window;
    };
    const Case cases[] = {{&NPC_PigSally::build, "Weapon_Shop_UI"},
                          {&NPC_Victor::build, "Victor_Laboratory_UI"},
                          {&NPC_Ed::build, "Ed_Snack_Shop_UI"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        ASSERT_NE(open(c.keeper), nullptr);
        EXPECT_EQ(shop->get_name(), c.window);
        // The window refers to its shopkeeper by instance id, and each round builds a new one, so
        // an id kept from the round before would fail here.
        EXPECT_EQ(shop->Shopkeeper, keeper->get_instance_id());
        EXPECT_EQ(panel()->shown("Money_Label"), std::to_string(game_data().Money));
        EXPECT_EQ(global().Current_UI, shop->get_instance_id());
        shop->quit();
        run_frames(2);
        keeper->free();
        keeper = nullptr;
    }
}

TEST_F(ShopTest, ARowLackingWhatACardNeedsGetsNoCardWithALine) {
    ASSERT_NE(open(), nullptr);
    Shop_UI_Basic::Goods_Category bad{"Weapon", Array(), Array(), {}};
    // Works on copies, because erasing a key from the game's own row would damage the data that
    // other cards are built from.
    Dictionary no_price = game_data().Pistol.duplicate();
    no_price.erase("Price");
    Dictionary no_scene = game_data().SMG.duplicate();
    no_scene.set("Pick_Path", "");
    bad.offered_array = Array{no_price, no_scene, game_data().Dagger};
    // The showcase already holds the cards of the open tab, so the result is measured as growth:
    // three rows offered, two refused with a line each, one card added.
    const int64_t cards = shop->showcase()->get_child_count();
    shop->add_goods(bad);
    ASSERT_EQ(bad.cards.size(), 1u);
    EXPECT_EQ(bad.cards[0]->Prop_Name, "Dagger");
    EXPECT_EQ(shop->showcase()->get_child_count(), cards + 1);
    EXPECT_EQ(log().count("商品数据不完整，不生成卡片："), 2);
}

// In the squad editor a card has no category: alloy's factor prices it, and
// a press hands the row (or nothing, on the no-prop card) to the editor's list.
TEST_F(ShopTest, AnEditorCardPicksItsRowForTheSquadList) {
    // The two factors differ so the price tells which was used: 150 gives 225 at alloy's 1.5 and
    // would give 450 at herb's 3.0.
    game_data().NEWS_Dic_Net.set("Price_Fix", Dictionary{{"Alloy_Price_Fix", 1.5}, {"Herb_Price_Fix", 3.0}});
    auto* list = room_->add_new<Props_List_Spy>("Props_List");
    auto* holder = room_->add_new<Control>("Editor");
    std::vector<Shop_Goods_Button*> cards;
    for (int i = 0; i < 2; ++i) {
        auto* c = SceneRegistry::get().instance_as<Shop_Goods_Button>(Shop_UI_Basic::GOODS_BUTTON_SCENE);
        // The mode and the list's id are set before the card enters the tree and before it is
        // given its row.
        c->in_Configure_Chicks_Mode = true;
        c->Configure_Chicks_Props_List_UI = list->get_instance_id();
        holder->add_child(c);
        cards.push_back(c);
    }
    ASSERT_TRUE(cards[0]->set_good(game_data().Energy_Drink, "", Color(1, 1, 1, 1)));
    cards[1]->set_noprop_button(Color(1, 1, 1, 1));
    EXPECT_EQ(cards[0]->Prop_Price, 225) << "150 at alloy's 1.5, not herb's factor";
    EXPECT_FALSE(cards[0]->is_Locked);
    EXPECT_TRUE(cards[0]->buy_enabled());
    EXPECT_TRUE(cards[1]->is_NoProp_Button);
    EXPECT_FALSE(cards[1]->get_node_as<Control>("Title")->is_visible());
    const int money = game_data().Money;
    // The first click marks and the second picks, as in the shop. Two clicks on each of two cards
    // must therefore reach the list as two calls, not four.
    for (Shop_Goods_Button* c : cards) {
        click(c, "Buy_Button");
        click(c, "Buy_Button");
    }
    EXPECT_EQ(list->calls, (std::vector<String>{"S1", "cancel"}));
    EXPECT_EQ(game_data().Money, money);
    EXPECT_TRUE(goods().size() == 2u) << "only the spy list and the holder";
}

}  // namespace
}  // namespace ff::game::test
