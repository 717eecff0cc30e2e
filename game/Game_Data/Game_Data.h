// GameData: the game-state singleton. It owns everything a save game holds
// (threat levels, money and resources, shop unlock lists, assists, squad
// loadouts, intelligence state, the base's residents, parcels), the game's
// catalogues, the camp enumeration and the colour palette, and the counter
// operations through which the rest of the game changes money, kills, beast
// cards and threat levels. It stops while the game is paused.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

#include <cstddef>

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

    // ---- saves ----
    Dictionary Save_Data;
    String Current_Save_Name;
    Array SaveData_List;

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

protected:
    void _ready() override;

private:
    // Appends the "Index" of each sundry of the mission catalogue.
    void fill_all_sundries();
    // The member for an area name; null (logged) for any other text.
    int* threat_level_of(const String& area);
};

}  // namespace ff::game
