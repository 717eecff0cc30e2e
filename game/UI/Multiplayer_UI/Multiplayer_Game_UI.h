// Multiplayer_Game_UI: the LAN lobby screen: friends seen on the network,
// the room list, the four player slots of the room and the ready button.
// Rows and slots call back into it; the host's copy of the room decides
// and the clients' copies follow its messages.
#pragma once

#include "engine/core/Task.h"
#include "engine/ui/Control.h"
#include "game/Network/Lobby_Service.h"

#include <array>
#include <memory>
#include <set>

namespace ff {
class Label;
class LineEdit;
class VBoxContainer;
}  // namespace ff

namespace ff::game {

class Button_Normal;
class Multiplayer_Room_Button;
class Network_Player_In_Room_UI;
class Received_Invitation_UI;

class Multiplayer_Game_UI : public Control {
    FF_CLASS(Multiplayer_Game_UI, Control)
public:
    static void bind(ClassInfo& c);
    // The scene "UI/Multiplayer_UI/Multiplayer_Game_UI".
    static Node* build();

    static constexpr int SLOTS = 4;
    // How long a refused or kicked client still hears the host before it is disconnected.
    static constexpr double LET_GO_SECONDS = 0.3;
    // Where the lobby listens and announces; tests aim it at loopback.
    struct Config {
        uint16_t beacon_port = net::Beacon::DEFAULT_PORT;
        String beacon_target = net::Beacon::BROADCAST;
        uint16_t beacon_target_port = net::Beacon::DEFAULT_PORT;
        uint16_t game_port = 7777;
        String game_address_override;  // "" joins the address the room was heard from
    };
    static Config& config();

    Multiplayer_Game_UI();

    bool is_Ready = false;
    Button_Normal* Ready_Button = nullptr;

    // A friend's id: invite them to our room.
    void invite_friend(int64_t platform_id);
    // The row pressed: it becomes the selected room, the one before is released.
    void change_select_room(Multiplayer_Room_Button* row);
    void accept_invitation(int64_t lobby_id);
    // A player's supply type: the host records it and feeds it back to the slot.
    void choose_airdrop_index(int64_t platform_id, int index);
    // The host removes a player: run on every machine.
    void kicked_out(int64_t platform_id);
    // The own slot's readiness, as the host last told it.
    void follow_ready(bool flag);

    int64_t own_platform_id() const;
    Network_Player_In_Room_UI* slot(int player_num) const;
    Network_Player_In_Room_UI* slot_of(int64_t platform_id) const;
    Multiplayer_Room_Button* selected_room() const;
    Received_Invitation_UI* invitation() const { return invitation_; }
    int64_t last_invited() const { return last_invited_; }

    // An invitation arrived (PlatformSdk): the pop-up shows who invites.
    void show_invitation(const String& inviter, int64_t lobby_id);

    // ---- the room ----
    // This game hosts a room: online as the host, slot 1 its own.
    bool create_room(const String& room_name, const String& password);
    // Joins the selected row's room when it is joinable.
    bool join_selected();
    // Joins a room the lobby has heard of; the typed password goes to its host.
    bool join_room(int64_t lobby_id, const String& password);
    // Host: a client asks into the room once it is numbered.
    void request_join(int version, int64_t platform_id, const String& password);
    // Host: a client's readiness and supply type, for the sender's own slot only.
    void request_ready(bool flag);
    void request_airdrop(int index);
    // The host's room for the clients: per slot {"Name", "Platform_ID"} or empty.
    void set_room(const Array& room);
    // The host's refusal of a join, for the player it names.
    void join_refused(int64_t platform_id, const String& reason_key);
    // Host: every occupied slot is ready; every machine goes into the game.
    void start_online_game();
    bool all_ready() const;
    Lobby_Service* lobby() const { return lobby_.get(); }
    void refresh_lists();
    String notice_text() const;

protected:
    void _ready() override;

protected:
    void _process(double delta) override;
    void _exit_tree() override;

private:
    void on_ready_pressed();
    void on_player_left(int player);
    void on_network_reset();
    void on_full();
    void leave_full_room();
    void send_room();
    void leave_room(const char* notice_key);
    void refuse_join(int player, int64_t platform_id, const char* reason_key);
    // Host: that client is out; its connection ends a moment later.
    void let_go(int player);
    Task let_go_task(int player);
    Network_Player_In_Room_UI* sender_slot(const char* what) const;
    void on_create_pressed();
    void on_join_pressed();
    void on_back_pressed();
    void fill_friends(const Array& list);
    void fill_rooms();

    std::array<Network_Player_In_Room_UI*, SLOTS> slots_{};
    ObjectId selected_;
    Received_Invitation_UI* invitation_ = nullptr;
    int64_t last_invited_ = 0;
    std::unique_ptr<Lobby_Service> lobby_;
    double clock_ = 0;
    double next_refresh_ = 0;
    int64_t joining_ = 0;
    String joining_password_;
    VBoxContainer* friend_list_ = nullptr;
    VBoxContainer* room_list_ = nullptr;
    LineEdit* room_name_ = nullptr;
    LineEdit* room_password_ = nullptr;
    Label* notice_ = nullptr;
    std::set<int> leaving_;
};

}  // namespace ff::game
