// The base's market of GameData: the price factors in force, the news that
// announce tomorrow's, and the intelligence offer of the newsstand. A new day
// comes at the end of every mission and when the commander rests; the host
// draws it and sends the shops' view to the clients.
#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"

#include <cmath>
#include <vector>

namespace ff::game {
namespace {

// The number drawn a day and the longest news list accepted from a save or the host. It may not
// exceed the number of factors, because each draw takes one good out of the pool.
constexpr int NEWS_PER_DAY = 3;
// Lower end of the draw only; a saved price below it is still accepted.
constexpr int INTELLIGENCE_MIN_PRICE = 5000;
constexpr int INTELLIGENCE_MAX_PRICE = 10000;
// "A whole random number modulo 10 below 3": three days in ten.
constexpr uint32_t SALE_CHANCE_IN_TEN = 3;

// A good and its factor member, in the order of the draw. The only members a
// new day may write: tomorrow's dictionary comes from saves as it stands.
struct Factor {
    // Joined with "_Up" or "_Down" it has to give a type of NEWS_TYPES, or the draw finds no news
    // for it.
    const char* good;
    const char* name;
    // Pointer to member, so that one loop over the table can read and write all factors through
    // this->*f.member.
    double GameData::*member;
};
// Besides the draw, the size of this table is what the checks compare a factor dictionary with, so
// a new row makes records and host messages without it fail those checks.
const Factor FACTORS[] = {
    {"Alloy", "Alloy_Price_Fix", &GameData::Alloy_Price_Fix},
    {"Chip", "Chip_Price_Fix", &GameData::Chip_Price_Fix},
    {"Herb", "Herb_Price_Fix", &GameData::Herb_Price_Fix},
    {"Express", "Express_Price_Fix", &GameData::Express_Price_Fix},
    {"Diamond", "Diamond_Price_Fix", &GameData::Diamond_Price_Fix},
    {"BeastCard", "BeastCard_Price_Fix", &GameData::BeastCard_Price_Fix},
};

const Factor* find_factor(const Variant& name) {
    for (const Factor& f : FACTORS)
        if (name == Variant(f.name)) return &f;
    return nullptr;
}

// How many items each news type has; their keys are numbered in this order.
struct News_Type {
    const char* type;
    int items;
};
// Numbers run on across the types: Alloy_Up has 1 and 2, Alloy_Down 3, Chip_Up 4 and 5, up to 16
// for BeastCard_Down. Changing a count or the order shifts the text keys of all later types. No
// count may be 0, since the draw takes a remainder by it.
const News_Type NEWS_TYPES[] = {
    {"Alloy_Up", 2},   {"Alloy_Down", 1},   {"Chip_Up", 2},      {"Chip_Down", 2},
    {"Herb_Up", 1},    {"Herb_Down", 1},    {"Express_Up", 2},   {"Express_Down", 1},
    {"Diamond_Up", 1}, {"Diamond_Down", 1}, {"BeastCard_Up", 1}, {"BeastCard_Down", 1},
};

const char* const NEWS_ITEM_KEYS[] = {"Title", "Content", "Inf"};
// Must stay the same four keys that refresh_news_dic_net writes, or clients refuse the host's
// market.
const char* const MARKET_KEYS[] = {"Sell_Intelligence", "Intelligence_Price", "Price_Fix", "NEWS_List"};

// Needed before range checks: NaN compares false with everything, so a test for "below the minimum
// or above the maximum" would let it pass.
bool is_finite_number(const Variant& v) { return v.is_num() && std::isfinite(v.as_float()); }

// Exactly these keys, each present once.
template <size_t N>
bool has_exactly(const Dictionary& d, const char* const (&keys)[N]) {
    // Keys in a dictionary are unique, so the right size together with the presence of each key
    // rules out extra ones.
    if (d.size() != int64_t(N)) return false;
    for (const char* key : keys)
        if (!d.has(key)) return false;
    return true;
}

bool is_news_item(const Variant& v) {
    const Dictionary* item = v.get_if<Dictionary>();
    if (!item || !has_exactly(*item, NEWS_ITEM_KEYS)) return false;
    for (const char* key : NEWS_ITEM_KEYS)
        if (!item->get(key).is<String>()) return false;
    return true;
}

bool is_news_list(const Variant& v) {
    const Array* list = v.get_if<Array>();
    // Shorter lists pass, the empty one included.
    if (!list || list->size() > NEWS_PER_DAY) return false;
    for (const Variant& item : *list)
        if (!is_news_item(item)) return false;
    return true;
}

}  // namespace

// The neutral state: a good that is not in the news keeps its 1.
Dictionary GameData::unit_price_fix() {
    Dictionary fix;
    for (const Factor& f : FACTORS) fix.set(f.name, 1.0);
    return fix;
}

Dictionary GameData::build_news_catalogue() {
    Dictionary all;
    int number = 0;
    for (const News_Type& t : NEWS_TYPES) {
        Array items;
        for (int i = 0; i < t.items; ++i) {
            // Raised before use and never reset between types, so the first item has number 1.
            ++number;
            Dictionary item{{"Title", cat("K_NEWS_Title_", number)},
                            {"Content", cat("K_NEWS_Content_", number)},
                            {"Inf", t.type}};
            // The catalogue is shared by all days; the draw therefore hands out duplicates.
            item.make_read_only();
            items.push_back(item);
        }
        all.set(t.type, items);
    }
    all.make_read_only();
    return all;
}

// The order is fixed: yesterday's announcement comes into force, then the next one is drawn, then
// the shops' view is rebuilt and sent. Drawing first would put new prices into force on the day
// they are announced.
void GameData::generate_news() {
    log_info("生成新闻事件");
    Newspapers_Purchased = false;
    Today_NEWS_List = Array();
    Rng& rng = Rng::global();
    // With the first mission done and no main mission left in the list, the offer is certain;
    // otherwise it is left to chance.
    if (First_Mission_Has_been_completed && Current_Unlocked_Main_Mission_List.empty())
        Sell_Intelligence = true;
    else
        Sell_Intelligence = rng.randi() % 10 < SALE_CHANCE_IN_TEN;
    Intelligence_Price = int(std::lround(rng.randf_range(INTELLIGENCE_MIN_PRICE, INTELLIGENCE_MAX_PRICE)));
    log_info(cat("今天的价格变动：", Variant(Tomorrow_Price_Fix_Dic).as_string()));
    apply_tomorrow_price_fix();
    draw_tomorrow_news();
    refresh_news_dic_net();
    NetWorkManager* net = NetWorkManager::get_online();
    // Sent only by an online host, after the view has been refreshed, so that clients get the new
    // day and not the old one.
    if (net && net->is_Server) net->puppet_rpc(this, "puppet_set_net_NEWS", Array{NEWS_Dic_Net});
}

void GameData::apply_tomorrow_price_fix() {
    // Unknown names are only reported; the loop below goes by the table and so cannot write them.
    for (const auto& [name, value] : Tomorrow_Price_Fix_Dic.items())
        if (!find_factor(name)) log_warning(cat("未知的价格因子：", name.as_string()));
    // A factor missing from the dictionary arrives as an empty value, is refused by the check and
    // counts as 1.
    for (const Factor& f : FACTORS) this->*f.member = checked_price_fix(f.name, Tomorrow_Price_Fix_Dic.get(f.name));
    // Reset once it has been applied: the draw sets just three factors, and the others would
    // otherwise carry over into another day.
    Tomorrow_Price_Fix_Dic = unit_price_fix();
}

// A factor of 0 or below would make goods free or pay the buyer.
double GameData::checked_price_fix(const String& name, const Variant& value) const {
    // Both limits are allowed. A value beyond them becomes 1 and is not clamped to the nearer
    // limit.
    if (is_finite_number(value) && value.as_float() >= Min_Price_Fix && value.as_float() <= Max_Price_Fix)
        return value.as_float();
    log_warning(cat("价格因子无效，按 1 计：", name, " = ", value.as_string()));
    return 1.0;
}

// Three different goods, each up or down; the other three stay at 1.
void GameData::draw_tomorrow_news() {
    Rng& rng = Rng::global();
    // The goods still to be drawn. Removing each one drawn keeps a good from being announced
    // twice, perhaps up and down at once.
    std::vector<const Factor*> left;
    for (const Factor& f : FACTORS) left.push_back(&f);
    std::vector<std::pair<const Factor*, bool>> drawn;
    for (int i = 0; i < NEWS_PER_DAY; ++i) {
        // The pool shrinks from 6 to 5 to 4 during the three draws.
        const size_t at = rng.randi() % left.size();
        const bool up = rng.randi() % 2 == 0;
        drawn.emplace_back(left[at], up);
        left.erase(left.begin() + std::ptrdiff_t(at));
    }
    // A second pass, after all goods are chosen: the order of the random calls decides what a
    // given generator state produces, so merging the loops would change the days drawn.
    for (const auto& [factor, up] : drawn) {
        const Array items = All_NEWS.get(cat(factor->good, up ? "_Up" : "_Down")).as_array();
        Today_NEWS_List.push_back(items[int64_t(rng.randi() % uint32_t(items.size()))].duplicate());
        // Up lies between 1 and the maximum, down between the minimum and 1, which is the range
        // checked_price_fix accepts the next day.
        const double fix = up ? rng.randf_range(1.0, Max_Price_Fix) : rng.randf_range(Min_Price_Fix, 1.0);
        Tomorrow_Price_Fix_Dic.set(factor->name, fix);
    }
}

// Shop prices are read from this dictionary and not from the members, so it has to be rebuilt
// after the factors, the offer or the news change. The news are copied deeply to keep the view
// apart from the list.
void GameData::refresh_news_dic_net() {
    Dictionary price_fix;
    for (const Factor& f : FACTORS) price_fix.set(f.name, this->*f.member);
    NEWS_Dic_Net = Dictionary{{"Sell_Intelligence", Sell_Intelligence},
                              {"Intelligence_Price", Intelligence_Price},
                              {"Price_Fix", price_fix},
                              {"NEWS_List", Today_NEWS_List.duplicate(true)}};
}

// Judges a message as a whole: one missing key or one bad factor refuses it all, so a client does
// not end up with half a market.
bool GameData::is_news_market(const Dictionary& news) const {
    if (!has_exactly(news, MARKET_KEYS)) return false;
    const Variant price = news.get("Intelligence_Price");
    if (!news.get("Sell_Intelligence").is<bool>() || !is_finite_number(price) || price.as_float() < 0) return false;
    const Variant* fix = news.find("Price_Fix");
    if (!fix || !fix->is<Dictionary>() || fix->get<Dictionary>().size() != int64_t(std::size(FACTORS))) return false;
    for (const Factor& f : FACTORS) {
        // A factor under a wrong name comes back here as an empty value and fails the number test,
        // even if the size was right.
        const Variant value = fix->get<Dictionary>().get(f.name);
        if (!is_finite_number(value) || value.as_float() < Min_Price_Fix || value.as_float() > Max_Price_Fix)
            return false;
    }
    return is_news_list(news.get("NEWS_List"));
}

void GameData::puppet_set_net_NEWS(const Dictionary& news) {
    if (!is_news_market(news)) {
        log_warning("主机发送的新闻信息无效，保留当前的市场信息");
        return;
    }
    // Replaces only the view. The client's own members stay as they are, and those are what
    // news_record writes.
    NEWS_Dic_Net = news.duplicate(true);
}

void GameData::intelligence_sold_out() {
    // Member and view change together: the member goes into saves and into the next refresh, the
    // view is what is shared. Changing one alone would leave them at odds. A repeated call does no
    // harm.
    Sell_Intelligence = false;
    NEWS_Dic_Net.set("Sell_Intelligence", false);
}

// ---- the market in a save ----

Dictionary GameData::news_record() const {
    Dictionary today;
    for (const Factor& f : FACTORS) today.set(f.name, this->*f.member);
    return Dictionary{{"Sell_Intelligence", Sell_Intelligence},
                      {"Intelligence_Price", Intelligence_Price},
                      {"Today_Price_Fix_Dic", today},
                      {"Tomorrow_Price_Fix_Dic", Tomorrow_Price_Fix_Dic.duplicate(true)},
                      {"Today_NEWS_List", Today_NEWS_List.duplicate(true)}};
}

namespace {
bool is_price_fix(const GameData& data, const Variant& v) {
    return is_finite_number(v) && v.as_float() >= data.Min_Price_Fix && v.as_float() <= data.Max_Price_Fix;
}

// A dictionary of exactly the six factors, each one a new day may take.
bool is_price_fix_dic(const GameData& data, const Variant& v) {
    const Dictionary* fix = v.get_if<Dictionary>();
    if (!fix || fix->size() != int64_t(std::size(FACTORS))) return false;
    for (const Factor& f : FACTORS)
        if (!is_price_fix(data, fix->get(f.name))) return false;
    return true;
}

void news_refused(const char* key) { log_warning(cat("存档新闻信息无效，保留当前值：", key)); }
}  // namespace

// A missing or unfit sub-key leaves its member as it is.
void GameData::load_news(const Dictionary& save) {
    log_info("加载新闻事件信息");
    // A "NEWS" entry that is no dictionary is treated like a missing one.
    const Dictionary* news = save.find("NEWS") ? save.find("NEWS")->get_if<Dictionary>() : nullptr;
    if (!news) {
        log_warning("未找到新闻事件信息，已恢复为默认值");
        return;
    }
    if (const Variant* v = news->find("Sell_Intelligence")) {
        if (v->is<bool>()) Sell_Intelligence = v->get<bool>();
        else news_refused("Sell_Intelligence");
    }
    if (const Variant* v = news->find("Intelligence_Price")) {
        // Wider than the daily draw at the lower end: 0 and 4000 are accepted, 10001 is refused
        // and keeps the current price.
        if (v->is<int64_t>() && v->get<int64_t>() >= 0 && v->get<int64_t>() <= INTELLIGENCE_MAX_PRICE)
            Intelligence_Price = int(v->get<int64_t>());
        else news_refused("Intelligence_Price");
    }
    if (const Variant* v = news->find("Today_Price_Fix_Dic")) {
        const Dictionary* today = v->get_if<Dictionary>();
        for (const Factor& f : FACTORS) {
            const Variant* factor = today ? today->find(f.name) : nullptr;
            // A fitting factor is taken and an unfit one reported, while one missing from a valid
            // dictionary is passed over in silence. If the entry is no dictionary at all, all six
            // are reported.
            if (factor && is_price_fix(*this, *factor)) this->*f.member = factor->as_float();
            else if (!today || factor) news_refused(f.name);
        }
    }
    if (const Variant* v = news->find("Tomorrow_Price_Fix_Dic")) {
        if (is_price_fix_dic(*this, *v)) Tomorrow_Price_Fix_Dic = v->get<Dictionary>().duplicate(true);
        else news_refused("Tomorrow_Price_Fix_Dic");
    }
    if (const Variant* v = news->find("Today_NEWS_List")) {
        if (is_news_list(*v)) Today_NEWS_List = v->get<Array>().duplicate(true);
        else news_refused("Today_NEWS_List");
    }
    // Without this the shops would go on showing the prices from before the load.
    refresh_news_dic_net();
}

// The names are the ones used from outside, so they must match their users: generate_news calls
// "puppet_set_net_NEWS" on the clients by this very string.
void GameData::bind_news(ClassInfo& c) {
    c.property("Alloy_Price_Fix", &GameData::Alloy_Price_Fix);
    c.property("Chip_Price_Fix", &GameData::Chip_Price_Fix);
    c.property("Herb_Price_Fix", &GameData::Herb_Price_Fix);
    c.property("Express_Price_Fix", &GameData::Express_Price_Fix);
    c.property("Diamond_Price_Fix", &GameData::Diamond_Price_Fix);
    c.property("BeastCard_Price_Fix", &GameData::BeastCard_Price_Fix);
    c.property("Tomorrow_Price_Fix_Dic", &GameData::Tomorrow_Price_Fix_Dic);
    c.property("Min_Price_Fix", &GameData::Min_Price_Fix);
    c.property("Max_Price_Fix", &GameData::Max_Price_Fix);
    c.property("Today_NEWS_List", &GameData::Today_NEWS_List);
    c.property("Newspapers_Purchased", &GameData::Newspapers_Purchased);
    c.property("Sell_Intelligence", &GameData::Sell_Intelligence);
    c.property("Intelligence_Price", &GameData::Intelligence_Price);
    c.property("NEWS_Dic_Net", &GameData::NEWS_Dic_Net);
    c.property("All_NEWS", &GameData::All_NEWS);
    c.method("generate_news", &GameData::generate_news, CALL_SCRIPT);
    // Open to calls from the host only, since it replaces the whole view.
    c.method("puppet_set_net_NEWS", &GameData::puppet_set_net_NEWS, CALL_FROM_HOST);
    // Any player may have bought it; the call only ever ends the offer.
    c.method("intelligence_sold_out", &GameData::intelligence_sold_out, CALL_SCRIPT | CALL_REMOTE);
}

double GameData::today_price_fix(const String& type) {
    // Other types cost the plain price without a lookup or a warning; "Chip" goes on as
    // "Chip_Price_Fix".
    if (type != "Alloy" && type != "Chip" && type != "Herb") return 1;
    return market_price_fix(type + "_Price_Fix");
}

double GameData::market_price_fix(const String& factor) {
    const GameData* data = GameData::get();
    // Kept in a local because the table pointer below leads into it; taken from a temporary, that
    // pointer would dangle.
    const Variant fixes = data ? data->NEWS_Dic_Net.get("Price_Fix") : Variant();
    const Dictionary* table = fixes.get_if<Dictionary>();
    const Variant fix = table ? table->get(factor) : Variant();
    // No GameData, no table, no such factor and a value that is not finite all end in the same
    // fallback of 1. The limits are not tested again here, as they are checked where factors are
    // taken in.
    if (fix.is_num() && std::isfinite(fix.as_float())) return fix.as_float();
    log_warning(cat("今日", factor, "价格系数缺失或无效，按 1 计"));
    return 1;
}

}  // namespace ff::game
