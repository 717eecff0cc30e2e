/*
 * Builds the trader's window and carries out its three trades. _ready wires the cards, then a
 * coroutine waits one frame before it finds the trader through the player's conversation and loads
 * the trades. get_trade fills the trade dictionaries and draws the cards from them, and the press
 * handlers charge from the same dictionaries. A press checks the price, takes it, refreshes the
 * panel through paid and only then drops the pick-ups. Goods are string keys into one table that
 * holds title, picture and prop index.
 */
#include "game/UI/Shop_UI/Black_Market_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Character/NPC/NPC_Black_Marketer.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"
#include "game/UI/Shop_UI/Shop_Goods_Button_3.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Black_Market_UI)

namespace {
using B = Black_Market_UI;
constexpr Color BACKDROP = Color::from_rgba8(0, 0, 0, 110);
constexpr Color BODY = Color::from_rgba8(34, 26, 40, 238);
constexpr Color THEME = Color::from_rgba8(150, 96, 200, 230);
// Leaves equal margins on a 1280 by 720 canvas: 340 + 600 + 340 across and 110 + 500 + 110 down.
constexpr Rect2 BODY_RECT{{340, 110}, {600, 500}};
// Node names that the "show" animation fades; they must match the names given in build and
// add_body.
constexpr const char* PARTS[] = {"Background", "Body"};
constexpr const char* GEM = "Gem";

struct Goods_Row {
    const char* goods;
    const char* title;
    const char* picture;
    const char* index;
};
// The "Gem" row has to stay: goods_picture falls back on it without a null test.
const Goods_Row GOODS[] = {
    {"Alloy", "K_Buy_Alloy", "Picture/UI/Alloy_UI.png", "R0"},
    {"Chip", "K_Buy_Chip", "Picture/UI/Chip_UI.png", "R1"},
    {"Herb", "K_Buy_Herb", "Picture/Props/Resources/Herb.png", "R2"},
    {"Gem", "K_Buy_Diamond", "Picture/Props/Resources/Gem01.png", "R3"},
    {"Intelligence", "K_Buy_Intelligence", "Picture/Props/Resources/Intelligence.png", "R4"},
};

// Exact, case-sensitive search by key; null for an unknown or empty one, so callers test the
// result.
const Goods_Row* goods_row(const String& goods) {
    for (const Goods_Row& row : GOODS)
        if (goods == row.goods) return &row;
    return nullptr;
}

// Only the three resources are paid in the first trade; anything else is had none of.
int stock_of(const String& goods) {
    // With "Gem" or an unknown key the stock counts as 0, so trade_1_pressed refuses any price of
    // 1 or more.
    if (goods != "Alloy" && goods != "Chip" && goods != "Herb") return 0;
    return Shop_UI_Basic::resource_amount(goods);
}

void add_body(Black_Market_UI& shop) {
    Control* body = Shop_Card_Parts::add_panel(shop, "Body", BODY_RECT, BODY);
    auto* list = body->add_new<VBoxContainer>("Trade_List");
    list->set_position({20, 24});
    list->add_constant_override("separation", 16);
    // Numbered from 1, because _ready looks the cards up by these very names.
    for (int n = 1; n <= B::CARD_COUNT; ++n) {
        Shop_Goods_Button_3* card = Shop_Goods_Button_3::make(cat("Shop_Goods_Button_3_", n));
        Shop_Card_Parts::tint_frames(*card, THEME);
        list->add_child(card);
    }
    // 500 - 64 puts the button 436 below the body's top.
    Shop_Card_Parts::add_close_button(*body, BODY_RECT.size.y - 64);
}
}  // namespace

void Black_Market_UI::bind(ClassInfo& c) {
    c.property("Trade_1_Dic", &B::Trade_1_Dic);
    c.property("Trade_2_Dic", &B::Trade_2_Dic);
    c.property("Trade_3_Dic", &B::Trade_3_Dic);
    c.method("show_UI", &B::show_UI, CALL_SCRIPT);
    c.method("get_trade", &B::get_trade, CALL_SCRIPT);
    c.method("trade_1_pressed", &B::trade_1_pressed, CALL_SCRIPT);
    c.method("trade_2_pressed", &B::trade_2_pressed, CALL_SCRIPT);
    c.method("trade_3_pressed", &B::trade_3_pressed, CALL_SCRIPT);
    c.method("generate_goods", &B::generate_goods, CALL_SCRIPT);
}

Node* Black_Market_UI::build() {
    auto* shop = new Black_Market_UI();
    shop->set_name("Black_Market_UI");
    shop->Theme_Color = THEME;
    shop->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    shop->add_new<ColorRect>(PARTS[0], PARTS[0], BACKDROP)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    add_body(*shop);
    shop->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("show", fade_animation(PARTS, SHOW_SECONDS, 0, 1));
    return shop;
}

Black_Market_UI::Black_Market_UI() = default;

String Black_Market_UI::trade_title(const String& goods) {
    const Goods_Row* row = goods_row(goods);
    return row ? String(row->title) : String();
}

String Black_Market_UI::goods_picture(const String& goods) {
    const Goods_Row* row = goods_row(goods);
    return row ? row->picture : goods_row(GEM)->picture;
}

String Black_Market_UI::goods_index(const String& goods) {
    const Goods_Row* row = goods_row(goods);
    return row ? String(row->index) : String();
}

// Resolved from the stored id on each call; null until open_next_frame has set Shopkeeper, and
// when no black marketer was found.
NPC_Black_Marketer* Black_Market_UI::trader() const { return object_cast<NPC_Black_Marketer>(Shopkeeper); }

void Black_Market_UI::_ready() {
    Shop_UI_Basic::_ready();
    // Both arrays run in card order, so entry n pairs the nth card with its own handler.
    Shop_Goods_Button_3** cards[] = {&Trade_Button_1, &Trade_Button_2, &Trade_Button_3};
    void (B::*presses[])() = {&B::trade_1_pressed, &B::trade_2_pressed, &B::trade_3_pressed};
    for (int n = 0; n < CARD_COUNT; ++n) {
        *cards[n] = get_node_as<Shop_Goods_Button_3>(cat("Body/Trade_List/Shop_Goods_Button_3_", n + 1));
        if (*cards[n]) (*cards[n])->signal_pressed.connect(this, presses[n]);
    }
    if (Global* global = Global::get()) global->open_UI(this);
    spawn(open_next_frame());
}

// The display sets the player just after making the window.
Task Black_Market_UI::open_next_frame() {
    co_await next_frame();
    const Character_Player_Basic* talker = player();
    auto* keeper = talker ? object_cast<NPC_Black_Marketer>(talker->Conversation_Body) : nullptr;
    // Without a trader the window still opens, but get_trade returns early and the trades keep
    // their defaults; their price of 0 makes each press refuse.
    Shopkeeper = keeper ? keeper->get_instance_id() : ObjectId{};
    if (!keeper) log_warning("黑市界面：没有正在对话的黑市商人");
    get_trade();
    show_UI();
}

// Shown again by the display: the window takes the input back.
void Black_Market_UI::show_UI() {
    show();
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play("show");
    set_resource_panel(true);
    if (Global* global = Global::get()) global->open_UI(this);
}

void Black_Market_UI::get_trade() {
    const NPC_Black_Marketer* keeper = trader();
    if (!keeper) return;
    Trade_1_Dic = keeper->Trade_1_Dic;
    Trade_2_Dic = keeper->Trade_2_Dic;
    Trade_3_Dic = keeper->Trade_3_Dic;
    // The first card runs the other way from the rest: the player gives a resource and gets
    // diamonds, hence the fixed title and gem picture.
    if (Trade_Button_1)
        Trade_Button_1->set_goods("K_Buy_Diamond", goods_picture(Trade_1_Dic.get("Goods1", "").as_string()),
                                  int(Trade_1_Dic.get("Goods1_Num", 0).as_int()), goods_picture(GEM),
                                  int(Trade_1_Dic.get("Goods2_Num", 0).as_int()));
    const std::pair<Shop_Goods_Button_3*, const Dictionary*> sells[] = {{Trade_Button_2, &Trade_2_Dic},
                                                                         {Trade_Button_3, &Trade_3_Dic}};
    for (const auto& [card, trade] : sells) {
        // Here Goods2 is what the player gets and Goods1_Num its price in diamonds; the fixed 1
        // matches the single pick-up buy_with_diamonds drops.
        const String goods = trade->get("Goods2", "").as_string();
        if (card)
            card->set_goods(trade_title(goods), goods_picture(GEM), int(trade->get("Goods1_Num", 0).as_int()),
                            goods_picture(goods), 1);
    }
}

void Black_Market_UI::trade_1_pressed() {
    const String goods = Trade_1_Dic.get("Goods1", "").as_string();
    const int price = int(Trade_1_Dic.get("Goods1_Num", 0).as_int());
    // The price test comes first for a reason: an empty record gives price 0, and a stock of 0 is
    // not less than 0, so the trade would go through. A stock equal to the price is enough.
    if (price < 1 || stock_of(goods) < price) {
        log_info("资源不足");
        return;
    }
    Shop_UI_Basic::take_resource(goods, price);
    paid();
    const String index = goods_index(Trade_1_Dic.get("Goods2", "").as_string());
    // One pick-up per unit: a Goods2_Num of 3 calls generate_goods three times, and 0 drops
    // nothing.
    for (int64_t n = Trade_1_Dic.get("Goods2_Num", 0).as_int(); n > 0; --n) generate_goods(index);
}

void Black_Market_UI::trade_2_pressed() { buy_with_diamonds(Trade_2_Dic); }

void Black_Market_UI::trade_3_pressed() { buy_with_diamonds(Trade_3_Dic); }

void Black_Market_UI::buy_with_diamonds(const Dictionary& trade) {
    GameData* data = GameData::get();
    const int price = int(trade.get("Goods1_Num", 0).as_int());
    // Having exactly the price passes: 5 diamonds pay for a price of 5 and leave 0. Missing game
    // data is refused like a lack of diamonds.
    if (!data || price < 1 || data->Diamond < price) {
        log_info("资源不足");
        return;
    }
    data->Diamond -= price;
    paid();
    generate_goods(goods_index(trade.get("Goods2", "").as_string()));
}

// Call it after the price has been taken, or the resource panel would be refreshed with the old
// amounts.
void Black_Market_UI::paid() {
    update_resource_panel();
    if (SoundUi* sound = SoundUi::get()) sound->play_checkout_counter_sound();
}

// Prefers the trader's marker node, then the trader's own position; the window's stored point
// serves only when there is no trader.
Vector2 Black_Market_UI::goods_point() const {
    const NPC_Black_Marketer* keeper = trader();
    if (auto* point = keeper ? keeper->get_node_as<Node2D>("Goods_Generate_Position") : nullptr)
        return point->get_global_position();
    return keeper ? keeper->get_global_position() : Goods_Generate_Postion;
}

void Black_Market_UI::generate_goods(const String& index) { make_pick_up(index, goods_point(), this); }

}  // namespace ff::game
