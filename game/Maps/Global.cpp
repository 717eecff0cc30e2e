/*
 * Holds the state that the whole game shares and moves the game between the main menu, the base
 * and the levels. A scene change runs in two halves: the players are first parked under the tree
 * root and the old scene is queued for freeing, then a task resumes a frame later, adds the new
 * level, seats the players and calls its create_level. The player and the current scene are kept
 * as ids and looked up at each use, so their getters can return null. Effects and other spawned
 * bodies go into whichever scene is current at that moment.
 */
#include "game/Maps/Global.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/audio/Fnv.h"
#include "engine/platform/App.h"
#include "engine/render/Camera2D.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Default_Input_Map.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Map_Base.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/Network/NetWorkManager.h"
#include "game/Skill/Assist/Assist_System.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/GameUI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Global)

namespace {
// Set by the constructor and cleared by the destructor, so Global::get() returns null before the
// node exists and after it is gone; callers have to test it.
Global* g_global = nullptr;

constexpr int MAX_FPS = 60;

// Scene names change_scene_to knows, to the member that holds each path.
String Global::* scene_member(const String& name) {
    // A pointer to member is returned and not the path itself, so change_scene_to reads the path
    // from the live object: "Map_Base" gives &Global::Map_base, and this->*member is then the path
    // stored there. The names differ from the members in case, so a new entry needs both spelled
    // exactly.
    if (name == "Map_Teach") return &Global::Map_Teach;
    if (name == "Map_Start") return &Global::Map_start;
    if (name == "Map_Base") return &Global::Map_base;
    if (name == "Map_start_Hotel") return &Global::Map_start_Hotel;
    if (name == "Map_start_Safe") return &Global::Map_start_Safe;
    return nullptr;
}

template <class T>
T* instance_child(Node* parent, const String& path) {
    // Once added, the node belongs to the parent. If no T comes back, nothing is added and the
    // caller's member stays null, which is why Mission_System and Sound_UI are tested before each
    // use here.
    T* node = SceneRegistry::get().instance_as<T>(path);
    if (node) parent->add_child(node);
    return node;
}

// Keeps a body where it stands in the world across a change of parent.
void place_at(Node* player, Vector2 at) {
    if (auto* body = dynamic_cast<Node2D*>(player)) body->set_global_position(at);
}
}  // namespace

// The strings are the names by which members are reached from outside C++, such as the "Map_Ready"
// that puppet_rpc sends, so a string has to change together with its callers. The flag on a method
// says who may call it. Some names, such as "Map_Ready", "enemy_dead" and "chick_dead", are
// registered twice, once as a method and once as a signal.
void Global::bind(ClassInfo& c) {
    c.property("in_Debug", &Global::in_Debug);
    c.property("is_First_Open", &Global::is_First_Open);
    c.property("is_Returning_to_MainMenu", &Global::is_Returning_to_MainMenu);
    c.property("Map_Length", &Global::Map_Length);
    c.property("is_In_Mission_Map", &Global::is_In_Mission_Map);
    c.property("Current_Room_Num", &Global::Current_Room_Num);
    c.property("is_Night", &Global::is_Night);
    c.property("is_NoFly_Zone", &Global::is_NoFly_Zone);
    c.property("Enemy_Kill_Number", &Global::Enemy_Kill_Number);
    c.property("CurrentMap_Enemy_Amount", &Global::CurrentMap_Enemy_Amount);
    c.property("Beast_Card_Num", &Global::Beast_Card_Num);
    c.property("Coin_M", &Global::Coin_M);
    c.property("is_Game_Over", &Global::is_Game_Over);
    c.property("Game_Setting_Dir", &Global::Game_Setting_Dir);
    c.property("Game_Setting", &Global::Game_Setting);
    c.property("Game_Setting_read", &Global::Game_Setting_read);
    c.property("InputMap_Has_Load", &Global::InputMap_Has_Load);
    c.property("Current_Language", &Global::Current_Language);
    c.property("Current_BGM_Volume", &Global::Current_BGM_Volume);
    c.property("Current_SFX_Volume", &Global::Current_SFX_Volume);
    c.property("isInBulletTime", &Global::isInBulletTime);
    c.property("Timer_Scale", &Global::Timer_Scale);
    c.property("Camera_Scale", &Global::Camera_Scale);
    c.property("Enter_BulletTime_Speed", &Global::Enter_BulletTime_Speed);
    c.property("Original_Enter_BulletTime_Speed", &Global::Original_Enter_BulletTime_Speed);
    c.property("isPaused", &Global::isPaused);
    c.property("in_UI", &Global::in_UI);
    c.property("Joy_Connected", &Global::Joy_Connected);
    c.property("DLC_List", &Global::DLC_List);
    c.property("Hash_Code", &Global::Hash_Code);
    c.property("Player", &Global::Player);
    c.property("CurrentScene", &Global::CurrentScene);
    c.property("UI", &Global::UI);
    c.property("Assist_System", &Global::Assist_System);
    c.property("Custom_Cursor", &Global::Custom_Cursor);
    c.property("Sound_UI", &Global::Sound_UI);
    c.property("Current_UI", &Global::Current_UI);
    c.property("Locator_Dic", &Global::Locator_Dic);
    c.method("set_player", &Global::set_player, CALL_SCRIPT);
    c.method("change_scene_to", &Global::change_scene_to, CALL_SCRIPT);
    c.method("change_scene_with_path", &Global::change_scene_with_path, CALL_SCRIPT);
    // The host tells its clients the map is built; only the host may.
    c.method("Map_Ready", &Global::Map_Ready, CALL_FROM_HOST);
    c.method("Set_Camera_Limit", &Global::Set_Camera_Limit, CALL_SCRIPT);
    c.method("start_teach_level", &Global::start_teach_level, CALL_SCRIPT);
    c.method("Start_Game", &Global::Start_Game, CALL_SCRIPT);
    c.method("Start_Game_debug", &Global::Start_Game_debug, CALL_SCRIPT);
    c.method("back_to_mainmenu", &Global::back_to_mainmenu, CALL_SCRIPT);
    c.method("enemy_dead", &Global::enemy_dead, CALL_SCRIPT);
    c.method("play_enemy_hit", &Global::play_enemy_hit, CALL_SCRIPT);
    c.method("chick_dead", &Global::chick_dead, CALL_SCRIPT);
    // Mission life: the host decides, the clients mirror its messages.
    c.property("Current_Intelligence", &Global::Current_Intelligence);
    c.property("Current_Intelligence_Num", &Global::Current_Intelligence_Num);
    c.property("Threat_level", &Global::Threat_level);
    c.property("Threat_level_Increments", &Global::Threat_level_Increments);
    c.property("Total_Map_Length", &Global::Total_Map_Length);
    c.property("Map_Num_Every_Room", &Global::Map_Num_Every_Room);
    c.property("Map_Brick_Number", &Global::Map_Brick_Number);
    c.property("Map_Bricks_Array", &Global::Map_Bricks_Array);
    c.property("TrapMap_Generated", &Global::TrapMap_Generated);
    c.property("Scrap_Prop_Back_to_Base", &Global::Scrap_Prop_Back_to_Base);
    c.property("Beast_Card_Basic", &Global::Beast_Card_Basic);
    c.property("Start_Time", &Global::Start_Time);
    c.property("has_Hotel_Saved", &Global::has_Hotel_Saved);
    c.property("Load_Checkpoint_Mode", &Global::Load_Checkpoint_Mode);
    c.property("No_Revive", &Global::No_Revive);
    c.property("Player_has_Follower", &Global::Player_has_Follower);
    c.property("Follower_List", &Global::Follower_List);
    c.method("set_intelligence", &Global::set_intelligence, CALL_FROM_HOST);
    c.method("start_mission", &Global::start_mission, CALL_FROM_HOST);
    c.method("reset_statistics", &Global::reset_statistics, CALL_SCRIPT);
    c.method("show_mission_title", &Global::show_mission_title, CALL_SCRIPT);
    c.method("go_next_room", &Global::go_next_room, CALL_FROM_HOST);
    c.method("save_hotel", &Global::save_hotel, CALL_FROM_HOST);
    c.method("mission_accomplished", &Global::mission_accomplished, CALL_SCRIPT);
    // A client says it is ready; the host counts the sender, not the argument.
    c.method("mission_accomplished_ready", &Global::mission_accomplished_ready, CALL_SCRIPT | CALL_REMOTE);
    c.method("mission_accomplished_real", &Global::mission_accomplished_real, CALL_SCRIPT);
    c.method("change_threat_level_after_mission", &Global::change_threat_level_after_mission, CALL_SCRIPT);
    c.method("random_reduce_threat_level", &Global::random_reduce_threat_level, CALL_SCRIPT);
    c.method("mission_accomplished_back_to_base", &Global::mission_accomplished_back_to_base, CALL_FROM_HOST);
    c.method("back_to_base", &Global::back_to_base, CALL_FROM_HOST);
    c.method("add_to_pickable_gun_list", &Global::add_to_pickable_gun_list, CALL_SCRIPT);
    c.method("erase_pickable_gun_list", &Global::erase_pickable_gun_list, CALL_SCRIPT);
    c.method("add_to_magazine_lsit", &Global::add_to_magazine_lsit, CALL_SCRIPT);
    c.method("erase_magazine_lsit", &Global::erase_magazine_lsit, CALL_SCRIPT);
    c.signal("reset_chick_skill_2", &Global::signal_reset_chick_skill_2);
    c.method("Game_Over", &Global::Game_Over, CALL_SCRIPT);
    c.method("Game_Over_real", &Global::Game_Over_real, CALL_SCRIPT);
    c.method("rebirth", &Global::rebirth, CALL_SCRIPT);
    // The host leads every machine back to the checkpoint; a client's own is refused.
    c.method("load_last_checkpoint", &Global::load_last_checkpoint, CALL_FROM_HOST);
    c.method("load_save", &Global::load_save, CALL_SCRIPT);
    c.method("load_game", &Global::load_game, CALL_SCRIPT);
    c.method("load_game_complete", &Global::load_game_complete, CALL_SCRIPT);
    c.method("update_skill_unlock_state", &Global::update_skill_unlock_state, CALL_SCRIPT);
    c.method("reset_chick_skill", &Global::reset_chick_skill, CALL_SCRIPT);
    c.method("save_follower_list", &Global::save_follower_list, CALL_SCRIPT);
    c.method("load_chick", &Global::load_chick, CALL_SCRIPT);
    c.method("generate_locator", &Global::generate_locator, CALL_SCRIPT);
    // Checked against the sender: a machine raises only its own player's locator.
    c.method("remote_generate_locator_network", &Global::remote_generate_locator_network, CALL_SCRIPT | CALL_REMOTE);
    c.signal("reset_chick_skill", &Global::signal_reset_chick_skill);
    c.method("enter_bullet_time", &Global::enter_bullet_time, CALL_SCRIPT);
    c.method("quit_bullet_time", &Global::quit_bullet_time, CALL_SCRIPT);
    c.method("open_UI", &Global::open_UI, CALL_SCRIPT);
    c.method("quit_current_UI", &Global::quit_current_UI, CALL_SCRIPT);
    c.method("ESC_pressed", &Global::ESC_pressed, CALL_SCRIPT);
    c.method("Pause", &Global::Pause, CALL_SCRIPT);
    c.method("continue_game", &Global::continue_game, CALL_SCRIPT);
    c.method("detect_controller", &Global::detect_controller, CALL_SCRIPT);
    c.method("on_joy_connection_changed", &Global::on_joy_connection_changed, CALL_SCRIPT);
    c.method("load_game_set", &Global::load_game_set, CALL_SCRIPT);
    c.method("save_game_setting", &Global::save_game_setting, CALL_SCRIPT);
    c.method("set_Language", &Global::set_Language, CALL_SCRIPT);
    c.method("set_Item_Selection", &Global::set_Item_Selection, CALL_SCRIPT);
    c.method("set_BGM_Volume", &Global::set_BGM_Volume, CALL_SCRIPT);
    c.method("set_SFX_Volume", &Global::set_SFX_Volume, CALL_SCRIPT);
    c.method("load_Ad_Plugin", &Global::load_Ad_Plugin, CALL_SCRIPT);
    c.method("show_AD", &Global::show_AD, CALL_SCRIPT);
    c.method("on_reward_verify", &Global::on_reward_verify, CALL_SCRIPT);
    c.method("on_ad_show", &Global::on_ad_show, CALL_SCRIPT);
    c.method("add_DLC", &Global::add_DLC, CALL_SCRIPT);
    c.method("create_hash", &Global::create_hash, CALL_SCRIPT);
    // Another player's line for this machine's chat; the transport lets only
    // the host and the players who joined send it, and the console shows it
    // as plain text, cut to its length.
    c.method("send_msg", &Global::send_msg, CALL_SCRIPT | CALL_REMOTE);
    c.method("send_msg_network", &Global::send_msg_network, CALL_SCRIPT);
    c.signal("Map_Ready", &Global::signal_Map_Ready);
    c.signal("player_in_boarding_area", &Global::signal_player_in_boarding_area);
    c.signal("enemy_dead", &Global::signal_enemy_dead);
    c.signal("chick_dead", &Global::signal_chick_dead);
    c.signal("set_SFX_Volume", &Global::signal_set_SFX_Volume);
    c.signal("action_move", &Global::signal_action_move);
    c.signal("action_aim", &Global::signal_action_aim);
    c.signal("action_up", &Global::signal_action_up);
    c.signal("action_down", &Global::signal_action_down);
    c.signal("action_left", &Global::signal_action_left);
    c.signal("action_right", &Global::signal_action_right);
    c.signal("action_interact", &Global::signal_action_interact);
    c.signal("action_shoot", &Global::signal_action_shoot);
    c.signal("action_reload", &Global::signal_action_reload);
    c.signal("action_backpack", &Global::signal_action_backpack);
    c.signal("action_dodge", &Global::signal_action_dodge);
    c.signal("action_use_prop", &Global::signal_action_use_prop);
    c.signal("action_use_prop_cancel", &Global::signal_action_use_prop_cancel);
    c.signal("action_quick_menu", &Global::signal_action_quick_menu);
    c.signal("action_quick_menu_release", &Global::signal_action_quick_menu_release);
    c.signal("action_pause", &Global::signal_action_pause);
    c.signal("action_cancel", &Global::signal_action_cancel);
    c.signal("controller_connection_change", &Global::signal_controller_connection_change);
}

Global* Global::get() { return g_global; }

// The newest instance becomes the one that get() returns.
Global::Global() : Node("Global") { g_global = this; }

Global::~Global() {
    // Freed before the end of its first frame: the interface never joined.
    if (ui_waiting_) delete UI;
    // Another instance may have registered itself since; only the registered one clears the
    // pointer, so the newer one stays reachable.
    if (g_global == this) g_global = nullptr;
}

// Null when no player is set, when the id no longer leads to an object, or when that object is of
// another class.
Character_Player_Control* Global::get_player() const { return object_cast<Character_Player_Control>(Player); }

Node* Global::get_current_scene() const { return object_cast<Node>(CurrentScene); }

void Global::_ready() {
    Node::_ready();
    // Menus, the runners and a rebirth run under pause because they are ours.
    set_pause_mode(PAUSE_MODE_PROCESS);
    set_max_fps(MAX_FPS);
    // The game's bindings first: the player's saved keys go over them.
    load_default_input_map(InputMap::get_singleton());
    load_game_set();
    Controller_Detect_Timer = add_new<Timer>("Controller_Detect_Timer");
    // Pads come and go through the platform's hot-plug events.
    Input::get_singleton().signal_joy_connection_changed.connect(
        this, [this](int, bool) { detect_controller(); });
    // The signal reports only changes, so one call by hand covers the pads that are already
    // plugged in at start.
    detect_controller();
    instance_child<Node>(this, WorldEnvironment_Node);
    // The member Mission_System hides the class of the same name inside this scope, so the type
    // has to be written with its full namespace; the same holds for Assist_System and GameUI
    // below.
    Mission_System = instance_child<::ff::game::Mission_System>(this, Mission_System_Path);
    Assist_System = instance_child<::ff::game::Assist_System>(this, Assist_System_Path);
    UI = SceneRegistry::get().instance_as<::ff::game::GameUI>(GameUI);
    // True while UI has no parent and this object alone owns it. The queued step clears it right
    // after add_child, from where the tree owns the interface; the destructor deletes UI only
    // while the flag is still set, so it is never freed twice.
    ui_waiting_ = UI != nullptr;
    const ObjectId self = get_instance_id();
    // The interface joins once this start-up is over, and the scene the
    // platform added last is the current one until the menu says otherwise.
    MessageQueue::get().push(self, [this] {
        if (UI) add_child(UI);
        ui_waiting_ = false;
        if (SceneTree* tree = get_tree()) {
            const auto& top = tree->get_root()->get_children();
            if (!top.empty()) CurrentScene = top.back()->get_instance_id();
        }
    });
    load_Ad_Plugin();
}

// Online, the new player and the others' characters join the player list
// once the player stands in its scene.
void Global::set_player(Node* body) {
    // A null body clears the id, after which get_player() returns null and an offline scene change
    // carries nobody along.
    Player = body ? body->get_instance_id() : ObjectId{};
    if (NetWorkManager* net = NetWorkManager::get_online(); net && body) net->call_deferred("set_up_players");
}

// An unknown name is logged and the current scene stays as it is.
void Global::change_scene_to(const String& target_scene_name) {
    String Global::*member = scene_member(target_scene_name);
    if (!member) {
        log_warning(cat("未知场景名：", target_scene_name));
        return;
    }
    change_scene_with_path(this->*member);
}

// Offline this is the local player alone, or nobody if none is set. Online it is the players in
// Network_Player_List, where an entry whose value is not an object is skipped. An id may outlive
// its node, so callers cast each one and test the result.
std::vector<ObjectId> Global::carried_players() const {
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net) {
        if (Player.is_null()) return {};
        return {Player};
    }
    std::vector<ObjectId> players;
    for (const Variant& key : net->Network_Player_List.keys()) {
        const Variant v = net->Network_Player_List.get(key);
        if (v.type() == Variant::OBJECT) players.push_back(v.get<ObjectId>());
    }
    return players;
}

void Global::change_scene_with_path(const String& map_path) {
    // An unknown path would leave the players under the root with no level.
    if (!SceneRegistry::get().has(map_path)) {
        log_error(cat("场景不存在：", map_path));
        return;
    }
    log_info(cat("切换场景至：", map_path));
    // The list is fixed here and copied into the task, so the players put into the new level are
    // the ones taken out now, even if the network list changes during the frame between.
    Player_Lsit = carried_players();
    for (ObjectId id : Player_Lsit)
        if (auto* player = object_cast<Node>(id)) take_player_out(player);
    // Comes after the loop above: a player still inside the old scene would be freed together with
    // it.
    if (Node* old = get_current_scene()) old->queue_free();
    spawn(change_scene_task(map_path, Player_Lsit));
}

// Parks the player directly under the root for the frame in which no level stands, at the same
// place in the world. put_player_in later takes him from there.
void Global::take_player_out(Node* player) {
    log_info(cat("角色移出旧场景：", player->get_name()));
    auto* body = dynamic_cast<Node2D*>(player);
    // Read before the removal, because a global position depends on the parent, which is about to
    // change.
    const Vector2 at = body ? body->get_global_position() : Vector2{};
    if (Node* parent = player->get_parent()) parent->remove_child(player);
    get_tree()->get_root()->add_child(player);
    place_at(player, at);
    // Set back to zero so that nothing counted in the old scene is carried into the next one.
    if (auto* character = dynamic_cast<Character_basics*>(player)) character->Invisible_Detect_Area_Num = 0;
}

// Both parameters are taken by value on purpose of lifetime: the body goes on after its caller has
// returned, and a reference to the caller's string or list could dangle by then.
Task Global::change_scene_task(String map_path, std::vector<ObjectId> players) {
    // The old scene is only queued for freeing; the frame's wait lets it go before the new level
    // joins the tree, so the two do not stand side by side.
    co_await next_frame();
    // Cleared after the wait, so entries the old scene still added in its last frame are dropped
    // too.
    Enemy_Activated_List.clear();
    log_info("旧场景已移除");
    Node* level = add_level(map_path);
    if (!level) co_return;
    for (ObjectId id : players)
        if (auto* player = object_cast<Node>(id)) put_player_in(player, level);
    // Called by name, since the level is known here only as a Node. The players are seated first,
    // so create_level finds them already in the level.
    level->call("create_level");
    log_info("场景切换完成");
}

// Adds a level under the root and makes it the current scene, both for this class and for the
// tree. Returns null and leaves the current ids alone when the path gives no scene, so callers
// stop there.
Node* Global::add_level(const String& path) {
    Node* level = SceneRegistry::get().instance(path);
    if (!level) return nullptr;
    // Set before add_child, so code that runs while the level joins the tree already gets the new
    // level from get_current_scene().
    TargetScene = CurrentScene = level->get_instance_id();
    get_tree()->get_root()->add_child(level);
    get_tree()->set_current_scene(level);
    return level;
}

// A level without its "BeginningPosition" still takes the players, at its origin.
Vector2 Global::beginning_of(Node* level, const String& node_name) {
    if (auto* mark = dynamic_cast<Node2D*>(level->get_node_or_null(node_name))) return mark->get_global_position();
    log_error(cat("场景缺少 ", node_name, "，玩家放在场景原点：", level->get_name()));
    if (auto* level2d = dynamic_cast<Node2D*>(level)) return level2d->get_global_position();
    // A level that is no Node2D has no origin of its own, so the world's zero point is used.
    return {};
}

void Global::put_player_in(Node* player, Node* level, const String& position_node) {
    log_info(cat("角色移入新场景：", player->get_name()));
    // A node can have only one parent, so the player leaves the root before stand_at adds him to
    // the level.
    if (Node* parent = player->get_parent()) parent->remove_child(player);
    stand_at(player, level, position_node);
}

// Seats a player who has no parent at the named mark of a level. Shared by carried players, who
// come through put_player_in, and new ones from add_new_player.
void Global::stand_at(Node* player, Node* level, const String& position_node) {
    const Vector2 at = beginning_of(level, position_node);
    level->add_child(player);
    // Has to follow add_child: the mark is given in world coordinates, and the body can only be
    // set to them correctly once its final parent is known.
    place_at(player, at);
}

// The step after a level is built: it tells the listeners, passes the call on to the clients when
// online, and makes the players ready. The host reaches this through the game and a client through
// the host's message, so both run the same body and differ only where a line tests for it.
void Global::Map_Ready() {
    signal_Map_Ready.emit("Map_Ready");
    if (NetWorkManager* net = NetWorkManager::get_online()) {
        net->puppet_rpc(this, "Map_Ready", Array());
        // Invincibility is lifted here for all listed characters, not just the local one, and only
        // in an online game.
        for (ObjectId id : carried_players())
            if (auto* player = object_cast<Character_Player_Basic>(id)) player->is_Invincible = false;
    }
    if (Character_Player_Control* player = get_player()) player->prepare();
    // The night has no music of its own.
    if (is_Night && Sound_UI) Sound_UI->play_BGM(SOUND_ID_STOP);
    // Left out on a client, so the chicks are loaded offline and on the host only.
    if (!NetWorkManager::is_client()) load_chick();
    log_info("地图准备完毕");
}

void Global::Set_Camera_Limit(int map_length) {
    // Stored before the player is looked up, so the length is kept even when there is no player or
    // camera yet to limit.
    Map_Length = map_length;
    if (Character_Player_Control* player = get_player())
        if (player->Player_Camera) player->Player_Camera->set_limit_right(map_length);
}

// Makes a fresh character instead of carrying one over, for starts from the menu. It has no parent
// yet, so it goes straight to stand_at.
void Global::add_new_player(Node* level, const String& position_node) {
    if (Node* player = SceneRegistry::get().instance(Character_Player)) stand_at(player, level, position_node);
}

// Unlike Start_Game this does everything in one call, without waiting a frame, and does not call
// create_level. The saved data is reset and a running mission finished before the base is added,
// so the base comes up on fresh data; the teaching mission starts last, when the player already
// stands at his own mark.
void Global::start_teach_level() {
    if (Node* menu = get_current_scene()) menu->queue_free();
    if (GameData* data = GameData::get()) data->initialize_game_data();
    if (Mission_System) Mission_System->finish_mission();
    Node* base = add_level(Map_base);
    if (!base) return;
    add_new_player(base, "BeginningPosition_Teach_Level");
    if (Mission_System) Mission_System->start_mission("Teach_Mission");
    if (Sound_UI) Sound_UI->play_AMB(Map_Base::BASE_AMBIENCE);
}

// Only queues the old scene and starts the task; the base does not exist yet when this returns.
void Global::Start_Game() {
    if (Node* old = get_current_scene()) old->queue_free();
    spawn(start_game_task());
}

Task Global::start_game_task() {
    co_await next_frame();
    Node* base = add_level(Map_base);
    if (!base) co_return;
    add_new_player(base, "BeginningPosition");
    // As in a scene change, the player is in the base before it builds itself.
    base->call("create_level");
    if (Sound_UI) Sound_UI->play_BGM(BASE_MUSIC);
}

void Global::Start_Game_debug() {
    Start_Game();
    // Still in time although it follows Start_Game: the task waits for the next frame before it
    // adds the base, so the base is built with the flag already set.
    in_Debug = true;
}

void Global::back_to_mainmenu() {
    // A second call during the return is ignored, so the save and the task do not run twice.
    if (is_Returning_to_MainMenu) return;
    is_Returning_to_MainMenu = true;
    is_Game_Over = false;
    // Must come before the task starts: it looks at the current scene and the player, and the task
    // queues that scene for freeing.
    save_before_main_menu();
    // The call may come from a paused game; without this the main menu would open in a paused
    // tree.
    if (SceneTree* tree = get_tree()) tree->set_pause(false);
    is_In_Mission_Map = false;
    is_Night = false;
    // Bullet time ends with the game it was in.
    In_BulletTime_Player_List.clear();
    reset_bullet_time_targets();
    // Set directly, so the menu does not inherit a slowed clock.
    if (SceneTree* tree = get_tree()) tree->set_time_scale(1);
    spawn(back_to_mainmenu_task());
}

// Only at the base, alive and named: a return from a mission or from the
// teaching level before the first save writes nothing.
void Global::save_before_main_menu() {
    GameData* data = GameData::get();
    const Node* scene = get_current_scene();
    const Character_Player_Control* player = get_player();
    // The base is recognised by the name of its root node, so renaming that node would silently
    // end this save.
    if (!data || !scene || scene->get_name() != "Map_Base" || !player || player->is_Dead) return;
    if (data->Current_Save_Name.empty()) return;
    data->save_game();
}

Task Global::back_to_mainmenu_task() {
    // Online, the network is reset first and given one frame, while the old scene still stands;
    // offline this step and its wait are skipped.
    if (NetWorkManager* net = NetWorkManager::get_online()) {
        net->reset_network();
        co_await next_frame();
    }
    if (Mission_System) Mission_System->finish_mission();
    if (Node* old = get_current_scene()) old->queue_free();
    // Gives the queued scene its frame to go before the main menu takes its place.
    co_await next_frame();
    start_main_scene(*get_tree(), MainMenu);
    if (Sound_UI) {
        Sound_UI->play_AMB(SOUND_ID_STOP);
        Sound_UI->play_BGM(SOUND_ID_STOP);
    }
}

// ---- enemies and effects ------------------------------------------------------------------

void Global::enemy_dead() {
    // Clamped at zero: 3 becomes 2, but a death reported at 0 stays 0 and does not turn into -1.
    // The count changes before the signal, so listeners read the new number.
    CurrentMap_Enemy_Amount = std::max(0, CurrentMap_Enemy_Amount - 1);
    signal_enemy_dead.emit();
}

// Only a chick of the squad skill has a slot whose button cools down.
void Global::chick_dead(int player_num, int num) {
    // For example (1, 2) is passed on as player 1, slot 2, while (1, -1) ends here and starts no
    // cooldown.
    if (num == -1) return;
    log_info("小鸡死亡，开启冷却");
    signal_chick_dead.emit(player_num, num);
}

Node* Global::instance_effect(const String& path, Vector2 position) {
    Node* scene = get_current_scene();
    if (!SceneRegistry::get().has(path)) {
        // insert returns true in second only for a path not seen before, so a missing effect is
        // logged once, however often it is asked for.
        if (missing_effects_.insert(path).second) log_info(cat("特效场景 ", path, " 尚未制作，跳过"));
        return nullptr;
    }
    if (!scene) {
        log_warning(cat("没有当前场景，特效 ", path, " 不生成"));
        return nullptr;
    }
    // Not deferred and without impulse, so the effect already stands in the scene when it is
    // returned. No fallback node is needed, as the scene was checked above.
    return spawn_in_scene(path, position, Vector2(), false, nullptr);
}

void Global::play_enemy_hit(Vector2 position) {
    // Tested here first so that a hit without a scene is dropped quietly, without the warning that
    // instance_effect would log.
    if (get_current_scene()) instance_effect("Effects/Enemy_Hit01", position);
}

// Makes a body and puts it into the current scene, or next to beside when there is no scene. With
// deferred set, the returned node is not in the tree yet and has neither its position nor its
// impulse, so a caller must not rely on them.
Node* Global::spawn_in_scene(const String& path, Vector2 at, Vector2 impulse, bool deferred, const Node* beside) {
    Node* body = SceneRegistry::get().instance(path);
    if (!body) return nullptr;
    const Global* global = Global::get();
    Node* parent = global ? global->get_current_scene() : nullptr;
    if (!parent && beside) {
        parent = beside->get_parent();
        log_warning(cat(beside->get_path(), " 没有当前场景，", path, " 放在角色旁边"));
    }
    // The id is captured and not the pointer, because a deferred place may run after the parent
    // has been freed; the lookup then gives null, and the body, which nobody else owns, is freed.
    const ObjectId parent_id = parent ? parent->get_instance_id() : ObjectId{};
    auto place = [parent_id, body, at, impulse] {
        Node* into = object_cast<Node>(parent_id);
        if (!into) {
            body->free();
            return;
        }
        // The order matters: the world position needs the parent, and the impulse should act on a
        // body that already stands at its starting point. A body that is no RigidBody takes the
        // position and ignores the impulse.
        into->add_child(body);
        if (auto* b = dynamic_cast<Node2D*>(body)) b->set_global_position(at);
        if (auto* rigid = dynamic_cast<RigidBody*>(body)) rigid->apply_central_impulse(impulse);
    };
    if (deferred)
        MessageQueue::get().push(ObjectId{}, place);
    else
        place();
    return body;
}

}  // namespace ff::game
