/*
 * Exchanges small dictionaries with other games on the LAN to keep lists of players and rooms.
 * poll drives it: it announces when due, passes each received packet to take, which sorts it by
 * "kind", and then drops stale rooms. A hello refreshes the sender's entry and its room; an invite
 * for this id becomes signal_invited. The caller's `now` must come from one steady clock, as all
 * timeouts are differences of it.
 */
#include "game/Network/Lobby_Service.h"

#include "engine/core/Log.h"
#include "engine/io/Utf8.h"
#include "game/Maps/Global.h"
#include "game/UI/Multiplayer_UI/Multiplayer_Room_Button.h"

#include <cctype>

namespace ff::game {

namespace {

// Leaves `out` untouched and returns false when the field is missing or has another type, so
// nothing is converted silently.
bool int_field(const Dictionary& d, const char* key, int64_t& out) {
    const Variant v = d.get(key, Variant());
    if (v.type() != Variant::INT) return false;
    out = v.as_int();
    return true;
}

bool text_field(const Dictionary& d, const char* key, String& out) {
    const Variant v = d.get(key, Variant());
    if (v.type() != Variant::STRING) return false;
    out = v.as_string();
    return true;
}

bool has_control_chars(const String& s) {
    // Unsigned matters: the bytes of non-ASCII UTF-8 are 0x80 and up, and as signed chars would be
    // negative and count as control characters.
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

}  // namespace

Lobby_Service::Lobby_Service(int64_t own_id, const String& name) : own_id_(own_id), name_(name) {}

bool Lobby_Service::name_fits(const String& name) {
    const long n = utf8_length(name);
    return n >= 1 && n <= MAX_NAME && !has_control_chars(name);
}

// Accepts "" (no password or no fingerprint) or exactly 32 hex digits in either case.
bool Lobby_Service::hash_fits(const String& hash) {
    if (hash.empty()) return true;
    if (hash.size() != 32) return false;
    for (unsigned char c : hash)
        if (!std::isxdigit(c)) return false;
    return true;
}

// After a failure beacon_ is null, and announce, invite and poll then do nothing.
bool Lobby_Service::open(uint16_t port, const String& target, uint16_t target_port) {
    beacon_ = net::Beacon::open(port, target, target_port);
    if (!beacon_) log_error("局域网大厅无法打开，只能离线游戏");
    next_announce_ = 0;
    return beacon_ != nullptr;
}

void Lobby_Service::host_room(const String& room_name, const String& password, uint16_t game_port, int player_num) {
    hosting_ = true;
    password_ = password;
    room_.Lobby_ID = own_id_;
    // A room name that would fail the receivers' check is replaced by the player's name.
    room_.Name = name_fits(room_name) ? room_name : name_;
    room_.Password = Multiplayer_Room_Button::password_digest(own_id_, password);
    room_.Port = game_port;
    const Global* global = Global::get();
    room_.Hash_Code = global ? global->Hash_Code : String();
    room_.Player_Num = player_num;
    next_announce_ = 0;  // the room shows at once
}

void Lobby_Service::set_room_players(int player_num) { room_.Player_Num = player_num; }

void Lobby_Service::close_room() {
    hosting_ = false;
    password_.clear();
    invited_.clear();
}

void Lobby_Service::announce() {
    if (!beacon_) return;
    // Hosting counts as busy, whatever set_busy was told.
    Dictionary hello{{"kind", "hello"}, {"id", own_id_}, {"name", name_}, {"busy", busy_ || hosting_}};
    if (hosting_)
        hello.set("room", Dictionary{{"name", room_.Name},
                                     {"players", room_.Player_Num},
                                     {"password", room_.Password},
                                     {"hash", room_.Hash_Code},
                                     {"port", int64_t(room_.Port)}});
    beacon_->send(hello);
}

bool Lobby_Service::invite(int64_t friend_id) {
    if (!beacon_ || !hosting_) {
        log_warning("没有房间，无法发出邀请");
        return false;
    }
    // Remembered before sending, so was_invited holds even if the send reports failure.
    invited_.insert(friend_id);
    return beacon_->send(Dictionary{{"kind", "invite"}, {"id", own_id_}, {"to", friend_id}, {"name", name_}});
}

// With a room last heard at 5.0, it is still listed at 15.0 and dropped at the first poll after
// that, as the gap must exceed 10 s.
void Lobby_Service::poll(double now) {
    if (!beacon_) return;
    if (now >= next_announce_) {
        announce();
        next_announce_ = now + ANNOUNCE_SECONDS;
    }
    Variant packet;
    String from;
    while (beacon_->receive(packet, from)) take(packet, from, now);
    // A room not heard of for a while is gone.
    for (auto it = rooms_.begin(); it != rooms_.end();)
        it = now - room_seen_[it->first] > OFFLINE_SECONDS ? rooms_.erase(it) : std::next(it);
}

void Lobby_Service::take(const Variant& packet, const String& from, double now) {
    if (packet.type() != Variant::DICTIONARY) {
        log_warning("局域网大厅收到无效数据包，忽略");
        return;
    }
    const Dictionary d = packet.as_dictionary();
    const String kind = d.get("kind", "").as_string();
    if (kind == "hello") take_hello(d, from, now);
    else if (kind == "invite") take_invite(d);
    else log_warning("局域网大厅收到未知数据包，忽略");
}

void Lobby_Service::take_hello(const Dictionary& d, const String& from, double now) {
    int64_t id = 0;
    String name;
    if (!int_field(d, "id", id) || id <= 0 || !text_field(d, "name", name) || !name_fits(name)) {
        log_warning(cat("局域网大厅收到无效的玩家信息（来自 ", from, "），忽略"));
        return;
    }
    if (id == own_id_) return;  // our own broadcast, heard back
    const Variant busy = d.get("busy", false);
    // The player counts as seen even if the room part below is refused; a "busy" that is not a
    // bool reads as false.
    seen_[id] = Seen{name, busy.type() == Variant::BOOL && busy.as_bool(), now};
    const Variant room = d.get("room", Variant());
    if (room.is_nil()) {
        // A hello without a room means the sender has closed it, so the row goes without waiting
        // for the timeout.
        rooms_.erase(id);
        return;
    }
    // Anything but a dictionary becomes an empty one, which fails the first field check below.
    const Dictionary r = room.type() == Variant::DICTIONARY ? room.as_dictionary() : Dictionary();
    Lobby_Room row;
    int64_t players = 0, port = 0;
    if (!text_field(r, "name", row.Name) || !name_fits(row.Name) || !int_field(r, "players", players) ||
        players < 1 || players > MAX_PLAYERS || !text_field(r, "password", row.Password) ||
        !hash_fits(row.Password) || !text_field(r, "hash", row.Hash_Code) || !hash_fits(row.Hash_Code) ||
        !int_field(r, "port", port) || port < 1 || port > 65535) {
        log_warning(cat("局域网大厅收到无效的房间信息（来自 ", from, "），忽略"));
        return;
    }
    row.Lobby_ID = id;
    row.Player_Num = int(players);
    // The address is where the packet came from, not a field of it; the port was checked to be
    // 1..65535, so the cast below loses nothing.
    row.Address = from;
    row.Port = uint16_t(port);
    rooms_[id] = row;
    room_seen_[id] = now;
}

void Lobby_Service::take_invite(const Dictionary& d) {
    int64_t from_id = 0, to = 0;
    String name;
    if (!int_field(d, "id", from_id) || !int_field(d, "to", to) || !text_field(d, "name", name) || !name_fits(name)) {
        log_warning("局域网大厅收到无效的邀请，忽略");
        return;
    }
    // Invites are broadcast like the rest, so those for other ids are passed over without a log.
    if (to != own_id_) return;
    signal_invited.emit(name, from_id);
}

Array Lobby_Service::friends(double now) const {
    Array out;
    for (const auto& [id, seen] : seen_) {
        // Silence outranks busy: a busy game unseen for over 10 s is listed as OFFLINE, and stays
        // in the list.
        const int status = now - seen.last_seen > OFFLINE_SECONDS ? OFFLINE : seen.busy ? BUSY : ONLINE;
        out.push_back(Dictionary{{"id", id}, {"name", seen.name}, {"status", status}});
    }
    return out;
}

}  // namespace ff::game
