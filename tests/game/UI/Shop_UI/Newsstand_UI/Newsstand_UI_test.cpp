// The owl's newsstand at the base with the real player: the newspaper, the
// day's prices for diamonds and kill cards, the day's intelligence, the
// advert reward and the owl's remarks.
#include "game/UI/Shop_UI/Newsstand_UI/Newsstand_UI.h"

#include <optional>
#include <tuple>
#include <vector>

#include "engine/platform/RewardedAd.h"
#include "engine/scene/Timer.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Label.h"
#include "game/Building/Newsstand.h"
#include "game/Dialogue/Dialog_Box.h"
#include "game/Dialogue/NPC_Simple_Dialogue_System.h"
#include "game/Maps/Map_Base.h"
#include "game/Prop/Pickable_Props/Props_Pick.h"
#include "game/UI/Shop_UI/Newsstand_UI/News_UI.h"
#include "game/UI/Shop_UI/Newsstand_UI/Shop_Goods_Button_2.h"
#include "game/UI/Shop_UI/Shop_Goods_Button.h"
#include "tests/game/Game_Data/Save_Fixture.h"
#include "tests/game/Sound/Sound_Probe.h"
#include "tests/support/TestAdProvider.h"

namespace ff::game::test {
namespace {

// The tests share one route: set the day's data, open the screen through the stand, call the
// screen and read the effect from the saved data and the notices.
class NewsstandTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        start_at_base();
        // A failed ASSERT inside start_at_base() returns only from that method, so the failure is
        // asked for here before player() is used.
        if (HasFatalFailure()) return;
        // Records each notice as key, text and colour. The list grows for the whole test, so clear
        // it before checking for a repeat or for silence.
        player()->signal_UI_display_notification.connect([this](String key, String text, String colour) {
            notices.push_back({key, text, colour});
        });
    }
    Map_Base* base() { return dynamic_cast<Map_Base*>(global().get_current_scene()); }
    Newsstand* stand() { return base()->get_node_as<Newsstand>("Building/Newsstand"); }
    // Keeps the screen for the later calls. It is null if the stand opened none, so callers assert
    // on the result.
    Newsstand_UI* open_screen() {
        stand()->interact(player());
        run_frames(2);
        screen = object_cast<Newsstand_UI>(player()->UI->Current_Shop);
        return screen;
    }
    // Drops the pointer once the screen has quit; open_screen() must run again before the next
    // use.
    void close_screen() {
        screen->quit();
        run_frames(1);
        screen = nullptr;
    }
    // The dictionary is not put back after the change, so this relies on as_dictionary() giving a
    // handle on the stored one and not a copy.
    void set_factor(const char* name, double value) {
        Dictionary fix = data().NEWS_Dic_Net.get("Price_Fix").as_dictionary();
        fix.set(name, value);
    }
    static String price_of(Shop_Goods_Button_2* card) {
        return card->get_node_as<Label>("Price")->get_text();
    }
    // The three parts must match in one notice; a right key with a wrong text does not count.
    bool noticed(const char* key, const char* text, const char* colour) const {
        for (const auto& [k, t, c] : notices)
            if (k == key && t == text && c == colour) return true;
        return false;
    }
    // Looks among the base's direct children and passes over those queued for deletion, which may
    // still be attached.
    std::vector<Props_Pick*> dropped(const char* index) {
        std::vector<Props_Pick*> out;
        for (Node* n : base()->get_children())
            if (auto* p = dynamic_cast<Props_Pick*>(n);
                p && p->Prop_Data_Index == index && !p->is_queued_for_deletion())
                out.push_back(p);
        return out;
    }
    bool newspaper_shown() { return screen->get_node_as<Control>("Newspaper")->is_visible(); }

    Newsstand_UI* screen = nullptr;
    std::vector<std::tuple<String, String, String>> notices;
};

TEST_F(NewsstandTest, WithoutNewsTheNewspaperCardIsEmptyAndSellsNothing) {
    data().NEWS_Dic_Net.set("NEWS_List", Array());
    ASSERT_NE(open_screen(), nullptr);
    EXPECT_TRUE(screen->Newspaper_Card->is_Empty);
    EXPECT_FALSE(screen->Newspaper_Card->is_pressable());
    const int money = data().Money;
    // Calls the purchase directly, past the card that cannot be pressed, so the method itself has
    // to refuse.
    screen->bug_newspaper();
    EXPECT_EQ(data().Money, money);
    EXPECT_FALSE(data().Newspapers_Purchased);
}

TEST_F(NewsstandTest, ABoughtNewspaperShowsItsThreeItemsAndStaysBoughtOnReopening) {
    data().generate_news();
    const Array news = data().NEWS_Dic_Net.get("NEWS_List").as_array();
    ASSERT_EQ(news.size(), 3);
    ASSERT_NE(open_screen(), nullptr);
    EXPECT_FALSE(newspaper_shown());
    const int money = data().Money;
    // Bought through the card's button this time, which tests the link from card to purchase as
    // well.
    screen->Newspaper_Card->get_node_as<BaseButton>("Button")->signal_pressed.emit();
    EXPECT_EQ(data().Money, money - Newsstand_UI::NEWSPAPER_PRICE);
    EXPECT_TRUE(data().Newspapers_Purchased);
    EXPECT_TRUE(newspaper_shown());
    EXPECT_TRUE(ui_sound_playing(sound_ui(), Newsstand_UI::NEWSPAPER_SOUND));
    close_screen();
    EXPECT_TRUE(stand()->is_Available);
    // Reopening the same day must show the paper without a second payment, and so rests on the
    // saved Newspapers_Purchased and not on the old screen.
    ASSERT_NE(open_screen(), nullptr);
    EXPECT_TRUE(newspaper_shown());
    EXPECT_TRUE(screen->Newspaper_Card->is_Empty);
    for (int n = 0; n < 3; ++n) {
        // The nodes count from 1 and the news list from 0, so entry 0 is shown in News_UI_1.
        auto* item = screen->get_node_as<News_UI>(cat("Newspaper/News_UI_", n + 1));
        const Dictionary entry = news[n].as_dictionary();
        EXPECT_EQ(item->get_node_as<Label>("Title")->get_text(), entry.get("Title").as_string());
        EXPECT_EQ(item->get_node_as<Label>("Tag/Label")->get_text(),
                  News_UI::tag_of(entry.get("Inf").as_string()));
    }
    // A second purchase the same day takes nothing.
    screen->bug_newspaper();
    EXPECT_EQ(data().Money, money - Newsstand_UI::NEWSPAPER_PRICE);
}

TEST_F(NewsstandTest, DiamondsAndKillCardsSellAtTheDaysFactorsWithHalvesAwayFromZero) {
    // The prices start from 250 for a diamond and 6 for a kill card: 250 * 1.5 = 375 and 6 * 0.4 =
    // 2.4 gives 2. The half is in the third case, where 6 * 1.25 = 7.5 gives 8; cutting off the
    // fraction would give 7.
    const struct {
        double diamond_fix, card_fix;
        int diamond_price, card_price;
    } cases[] = {{1.5, 0.4, 375, 2}, {1.0, 1.0, 250, 6}, {2.2, 1.25, 550, 8}, {0.4, 2.2, 100, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diamond_fix);
        // The factors are set while the screen is closed, and each case opens a new one to show
        // its prices.
        set_factor("Diamond_Price_Fix", c.diamond_fix);
        set_factor("BeastCard_Price_Fix", c.card_fix);
        data().Diamond = 1;
        ASSERT_NE(open_screen(), nullptr);
        EXPECT_EQ(screen->Diamond_Price, c.diamond_price);
        EXPECT_EQ(price_of(screen->Diamond_Card), std::to_string(c.diamond_price));
        EXPECT_EQ(price_of(screen->Bounty_Card), std::to_string(c.card_price));
        const int money = data().Money;
        screen->sell_diamond();
        EXPECT_EQ(data().Money, money + c.diamond_price);
        EXPECT_EQ(data().Diamond, 0);
        EXPECT_TRUE(ui_sound_playing(sound_ui(), Shop_Goods_Button::CHECKOUT_SOUND));
        notices.clear();
        // The one diamond is gone, so this sale must pay nothing and give the shortage notice. The
        // list was cleared just before, so the notice belongs to this call.
        screen->sell_diamond();
        EXPECT_EQ(data().Money, money + c.diamond_price);
        EXPECT_TRUE(noticed("K_Diamond_Shortage", "", "Red"));
        close_screen();
    }
}

TEST_F(NewsstandTest, SevenKillCardsAtSixPayFortyTwoAndNoCardsDoNothing) {
    set_factor("BeastCard_Price_Fix", 1.0);
    data().Beast_Card_Num = 7;
    ASSERT_NE(open_screen(), nullptr);
    const int money = data().Money;
    // The whole pile is exchanged in one call: 7 * 6 = 42.
    screen->exchange_reward();
    EXPECT_EQ(data().Money, money + 42);
    EXPECT_EQ(data().Beast_Card_Num, 0);
    EXPECT_TRUE(noticed("K_Coin", "42", "Yellow"));
    notices.clear();
    // With no cards left the call stays silent, unlike a diamond sale, which reports the shortage.
    screen->exchange_reward();
    EXPECT_EQ(data().Money, money + 42);
    EXPECT_TRUE(notices.empty());
}

TEST_F(NewsstandTest, TheDaysIntelligenceDropsAboveTheStandOnceAndIsGoneForTheDay) {
    // What is sold depends on the main missions: with none open it is the main lead R6, with one
    // open the ordinary R4. The card's title follows the same choice.
    const struct {
        bool main_open;
        const char* index;
        const char* title;
    } cases[] = {{false, "R6", "K_Buy_Main_Intelligence"}, {true, "R4", "K_Buy_Intelligence"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        data().First_Mission_Has_been_completed = true;
        data().Current_Unlocked_Main_Mission_List =
            c.main_open ? Array{Dictionary{{"Mission_Index", "M1"}, {"Current_Step", 0}}} : Array();
        // The first case has ended the offer, so it is opened again for the second.
        data().NEWS_Dic_Net.set("Sell_Intelligence", true);
        data().NEWS_Dic_Net.set("Intelligence_Price", 3000);
        data().Money = 3000;
        ASSERT_NE(open_screen(), nullptr);
        EXPECT_EQ(screen->Intelligence_Card->get_node_as<Label>("Name")->get_text(), c.title);
        EXPECT_EQ(price_of(screen->Intelligence_Card), "3000");
        screen->buy_intelligence();
        const std::vector<Props_Pick*> made = dropped(c.index);
        ASSERT_EQ(made.size(), 1u);
        // The y axis points down, so subtracting 64 puts the pick-up above the stand.
        EXPECT_EQ(made[0]->get_global_position(), stand()->get_global_position() - Vector2(0, 64));
        EXPECT_EQ(data().Money, 0);
        // This field is apart from the entry in NEWS_Dic_Net set above, and the purchase must
        // leave it false too.
        EXPECT_FALSE(data().Sell_Intelligence);
        EXPECT_TRUE(screen->Intelligence_Card->is_Empty);
        // Money for another purchase is there, so the refusal comes from the ended offer and not
        // from an empty purse.
        data().Money = 5000;
        screen->buy_intelligence();
        EXPECT_EQ(data().Money, 5000);
        close_screen();
        // A new screen must find the offer ended as well, so the state has to outlive the one that
        // sold it.
        ASSERT_NE(open_screen(), nullptr);
        EXPECT_TRUE(screen->Intelligence_Card->is_Empty);
        screen->buy_intelligence();
        run_frames(1);
        EXPECT_EQ(dropped(c.index).size(), 1u);
        made[0]->queue_free();
        close_screen();
    }
}

TEST_F(NewsstandTest, NotEnoughCoinsForTheIntelligenceIsRefused) {
    data().NEWS_Dic_Net.set("Sell_Intelligence", true);
    data().NEWS_Dic_Net.set("Intelligence_Price", 3000);
    // One coin below the price, the closest refusal. Nothing is taken and the offer stays open.
    data().Money = 2999;
    ASSERT_NE(open_screen(), nullptr);
    screen->buy_intelligence();
    EXPECT_TRUE(noticed("K_Not_Enough_Coins", "", "Red"));
    EXPECT_EQ(data().Money, 2999);
    EXPECT_TRUE(data().NEWS_Dic_Net.get("Sell_Intelligence").as_bool());
}

TEST_F(NewsstandTest, AWatchedAdvertPaysOncePerStandAndNotAfterTheScreenCloses) {
    // The test provider is set up before load_Ad_Plugin(), and it goes away with this scope.
    ff::test::ScopedAdProvider ads;
    global().load_Ad_Plugin();
    ASSERT_NE(open_screen(), nullptr);
    const int money = data().Money;
    screen->AD_Card->get_node_as<BaseButton>("Button")->signal_pressed.emit();
    EXPECT_EQ(ads->shown, 1);
    // The card empties as soon as the advert is shown, before any reward is reported.
    EXPECT_TRUE(screen->AD_Card->is_Empty);
    // The reward is reported by hand, in place of a watched advert. The 1200 coins are paid at
    // this point, not when the advert starts.
    RewardedAd::get().report_reward();
    EXPECT_EQ(data().Money, money + 1200);
    EXPECT_TRUE(noticed("K_Coin", "1200", "Yellow"));
    EXPECT_FALSE(stand()->AD_Available);
    // The stand's advert is used up, so even another reported reward pays nothing.
    screen->watch_AD();
    RewardedAd::get().report_reward();
    EXPECT_EQ(data().Money, money + 1200);
    close_screen();
    ASSERT_NE(open_screen(), nullptr);
    // AD_Available lives on the stand, so a reopened screen starts with its advert card empty.
    EXPECT_TRUE(screen->AD_Card->is_Empty);
    close_screen();
    // A new stand (a new stay at the base): its screen's advert, and a reward after closing.
    stand()->AD_Available = true;
    ASSERT_NE(open_screen(), nullptr);
    screen->watch_AD();
    // Closed between the showing and the reward: the late report must neither pay nor reach for
    // the screen that has gone, and the total stays at one reward of 1200.
    close_screen();
    RewardedAd::get().report_reward();
    EXPECT_EQ(data().Money, money + 1200);
}

TEST_F(NewsstandTest, WithoutAnAdvertProviderTheCardOnlyDisablesItself) {
    ASSERT_NE(open_screen(), nullptr);
    const int money = data().Money;
    screen->watch_AD();
    EXPECT_TRUE(screen->AD_Card->is_Empty);
    EXPECT_EQ(data().Money, money);
    // No reward was paid, so the stand's advert is not used up, though this screen's card is.
    EXPECT_TRUE(stand()->AD_Available);
}

TEST_F(NewsstandTest, TheOwlSaysOneOfItsTwelveRemarksAndThenRestsAWhile) {
    auto* bubble = stand()->get_node_as<NPC_Simple_Dialogue_System>("NPC_Dialogue_System");
    ASSERT_NE(bubble, nullptr);
    ASSERT_EQ(stand()->Dialogue_Map.size(), 12);
    stand()->show_dialogue();
    EXPECT_TRUE(stand()->in_Cooldown);
    auto* box = bubble->get_node_as<CanvasItem>("Dialog_Box");
    EXPECT_TRUE(box->is_visible());
    const String said = bubble->get_node_as<Label>("Dialog_Box/Label")->get_text();
    // The remarks are the keys of Dialogue_Map, so the label's text is looked up there; which one
    // comes is left open.
    EXPECT_TRUE(stand()->Dialogue_Map.has(said)) << said;
    const std::set<std::string> voice = sounding(stand());
    ASSERT_EQ(voice.size(), 1u);
    // One sound plays at the stand, and it must be one of the files listed for the owl's voice.
    EXPECT_TRUE(files_of(Character_Sound_Rows, Newsstand::OWL_VOICE).count(*voice.begin())) << *voice.begin();
    // Five frames past the remark's time, so the bubble has closed while the cooldown is still
    // running.
    run_frames(int(Newsstand::REMARK_SECONDS * 60) + 5);
    EXPECT_FALSE(box->is_visible());
    // Asked again during the cooldown, the owl must stay silent.
    stand()->show_dialogue();
    EXPECT_FALSE(box->is_visible());
    // Runs the rest of the cooldown. Together with the frames above it covers COOLDOWN_SECONDS and
    // a few more, and the refused remark must not have started it anew.
    run_frames(int((Newsstand::COOLDOWN_SECONDS - Newsstand::REMARK_SECONDS) * 60) + 5);
    EXPECT_FALSE(stand()->in_Cooldown);
}

TEST_F(NewsstandTest, CancelClosesTheScreenAndABusyStandRefusesTheNextUser) {
    ASSERT_NE(open_screen(), nullptr);
    EXPECT_TRUE(dynamic_cast<CanvasItem*>(player()->UI->Resources_Amount_UI)->is_visible());
    // The stand is still in use, so a second interact is refused with a notice, even for the same
    // player.
    stand()->interact(player());
    EXPECT_TRUE(noticed("K_IP_Unavailable", "", "Red"));
    global().quit_current_UI();
    // One frame is enough here for the shop to be gone, the resource display hidden, the stand
    // free and the player back to NORMAL.
    run_frames(1);
    EXPECT_EQ(object_cast<Node>(player()->UI->Current_Shop), nullptr);
    EXPECT_FALSE(dynamic_cast<CanvasItem*>(player()->UI->Resources_Amount_UI)->is_visible());
    EXPECT_TRUE(stand()->is_Available);
    EXPECT_EQ(player()->state, Character_Player_Basic::NORMAL);
}

}  // namespace
}  // namespace ff::game::test
