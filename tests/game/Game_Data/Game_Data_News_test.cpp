/*
 * Tests the daily news market of the game data. One call of generate_news puts the factors
 * announced the day before in force, draws three news items and announces new factors for
 * tomorrow. The members hold this state, and NEWS_Dic_Net holds the copy that goes to clients, so
 * many checks compare the two. Offline tests seed the global generator where the draws must be
 * repeatable. Online tests swap messages with simulated peers and run a few frames before they
 * look at the result.
 */
#include "engine/core/Rng.h"
#include "engine/io/TranslationServer.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"
#include "tests/game/GameFixture.h"
#include "tests/game/Network/NetGameFixture.h"

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>

namespace ff::game::test {
namespace {

using net::MessageKind;

// The order matters: ADayDrawsInTheOrderOfTheRules picks goods by position in this array, so a new
// order would give other goods for the same random numbers.
const char* const GOODS[] = {"Alloy", "Chip", "Herb", "Express", "Diamond", "BeastCard"};

// "Chip" gives "Chip_Price_Fix", which is both a property name of the game data and a key of the
// factor dictionaries.
String factor_name(const String& good) { return cat(good, "_Price_Fix"); }

// "Chip_Down" -> "Chip".
String good_of(const String& news_type) { return news_type.substr(0, news_type.rfind('_')); }

// The parameters are double so that a plain 1 in a test becomes 1.0; comparison of Variants is
// strict about int and real.
Dictionary factors(double alloy, double chip, double herb, double express, double diamond, double beast) {
    return Dictionary{{"Alloy_Price_Fix", alloy},     {"Chip_Price_Fix", chip},       {"Herb_Price_Fix", herb},
                      {"Express_Price_Fix", express}, {"Diamond_Price_Fix", diamond}, {"BeastCard_Price_Fix", beast}};
}

// Number 6 with "Chip_Down" gives the title key "K_NEWS_Title_6" and the content key
// "K_NEWS_Content_6"; the type itself goes under "Inf".
Dictionary news_item(int number, const char* type) {
    return Dictionary{{"Title", cat("K_NEWS_Title_", number)}, {"Content", cat("K_NEWS_Content_", number)}, {"Inf", type}};
}

class NewsTest : public GameFixture {
protected:
    GameData& data() { return game_data(); }
    // Today's six factor members, by factor name.
    Dictionary today() {
        // Reads through get, so the tests also cover the lookup of the factors by property name.
        Dictionary out;
        for (const char* good : GOODS) out.set(factor_name(good), data().get(factor_name(good)));
        return out;
    }
};

TEST_F(NewsTest, TheNewsTableHoldsSixteenItemsUnderTwelveTypes) {
    // Numbers 1 to 16 are spread over the types: Alloy_Up, Chip_Up, Chip_Down and Express_Up have
    // two items each, the other eight one, so 4 * 2 + 8 = 16.
    const std::map<std::string, std::vector<int>> table = {
        {"Alloy_Up", {1, 2}},   {"Alloy_Down", {3}},   {"Chip_Up", {4, 5}},    {"Chip_Down", {6, 7}},
        {"Herb_Up", {8}},       {"Herb_Down", {9}},    {"Express_Up", {10, 11}}, {"Express_Down", {12}},
        {"Diamond_Up", {13}},   {"Diamond_Down", {14}}, {"BeastCard_Up", {15}}, {"BeastCard_Down", {16}},
    };
    // With equal sizes, a match for each type listed here also rules out a further type in the
    // table.
    ASSERT_EQ(data().All_NEWS.size(), int64_t(table.size()));
    TranslationServer& ts = TranslationServer::get();
    for (const auto& [type, numbers] : table) {
        Array expected;
        for (int n : numbers) expected.push_back(news_item(n, type.c_str()));
        // Comparing whole arrays fixes the order of the items as well, and a day picks its item by
        // position.
        EXPECT_EQ(data().All_NEWS.get(String(type)), Variant(expected)) << type;
        for (int n : numbers)
            for (const char* locale : {"zh", "en"})
                for (const String& key : {cat("K_NEWS_Title_", n), cat("K_NEWS_Content_", n)}) {
                    ts.set_locale(locale);
                    // A result equal to the key counts as a missing text, so each key is tried in
                    // both locales.
                    EXPECT_NE(ts.tr(key), key) << key << " in " << locale;
                }
    }
    // The loop leaves the shared server on "en", so it is put back for whatever runs next.
    ts.set_locale("zh");
    // set gives false when it refuses a write: neither the table nor a bound can be changed by
    // name.
    EXPECT_FALSE(data().set("All_NEWS", Dictionary()));
    EXPECT_FALSE(data().set("Max_Price_Fix", 100.0));
}

// The start state until the first day; a new game leaves the market alone;
// then each of two days in a row puts the announcements in force and draws
// three new ones.
TEST_F(NewsTest, TwoNewDaysInARowEachPutYesterdaysNewsInForce) {
    EXPECT_TRUE(data().Today_NEWS_List.empty());
    EXPECT_EQ(today(), factors(1, 1, 1, 1, 1, 1));
    EXPECT_EQ(data().Tomorrow_Price_Fix_Dic, factors(1, 1, 1, 1, 1, 1));
    EXPECT_EQ(data().get("Intelligence_Price"), Variant(5000));
    // The view has exactly these four keys. A client refuses a market with one more or one less,
    // as the online test shows.
    EXPECT_EQ(data().NEWS_Dic_Net, (Dictionary{{"Sell_Intelligence", false},
                                               {"Intelligence_Price", 5000},
                                               {"Price_Fix", factors(1, 1, 1, 1, 1, 1)},
                                               {"NEWS_List", Array()}}));
    EXPECT_EQ(data().Min_Price_Fix, 0.4);
    EXPECT_EQ(data().Max_Price_Fix, 2.2);

    Rng::global().seed(7);
    // The start factors of 1 come into force here, so today's prices stand still and tomorrow's
    // alone move.
    data().generate_news();
    EXPECT_TRUE(log().contains("生成新闻事件"));
    EXPECT_TRUE(log().contains("今天的价格变动："));
    EXPECT_EQ(today(), factors(1, 1, 1, 1, 1, 1));
    // Holds the same array as the member, not a copy, so that same_ref below can tell whether the
    // next day made a new list.
    const Array first_news = data().Today_NEWS_List;
    // Duplicated, so the expected values stay put even if the next day writes into the same
    // dictionary.
    const Dictionary first_tomorrow = data().Tomorrow_Price_Fix_Dic.duplicate();
    ASSERT_EQ(first_news.size(), 3);
    EXPECT_NE(first_tomorrow, factors(1, 1, 1, 1, 1, 1));

    data().initialize_game_data();
    EXPECT_EQ(data().Today_NEWS_List, first_news);
    EXPECT_EQ(data().Tomorrow_Price_Fix_Dic, first_tomorrow);

    // Set by hand to show that a new day clears the purchase of the day before.
    data().Newspapers_Purchased = true;
    data().generate_news();
    EXPECT_FALSE(data().Newspapers_Purchased);
    EXPECT_EQ(today(), first_tomorrow);
    // The view carries the factors now in force, not the ones just announced for tomorrow.
    EXPECT_EQ(data().NEWS_Dic_Net.get("Price_Fix"), Variant(first_tomorrow));
    EXPECT_FALSE(data().Today_NEWS_List.same_ref(first_news));
    // This and the next check lean on seed 7: two days could in principle draw the same news.
    EXPECT_NE(data().Today_NEWS_List, first_news);
    EXPECT_NE(data().Tomorrow_Price_Fix_Dic, first_tomorrow);
}

// Over many seeded days: three goods a day, each up or down, within the
// bounds; the rest back to 1; yesterday's announcements in force today.
TEST_F(NewsTest, OverManyDaysTheNewsAnnounceTomorrowsFactorsWithinTheirBounds) {
    // The checks after the loop depend on how the draws spread, so a fixed seed keeps their
    // outcome the same from run to run.
    Rng::global().seed(20240611);
    std::set<std::string> items_seen;
    std::map<std::string, int> moves;  // "Alloy_Up" -> days
    int lowest_price = 10000, highest_price = 5000;
    for (int day = 0; day < 600; ++day) {
        SCOPED_TRACE(day);
        // Copied before the call, since generate_news puts these values in force and then
        // announces others.
        const Dictionary announced = data().Tomorrow_Price_Fix_Dic.duplicate();
        data().generate_news();
        EXPECT_EQ(today(), announced);

        const Variant price = data().get("Intelligence_Price");
        ASSERT_EQ(price.type(), Variant::INT);
        EXPECT_GE(price.as_int(), 5000);
        EXPECT_LE(price.as_int(), 10000);
        lowest_price = std::min(lowest_price, int(price.as_int()));
        highest_price = std::max(highest_price, int(price.as_int()));

        const Dictionary& tomorrow = data().Tomorrow_Price_Fix_Dic;
        ASSERT_EQ(tomorrow.size(), 6);
        ASSERT_EQ(data().Today_NEWS_List.size(), 3);
        std::set<std::string> goods;
        for (const Variant& v : data().Today_NEWS_List) {
            const Dictionary item = v.as_dictionary();
            const String type = item.get("Inf").as_string();
            // The whole item must stand in the catalogue under its type; a type alone would not
            // show that title and content belong to it.
            EXPECT_TRUE(data().All_NEWS.get(type).as_array().has(item)) << type;
            items_seen.insert(item.get("Title").as_string());
            ++moves[type];
            goods.insert(good_of(type));
            // For "Chip_Down", good_of gives "Chip" and the key becomes "Chip_Price_Fix".
            const double fix = tomorrow.get(factor_name(good_of(type))).as_float();
            // Up runs from 1.0 to 2.2 and down from 0.4 to 1.0, so a factor of exactly 1.0 passes
            // in either branch.
            if (type.ends_with("_Up")) {
                EXPECT_GE(fix, 1.0);
                EXPECT_LE(fix, 2.2);
            } else {
                EXPECT_GE(fix, 0.4);
                EXPECT_LE(fix, 1.0);
            }
        }
        // Three items for three different goods: no good can rise and fall on the same day.
        EXPECT_EQ(goods.size(), 3u);
        for (const char* good : GOODS) {
            if (!goods.contains(good)) {
                EXPECT_EQ(tomorrow.get(factor_name(good)), Variant(1.0)) << good;
            }
        }
    }
    // 600 days make 1800 draws, about 150 for each type and about 75 for an item that shares its
    // type with another, so a gap here means an item that is never drawn.
    EXPECT_EQ(items_seen.size(), 16u);
    EXPECT_EQ(moves.size(), 12u);
    // A band of 200 at either end is 4 percent of the range from 5000 to 10000, about 24 days out
    // of 600; a range cut short would miss it.
    EXPECT_LT(lowest_price, 5200);
    EXPECT_GT(highest_price, 9800);
}

// The draws, in order: sale test, price, three times pair and direction,
// then each news type's item and factor.
TEST_F(NewsTest, ADayDrawsInTheOrderOfTheRules) {
    // With the first mission open the sale is left to chance. Once it is done and no main mission
    // is open, the offer is certain and the first check would prove little.
    data().First_Mission_Has_been_completed = false;
    const uint64_t seed = 99;
    Rng::global().seed(seed);
    data().generate_news();

    // A second generator with the same seed gives the same numbers, so the test repeats each draw
    // in the same order. One draw more or less in generate_news would shift those that follow.
    Rng r(seed);
    // Remainders 0, 1 and 2 out of 0 to 9 put the intelligence on sale, three days in ten.
    EXPECT_EQ(data().Sell_Intelligence, r.randi() % 10 < 3);
    // The price is drawn as a real and rounded to the nearest int, so 7321.6 becomes 7322.
    EXPECT_EQ(data().Intelligence_Price, int(std::lround(r.randf_range(5000, 10000))));
    std::vector<std::string> left(std::begin(GOODS), std::end(GOODS));
    std::vector<std::string> types;
    for (int i = 0; i < 3; ++i) {
        // A drawn good leaves the list, so it cannot come twice. Index 1 first takes Chip; a
        // second index 1 then takes Herb, which has moved up.
        const size_t at = r.randi() % left.size();
        // The direction is drawn right after its good and before the next good: even is up, odd is
        // down.
        types.push_back(left[at] + (r.randi() % 2 == 0 ? "_Up" : "_Down"));
        left.erase(left.begin() + std::ptrdiff_t(at));
    }
    // Items and factors come in a second pass, once the three types are fixed. The item draw is
    // made even where a type has one item, so it has to be repeated here too.
    for (size_t i = 0; i < types.size(); ++i) {
        const Array items = data().All_NEWS.get(String(types[i])).as_array();
        EXPECT_EQ(data().Today_NEWS_List[int64_t(i)], items[int64_t(r.randi() % uint32_t(items.size()))]);
        const bool up = types[i].ends_with("_Up");
        // The result must match exactly, so the range passed here has to be the very one the game
        // uses for that direction.
        const double fix = up ? r.randf_range(1.0, 2.2) : r.randf_range(0.4, 1.0);
        EXPECT_EQ(data().Tomorrow_Price_Fix_Dic.get(factor_name(good_of(types[i]))), Variant(fix)) << types[i];
    }
}

TEST_F(NewsTest, IntelligenceIsOnSaleEveryDayOnceM0IsDoneWithNoMainMissionOpen) {
    struct Case {
        const char* what;
        bool m0_done;
        bool main_open;
        int low, high;  // days on sale out of 1000
    };
    // At three in ten, 1000 days give about 300 on sale. The spread is about 14.5 days, so 250 to
    // 350 leaves more than three times that on both sides.
    const Case cases[] = {
        {"M0 done, none open", true, false, 1000, 1000},
        {"M0 not done", false, false, 250, 350},
        {"a main mission open", true, true, 250, 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same seed, so the cases differ by their mission state alone.
        Rng::global().seed(4242);
        data().First_Mission_Has_been_completed = c.m0_done;
        data().Current_Unlocked_Main_Mission_List = c.main_open ? Array{Dictionary{{"Mission_Index", "M1"}}} : Array();
        int on_sale = 0;
        for (int day = 0; day < 1000; ++day) {
            data().generate_news();
            on_sale += data().Sell_Intelligence;
            ASSERT_EQ(data().NEWS_Dic_Net.get("Sell_Intelligence"), Variant(data().Sell_Intelligence));
        }
        EXPECT_GE(on_sale, c.low);
        EXPECT_LE(on_sale, c.high);
    }

    data().First_Mission_Has_been_completed = true;
    data().Current_Unlocked_Main_Mission_List = Array();
    data().generate_news();
    ASSERT_TRUE(data().Sell_Intelligence);
    // Goes by name, as a peer's message does in the online test, and must clear the member and the
    // view together.
    data().call("intelligence_sold_out");
    EXPECT_FALSE(data().Sell_Intelligence);
    EXPECT_EQ(data().NEWS_Dic_Net.get("Sell_Intelligence"), Variant(false));
    // Frames passing must not bring the offer back; the next day does.
    run_frames(2);
    EXPECT_FALSE(data().Sell_Intelligence);
    data().generate_news();
    EXPECT_TRUE(data().Sell_Intelligence);
    EXPECT_EQ(data().NEWS_Dic_Net.get("Sell_Intelligence"), Variant(true));
}

TEST_F(NewsTest, TheShopsViewHoldsACopyOfTodaysNews) {
    data().generate_news();
    // A deep copy, since a value that shared its items with the view would change along with it
    // and prove nothing.
    const Variant shown = data().NEWS_Dic_Net.get("NEWS_List").duplicate(true);
    ASSERT_EQ(shown, Variant(data().Today_NEWS_List));
    // First an item is changed in place, then the list grows, so a view that shared either the
    // items or the array would fail.
    data().Today_NEWS_List[0].get<Dictionary>().set("Title", "K_Changed");
    data().Today_NEWS_List.push_back(news_item(1, "Alloy_Up"));
    EXPECT_EQ(data().NEWS_Dic_Net.get("NEWS_List"), shown);
    // The catalogue's own item is untouched too.
    for (const auto& [type, items] : data().All_NEWS.items())
        for (const Variant& item : items.as_array()) EXPECT_NE(item.as_dictionary().get("Title"), Variant("K_Changed"));
}

// Tomorrow's dictionary comes from saves as it stands: only the six factors
// are written, each finite and within its bounds or 1.
TEST_F(NewsTest, ADayWritesOnlyTheSixFactorsAndOnlySoundValues) {
    struct Case {
        const char* factor;
        Variant announced;
        double in_force;
    };
    // -1.0 and 2.3 lie outside 0.4 to 2.2, NaN is not finite and "0.5" is text, so these four
    // become 1.0. The int 2 is taken and stored as the real 2.0.
    const Case cases[] = {
        {"Alloy_Price_Fix", -1.0, 1.0},
        {"Chip_Price_Fix", std::numeric_limits<double>::quiet_NaN(), 1.0},
        {"Herb_Price_Fix", 1.75, 1.75},
        {"Express_Price_Fix", 2, 2.0},
        {"Diamond_Price_Fix", 2.3, 1.0},
        {"BeastCard_Price_Fix", "0.5", 1.0},
    };
    // Both extra keys name real members of the game data; writing whatever the dictionary holds by
    // name would change the money and the save name.
    Dictionary tomorrow{{"Money", 99999}, {"Current_Save_Name", "../../elsewhere"}};
    for (const Case& c : cases) tomorrow.set(c.factor, c.announced);
    data().Tomorrow_Price_Fix_Dic = tomorrow;
    const int money = data().Money;
    const String save_name = data().Current_Save_Name;

    data().generate_news();
    EXPECT_EQ(data().Money, money);
    EXPECT_EQ(data().Current_Save_Name, save_name);
    EXPECT_TRUE(log().contains("未知的价格因子：Money"));
    EXPECT_TRUE(log().contains("未知的价格因子：Current_Save_Name"));
    for (const Case& c : cases) EXPECT_EQ(data().get(c.factor), Variant(c.in_force)) << c.factor;
    // The new announcement has the six factors alone, so unknown keys do not live on into the next
    // day.
    EXPECT_EQ(data().Tomorrow_Price_Fix_Dic.size(), 6);
    EXPECT_FALSE(data().Tomorrow_Price_Fix_Dic.has("Money"));

    // A dictionary that lacks a factor brings no news for it: 1.
    data().Alloy_Price_Fix = 1.5;
    // Alloy is missing here, so its 1.5 must fall back to 1.0 rather than linger, while Chip takes
    // its 1.2.
    data().Tomorrow_Price_Fix_Dic = Dictionary{{"Chip_Price_Fix", 1.2}};
    data().generate_news();
    EXPECT_EQ(data().Alloy_Price_Fix, 1.0);
    EXPECT_EQ(data().Chip_Price_Fix, 1.2);
}

// ---- online ----

Dictionary market(Dictionary price_fix, Array news_list) {
    // Sale flag and price are fixed and valid, so a case can vary the factors and the list alone.
    return Dictionary{{"Sell_Intelligence", true},
                      {"Intelligence_Price", 7321},
                      {"Price_Fix", std::move(price_fix)},
                      {"NEWS_List", std::move(news_list)}};
}

// 2.2 and 0.4 are the bounds themselves, so a client that takes this market shows that both ends
// are allowed. Each call builds a fresh one, free to be edited.
Dictionary good_market() {
    return market(factors(1.5, 0.5, 1, 2.2, 0.4, 1),
                  Array{news_item(1, "Alloy_Up"), news_item(6, "Chip_Down"), news_item(10, "Express_Up")});
}

// The game under test is either the host or a client, and peers are the other players; when it is
// a client, peers[0] is the host.
class NewsOnlineTest : public NetGameFixture {
protected:
    GameData& data() { return game_data(); }
};

TEST_F(NewsOnlineTest, TheHostsDayReachesEveryClientAndAnyPlayerEndsTheOffer) {
    start_as_host();
    // A fatal assertion inside a helper ends only that helper, so the test has to stop itself
    // here.
    ASSERT_FALSE(HasFatalFailure());
    data().generate_news();
    run_frames(4);
    for (NetPeer& p : peers) {
        // One new day sends each peer exactly one market.
        ASSERT_EQ(p.data->markets.size(), 1) << p.m->home->get_name();
        EXPECT_EQ(p.data->markets[0], Variant(data().NEWS_Dic_Net));
    }

    // The offer must be open first, or a peer's call to end it would show nothing.
    ASSERT_TRUE(data().Sell_Intelligence);
    ASSERT_TRUE(peers[1].send(MessageKind::REMOTE, "intelligence_sold_out", Array{}));
    run_frames(4);
    EXPECT_FALSE(data().Sell_Intelligence);
    EXPECT_EQ(data().NEWS_Dic_Net.get("Sell_Intelligence"), Variant(false));
    // peers[1] ended the offer, and the host must pass that on to peers[0] exactly once.
    EXPECT_EQ(peers[0].data->sold_out, 1);
}

// The client shows the host's market; its own factors stay its own. A
// market out of shape, or one a client sends, changes nothing.
TEST_F(NewsOnlineTest, AClientTakesTheHostsMarketAndRefusesABadOne) {
    start_as_client();
    ASSERT_FALSE(HasFatalFailure());
    NetPeer& host = peers[0];
    ASSERT_TRUE(host.send(MessageKind::PUPPET, "puppet_set_net_NEWS", Array{good_market()}));
    run_frames(4);
    EXPECT_EQ(data().NEWS_Dic_Net, good_market());
    // The market is kept as a view alone: the host's 1.5 for Alloy and 2.2 for Express do not
    // reach the client's own members, nor does the sale flag.
    EXPECT_EQ(data().Alloy_Price_Fix, 1.0);
    EXPECT_EQ(data().Express_Price_Fix, 1.0);
    EXPECT_FALSE(data().Sell_Intelligence);

    Dictionary extra_key = good_market();
    extra_key.set("Money", 99999);
    Dictionary no_list = good_market();
    no_list.erase("NEWS_List");
    Dictionary text_price = good_market();
    text_price.set("Intelligence_Price", "7000");
    Dictionary item_with_number = news_item(2, "Alloy_Up");
    item_with_number.set("Title", 2);
    Dictionary text_factor = factors(1, 1, 1, 1, 1, 1);
    text_factor.set("Herb_Price_Fix", "1");
    // Each entry breaks one rule, so a failure names it: 2.3 is above the bound, 0 is below 0.4,
    // and four items are more than a day's three.
    const std::pair<const char*, Dictionary> bad[] = {
        {"an extra key", extra_key},
        {"no news list", no_list},
        {"a text price", text_price},
        {"a factor above the bounds", market(factors(2.3, 1, 1, 1, 1, 1), Array())},
        {"a free good", market(factors(1, 0, 1, 1, 1, 1), Array())},
        {"a factor that is no number", market(text_factor, Array())},
        {"a missing factor", market(Dictionary{{"Alloy_Price_Fix", 1.0}}, Array())},
        {"four news items", market(factors(1, 1, 1, 1, 1, 1), Array{news_item(1, "Alloy_Up"), news_item(2, "Alloy_Up"),
                                                                    news_item(3, "Alloy_Down"), news_item(4, "Chip_Up")})},
        {"an item with a number", market(factors(1, 1, 1, 1, 1, 1), Array{item_with_number})},
    };
    for (const auto& [what, news] : bad) {
        SCOPED_TRACE(what);
        // The expected line is the same for each case, so one left from the case before would hide
        // a missing refusal.
        log().clear();
        ASSERT_TRUE(host.send(MessageKind::PUPPET, "puppet_set_net_NEWS", Array{news}));
        run_frames(4);
        EXPECT_TRUE(log().contains("主机发送的新闻信息无效"));
        // A refused market is dropped whole; the last good one stays as it was.
        EXPECT_EQ(data().NEWS_Dic_Net, good_market());
    }

    // The wire carries no NaN; a caller here could.
    log().clear();
    data().puppet_set_net_NEWS(market(factors(1, 1, std::nan(""), 1, 1, 1), Array()));
    EXPECT_TRUE(log().contains("主机发送的新闻信息无效"));
    EXPECT_EQ(data().NEWS_Dic_Net, good_market());

    log().clear();
    // The sender is another client, and the log line looked for is a different one: the call fails
    // for who sent it, not for its contents.
    ASSERT_TRUE(peers[1].send(MessageKind::REMOTE, "puppet_set_net_NEWS",
                              Array{market(factors(1, 1, 1, 1, 1, 1), Array())}));
    run_frames(6);
    EXPECT_TRUE(log().contains("只接受主机的调用"));
    EXPECT_EQ(data().NEWS_Dic_Net, good_market());
}

}  // namespace
}  // namespace ff::game::test
