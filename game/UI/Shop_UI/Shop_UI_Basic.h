// Shop_UI_Basic: the window a shopkeeper's conversation ends in. A row of
// category tabs over a showcase of cards: goods cards that are unlocked once
// with a resource and then bought for coins as pick-ups beside the
// shopkeeper, and the assist cards of the last tab. The three shops build on
// it; the base holds the screen protocol, the pad's walk over tabs and
// cards, the description box and the shopkeeper's assist presentations.
#pragma once

#include "engine/ui/Control.h"

#include <vector>

namespace ff {
class AnimationPlayer;
class GridContainer;
}  // namespace ff

namespace ff::game {

class Assist_Button;
class Character_Player_Basic;
class GameData;
class Goods_Type_Button;
class Prop_Description_UI;
class Shop_Goods_Button;

class Shop_UI_Basic : public Control {
    FF_CLASS(Shop_UI_Basic, Control)
public:
    static void bind(ClassInfo& c);

    static constexpr double SHOW_SECONDS = 0.2;
    static constexpr const char* GOODS_BUTTON_SCENE = "UI/Shop_UI/Shop_Goods_Button";
    static constexpr const char* ASSIST_BUTTON_SCENE = "UI/Shop_UI/Assist_Button";
    static constexpr const char* DESCRIPTION_BOX = "ShopGoods_Description_UI";
    static constexpr const char* SHOWCASE = "Body/Showcase_Scroll/Showcase";

    // One tab of a shop: the card category, the tab's text and the
    // catalogue list it sells; the assists when `catalogue` is null.
    struct Tab {
        const char* type;
        const char* label;
        const Array GameData::*catalogue;
    };
    // What tells the three shops apart.
    struct Layout {
        std::vector<Tab> tabs;
        // "Alloy", "Chip" or "Herb": what its locked cards are unlocked with.
        const char* resource;
        // The shopkeeper's assist records.
        Array GameData::*assists;
    };
    // A goods tab's rows: the catalogue copy, the showcase order, the cards.
    struct Goods_Category {
        String type;
        Array offered;
        Array offered_array;
        std::vector<Shop_Goods_Button*> cards;
    };

    // The window's frame, the tabs of its layout, showcase, description box
    // and close button, tinted `theme`; `scroll` lets the showcase scroll.
    static Shop_UI_Basic* build_into(Shop_UI_Basic* shop, const String& name, Color theme, bool scroll);

    Shop_UI_Basic();

    ObjectId Shopkeeper;
    ObjectId Player;
    ObjectId Selected_Button;
    ::ff::game::Prop_Description_UI* Prop_Description_UI = nullptr;
    Color Theme_Color{0.85, 0.62, 0.2, 0.9};
    std::vector<Goods_Type_Button*> Goods_Type_Button_List;
    int Current_Goods_Type_Button_Num = 0;
    // The cards now shown: goods cards or assist cards.
    std::vector<Control*> Goods_Button_List;
    int Current_Goods_Button_Num = 0;
    bool Joypad_in_Goods_Type_Mode = false;
    Vector2 Goods_Generate_Postion;

    // ---- each shop's goods, from its layout ----
    String Shop_Resource = "Alloy";
    // The shopkeeper's assist records in GameData, shared.
    Array Assist_Records;
    std::vector<Goods_Category> Goods_Categories;
    Array Assist_Offerd_Array;
    std::vector<Assist_Button*> Assist_Array;

    void show_UI();
    void connect_joypad_action();
    void joypad_up();
    void joypad_down();
    void joypad_left();
    void joypad_right();
    void joypad_pressed();
    void show_description_UI(const Dictionary& data);
    void hide_description_UI();
    // A pointer press marks `button`; the one marked before lets go.
    void pressed(Shop_Goods_Button* button);
    // Hides the window while the shopkeeper presents assist `index`.
    void check_assist(const String& index);
    virtual void quit();
    // The end of a talk's window, for every window a talk ends in: the player
    // leaves the talk, the keeper hears of its end, the input and the pointer
    // go back to the game and the window frees at the frame's end.
    static void close_talk_window(Control& window, Character_Player_Basic* talker, Node* keeper);

    // ---- the shops' operations, one pattern for all three ----
    void set_goods_list();
    void add_goods(Goods_Category& category);
    void add_assists();
    void hide_all_goods();
    // Greys the locked cards the shop's resource left no longer pays for.
    void update_unlock_state();
    // Opens the tab at `index` of the tab row.
    void open_showcase(int index);

    Character_Player_Basic* player() const;
    // The window is hidden for an assist presentation.
    bool is_hidden_for_assist() const { return hidden_for_assist_; }
    GridContainer* showcase() const;
    // The card under the pad's focus; null on an empty showcase.
    Control* focused_card() const;
    // The player's amount of `resource` ("Money", "Alloy", "Chip", "Herb"),
    // and taking some of it (coins through reduce_money); -1 for another name.
    static int resource_amount(const String& resource);
    static void take_resource(const String& resource, int amount);
    // The pick-up of prop `index` bought at `at` in the current map; online
    // the buying machine names it (a client by its own text id) and tells
    // the others. Null, logged, when it could not be made.
    static Node* make_pick_up(const String& index, Vector2 at, const Node* beside);
    // The HUD's resource panel shown or hidden, rewritten when shown.
    void set_resource_panel(bool shown);
    void update_resource_panel();

    // Each shop's tabs, resource and assists; the base has none.
    virtual const Layout& layout() const;

protected:
    void _ready() override;
    // The shop's own start-up: the tabs, the goods and the first showcase.
    void build_shop();

private:
    void connect_pad_signals();
    void disconnect_joypad_action();
    void move_card_focus(int step);
    void move_tab_focus(int step);
    void on_close_pressed();
    void on_show_finished(const String& anim);

    AnimationPlayer* Animation_Player = nullptr;
    bool hidden_for_assist_ = false;
};

}  // namespace ff::game
