// GameData: the game-state singleton. It owns everything a save game holds
// (threat levels, money and resources, shop unlock lists, assists, squad
// loadouts, intelligence state, the base's residents, parcels), the base's
// daily market, the game's catalogues (props, enemies and their combat
// features, assists, drinks, map bricks), the camp
// enumeration and the colour palette, and the counter operations through
// which the rest of the game changes money, kills, beast cards and threat
// levels. It stops while the game is paused.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <cstddef>
#include <initializer_list>

namespace ff::game {

class Mission_Data;

class GameData : public Node {
    FF_CLASS(GameData, Node)
public:
    static void bind(ClassInfo& c);
    // The one in the running game; null when none exists.
    static GameData* get();
    // By-name reads stay reachable beside the static get().
    using Node::get;

    GameData();
    ~GameData() override;

    enum Camps { Ally, Enemy, Bat, Neutral };

    static constexpr Color Night_Color = Color::from_rgba8(175, 186, 212, 255);
    static constexpr Color Red_Color = Color::from_rgba8(211, 45, 60, 255);
    static constexpr Color Green_Color = Color::from_rgba8(18, 150, 107, 255);
    static constexpr Color Yellow_Color = Color::from_rgba8(243, 181, 15, 255);
    static constexpr Color Blue_Color = Color::from_rgba8(22, 98, 121, 255);

    // A larger dialogue file is refused: the built-in table is a few hundred bytes.
    static constexpr size_t DIALOGUE_MAX_BYTES = 64 * 1024;

    String Mission_Data_Path = "GameData/Mission_Data";
    ::ff::game::Mission_Data* Mission_Data = nullptr;

    // ---- threat and economy ----
    int Jungle_Threat_Level = 4;
    int Factory_Threat_Level = 4;
    int Mountains_Threat_Level = 4;
    int City_Threat_Level = 4;
    int Threat_Level_Limit = 8;
    int Money = 5000;
    int Kill_Num = 0;
    int Beast_Card_Num = 400;
    int Alloy = 30;
    int Chip = 1;
    int Herb = 30;
    int Diamond = 10;

    // ---- player and options ----
    int Current_Skin_Index = 0;
    bool Bar_VIP = true;
    bool Item_Selection_With_Mouse_Wheel = false;
    Dictionary DizarorUzez_Dialogue;
    // The text key of the commander's line "0" in group `group` of `theme`;
    // empty and logged when the table has none.
    String DizarorUzez_line(const String& theme, int group) const;

    // ---- shop unlock lists (prop indexes) ----
    Array Weapon_Shop_Unlock_Weapon_Array;
    Array Weapon_Shop_Unlock_Ammo_Array;
    Array Weapon_Shop_Unlock_Armor_Array;
    Array VictorProp_Shop_Unlock_Warhead_Array;
    Array VictorProp_Shop_Unlock_Equipment_Array;
    Array Ed_Pharmacy_Unlock_Drug_Array;
    Array Ed_Pharmacy_Unlock_Prop_Array;
    Array Delivery_Equipment_Unlock_Array;

    // ---- assists and upgrades ----
    Array PigSally_Available_Assist;
    Array Victor_Available_Assist;
    Array ToadEd_Available_Assist;
    Dictionary Upgrade_State;
    Array Locker_Prop_List;

    // ---- squad loadouts ----
    Dictionary Chick_Skill_00;
    Array Chick_Skill_List;

    // ---- intelligence ----
    Array Intelligence_New_List;
    Array Intelligence_Unlocked_List;
    Array Sundries_List;
    Array All_Sundries;
    bool First_Mission_Has_been_completed = true;
    Array Current_Unlocked_Main_Mission_List;
    bool Intelligence_Gather_Jungle_Unlocked = true;
    bool Intelligence_Gather_Factory_Unlocked = true;
    bool Intelligence_Gather_City_Unlocked = true;
    bool Intelligence_Gather_Mountain_Unlocked = true;
    // The mission board's intelligence slots: empty, a new card, a new main or key card.
    TextureRef Intelligence_Empty_Texture;
    TextureRef Intelligence_New_Texture;
    TextureRef Intelligence_Main_Texture;

    // ---- residents of the base and parcels ----
    bool SheepGeorge_Has_Meet = false;
    bool SheepGeorge_Mission_Completed = false;
    bool PigSally_Has_Meet = false;
    bool Victor_Has_Meet = false;
    bool Ed_Has_Meet = false;
    bool WhiteStork_Has_Meet = false;
    bool PigSally_Unlocked = true;
    bool Victor_Unlocked = true;
    bool Ed_Unlocked = true;
    Dictionary NPC_Unlock_State_Net;
    Array Delivery_Prop_List;
    Dictionary Delivery_Prop_List_Net;

    // ---- daily news and price factors ----
    // Today's factors, announced by yesterday's news; shops multiply by them.
    double Alloy_Price_Fix = 1.0;
    double Chip_Price_Fix = 1.0;
    double Herb_Price_Fix = 1.0;
    double Express_Price_Fix = 1.0;
    double Diamond_Price_Fix = 1.0;
    double BeastCard_Price_Fix = 1.0;
    // The six factor names -> tomorrow's factor, as today's news announce it.
    Dictionary Tomorrow_Price_Fix_Dic = unit_price_fix();
    // The bounds of a drawn factor; a factor outside them is refused.
    const double Min_Price_Fix = 0.4;
    const double Max_Price_Fix = 2.2;
    Array Today_NEWS_List;
    // Set by the newsstand; not saved.
    bool Newspapers_Purchased = false;
    bool Sell_Intelligence = false;
    int Intelligence_Price = 5000;
    // Today's market as the shops read it and the host sends it.
    Dictionary NEWS_Dic_Net;
    // News type ("Alloy_Up", ...) -> its items {"Title", "Content", "Inf"}.
    const Dictionary All_NEWS = build_news_catalogue();

    // ---- saves ----
    // The folder of the save files in the user folder.
    const String Save_Dir = "saves";
    // Every record starts as a deep copy of it; its key order is the file's.
    const Dictionary Empty_Save_Data = build_save_template();
    // The record last built, by a save or a hotel checkpoint.
    Dictionary Save_Data = Empty_Save_Data.duplicate(true);
    // The record last written to a file: the return to base after a defeat loads it.
    Dictionary Last_Base_SaveData;
    String Current_Save_Name;
    // The date and time the last record took.
    Dictionary Date;
    Array SaveData_List;
    // A longer file is no save: a full record is a few kilobytes.
    static constexpr size_t SAVE_MAX_BYTES = 1024 * 1024;
    static constexpr int SAVE_MAX_DEPTH = 32;
    static constexpr size_t SAVE_NAME_MAX_CHARS = 64;

    // ---- loading ----
    // The record being (or last) loaded.
    Dictionary Current_Load_Save_Data;
    // The loader's next step, 0 to 5; 6 when done.
    int Load_Step = 0;
    Signal<> signal_load_game_complete;

    // ---- prop catalogue ----
    // Constant: built once here and never written. The family lists and the
    // row members hold the very rows of All_Props, so a row found in two
    // places is one row. Outside text (saves, loadouts, peers) goes through
    // get_prop_row, never straight into All_Props.
    const Dictionary All_Props = build_prop_catalogue();
    // The same rows, for scene builders registered before the singleton exists.
    static Dictionary build_prop_catalogue();

    // The dagger is a weapon-shop good, not a gun: gun-only readers filter
    // by "Prop_Type".
    const Array All_Weapon_List = prop_rows({"W0", "W1", "W14"});
    const Array All_Ammo_List = prop_rows({"W4", "W5", "W6", "W7"});
    const Array All_Armor_List = prop_rows({"W10"});
    const Array All_Medicine_List = prop_rows({"S1"});
    const Array All_Ed_Prop_List = prop_rows({});
    const Array All_Warhead_List = prop_rows({"L1"});
    const Array All_Equipment_List = prop_rows({"L4"});
    const Array All_Artifact = prop_rows({"A0"});
    const Array All_Delivery_Equipment_List = prop_rows({"D0", "D1"});

    const Dictionary Pistol = get_prop_row("W0");
    const Dictionary SMG = get_prop_row("W1");
    const Dictionary Shotgun = get_prop_row("W2");
    const Dictionary SniperRifle = get_prop_row("W3");
    const Dictionary Wood_Crate = get_prop_row("W4");
    const Dictionary TNT = get_prop_row("W5");
    const Dictionary General_Bullet = get_prop_row("W6");
    const Dictionary Grenade = get_prop_row("W7");
    const Dictionary Molotov = get_prop_row("W8");
    const Dictionary Smoke_Grenade = get_prop_row("W9");
    const Dictionary Helmet01 = get_prop_row("W10");
    const Dictionary Helmet02 = get_prop_row("W11");
    const Dictionary Wood_Shield = get_prop_row("W12");
    const Dictionary Iron_Shield = get_prop_row("W13");
    const Dictionary Dagger = get_prop_row("W14");
    const Dictionary TNT_Bag = get_prop_row("W15");
    const Dictionary Shock_Grenade = get_prop_row("W16");
    const Dictionary Silencer = get_prop_row("W17");
    const Dictionary Revolver = get_prop_row("W18");
    const Dictionary RPG = get_prop_row("W19");
    const Dictionary Flashlight = get_prop_row("W20");
    const Dictionary Mine = get_prop_row("W21");
    const Dictionary Portable_Bunker = get_prop_row("W22");
    const Dictionary Cigar = get_prop_row("S0");
    const Dictionary Energy_Drink = get_prop_row("S1");
    const Dictionary Medicalkit = get_prop_row("S2");
    const Dictionary Potato_Chips = get_prop_row("S3");
    const Dictionary Talisman = get_prop_row("S4");
    const Dictionary Tough_Candy = get_prop_row("S5");
    const Dictionary Life_Bottle = get_prop_row("S6");
    const Dictionary Cloak = get_prop_row("S7");
    const Dictionary AP_Warhead = get_prop_row("L0");
    const Dictionary Fire_Warhead = get_prop_row("L1");
    const Dictionary Ice_Warhead = get_prop_row("L2");
    const Dictionary EMP_Warhead = get_prop_row("L3");
    const Dictionary Jetpack = get_prop_row("L4");
    const Dictionary Ammo_Bag = get_prop_row("L5");
    const Dictionary EMP_Grenade = get_prop_row("L6");
    const Dictionary Infrared_Sight_Glass = get_prop_row("L7");
    const Dictionary Energy_Shield_Helmet = get_prop_row("L8");
    const Dictionary Squad_Transport_Unit = get_prop_row("L9");
    const Dictionary Ice_Grenade = get_prop_row("L10");
    const Dictionary Excreta_Grenade = get_prop_row("L11");
    const Dictionary Fire_Balloon = get_prop_row("L12");
    const Dictionary Tesla_Coil = get_prop_row("L13");
    const Dictionary Alloy_Data = get_prop_row("R0");
    const Dictionary Chip_Data = get_prop_row("R1");
    const Dictionary Herb_Data = get_prop_row("R2");
    const Dictionary Gem_Data = get_prop_row("R3");
    const Dictionary Intelligence_Data = get_prop_row("R4");
    const Dictionary Intelligence_Key_Data = get_prop_row("R5");
    const Dictionary Intelligence_Main_Data = get_prop_row("R6");
    const Dictionary Coin_Data = get_prop_row("R7");
    const Dictionary Ammo_Box_Data = get_prop_row("R8");
    const Dictionary Magazine_Data = get_prop_row("R9");
    const Dictionary Blood_Bottle_Data = get_prop_row("R10");
    const Dictionary Artifact_Stone_Giant_Relic = get_prop_row("A0");
    const Dictionary Parachute = get_prop_row("D0");
    const Dictionary Airdrop_Pod = get_prop_row("D1");
    const Dictionary Basketball = get_prop_row("N0");
    const Dictionary Bomb01 = get_prop_row("N1");
    const Dictionary Football = get_prop_row("N2");
    const Dictionary Ice_Cube = get_prop_row("N3");
    const Dictionary Shit = get_prop_row("N4");
    const Dictionary Map_Piece = get_prop_row("M0");
    const Dictionary Legion_Flag = get_prop_row("B0");
    const Dictionary Morv_Cake = get_prop_row("DLC0");

    // ---- enemy catalogue ----
    // Constant like the props: one row per kind, shared by the member and
    // every list; the tiers and features hold All_Props rows themselves.
    const Dictionary Enemy_Rat = enemy_row("Enemy_Rat");
    const Dictionary Enemy_Bat = enemy_row("Enemy_Bat");
    const Dictionary Enemy_Wolf = enemy_row("Enemy_Wolf");
    const Dictionary Enemy_Boar = enemy_row("Enemy_Boar");
    const Dictionary Enemy_Hyena = enemy_row("Enemy_Hyena");
    const Dictionary Enemy_Snapping_Turtle = enemy_row("Enemy_Snapping_Turtle");
    const Dictionary Enemy_Ninja_Cat = enemy_row("Enemy_Ninja_Cat");
    // Every kind the player can meet, for the handbook and the console.
    const Array All_Enemy_Character_List{Enemy_Rat,  Enemy_Bat,   Enemy_Wolf,     Enemy_Hyena,
                                         Enemy_Boar, Enemy_Snapping_Turtle, Enemy_Ninja_Cat};
    // The kinds a mission card may name: the bat never comes on one.
    const Dictionary All_Enemy_Data = enemy_data();
    // {"Unlock_Level", "Enemy": rows}: the kinds of a card that names none.
    const Array All_Enemy_Unlock_List = enemy_unlock_list();
    // Eight lists of prop rows; tier n opens at threat level 2n.
    const Array All_Enemy_Available_Props_List = enemy_prop_tiers();
    // Index -> {"Name", "Index", "Description", "Prop_List"}; the two texts
    // are translation keys without "K_", as the mission cards show them.
    const Dictionary All_Enemy_Combat_Features = combat_features();
    const Dictionary CF_Balanced = combat_feature("CF_Balanced");
    const Dictionary CF_Arsonist = combat_feature("CF_Arsonist");
    const Dictionary CF_Defender = combat_feature("CF_Defender");
    const Dictionary CF_Death_Squads = combat_feature("CF_Death_Squads");
    const Dictionary CF_Sniper_Elite = combat_feature("CF_Sniper_Elite");
    const Dictionary CF_Tesla_Trooper = combat_feature("CF_Tesla_Trooper");
    const Dictionary CF_Freeze_Man = combat_feature("CF_Freeze_Man");
    const Dictionary CF_Armor_Killer = combat_feature("CF_Armor_Killer");
    const Dictionary CF_Jetpack_Trooper = combat_feature("CF_Jetpack_Trooper");

    // ---- assist catalogue: index -> the row, each also a member by its Name ----
    const Dictionary Assist_Bombing = assist_catalogue_row("P0");
    const Dictionary Assist_Weapon_Slot_Upgrade = assist_catalogue_row("P1");
    const Dictionary Assist_Alloy_Resource_Pack = assist_catalogue_row("P2");
    const Dictionary Assist_Clone = assist_catalogue_row("V0");
    const Dictionary Assist_Chip_Resource_Pack = assist_catalogue_row("V1");
    const Dictionary Assist_Life_Bottle = assist_catalogue_row("E0");
    const Dictionary Assist_Herb_Resource_Pack = assist_catalogue_row("E1");
    const Dictionary All_Assist = assists_by_index();

    // ---- map bricks: scene paths the map builder draws rooms from ----
    const Array Jungle_Normal_Maps_List = map_brick_lists()[0];
    const Array Jungle_Intelligence_Maps_List = map_brick_lists()[1];
    const Array Factory_Normal_Maps_List = map_brick_lists()[2];
    const Array Factory_Intelligence_Maps_List = map_brick_lists()[3];
    const Array City_Normal_Maps_List = map_brick_lists()[4];
    // One scene twice: the builder draws from two entries either way.
    static constexpr const char* CITY_INTELLIGENCE_MAP = "Maps/Map_City/City_Intelligence_Maps/Map_City_Intelligence_01";
    const Array City_Intelligence_Maps_List = map_brick_lists()[5];
    const Array Mountain_Normal_Maps_List = map_brick_lists()[6];
    const Array Mountain_Intelligence_Maps_List = map_brick_lists()[7];
    // The eight lists above, normal then intelligence per area, before any
    // GameData exists: the scene table registers every brick from them.
    static const std::vector<Array>& map_brick_lists();

    // ---- drinks of the hotel bar ----
    const Dictionary Beer = drink_row("Beer", 25);
    const Dictionary Voodka = drink_row("Voodka", 50);
    const Dictionary HoneyAgave = drink_row("HoneyAgave", 80);
    const Dictionary Yogurt = drink_row("Yogurt", 40);
    const Dictionary Rum = drink_row("Rum", 55);
    // The bar's menu order; both hold the rows above themselves.
    const Array All_Alcohol_List{Beer, Voodka, HoneyAgave, Yogurt, Rum};
    const Dictionary All_Alcohol_Dic = drinks_by_name();

    // ---- skins: number to {"Icon", "Skin" (body sheet), "Deadbody" (corpse)} ----
    const Dictionary All_Skins = skin_rows();

    // ---- operations ----
    void initialize_game_data();
    void add_money(int money);
    void reduce_money(int money);
    void add_kill_num(int num);
    void add_beast_card_num(int num);
    void clear_beast_card_num();
    void reset_threat_level();
    void increase_threat_level(const String& area, int value);
    void reduce_threat_level(const String& area);
    void load_character_dialogue();
    // A resident's lines, the file content/Dialogue/<npc_name>.json: its
    // well-formed themes; empty, logged, when the file cannot be read.
    static Dictionary load_dialogue_table(const String& npc_name);
    // The row of a prop index; an empty row for "0" and "" (none) and for an
    // index the catalogue lacks (logged).
    Dictionary get_prop_row(const String& index) const;

    // Loadouts of the squad configuration screen. A new one is a copy of
    // the default, appended and returned; the first one is never deleted.
    Dictionary new_chick_skill();
    bool delete_chick_skill(int index);

    // A new day: yesterday's factors come into force, three news items
    // announce tomorrow's, and the intelligence offer is drawn.
    void generate_news();
    // Today's factor of a resource ("Alloy", "Chip", "Herb") from the
    // market the host shares; 1 for any other type, and 1 with a log line
    // where the market lacks a number for it.
    static double today_price_fix(const String& resource);
    // Today's factor of that name ("Diamond_Price_Fix", ...) from the shared
    // market; 1, logged, where the market lacks a number for it.
    static double market_price_fix(const String& factor);
    // The host's market, on a client: only the shops' view changes.
    void puppet_set_net_NEWS(const Dictionary& news);
    void intelligence_sold_out();
    // The number the next parcel of Delivery_Prop_List gets: one past the
    // largest pending, 1 for an empty list.
    int next_delivery_num() const;
    // Whether a parcel record is one the base can unpack: its three keys, a
    // prop with a pick-up and the points one backpack slot of it holds.
    bool is_parcel(const Dictionary& prop_data) const;
    // A parcel record numbered `later` places past the pending ones; an empty
    // record (logged) when the base could not unpack it.
    Dictionary make_delivery_prop(const String& prop_index, int prop_hp, int later = 0) const;
    // A parcel the logistics screen ships here (offline, host): numbered past
    // every pending one, appended and returned; an empty record when refused.
    Dictionary add_delivery_prop(const String& prop_index, int prop_hp);
    // A client's parcel, on the host: it joins that client's list; from
    // anyone but that client, off the host, or unpackable, it is dropped.
    void master_set_delivery_prop(const Dictionary& prop_data, int player_num);

    // Recomputes Upgrade_State from the assist rows and hands it to the player.
    void update_upgrade_state();
    // The player's skill pages enable the categories of unlocked shopkeepers.
    void update_skill_unlock_state();
    // On the host at the start of an online game: the shared open state of
    // the three shops is the host's saved one.
    void share_NPC_unlock_state();
    // The host's shops, on a client: a base already loaded shows them again.
    void puppet_set_NPC_unlock_state(const Dictionary& state);

    // ---- saving ----
    bool new_save(const String& save_name);
    void save_game();
    void save_game_hotel();
    // Builds Save_Data from the live state.
    void get_save_date();
    // The record of a file of the saves folder; an empty one (logged) when
    // the file is missing, too large, too deep, or not a record with a "Name".
    Dictionary read_save_file(const String& name) const;
    // Whether a player's text may name a save file.
    static bool is_save_name(const String& name);

    // ---- loading: new-game values, then one step a frame ----
    void load_game(const Dictionary& save_data);
    void load_save_data(const Dictionary& save_data);
    void load_save();
    void load_game_complete();

protected:
    void _ready() override;
    void _process(double delta) override;

private:
    // Each arming counts up, so only the latest one starts the steps.
    uint64_t load_generation_ = 0;
    // Starts the steps the frame after the arming, after that frame's scene change.
    Task start_steps_next_frame(uint64_t generation);
    bool write_save_file(const Dictionary& record) const;
    // The record's parts, as get_save_date builds them.
    Dictionary level_statistics_record() const;
    Dictionary npc_state_record() const;
    Dictionary intelligence_record() const;
    Dictionary news_record() const;
    Dictionary player_record() const;
    Dictionary mission_state_record() const;
    // The loader's steps; each says whether its part of the record was damaged.
    bool load_base_information(const Dictionary& save);
    bool load_resources(const Dictionary& save);
    bool load_unlocks(const Dictionary& save);
    bool load_intelligence(const Dictionary& save);
    void load_news(const Dictionary& save);
    bool load_player(const Dictionary& save);
    void load_mission_state(const Dictionary& save, bool& damaged);
    static Dictionary build_save_template();
    static void bind_saves(ClassInfo& c);
    // Appends the "Index" of each sundry of the mission catalogue.
    void fill_all_sundries();
    void load_intelligence_textures();
    // The shops' view from today's members, as a new day leaves it.
    void refresh_news_dic_net();
    // Tomorrow's announced factors into today's, by the fixed factor table.
    void apply_tomorrow_price_fix();
    void draw_tomorrow_news();
    // The factor a new day may take: finite and within the bounds, else 1.
    double checked_price_fix(const String& name, const Variant& value) const;
    bool is_news_market(const Dictionary& news) const;
    // The member for an area name; null (logged) for any other text.
    int* threat_level_of(const String& area);

    static Dictionary build_news_catalogue();
    static Array brick_paths(const char* prefix, int count);
    // The six factor names, each at 1.
    static Dictionary unit_price_fix();
    static Dictionary drink_row(const char* name, int price);
    Dictionary drinks_by_name() const;
    static Dictionary skin_rows();
    static void bind_tables(ClassInfo& c);
    static void bind_news(ClassInfo& c);
    Array prop_rows(std::initializer_list<const char*> indexes) const;
    // The catalogue members are const, so by name they are read-only.
    static void bind_prop_catalogue(ClassInfo& c);
    static Dictionary enemy_row(const char* member);
    Dictionary enemy_member(const String& name) const;
    Dictionary enemy_data() const;
    Array enemy_unlock_list() const;
    Array enemy_prop_tiers() const;
    Dictionary combat_features() const;
    Dictionary combat_feature(const char* index) const;
    static void bind_enemy_catalogue(ClassInfo& c);
    static Dictionary assist_catalogue_row(const char* index);
    Dictionary assists_by_index() const;
    static void bind_assists(ClassInfo& c);
};

}  // namespace ff::game
