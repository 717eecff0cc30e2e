/*
 * Runs the online game: it opens and polls the session, calls methods on the matching nodes of
 * other machines, and builds the objects their messages announce. Outgoing calls meet in send,
 * which turns a node into a path under the dispatcher's roots. Incoming ones arrive while _process
 * polls, and rpc_sender tells them from local calls. The static helpers let game code ask whether
 * this machine decides or follows its host. In_Online_Game and is_Server steer this; on_joined
 * sets them and reset_network clears them.
 */
#include "game/Network/NetWorkManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/net/NetworkId.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Prop/Pickable_Props/Pickable_Weapon/Pickable_Weapon.h"
#include "game/Prop/Pickable_Props/Props_Pick.h"
#include "game/UI/Backpack/BackpackUI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(NetWorkManager)

namespace {
// The manager built last; null before the first and after that one is destroyed.
NetWorkManager* g_network = nullptr;

using net::MessageKind;

constexpr bool RELIABLE = true;
constexpr bool UNRELIABLE = false;
// A fitted warhead's points: equip_warhead gives every warhead this many.
constexpr int WARHEAD_POINTS = 60;
}  // namespace

// The method strings are also the names that messages carry, for example "master_player_name" in
// on_joined, so a rename must be made at the senders too. The flag after each method says who may
// call it.
void NetWorkManager::bind(ClassInfo& c) {
    c.property("In_Online_Game", &NetWorkManager::In_Online_Game);
    c.property("is_Server", &NetWorkManager::is_Server);
    c.property("My_Player_Num", &NetWorkManager::My_Player_Num);
    c.property("Network_Player_List", &NetWorkManager::Network_Player_List);
    c.property("Player_Info", &NetWorkManager::Player_Info);
    c.property("Player_Info_Save", &NetWorkManager::Player_Info_Save);
    c.property("Network_Ready_List", &NetWorkManager::Network_Ready_List);
    c.property("Current_Airdrop_Index", &NetWorkManager::Current_Airdrop_Index);
    c.property("LOBBY_ID", &NetWorkManager::LOBBY_ID);
    c.property("LOBBY_MAX_MEMBERS", &NetWorkManager::LOBBY_MAX_MEMBERS);
    c.property("LOBBY_VOTE_KICK", &NetWorkManager::LOBBY_VOTE_KICK);
    c.property("First_in_Oline_Game", &NetWorkManager::First_in_Oline_Game);
    c.property("DATA", &NetWorkManager::DATA);
    c.property("Send_Data", &NetWorkManager::Send_Data);
    c.property("Send_Packet_Open", &NetWorkManager::Send_Packet_Open);
    c.property("Player_Avatar_List", &NetWorkManager::Player_Avatar_List);
    c.property("Network_ID_Count", &NetWorkManager::Network_ID_Count);
    c.property("Network_Player_Control_Path", &NetWorkManager::Network_Player_Control_Path);
    c.property("Network_Character_Player", &NetWorkManager::Network_Character_Player);
    c.method("puppet_rpc", &NetWorkManager::puppet_rpc, CALL_SCRIPT);
    c.method("master_rpc", &NetWorkManager::master_rpc, CALL_SCRIPT);
    c.method("remote_rpc", &NetWorkManager::remote_rpc, CALL_SCRIPT);
    c.method("puppet_rpc_unreliable", &NetWorkManager::puppet_rpc_unreliable, CALL_SCRIPT);
    c.method("master_rpc_unreliable", &NetWorkManager::master_rpc_unreliable, CALL_SCRIPT);
    c.method("remote_rpc_unreliable", &NetWorkManager::remote_rpc_unreliable, CALL_SCRIPT);
    c.method("rpc_sender", &NetWorkManager::rpc_sender, CALL_SCRIPT);
    c.method("new_nid", &NetWorkManager::new_nid, CALL_SCRIPT);
    c.method("master_network_player_ready", &NetWorkManager::master_network_player_ready, CALL_SCRIPT | CALL_REMOTE);
    c.method("reset_network", &NetWorkManager::reset_network, CALL_SCRIPT);
    // Checked in the receiver: only a client's own bombs come from it.
    c.method("instance_node", &NetWorkManager::instance_node, CALL_SCRIPT | CALL_REMOTE);
    c.method("instance_gun", &NetWorkManager::instance_gun, CALL_FROM_HOST);
    c.method("instance_chick", &NetWorkManager::instance_chick, CALL_FROM_HOST);
    c.method("instance_pickable_prop", &NetWorkManager::instance_pickable_prop, CALL_FROM_HOST);
    c.method("instance_enemy", &NetWorkManager::instance_enemy, CALL_FROM_HOST);
    c.method("instance_enemy_parachute", &NetWorkManager::instance_enemy_parachute, CALL_FROM_HOST);
    c.method("set_up_players", &NetWorkManager::set_up_players, CALL_SCRIPT);
    c.method("master_player_name", &NetWorkManager::master_player_name, CALL_SCRIPT | CALL_REMOTE);
    c.method("puppet_player_info", &NetWorkManager::puppet_player_info, CALL_FROM_HOST);
    // Checked in the receiver: a client sends only the goods it bought itself.
    c.method("instance_prop", &NetWorkManager::instance_prop, CALL_SCRIPT | CALL_REMOTE);
    // Launched by their owner, so any player may send these; the owner is checked.
    c.method("instance_supply", &NetWorkManager::instance_supply, CALL_SCRIPT | CALL_REMOTE);
    c.method("instance_chick_delivery", &NetWorkManager::instance_chick_delivery, CALL_SCRIPT | CALL_REMOTE);
    c.method("instance_Airdrop_Pod", &NetWorkManager::instance_Airdrop_Pod, CALL_SCRIPT | CALL_REMOTE);
    c.method("master_instance_node", &NetWorkManager::master_instance_node, CALL_SCRIPT | CALL_REMOTE);
    c.method("master_pick_prop", &NetWorkManager::master_pick_prop, CALL_SCRIPT | CALL_REMOTE);
    c.method("master_remove_prop", &NetWorkManager::master_remove_prop, CALL_SCRIPT | CALL_REMOTE);
    c.method("save_data", &NetWorkManager::save_data, CALL_SCRIPT);
    c.method("load_save", &NetWorkManager::load_save, CALL_SCRIPT);
    c.signal("player_left", &NetWorkManager::signal_player_left);
    c.signal("player_connected", &NetWorkManager::signal_player_connected);
    c.signal("reset_network", &NetWorkManager::signal_reset_network);
}

NetWorkManager* NetWorkManager::get() { return g_network; }

// Null when offline even though the manager exists, so one null test covers both cases for
// callers.
NetWorkManager* NetWorkManager::get_online() {
    NetWorkManager* net = get();
    return net && net->In_Online_Game ? net : nullptr;
}

// False offline as well as on the host: both decide for themselves.
bool NetWorkManager::is_client() {
    const NetWorkManager* net = get_online();
    return net && !net->is_Server;
}

// A sender of 0 means that the current call was made on this machine.
bool NetWorkManager::in_peer_call() {
    const NetWorkManager* net = get();
    return net && net->rpc_sender() != 0;
}

// Local calls pass unchecked; a peer's call must name a target in the current scene. get() cannot
// be null on the right side, since in_peer_call has just found a manager.
bool NetWorkManager::peer_call_in_scene(const Node* target, const char* what) {
    return !in_peer_call() || get()->remote_target_in_scene(target, what);
}

// For methods that run everywhere but start on the host. When the host calls Scoreboard::score,
// the message goes out and true lets it run there; on the client the same method enters here again
// inside the peer call, sends nothing and gets true. A client calling it on its own gets false, so
// the method must return at once. `args` must match the method's own parameters, as the client is
// called with them.
bool NetWorkManager::mirror_from_host(Node* node, const char* method, const Array& args) {
    NetWorkManager* net = get_online();
    if (net && net->is_Server) net->puppet_rpc(node, method, args);
    return host_decides(node, method);
}

// The deciding half of mirror_from_host, which sends nothing: true offline and on the host, and on
// a client only during a peer's call to a node in the current scene.
bool NetWorkManager::host_decides(Node* node, const char* method) {
    NetWorkManager* net = get_online();
    if (!net || net->is_Server) return true;
    if (!in_peer_call()) {
        log_warning(cat("客户端只按主机的消息执行 ", method, "，丢弃"));
        return false;
    }
    return net->remote_target_in_scene(node, method);
}

NetWorkManager::NetWorkManager() : Node("NetWorkManager") { g_network = this; }

NetWorkManager::~NetWorkManager() {
    // Compared first, so destroying an older manager does not clear the pointer to a newer one.
    if (g_network == this) g_network = nullptr;
}

void NetWorkManager::_ready() {
    Node::_ready();
    // A paused game still hears its host: the pause menu is shared.
    set_pause_mode(PAUSE_MODE_PROCESS);
}

void NetWorkManager::_process(double delta) {
    if (session_) {
        // Before polling, so that the messages about to arrive are resolved against the scene of
        // this frame.
        sync_roots();
        session_->poll(0);  // may end the session: nothing of it is used after
    }
    Node::_process(delta);
}

// Takes over the transport and leaves any earlier game first, even when the new transport turns
// out to be null. True means that the session exists; a client is in the game only when
// signal_joined has called on_joined.
bool NetWorkManager::start_session(net::NetSession::Role role, std::unique_ptr<net::Transport> transport,
                                   const String& name) {
    if (session_) reset_network();
    if (!transport) {
        log_error("无法开始联机游戏: 网络连接未能建立");
        return false;
    }
    session_ = std::make_unique<net::NetSession>(role, std::move(transport), dispatcher_);
    // Forces the sync_roots below to register the roots anew, even if the scene is the same as in
    // the last session.
    roots_set_ = false;
    my_name_ = name;
    sync_roots();
    session_->signal_player_joined.connect(this, [this](const int& player) { on_player_joined(player); });
    session_->signal_player_left.connect(this, [this](const int& player) { on_player_left(player); });
    session_->signal_joined.connect(this, [this](const int& player) { on_joined(player); });
    // Offline again at once, so no branch waits on a host that is gone.
    session_->signal_full.connect(this, [this] { reset_network(); });
    session_->signal_closed.connect(this, [this] { on_host_lost(); });
    reset_backpack_syncs();
    // The host has its player number already, so it joins here; a client must wait for its number.
    if (session_->is_host()) on_joined(session_->my_player_num());
    return true;
}

// Sets the online state first, because send drops everything while In_Online_Game is false and
// set_up_players and the name message come after it.
void NetWorkManager::on_joined(int player) {
    In_Online_Game = true;
    is_Server = session_ && session_->is_host();
    My_Player_Num = player;
    log_info(cat("联机游戏开始: 玩家", player, is_Server ? " (主机)" : ""));
    Player_Info.set(player, Dictionary{{"Name", player_name(my_name_, player)}});
    set_up_players();
    // The host ends here: it has no one to send its name to, and signal_player_connected is
    // emitted below for a client only.
    if (is_Server) {
        if (GameData* data = GameData::get()) data->share_NPC_unlock_state();
        return;
    }
    master_rpc(this, "master_player_name", Array{my_name_});
    signal_player_connected.emit(player);
}

// The roots are rebuilt when the current scene is another node than before;
// a message for a scene that is gone then finds no root and is refused.
void NetWorkManager::sync_roots() {
    // Takes Global's current scene, or the tree's when there is none; a scene outside the tree
    // counts as no scene. Runs each frame and before each send, hence the early return when
    // nothing changed.
    Global* global = Global::get();
    Node* scene = global ? global->get_current_scene() : nullptr;
    if (!scene && get_tree()) scene = get_tree()->get_current_scene();
    if (scene && !scene->is_inside_tree()) scene = nullptr;
    // Compared by id rather than by pointer, since a new scene may be allocated at the address of
    // a freed one.
    const ObjectId scene_id = scene ? scene->get_instance_id() : ObjectId{};
    if (roots_set_ && scene_id == scene_root_) return;
    dispatcher_.clear_roots();
    Node* fixed[] = {global, GameData::get(), this};
    for (Node* n : fixed)
        if (n && n->is_inside_tree()) dispatcher_.add_root(n);
    // The current scene can be one of the fixed nodes and must not be added as a root twice.
    bool scene_is_fixed = false;
    for (Node* n : fixed) scene_is_fixed = scene_is_fixed || n == scene;
    if (scene && !scene_is_fixed) dispatcher_.add_root(scene);
    scene_root_ = scene_id;
    roots_set_ = true;
}

// The common path of the six rpc methods. Offline it quietly does nothing, so callers need no
// check of their own.
void NetWorkManager::send(MessageKind kind, Node* node, const String& func_name, const Array& args, bool reliable) {
    if (!In_Online_Game || !session_) return;
    if (!node) {
        log_error(cat("网络消息没有目标节点: ", func_name));
        return;
    }
    // The scene may have changed since the last frame, and the path must be built from the present
    // roots.
    sync_roots();
    const String path = dispatcher_.path_of(node);
    if (path.empty()) return;  // logged: outside every root
    // A kind that goes nowhere from here (puppet on a client, master on the
    // host) sends nothing, and that is no fault.
    session_->send(kind, path, func_name, args, reliable);
}

void NetWorkManager::puppet_rpc(Node* node, const String& func_name, const Array& args) {
    send(MessageKind::PUPPET, node, func_name, args, RELIABLE);
}
void NetWorkManager::master_rpc(Node* node, const String& func_name, const Array& args) {
    send(MessageKind::MASTER, node, func_name, args, RELIABLE);
}
void NetWorkManager::remote_rpc(Node* node, const String& func_name, const Array& args) {
    send(MessageKind::REMOTE, node, func_name, args, RELIABLE);
}
// An unreliable message can be lost, so it suits values that the next message replaces. A step
// such as Scoreboard::score needs the reliable form, or a client's count would fall behind.
void NetWorkManager::puppet_rpc_unreliable(Node* node, const String& func_name, const Array& args) {
    send(MessageKind::PUPPET, node, func_name, args, UNRELIABLE);
}
void NetWorkManager::master_rpc_unreliable(Node* node, const String& func_name, const Array& args) {
    send(MessageKind::MASTER, node, func_name, args, UNRELIABLE);
}
void NetWorkManager::remote_rpc_unreliable(Node* node, const String& func_name, const Array& args) {
    send(MessageKind::REMOTE, node, func_name, args, UNRELIABLE);
}

// Not reset with the network: a node left over from an earlier online game
// keeps its name, so a later id must not repeat it.
int64_t NetWorkManager::new_nid() { return ++Network_ID_Count; }

// Claims an id as well as testing it: 7 gives true the first time and false after that, until
// reset_network empties the set. Zero and negative ids are refused and not stored.
bool NetWorkManager::take_new_id(int64_t nid) { return nid > 0 && instanced_ids_.insert(nid).second; }

// Takes over `node`: it ends up under `parent`, or is freed and "" is returned. Each machine
// counts its own ids, so the local player's name goes into the text id beside the number.
String NetWorkManager::add_launched_child(Node& parent, Node* node, const String& base) {
    const Global* global = Global::get();
    const Character_Player_Control* player = global ? global->get_player() : nullptr;
    const String id = net::network_text_id(new_nid(), player ? player->get_name() : String("Player"));
    if (net::add_network_child(parent, node, base + id)) return id;
    node->free();
    return String();
}

// Gives the host's node an id and tells the clients to build theirs with the same one. The id goes
// in front, so `values` must follow the order of the receiver's remaining parameters: for
// instance_gun that is index, ammo, warhead type, warhead points, position. Offline the body gets
// no id.
void NetWorkManager::announce_node(Node* body, const char* message, const Array& values) {
    NetWorkManager* net = get_online();
    if (!net || !body) return;
    const int64_t nid = net->new_nid();
    body->call("set_network_ID", Array{nid});
    Array args{nid};
    for (int64_t i = 0; i < values.size(); ++i) args.push_back(values[i]);
    net->puppet_rpc(net, message, args);
}

// The index is a peer's: it names a row, and the row names the scene.
Node* NetWorkManager::instance_pick(int64_t nid, const String& prop_index, Vector2 position) {
    // The insert stands last because it claims the id: a message refused for its position leaves
    // the id unused. A repeated id fails here, so one message delivered twice makes one object.
    if (nid <= 0 || !std::isfinite(position.x) || !std::isfinite(position.y) || !instanced_ids_.insert(nid).second) {
        log_warning(cat("联机物体 ", prop_index, " 的编号 ", nid, " 或位置无效，丢弃（来自 ", peer_label(), "）"));
        return nullptr;
    }
    const GameData* data = GameData::get();
    const String scene = data ? data->get_prop_row(prop_index).get("Pick_Path", "").as_string() : String();
    Global* global = Global::get();
    Node* level = global ? global->get_current_scene() : nullptr;
    // No game data, no row or no "Pick_Path" all end as an empty path and are refused here.
    if (scene.empty() || !SceneRegistry::get().has(scene) || !level) {
        refuse("联机物体", cat(prop_index, " 没有可用的场景"));
        return nullptr;
    }
    Node* body = SceneRegistry::get().instance(scene);
    if (!body) return nullptr;
    // The id is set before the node enters the tree, so it is in place by then; the global
    // position comes after, as it depends on the parent.
    if (body->has_method("set_network_ID")) body->call("set_network_ID", Array{nid});
    level->add_child(body);
    if (auto* at = dynamic_cast<Node2D*>(body)) at->set_global_position(position);
    return body;
}

// Serves two kinds of message, told apart by the type of `id`. An integer is the host's numbering
// and builds a pickup from the prop table; anything else is taken as a launcher's text id and can
// only drop a bomb.
void NetWorkManager::instance_node(const Variant& id, const String& prop_index, Vector2 position) {
    const int sender = rpc_sender();
    if (id.type() == Variant::INT) {
        // Sender 0 is a local call and may use host numbers too.
        if (sender != 0 && sender != net::NetSession::HOST_PLAYER)
            refuse("instance_node", "客户端不能使用主机编号");
        else
            instance_pick(id.as_int(), prop_index, position);
        return;
    }
    if (prop_index != "N1") {
        refuse("instance_node", cat("客户端只能投下炸弹，不能生成 ", prop_index));
        return;
    }
    const String name = spawn_name(id, "Bomb", "instance_node");
    Global* global = Global::get();
    Node* level = global ? global->get_current_scene() : nullptr;
    // An empty name means that spawn_name did not accept the id.
    if (name.empty() || !level || !std::isfinite(position.x) || !std::isfinite(position.y)) return;
    auto* bomb = dynamic_cast<Node2D*>(SceneRegistry::get().instance("Prop/Bomb01"));
    if (!bomb) return;
    if (!net::add_network_child(*level, bomb, name)) {
        // Not added to the tree, the bomb has no owner but this function.
        bomb->free();
        return;
    }
    bomb->set_global_position(position);
}

// Ranges are checked before instance_pick, so a refused message neither builds a node nor uses up
// its id. With an "Ammo" of 30 in the row, 0 to 30 pass and 31 is refused; without game data the
// limit is 0.
void NetWorkManager::instance_gun(int64_t nid, const String& prop_index, int ammo, const String& warhead_type,
                                  int warhead_hp, Vector2 position) {
    const GameData* data = GameData::get();
    const int64_t full = data ? data->get_prop_row(prop_index).get("Ammo", 0).as_int() : 0;
    if (ammo < 0 || ammo > full || warhead_hp < 0 || warhead_hp > WARHEAD_POINTS) {
        refuse("instance_gun", cat("弹药 ", ammo, " 或弹头 ", warhead_hp, " 超出范围"));
        return;
    }
    auto* gun = dynamic_cast<Pickable_Weapon*>(instance_pick(nid, prop_index, position));
    if (!gun) return;
    gun->Ammo = ammo;
    gun->set_warhead(warhead_type, warhead_hp);
}

// Counts a client's ready report, on the host only. What goes into the list is the sender's number
// as the session knows it; `platform_id` from the message is only logged.
void NetWorkManager::master_network_player_ready(int64_t platform_id) {
    if (!In_Online_Game || !is_Server) return;
    const int64_t sender = rpc_sender();
    // Turns away local calls (0) and player 1, so the list holds numbers from 2 up.
    if (sender <= 1) {
        log_warning(cat("就绪报告不是来自客户端，已忽略：", platform_id));
        return;
    }
    // A client may report more than once but is listed once, so the size of the list is the number
    // of ready clients.
    if (!Network_Ready_List.has(sender)) Network_Ready_List.push_back(sender);
    log_info(cat("玩家就绪：", sender));
}

void NetWorkManager::instance_pickable_prop(int64_t nid, const String& prop_index, int prop_hp, int owner,
                                            Vector2 position) {
    if (!prop_hp_fits(prop_index, prop_hp, "instance_pickable_prop")) return;
    // 0 is allowed besides the player numbers 1 to MAX_PLAYERS.
    if (owner < 0 || owner > net::NetSession::MAX_PLAYERS) {
        refuse("instance_pickable_prop", cat("玩家编号无效 ", owner));
        return;
    }
    auto* item = dynamic_cast<Props_Pick*>(instance_pick(nid, prop_index, position));
    if (!item) return;
    item->Prop_HP = prop_hp;
    item->Pickable_Player = owner;
}

// Returns to the offline state, whether the game was left, lost or never fully joined.
// Network_ID_Count is the one counter kept. The signal comes last, so its listeners already see an
// offline manager; it is emitted even when no game was running.
void NetWorkManager::reset_network() {
    // Read before the fields are cleared. A client still waiting for its number has a session but
    // is not yet In_Online_Game, and counts as online here.
    const bool was_online = In_Online_Game || session_;
    // Destroying the session tells every peer this machine has left.
    session_.reset();
    In_Online_Game = false;
    is_Server = false;
    My_Player_Num = 0;
    // Must run while Network_Player_List is still filled, since it finds the other players'
    // backpacks through it.
    reset_backpack_syncs();
    // Fresh containers: whoever kept the old ones keeps what they held.
    release_players();
    Network_Player_List = Dictionary();
    Network_Ready_List = Array();
    Player_Info = Dictionary();
    Player_Info_Save = Dictionary();
    Current_Airdrop_Index = -1;
    LOBBY_ID = 0;
    LOBBY_MAX_MEMBERS = 4;
    LOBBY_VOTE_KICK = false;
    First_in_Oline_Game = true;
    DATA = Variant();
    Send_Data = Dictionary();
    Send_Packet_Open = false;
    Player_Avatar_List = Dictionary();
    Online_Save_Data = Dictionary();
    // Another host numbers its nodes from 1 again.
    instanced_ids_.clear();
    if (was_online) log_info("已离开联机游戏");
    signal_reset_network.emit();
}

// Each host's clock starts at 0: a sync time of an earlier game means nothing.
void NetWorkManager::reset_backpack_syncs() {
    Global* global = Global::get();
    // The local player is handled apart from the list, so its backpack is reset even when the list
    // is empty.
    if (Character_Player_Control* own = global ? global->get_player() : nullptr)
        if (auto* pack = object_cast<BackpackUI>(own->Backpack)) pack->Last_Sync_Time = 0;
    for (const Variant& key : Network_Player_List.keys())
        if (Character_Player_Basic* body = character_of(key))
            if (auto* pack = object_cast<BackpackUI>(body->Backpack)) pack->Last_Sync_Time = 0;
}

// Passes a target below the current scene; a null target or a missing scene is logged and refused.
// This also stops a late message for a node of the scene just left.
bool NetWorkManager::remote_target_in_scene(const Node* target, const char* what) const {
    const Global* global = Global::get();
    const Node* scene = global ? global->get_current_scene() : nullptr;
    if (target && scene && scene->is_a_parent_of(target)) return true;
    log_warning(cat("网络调用 ", what, " 的目标 ", target ? target->get_path() : String("(空)"), " 不在当前场景中，丢弃"));
    return false;
}

}  // namespace ff::game
