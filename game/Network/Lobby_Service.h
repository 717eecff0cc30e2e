// Lobby_Service: our own LAN lobby layer, in place of a distribution
// platform. Each running game announces itself on the beacon once a second:
// its id, its player's name, whether it is busy, and the room it hosts if
// any. Other games seen this way are the "friends" (offline after 10 s
// unseen) and their rooms fill the room list. Invitations travel the same
// way, addressed to one id. Every packet comes from anyone on the LAN, so
// each field is checked before it counts.
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Variant.h"
#include "engine/net/Beacon.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace ff::game {

struct Lobby_Room {
    int64_t Lobby_ID = 0;
    String Name;
    int Player_Num = 1;
    // MD5 of the lobby id and the password; "" for an open room.
    String Password;
    String Hash_Code;
    String Address;
    uint16_t Port = 0;
};

class Lobby_Service {
public:
    static constexpr double ANNOUNCE_SECONDS = 1.0;
    static constexpr double OFFLINE_SECONDS = 10.0;
    static constexpr int MAX_NAME = 32;
    static constexpr int MAX_PLAYERS = 4;
    // A join request of another version is refused before it reaches the room.
    static constexpr int PROTOCOL_VERSION = 1;
    enum Status { OFFLINE = 0, ONLINE = 1, BUSY = 2 };

    Lobby_Service(int64_t own_id, const String& name);

    // The beacon on `port`, announcing to `target`:`target_port`; false (logged) when it cannot open.
    bool open(uint16_t port = net::Beacon::DEFAULT_PORT, const String& target = net::Beacon::BROADCAST,
              uint16_t target_port = net::Beacon::DEFAULT_PORT);
    bool is_open() const { return beacon_ != nullptr; }

    // This game hosts a room: announced from now on. The password stays here;
    // the listing carries only its digest.
    void host_room(const String& room_name, const String& password, uint16_t game_port, int player_num = 1);
    void set_room_players(int player_num);
    void close_room();
    bool hosts_room() const { return hosting_; }
    const String& room_password() const { return password_; }
    void set_busy(bool busy) { busy_ = busy; }

    // An invitation to our room for another game's player.
    bool invite(int64_t friend_id);
    // Whether this room invited that id: an invited player needs no password.
    bool was_invited(int64_t id) const { return invited_.count(id) > 0; }

    // Announces when due and takes in every packet that arrived; `now` in seconds.
    void poll(double now);

    int64_t own_id() const { return own_id_; }
    // {"id", "name", "status"} for every game seen, in id order.
    Array friends(double now) const;
    const std::map<int64_t, Lobby_Room>& rooms() const { return rooms_; }

    // The checks of a name and a fingerprint from the network.
    static bool name_fits(const String& name);
    static bool hash_fits(const String& hash);

    Signal<String, int64_t> signal_invited;  // inviter's name, lobby id

private:
    struct Seen {
        String name;
        bool busy = false;
        double last_seen = 0;
    };
    void announce();
    void take(const Variant& packet, const String& from, double now);
    void take_hello(const Dictionary& d, const String& from, double now);
    void take_invite(const Dictionary& d);

    int64_t own_id_;
    String name_;
    std::unique_ptr<net::Beacon> beacon_;
    double next_announce_ = 0;
    bool busy_ = false;
    bool hosting_ = false;
    Lobby_Room room_;
    String password_;
    std::map<int64_t, Seen> seen_;
    std::map<int64_t, Lobby_Room> rooms_;
    std::map<int64_t, double> room_seen_;
    std::set<int64_t> invited_;
};

}  // namespace ff::game
