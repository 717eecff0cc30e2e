/*
 * Runs a shop screen with five cards and a newspaper that opens once bought. build creates the
 * nodes; _ready looks up the cards, connects them to their handlers and shows the newspaper if it
 * was bought; a frame later set_goods writes prices and pictures. The trades check GameData, move
 * money and goods there, then play a sound and refresh the resource panel. Prices are kept in
 * members between set_goods and a trade, so card and payment agree. The ad is paid later, by a
 * signal.
 */
#include "game/UI/Shop_UI/Newsstand_UI/Newsstand_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/platform/RewardedAd.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "game/Building/Newsstand.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/Shop_UI/Newsstand_UI/News_UI.h"
#include "game/UI/Shop_UI/Newsstand_UI/Shop_Goods_Button_2.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"
#include "game/UI/Shop_UI/Shop_Goods_Button.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Newsstand_UI)

namespace {
using U = Newsstand_UI;
constexpr Color BACKDROP = Color::from_rgba8(0, 0, 0, 110);
constexpr Color BODY = Color::from_rgba8(30, 34, 46, 238);
constexpr Color THEME = Color::from_rgba8(120, 170, 220, 230);
constexpr Color PAPER_BACK = Color::from_rgba8(0, 0, 0, 160);
constexpr Rect2 BODY_RECT{{90, 360}, {1100, 340}};
// One "show" fade covers both names. "Body" is repeated in add_body and in CARDS, so they must
// change together.
constexpr const char* PARTS[] = {"Background", "Body"};
constexpr const char* NEWSPAPER = "Newspaper";
constexpr const char* NEWSPAPER_BACK = "Newspaper_Back";
constexpr const char* CARDS = "Body/Goods_List/";
constexpr const char* NEWSPAPER_PICTURE = "Picture/UI/Newsstand/Newspaper.png";
constexpr const char* AD_PICTURE = "Picture/UI/Newsstand/Watch_AD.png";
constexpr const char* DIAMOND_PICTURE = "Picture/Props/Resources/Gem01.png";
constexpr const char* BEAST_CARD_PICTURE = "Picture/UI/Newsstand/Beast_Card.png";
constexpr const char* INTELLIGENCE_PICTURE = "Picture/Props/Resources/Intelligence.png";
constexpr const char* MAIN_INTELLIGENCE_PICTURE = "Picture/UI/Intelligence_UI/Intelligence_Main.png";
// The order is shared with the cards and presses arrays in _ready, which are matched by index.
// Moving one name alone would connect a card to another trade.
constexpr const char* CARD_NAMES[] = {"Newspaper_Card", "AD_Card", "Diamond_Card", "Bounty_Card",
                                      "Intelligence_Card"};

void add_body(Newsstand_UI& screen) {
    Control* body = Shop_Card_Parts::add_panel(screen, "Body", BODY_RECT, BODY);
    auto* list = body->add_new<HBoxContainer>("Goods_List");
    list->set_position({20, 20});
    list->add_constant_override("separation", 12);
    for (const char* name : CARD_NAMES) {
        Shop_Goods_Button_2* card = Shop_Goods_Button_2::make(name);
        Shop_Card_Parts::tint_frames(*card, THEME);
        list->add_child(card);
    }
    if (Button_Normal* close = Button_Normal::make("Close_Button", "K_Close")) {
        close->set_position({BODY_RECT.size.x - Button_Normal::SIZE.x - 20, BODY_RECT.size.y - 64});
        body->add_child(close);
    }
}

void add_newspaper(Newsstand_UI& screen) {
    auto* back = screen.add_new<ColorRect>(NEWSPAPER_BACK, NEWSPAPER_BACK, PAPER_BACK);
    back->set_rect({{90, 40}, {1100, 300}});
    back->hide();
    auto* paper = screen.add_new<HBoxContainer>(NEWSPAPER);
    paper->set_position({140, 60});
    paper->add_constant_override("separation", 40);
    for (int n = 1; n <= Newsstand_UI::NEWS_ITEMS; ++n) paper->add_child(News_UI::make(cat("News_UI_", n)));
    paper->hide();
}
}  // namespace

void Newsstand_UI::bind(ClassInfo& c) {
    c.property("Newsstand", &U::Newsstand);
    c.property("AD_Reward", &U::AD_Reward);
    c.property("Diamond_Price", &U::Diamond_Price);
    c.property("BeastCard_Price", &U::BeastCard_Price);
    c.property("Intelligence_Price", &U::Intelligence_Price);
    c.property("Sell_Main_Intelligence", &U::Sell_Main_Intelligence);
    c.property("Intelligence_Sold_Out", &U::Intelligence_Sold_Out);
    c.method("show_news", &U::show_news, CALL_SCRIPT);
    c.method("set_goods", &U::set_goods, CALL_SCRIPT);
    c.method("bug_newspaper", &U::bug_newspaper, CALL_SCRIPT);
    c.method("sell_diamond", &U::sell_diamond, CALL_SCRIPT);
    c.method("exchange_reward", &U::exchange_reward, CALL_SCRIPT);
    c.method("buy_intelligence", &U::buy_intelligence, CALL_SCRIPT);
    c.method("watch_AD", &U::watch_AD, CALL_SCRIPT);
    c.method("on_reward_verify", &U::on_reward_verify, CALL_SCRIPT);
    c.method("quit", &U::quit, CALL_SCRIPT);
}

Node* Newsstand_UI::build() {
    auto* screen = new Newsstand_UI();
    screen->set_name("Newsstand_UI");
    screen->Theme_Color = THEME;
    screen->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    screen->add_new<ColorRect>(PARTS[0], PARTS[0], BACKDROP)
        ->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    add_newspaper(*screen);
    add_body(*screen);
    auto* anim = screen->add_new<AnimationPlayer>("AnimationPlayer");
    anim->add_animation("show", fade_animation(PARTS, SHOW_SECONDS, 0, 1));
    anim->add_animation("Show_Newspaper", fade_animation(NEWSPAPER, SHOW_SECONDS, 0, 1));
    return screen;
}

Newsstand_UI::Newsstand_UI() = default;

::ff::game::Newsstand* Newsstand_UI::newsstand() const {
    return object_cast<::ff::game::Newsstand>(Newsstand);
}

void Newsstand_UI::_ready() {
    Shop_UI_Basic::_ready();
    // The name list and these two arrays run in step: entry n ties node name, member and handler
    // together. A card that is not found stays null, and later code tests for that.
    Shop_Goods_Button_2** cards[] = {&Newspaper_Card, &AD_Card, &Diamond_Card, &Bounty_Card,
                                     &Intelligence_Card};
    void (U::*presses[])() = {&U::bug_newspaper, &U::watch_AD, &U::sell_diamond, &U::exchange_reward,
                              &U::buy_intelligence};
    Global* global = Global::get();
    if (global) global->open_UI(this);
    // Connected with the screen and gone with it: a late reward is not paid.
    if (global && global->AD_Singleton)
        global->AD_Singleton->signal_reward_verified.connect(this, &U::on_reward_verify);
    for (size_t n = 0; n < std::size(cards); ++n) {
        *cards[n] = get_node_as<Shop_Goods_Button_2>(cat(CARDS, CARD_NAMES[n]));
        if (*cards[n]) (*cards[n])->signal_pressed.connect(this, presses[n]);
    }
    // Needs the lookups above, since it marks Newspaper_Card as empty when the newspaper is
    // already bought.
    show_news();
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play("show");
    set_resource_panel(true);
    spawn(set_goods_next_frame());
}

// The building names itself just after making the screen.
Task Newsstand_UI::set_goods_next_frame() {
    // The Newsstand id is set after the screen is made, and set_goods needs it to ask whether the
    // ad is available.
    co_await next_frame();
    set_goods();
}

// ---- the newspaper ----

void Newsstand_UI::show_news() {
    const GameData* data = GameData::get();
    const bool bought = data && data->Newspapers_Purchased;
    // The pages and their dark back follow the same flag, so they appear and vanish together.
    for (const char* part : {NEWSPAPER, NEWSPAPER_BACK})
        if (auto* item = get_node_as<Control>(part)) item->set_visible(bought);
    if (!bought) return;
    const Array news = data->NEWS_Dic_Net.get("NEWS_List", Array()).as_array();
    // With fewer news than items the rest get an empty dictionary and go blank; surplus news is
    // left out.
    for (int n = 0; n < NEWS_ITEMS; ++n)
        if (auto* item = get_node_as<News_UI>(cat(NEWSPAPER, "/News_UI_", n + 1)))
            item->set_news(n < news.size() ? news[n].as_dictionary() : Dictionary());
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play("Show_Newspaper");
    if (Newspaper_Card) Newspaper_Card->set_empty();
}

// ---- the cards ----

void Newsstand_UI::set_goods() {
    const GameData* data = GameData::get();
    if (!data) return;
    if (Newspaper_Card) {
        Newspaper_Card->set_goods("K_Buy_Newspaper", NEWSPAPER_PICTURE, NEWSPAPER_PRICE);
        if (data->NEWS_Dic_Net.get("NEWS_List", Array()).as_array().empty()) Newspaper_Card->set_empty();
    }
    if (AD_Card) {
        AD_Card->set_goods("K_Watch_AD", AD_PICTURE, AD_Reward);
        const ::ff::game::Newsstand* stand = newsstand();
        if (stand && !stand->AD_Available) AD_Card->set_disabled();
    }
    // Worked out from the base prices at each opening, so the factors never compound.
    Diamond_Price = Shop_Goods_Button::shop_price(DIAMOND_BASE_PRICE, GameData::market_price_fix("Diamond_Price_Fix"));
    // sell_diamond pays this stored price, so what the card shows is what the player gets.
    if (Diamond_Card) Diamond_Card->set_goods("K_Sell_Diamond", DIAMOND_PICTURE, Diamond_Price);
    BeastCard_Price = Shop_Goods_Button::shop_price(BEASTCARD_BASE_PRICE, GameData::market_price_fix("BeastCard_Price_Fix"));
    if (Bounty_Card) Bounty_Card->set_goods("K_Exchange_Bounty", BEAST_CARD_PICTURE, BeastCard_Price);
    set_intelligence_goods();
}

void Newsstand_UI::set_intelligence_goods() {
    const GameData* data = GameData::get();
    if (!Intelligence_Card) return;
    // data is not tested here: set_goods, the caller, has already returned when there is none.
    // When nothing is for sale, the card still gets its title and picture with price 0 before it
    // is marked empty.
    if (!data->NEWS_Dic_Net.get("Sell_Intelligence", false).as_bool()) {
        Intelligence_Card->set_goods("K_Buy_Intelligence", INTELLIGENCE_PICTURE, 0);
        Intelligence_Card->set_empty();
        return;
    }
    // A missing key keeps the price the member already has.
    Intelligence_Price = int(data->NEWS_Dic_Net.get("Intelligence_Price", Intelligence_Price).as_int());
    // Main intelligence is offered once the first mission is done and no unlocked main mission is
    // left; the flag also picks the pick-up made in buy_intelligence.
    Sell_Main_Intelligence =
        data->First_Mission_Has_been_completed && data->Current_Unlocked_Main_Mission_List.empty();
    if (Sell_Main_Intelligence)
        Intelligence_Card->set_goods("K_Buy_Main_Intelligence", MAIN_INTELLIGENCE_PICTURE,
                                     Intelligence_Price);
    else
        Intelligence_Card->set_goods("K_Buy_Intelligence", INTELLIGENCE_PICTURE, Intelligence_Price);
}

// ---- the trades ----

void Newsstand_UI::bug_newspaper() {
    GameData* data = GameData::get();
    if (!data || data->Newspapers_Purchased) return;
    if (data->NEWS_Dic_Net.get("NEWS_List", Array()).as_array().empty()) return;
    if (data->Money < NEWSPAPER_PRICE) {
        notify("K_Not_Enough_Coins", "", "Red");
        return;
    }
    log_info("购买报纸");
    data->reduce_money(NEWSPAPER_PRICE);
    // The flag comes before show_news, which reads it to decide whether to open the pages.
    data->Newspapers_Purchased = true;
    show_news();
    // This trade has its own sound, so it refreshes the panel itself instead of calling paid.
    if (SoundUi* sound = SoundUi::get()) sound->play_UI_sound(NEWSPAPER_SOUND);
    update_resource_panel();
}

void Newsstand_UI::sell_diamond() {
    GameData* data = GameData::get();
    if (!data) return;
    if (data->Diamond < 1) {
        notify("K_Diamond_Shortage", "", "Red");
        log_info("钻石数量不足");
        return;
    }
    data->add_money(Diamond_Price);
    data->Diamond -= 1;
    paid();
}

void Newsstand_UI::exchange_reward() {
    GameData* data = GameData::get();
    if (!data || data->Beast_Card_Num < 1) return;
    // The whole stock goes at once: 4 cards at 30 make 120. The sum is taken before the count is
    // cleared, and the message needs it afterwards.
    const int sum = BeastCard_Price * data->Beast_Card_Num;
    data->add_money(sum);
    data->clear_beast_card_num();
    notify("K_Coin", cat(sum), "Yellow");
    paid();
}

void Newsstand_UI::buy_intelligence() {
    GameData* data = GameData::get();
    // The flag stops a second purchase from this screen, the dictionary entry one that was not on
    // offer.
    if (!data || Intelligence_Sold_Out || !data->NEWS_Dic_Net.get("Sell_Intelligence", false).as_bool())
        return;
    if (data->Money < Intelligence_Price) {
        notify("K_Not_Enough_Coins", "", "Red");
        return;
    }
    // Set before the goods are made, so another press ends at the check above.
    Intelligence_Sold_Out = true;
    const ::ff::game::Newsstand* stand = newsstand();
    // The item appears above the building by INTELLIGENCE_RISE, as y grows downwards; without a
    // building Goods_Generate_Postion is the base.
    const Vector2 at =
        (stand ? stand->get_global_position() : Goods_Generate_Postion) - Vector2(0, INTELLIGENCE_RISE);
    make_pick_up(Sell_Main_Intelligence ? "R6" : "R4", at, this);
    data->reduce_money(Intelligence_Price);
    // Online, the sale is passed on to the other peers; the direct call below applies it here, and
    // offline it is the sole step.
    if (NetWorkManager* net = NetWorkManager::get_online())
        net->remote_rpc(data, "intelligence_sold_out", Array());
    data->intelligence_sold_out();
    paid();
    if (Intelligence_Card) Intelligence_Card->set_empty();
}

void Newsstand_UI::watch_AD() {
    if (Global* global = Global::get()) global->show_AD();
    // The card is switched off at the press, not at the payment, so the ad is not asked for twice
    // while the first one runs.
    if (AD_Card) AD_Card->set_disabled();
}

void Newsstand_UI::on_reward_verify() {
    ::ff::game::Newsstand* stand = newsstand();
    GameData* data = GameData::get();
    // Payment hangs on the building's flag, which is cleared below, so a repeated signal pays
    // nothing more while a building is known.
    if (!data || (stand && !stand->AD_Available)) return;
    data->add_money(AD_Reward);
    notify("K_Coin", cat(AD_Reward), "Yellow");
    if (stand) stand->AD_Available = false;
    paid();
}

void Newsstand_UI::paid() {
    // Shared last step of the trades that use the checkout sound; money has to change before it,
    // so that the panel shows the new sums.
    update_resource_panel();
    if (SoundUi* sound = SoundUi::get()) sound->play_checkout_counter_sound();
}

void Newsstand_UI::notify(const String& key, const String& text, const String& colour) const {
    if (Character_Player_Basic* user = player()) user->signal_UI_display_notification.emit(key, text, colour);
}

// ---- closing ----

void Newsstand_UI::quit() {
    // Guards against a second close while deletion is pending, which would tell the building
    // twice.
    if (is_queued_for_deletion()) return;
    if (::ff::game::Newsstand* stand = newsstand())
        stand->quit();
    else
        log_warning("报刊亭界面没有所属的报刊亭");
    // Undoes the set_resource_panel(true) of _ready, so it has to run even when the building is
    // gone.
    set_resource_panel(false);
    close_talk_window(*this, nullptr, nullptr);
}

}  // namespace ff::game
