/*
 * Runs a shop window from its building to its closing. Each tab with a catalogue becomes a
 * category of cards, the cards of all tabs share one grid, and opening a tab only changes which of
 * them show and which ones the pad steps through. build_into must have made the node tree before
 * _ready looks its parts up; _ready then fills the shop if the layout has tabs. An assist's
 * introduction hides the window and show_UI brings it back, while quit ends the conversation and
 * frees it. The resource and pick-up helpers at the end work on GameData and the current scene.
 */
#include "game/UI/Shop_UI/Shop_UI_Basic.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Custom_Cursor.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Prop_Description_UI.h"
#include "game/UI/Shop_UI/Assist_Button.h"
#include "game/UI/Shop_UI/Dialogue_Options_Button.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"
#include "game/UI/Shop_UI/Goods_Type_Button.h"
#include "game/UI/Shop_UI/Shop_Goods_Button.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Shop_UI_Basic)

namespace {
using S = Shop_UI_Basic;
constexpr Color BACKDROP = Color::from_rgba8(0, 0, 0, 110);
constexpr Color BODY = Color::from_rgba8(28, 32, 40, 238);
// The right edge falls at 930, which leaves 14 before the description at 944.
constexpr Rect2 BODY_RECT{{30, 70}, {900, 600}};
// Wide enough for two cards of 420 and the gap of 32 between them: 872. Its bottom at 516 stays
// above the close button, placed at 532.
constexpr Rect2 SHOWCASE_RECT{{20, 80}, {872, 436}};
constexpr Vector2 DESCRIPTION_AT{944, 310};
constexpr const char* TABS = "Body/Goods_Type_List";
// The children that the "show" animation fades. The description box is not among them, so
// check_assist hides the tooltip separately.
constexpr const char* PARTS[] = {"Background", "Body"};

void add_body(Shop_UI_Basic& shop, bool scroll) {
    Control* body = Shop_Card_Parts::add_panel(shop, "Body", BODY_RECT, BODY);
    auto* tabs = body->add_new<HBoxContainer>("Goods_Type_List");
    tabs->set_position({20, 18});
    tabs->add_constant_override("separation", 12);
    // Tabs are added in layout order, and build_shop numbers them by child order. open_showcase
    // relies on the two agreeing, since it uses one index for both.
    for (const S::Tab& tab : shop.layout().tabs)
        tabs->add_child(Goods_Type_Button::make(cat(tab.type, "_Type_Button"), tab.label, shop.Theme_Color));
    auto* frame = body->add_new<ScrollContainer>("Showcase_Scroll");
    frame->set_position(SHOWCASE_RECT.position);
    frame->set_size(SHOWCASE_RECT.size);
    frame->set_enable_h_scroll(false);
    frame->set_enable_v_scroll(scroll);
    auto* grid = frame->add_new<GridContainer>("Showcase");
    grid->set_columns(2);
    grid->add_constant_override("hseparation", 32);
    grid->add_constant_override("vseparation", 14);
    Shop_Card_Parts::add_close_button(*body, BODY_RECT.size.y - 68);
}
}  // namespace

void Shop_UI_Basic::bind(ClassInfo& c) {
    c.property("Shopkeeper", &S::Shopkeeper);
    c.property("Player", &S::Player);
    c.property("Selected_Button", &S::Selected_Button);
    c.property("Theme_Color", &S::Theme_Color);
    c.property("Current_Goods_Type_Button_Num", &S::Current_Goods_Type_Button_Num);
    c.property("Current_Goods_Button_Num", &S::Current_Goods_Button_Num);
    c.property("Joypad_in_Goods_Type_Mode", &S::Joypad_in_Goods_Type_Mode);
    c.property("Goods_Generate_Postion", &S::Goods_Generate_Postion);
    c.method("show_UI", &S::show_UI, CALL_SCRIPT);
    c.method("connect_joypad_action", &S::connect_joypad_action, CALL_SCRIPT);
    c.method("joypad_up", &S::joypad_up, CALL_SCRIPT);
    c.method("joypad_down", &S::joypad_down, CALL_SCRIPT);
    c.method("joypad_left", &S::joypad_left, CALL_SCRIPT);
    c.method("joypad_right", &S::joypad_right, CALL_SCRIPT);
    c.method("joypad_pressed", &S::joypad_pressed, CALL_SCRIPT);
    c.method("show_description_UI", &S::show_description_UI, CALL_SCRIPT);
    c.method("hide_description_UI", &S::hide_description_UI, CALL_SCRIPT);
    c.method("check_assist", &S::check_assist, CALL_SCRIPT);
    c.method("quit", &S::quit, CALL_SCRIPT);
    c.method("set_goods_list", &S::set_goods_list, CALL_SCRIPT);
    c.method("hide_all_goods", &S::hide_all_goods, CALL_SCRIPT);
    c.method("update_unlock_state", &S::update_unlock_state, CALL_SCRIPT);
}

// Fills in a shop the caller has created and hands the same pointer back. The theme colour has to
// be set before add_body, which passes it to the tabs.
Shop_UI_Basic* Shop_UI_Basic::build_into(Shop_UI_Basic* shop, const String& name, Color theme, bool scroll) {
    shop->set_name(name);
    shop->Theme_Color = theme;
    shop->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    // Added first, so the body and the tooltip are drawn over it.
    shop->add_new<ColorRect>(PARTS[0], PARTS[0], BACKDROP)->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    add_body(*shop, scroll);
    auto* box = shop->add_new<Control>(DESCRIPTION_BOX);
    box->set_position(DESCRIPTION_AT);
    box->set_mouse_filter(MOUSE_FILTER_IGNORE);
    box->add_child(Prop_Description_UI::build());
    box->hide();
    shop->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation("show", fade_animation(PARTS, SHOW_SECONDS, 0, 1));
    return shop;
}

Shop_UI_Basic::Shop_UI_Basic() : Control("Shop_UI_Basic") {}

// The fallback layout has no tabs, which makes _ready skip build_shop. It is static because the
// caller gets a reference that must outlive the call.
const Shop_UI_Basic::Layout& Shop_UI_Basic::layout() const {
    static const Layout none{{}, "Alloy", nullptr};
    return none;
}

void Shop_UI_Basic::_ready() {
    Control::_ready();
    Animation_Player = get_node_as<AnimationPlayer>("AnimationPlayer");
    if (Animation_Player) Animation_Player->signal_animation_finished.connect(this, &S::on_show_finished);
    // A window without goods cards (the black market) has no tooltip.
    Prop_Description_UI =
        dynamic_cast<::ff::game::Prop_Description_UI*>(get_node_or_null(cat(DESCRIPTION_BOX, "/Prop_Description_UI")));
    if (auto* close = get_node_as<Button_Normal>("Body/Close_Button"))
        close->signal_pressed.connect(this, &S::on_close_pressed);
    if (!layout().tabs.empty()) build_shop();
}

// Resolved anew at each call instead of keeping a pointer; the result may be null, and the callers
// here check for that.
Character_Player_Basic* Shop_UI_Basic::player() const { return object_cast<Character_Player_Basic>(Player); }

Control* Shop_UI_Basic::focused_card() const {
    // Must come before the clamp, whose upper bound would be -1 for an empty list. Otherwise a
    // stale number is pulled into range: with 5 cards, 7 gives the card at index 4.
    if (Goods_Button_List.empty()) return nullptr;
    return Goods_Button_List[size_t(std::clamp(Current_Goods_Button_Num, 0, int(Goods_Button_List.size()) - 1))];
}

GridContainer* Shop_UI_Basic::showcase() const { return get_node_as<GridContainer>(SHOWCASE); }

// ---- building ----

void Shop_UI_Basic::build_shop() {
    // The order matters: the catalogues are copied, then sorted, then turned into cards, and the
    // first tab is opened before the pad is connected, because the pad's first hover needs a
    // filled Goods_Button_List.
    const Layout& shape = layout();
    if (Node* row = get_node_or_null(TABS))
        for (Node* child : row->get_children())
            if (auto* tab = dynamic_cast<Goods_Type_Button*>(child)) {
                // Taken before the push, so it is the tab's own position; the handler keeps its
                // copy.
                const int index = int(Goods_Type_Button_List.size());
                Goods_Type_Button_List.push_back(tab);
                tab->signal_button_pressed.connect(this, [this, index] { open_showcase(index); });
            }
    Character_Player_Basic* talker = player();
    Node* keeper = talker ? object_cast<Node>(talker->Conversation_Body) : nullptr;
    Shopkeeper = keeper ? keeper->get_instance_id() : ObjectId{};
    // Pick-ups appear at the keeper's marker node if there is one, else at the keeper itself, and
    // at the player when there is no keeper.
    if (auto* point = keeper ? dynamic_cast<Node2D*>(keeper->get_node_or_null("Goods_Generate_Position")) : nullptr)
        Goods_Generate_Postion = point->get_global_position();
    else if (auto* at = keeper ? dynamic_cast<Node2D*>(keeper) : talker)
        Goods_Generate_Postion = at->get_global_position();
    if (!keeper) log_warning(cat(get_name(), "：没有正在对话的店主"));
    Shop_Resource = shape.resource;
    GameData* data = GameData::get();
    // A tab without a catalogue gets no category, so category positions can differ from tab
    // positions; open_showcase therefore matches them by type. The row list is duplicated, and
    // without GameData the category is simply empty.
    for (const Tab& tab : shape.tabs)
        if (tab.catalogue)
            Goods_Categories.push_back({tab.type, data ? (data->*tab.catalogue).duplicate() : Array(), Array(), {}});
    if (data && shape.assists) Assist_Records = data->*shape.assists;
    set_goods_list();
    for (Goods_Category& category : Goods_Categories) add_goods(category);
    add_assists();
    open_showcase(0);
    show_UI();
    connect_joypad_action();
}

// Unlocked rows, then the locked ones the shop's resource pays for, then the
// rest, each in catalogue order; delivery equipment keeps catalogue order.
void Shop_UI_Basic::set_goods_list() {
    // Affordability is measured in the shop's own resource for every category; the resource name
    // category_of returns is not used here. With 5 in hand, a locked row priced 5 lands in group 1
    // and one priced 6 in group 2; a row without a price counts as 0.
    const int amount = resource_amount(Shop_Resource);
    for (Goods_Category& category : Goods_Categories) {
        // Emptied first, so a repeated call does not double the rows. Only the arrays are rebuilt
        // here; cards already made stay as they are.
        category.offered_array = Array();
        Array unlocked;
        String resource;
        Shop_Goods_Button::category_of(category.type, unlocked, resource);
        // Three buckets filled in one pass keep the catalogue order inside each group.
        std::vector<Variant> groups[3];
        for (const Variant& row : category.offered) {
            const Dictionary r = row.as_dictionary();
            int group = 2;
            if (category.type == "Delivery" || unlocked.has(r.get("Prop_Index")))
                group = 0;
            else if (r.get("Unlock_Price", 0).as_int() <= amount)
                group = 1;
            groups[group].push_back(row);
        }
        for (const auto& group : groups)
            for (const Variant& row : group) category.offered_array.push_back(row);
    }
    Assist_Offerd_Array = Assist_Records.duplicate();
}

void Shop_UI_Basic::add_goods(Goods_Category& category) {
    GridContainer* grid = showcase();
    if (!grid) return;
    for (const Variant& row : category.offered_array) {
        auto* card = SceneRegistry::get().instance_as<Shop_Goods_Button>(GOODS_BUTTON_SCENE);
        // Gives up on the whole category, since the next row would ask for the same scene.
        if (!card) return;
        // Set before the card enters the tree and reads its row, so the card knows its shop from
        // the start.
        card->shop = this;
        grid->add_child(card);
        // A row that cannot become a card leaves no gap in the grid. The card can be freed at once
        // because category.cards does not hold it yet and its signals are not connected.
        if (!card->set_good(row.as_dictionary(), category.type, Theme_Color)) {
            grid->remove_child(card);
            card->free();
            continue;
        }
        category.cards.push_back(card);
        card->signal_show_description.connect(this, &S::show_description_UI);
        card->signal_hide_description.connect(this, &S::hide_description_UI);
    }
}

void Shop_UI_Basic::add_assists() {
    GridContainer* grid = showcase();
    if (!grid) return;
    // The position in the array goes along as the card's number, so Assist_Array keeps the order
    // of Assist_Offerd_Array.
    for (int64_t n = 0; n < Assist_Offerd_Array.size(); ++n) {
        auto* card = SceneRegistry::get().instance_as<Assist_Button>(ASSIST_BUTTON_SCENE);
        if (!card) return;
        card->Shop_UI = this;
        grid->add_child(card);
        card->set_button(Assist_Offerd_Array[n].as_dictionary(), int(n), Theme_Color);
        Assist_Array.push_back(card);
        card->signal_show_description.connect(this, &S::show_description_UI);
        card->signal_hide_description.connect(this, &S::hide_description_UI);
    }
}

void Shop_UI_Basic::hide_all_goods() {
    // Cards are hidden, not freed: the ones of every tab stay in the grid, and open_showcase shows
    // its own again.
    for (const Goods_Category& category : Goods_Categories)
        for (Shop_Goods_Button* card : category.cards) card->hide();
    for (Assist_Button* card : Assist_Array) card->hide();
}

void Shop_UI_Basic::open_showcase(int index) {
    const std::vector<Tab>& tabs = layout().tabs;
    if (index < 0 || index >= int(tabs.size())) return;
    // Has to run before the list is replaced, because focused_card looks the card up in the old
    // list with the old number.
    if (Control* card = focused_card()) card->call("hover_off");
    // A tab without a catalogue is the assists' tab; its cards stand in one column, goods in two.
    const bool assists = tabs[size_t(index)].catalogue == nullptr;
    if (GridContainer* grid = showcase()) grid->set_columns(assists ? 1 : 2);
    hide_all_goods();
    Goods_Button_List.clear();
    if (assists) {
        Goods_Button_List.assign(Assist_Array.begin(), Assist_Array.end());
    } else {
        // If no category has the tab's type, the list stays empty and the showcase with it;
        // focused_card then returns null.
        for (const Goods_Category& category : Goods_Categories)
            if (category.type == tabs[size_t(index)].type)
                Goods_Button_List.assign(category.cards.begin(), category.cards.end());
    }
    for (Control* card : Goods_Button_List) card->show();
    Current_Goods_Button_Num = 0;
    Current_Goods_Type_Button_Num = index;
    // Releases the other tabs, so that only the opened one can stay pressed, also when the window
    // opens a tab by itself.
    for (int i = 0; i < int(Goods_Type_Button_List.size()); ++i)
        if (i != index) Goods_Type_Button_List[size_t(i)]->release();
    // The frame is shared by all tabs, so a scroll position left by a long list would hide the
    // first rows of the next.
    if (auto* frame = get_node_as<ScrollContainer>("Body/Showcase_Scroll")) frame->set_v_scroll(0);
}

// Delivery cards keep their state until the window is built again.
void Shop_UI_Basic::update_unlock_state() {
    // Goes over the cards again after the amount has changed. With 10 left, a locked card priced
    // 12 gets set_locked, while one priced 10 is still covered and is left alone.
    const int amount = resource_amount(Shop_Resource);
    for (const Goods_Category& category : Goods_Categories) {
        if (category.type == "Delivery") continue;
        for (Shop_Goods_Button* card : category.cards)
            if (card->is_Locked && card->Unlock_Price > amount) card->set_locked();
    }
}

// ---- the screen ----

void Shop_UI_Basic::show_UI() {
    // Cleared before the animation starts: on_show_finished would otherwise take the end of this
    // fade for the end of a hiding one and hide the window.
    hidden_for_assist_ = false;
    show();
    if (Animation_Player) Animation_Player->play("show");
    set_resource_panel(true);
    if (Global* global = Global::get()) global->open_UI(this);
    // Reconnected, not kept: the press that ends an assist's lines brings the
    // window back and must not reach its cards as well.
    connect_pad_signals();
}

void Shop_UI_Basic::connect_joypad_action() {
    connect_pad_signals();
    const Global* global = Global::get();
    Control* card = focused_card();
    // Marks a card only when a pad is connected, since with a pointer the hover comes from the
    // mouse. While the focus is on the tabs no card is marked.
    if (global && global->Joy_Connected && card && !Joypad_in_Goods_Type_Mode) card->call("hover");
}

void Shop_UI_Basic::connect_pad_signals() {
    Global* global = Global::get();
    // One connection stands for all five, which are made and dropped together. The check is needed
    // because build_shop gets here twice, through show_UI and through connect_joypad_action; a
    // second connection would make each press count double.
    if (!global || global->signal_action_up.is_connected(this, &S::joypad_up)) return;
    global->signal_action_down.connect(this, &S::joypad_down);
    global->signal_action_up.connect(this, &S::joypad_up);
    global->signal_action_left.connect(this, &S::joypad_left);
    global->signal_action_right.connect(this, &S::joypad_right);
    global->signal_action_interact.connect(this, &S::joypad_pressed);
}

void Shop_UI_Basic::disconnect_joypad_action() {
    Global* global = Global::get();
    if (!global) return;
    global->signal_action_down.disconnect(this, &S::joypad_down);
    global->signal_action_up.disconnect(this, &S::joypad_up);
    global->signal_action_left.disconnect(this, &S::joypad_left);
    global->signal_action_right.disconnect(this, &S::joypad_right);
    global->signal_action_interact.disconnect(this, &S::joypad_pressed);
}

void Shop_UI_Basic::on_show_finished(const String& anim) {
    // Fading in and out use the same animation, so its name cannot tell them apart; the flag does.
    // If show_UI runs before the fade out has ended, the flag is already false and the window
    // stays.
    if (anim == "show" && hidden_for_assist_) hide();
}

// ---- the pad ----

void Shop_UI_Basic::move_card_focus(int step) {
    Current_Goods_Button_Num = step_option_hover(Goods_Button_List, Current_Goods_Button_Num, step);
}

void Shop_UI_Basic::move_tab_focus(int step) {
    Current_Goods_Type_Button_Num = step_option_hover(Goods_Type_Button_List, Current_Goods_Type_Button_Num, step);
}

void Shop_UI_Basic::joypad_left() {
    if (Joypad_in_Goods_Type_Mode)
        move_tab_focus(-1);
    else
        move_card_focus(-1);
}

void Shop_UI_Basic::joypad_right() {
    if (Joypad_in_Goods_Type_Mode)
        move_tab_focus(1);
    else
        move_card_focus(1);
}

void Shop_UI_Basic::joypad_down() {
    // Two cards make one row of the goods grid, so a step of 2 goes straight down. On the tabs,
    // down does nothing; the focus returns to the cards by pressing a tab.
    if (!Joypad_in_Goods_Type_Mode) move_card_focus(2);
}

// From the first row the focus leaves for the tabs; an empty showcase is
// left the same way, or a pad could never reach another tab.
void Shop_UI_Basic::joypad_up() {
    if (Joypad_in_Goods_Type_Mode) return;
    // Numbers 0 and 1 are the first row. From 3 the step of -2 aims at 1, the card directly above.
    if (Current_Goods_Button_Num >= 2) {
        move_card_focus(-2);
        return;
    }
    // Comes before the reset to 0, or the mark would be taken off the first card instead of the
    // focused one.
    if (Control* card = focused_card()) card->call("hover_off");
    Current_Goods_Button_Num = 0;
    Joypad_in_Goods_Type_Mode = true;
    if (Goods_Type_Button_List.empty()) return;
    // Brings the number into the list's range before it is used as an index here and in
    // joypad_pressed.
    Current_Goods_Type_Button_Num = std::clamp(Current_Goods_Type_Button_Num, 0, int(Goods_Type_Button_List.size()) - 1);
    Goods_Type_Button_List[size_t(Current_Goods_Type_Button_Num)]->hover();
}

void Shop_UI_Basic::joypad_pressed() {
    if (!Joypad_in_Goods_Type_Mode) {
        press_option(Goods_Button_List, Current_Goods_Button_Num);
        return;
    }
    if (Goods_Type_Button_List.empty()) return;
    // The focus goes back to the cards before the tab acts, so the showcase it opens is steered by
    // card from the next press on. The mark is removed here because the focus no longer rests on
    // the tab.
    Joypad_in_Goods_Type_Mode = false;
    Goods_Type_Button* tab = Goods_Type_Button_List[size_t(Current_Goods_Type_Button_Num)];
    tab->hover_off();
    tab->joypad_pressed();
}

// ---- cards ----

void Shop_UI_Basic::show_description_UI(const Dictionary& data) {
    // The box is built hidden and is shown with the first description. hide_description_UI leaves
    // it shown and hides only the description inside.
    if (auto* box = get_node_as<Control>(DESCRIPTION_BOX)) box->show();
    if (Prop_Description_UI) Prop_Description_UI->show_description(data);
}

void Shop_UI_Basic::hide_description_UI() {
    if (Prop_Description_UI) Prop_Description_UI->hide_description();
}

void Shop_UI_Basic::pressed(Shop_Goods_Button* button) {
    // The earlier card is kept by id, so one that is gone resolves to null and is skipped.
    // Pressing the same card again keeps its mark, which its second press depends on; a null
    // button clears the selection.
    auto* before = object_cast<Shop_Goods_Button>(Selected_Button);
    if (before && before != button) before->hover_off();
    Selected_Button = button ? button->get_instance_id() : ObjectId{};
}

void Shop_UI_Basic::check_assist(const String& index) {
    // Set before the backward fade, whose end hides the window. The window is kept, with its cards
    // and tab, for show_UI to bring back.
    hidden_for_assist_ = true;
    // Keeps the presses that advance the assist's lines from also moving or pressing the cards
    // behind them.
    disconnect_joypad_action();
    if (Animation_Player) Animation_Player->play_backwards("show");
    hide_description_UI();
    set_resource_panel(false);
    const GameData* data = GameData::get();
    // The dialogue is started by the assist's name, looked up by its index. A missing row gives an
    // empty name, and then only a warning is logged.
    const String theme = data ? data->All_Assist.get(index).as_dictionary().get("Name", "").as_string() : String();
    Character_Player_Basic* talker = player();
    if (talker && talker->Dialogue_System && !theme.empty())
        talker->Dialogue_System->start_dialogue(theme);
    else
        log_warning(cat("协助技能介绍无法开始：", index));
    if (Global* global = Global::get()) global->in_UI = false;
}

// ---- resources ----

int Shop_UI_Basic::resource_amount(const String& resource) {
    const GameData* data = GameData::get();
    // Without GameData the amount is 0, while an unknown resource gives -1, which does not even
    // cover a price of 0 in set_goods_list.
    if (!data) return 0;
    if (resource == "Money") return data->Money;
    if (resource == "Alloy") return data->Alloy;
    if (resource == "Chip") return data->Chip;
    if (resource == "Herb") return data->Herb;
    log_warning(cat("未知的资源类型：", resource));
    return -1;
}

void Shop_UI_Basic::take_resource(const String& resource, int amount) {
    GameData* data = GameData::get();
    if (!data) return;
    // Money goes through reduce_money, the other three are subtracted directly with no look at the
    // balance, so compare the price with resource_amount first. An unknown name takes nothing.
    if (resource == "Money")
        data->reduce_money(amount);
    else if (resource == "Alloy")
        data->Alloy -= amount;
    else if (resource == "Chip")
        data->Chip -= amount;
    else if (resource == "Herb")
        data->Herb -= amount;
}

// Online the buying machine makes the pick-up and tells the others; a
// client names it with its own character's name, so its numbers never meet the host's.
Node* Shop_UI_Basic::make_pick_up(const String& index, Vector2 at, const Node* beside) {
    const GameData* data = GameData::get();
    const String path = data ? data->get_prop_row(index).get("Pick_Path", "").as_string() : String();
    if (path.empty()) {
        log_warning(cat("商品 ", index, " 没有拾取场景，不生成"));
        return nullptr;
    }
    NetWorkManager* net = NetWorkManager::get_online();
    // Offline there is no manager, and that case shares the host's branch: the pick-up is spawned
    // directly and then announced with a count of 1.
    if (!net || net->is_Server) {
        Node* goods = Global::spawn_in_scene(path, at, {}, false, beside);
        if (goods) NetWorkManager::announce_node(goods, "instance_prop", Array{index, int64_t(1), at});
        return goods;
    }
    Global* global = Global::get();
    Node* scene = global ? global->get_current_scene() : nullptr;
    const Character_Player_Control* owner = global ? global->get_player() : nullptr;
    auto* goods = dynamic_cast<Node2D*>(SceneRegistry::get().instance(path));
    // Everything the client's branch needs is checked together. At this point the instance has no
    // parent yet, so it must be freed here.
    if (!goods || !scene || !owner) {
        log_warning(cat("商品 ", index, " 无法在联机中生成"));
        if (goods) goods->free();
        return nullptr;
    }
    const String id = net->add_launched_child(*scene, goods);
    if (id.empty()) return nullptr;
    // Set once the pick-up has its parent, since a global position is worked out through the
    // parent. The same point goes to the others together with the id, so their copy matches in
    // name and place.
    goods->set_global_position(at);
    net->remote_rpc(net, "instance_prop", Array{id, index, int64_t(1), at});
    return goods;
}

void Shop_UI_Basic::set_resource_panel(bool shown) {
    Character_Player_Basic* talker = player();
    auto* panel = talker && talker->UI ? dynamic_cast<Control*>(talker->UI->Resources_Amount_UI) : nullptr;
    if (!panel) return;
    panel->set_visible(shown);
    // Refreshed only on showing, so the panel appears with current amounts.
    if (shown) panel->call("update_resources_amount");
}

void Shop_UI_Basic::update_resource_panel() {
    // Refreshes the figures without touching the panel's visibility, unlike set_resource_panel.
    Character_Player_Basic* talker = player();
    if (talker && talker->UI && talker->UI->Resources_Amount_UI)
        talker->UI->Resources_Amount_UI->call("update_resources_amount");
}

// ---- closing ----

void Shop_UI_Basic::on_close_pressed() { quit(); }

void Shop_UI_Basic::quit() {
    // queue_free takes effect later, so a second close could still arrive before the window is
    // gone; it would end the conversation twice.
    if (is_queued_for_deletion()) return;
    // The window lives on for a moment after queue_free, and the pad must not reach its cards in
    // that time.
    disconnect_joypad_action();
    set_resource_panel(false);
    close_talk_window(*this, player(), object_cast<Node>(Shopkeeper));
}

void Shop_UI_Basic::close_talk_window(Control& window, Character_Player_Basic* talker, Node* keeper) {
    // Works on its arguments alone, so it serves any talk window. A missing player or keeper is
    // skipped, and the interface flag, the crosshair and the window are still dealt with.
    if (talker) talker->quit_conversation();
    if (keeper) keeper->call("after_conversation");
    if (Global* global = Global::get()) global->in_UI = false;
    if (auto* cursor = Custom_Cursor::get()) cursor->show_crosshair();
    window.queue_free();
}

}  // namespace ff::game
