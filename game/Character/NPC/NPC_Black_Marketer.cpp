/*
 * Draws three barter trades, shares them with clients, and calls out to passers-by. Everywhere but
 * on a client, _ready() runs generate_trade(), and an online host then sends the result to
 * set_trade_net() on the other machines. remote_call_accepted() turns down a draw that
 * trades_fit() rejects; that check repeats the rules of generate_trade(), so the two must change
 * together. Either way of receiving trades ends by making him available. The calls are separate
 * from this and depend on the area, the in_Cooldown flag and the timer.
 */
#include "game/Character/NPC/NPC_Black_Marketer.h"

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/physics/Area.h"
#include "engine/scene/Timer.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Dialogue/Dialogue_System.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Network/NetWorkManager.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(NPC_Black_Marketer)

namespace {
namespace L = Collision_Layers;
using B = NPC_Black_Marketer;
constexpr const char* NAME = "Black_Marketer";
constexpr const char* GEM = "Gem";
constexpr const char* INTELLIGENCE = "Intelligence";
const char* const RESOURCES[] = {"Alloy", "Chip", "Herb"};
// Only the number of entries is used, as the size a record must have.
const char* const TRADE_KEYS[] = {"Goods1", "Goods1_Num", "Goods2", "Goods2_Num"};

Dictionary trade(const String& goods1, int64_t num1, const String& goods2, int64_t num2) {
    return Dictionary{{Variant("Goods1"), Variant(goods1)},
                      {Variant("Goods1_Num"), Variant(num1)},
                      {Variant("Goods2"), Variant(goods2)},
                      {Variant("Goods2_Num"), Variant(num2)}};
}

// A random entry of `from`, taken out of it.
String take_one(std::vector<String>& from) {
    // Both ends of the range can be drawn, hence size - 1. The list must not be empty, since there
    // would be no index to pick; generate_trade() sees to that before its first draw.
    const auto at = size_t(Rng::global().randi_range(0, int64_t(from.size()) - 1));
    String out = from[at];
    from.erase(from.begin() + long(at));
    return out;
}

// Intelligence and Gem are not in this list, so trades_fit() has to allow for them by name.
bool is_resource(const String& goods) {
    return std::any_of(std::begin(RESOURCES), std::end(RESOURCES), [&](const char* r) { return goods == r; });
}

// The four keys and nothing else, names as texts and numbers as whole numbers.
bool record_shape(const Dictionary& t) {
    if (t.size() != int64_t(std::size(TRADE_KEYS))) return false;
    return t.get("Goods1").is<String>() && t.get("Goods2").is<String>() && t.get("Goods1_Num").is<int64_t>() &&
           t.get("Goods2_Num").is<int64_t>();
}

// Includes both ends, to match the ranges that generate_trade() draws from.
bool between(const Variant& v, int64_t low, int64_t high) { return v.as_int() >= low && v.as_int() <= high; }

String record_text(const Dictionary& t) {
    return cat(t.get("Goods1").as_string(), "×", t.get("Goods1_Num").as_int(), " → ", t.get("Goods2").as_string(), "×",
               t.get("Goods2_Num").as_int());
}
}  // namespace

void NPC_Black_Marketer::bind(ClassInfo& c) {
    c.property("Dialogue_Map", &B::Dialogue_Map);
    c.property("Goods_List", &B::Goods_List);
    c.property("Trade_1_Dic", &B::Trade_1_Dic);
    c.property("Trade_2_Dic", &B::Trade_2_Dic);
    c.property("Trade_3_Dic", &B::Trade_3_Dic);
    c.property("in_Cooldown", &B::in_Cooldown);
    c.method("generate_trade", &B::generate_trade, CALL_SCRIPT);
    c.method("set_trade_net", &B::set_trade_net, CALL_FROM_HOST);
    c.method("show_call_dialogue", &B::show_call_dialogue, CALL_SCRIPT);
}

Dictionary NPC_Black_Marketer::empty_trade() { return trade("", 1, "", 1); }

Node* NPC_Black_Marketer::build() {
    auto* npc = static_cast<B*>(build_shopkeeper(new NPC_Black_Marketer(), "NPC_Black_Marketer"));
    // The box is 128 px high and centred 64 px up, so it stands on his feet. Its mask takes in the
    // network players as well as this machine's own.
    Area* call = Fixture_Parts::add_area(npc, "Call_Area", CALL_AREA_SIZE, {0, -CALL_AREA_SIZE.y / 2},
                                         L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER));
    call->monitorable = false;
    npc->add_new<::ff::Timer>("Cooldown_Timer", CALL_COOLDOWN_SECONDS, true);
    return npc;
}

// Talking to him goes straight to his window; his greeting and thanks are
// the logistics stork's lines, which only the commander's side would show.
NPC_Black_Marketer::NPC_Black_Marketer() {
    Interactive_Project = "K_NPC_Black_Marketer";
    NPC_Name = NAME;
    // Stays false until trades exist, so that his window is not offered with the empty records.
    is_Available = false;
    Skip_Greeting = true;
    Has_Option = false;
    Has_Shop = true;
    Shop_UI_Path = "UI/Shop_UI/Black_Market_UI";
    Current_Dialogue_Theme = "Greeting";
    Array calls;
    // Each call is a dialogue of its own with a single line under "0". For n = 3 the key is
    // "K_BM_Call_3_Black_Marketer".
    for (int n = 0; n < CALL_LINES; ++n)
        calls.push_back(Dictionary{{Variant("0"), Variant(dialogue_line(NAME, cat("K_BM_Call_", n, "_", NAME)))}});
    Dialogue_Map.set(Variant("Call"), Variant(calls));
    // His greeting and thanks are the stork's lines.
    const Dictionary stork = dialogue_table("WhiteStork");
    // A theme that the stork's table lacks is left out of Dialogue_Map instead of being entered
    // without lines.
    for (const char* theme : {"Greeting", "After_Service"})
        if (stork.has(theme)) Dialogue_Map.set(Variant(theme), stork.get(theme));
}

void NPC_Black_Marketer::_ready() {
    NPC_basic::_ready();
    Cooldown_Timer = get_node_as<::ff::Timer>("Cooldown_Timer");
    if (Cooldown_Timer) Cooldown_Timer->signal_timeout.connect(this, &B::end_cooldown);
    if (auto* call = get_node_as<Area>("Call_Area"))
        call->signal_body_entered.connect(this, [this](Node*) { show_call_dialogue(); });
    // A client waits for the host's draw, because a draw of its own would give different trades.
    if (!NetWorkManager::is_client()) generate_trade();
}

void NPC_Black_Marketer::generate_trade() {
    std::vector<String> candidates;
    // Intelligence is held back here so that it can turn up in the third trade only.
    for (const Variant& goods : Goods_List)
        if (goods.as_string() != INTELLIGENCE) candidates.push_back(goods.as_string());
    // The first two trades use up one candidate each, so two are enough: Intelligence joins the
    // list before the third draw. With fewer, the method leaves before changing any record or
    // making him available.
    if (candidates.size() < 2) {
        log_warning("黑市商人的商品不足，无法交易");
        return;
    }
    Rng& rng = Rng::global();
    const String given = take_one(candidates);
    const int64_t given_num = rng.randi_range(TRADE_1_MIN, TRADE_1_MAX);
    Trade_1_Dic = trade(given, given_num, GEM, rng.randi_range(GEM_GAIN_MIN, GEM_GAIN_MAX));
    const String second = take_one(candidates);
    Trade_2_Dic = trade(GEM, rng.randi_range(GEM_PRICE_MIN, GEM_PRICE_MAX), second, 1);
    // With the default Goods_List one resource is left at this point, so the third trade picks
    // between that resource and Intelligence.
    candidates.push_back(INTELLIGENCE);
    const String third = take_one(candidates);
    int64_t price = rng.randi_range(GEM_PRICE_MIN, GEM_PRICE_MAX);
    // A price of 3 to 6 gems becomes 21 to 24 for Intelligence.
    if (third == INTELLIGENCE) price += INTELLIGENCE_EXTRA;
    Trade_3_Dic = trade(GEM, price, third, 1);
    log_info(cat("黑市商人的交易：", record_text(Trade_1_Dic), "；", record_text(Trade_2_Dic), "；",
                 record_text(Trade_3_Dic)));
    NetWorkManager* net = NetWorkManager::get_online();
    // Only a host sends the draw. Making him available stands outside this condition, so an
    // offline game can trade as well.
    if (net && net->is_Server) net->puppet_rpc(this, "set_trade_net", Array{Trade_1_Dic, Trade_2_Dic, Trade_3_Dic});
    is_Available = true;
}

void NPC_Black_Marketer::set_trade_net(const Dictionary& trade1, const Dictionary& trade2, const Dictionary& trade3) {
    // Keeps copies, so that later changes to the dictionaries passed in do not reach his records.
    Trade_1_Dic = trade1.duplicate();
    Trade_2_Dic = trade2.duplicate();
    Trade_3_Dic = trade3.duplicate();
    log_info(cat("黑市商人收到主机的交易：", record_text(Trade_1_Dic), "；", record_text(Trade_2_Dic), "；",
                 record_text(Trade_3_Dic)));
    is_Available = true;
}

bool NPC_Black_Marketer::trades_fit(const Dictionary& t1, const Dictionary& t2, const Dictionary& t3) {
    // Shapes come first, because the reads below rely on the keys being there with the right
    // types.
    if (!record_shape(t1) || !record_shape(t2) || !record_shape(t3)) return false;
    const String given = t1.get("Goods1").as_string();
    const String second = t2.get("Goods2").as_string();
    const String third = t3.get("Goods2").as_string();
    const bool first_ok = is_resource(given) && between(t1.get("Goods1_Num"), TRADE_1_MIN, TRADE_1_MAX) &&
                          t1.get("Goods2").as_string() == GEM &&
                          between(t1.get("Goods2_Num"), GEM_GAIN_MIN, GEM_GAIN_MAX);
    const bool second_ok = t2.get("Goods1").as_string() == GEM && is_resource(second) &&
                           between(t2.get("Goods1_Num"), GEM_PRICE_MIN, GEM_PRICE_MAX) &&
                           t2.get("Goods2_Num").as_int() == 1;
    // Moves the whole price range along with the surcharge: 22 gems is a valid price for
    // Intelligence but not for Chip, which must cost 3 to 6.
    const int64_t extra = third == INTELLIGENCE ? INTELLIGENCE_EXTRA : 0;
    const bool third_ok = t3.get("Goods1").as_string() == GEM && (is_resource(third) || third == INTELLIGENCE) &&
                          between(t3.get("Goods1_Num"), GEM_PRICE_MIN + extra, GEM_PRICE_MAX + extra) &&
                          t3.get("Goods2_Num").as_int() == 1;
    // The draw takes each picked item out of the list, so with the default goods no item can
    // appear in two trades.
    const bool distinct = given != second && given != third && second != third;
    return first_ok && second_ok && third_ok && distinct;
}

bool NPC_Black_Marketer::remote_call_accepted(const String& method, const Array& args, int sender) const {
    // Other methods, or a wrong number of arguments, go straight to the base class. A draw that
    // fits goes there too, so passing trades_fit() is needed but not sufficient.
    if (method != "set_trade_net" || args.size() != 3) return NPC_basic::remote_call_accepted(method, args, sender);
    if (trades_fit(args[0].as_dictionary(), args[1].as_dictionary(), args[2].as_dictionary()))
        return NPC_basic::remote_call_accepted(method, args, sender);
    log_warning(cat("来自玩家", sender, " 的黑市交易无效，丢弃"));
    return false;
}

void NPC_Black_Marketer::show_call_dialogue() {
    if (in_Cooldown) return;
    const Array lines = Dialogue_Map.get(Variant("Call")).as_array();
    // Picks one of the calls at random; the final 0 selects the only line each of them has.
    const String key = ::ff::game::Dialogue_System::line_content(Dialogue_Map, "Call",
                                                     int(Rng::global().randi_range(0, lines.size() - 1)), 0);
    // Leaves before the cooldown starts, so a missing line does not silence the next call.
    if (key.empty()) return;
    if (auto* bubble = dynamic_cast<NPC_Dialogue_System*>(Dialogue_System))
        bubble->display_dialogue_2(key, CALL_SECONDS);
    // The cooldown starts together with the line, so the 3 seconds of the line count towards its
    // 10.
    in_Cooldown = true;
    if (Cooldown_Timer) Cooldown_Timer->start();
}

void NPC_Black_Marketer::end_cooldown() { in_Cooldown = false; }

void NPC_Black_Marketer::after_conversation() {}

}  // namespace ff::game
