// Newsstand_UI: the owl's screen. It sells the day's newspaper (three news
// items on tomorrow's prices), buys diamonds and kill cards at the day's
// prices, sells the day's intelligence when there is one, and pays once per
// stay for a watched advert. The resource panel shows while it is open.
#pragma once

#include "engine/core/Task.h"
#include "game/UI/Shop_UI/Shop_UI_Basic.h"

namespace ff::game {

class Newsstand;
class Shop_Goods_Button_2;

class Newsstand_UI : public Shop_UI_Basic {
    FF_CLASS(Newsstand_UI, Shop_UI_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Shop_UI/Newsstand_UI/Newsstand_UI".
    static Node* build();

    static constexpr int NEWSPAPER_PRICE = 10;
    static constexpr int NEWS_ITEMS = 3;
    static constexpr double INTELLIGENCE_RISE = 64;
    static constexpr uint32_t NEWSPAPER_SOUND = 2367861449u;
    // A diamond's and a kill card's prices before the day's factors.
    static constexpr int DIAMOND_BASE_PRICE = 250;
    static constexpr int BEASTCARD_BASE_PRICE = 6;

    Newsstand_UI();

    ObjectId Newsstand;
    int AD_Reward = 1200;
    int Diamond_Price = DIAMOND_BASE_PRICE;
    int BeastCard_Price = BEASTCARD_BASE_PRICE;
    int Intelligence_Price = 5000;
    bool Sell_Main_Intelligence = false;
    bool Intelligence_Sold_Out = false;

    Shop_Goods_Button_2* Newspaper_Card = nullptr;
    Shop_Goods_Button_2* AD_Card = nullptr;
    Shop_Goods_Button_2* Diamond_Card = nullptr;
    Shop_Goods_Button_2* Bounty_Card = nullptr;
    Shop_Goods_Button_2* Intelligence_Card = nullptr;

    void show_news();
    void set_goods();
    void bug_newspaper();
    void sell_diamond();
    void exchange_reward();
    void buy_intelligence();
    void watch_AD();
    void on_reward_verify();
    void quit() override;

    ::ff::game::Newsstand* newsstand() const;

protected:
    void _ready() override;

private:
    Task set_goods_next_frame();
    void set_intelligence_goods();
    void paid();
    void notify(const String& key, const String& text, const String& colour) const;
};

}  // namespace ff::game
