// NetWorkManager: the state of an online game and the six message
// operations through which every part of the game mirrors its changes to the
// other machines. Offline nothing here sends anything.
//
// The lobby side puts it online with start_session. Messages name their node
// by its tree path, and only nodes under Global, GameData, this manager and
// the current scene can be named or reached; the current scene is followed
// as Global changes it. The session is polled every frame, also under pause.
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/net/NetSession.h"
#include "engine/net/RpcDispatcher.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <memory>
#include <set>

namespace ff::game {

class Character_Enemy;
class BackpackUI;
class Character_Player_Basic;

class NetWorkManager : public Node {
    FF_CLASS(NetWorkManager, Node)
public:
    static void bind(ClassInfo& c);
    // The one in the running game; null when none exists.
    static NetWorkManager* get();
    // The same while an online game runs; null offline. Every online branch tests this.
    static NetWorkManager* get_online();
    // Whether this machine is a client of an online game: it shows what the host decides.
    static bool is_client();

    NetWorkManager();
    ~NetWorkManager() override;

    enum LOBBY_AVAILABILITY { PRIVATE, FRIENDS, PUBLIC, INVISIBLE };

    bool In_Online_Game = false;
    bool is_Server = false;
    int My_Player_Num = 0;
    // Player number to that player's character node, in joining order.
    Dictionary Network_Player_List;
    // Player number to {"Name", and when known "Max_HP", "HP", "Ex_HP"}.
    Dictionary Player_Info;
    Dictionary Player_Info_Save;
    // The numbers of the players ready to end the mission, each once; the host's count.
    Array Network_Ready_List;
    int Current_Airdrop_Index = -1;
    int64_t LOBBY_ID = 0;
    int LOBBY_MAX_MEMBERS = 4;
    bool LOBBY_VOTE_KICK = false;
    bool First_in_Oline_Game = true;
    Variant DATA;
    Dictionary Send_Data;
    bool Send_Packet_Open = false;
    Dictionary Player_Avatar_List;
    int64_t Network_ID_Count = 0;
    String Network_Player_Control_Path = "Network/Network_Player_Control";
    String Network_Character_Player = "Character/Network_Character_Player";

    // Into an online game over `transport`: the host at once, a client once
    // the host has numbered it. A session already running is left first. A
    // null transport (a listen or connect that failed) is logged and the game
    // stays offline; false then. `name` is this player's name as the others
    // read it (checked as any peer's).
    bool start_session(net::NetSession::Role role, std::unique_ptr<net::Transport> transport,
                       const String& name = "");
    // The running session; null offline.
    net::NetSession* get_session() const { return session_.get(); }

    void puppet_rpc(Node* node, const String& func_name, const Array& args);
    void master_rpc(Node* node, const String& func_name, const Array& args);
    void remote_rpc(Node* node, const String& func_name, const Array& args);
    void puppet_rpc_unreliable(Node* node, const String& func_name, const Array& args);
    void master_rpc_unreliable(Node* node, const String& func_name, const Array& args);
    void remote_rpc_unreliable(Node* node, const String& func_name, const Array& args);

    // Who sent the message whose call is running: 1 the host, 2 to 4 a
    // client (a relayed message names its first sender, as the host saw it).
    // 0 outside a call from the network: the caller is this machine.
    int rpc_sender() const { return dispatcher_.sender(); }
    // Whether a host-only receiver's node stands inside the current scene,
    // where every machine has the same one; logged and false otherwise.
    bool remote_target_in_scene(const Node* target, const char* what) const;
    // Whether the running call came from a peer rather than this machine.
    static bool in_peer_call();
    // A call from this machine always; a peer's only on a node inside the current scene.
    static bool peer_call_in_scene(const Node* target, const char* what);
    // An operation the host decides and every client mirrors, on a node of
    // the current scene: the host sends `method` [args] to the clients first;
    // a client runs it only as the host's message, anything else is logged
    // and refused. Offline it just runs. Whether the caller goes on.
    static bool mirror_from_host(Node* node, const char* method, const Array& args);
    // The same without the sending, for an operation whose control node tells the clients.
    static bool host_decides(Node* node, const char* method);

    // A client's report that it reached the start map's next wait point;
    // the host counts the sender once, whatever id it carries.
    void master_network_player_ready(int64_t platform_id);

    // A network id no other call of this run returned.
    int64_t new_nid();
    // For a host's creation message outside this manager: whether `nid` is
    // positive and no creation has used it yet; it is then taken.
    bool take_new_id(int64_t nid);
    // Adds `node`, launched by this machine, under `parent` with its own text
    // id (a new number, "_", the local player's character name), so no other
    // machine's numbers meet it; the node's name is `base` and the id. The
    // id, or empty (logged, `node` freed).
    String add_launched_child(Node& parent, Node* node, const String& base = String());
    // Online, on the machine that made `body`: names it with a new network id
    // and tells the others to make theirs, `message` with [id, values...].
    // Offline nothing happens.
    static void announce_node(Node* body, const char* message, const Array& values);
    // The host's creation messages: each machine makes the pick-up of that
    // catalogue row in the current scene under the same network id. A
    // repeated or non-positive id, or a position off the map, is logged and dropped.
    // A client's own bombing run sends its bombs ("N1") under its text id;
    // a client's number, or a text id for anything else, is refused.
    void instance_node(const Variant& id, const String& prop_index, Vector2 position);
    void instance_gun(int64_t nid, const String& prop_index, int ammo, const String& warhead_type, int warhead_hp,
                      Vector2 position);
    // A carton's goods: the pick-up of that row with its charges, for `owner` only.
    void instance_pickable_prop(int64_t nid, const String& prop_index, int prop_hp, int owner, Vector2 position);
    // The host's spawned enemy: the scene of an enemy the game knows, named
    // its Name + nid, wearing the host's drawn props (`equipment`, at most one
    // per slot kind). Anything else is logged and dropped.
    void instance_enemy(int64_t nid, const String& path, const Array& equipment, Vector2 position);
    // The same, hung under a parachute.
    void instance_enemy_parachute(int64_t nid, const String& path, const Array& equipment, Vector2 position);

    // The host's re-created squad chick (Global's load_chick): made in the
    // current scene as "Chick" + nid with that skin, health and record; the
    // host's messages drive it from then on. A bad record is logged and dropped.
    void instance_chick(int64_t nid, int skin, int hp, const Dictionary& record, Vector2 position);

    // ---- the players ----
    // A client's name, once it has its number; the host files it under the
    // sender and tells everyone the new Player_Info.
    void master_player_name(const String& name);
    // The host's Player_Info: each client keeps it and makes the characters it names.
    void puppet_player_info(const Dictionary& info);
    // Every player's character in Network_Player_List, each with its control:
    // the own one is Global's player (nothing is made before there is one),
    // the others network characters beside it. Players no longer in
    // Player_Info lose theirs.
    void set_up_players();
    // Plain text of at most 32 characters without control characters; "玩家" + number otherwise.
    static String player_name(const String& name, int player);
    static constexpr int64_t NAME_MAX_CHARS = 32;

    // ---- creation and backpacks (each refused whole, with a log line naming the peer) ----
    // A pick-up with its charges: the host's number, or a client's text id for
    // the one unit of a resource, diamond or intelligence it bought (R0 to R4).
    void instance_prop(const Variant& id, const String& prop_index, int prop_hp, Vector2 position);
    // A supply drop under a parachute: a row's pick-up, or the life bottle's.
    void instance_supply(const String& text_id, const String& supply, Vector2 position);
    // A squad chick delivered by the sender: `list` holds the loadout's
    // weapon and three backpack indexes ("0" or a prop a chick can use);
    // "D0" by parachute (troop: its squad slot), "D1" by drop pod (troop -1).
    void instance_chick_delivery(const String& text_id, int skin, int troop, const String& delivery,
                                 const Array& list, Vector2 position);
    // The clone assist's drop pod for the sender's own player: the host's
    // number, or a client's text id.
    void instance_Airdrop_Pod(const Variant& id, int player, Vector2 position);
    // The host makes a shop's goods on every machine; a client asks for it.
    void master_instance_node(const String& prop_index, Vector2 position);
    // A client's own backpack on the host: a prop in as saved, a field (0 to 8) emptied.
    void master_pick_prop(int player, const String& prop_index, int prop_hp);
    void master_remove_prop(int player, int field);
    // The online game's own data beside a save, kept in memory; load_save
    // brings it back and sends it to the clients.
    void save_data();
    void load_save();
    Dictionary Online_Save_Data;

    // Leaves the online game (closing the session) and clears its state.
    void reset_network();

    Signal<int> signal_player_connected;  // a player's number, as it joins
    Signal<> signal_reset_network;
    Signal<int> signal_player_left;  // host: a client's number, after its character is gone

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    void send(net::MessageKind kind, Node* node, const String& func_name, const Array& args, bool reliable);
    void sync_roots();
    void on_joined(int player);
    void on_player_joined(int player);
    void on_player_left(int player);
    void on_host_lost();
    void send_player_info();
    Node* make_network_character(int player, Node* beside);
    // Peer checks of the receivers: each logs, naming the sender, when false.
    bool sender_is(int player, const char* what) const;
    bool client_spawn_id(const String& text_id, const char* what) const;
    // The name a host's number or a client's text id gives `base`; "" (logged) when refused.
    String spawn_name(const Variant& id, const String& base, const char* what);
    Dictionary checked_row(const String& prop_index, const char* what) const;
    BackpackUI* backpack_of(int player, const char* what) const;
    String peer_label() const;
    // The live character of Network_Player_List's entry `player`; null when none.
    Character_Player_Basic* character_of(const Variant& player) const;
    void refuse(const char* what, const String& why) const;
    bool prop_hp_fits(const String& prop_index, int prop_hp, const char* what) const;
    // Going offline: the other players' characters stood for machines that
    // are gone, and the own player is player 1 again, as offline.
    void release_players();
    // Every backpack here takes the next host's syncs from its time 0.
    void reset_backpack_syncs();
    // The row's pick-up named by `nid` in the current scene; null, logged, for
    // a row without one or when there is no scene.
    Node* instance_pick(int64_t nid, const String& prop_index, Vector2 position);
    // A client's own pick-up of a checked row under its checked text id.
    Node* instance_client_pick(const Variant& id, const String& prop_index, Vector2 position, const char* what);
    Task fit_chick_warhead_later(ObjectId chick, String type, int hp);
    // The checked enemy of a spawn message, in the scene; null when refused.
    Character_Enemy* make_enemy(int64_t nid, const String& path, const Array& equipment, Vector2 position);

    // Declared before the session, which keeps a reference to it.
    net::RpcDispatcher dispatcher_;
    std::set<int64_t> instanced_ids_;
    std::unique_ptr<net::NetSession> session_;
    ObjectId scene_root_;
    bool roots_set_ = false;
    String my_name_;
};

}  // namespace ff::game
