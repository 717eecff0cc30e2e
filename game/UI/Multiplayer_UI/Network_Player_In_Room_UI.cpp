/*
 * Shows one player slot of the room, either empty with a waiting text or filled with name,
 * portrait, readiness and supply type. _ready() finds the nodes that build() named and starts the
 * slot empty; set_info() and set_empty() then switch between the two states. On the host,
 * set_ready() and set_airdrop() change the local copy and send the same call to the clients, whose
 * copies run the same code but send nothing on. Choices in the supply menu and presses of the kick
 * button go to the lobby screen with the slot's Platform_ID instead of changing the slot directly.
 */
#include "game/UI/Multiplayer_UI/Network_Player_In_Room_UI.h"

#include "engine/core/Log.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Popup.h"
#include "engine/ui/TextureRect.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Multiplayer_UI/Multiplayer_Game_UI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Network_Player_In_Room_UI)

namespace {
constexpr Color EMPTY_BACKDROP = Color::from_rgba8(0, 0, 0, 100);
constexpr const char* NO_AIRDROP = "K_Choose_Airdrop_Type";
// This table and AIRDROP_NAMES share one index, the supply type, and hold four entries in the same
// order. Index checks use AIRDROP_TYPES, so a new type needs an entry in both.
const char* const AIRDROP_PICTURES[] = {
    "Picture/UI/Shop_UI/Airdrop_Type_Weapon.png", "Picture/UI/Shop_UI/Airdrop_Type_Snacks.png",
    "Picture/UI/Shop_UI/Airdrop_Type_Lab.png", "Picture/UI/Shop_UI/Airdrop_Type_Chick.png"};
const char* const AIRDROP_NAMES[] = {"K_Airdrop_Type_Weapon", "K_Airdrop_Type_Snacks", "K_Airdrop_Type_Lab",
                                     "K_Airdrop_Type_Chick"};
struct SlotColor {
    const char* name;
    Color color;
};
const SlotColor SLOT_COLORS[] = {{"Red", Color::from_rgba8(211, 45, 60)},
                                 {"Green", Color::from_rgba8(18, 150, 107)},
                                 {"Yellow", Color::from_rgba8(243, 181, 15)},
                                 {"Blue", Color::from_rgba8(22, 98, 121)}};

// -1 means no choice and is valid, so a choice can also be cleared; -2 or AIRDROP_TYPES itself is
// refused.
bool airdrop_fits(int index) { return index >= -1 && index < Network_Player_In_Room_UI::AIRDROP_TYPES; }
}  // namespace

void Network_Player_In_Room_UI::bind(ClassInfo& c) {
    c.property("Player_Num", &Network_Player_In_Room_UI::Player_Num);
    c.property("UI_Color", &Network_Player_In_Room_UI::UI_Color);
    c.property("is_Empty", &Network_Player_In_Room_UI::is_Empty);
    c.property("is_Ready", &Network_Player_In_Room_UI::is_Ready);
    c.property("Airdrop_Index", &Network_Player_In_Room_UI::Airdrop_Index);
    c.property("Platform_ID", &Network_Player_In_Room_UI::Platform_ID);
    c.method("set_empty", &Network_Player_In_Room_UI::set_empty, CALL_SCRIPT);
    // The host's copy decides; the clients' copies follow its messages.
    c.method("set_ready", &Network_Player_In_Room_UI::set_ready, CALL_FROM_HOST);
    // send_to_clients() names set_ready and set_airdrop by string, so the names bound here must
    // stay equal to those strings.
    c.method("set_airdrop", &Network_Player_In_Room_UI::set_airdrop, CALL_FROM_HOST);
    c.method("lock", &Network_Player_In_Room_UI::lock, CALL_SCRIPT);
    c.method("unlock", &Network_Player_In_Room_UI::unlock, CALL_SCRIPT);
}

const char* Network_Player_In_Room_UI::airdrop_picture(int index) {
    // Takes any index: -1 and whatever else is out of range give the picture for no choice instead
    // of reading outside the table.
    return index >= 0 && index < AIRDROP_TYPES ? AIRDROP_PICTURES[index] : "Picture/UI/Shop_UI/Airdrop_Type_Null.png";
}

Color Network_Player_In_Room_UI::slot_color(const String& name) {
    for (const SlotColor& c : SLOT_COLORS)
        if (name == c.name) return c.color;
    // An unknown colour name falls back to the first entry, red.
    return SLOT_COLORS[0].color;
}

Node* Network_Player_In_Room_UI::build() {
    auto* slot = new Network_Player_In_Room_UI();
    slot->set_custom_minimum_size(SIZE);
    slot->set_size(SIZE);
    slot->add_new<ColorRect>("Backdrop", "Backdrop", EMPTY_BACKDROP)->set_size(SIZE);
    auto* waiting = slot->add_new<Label>("Waiting_Label", "Waiting_Label");
    waiting->set_text("K_Waiting_Player");
    waiting->set_position({20, SIZE.y / 2 - 12});
    auto* details = slot->add_new<Control>("Details", "Details");
    details->set_size(SIZE);
    details->set_mouse_filter(MOUSE_FILTER_IGNORE);
    auto* name = details->add_new<Label>("Name_Label", "Name_Label");
    // A player's name is shown as it stands and not looked up as a translation key.
    name->set_translate(false);
    name->set_position({12, 8});
    auto* portrait = details->add_new<TextureRect>("Portrait", "Portrait");
    portrait->set_position({80, 36});
    portrait->set_size({100, 100});
    portrait->set_expand(true);
    auto* ready = details->add_new<CheckBox>("Ready_Box", "Ready_Box");
    ready->set_position({12, 144});
    ready->set_text("K_Ready");
    ready->set_disabled(true);  // shows readiness; the lobby's ready button sets it
    auto* picture = details->add_new<TextureRect>("Airdrop_Picture", "Airdrop_Picture");
    picture->set_position({98, 176});
    picture->set_size({64, 64});
    picture->set_expand(true);
    if (Button_Normal* choose = Button_Normal::make("Airdrop_Button", NO_AIRDROP)) {
        choose->set_position({10, 246});
        choose->set_custom_minimum_size({240, 36});
        choose->set_size({240, 36});
        details->add_child(choose);
    }
    if (Button_Normal* kick = Button_Normal::make("Kick_Button", "K_Kick")) {
        kick->set_position({SIZE.x - 90, 140});
        kick->set_custom_minimum_size({80, 36});
        kick->set_size({80, 36});
        details->add_child(kick);
    }
    auto* menu = slot->add_new<Popup>("Airdrop_Menu", "Airdrop_Menu");
    auto* items = menu->add_new<VBoxContainer>("Items");
    // _ready() finds the entries again as Items/Item0, Items/Item1 and so on, and ties each to its
    // index.
    for (int i = 0; i < AIRDROP_TYPES; ++i)
        if (Button_Normal* item = Button_Normal::make(cat("Item", i), AIRDROP_NAMES[i])) {
            item->set_custom_minimum_size({240, 40});
            items->add_child(item);
        }
    // Gives 4 * 44 = 176, which leaves 4 units beyond each 40-high entry. The count is written
    // out, so it must be changed by hand along with AIRDROP_TYPES.
    menu->set_size({240, 4 * 44});
    return slot;
}

Network_Player_In_Room_UI::Network_Player_In_Room_UI() : Control("Network_Player_In_Room_UI") {}

void Network_Player_In_Room_UI::_ready() {
    Control::_ready();
    backdrop_ = dynamic_cast<ColorRect*>(get_node_or_null("Backdrop"));
    details_ = dynamic_cast<Control*>(get_node_or_null("Details"));
    waiting_ = dynamic_cast<Label*>(get_node_or_null("Waiting_Label"));
    name_ = dynamic_cast<Label*>(get_node_or_null("Details/Name_Label"));
    portrait_ = dynamic_cast<TextureRect*>(get_node_or_null("Details/Portrait"));
    airdrop_picture_ = dynamic_cast<TextureRect*>(get_node_or_null("Details/Airdrop_Picture"));
    ready_box_ = dynamic_cast<CheckBox*>(get_node_or_null("Details/Ready_Box"));
    airdrop_button_ = dynamic_cast<Button_Normal*>(get_node_or_null("Details/Airdrop_Button"));
    kick_button_ = dynamic_cast<Button_Normal*>(get_node_or_null("Details/Kick_Button"));
    menu_ = dynamic_cast<Popup*>(get_node_or_null("Airdrop_Menu"));
    if (airdrop_button_) airdrop_button_->signal_pressed.connect(this, &Network_Player_In_Room_UI::open_airdrop_menu);
    if (kick_button_) kick_button_->signal_pressed.connect(this, &Network_Player_In_Room_UI::kick);
    if (menu_) {
        // Moving the mouse off the menu closes it without a choice.
        menu_->signal_mouse_exited.connect(this, [this] { menu_->hide(); });
        for (int i = 0; i < AIRDROP_TYPES; ++i)
            if (auto* item = dynamic_cast<Button_Normal*>(menu_->get_node_or_null(cat("Items/Item", i))))
                item->signal_pressed.connect(this, [this, i] { choose_airdrop(i); });
    }
    signal_visibility_changed.connect(this, &Network_Player_In_Room_UI::on_visibility_changed);
    // Comes last because it works on the node pointers found above.
    set_empty();
}

bool Network_Player_In_Room_UI::on_host() const {
    const NetWorkManager* net = NetWorkManager::get_online();
    // Without an online session this machine counts as the host, so lock() and kick() then take
    // the host's side.
    return !net || net->is_Server;
}

bool Network_Player_In_Room_UI::is_own() const {
    return !is_Empty && Multiplayer_Game_UI && Platform_ID == Multiplayer_Game_UI->own_platform_id();
}

// Calls the bound method of that name, with the value, on the clients' copies of this slot. On a
// client or offline it does nothing, which keeps a message received from the host from being sent
// round again.
void Network_Player_In_Room_UI::send_to_clients(const char* method, const Variant& value) {
    NetWorkManager* net = NetWorkManager::get_online();
    // Also when a client's ask made the change: the host's copy decides for all.
    if (net && net->is_Server) net->puppet_rpc(this, method, Array{value});
}

void Network_Player_In_Room_UI::set_empty() {
    if (details_) details_->hide();
    if (waiting_) waiting_->show();
    if (backdrop_) backdrop_->set_frame_color(EMPTY_BACKDROP);
    if (name_) name_->set_text("");
    // Cleared before set_ready(), so that is_own() no longer matches a player with a nonzero id
    // and emptying the slot does not reach follow_ready().
    Platform_ID = 0;
    set_ready(false);
    // Written directly and not through set_airdrop(), so this reset sends no message of its own,
    // while set_ready(false) above does for slots other than 1 on an online host.
    Airdrop_Index = -1;
    refresh_airdrop();
    is_Empty = true;
}

// Fills the slot for a player; a missing key gives an empty name or id 0. Readiness and supply
// type are left as they were, so the lock at the end follows the readiness already stored.
void Network_Player_In_Room_UI::set_info(const Dictionary& info) {
    if (backdrop_) backdrop_->set_frame_color(slot_color(UI_Color));
    if (name_) name_->set_text(info.get("Name", "").as_string());
    Platform_ID = info.get("Platform_ID", 0).as_int();
    if (details_) details_->show();
    if (waiting_) waiting_->hide();
    // Must be set, like Platform_ID, before unlock() below, which asks is_own(); otherwise the
    // player's own supply button would stay disabled.
    is_Empty = false;
    // Slot 1 is the host's own: it shows no readiness and cannot be kicked. For slot 3, the host
    // sees both the box and the kick button, a client only the box.
    if (ready_box_) ready_box_->set_visible(Player_Num != 1);
    if (kick_button_) kick_button_->set_visible(Player_Num != 1 && on_host());
    if (is_Ready) lock();
    else unlock();
}

void Network_Player_In_Room_UI::set_ready(bool flag) {
    // Stored before the lock is worked out, since unlock() reads is_Ready.
    is_Ready = flag;
    if (ready_box_) ready_box_->set_pressed(flag);
    if (Player_Num != 1) send_to_clients("set_ready", flag);
    if (flag) lock();
    else unlock();
    // On a client, the own slot passes the host's answer on, so the lobby screen's readiness
    // follows what the host decided.
    if (Multiplayer_Game_UI && !on_host() && is_own()) Multiplayer_Game_UI->follow_ready(flag);
}

void Network_Player_In_Room_UI::lock() {
    if (!airdrop_button_) return;
    // The host's own slot is the one exception, so the host can still change its supply type when
    // ready. Seen from a client, slot 1 is disabled like the others.
    if (!on_host() || Player_Num != 1) airdrop_button_->set_disabled(true);
}

void Network_Player_In_Room_UI::unlock() {
    // Enables the button only on the player's own slot. A client in slot 3 that is not ready can
    // choose; once it is ready, or on another player's slot, the button stays disabled.
    if (airdrop_button_) airdrop_button_->set_disabled(!is_own() || (is_Ready && Player_Num != 1));
}

void Network_Player_In_Room_UI::set_character_texture(const TextureRef& tex) {
    if (portrait_) portrait_->set_texture(tex);
}

void Network_Player_In_Room_UI::set_airdrop(int index) {
    // Stops a bad index from either a local call or a host message. refresh_airdrop() tests only
    // for values below 0 before it indexes AIRDROP_NAMES, so it relies on this check.
    if (!airdrop_fits(index)) {
        log_warning(cat("补给类型 ", index, " 无效，丢弃"));
        return;
    }
    Airdrop_Index = index;
    refresh_airdrop();
    send_to_clients("set_airdrop", index);
}

void Network_Player_In_Room_UI::refresh_airdrop() {
    if (airdrop_picture_) airdrop_picture_->set_texture(load_texture(airdrop_picture(Airdrop_Index)));
    if (airdrop_button_)
        airdrop_button_->set_text(Airdrop_Index < 0 ? NO_AIRDROP : AIRDROP_NAMES[Airdrop_Index], "");
}

void Network_Player_In_Room_UI::open_airdrop_menu() {
    if (!menu_ || !airdrop_button_ || airdrop_button_->is_Disabled) return;
    const Vector2 at = airdrop_button_->get_global_position();
    // The menu opens at the button's corner and shares its width of 240, so the pointer that
    // pressed the button already lies inside it and leaving it closes the menu.
    menu_->popup(Rect2(at.x, at.y, menu_->get_size().x, menu_->get_size().y));
}

// The index is not stored here. The lobby screen gets the request, and the slot changes only when
// set_airdrop() is called on it.
void Network_Player_In_Room_UI::choose_airdrop(int index) {
    if (menu_) menu_->hide();
    if (Multiplayer_Game_UI) Multiplayer_Game_UI->choose_airdrop_index(Platform_ID, index);
}

void Network_Player_In_Room_UI::kick() {
    // The conditions repeat those for showing the button, so a press that arrives on a client, on
    // slot 1 or on an emptied slot does nothing.
    if (Multiplayer_Game_UI && on_host() && Player_Num != 1 && !is_Empty) Multiplayer_Game_UI->kicked_out(Platform_ID);
}

void Network_Player_In_Room_UI::on_visibility_changed() {
    // is_visible_in_tree() also counts hidden parents, so the menu closes when the whole screen is
    // hidden and not just the slot.
    if (!is_visible_in_tree() && menu_) menu_->hide();
}

// set_empty() hides Details as a whole and leaves the box's and the kick button's own visibility
// alone, so both queries must test is_Empty too.
bool Network_Player_In_Room_UI::ready_box_shown() const { return !is_Empty && ready_box_ && ready_box_->is_visible(); }
bool Network_Player_In_Room_UI::kick_shown() const { return !is_Empty && kick_button_ && kick_button_->is_visible(); }
bool Network_Player_In_Room_UI::airdrop_button_enabled() const {
    return airdrop_button_ && !airdrop_button_->is_Disabled;
}
String Network_Player_In_Room_UI::name_text() const { return name_ ? name_->get_text() : String(); }

}  // namespace ff::game
