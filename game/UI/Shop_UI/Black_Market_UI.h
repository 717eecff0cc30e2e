// Black_Market_UI: the black marketer's window. Three barter cards read the
// trader's trades; a trade the player can pay for takes the paid goods at
// once and drops what is bought as pick-ups in front of the trader, as often
// as the player likes. The resource panel shows while it is open; the close
// button or the cancel action ends the conversation.
#pragma once

#include "engine/core/Task.h"
#include "game/UI/Shop_UI/Shop_UI_Basic.h"

namespace ff::game {

class NPC_Black_Marketer;
class Shop_Goods_Button_3;

class Black_Market_UI : public Shop_UI_Basic {
    FF_CLASS(Black_Market_UI, Shop_UI_Basic)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Shop_UI/Black_Market_UI".
    static Node* build();

    static constexpr int CARD_COUNT = 3;

    // The card title of what a trade gives; "" for an unknown good.
    static String trade_title(const String& goods);
    // The picture of a good; the diamond's for an unknown one.
    static String goods_picture(const String& goods);
    // The prop index of one unit of a good; "" for an unknown one.
    static String goods_index(const String& goods);

    Black_Market_UI();

    Shop_Goods_Button_3* Trade_Button_1 = nullptr;
    Shop_Goods_Button_3* Trade_Button_2 = nullptr;
    Shop_Goods_Button_3* Trade_Button_3 = nullptr;
    // The trader's own records, read when the window opens.
    Dictionary Trade_1_Dic;
    Dictionary Trade_2_Dic;
    Dictionary Trade_3_Dic;

    void show_UI();
    void get_trade();
    void trade_1_pressed();
    void trade_2_pressed();
    void trade_3_pressed();
    // One pick-up of `index` at the trader's goods point.
    void generate_goods(const String& index);

    NPC_Black_Marketer* trader() const;

protected:
    void _ready() override;

private:
    Task open_next_frame();
    // Trades 2 and 3: diamonds for one unit.
    void buy_with_diamonds(const Dictionary& trade);
    void paid();
    Vector2 goods_point() const;
};

}  // namespace ff::game
