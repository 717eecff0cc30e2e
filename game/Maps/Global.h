// Global: the game-flow singleton. It holds the live references through which
// the rest of the game reaches the local player, the current scene, the
// interface root and the runners, owns the run state of the game and of the
// current mission, and changes scenes carrying the player nodes across.
// It and everything it creates keep running while the game is paused.
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Node.h"

#include <filesystem>
#include <set>
#include <span>

namespace ff {
class RewardedAd;
class Timer;
}  // namespace ff

namespace ff::game {

class Character_Player_Control;
class GameUI;
class Mission_System;
class Assist_System;
class SoundUi;

class Global : public Node {
    FF_CLASS(Global, Node)
public:
    static void bind(ClassInfo& c);
    // The one in the running game; null when none exists.
    static Global* get();

    Global();
    ~Global() override;

    // ---- live references ----
    // The local player; a freed player resolves to null, so callers test it.
    ObjectId Player;
    ObjectId CurrentScene;
    ObjectId TargetScene;
    ::ff::game::GameUI* UI = nullptr;
    ::ff::game::Mission_System* Mission_System = nullptr;
    ::ff::game::Assist_System* Assist_System = nullptr;
    ObjectId Custom_Cursor;
    SoundUi* Sound_UI = nullptr;
    std::vector<ObjectId> Player_Lsit;

    // ---- scene paths ----
    String Map_Teach = "Maps/Map_Teach_Level";
    String Map_start = "Maps/Map_Start";
    String Map_base = "Maps/Map_Base";
    String Map_start_Hotel = "Maps/Map_Start_Hotel";
    String Map_start_Safe = "Maps/Map_Start_Safe_House";
    String MainMenu = "UI/MainMenu";
    String Character_Player = "Character/Character_Player";
    String WorldEnvironment_Node = "Environment/WorldEnvironment";
    String GameUI = "UI/GameUI";
    String Mission_System_Path = "Maps/Mission_System/Mission_System";
    String Assist_System_Path = "Skill/Assist/Assist_System";
    String Player_Rebirth_Func = "Skill/Player_Rebirth";
    String Locator_Path = "UI/Skill_UI/Skill_Locator";
    String Chick_Path = "Character/Character_Chick";

    // ---- run state ----
    bool in_Debug = false;
    bool is_First_Open = true;
    bool is_Returning_to_MainMenu = false;
    int Map_Length = 1280;
    std::vector<ObjectId> Enemy_Activated_List;

    // ---- mission state read by the game-state store and the levels ----
    bool is_In_Mission_Map = false;
    int Current_Room_Num = 1;
    bool is_Night = false;
    bool is_NoFly_Zone = false;
    int Enemy_Kill_Number = 0;
    // Live enemies in the map: each enemy counts itself in, enemy_dead counts it out.
    int CurrentMap_Enemy_Amount = 0;
    int Beast_Card_Num = 0;
    int Coin_M = 0;
    bool is_Game_Over = false;

    // ---- the running mission ----
    enum Map_Areas { Jungle, Factory, Mountains, City };
    // The card of the running mission; before any, the teaching mission's.
    Dictionary Current_Intelligence{{"Title", "K_M_Forest_Investigation"}, {"Mission_Type", "Teach_Mission"}};
    // The card's place in the unlocked list; the board leaves 0 for main and area cards.
    int Current_Intelligence_Num = 0;
    int Threat_level = 0;
    // The area's change at success; destroy cards set their own each room.
    int Threat_level_Increments = 2;
    Map_Areas Map_Area = Jungle;
    int Total_Map_Length = 1;
    int Map_Num_Every_Room = 3;
    int Map_Brick_Number = 1;
    Array Map_Bricks_Array;
    bool TrapMap_Generated = false;
    bool Scrap_Prop_Back_to_Base = true;
    int Beast_Card_Basic = 0;
    // Milliseconds of the platform clock at the start; the summary counts from it.
    double Start_Time = 1000.0;
    bool has_Hotel_Saved = false;
    bool Load_Checkpoint_Mode = false;
    bool No_Revive = false;
    bool Player_has_Follower = false;
    // Player number to the squad recorded at the last rest area, one record a chick.
    Dictionary Follower_List;
    // Player number to its locator; a locator goes with the scene it was added to.
    Dictionary Locator_Dic;
    static constexpr double CHECKPOINT_DELAY = 0.8;
    static constexpr double RESTART_MUSIC_DELAY = 0.5;
    // A re-created chick's health after a hotel snapshot.
    static constexpr int HOTEL_CHICK_HEALTH = 3;
    // Litter lying in the map, oldest first; each erases itself as it leaves.
    std::vector<ObjectId> Pickable_Gun_List;
    std::vector<ObjectId> Magazine_Lsit;
    static constexpr int MAX_PICKABLE_GUNS = 6;
    static constexpr int MAX_MAGAZINES = 10;
    static constexpr double NEXT_ROOM_DELAY = 0.8;
    static constexpr double ACCOMPLISHED_DELAY = 0.7;
    static constexpr double THREAT_NOTICE_DELAY = 2.5;
    // The base's music, at every arrival there.
    static constexpr uint32_t BASE_MUSIC = 1905728840u;

    // ---- settings ----
    // The settings file "Game_Setting" lives in this folder of the user folder.
    String Game_Setting_Dir = "Game_Setting";
    // The settings in force; the file holds these six keys.
    Dictionary Game_Setting = default_game_setting();
    Dictionary Game_Setting_read;
    bool InputMap_Has_Load = false;
    // A key page waiting for the next key: every key, button and the cancel
    // action are its alone, so Global's input bus stays quiet meanwhile.
    ObjectId Input_Capture;
    String Current_Language = "zh";
    // 0 to 100; the options screen writes them.
    double Current_BGM_Volume = 100;
    double Current_SFX_Volume = 100;

    // ---- bullet time ----
    bool isInBulletTime = false;
    // Each player in bullet time once; a freed one is dropped.
    std::vector<ObjectId> In_BulletTime_Player_List;
    double Timer_Scale = 1;
    // Below 1 is closer.
    Vector2 Camera_Scale{1, 1};
    // The share of the way to the targets covered each physics step.
    double Enter_BulletTime_Speed = 0.04;
    double Original_Enter_BulletTime_Speed = 0.04;

    // ---- screen focus, pause, controller ----
    bool isPaused = false;
    bool in_UI = false;
    ObjectId Current_UI;
    bool Joy_Connected = false;
    // Kept unstarted: the platform's hot-plug events run the poll instead.
    Timer* Controller_Detect_Timer = nullptr;

    // ---- adverts, content packs, build fingerprint ----
    RewardedAd* AD_Singleton = nullptr;
    // Pack name to {"Enable", "Mission"}, in registration order.
    Dictionary DLC_List;
    String Hash_Code;
    // What the fingerprint reads; empty picks the content manifest and the
    // executable beside the running program.
    std::filesystem::path Hash_Package_File;
    std::filesystem::path Hash_Executable_File;

    // ---- operations ----
    void set_player(Node* body);
    void change_scene_to(const String& target_scene_name);
    void change_scene_with_path(const String& map_path);
    // A storehouse gate's swap: `player` straight into the map at `map_path`,
    // at its gate of `side` ("L" or "R"); no "BeginningPosition", nothing
    // sent, the mission flags untouched.
    void pass_storehouse_gate(const String& map_path, const String& side, ObjectId player);
    // The scene at `path` under the root as the current scene; null when it cannot be made.
    Node* add_level(const String& path);
    // A player out of its scene, under the root where it stood.
    void take_player_out(Node* player);
    // Where `level`'s mark `node_name` stands; its origin, logged, without one.
    static Vector2 beginning_of(Node* level, const String& node_name);
    // Adds an unparented player to `level` at its node `position_node`.
    void stand_at(Node* player, Node* level, const String& position_node);
    // A player from wherever it is into `level` at its node `position_node`.
    void put_player_in(Node* player, Node* level, const String& position_node = "BeginningPosition");
    // The chicks following `player` freed, its list emptied.
    static void free_followers(Node* player);
    void Map_Ready();
    void Set_Camera_Limit(int map_length);
    void start_teach_level();
    void Start_Game();
    void Start_Game_debug();
    void back_to_mainmenu();
    // An enemy died: one fewer in the map, never below 0.
    void enemy_dead();
    // A squad chick died; the squad skill of slot `num` cools down (-1: none).
    void chick_dead(int player_num, int num);

    // ---- mission life ----
    // A card that fails its checks is logged and not taken.
    void set_intelligence(const Dictionary& intel);
    void start_mission();
    void reset_statistics();
    void show_mission_title();
    void go_next_room();
    void save_hotel();
    void mission_accomplished();
    void mission_accomplished_ready(int player_platform_id);
    void mission_accomplished_real();
    void change_threat_level_after_mission();
    void random_reduce_threat_level();
    void mission_accomplished_back_to_base();
    // The end of the teaching mission: the player waits for the first save's name.
    void ask_first_save_name();
    void back_to_base();
    void add_to_pickable_gun_list(Node* gun);
    void erase_pickable_gun_list(Node* gun);
    void add_to_magazine_lsit(Node* magazine);
    void erase_magazine_lsit(Node* magazine);
    // The area's name as cards and threat levels write it.
    static const char* area_name(Map_Areas area);
    // Defeat: the local player's corpse asks once its slow motion ends; a
    // second ask while the screen is up does nothing.
    void Game_Over();
    // The interface's game-over screen and its music request.
    void show_game_over_screen();
    // A lost defence map: the screen without a rebirth.
    void Game_Over_real();
    void rebirth();
    void load_last_checkpoint();
    // The start map asks once built while Load_Checkpoint_Mode is set.
    void load_save();
    // The main menu's load: the base, then GameData's loader one step a frame.
    void load_game(const Dictionary& save_data);
    // The loader's last step: the base re-reads which shops are open.
    void load_game_complete();
    // The skill pages open the supply of each shopkeeper whose building is open.
    void update_skill_unlock_state();
    void reset_chick_skill();

    // ---- the squad between rooms and the locators ----
    void save_follower_list(Node* player);
    // One chick a frame; Map_Ready does not wait for it.
    void load_chick();
    // The squad member info record of `chick`, as load_chick reads it.
    static Dictionary follower_record(Node* chick);
    // This machine's locator, reused while it exists, activated.
    Node* generate_locator();
    void remote_generate_locator_network(int player_num);
    // The effect or blast scene at `path` added to the current scene at
    // `position`; null, logged once per path, for a scene not made yet or
    // when there is no scene.
    Node* instance_effect(const String& path, Vector2 position);
    // The scene at `path` added to the current scene (beside `beside` when
    // there is none) at `at`, a rigid body pushed by `impulse`. `deferred`
    // waits for the end of the frame: a death may come from inside a physics
    // step. Null, logged by the registry, for an unknown path.
    static Node* spawn_in_scene(const String& path, Vector2 at, Vector2 impulse, bool deferred, const Node* beside);
    // The enemy-hit effect "Effects/Enemy_Hit01" at `position` in the
    // current scene; nothing when there is none.
    void play_enemy_hit(Vector2 position);

    // ---- bullet time, the input bus, screen focus and pause ----
    void enter_bullet_time(Node* character);
    void quit_bullet_time(Node* character);
    void open_UI(Node* ui);
    void quit_current_UI();
    void ESC_pressed();
    void Pause();
    void continue_game();
    void controller_input();
    void bullet_time();
    void detect_controller();
    void on_joy_connection_changed(bool connected);

    // ---- settings file, language, volumes ----
    static Dictionary default_game_setting();
    void load_game_set();
    void save_game_setting();
    void set_Language(int index);
    void set_Item_Selection(int index);
    void set_BGM_Volume(double value);
    void set_SFX_Volume(double value);
    // A settings file's binding code as an input event: 1, 2, 4 and 5 are
    // mouse buttons, any other code a key; null for a code that is neither.
    static InputEventRef binding_event(int64_t code);
    // One of the actions the player may rebind, with its label on the key
    // page and its binding code by default (the file's codes).
    struct Remappable_Action {
        const char* name;
        const char* label;
        int64_t default_code;
    };
    // In the order the key page shows them.
    static std::span<const Remappable_Action> remappable_actions();

    // ---- adverts, content packs, fingerprint, chat echo ----
    void load_Ad_Plugin();
    void show_AD();
    void on_reward_verify();
    void on_ad_show();
    void add_DLC(const String& dlc_name, const Dictionary& mission);
    void create_hash();
    void send_msg(const String& text, const String& color);
    void send_msg_network(const String& text, const String& color);

    // Typed views of the references above; null when gone.
    Character_Player_Control* get_player() const;
    Node* get_current_scene() const;
    // The players a scene change carries: offline the local player, online
    // every network player in the list's order.
    std::vector<ObjectId> carried_players() const;

    Signal<String> signal_Map_Ready;
    Signal<Node*> signal_player_in_boarding_area;
    Signal<> signal_enemy_dead;
    Signal<int, int> signal_chick_dead;
    Signal<> signal_reset_chick_skill;
    // The squad's skills end with the room they were used in.
    Signal<> signal_reset_chick_skill_2;
    // A new effects volume for every sound node that connected to it.
    Signal<double> signal_set_SFX_Volume;

    // The input bus: sticks every physics step while a controller is
    // connected, the D-pad and "interact" on their press, the touch buttons.
    Signal<Vector2> signal_action_move;
    Signal<Vector2> signal_action_aim;
    Signal<> signal_action_up, signal_action_down, signal_action_left, signal_action_right;
    Signal<> signal_action_interact, signal_action_shoot, signal_action_reload, signal_action_backpack;
    Signal<> signal_action_dodge, signal_action_use_prop, signal_action_use_prop_cancel;
    Signal<> signal_action_quick_menu, signal_action_quick_menu_release, signal_action_pause, signal_action_cancel;
    Signal<bool> signal_controller_connection_change;

protected:
    void _ready() override;
    void _physics_process(double delta) override;
    void _input(const InputEvent& event) override;

private:
    // The file's record with every key checked; false when there is none to use.
    bool read_game_setting(Dictionary& out);
    void take_setting(const Dictionary& file, const String& key);
    void apply_input_map(const Dictionary& input_map);
    // Bullet time's targets back to normal speed and zoom.
    void reset_bullet_time_targets();
    void prune_bullet_time_list();
    // Starts or stops the afterimage trail of the players bullet time shows.
    void afterimages(Node* character, const char* method);

    Task change_scene_task(String map_path, std::vector<ObjectId> players);
    Task storehouse_gate_task(String map_path, String side, ObjectId player, ObjectId level);
    Task go_next_room_task();
    Task mission_accomplished_task();
    Task back_to_base_task();
    Task load_chick_task();
    Task load_last_checkpoint_task();
    void restart_from_mission_start(Character_Player_Control* player);
    // The chick of one record at the local player, in the current scene; null when none can be made.
    Node* create_recorded_chick(const Dictionary& record);
    // The commander of a recorded squad; null, logged, when it is gone.
    Node* squad_commander(const Variant& player_num);
    // The locator of `player_num`, made and entered when it is missing.
    Node* locator_for(int player_num, const char* log_line);
    // The card as it may be taken (threat level clamped); nil when it fails a check.
    Variant checked_intelligence(const Dictionary& intel) const;
    void mark_ready(int player);
    bool ready_players_cover_all() const;
    void mission_bookkeeping();
    void remove_played_card();
    void remove_main_mission();
    void back_to_base_players();
    void rearm_last_loaded_guns();
    void set_camera_mode(bool multiplayer);
    void show_threat_notice(const String& key, const String& text);
    // Whether the scripted mission (the teaching one) runs now.
    bool scripted_mission_running() const;
    Task start_game_task();
    Task back_to_mainmenu_task();
    void save_before_main_menu();
    void add_new_player(Node* level, const String& position_node);

    // UI is built but not yet our child; it is ours to free until it joins.
    bool ui_waiting_ = false;
    // Effect scenes already reported missing.
    std::set<String> missing_effects_;
    // Parts reached by name that are not made yet, reported once each.
    std::set<String> missing_parts_;
    // The last card offered failed its checks: no mission starts on the one before.
    bool card_refused_ = false;
    // A storehouse gate's swap waits for its frame; a second one would build a second map.
    bool gate_swap_pending_ = false;
};

}  // namespace ff::game
