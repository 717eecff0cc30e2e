// NetWorkManager's players: their names, their characters in
// Network_Player_List, and what happens when one comes or goes. The host
// keeps Player_Info and sends it whole whenever it changes; each client makes
// and frees the other players' characters from it.
#include "engine/core/Log.h"
#include "engine/io/TranslationServer.h"
#include "engine/io/Utf8.h"
#include "engine/net/NetworkId.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Game_Data/Game_Data.h"
#include "game/UI/GameUI.h"
#include "game/UI/Network_Player_UI.h"
#include "game/UI/Multiplayer_UI/Chat_Console.h"

#include <algorithm>
#include <vector>

namespace ff::game {

namespace {

// add_control finds an earlier control by this child name, so the root of the control scene has to
// carry it. Otherwise each pass of set_up_players would add another control.
const char* const CONTROL_NAME = "Network_Player_Control";

// Tests bytes, not characters: every byte of a multi-byte UTF-8 character is 0x80 or above, so
// Chinese names pass and only control codes and DEL fail. The cast matters, since a signed char
// would make those bytes negative and so below 0x20.
bool plain_text(const String& name) {
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

// The type is tested first, so as_int only ever reads an integer. Both ends of 1 to MAX_PLAYERS
// count as valid.
bool is_player_number(const Variant& key) {
    return key.type() == Variant::INT && key.as_int() >= 1 && key.as_int() <= net::NetSession::MAX_PLAYERS;
}

// May run again for the same character: a control already there is kept and only its id is stored
// again.
void add_control(Character_Player_Basic* player, const String& scene) {
    if (Node* old = player->get_node_or_null(CONTROL_NAME)) {
        player->Network_Player_Control = old->get_instance_id();
        return;
    }
    Node* control = SceneRegistry::get().instance(scene);
    if (!control) return;
    player->add_child(control);
    player->Network_Player_Control = control->get_instance_id();
}

}  // namespace

// A name that is empty, too long or holds control codes gives way to a label built from the player
// number, so player 3 with an empty name becomes "玩家3". Host and clients both come through here
// and so settle on the same label.
String NetWorkManager::player_name(const String& name, int player) {
    const long length = utf8_length(name);
    if (length > 0 && length <= NAME_MAX_CHARS && plain_text(name)) return name;
    return cat("玩家", player);
}

// Null when the list has no object id for this player or the object is not a
// Character_Player_Basic, so callers test the result before use.
Character_Player_Basic* NetWorkManager::character_of(const Variant& player) const {
    const Variant v = Network_Player_List.get(player);
    return v.type() == Variant::OBJECT ? object_cast<Character_Player_Basic>(v.get<ObjectId>()) : nullptr;
}

String NetWorkManager::peer_label() const {
    const int sender = rpc_sender();
    if (sender == 0) return "本机";
    return sender == net::NetSession::HOST_PLAYER ? String("主机") : cat("玩家", sender);
}

// The record comes first because set_up_players makes characters from the keys of Player_Info. The
// label stands in until the client's own name arrives through master_player_name, and the signal
// goes last so that listeners find the new state.
void NetWorkManager::on_player_joined(int player) {
    Player_Info.set(player, Dictionary{{"Name", player_name("", player)}});
    set_up_players();
    send_player_info();
    if (GameData* data = GameData::get())
        puppet_rpc(data, "puppet_set_NPC_unlock_state", Array{data->NPC_Unlock_State_Net.duplicate(true)});
    signal_player_connected.emit(player);
}

// The name is filed under rpc_sender, not under a number in the message, so a client can rename
// only itself. A sender without a record yet is refused, as is the host itself.
void NetWorkManager::master_player_name(const String& name) {
    const int sender = rpc_sender();
    if (!In_Online_Game || !is_Server || sender <= net::NetSession::HOST_PLAYER || !Player_Info.has(sender)) {
        log_warning(cat("拒绝来自 ", peer_label(), " 的玩家名称"));
        return;
    }
    const String kept = player_name(name, sender);
    if (kept != name) log_warning(cat("玩家", sender, " 的名称无效，改为 ", kept));
    // Only "Name" is replaced; whatever else the record holds is written back with it.
    Dictionary record = Player_Info.get(sender).as_dictionary();
    record.set("Name", kept);
    Player_Info.set(sender, record);
    send_player_info();
}

void NetWorkManager::send_player_info() { puppet_rpc(this, "puppet_player_info", Array{Player_Info.duplicate(true)}); }

// Refused whole when any entry is malformed: half a roster would leave
// characters without names or names without characters.
void NetWorkManager::puppet_player_info(const Dictionary& info) {
    // The new roster is built aside and assigned only after the loop, so a return halfway leaves
    // Player_Info as it was.
    Dictionary fresh;
    for (const Variant& key : info.keys()) {
        const Variant value = info.get(key);
        if (!is_player_number(key) || value.type() != Variant::DICTIONARY) {
            log_warning(cat("拒绝来自 ", peer_label(), " 的玩家信息：条目无效"));
            return;
        }
        const Dictionary from = value.as_dictionary();
        // A bad name is no reason to refuse the message: player_name swaps it for the label. Only
        // the name and the numeric health bars are copied; other keys in the record are dropped.
        Dictionary record{{"Name", player_name(from.get("Name", "").as_string(), int(key.as_int()))}};
        for (const char* bar : {"Max_HP", "HP", "Ex_HP"})
            if (from.has(bar) && from.get(bar).is_num()) record.set(bar, from.get(bar));
        fresh.set(key, record);
    }
    Player_Info = fresh;
    set_up_players();
}

// Returns null when no character could be made. The player number and the network flag are set
// before the node joins the tree, so code that runs on entry already sees them.
Node* NetWorkManager::make_network_character(int player, Node* beside) {
    auto* body = SceneRegistry::get().instance_as<Character_Player_Control>(Network_Character_Player);
    Node* parent = beside->get_parent();
    if (!body || !parent) return nullptr;
    body->is_Network_Player = true;
    body->Player_Num = player;
    // A node that was not taken into the tree has no parent to free it, so it is freed here.
    if (!net::add_network_child(*parent, body, net::network_name("Player", player))) {
        body->free();
        return nullptr;
    }
    if (auto* at = dynamic_cast<Node2D*>(beside)) body->set_global_position(at->get_global_position());
    return body;
}

// Brings Network_Player_List into line with Player_Info and can be repeated at will, since
// existing characters are reused. It does nothing until this machine's own character exists.
void NetWorkManager::set_up_players() {
    Global* global = Global::get();
    Character_Player_Control* own = global ? global->get_player() : nullptr;
    if (!In_Online_Game || !own) return;
    own->Player_Num = My_Player_Num;
    // The own character gets the same name that make_network_character gives its copy on the other
    // machines, so both sides know the player's node by one name.
    net::set_network_name(*own, net::network_name("Player", My_Player_Num));
    std::vector<std::pair<int, ObjectId>> entries{{My_Player_Num, own->get_instance_id()}};
    for (const Variant& key : Player_Info.keys()) {
        const int n = int(key.as_int());
        // The own character is already the first entry; without this skip it would be listed
        // twice.
        if (n == My_Player_Num) continue;
        Node* body = character_of(n);
        if (!body) body = make_network_character(n, own);
        if (body) entries.emplace_back(n, body->get_instance_id());
    }
    // A character whose player is gone from Player_Info goes with it.
    for (const Variant& key : Network_Player_List.keys()) {
        // Runs before the list is cleared below, because character_of still needs the old entries
        // to find the bodies to free.
        const bool kept = std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key.as_int(); });
        if (Node* body = character_of(key); !kept && body) body->queue_free();
    }
    // Pairs sort by player number first, so own number 3 with others 1 and 2 goes from 3, 1, 2 to
    // 1, 2, 3 before the list is refilled.
    std::sort(entries.begin(), entries.end());
    Network_Player_List.clear();
    for (const auto& [n, id] : entries) {
        Network_Player_List.set(n, Variant(id));
        if (auto* body = object_cast<Character_Player_Basic>(id)) {
            add_control(body, Network_Player_Control_Path);
            // Player_Info now holds this player's name: the plate can show it.
            if (auto* plate = dynamic_cast<Network_Player_UI*>(body->get_node_or_null("Network_Player_UI")))
                plate->show_network_UI(n);
        }
    }
}

// The body is looked up before its entry is erased, or it could no longer be found. Clients free
// their copy when the shorter Player_Info reaches set_up_players.
void NetWorkManager::on_player_left(int player) {
    if (Node* body = character_of(player)) body->queue_free();
    Network_Player_List.erase(player);
    Player_Info.erase(player);
    Network_Ready_List.erase(Variant(int64_t(player)));
    log_info(cat("玩家", player, " 已移出联机游戏"));
    send_player_info();
    signal_player_left.emit(player);
}

// Offline at once, then the menu: no branch may wait on a host that is gone.
void NetWorkManager::on_host_lost() {
    reset_network();
    Global* global = Global::get();
    if (!global) return;
    global->back_to_mainmenu();
    // The chat outlives the scene change, so the menu still says why.
    if (global->UI && global->UI->Chat_Console)
        global->UI->Chat_Console->show_msg(TranslationServer::get().tr("K_Host_Disconnected"), "Red");
}

}  // namespace ff::game
