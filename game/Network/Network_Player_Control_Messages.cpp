// The player control's three kinds of messages: the owner's streams, a
// client's requests to the host and the host's word to the clients.
#include "game/Network/Network_Player_Control.h"

#include "engine/core/Log.h"
#include "game/Character/Character_Player_Basic.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/Prop_Manager.h"
#include "game/Character/Prop_Use_System.h"
#include "game/Effects/Character_Land_Explode/Character_Land_Explode.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "game/UI/Quick_Item_Menu/Quick_Item_Menu.h"

#include <algorithm>
#include <cmath>

namespace ff::game {

namespace {

constexpr int LAST_FIELD = 8;  // the backpack's nine fields
constexpr int HOST_PLAYER = 1;

// Both ends count: 0 and 8 pass, -1 and 9 do not. The methods below that take a field number test
// it here before the backpack sees it.
bool field_fits(int n) { return n >= 0 && n <= LAST_FIELD; }

// An empty result means the position can be used; a NaN or infinite coordinate gives the reason as
// text. value_fault and revive_with_parachute share it, so both apply the same rule.
String landing_fault(Vector2 pos) { return pos.is_finite() ? String() : String("位置无效"); }

// These names must match the ones bound below and the ones connect_requests sends. A request
// missing from this list would be judged by the base class's rule instead of the owner check in
// remote_call_allowed.
const char* const REQUESTS[] = {"master_reload", "master_switch_weapon", "master_interact", "start_use_prop",
                                "cancel_use",    "equip_prop"};

}  // namespace

// Messages name their method as text, so each string here must stay equal to the one passed to
// request, send_puppet or say.
void Network_Player_Control::bind(ClassInfo& c) {
    using P = Network_Player_Control;
    // For methods that a peer other than the host may also call. The flag only opens the method to
    // remote calls; which sender may use it on which player is settled in remote_call_allowed.
    constexpr uint32_t PEER = CALL_SCRIPT | CALL_REMOTE;
    c.property("Multiplayer_Camera_Mode", &P::Multiplayer_Camera_Mode);
    c.property("Camera_Reset_Time", &P::Camera_Reset_Time);
    c.property("Camera_Reset_Time_Left", &P::Camera_Reset_Time_Left);
    c.method("master_reload", &P::master_reload, PEER);
    c.method("master_switch_weapon", &P::master_switch_weapon, PEER);
    c.method("master_interact", &P::master_interact, PEER);
    c.method("start_use_prop", &P::start_use_prop, PEER);
    c.method("cancel_use", &P::cancel_use, PEER);
    c.method("equip_prop", &P::equip_prop, PEER);
    c.method("quit_conversation", &P::quit_conversation, PEER);
    c.method("revive_with_parachute", &P::revive_with_parachute, PEER);
    c.method("puppet_pick_up_weapon", &P::puppet_pick_up_weapon, CALL_FROM_HOST);
    c.method("puppet_Receive_Tips", &P::puppet_Receive_Tips, CALL_FROM_HOST);
    c.method("Hide_Tips", &P::Hide_Tips, CALL_FROM_HOST);
    c.method("real_interact", &P::real_interact, CALL_FROM_HOST);
    c.method("puppet_pickup_ammo", &P::puppet_pickup_ammo, CALL_FROM_HOST);
    c.method("puppet_pickup_coin", &P::puppet_pickup_coin, CALL_FROM_HOST);
    c.method("puppet_pickup_diamond", &P::puppet_pickup_diamond, CALL_FROM_HOST);
    c.method("Pickup_Prop_network", &P::Pickup_Prop_network, CALL_FROM_HOST);
    c.method("enter_bullet_time_real", &P::enter_bullet_time_real, CALL_FROM_HOST);
    c.method("quit_bullet_time", &P::quit_bullet_time, CALL_FROM_HOST);
    c.method("use_prop", &P::use_prop, CALL_FROM_HOST);
    c.method("pickup_prop_in_field_num", &P::pickup_prop_in_field_num, CALL_FROM_HOST);
    c.method("remove_prop", &P::remove_prop, CALL_FROM_HOST);
    // The last three carry no remote flag: they serve the distance countdown on this machine.
    c.method("show_server_player_range", &P::show_server_player_range, CALL_SCRIPT);
    c.method("hide_server_player_range", &P::hide_server_player_range, CALL_SCRIPT);
    c.method("reset_player_pos", &P::reset_player_pos, CALL_SCRIPT);
}

// A parachute landing is streamed by the player's owner like the base class's own streams, which
// are asked first.
bool Network_Player_Control::is_owner_stream(const String& method) const {
    return NetWork_Character_Control_Basic::is_owner_stream(method) || method == "revive_with_parachute";
}

// Checked where the host accepts a message, before it relays anything: a
// request drives only the sender's own player; cancel_use and equip_prop
// also come back from the host as its word.
bool Network_Player_Control::remote_call_allowed(const String& method, int sender) const {
    const bool is_request = std::find(std::begin(REQUESTS), std::end(REQUESTS), method) != std::end(REQUESTS);
    if (!is_request) return NetWork_Character_Control_Basic::remote_call_allowed(method, sender);
    // On a client a request name is good only as the host's word, so one client cannot drive a
    // player on another client's machine.
    if (NetWorkManager::is_client()) return sender == HOST_PLAYER;
    // On the host, a request from player 3 passes on the control whose owner_player() is 3 and
    // fails on the control of player 2.
    return sender == owner_player();
}

// Returns the reason a message's values are unusable, empty for a good landing. Only the landing
// is judged here; other methods keep the base class's checks.
String Network_Player_Control::value_fault(const String& method, const Array& args) const {
    if (method == "revive_with_parachute") return landing_fault(args[0].as_vector2());
    return NetWork_Character_Control_Basic::value_fault(method, args);
}

// ---- connections ------------------------------------------------------------------------

void Network_Player_Control::connect_owner_relays(Character_Player_Basic* p) {
    using B = NetWork_Character_Control_Basic;
    // Without a WeaponSystem in the Gun slot shots are not relayed, but jumps and rolls still are.
    if (auto* gun = object_cast<WeaponSystem>(p->Gun)) gun->signal_shoot.connect(self(), &B::shoot);
    p->signal_real_jump.connect(self(), &B::jump);
    p->signal_real_roll.connect(self(), &B::roll);
}

void Network_Player_Control::request(const char* method, const Array& args, const char* log_what) {
    NetWorkManager* net = NetWorkManager::get_online();
    // Offline there is nobody to ask. During a peer's call the request is dropped too, because a
    // signal raised by that call would otherwise send it out once more.
    if (!net || NetWorkManager::in_peer_call()) return;
    if (log_what) log_info(cat("客户端:Player", owner_player(), " ", log_what));
    net->master_rpc(this, method, args);
}

// Turns the player's wish to act into a message to the host. These signals announce an attempt
// only; the outcome comes back through the relays of connect_host_relays.
void Network_Player_Control::connect_requests(Character_Player_Basic* p) {
    if (auto* gun = object_cast<WeaponSystem>(p->Gun)) {
        gun->signal_try_to_reload.connect(this, [this] { request("master_reload"); });
        // The array must hold the arguments in the order and number the bound method takes, here
        // the one bool of master_switch_weapon.
        gun->signal_try_to_switch_weapon.connect(this, [this](bool up) { request("master_switch_weapon", Array{up}); });
    }
    p->signal_try_interact.connect(this, [this] { request("master_interact"); });
    p->signal_try_use_prop.connect(this, [this] { request("start_use_prop", Array(), "尝试使用道具"); });
    p->signal_cancel_prop_use.connect(this, [this] { request("cancel_use", Array(), "取消使用道具"); });
    // Only a Character_Player_Control has the quick menu, and it is connected only if it exists at
    // this moment; one set later would send no equip requests.
    if (auto* control = dynamic_cast<Character_Player_Control*>(p); control && control->Quick_Item_Menu)
        control->Quick_Item_Menu->signal_try_equip_prop.connect(
            this, [this](int n) { request("equip_prop", Array{n}, "尝试装备道具"); });
}

// Sends a node as its path below the current scene, since a pointer or instance id means nothing
// on another machine. The receiver finds its own node again with scene_node.
void Network_Player_Control::relay_path(const char* method, Node* node) {
    const String path = scene_path_of(node);
    // A node outside the current scene has no path the others could follow, so nothing is sent.
    if (!path.empty()) send_puppet(method, Array{path});
}

void Network_Player_Control::connect_host_relays(Character_Player_Basic* p) {
    using B = NetWork_Character_Control_Basic;
    // Builds a handler that sends a message without arguments. It keeps the pointer and not the
    // text, so pass string literals only, which outlive the connection.
    auto say = [this](const char* method) { return [this, method] { send_puppet(method); }; };
    if (auto* gun = object_cast<WeaponSystem>(p->Gun)) {
        // The signal carries a node, so it goes out as a path; reload and weapon switch need no
        // path and use the base class's handlers.
        gun->signal_pick_up_weapon.connect(this, [this](Node* w) { relay_path("puppet_pick_up_weapon", w); });
        gun->signal_real_reload.connect(self(), &B::reload);
        gun->signal_switch_weapon.connect(self(), &B::switch_weapon);
    }
    // The cast gives null when the player has no such effect, and then only this relay is left
    // out.
    if (auto* effect = object_cast<Character_Land_Explode>(p->Character_Land_Explode))
        effect->signal_land_explode.connect(self(), &B::land_explode);
    p->signal_under_attack.connect(self(), &B::under_attack);
    p->signal_restore_HP.connect(self(), &B::restore_HP);
    p->signal_restore_HP_Ex.connect(self(), &B::restore_HP_Ex);
    p->signal_change_state.connect(self(), &B::change_state);
    p->signal_character_dead.connect(self(), &B::dead);
    p->signal_invisible_show.connect(self(), &B::puppet_invisible_show);
    p->signal_invisible_hide.connect(self(), &B::puppet_invisible_hide);
    // The signal's fourth string is ignored. The path of the body the player now stands at is sent
    // in its place, and the player is looked up afresh each time the signal fires. With no body
    // the path is empty, which the receiver refuses.
    p->signal_Receive_Tips.connect(this, [this](String key, String project, String message, String) {
        Character_Player_Basic* pl = player();
        Node* body = pl ? object_cast<Node>(pl->Interact_Body) : nullptr;
        send_puppet("puppet_Receive_Tips", Array{key, project, message, body ? scene_path_of(body) : String()});
    });
    p->signal_hide_tips.connect(this, say("Hide_Tips"));
    p->signal_interact.connect(this, say("real_interact"));
    p->signal_enter_bullet_time.connect(this, say("enter_bullet_time_real"));
    p->signal_quit_bullet_time.connect(this, say("quit_bullet_time"));
    // The prop manager mirrors its ammunition, coins and diamonds itself.
    if (auto* manager = dynamic_cast<Prop_Manager*>(p->get_node_or_null("Prop_Manager")))
        manager->signal_pickup_resources.connect(this, [this](Node* prop) { relay_path("Pickup_Prop_network", prop); });
    if (auto* use = dynamic_cast<Prop_Use_System*>(p->get_node_or_null("Prop_Use_System"))) {
        // Goes out as use_prop and not as start_use_prop, because start_use_prop does nothing when
        // it runs on a client.
        use->signal_start_use_prop.connect(this, say("use_prop"));
        // Goes back under the request's own name: remote_call_allowed accepts it from the host,
        // and cancel_use has no client test that would stop it.
        use->signal_cancel_use.connect(this, say("cancel_use"));
    }
    // The backpack's fields reach the clients by its own snapshots; an equip
    // changes the hand, which they do not carry.
    if (auto* pack = object_cast<BackpackUI>(p->Backpack))
        pack->signal_equip_prop.connect(this, [pack](int n) {
            // Asked when the signal fires, not when it is connected, as the game may have gone
            // offline since. The message is addressed to the backpack itself, so the number goes
            // out in the backpack's count, without the shift made in equip_prop below.
            if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server)
                net->puppet_rpc(pack, "equip_prop", Array{n});
        });
}

// ---- paths ------------------------------------------------------------------------------

String Network_Player_Control::scene_path_of(Node* node) const {
    const Global* global = Global::get();
    const Node* scene = global ? global->get_current_scene() : nullptr;
    // An empty path stands for every failure: no node, no scene, or a node that is not below the
    // scene.
    if (!node || !scene || !scene->is_a_parent_of(node)) return {};
    return node->get_path_from(scene);
}

// Only a plain path below the current scene: a peer may name nothing else.
Node* Network_Player_Control::scene_node(const String& path) const {
    const Global* global = Global::get();
    Node* scene = global ? global->get_current_scene() : nullptr;
    // "/root/Map" fails on its first character and "../Map" on the two dots, which are refused
    // anywhere in the path. An empty path means the sender had no node to name.
    if (!scene || path.empty() || path[0] == '/' || path.find("..") != String::npos) return nullptr;
    return scene->get_node_or_null(path);
}

// Calls a method by name on one part of the player. A missing player or part is passed over
// silently, so callers that need a log must check first.
void Network_Player_Control::call_named(const char* part, const char* method, const Array& args) {
    Character_Player_Basic* p = player();
    Object* target = nullptr;
    if (!p) return;
    // Made a String so that the text is compared and not two addresses. The backpack and the gun
    // are held by the player as object ids; every other part is looked up as a node below the
    // player.
    if (String(part) == "Backpack") target = object_from_id(p->Backpack);
    else if (String(part) == "Gun") target = object_from_id(p->Gun);
    else target = p->get_node_or_null(part);
    if (target) target->call(method, args);
}

// ---- requests, on the host -------------------------------------------------------------

bool Network_Player_Control::host_runs(const char* what) const {
    // Three cases: offline gives false, the host asks whether the call came from the player's
    // owner, and a client gives true. Because of the last one, a method meant for the host alone
    // must also test is_client.
    const NetWorkManager* net = NetWorkManager::get_online();
    if (net && net->is_Server) return from_owner(what);
    return net != nullptr;  // a client runs the host's word
}

void Network_Player_Control::master_reload() {
    // The client test is needed because host_runs is true on a client. Once the gun really
    // reloads, signal_real_reload carries the news to the clients.
    if (host_runs("master_reload") && !NetWorkManager::is_client()) call_named("Gun", "reload");
}

void Network_Player_Control::master_switch_weapon(bool switch_up) {
    if (host_runs("master_switch_weapon") && !NetWorkManager::is_client())
        call_named("Gun", "Switch_Weapon", Array{switch_up});
}

void Network_Player_Control::master_interact() {
    if (!host_runs("master_interact") || NetWorkManager::is_client()) return;
    // Logged after the checks, so only an accepted request appears as an attempt.
    log_info(cat("客户端:Player", owner_player(), " 尝试进行互动"));
    if (Character_Player_Basic* p = player()) p->interact();
}

void Network_Player_Control::start_use_prop() {
    if (host_runs("start_use_prop") && !NetWorkManager::is_client())
        if (Character_Player_Basic* p = player()) p->use_prop();
}

void Network_Player_Control::cancel_use() {
    // One method serves both directions: the host runs it for the owner's request and a client
    // runs it on the host's word.
    if (host_runs("cancel_use")) call_named("Prop_Use_System", "cancel_use");
}

void Network_Player_Control::equip_prop(int field_num) {
    if (!host_runs("equip_prop")) return;
    // Tested in the menu's count, before the shift: 0 becomes backpack field 1 and 8 becomes field
    // 9, while 9 is refused.
    if (!field_fits(field_num)) return refuse("equip_prop", cat("背包格不存在: ", field_num));
    // The quick menu counts its fields from 0, the backpack from 1.
    call_named("Backpack", "equip_prop", Array{field_num + 1});
}

// ---- the host's word --------------------------------------------------------------------

void Network_Player_Control::puppet_pick_up_weapon(const String& gun_path) {
    // The lookup only proves that the weapon exists here. The gun is given the path relative to
    // the scene, unlike the pickups below, which pass the node's full path.
    if (!scene_node(gun_path)) return refuse("puppet_pick_up_weapon", cat("当前场景中没有 ", gun_path));
    call_named("Gun", "PickupWeapon_network", Array{gun_path});
}

void Network_Player_Control::puppet_Receive_Tips(const String& Key, const String& Project, const String& Message,
                                                 const String& body_path) {
    Node* body = scene_node(body_path);
    // Only a body in one of these groups may become the player's Interact_Body, whatever path the
    // message names.
    const bool interactive = body && (body->is_in_group("Interactive_Building") || body->is_in_group("NPC") ||
                                      body->is_in_group("Hotel_Bar"));
    Character_Player_Basic* p = player();
    if (!interactive || !p) return refuse("puppet_Receive_Tips", cat("不是可互动的物体: ", body_path));
    // Set before the tips are shown, so whatever reads it during Receive_Tips already finds this
    // body.
    p->Interact_Body = body->get_instance_id();
    p->Receive_Tips(Key, Project, Message);
}

void Network_Player_Control::Hide_Tips() {
    if (Character_Player_Basic* p = player()) p->Hide_Tips();
}

void Network_Player_Control::real_interact() {
    // Runs real_interact and not interact, which is the step the host takes for a request in
    // master_interact.
    if (Character_Player_Basic* p = player()) p->real_interact();
}

// The prop manager checks the kind itself; it takes the node's own path.
void Network_Player_Control::puppet_pickup_ammo(const String& path) {
    if (Node* box = scene_node(path)) call_named("Prop_Manager", "Pickup_Ammo_network", Array{box->get_path()});
    else refuse("puppet_pickup_ammo", cat("当前场景中没有 ", path));
}

void Network_Player_Control::puppet_pickup_coin(const String& path) {
    if (Node* coin = scene_node(path)) call_named("Prop_Manager", "Pickup_coin_network", Array{coin->get_path()});
    else refuse("puppet_pickup_coin", cat("当前场景中没有 ", path));
}

// No path comes with a diamond, so there is no node to look up and nothing to refuse.
void Network_Player_Control::puppet_pickup_diamond() { call_named("Prop_Manager", "Pickup_Diamond_network"); }

void Network_Player_Control::Pickup_Prop_network(const String& path) {
    if (Node* prop = scene_node(path)) call_named("Prop_Manager", "Pickup_Prop_network", Array{prop->get_path()});
    else refuse("Pickup_Prop_network", cat("当前场景中没有 ", path));
}

void Network_Player_Control::enter_bullet_time_real() {
    if (Character_Player_Basic* p = player()) p->enter_bullet_time_real();
}

void Network_Player_Control::quit_bullet_time() {
    if (Character_Player_Basic* p = player()) p->quit_bullet_time();
}

void Network_Player_Control::use_prop() { call_named("Prop_Use_System", "use_prop"); }

void Network_Player_Control::pickup_prop_in_field_num(const String& prop_index, int prop_HP, int field_num) {
    // Tested against 0 to 8 and then passed on as it came, with no shift by one; remove_prop does
    // the same.
    if (!field_fits(field_num)) return refuse("pickup_prop_in_field_num", cat("背包格不存在: ", field_num));
    call_named("Backpack", "pickup_prop_in_field_num", Array{prop_index, prop_HP, field_num});
}

void Network_Player_Control::remove_prop(int field_num) {
    if (!field_fits(field_num)) return refuse("remove_prop", cat("背包格不存在: ", field_num));
    call_named("Backpack", "remove_prop", Array{field_num});
}

// ---- every player ------------------------------------------------------------------------

void Network_Player_Control::quit_conversation() {
    if (Character_Player_Basic* p = player()) p->quit_conversation();
}

void Network_Player_Control::revive_with_parachute(Vector2 pos) {
    if (!from_owner("revive_with_parachute")) return;
    // The position is tested here as well as in value_fault, because the method can also be called
    // by script.
    if (const String why = landing_fault(pos); !why.empty()) return refuse("revive_with_parachute", why);
    if (Character_Player_Basic* p = player()) p->revive_with_parachute(pos);
}

}  // namespace ff::game
