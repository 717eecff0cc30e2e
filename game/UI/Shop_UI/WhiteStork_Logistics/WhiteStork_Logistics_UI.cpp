/*
 * Lets the player pick backpack props and send them as parcels for a fee. build makes the nodes,
 * _ready gathers the cells and works out the fee for one prop, and a timer then runs
 * set_prop_list, which copies the backpack into its grid and starts listening to the cells. Moving
 * a prop between the grids changes only the cells and the total; the real backpack and the coins
 * are touched when confirm ships the listed props. A successful confirm closes the window and has
 * the shopkeeper give thanks.
 */
#include "game/UI/Shop_UI/WhiteStork_Logistics/WhiteStork_Logistics_UI.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/Timer.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Character/NPC/NPC_basic.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Backpack/Backpack_Field.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Prop_Description_UI.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"
#include "game/UI/Shop_UI/Shop_Goods_Button.h"
#include "game/UI/Shop_UI/Shop_UI_Basic.h"
#include "game/UI/Shop_UI/WhiteStork_Logistics/WS_Prop_Field.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(WhiteStork_Logistics_UI)

namespace {
using W = WhiteStork_Logistics_UI;
namespace P = Shop_Card_Parts;
constexpr Color BACKDROP = Color::from_rgba8(0, 0, 0, 110);
constexpr Color BODY = Color::from_rgba8(28, 32, 40, 238);
constexpr Rect2 BODY_RECT{{140, 90}, {1000, 540}};
// Positions are relative to the body. Three columns make a grid 264 wide, so the backpack grid
// runs from x 40 to 304 and the shipping grid from 620 to 884, inside the body's 1000.
constexpr Vector2 BACKPACK_AT{40, 90};
constexpr Vector2 SHIPPING_AT{620, 90};
constexpr int GRID_COLUMNS = 3;
constexpr const char* BACKPACK_GRID = "Body/Backpack_Grid";
constexpr const char* SHIPPING_GRID = "Body/Shipping_Grid";
constexpr const char* MONEY_LABEL = "Body/Money";
constexpr const char* TOTAL_LABEL = "Body/Total_Freight";
constexpr const char* CONFIRM = "Body/Confirm_Button";

void add_body(W& window) {
    // The child names given here have to match the path constants above, by which _ready and the
    // label updates find them.
    Control* body = P::add_panel(window, "Body", BODY_RECT, BODY);
    P::add_text(*body, "Title", {{40, 16}, {400, 40}}, 28, "K_WhiteStork");
    P::add_text(*body, "Backpack_Title", {{40, 56}, {300, 28}}, 20, "K_Backpack");
    P::add_text(*body, "Shipping_Title", {{620, 56}, {300, 28}}, 20, "K_Shipping_List");
    WS_Prop_Field::add_grid(*body, "Backpack_Grid", BACKPACK_AT, GRID_COLUMNS, "Backpack_Field_",
                            WS_Prop_Field::Backpack, W::BACKPACK_FIELDS);
    WS_Prop_Field::add_grid(*body, "Shipping_Grid", SHIPPING_AT, GRID_COLUMNS, "Shipping_Field_",
                            WS_Prop_Field::Shipping, W::SHIPPING_FIELDS);
    P::add_picture(*body, "Coin", {{40, 420}, {28, 28}}, "Picture/UI/UI_Coin.png");
    P::add_text(*body, "Money", {{76, 420}, {200, 28}}, 20);
    P::add_text(*body, "Total_Freight_Title", {{620, 300}, {200, 28}}, 20, "K_Total_Freight");
    P::add_text(*body, "Total_Freight", {{820, 300}, {120, 28}}, 20, "0");
    if (Button_Normal* send = Button_Normal::make("Confirm_Button", "K_Confirm")) {
        send->set_position({620, 400});
        body->add_child(send);
    }
}
}  // namespace

void WhiteStork_Logistics_UI::bind(ClassInfo& c) {
    c.property("Player", &W::Player);
    c.property("Shopkeeper", &W::Shopkeeper);
    c.property("Freight", &W::Freight);
    c.property("Total_Freight", &W::Total_Freight);
    c.method("set_prop_list", &W::set_prop_list, CALL_SCRIPT);
    c.method("confirm", &W::confirm, CALL_SCRIPT);
    c.method("quit", &W::quit, CALL_SCRIPT);
    c.method("show_prop_description", &W::show_prop_description, CALL_SCRIPT);
    c.method("hide_prop_description", &W::hide_prop_description, CALL_SCRIPT);
}

Node* WhiteStork_Logistics_UI::build() {
    auto* window = new WhiteStork_Logistics_UI();
    window->set_name("WhiteStork_Logistics_UI");
    window->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    window->add_new<ColorRect>("Background", "Background", BACKDROP)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    add_body(*window);
    auto* tooltip = dynamic_cast<Control*>(Prop_Description_UI::build());
    if (tooltip) {
        // The tooltip opens at the pointer; if it took the mouse, the cell below could lose the
        // hover and hide it again.
        tooltip->set_mouse_filter(MOUSE_FILTER_IGNORE);
        window->add_child(tooltip);
    }
    window->add_new<Timer>("Start_Timer", START_SECONDS, true);
    return window;
}

WhiteStork_Logistics_UI::WhiteStork_Logistics_UI() : Control("WhiteStork_Logistics_UI") {}

Character_Player_Basic* WhiteStork_Logistics_UI::player() const { return object_cast<Character_Player_Basic>(Player); }

void WhiteStork_Logistics_UI::_ready() {
    Control::_ready();
    // Children come in the order add_grid made them, so a cell's place in its list equals the
    // number in its name; the match with the backpack's slots rests on this.
    for (const char* grid : {BACKPACK_GRID, SHIPPING_GRID})
        if (Node* cells = get_node_or_null(grid))
            for (Node* child : cells->get_children())
                if (auto* field = dynamic_cast<WS_Prop_Field*>(child))
                    (field->Mode == WS_Prop_Field::Backpack ? Backpack_Field_List : Shipping_Field_List).push_back(field);
    Prop_Description_UI = get_node_as<::ff::game::Prop_Description_UI>("Prop_Description_UI");
    if (auto* send = get_node_as<Button_Normal>(CONFIRM)) {
        send->signal_pressed.connect(this, &W::confirm);
        if (auto* inner = send->get_node_as<BaseButton>("Button"))
            inner->signal_mouse_entered.connect(this, &W::hide_prop_description);
    }
    if (Global* global = Global::get()) global->open_UI(this);
    const GameData* data = GameData::get();
    // Worked out once here, so that adding a prop and taking it back change the total by the same
    // amount. Without GameData the price factor is 1.
    Freight = Shop_Goods_Button::shop_price(BASE_FREIGHT, data ? data->Express_Price_Fix : 1.0);
    if (auto* timer = get_node_as<Timer>("Start_Timer")) {
        timer->signal_timeout.connect(this, &W::set_prop_list);
        timer->start();
    }
}

// ---- the grids ----

void WhiteStork_Logistics_UI::set_prop_list() {
    // Meant to run once, before any transfer: transfers leave the real backpack as it is, so a
    // second run would show a listed prop in both grids.
    Character_Player_Basic* talker = player();
    const auto* pack = talker ? object_cast<BackpackUI>(talker->Backpack) : nullptr;
    if (!pack) log_warning("快递界面：玩家没有背包");
    for (size_t n = 0; n < Backpack_Field_List.size(); ++n) {
        // Backpack slots count from 1 and the list from 0: cell 0 shows slot 1, cell 8 shows slot
        // 9.
        const Backpack_Field* slot = pack ? pack->field(int(n) + 1) : nullptr;
        if (slot && slot->Status) Backpack_Field_List[n]->set_prop(slot->Prop_Data_Index, slot->Prop_HP);
    }
    for (auto* list : {&Backpack_Field_List, &Shipping_Field_List})
        for (WS_Prop_Field* field : *list) {
            field->Shop_UI = get_instance_id();
            field->signal_pressed.connect(this, &W::transfer);
        }
    const GameData* data = GameData::get();
    if (auto* money = get_node_as<Label>(MONEY_LABEL)) money->set_text(cat(data ? data->Money : 0));
    // Kept as an id now, because quit ends the talk and thank still needs the keeper after that.
    Node* keeper = talker ? object_cast<Node>(talker->Conversation_Body) : nullptr;
    Shopkeeper = keeper ? keeper->get_instance_id() : ObjectId{};
}

void WhiteStork_Logistics_UI::transfer(WS_Prop_Field* field) {
    if (!field || !field->is_full()) return;
    if (field->Mode == WS_Prop_Field::Backpack)
        add_to_shipping_list(field);
    else
        remove_from_shipping_list(field);
}

// Moves the prop to the first free shipping cell and adds one fee. When none is free, nothing
// moves and the player is told.
void WhiteStork_Logistics_UI::add_to_shipping_list(WS_Prop_Field* field) {
    for (WS_Prop_Field* target : Shipping_Field_List) {
        if (target->is_full()) continue;
        target->set_prop(field->Prop_Data_Index, field->Prop_HP);
        const auto at = std::find(Backpack_Field_List.begin(), Backpack_Field_List.end(), field);
        // Remembers the home cell, counted from 0: a prop from the third cell stores 2, which
        // later brings it back there or lets ship remove slot 3.
        target->Backpack_Num = int(at - Backpack_Field_List.begin());
        field->set_empty();
        set_total_freight(Total_Freight + Freight);
        return;
    }
    notify("K_Space_not_Enough", "Red");
}

void WhiteStork_Logistics_UI::remove_from_shipping_list(WS_Prop_Field* field) {
    // std::find gives the list's size for a cell it does not hold, so an index at or past the end
    // is refused here and not used.
    if (field->Backpack_Num < 0 || field->Backpack_Num >= int(Backpack_Field_List.size())) return;
    Backpack_Field_List[size_t(field->Backpack_Num)]->set_prop(field->Prop_Data_Index, field->Prop_HP);
    field->set_empty();
    set_total_freight(Total_Freight - Freight);
}

void WhiteStork_Logistics_UI::set_total_freight(int total) {
    Total_Freight = total;
    if (auto* label = get_node_as<Label>(TOTAL_LABEL)) label->set_text(cat(Total_Freight));
}

// ---- sending ----

// A prop the base could not unpack stays in the backpack and costs nothing.
void WhiteStork_Logistics_UI::confirm() {
    GameData* data = GameData::get();
    if (!data) return;
    // Checked against the whole list before anything is sent, so a shortage leaves props, coins
    // and window untouched.
    if (data->Money < Total_Freight) {
        notify("K_Not_Enough_Coins", "Red");
        return;
    }
    Array sent;
    for (const WS_Prop_Field* field : Shipping_Field_List) {
        if (!field->is_full()) continue;
        // Only parcels that came through count toward the number passed: if the first of three
        // fails, the second is still sent with 0.
        const Dictionary record = ship(*field, int(sent.size()));
        if (!record.empty()) sent.push_back(record);
    }
    // When none came through, nothing is charged and the window stays open.
    if (sent.empty()) return;
    log_info(cat("白鹳寄出快递：", Variant(sent).as_string()));
    // Charges the parcels sent, not Total_Freight: with Freight at 50, three props listed and one
    // refused, 150 coins were needed above but 100 are taken.
    data->reduce_money(Freight * int(sent.size()));
    notify("K_Goods_Delivered", "White");
    quit();
    // Works after quit because the window is freed only at the frame's end and Shopkeeper still
    // holds the id.
    thank();
    if (SoundUi* sound = SoundUi::get()) sound->play_checkout_counter_sound();
}

// A client's parcels are kept by the host, numbered from its own list.
Dictionary WhiteStork_Logistics_UI::ship(const WS_Prop_Field& field, int sent_before) {
    GameData* data = GameData::get();
    NetWorkManager* net = NetWorkManager::get_online();
    Dictionary record;
    // A client makes the record itself, with sent_before telling how many of this batch went
    // ahead, and passes it on with its player number. The host, or a game that is not online, adds
    // the record straight to its own data.
    if (net && !net->is_Server) {
        record = data->make_delivery_prop(field.Prop_Data_Index, field.Prop_HP, sent_before);
        if (!record.empty()) net->master_rpc(data, "master_set_delivery_prop", Array{record, net->My_Player_Num});
    } else {
        record = data->add_delivery_prop(field.Prop_Data_Index, field.Prop_HP);
    }
    if (record.empty()) {
        log_warning(cat("道具无法寄送，留在背包：", field.Prop_Data_Index, "，耐久 ", field.Prop_HP));
        return record;
    }
    // Reached only with a record made, so a refused prop keeps its place. The + 1 turns the cell's
    // index into the backpack's slot number.
    if (Character_Player_Basic* talker = player()) BackpackUI::remove_prop_of(*talker, field.Backpack_Num + 1);
    return record;
}

void WhiteStork_Logistics_UI::thank() {
    auto* keeper = object_cast<NPC_basic>(Shopkeeper);
    // A keeper that is gone and one without this kind of dialogue system both end in the warning;
    // the parcels are already sent by then.
    if (auto* bubble = keeper ? dynamic_cast<NPC_Dialogue_System*>(keeper->Dialogue_System) : nullptr)
        bubble->display_dialogue_2(THANKS, THANKS_SECONDS);
    else
        log_warning("快递界面：白鹳没有对话框，无法致谢");
}

void WhiteStork_Logistics_UI::notify(const String& key, const String& colour) const {
    // The message goes out through the player's signal, so without a player it is dropped.
    if (Character_Player_Basic* talker = player()) talker->signal_UI_display_notification.emit(key, "", colour);
}

// ---- the tooltip ----

void WhiteStork_Logistics_UI::show_prop_description(const Dictionary& row) {
    // The pointer is null when build got no tooltip, and then the cells' requests do nothing.
    if (Prop_Description_UI) Prop_Description_UI->show_description_at_pointer(row);
}

void WhiteStork_Logistics_UI::hide_prop_description() {
    if (Prop_Description_UI) Prop_Description_UI->hide_description();
}

// ---- closing ----

// The resource panel of the display is not this window's to hide.
void WhiteStork_Logistics_UI::quit() {
    // The window lives on until the frame ends, so a second call can still arrive; this check
    // keeps the closing steps from running twice.
    if (is_queued_for_deletion()) return;
    Shop_UI_Basic::close_talk_window(*this, player(), object_cast<Node>(Shopkeeper));
}

}  // namespace ff::game
