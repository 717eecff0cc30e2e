// The members, signals and operations the mission screens, the interface,
// the hub and online play reach on Global, GameData and SoundUi by name.
#include "engine/core/ClassInfo.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_UI.h"
#include "tests/game/GameFixture.h"

#include <vector>

namespace ff {
// The test library finds a printer through the namespace of the value's type, so this has to stand
// in ff and not in the test's own namespace. Printing the type beside the text makes a mismatch
// visible when two values read the same, such as the number 1 and the text 1.
static void PrintTo(const Variant& v, std::ostream* os) { *os << v.as_string() << " (" << v.type_name() << ")"; }
}  // namespace ff

namespace ff::game::test {
namespace {

// No scene path is needed, as the checks run on the live singletons. Being in an unnamed
// namespace, the type does not clash with other test sources that define a Names of their own.
struct Names {
    std::vector<const char*> members, signals, operations;
};

// chick_dead and set_SFX_Volume stand among both the signals and the operations, and both entries
// are needed because they are looked up separately. The strings are compared letter for letter, so
// the mix of styles, such as isPaused beside is_Night, has to stay.
const Names GLOBAL = {
    {"Player", "CurrentScene", "UI", "Custom_Cursor", "Assist_System", "Sound_UI", "in_UI", "Current_UI",
     "Joy_Connected", "is_Game_Over", "No_Revive", "is_In_Mission_Map", "is_Night", "is_NoFly_Zone",
     "Current_Intelligence", "Current_Intelligence_Num", "Total_Map_Length", "Map_Num_Every_Room",
     "Current_Room_Num", "Map_Length", "Beast_Card_Basic", "Threat_level_Increments", "Start_Time",
     "Enemy_Kill_Number", "Beast_Card_Num", "Coin_M", "Game_Setting", "Current_BGM_Volume", "Current_SFX_Volume",
     "Current_Language", "InputMap_Has_Load", "is_First_Open", "is_Returning_to_MainMenu", "DLC_List",
     "Locator_Dic", "Hash_Code", "isPaused", "Scrap_Prop_Back_to_Base"},
    {"action_up", "action_down", "action_left", "action_right", "action_interact", "action_shoot",
     "controller_connection_change", "enemy_dead", "chick_dead", "reset_chick_skill", "reset_chick_skill_2",
     "player_in_boarding_area", "set_SFX_Volume"},
    {"open_UI", "quit_current_UI", "ESC_pressed", "Pause", "continue_game", "send_msg",
     "on_joy_connection_changed", "set_intelligence", "start_mission", "show_mission_title",
     "mission_accomplished", "mission_accomplished_ready", "random_reduce_threat_level", "Game_Over",
     "Game_Over_real", "rebirth", "load_last_checkpoint", "back_to_base", "back_to_mainmenu", "save_hotel",
     "go_next_room", "start_teach_level", "load_game", "load_game_complete", "load_save", "generate_locator",
     "chick_dead", "update_skill_unlock_state", "save_game_setting", "set_Language", "set_Item_Selection",
     "set_BGM_Volume", "set_SFX_Volume", "add_DLC", "show_AD"},
};

// The empty braces in the middle stand for the signals. The three lists are filled by position, so
// without them the operations would be tested as signals.
const Names GAME_DATA = {
    {"Mission_Data", "All_Props", "All_Weapon_List", "All_Ammo_List", "All_Armor_List", "All_Medicine_List",
     "All_Ed_Prop_List", "All_Warhead_List", "All_Equipment_List", "All_Delivery_Equipment_List", "All_Artifact",
     "All_Enemy_Character_List", "All_Assist", "PigSally_Available_Assist", "Victor_Available_Assist",
     "ToadEd_Available_Assist", "Upgrade_State", "All_Alcohol_List", "All_Alcohol_Dic",
     "All_Enemy_Combat_Features", "All_Enemy_Data", "All_Skins", "Current_Skin_Index",
     "DizarorUzez_Dialogue", "Chick_Skill_00", "Chick_Skill_List", "Delivery_Prop_List", "Delivery_Prop_List_Net",
     "Locker_Prop_List", "Jungle_Threat_Level", "Factory_Threat_Level", "Mountains_Threat_Level",
     "City_Threat_Level", "Threat_Level_Limit", "Intelligence_New_List", "Intelligence_Unlocked_List",
     "Current_Unlocked_Main_Mission_List", "First_Mission_Has_been_completed", "Sundries_List", "All_Sundries",
     "Intelligence_Gather_Jungle_Unlocked", "Intelligence_Gather_Factory_Unlocked",
     "Intelligence_Gather_City_Unlocked", "Intelligence_Gather_Mountain_Unlocked", "Money", "Diamond", "Alloy",
     "Chip", "Herb", "Beast_Card_Num", "NEWS_Dic_Net", "Express_Price_Fix", "Sell_Intelligence",
     "Newspapers_Purchased", "Item_Selection_With_Mouse_Wheel", "PigSally_Unlocked", "Victor_Unlocked",
     "Ed_Unlocked", "NPC_Unlock_State_Net", "Ed_Has_Meet", "PigSally_Has_Meet", "Victor_Has_Meet",
     "WhiteStork_Has_Meet", "SheepGeorge_Has_Meet", "SheepGeorge_Mission_Completed", "Bar_VIP",
     "Weapon_Shop_Unlock_Weapon_Array", "Weapon_Shop_Unlock_Ammo_Array", "Weapon_Shop_Unlock_Armor_Array",
     "VictorProp_Shop_Unlock_Warhead_Array", "VictorProp_Shop_Unlock_Equipment_Array",
     "Ed_Pharmacy_Unlock_Drug_Array", "Ed_Pharmacy_Unlock_Prop_Array", "Delivery_Equipment_Unlock_Array",
     "Save_Dir", "SaveData_List"},
    {},
    {"update_upgrade_state", "load_character_dialogue", "master_set_delivery_prop", "add_money", "reduce_money",
     "clear_beast_card_num", "generate_news", "intelligence_sold_out", "new_save", "save_game", "load_save_data"},
};

// Just the operations are asked for; the two empty lists before them keep them in the third place.
const Names SOUND_UI = {
    {},
    {},
    {"play_UI_sound", "play_BGM", "play_checkout_counter_sound"},
};

// Each name gets its own EXPECT, so one run lists what is missing instead of stopping at the
// first. A property that exists in C++ but was not registered with the class fails here, since the
// lookup goes through the class information.
void expect_names(const Object& o, const Names& names) {
    const ClassInfo& info = o.get_class_info();
    for (const char* m : names.members) EXPECT_NE(info.find_property(m), nullptr) << o.get_class() << "." << m;
    for (const char* s : names.signals) EXPECT_TRUE(o.has_signal(s)) << o.get_class() << " signal " << s;
    for (const char* f : names.operations) EXPECT_TRUE(o.has_method(f)) << o.get_class() << "." << f << "()";
}

// Global and GameData hide Object::get behind their singleton getter.
Variant by_name(const Object& o, const String& name) { return o.get(name); }

class CoreServices : public GameFixture {};

TEST_F(CoreServices, EveryNameTheScreensCallResolvesOnTheLiveSingletons) {
    expect_names(global(), GLOBAL);
    expect_names(game_data(), GAME_DATA);
    expect_names(sound_ui(), SOUND_UI);
    // Compares addresses: the property must lead to the live sound object itself, not to another
    // of the same class.
    EXPECT_EQ(by_name(global(), "Sound_UI").as_object(), &sound_ui());
    // Beyond existing, these two must hold their expected numbers when read by name, which is the
    // way the screens get them.
    EXPECT_EQ(by_name(global(), "Map_Num_Every_Room"), Variant(3));
    EXPECT_EQ(by_name(game_data(), "Threat_Level_Limit"), Variant(8));
}

// Pictures, sound streams, the advert plug-in and the night tint are no
// Variant values: the screens reach them in C++.
TEST_F(CoreServices, TheMembersWithoutAVariantFormAreThereInCode) {
    EXPECT_EQ(global().AD_Singleton, nullptr);  // no plug-in in this build
    // The loop goes over the addresses of the three members, so it tests the references the game
    // data holds. It asks that each picture was loaded, not which picture it is.
    for (const TextureRef* t : {&game_data().Intelligence_Empty_Texture, &game_data().Intelligence_New_Texture,
                                &game_data().Intelligence_Main_Texture})
        EXPECT_NE(*t, nullptr);
    EXPECT_EQ(GameData::Night_Color, Color::from_rgba8(175, 186, 212, 255));
    // The ids are unsigned literals because several of them, 3482080385 for one, do not fit in a
    // signed 32-bit number. On failure the message gives the id that has no entry.
    for (const uint32_t id : {2187112961u, 1852342603u, 3482080385u, 2736985320u, 3883930567u, 3410933698u})
        EXPECT_TRUE(sound_ui().Character_Sound_Map.contains(id)) << id;
    // For this id the number of sounds is fixed as well: adding or dropping one changes the size
    // from 5 and fails the test.
    EXPECT_EQ(sound_ui().Character_Sound_Map.at(2187112961u).size(), 5u);
}

TEST_F(CoreServices, GlobalStartsWithTheValuesTheScreensRelyOn) {
    // The values are read from the live singleton, so this holds just while nothing that runs
    // before the test body changes them. The two empty dictionaries check that nothing has been
    // entered yet.
    const Dictionary values{
        {"Total_Map_Length", 1}, {"Map_Length", 1280},       {"Coin_M", 0},
        {"Current_Intelligence_Num", 0},
        {"in_UI", false},        {"is_Game_Over", false},   {"is_In_Mission_Map", false},
        {"DLC_List", Dictionary()}, {"Locator_Dic", Dictionary()},
    };
    // One loop reads each name and compares it with its expected value; the name is added to the
    // message, since the values alone, several of them 0 or false, would not tell which one
    // failed.
    for (const auto& [name, value] : values.items())
        EXPECT_EQ(by_name(global(), name.as_string()), value) << name.as_string();
    // Read through as_float, so the check is on the amount and does not depend on whether the
    // volume is stored as a whole number or a fraction.
    for (const char* volume : {"Current_BGM_Volume", "Current_SFX_Volume"})
        EXPECT_EQ(by_name(global(), volume).as_float(), 100.0) << volume;
    const Dictionary setting = by_name(global(), "Game_Setting").as_dictionary();
    // The keys are compared as an array, so their order counts as well as their names: a new
    // setting, or the same six in another order, needs this list changed too. The values behind
    // the keys are not checked.
    EXPECT_EQ(setting.keys(),
              (Array{"Full_Screen", "Language", "BGM_Volume", "SFX_Volume", "Item_Selection", "Input_Map"}));
}

}  // namespace
}  // namespace ff::game::test
