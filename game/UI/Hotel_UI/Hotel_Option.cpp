/*
 * Builds the reception screen and carries out its two purchases, renting the rooms and buying the
 * bar membership. build() lays out the nodes by name; _ready() finds them by the same paths,
 * connects the buttons and disables what cannot be bought. Player is the root of the data: it
 * leads to the receptionist in conversation, who leads to the hotel, and the chain is followed
 * anew at each use because a link may be null. Player has to be set before the screen enters the
 * tree, since _ready() already asks for the hotel.
 */
#include "game/UI/Hotel_UI/Hotel_Option.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/io/TranslationServer.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/BoxContainer.h"
#include "game/Building/Hotel.h"
#include "game/Building/Hotel_Reception.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/Hotel_UI/VIP_Button.h"
#include "game/UI/Shop_UI/Dialogue_Options_Button.h"
#include "game/UI/Shop_UI/Shop_Card_Parts.h"
#include "game/UI/Shop_UI/Shop_UI_Basic.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Hotel_Option)

namespace {
using H = Hotel_Option;
constexpr Color BODY = Color::from_rgba8(36, 30, 26, 235);
// Centred on (640, 360): 440 + 400 / 2 across and 170 + 380 / 2 down.
constexpr Rect2 BODY_RECT{{440, 170}, {400, 380}};
constexpr const char* PARTS[] = {"Body"};
constexpr const char* MAIN_PAGE = "Body/Main_Page";
constexpr const char* VIP_PAGE = "Body/VIP_Page";

// The names given here are the paths that the lookups below use. If one is changed on one side
// only, the lookup gives null and the null checks skip that control without a message.
void add_body(Control& screen) {
    using D = Dialogue_Options_Button;
    Control* body = Shop_Card_Parts::add_panel(screen, "Body", BODY_RECT, BODY);
    D::add_panel_title(*body, "K_Hotel_Reception");
    VBoxContainer* main = D::add_option_column(*body, "Main_Page", 76);
    for (auto [name, text] :
         {std::pair{"Room_Option", "K_Room_Service"}, std::pair{"VIP_Option", "K_VIP_Service"}})
        if (auto* option = D::make(name, text)) main->add_child(option);
    VBoxContainer* vip = D::add_option_column(*body, "VIP_Page", 76);
    if (Node* card = SceneRegistry::get().instance("UI/Hotel_UI/VIP_Button")) vip->add_child(card);
    Shop_Card_Parts::add_close_button(*body, 300);
}

}  // namespace

void Hotel_Option::bind(ClassInfo& c) {
    c.property("Player", &H::Player);
    c.property("in_VIP_UI", &H::in_VIP_UI);
    c.method("apply_for_Bar_VIP", &H::apply_for_Bar_VIP, CALL_SCRIPT);
    c.method("quit", &H::quit, CALL_SCRIPT);
}

Node* Hotel_Option::build() {
    auto* screen = new Hotel_Option();
    screen->set_anchors_and_margins_preset(PRESET_FULL_RECT);
    add_body(*screen);
    screen->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation("show", fade_animation(PARTS, SHOW_SECONDS, 0, 1));
    return screen;
}

Hotel_Option::Hotel_Option() : Control("Hotel_Option") {}

Dialogue_Options_Button* Hotel_Option::room_option() const {
    return get_node_as<Dialogue_Options_Button>(cat(MAIN_PAGE, "/Room_Option"));
}
Dialogue_Options_Button* Hotel_Option::VIP_option() const {
    return get_node_as<Dialogue_Options_Button>(cat(MAIN_PAGE, "/VIP_Option"));
}
VIP_Button* Hotel_Option::VIP_card() const { return get_node_as<VIP_Button>(cat(VIP_PAGE, "/VIP_Button")); }

Character_Player_Basic* Hotel_Option::player() const { return object_cast<Character_Player_Basic>(Player); }

// The cast gives null when the player is talking to something other than a receptionist, so every
// caller tests the result.
Hotel_Reception* Hotel_Option::reception() const {
    const Character_Player_Basic* p = player();
    return p ? object_cast<Hotel_Reception>(p->Conversation_Body) : nullptr;
}

void Hotel_Option::_ready() {
    Control::_ready();
    if (auto* room = room_option()) room->signal_button_pressed.connect(this, &H::_on_Room_Option_pressed);
    if (auto* vip = VIP_option()) vip->signal_button_pressed.connect(this, &H::_on_VIP_Option_pressed);
    VIP_Button* card = VIP_card();
    if (card) card->signal_button_pressed.connect(this, &H::apply_for_Bar_VIP);
    if (auto* close = get_node_as<Button_Normal>("Body/Close_Button"))
        close->signal_pressed.connect(this, &H::_on_Close_Button_pressed);
    const GameData* data = GameData::get();
    // A membership bought earlier survives as a flag in GameData, not in the card, so each newly
    // opened screen has to disable its card again.
    if (card && data && data->Bar_VIP) card->set_disabled();
    show_page(false);
    if (auto* anim = get_node_as<AnimationPlayer>("AnimationPlayer")) anim->play("show");
    if (Global* global = Global::get()) global->open_UI(this);
    const ::ff::game::Hotel* h = hotel();
    if (!h) log_warning("前台界面找不到所属的旅馆");
    // Without a hotel the rooms cannot be rented either. Testing !h first keeps the two flags from
    // being read through a null pointer.
    if (auto* room = room_option(); room && (!h || h->has_Ordered_Room || h->Room_Service_Disabled))
        room->set_disabled();
}

// The flag and the visible page change together here, because the close button reads the flag to
// decide between going back and quitting.
void Hotel_Option::show_page(bool vip) {
    in_VIP_UI = vip;
    if (auto* main = get_node_as<Control>(MAIN_PAGE)) main->set_visible(!vip);
    if (auto* page = get_node_as<Control>(VIP_PAGE)) page->set_visible(vip);
}

// ---- the options ----

::ff::game::Hotel* Hotel_Option::hotel() const {
    const Hotel_Reception* clerk = reception();
    return clerk ? clerk->Hotel : nullptr;
}

void Hotel_Option::_on_Room_Option_pressed() {
    ::ff::game::Hotel* h = hotel();
    if (!h || h->Room_Service_Disabled) return;
    if (h->has_Ordered_Room) {
        log_info("订房失败，因为之前已经订过");
        return;
    }
    GameData* data = GameData::get();
    // Read once, before order_room(), so the amount tested is the amount charged. At a price of
    // 300, 300 coins are enough and 299 are not.
    const int price = h->room_price();
    if (!data || data->Money < price) {
        if (Character_Player_Basic* p = player())
            p->signal_UI_display_notification.emit("K_Not_Enough_Coins", "", "Red");
        log_info("订房失败，因为金钱不足");
        return;
    }
    h->order_room();
    if (auto* room = room_option()) room->set_disabled();
    if (Hotel_Reception* clerk = reception()) clerk->play_checkout_counter_sound();
    data->reduce_money(price);
}

void Hotel_Option::_on_VIP_Option_pressed() { show_page(true); }

// The card's shown price is the price paid.
void Hotel_Option::apply_for_Bar_VIP() {
    GameData* data = GameData::get();
    VIP_Button* card = VIP_card();
    // Unlike the room option, a refusal here gives no notification. The is_disabled() test
    // prevents a second charge, since the first purchase disables the card. At the default Price
    // of 500, 500 coins pass and 499 do not.
    if (!data || !card || card->is_disabled() || data->Money < card->Price) return;
    data->reduce_money(card->Price);
    data->Bar_VIP = true;
    card->set_disabled();
    if (Hotel_Reception* clerk = reception()) clerk->play_checkout_counter_sound();
    // The sentence and the membership's name are separate translation keys, so each is translated
    // before the two are joined.
    if (Character_Player_Basic* p = player())
        p->signal_UI_display_notification.emit(
            cat(TranslationServer::get().tr("K_VIP_Applied"), TranslationServer::get().tr(card->VIP_Name)),
            "", "White");
}

// ---- closing ----

void Hotel_Option::_on_Close_Button_pressed() {
    // Closing from the membership page takes two presses: the first returns to the main page, the
    // second quits. quit() itself does not look at the page, so a direct call closes from either
    // one.
    if (in_VIP_UI)
        show_page(false);
    else
        quit();
}

void Hotel_Option::quit() {
    // The node lives on for a while after it is queued for deletion; a second call in that time
    // must not end the talk or ask for the closing line again.
    if (is_queued_for_deletion()) return;
    // The talk's end clears the clerk's bubble: the closing line comes after it.
    Hotel_Reception* clerk = reception();
    // The clerk is fetched before this call because reception() goes through the player's
    // conversation, which can no longer be followed once the talk has ended.
    Shop_UI_Basic::close_talk_window(*this, player(), nullptr);
    if (clerk) clerk->after_service();
}

}  // namespace ff::game
