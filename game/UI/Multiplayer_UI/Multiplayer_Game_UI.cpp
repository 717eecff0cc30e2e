/*
 * Runs the lobby screen: it finds friends and rooms through Lobby_Service, seats players in slots
 * and starts the shared game. A join takes several steps: join_room connects, _process sends
 * request_join once the host has given a number, and the host checks it and seats the player. The
 * host's slots are the reference, and send_room copies them to the clients' set_room. A slot's
 * number is its player's network number, with 1 for the host. Clients change their own slot by
 * asking the host through request_ready and request_airdrop.
 */
#include "game/UI/Multiplayer_UI/Multiplayer_Game_UI.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Network/Online_Play.h"
#include "game/Network/PlatformSdk.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Multiplayer_UI/Friend_Invitation_UI.h"
#include "game/UI/Multiplayer_UI/Multiplayer_Room_Button.h"
#include "game/UI/Multiplayer_UI/Network_Player_In_Room_UI.h"
#include "game/UI/Multiplayer_UI/Received_Invitation_UI.h"

#include <map>

namespace ff::game {

FF_IMPLEMENT_CLASS(Multiplayer_Game_UI)

namespace {
constexpr Vector2 SCREEN{1280, 720};
constexpr Color NOTICE_RED = Color::from_rgba8(239, 37, 37);
// One colour per slot in number order, so player 1 is Red. build reads an entry for each of the
// SLOTS slots, so the array must be at least that long.
const char* const SLOT_COLORS[] = {"Red", "Green", "Yellow", "Blue"};

Label* add_heading(Control& screen, const char* name, const char* key, Vector2 at) {
    auto* label = screen.add_new<Label>(name, name);
    label->set_text(key);
    label->set_position(at);
    return label;
}

// Room name and password share the same length limit, Lobby_Service::MAX_NAME.
LineEdit* add_entry(Control& screen, const char* name, const char* hint, Vector2 at, bool secret) {
    auto* entry = screen.add_new<LineEdit>(name);
    entry->set_position(at);
    entry->set_size({200, 36});
    entry->set_placeholder(hint);
    entry->set_max_length(Lobby_Service::MAX_NAME);
    entry->set_secret(secret);
    return entry;
}

// If the button cannot be made nothing is added, and _ready then finds no node of that name and
// connects nothing.
void add_button(Control& screen, const char* name, const char* key, Vector2 at, double width) {
    if (Button_Normal* b = Button_Normal::make(name, key)) {
        b->set_position(at);
        b->set_custom_minimum_size({width, 44});
        b->set_size({width, 44});
        screen.add_child(b);
    }
}

// Prefers the name stored for this player's number. Without a record or with an empty name it
// falls back to the last four digits of the platform id, so id 1234567 gives "玩家4567".
String own_name() {
    const NetWorkManager* net = NetWorkManager::get();
    const Variant mine = net ? net->Player_Info.get(net->My_Player_Num, Variant()) : Variant();
    const String name = mine.type() == Variant::DICTIONARY ? mine.as_dictionary().get("Name", "").as_string() : "";
    return name.empty() ? cat("玩家", PlatformSdk::get().PLATFORM_ID % 10000) : name;
}
}  // namespace

// One set of settings shared by all instances. The beacon values are read once in _ready and must
// be set before the screen enters the tree; the game port and address override are read at each
// create or join.
Multiplayer_Game_UI::Config& Multiplayer_Game_UI::config() {
    static Config c;
    return c;
}

void Multiplayer_Game_UI::bind(ClassInfo& c) {
    c.property("is_Ready", &Multiplayer_Game_UI::is_Ready);
    c.method("invite_friend", &Multiplayer_Game_UI::invite_friend, CALL_SCRIPT);
    c.method("accept_invitation", &Multiplayer_Game_UI::accept_invitation, CALL_SCRIPT);
    c.method("choose_airdrop_index", &Multiplayer_Game_UI::choose_airdrop_index, CALL_SCRIPT);
    // The host's word that a player is out of the room.
    c.method("kicked_out", &Multiplayer_Game_UI::kicked_out, CALL_FROM_HOST);
    // A client's asks; the receivers check that they run on the host.
    c.method("request_join", &Multiplayer_Game_UI::request_join, CALL_SCRIPT | CALL_REMOTE);
    // Ready and airdrop requests carry no player number; sender_slot takes it from the call
    // itself.
    c.method("request_ready", &Multiplayer_Game_UI::request_ready, CALL_SCRIPT | CALL_REMOTE);
    c.method("request_airdrop", &Multiplayer_Game_UI::request_airdrop, CALL_SCRIPT | CALL_REMOTE);
    c.method("set_room", &Multiplayer_Game_UI::set_room, CALL_FROM_HOST);
    c.method("join_refused", &Multiplayer_Game_UI::join_refused, CALL_FROM_HOST);
    c.method("start_online_game", &Multiplayer_Game_UI::start_online_game, CALL_FROM_HOST);
    // Bound by name because on_full reaches it through call_deferred.
    c.method("leave_full_room", &Multiplayer_Game_UI::leave_full_room, CALL_SCRIPT);
}

// Creates the nodes under the names that _ready looks up, so a name changed here has to change
// there too.
Node* Multiplayer_Game_UI::build() {
    auto* screen = new Multiplayer_Game_UI();
    screen->set_size(SCREEN);
    screen->add_new<ColorRect>("Backdrop", "Backdrop", Color::from_rgba8(38, 30, 22))->set_size(SCREEN);
    add_heading(*screen, "Title_Label", "K_Multiplayer", {40, 16});
    add_heading(*screen, "Friends_Label", "K_Friends", {40, 56});
    add_heading(*screen, "Rooms_Label", "K_Rooms", {500, 56});
    auto* friends = screen->add_new<VBoxContainer>("Friend_List");
    friends->set_position({40, 88});
    friends->set_size({420, 220});
    auto* rooms = screen->add_new<VBoxContainer>("Room_List");
    rooms->set_position({500, 88});
    rooms->set_size({560, 180});
    add_entry(*screen, "Room_Name_LineEdit", "K_Room_Name", {500, 276}, false);
    add_entry(*screen, "Room_Password_LineEdit", "K_Room_Password", {710, 276}, true);
    add_button(*screen, "Create_Button", "K_Create_Room", {920, 272}, 160);
    add_button(*screen, "Join_Button", "K_Join_Room", {1090, 272}, 160);
    auto* slots = screen->add_new<HBoxContainer>("Player_Slots");
    slots->set_position({40, 330});
    for (int i = 0; i < SLOTS; ++i) {
        auto* slot = SceneRegistry::get().instance_as<Network_Player_In_Room_UI>(
            "UI/Multiplayer_UI/Network_Player_In_Room_UI");
        // A slot that cannot be created leaves its number unused. _ready then stores null for it,
        // which is why the loops over slots_ test each pointer.
        if (!slot) continue;
        slot->set_name(cat("Player_", i + 1));
        slot->Player_Num = i + 1;
        slot->UI_Color = SLOT_COLORS[i];
        slots->add_child(slot);
    }
    auto* notice = screen->add_new<Label>("Notice_Label", "Notice_Label");
    notice->set_position({40, SCREEN.y - 54});
    notice->set_self_modulate(NOTICE_RED);
    add_button(*screen, "Back_Button", "K_BACK", {SCREEN.x - 520, SCREEN.y - 64}, 160);
    if (Button_Normal* ready = Button_Normal::make("Ready_Button", "K_Ready")) {
        ready->set_position({SCREEN.x - 340, SCREEN.y - 64});
        screen->add_child(ready);
    }
    if (auto* panel = SceneRegistry::get().instance_as<Received_Invitation_UI>(
            "UI/Multiplayer_UI/Received_Invitation_UI")) {
        panel->set_position((SCREEN - Received_Invitation_UI::SIZE) / 2);
        screen->add_child(panel);
    }
    return screen;
}

Multiplayer_Game_UI::Multiplayer_Game_UI() : Control("Multiplayer_Game_UI") {}

void Multiplayer_Game_UI::_ready() {
    Control::_ready();
    for (int i = 0; i < SLOTS; ++i) {
        slots_[size_t(i)] = dynamic_cast<Network_Player_In_Room_UI*>(get_node_or_null(cat("Player_Slots/Player_", i + 1)));
        if (slots_[size_t(i)]) slots_[size_t(i)]->Multiplayer_Game_UI = this;
    }
    friend_list_ = dynamic_cast<VBoxContainer*>(get_node_or_null("Friend_List"));
    room_list_ = dynamic_cast<VBoxContainer*>(get_node_or_null("Room_List"));
    room_name_ = dynamic_cast<LineEdit*>(get_node_or_null("Room_Name_LineEdit"));
    room_password_ = dynamic_cast<LineEdit*>(get_node_or_null("Room_Password_LineEdit"));
    notice_ = dynamic_cast<Label*>(get_node_or_null("Notice_Label"));
    Ready_Button = dynamic_cast<Button_Normal*>(get_node_or_null("Ready_Button"));
    if (Ready_Button) Ready_Button->signal_pressed.connect(this, &Multiplayer_Game_UI::on_ready_pressed);
    if (auto* b = dynamic_cast<Button_Normal*>(get_node_or_null("Create_Button")))
        b->signal_pressed.connect(this, &Multiplayer_Game_UI::on_create_pressed);
    if (auto* b = dynamic_cast<Button_Normal*>(get_node_or_null("Join_Button")))
        b->signal_pressed.connect(this, &Multiplayer_Game_UI::on_join_pressed);
    if (auto* b = dynamic_cast<Button_Normal*>(get_node_or_null("Back_Button")))
        b->signal_pressed.connect(this, &Multiplayer_Game_UI::on_back_pressed);
    invitation_ = dynamic_cast<Received_Invitation_UI*>(get_node_or_null("Received_Invitation_UI"));
    if (invitation_) {
        invitation_->Multiplayer_Game_UI = this;
        invitation_->hide();
    }
    PlatformSdk& sdk = PlatformSdk::get();
    sdk.signal_invitation_received.connect(this, &Multiplayer_Game_UI::show_invitation);
    // An invitation that came before this screen existed was missed by the signal connected above,
    // so the stored one is shown now.
    if (sdk.Received_Online_Invitation) show_invitation(sdk.Invitation_Inviter, sdk.Invitation_Lobby_ID);
    if (NetWorkManager* net = NetWorkManager::get()) {
        net->signal_player_left.connect(this, &Multiplayer_Game_UI::on_player_left);
        net->signal_reset_network.connect(this, &Multiplayer_Game_UI::on_network_reset);
    }
    const Config& c = config();
    lobby_ = std::make_unique<Lobby_Service>(own_platform_id(), own_name());
    // Invitations heard by the lobby go through PlatformSdk instead of straight to the panel, so
    // they share one path with the platform's own.
    lobby_->signal_invited.connect([](const String& name, int64_t lobby_id) {
        PlatformSdk::get().receive_invitation(name, lobby_id);
    });
    lobby_->open(c.beacon_port, c.beacon_target, c.beacon_target_port);
}

void Multiplayer_Game_UI::_exit_tree() {
    lobby_.reset();  // the beacon goes quiet with the screen
    Control::_exit_tree();
}

void Multiplayer_Game_UI::_process(double delta) {
    // clock_ counts the seconds this screen has been processed. The lobby's polling, the friend
    // list and the refresh below all use this one clock.
    clock_ += delta;
    if (lobby_) lobby_->poll(clock_);
    // The lists are refreshed at the lobby's announcement interval and not on each frame.
    if (clock_ >= next_refresh_) {
        refresh_lists();
        next_refresh_ = clock_ + Lobby_Service::ANNOUNCE_SECONDS;
    }
    // The join request waits for the host's number.
    NetWorkManager* net = NetWorkManager::get_online();
    // joining_ is nonzero while a request is waiting to be sent. Number 1 belongs to the host, so
    // a value above 1 shows that the host has numbered this client.
    if (joining_ && net && net->My_Player_Num > 1) {
        net->master_rpc(this, "request_join",
                        Array{Lobby_Service::PROTOCOL_VERSION, own_platform_id(), joining_password_});
        // Clearing both makes sure the request goes out once and the password is not kept
        // afterwards.
        joining_ = 0;
        joining_password_.clear();
    }
    Control::_process(delta);
}

int64_t Multiplayer_Game_UI::own_platform_id() const { return PlatformSdk::get().PLATFORM_ID; }

// Numbers count from 1 while the array counts from 0. Player 1 reads slots_[0], and 0 or SLOTS + 1
// gives null.
Network_Player_In_Room_UI* Multiplayer_Game_UI::slot(int player_num) const {
    return player_num >= 1 && player_num <= SLOTS ? slots_[size_t(player_num - 1)] : nullptr;
}

// Empty slots are skipped, so an id left behind in one cannot match.
Network_Player_In_Room_UI* Multiplayer_Game_UI::slot_of(int64_t platform_id) const {
    for (Network_Player_In_Room_UI* s : slots_)
        if (s && !s->is_Empty && s->Platform_ID == platform_id) return s;
    return nullptr;
}

// The selection is held as an object id, so a row that has been freed reads as no selection.
Multiplayer_Room_Button* Multiplayer_Game_UI::selected_room() const {
    return object_cast<Multiplayer_Room_Button>(selected_);
}

String Multiplayer_Game_UI::notice_text() const { return notice_ ? notice_->get_text() : String(); }

// ---- the lists ----

void Multiplayer_Game_UI::refresh_lists() {
    if (!lobby_) return;
    fill_friends(lobby_->friends(clock_));
    fill_rooms();
}

// Updates known friends in place and adds rows for new ones. Nothing is removed here: a friend
// missing from the list keeps the row as it was.
void Multiplayer_Game_UI::fill_friends(const Array& list) {
    if (!friend_list_) return;
    // Rows stay with their friend, so an invite button keeps resting.
    std::map<int64_t, Friend_Invitation_UI*> rows;
    for (Node* child : friend_list_->get_children())
        if (auto* row = dynamic_cast<Friend_Invitation_UI*>(child)) rows[row->Platform_ID] = row;
    for (int64_t i = 0; i < list.size(); ++i) {
        const Dictionary d = list.get(i).as_dictionary();
        const int64_t id = d.get("id", 0).as_int();
        Friend_Invitation_UI* row = rows.count(id) ? rows[id] : nullptr;
        if (!row) {
            row = SceneRegistry::get().instance_as<Friend_Invitation_UI>("UI/Multiplayer_UI/Friend_Invitation_UI");
            if (!row) return;
            row->Platform_ID = id;
            row->Multiplayer_Game_UI = this;
            friend_list_->add_child(row);
        }
        // Comes after add_child because set_data writes to labels that the row looks up in its
        // _ready.
        row->set_data(d);
    }
}

// Rebuilds all room rows except the selected one. That row stays even if its room has vanished
// from the lobby; join_room checks for this before connecting.
void Multiplayer_Game_UI::fill_rooms() {
    if (!room_list_) return;
    const Multiplayer_Room_Button* chosen = selected_room();
    const int64_t kept = chosen ? chosen->Lobby_ID : 0;
    // The selected row stays, with what was typed into it.
    const std::vector<Node*> old = room_list_->get_children();
    // Walks a copy of the child list, since freeing a row takes it out of the original.
    for (Node* child : old)
        if (child != chosen) child->free();
    for (const auto& [id, room] : lobby_->rooms()) {
        // The kept row already stands for this room, and a second one would show it twice.
        if (id == kept) continue;
        auto* row =
            SceneRegistry::get().instance_as<Multiplayer_Room_Button>("UI/Multiplayer_UI/Multiplayer_Room_Button");
        if (!row) return;
        row->Multiplayer_Game_UI = this;
        room_list_->add_child(row);
        row->set_info(id, room.Name, room.Player_Num, room.Password, room.Hash_Code);
    }
}

// ---- what rows and slots ask ----

void Multiplayer_Game_UI::invite_friend(int64_t platform_id) {
    last_invited_ = platform_id;
    if (lobby_) lobby_->invite(platform_id);
}

// At most one row is selected. The previous one is released unless it is the same row again, and
// null clears the selection.
void Multiplayer_Game_UI::change_select_room(Multiplayer_Room_Button* row) {
    Multiplayer_Room_Button* before = selected_room();
    if (before && before != row) before->release();
    selected_ = row ? row->get_instance_id() : ObjectId{};
}

// The empty password still gets in, because request_join accepts a platform id that the host's
// lobby remembers inviting.
void Multiplayer_Game_UI::accept_invitation(int64_t lobby_id) {
    // An invitation is the host's word: its room's password is not asked.
    join_room(lobby_id, String());
}

// A client asks the host, and only about its own slot; it changes nothing locally. Otherwise the
// choice is applied directly.
void Multiplayer_Game_UI::choose_airdrop_index(int64_t platform_id, int index) {
    if (NetWorkManager::is_client()) {
        if (platform_id == own_platform_id()) NetWorkManager::get()->master_rpc(this, "request_airdrop", Array{index});
        return;
    }
    Network_Player_In_Room_UI* s = slot_of(platform_id);
    if (!s) return;
    s->set_airdrop(index);
    // Stores the value the slot ended up with rather than the argument, so the manager and the
    // slot agree.
    if (NetWorkManager* net = NetWorkManager::get(); net && platform_id == own_platform_id())
        net->Current_Airdrop_Index = s->Airdrop_Index;
}

// Runs on the host and on the clients. The host frees the slot and sends the new room, the kicked
// client leaves with a notice, and the other clients learn of it from set_room.
void Multiplayer_Game_UI::kicked_out(int64_t platform_id) {
    NetWorkManager* net = NetWorkManager::get_online();
    if (!NetWorkManager::mirror_from_host(this, "kicked_out", Array{platform_id})) return;
    Network_Player_In_Room_UI* s = slot_of(platform_id);
    if (net && net->is_Server) {
        // The connection is cut only after a delay, so the kicked player still receives this call.
        if (s) let_go(s->Player_Num);
        if (s) s->set_empty();
        send_room();
        return;
    }
    if (platform_id == own_platform_id()) leave_room("K_Kicked_Out");
}

// The button names the action a press would take, so a ready player sees the cancel text.
void Multiplayer_Game_UI::follow_ready(bool flag) {
    is_Ready = flag;
    if (Ready_Button) Ready_Button->set_text(flag ? "K_Ready_Cancel" : "K_Ready", "");
}

void Multiplayer_Game_UI::show_invitation(const String& inviter, int64_t lobby_id) {
    if (!invitation_) return;
    invitation_->set_data(inviter, lobby_id);
    invitation_->show();
}

// ---- the room ----

bool Multiplayer_Game_UI::create_room(const String& room_name, const String& password) {
    NetWorkManager* net = NetWorkManager::get();
    // The checks run in order, so no game is hosted without a manager and a lobby. A failure
    // returns before the slots or the lobby's room are touched.
    if (!net || !lobby_ || !Online_Play::host_game(config().game_port, own_name())) {
        if (notice_) notice_->set_text("K_Room_Failed");
        return false;
    }
    // Announced only after hosting has succeeded, so nobody is offered a room that cannot be
    // reached.
    lobby_->host_room(room_name, password, config().game_port);
    net->LOBBY_ID = own_platform_id();
    for (Network_Player_In_Room_UI* s : slots_)
        if (s) s->set_empty();
    // The host takes slot 1 directly, without the request a client has to send.
    if (slot(1)) slot(1)->set_info(Dictionary{{"Name", own_name()}, {"Platform_ID", own_platform_id()}});
    return true;
}

bool Multiplayer_Game_UI::join_selected() {
    const Multiplayer_Room_Button* row = selected_room();
    if (!row || !row->Joinable) return false;
    return join_room(row->Lobby_ID, row->Current_Password);
}

// Connects to the room's host but takes no seat yet. False means the room is no longer listed or
// the connection could not be started.
bool Multiplayer_Game_UI::join_room(int64_t lobby_id, const String& password) {
    if (!lobby_ || !lobby_->rooms().count(lobby_id)) {
        log_warning(cat("房间 ", lobby_id, " 不在列表中，无法加入"));
        return false;
    }
    const Lobby_Room& room = lobby_->rooms().at(lobby_id);
    const String& address = config().game_address_override.empty() ? room.Address : config().game_address_override;
    if (!Online_Play::join_game(address, room.Port, own_name())) return false;
    if (NetWorkManager* net = NetWorkManager::get()) net->LOBBY_ID = lobby_id;
    // Connected after join_game, so that it is the new session's signal that on_full listens to.
    if (NetWorkManager* net = NetWorkManager::get(); net && net->get_session())
        net->get_session()->signal_full.connect(this, &Multiplayer_Game_UI::on_full);
    // Leaves the request to _process, because the host has not yet assigned a number at this
    // point.
    joining_ = lobby_id;
    joining_password_ = password;
    if (notice_) notice_->set_text("");
    return true;
}

// Decides on the host whether a connected player gets a seat. The checks run from version to
// password, identity and free slot, and the first that fails sends its reason and ends the
// connection.
void Multiplayer_Game_UI::request_join(int version, int64_t platform_id, const String& password) {
    NetWorkManager* net = NetWorkManager::get_online();
    const int sender = net ? net->rpc_sender() : 0;
    // Besides calls outside a hosted room, this drops players already told to leave. Their
    // connection lasts a little longer, and a new request in that time must not seat them.
    if (!net || !net->is_Server || sender <= 1 || !lobby_ || !lobby_->hosts_room() || leaving_.count(sender)) {
        log_warning("加入房间的请求只由房主处理，丢弃");
        return;
    }
    // Never log the password itself.
    if (version != Lobby_Service::PROTOCOL_VERSION) return refuse_join(sender, platform_id, "K_Wrong_Version");
    if (password != lobby_->room_password() && !lobby_->was_invited(platform_id))
        return refuse_join(sender, platform_id, "K_Wrong_Password");
    // Ids have to be positive and unique: set_room reads 0 or less as an empty slot, and slot_of
    // would find just one of two equal ids.
    if (platform_id <= 0 || slot_of(platform_id)) return refuse_join(sender, platform_id, "K_Wrong_Version");
    // The seat follows from the network number instead of the first free slot, so player 3 always
    // gets slot 3. A number above SLOTS has no seat.
    Network_Player_In_Room_UI* s = slot(sender);
    if (!s) return refuse_join(sender, platform_id, "K_Room_Full");
    const Variant info = net->Player_Info.get(sender, Variant());
    // The shown name comes from the manager's record for this sender; the request itself carries
    // none.
    const String name = NetWorkManager::player_name(
        info.type() == Variant::DICTIONARY ? info.as_dictionary().get("Name", "").as_string() : String(), sender);
    s->set_info(Dictionary{{"Name", name}, {"Platform_ID", platform_id}});
    send_room();
}

void Multiplayer_Game_UI::refuse_join(int player, int64_t platform_id, const char* reason_key) {
    log_warning(cat("拒绝玩家", player, "加入房间: ", reason_key));
    NetWorkManager* net = NetWorkManager::get_online();
    // The message names the platform id because the receivers compare it with their own and ignore
    // a refusal meant for someone else.
    net->puppet_rpc(this, "join_refused", Array{platform_id, reason_key});
    let_go(player);
}

void Multiplayer_Game_UI::let_go(int player) {
    // Blocks further join requests from this number until on_player_left removes the mark. If it
    // stayed, a later player with the same number would be turned away.
    leaving_.insert(player);
    spawn(let_go_task(player));
}

// ENet drops what is still queued for a peer it disconnects: the word goes first.
Task Multiplayer_Game_UI::let_go_task(int player) {
    co_await wait(LET_GO_SECONDS);
    // The network is looked up again after the wait, because the host may have closed the room or
    // started another session in the meantime.
    NetWorkManager* net = NetWorkManager::get_online();
    if (net && net->is_Server && net->get_session()) net->get_session()->disconnect_player(player);
}

void Multiplayer_Game_UI::join_refused(int64_t platform_id, const String& reason_key) {
    if (!NetWorkManager::in_peer_call() || platform_id != own_platform_id()) return;
    // Read before leave_room, which resets the network state that holds it.
    const int64_t lobby_id = NetWorkManager::get()->LOBBY_ID;
    // No notice is given, as the refusal appears on the room's own row below.
    leave_room(nullptr);
    if (room_list_)
        for (Node* child : room_list_->get_children())
            if (auto* row = dynamic_cast<Multiplayer_Room_Button*>(child); row && row->Lobby_ID == lobby_id)
                row->show_refusal(reason_key == "K_Wrong_Password" ? "K_Wrong_Password" : "K_Wrong_Version");
}

// Finds the slot from the sender's number, so a client can change no slot but its own. Slot 1 is
// excluded because the host sets its own values directly.
Network_Player_In_Room_UI* Multiplayer_Game_UI::sender_slot(const char* what) const {
    const NetWorkManager* net = NetWorkManager::get_online();
    Network_Player_In_Room_UI* s = net && net->is_Server ? slot(net->rpc_sender()) : nullptr;
    if (!s || s->is_Empty || s->Player_Num == 1) {
        log_warning(cat("房间请求 ", what, " 无效，丢弃"));
        return nullptr;
    }
    return s;
}

void Multiplayer_Game_UI::request_ready(bool flag) {
    if (Network_Player_In_Room_UI* s = sender_slot("request_ready")) s->set_ready(flag);
}

void Multiplayer_Game_UI::request_airdrop(int index) {
    Network_Player_In_Room_UI* s = sender_slot("request_airdrop");
    // A player who has declared ready must cancel that before changing the airdrop.
    if (s && !s->is_Ready) s->set_airdrop(index);
}

// Sends one entry per slot, with an empty Dictionary for a free one, so the position carries the
// player number. With players 1 and 3 seated, the first three entries are filled, empty, filled,
// and the count is 2.
void Multiplayer_Game_UI::send_room() {
    Array room;
    for (Network_Player_In_Room_UI* s : slots_) {
        if (!s || s->is_Empty) room.push_back(Dictionary());
        else room.push_back(Dictionary{{"Name", s->name_text()}, {"Platform_ID", s->Platform_ID}});
    }
    int players = 0;
    for (Network_Player_In_Room_UI* s : slots_) players += s && !s->is_Empty ? 1 : 0;
    // Passes the new count to the lobby, even when no network is running.
    if (lobby_) lobby_->set_room_players(players);
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server)
        net->puppet_rpc(this, "set_room", Array{room});
    // A slot filled again may hold a newcomer: the host tells each slot's state after it.
    for (Network_Player_In_Room_UI* s : slots_)
        if (s && !s->is_Empty && s->Player_Num != 1) {
            s->set_ready(s->is_Ready);
            s->set_airdrop(s->Airdrop_Index);
        }
}

void Multiplayer_Game_UI::set_room(const Array& room) {
    // Accepts just a host's message that covers every slot, since a shorter array would leave it
    // unclear who sits in the rest.
    if (!NetWorkManager::is_client() || !NetWorkManager::in_peer_call() || room.size() != SLOTS) {
        log_warning("房间信息无效，丢弃");
        return;
    }
    for (int i = 0; i < SLOTS; ++i) {
        Network_Player_In_Room_UI* s = slot(i + 1);
        const Variant entry = room.get(i);
        // The types are checked before reading because the array comes from the network; an entry
        // that is no Dictionary counts as a free slot.
        const Dictionary d = entry.type() == Variant::DICTIONARY ? entry.as_dictionary() : Dictionary();
        const Variant id = d.get("Platform_ID", Variant());
        const String name = d.get("Name", "").as_string();
        if (!s) continue;
        if (id.type() != Variant::INT || id.as_int() <= 0) {
            if (!s->is_Empty) s->set_empty();
            continue;
        }
        // A seat still held by the same player is not filled again. This matters because the whole
        // room is resent whenever one slot changes.
        if (s->is_Empty || s->Platform_ID != id.as_int())
            s->set_info(Dictionary{{"Name", NetWorkManager::player_name(name, i + 1)}, {"Platform_ID", id.as_int()}});
    }
}

// The host needs no ready mark, as pressing the button is its consent. A host alone gives occupied
// = 1 and false; with player 2 ready it gives 2 and true.
bool Multiplayer_Game_UI::all_ready() const {
    int occupied = 0;
    for (const Network_Player_In_Room_UI* s : slots_) {
        if (!s || s->is_Empty) continue;
        ++occupied;
        if (s->Player_Num != 1 && !s->is_Ready) return false;
    }
    return occupied > 1;
}

void Multiplayer_Game_UI::on_ready_pressed() {
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net) return;
    if (!net->is_Server) {
        // Sends the opposite of the current state but does not change is_Ready here; follow_ready
        // does that.
        net->master_rpc(this, "request_ready", Array{!is_Ready});
        return;
    }
    // On the host the same button starts the game. Readiness is tested before the call, because
    // start_online_game begins by passing it on to the clients.
    if (all_ready()) start_online_game();
}

void Multiplayer_Game_UI::start_online_game() {
    if (!NetWorkManager::mirror_from_host(this, "start_online_game", Array())) return;
    NetWorkManager* net = NetWorkManager::get_online();
    if (net && net->is_Server && !all_ready()) return;
    // For a client this is where its choice reaches the manager, since choose_airdrop_index only
    // sent a request. It has to happen before Start_Game.
    if (Network_Player_In_Room_UI* own = slot_of(own_platform_id()); own && net)
        net->Current_Airdrop_Index = own->Airdrop_Index;
    // The match is starting, so the lobby stops offering the room.
    if (lobby_) lobby_->close_room();
    if (Global* global = Global::get()) global->Start_Game();
}

void Multiplayer_Game_UI::on_player_left(int player) {
    // Done before the slot check, because a refused player has a mark here but never had a slot.
    leaving_.erase(player);
    Network_Player_In_Room_UI* s = slot(player);
    // A kicked player's slot was emptied at once, so the later disconnect sends no second update.
    if (!s || s->is_Empty) return;
    s->set_empty();
    send_room();
}

// Drops the connection and returns the screen to its roomless state. A null key leaves the current
// notice text as it is.
void Multiplayer_Game_UI::leave_room(const char* notice_key) {
    if (NetWorkManager* net = NetWorkManager::get()) net->reset_network();
    for (Network_Player_In_Room_UI* s : slots_)
        if (s) s->set_empty();
    follow_ready(false);
    if (notice_key && notice_) notice_->set_text(notice_key);
}

// Also covers resets that did not start in leave_room, so the slots never show players of a closed
// session.
void Multiplayer_Game_UI::on_network_reset() {
    for (Network_Player_In_Room_UI* s : slots_)
        if (s) s->set_empty();
    if (lobby_) lobby_->close_room();
}

void Multiplayer_Game_UI::on_full() {
    // The session's own answer: leave it once its signal is done.
    call_deferred("leave_full_room");
}

void Multiplayer_Game_UI::leave_full_room() { leave_room("K_Room_Full"); }

void Multiplayer_Game_UI::on_create_pressed() {
    create_room(room_name_ ? room_name_->get_text() : String(), room_password_ ? room_password_->get_text() : String());
}

void Multiplayer_Game_UI::on_join_pressed() { join_selected(); }

// Leaving the lobby leaves its room too: the others see the slot empty.
void Multiplayer_Game_UI::on_back_pressed() {
    if (NetWorkManager::get_online()) leave_room(nullptr);
    // Deletion is queued because this runs inside the signal of a button that belongs to the
    // screen.
    queue_free();
}

}  // namespace ff::game
