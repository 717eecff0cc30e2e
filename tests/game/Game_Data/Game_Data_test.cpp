/*
 * Tests the values of GameData at launch and after a new game, its rules for threat levels, money
 * and counters, and the loading of dialogue files. Two tables, reset_members and kept_members,
 * state the expected values; the launch test and the new-game test both walk them, so a row added
 * there is checked in both. Further tests change members directly or by name and watch Global, the
 * player, the notices and the log for the effects. The dialogue tests write JSON into a content
 * folder of their own and compare what is loaded with a copy of the built-in table.
 */
#include "engine/io/Files.h"
#include "engine/io/TranslationServer.h"
#include "engine/ui/Label.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/GameData/Mission_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Notification_UI/Notification_S_Component.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "game/UI/PlayerUI.h"
#include "tests/game/GameFixture.h"

#include <cstdlib>
#include <map>
#include <optional>

namespace ff::game::test {
namespace {

Array texts(std::initializer_list<const char*> items) {
    Array a;
    for (const char* s : items) a.push_back(s);
    return a;
}

// The order of the four keys counts: the launch test compares it with the keys of a real entry.
Dictionary assist(const char* index, bool checked, bool unlocked, int amount) {
    return Dictionary{{"Assist_Index", index}, {"Has_Checked", checked}, {"Has_Unlocked", unlocked}, {"Amount", amount}};
}

Dictionary upgrades(int slot, int alloy, int herb, int chip) {
    return Dictionary{{"Assist_Weapon_Slot_Upgrade", slot},
                      {"Assist_Alloy_Resource_Pack", alloy},
                      {"Assist_Herb_Resource_Pack", herb},
                      {"Assist_Chip_Resource_Pack", chip}};
}

// Each call builds a new dictionary, so this gives values to compare with and can't be the record
// that GameData holds.
Dictionary default_loadout() {
    return Dictionary{{"Name", "小鸡特攻队"}, {"Delivery_Equipment", "D0"}, {"Weapon", "W0"},
                      {"BackPack_01", "0"}, {"BackPack_02", "0"}, {"BackPack_03", "0"}, {"Price", 270}};
}

// One paragraph with a single line. Its key is the text "0", since keys in a JSON dialogue file
// are texts.
Dictionary line(const char* key) { return Dictionary{{"0", Dictionary{{"Name", "DizarorUzez"}, {"Content", key}}}}; }

// A member that a new game sets: its value at launch and after initialize_game_data.
struct Reset {
    // This name goes to get and, in the new-game test, to spoil, so GameData has to know it and
    // its type has to be one that spoil handles.
    const char* name;
    Variant start;
    Variant new_game;
};

// The values are built anew on each call, so changes to live members can't leak into a later
// expectation. Some rows hold the same value twice; for these the new-game test needs the change
// made by spoil to see a reset.
std::vector<Reset> reset_members() {
    // Launch and new game expect the same content here; the deep copy gives the two expectations
    // separate objects.
    const Array locker{Dictionary{{"Prop_Index", "S3"}, {"Prop_HP", 1}}};
    return {
        {"Jungle_Threat_Level", 4, 0},
        {"Factory_Threat_Level", 4, 1},
        {"Mountains_Threat_Level", 4, 1},
        {"City_Threat_Level", 4, 1},
        {"Money", 5000, 200},
        {"Kill_Num", 0, 0},
        {"Beast_Card_Num", 400, 0},
        {"Alloy", 30, 0},
        {"Chip", 1, 0},
        {"Herb", 30, 0},
        {"Diamond", 10, 0},
        {"Current_Skin_Index", 0, 0},
        {"Bar_VIP", true, false},
        {"Item_Selection_With_Mouse_Wheel", false, false},
        {"Weapon_Shop_Unlock_Weapon_Array", texts({"W0", "W1", "W2", "W3", "W18", "W19"}), texts({"W0"})},
        {"Weapon_Shop_Unlock_Ammo_Array", texts({"W4", "W6", "W5", "W7", "W8", "W9", "W15", "W16", "W17"}),
         texts({"W4", "W6"})},
        {"Weapon_Shop_Unlock_Armor_Array", texts({"W10", "W11", "W12", "W13", "W14"}), Array()},
        {"VictorProp_Shop_Unlock_Warhead_Array", texts({"L1", "L0", "L2", "L3"}), texts({"L1"})},
        {"VictorProp_Shop_Unlock_Equipment_Array", texts({"L4", "L5", "L6", "L7", "L8", "L9", "L10", "L12"}), Array()},
        {"Ed_Pharmacy_Unlock_Drug_Array", texts({"S1", "S0", "S3"}), texts({"S1"})},
        {"Ed_Pharmacy_Unlock_Prop_Array", texts({"S2", "S4"}), Array()},
        {"Delivery_Equipment_Unlock_Array", texts({"D0", "D1"}), texts({"D0"})},
        {"PigSally_Available_Assist",
         Array{assist("P0", true, true, 2), assist("P1", true, true, 0), assist("P2", true, true, 0)},
         Array{assist("P0", false, false, 1), assist("P1", true, true, 0), assist("P2", true, true, 0)}},
        {"Victor_Available_Assist", Array{assist("V0", true, true, 2), assist("V1", true, true, 0)},
         Array{assist("V0", false, false, 1), assist("V1", true, true, 0)}},
        {"ToadEd_Available_Assist", Array{assist("E0", false, true, 2), assist("E1", true, true, 0)},
         Array{assist("E0", false, false, 1), assist("E1", true, true, 0)}},
        {"Upgrade_State", upgrades(0, 1, 1, 1), upgrades(0, 0, 0, 0)},
        {"Locker_Prop_List", locker, locker.duplicate(true)},
        {"Chick_Skill_List", Array{default_loadout()}, Array{default_loadout()}},
        {"Intelligence_New_List", Array(), Array()},
        {"Intelligence_Unlocked_List", Array(), Array()},
        {"Sundries_List", texts({"S3", "S4"}), Array()},
        {"All_Sundries", texts({"S0", "S1", "S2"}), texts({"S0", "S1", "S2"})},
        {"First_Mission_Has_been_completed", true, false},
        {"Current_Unlocked_Main_Mission_List", Array(), Array()},
        {"Intelligence_Gather_Jungle_Unlocked", true, false},
        {"Intelligence_Gather_Factory_Unlocked", true, false},
        {"Intelligence_Gather_City_Unlocked", true, false},
        {"Intelligence_Gather_Mountain_Unlocked", true, false},
        {"SheepGeorge_Has_Meet", false, false},
        {"SheepGeorge_Mission_Completed", false, false},
        {"PigSally_Has_Meet", false, false},
        {"Victor_Has_Meet", false, false},
        {"Ed_Has_Meet", false, false},
        {"WhiteStork_Has_Meet", false, false},
        {"PigSally_Unlocked", true, false},
        {"Victor_Unlocked", true, false},
        {"Ed_Unlocked", true, false},
        {"Delivery_Prop_List", Array(), Array()},
        {"Current_Save_Name", "", ""},
    };
}

// Members a new game leaves alone, at their launch values.
std::vector<std::pair<const char*, Variant>> kept_members() {
    return {
        {"Threat_Level_Limit", 8},
        {"DizarorUzez_Dialogue",
         Dictionary{{"Teach_Level", Array{line("K_CB_Teach_Level_01_DizarorUzez"), line("K_CB_Teach_Level_02_DizarorUzez"),
                                          line("K_CB_Teach_Level_03_DizarorUzez"), line("K_CB_Teach_Level_04_DizarorUzez")}},
                    {"Teach_Level_Back_Base", Array{line("K_CB_Teach_Level_Back_Base_01_DizarorUzez")}}}},
        {"NPC_Unlock_State_Net", Dictionary{{"PigSally", false}, {"Victor", false}, {"Ed", false}}},
        {"Delivery_Prop_List_Net", Dictionary{{2, Array()}, {3, Array()}, {4, Array()}}},
        {"Last_Base_SaveData", Dictionary()},
        {"SaveData_List", Array()},
        {"Mission_Data_Path", "GameData/Mission_Data"},
    };
}

// Changes a member by name to something no table above holds; containers are
// changed in place, so the old object can be told from a new one.
void spoil(GameData& data, const char* name) {
    // The variant shares a container with the member, so push_back and set reach the live object
    // without data.set. Numbers, flags and texts are plain values and have to be written back.
    Variant v = data.get(name);
    switch (v.type()) {
        // Adding 5 misses both columns of the table: a threat level of 4 becomes 9, and 5000 Money
        // becomes 5005.
        case Variant::INT: ASSERT_TRUE(data.set(name, v.as_int() + 5)) << name; break;
        case Variant::BOOL: ASSERT_TRUE(data.set(name, !v.as_bool())) << name; break;
        case Variant::STRING: ASSERT_TRUE(data.set(name, String("spoilt"))) << name; break;
        case Variant::ARRAY: v.get<Array>().push_back("spoilt"); break;
        case Variant::DICTIONARY: v.get<Dictionary>().set("spoilt", true); break;
        // A table row of another type fails here until the switch gets a case for it.
        default: FAIL() << name << " has type " << v.type_name();
    }
}

// Answers false for numbers, flags and texts, which have no identity to compare, so callers test
// for a container first.
bool same_object(const Variant& a, const Variant& b) {
    if (a.is<Array>() && b.is<Array>()) return a.get<Array>().same_ref(b.get<Array>());
    if (a.is<Dictionary>() && b.is<Dictionary>()) return a.get<Dictionary>().same_ref(b.get<Dictionary>());
    return false;
}

class GameDataTest : public GameFixture {
protected:
    // The online flag is cleared while the game still stands, before the base class takes it down.
    // The environment variable belongs to the process: left set, it would send the content reads
    // of the next test to the wrong folder.
    void TearDown() override {
        network().In_Online_Game = false;
        unsetenv("FEATHERFRONT_CONTENT_DIR");
        GameFixture::TearDown();
    }
    GameData& data() { return game_data(); }
    Character_Player_Control* player() { return global().get_player(); }
    // A new game: the base with a live local player holding its display.
    void start_with_player() {
        global().start_teach_level();
        // Fatal checks in a helper end the helper, not the calling test. They run from the outside
        // in, because each pointer is reached through the one before.
        ASSERT_NE(player(), nullptr);
        ASSERT_NE(player()->UI, nullptr);
        ASSERT_NE(player()->UI->Notification_S_UI, nullptr);
    }
    // Follows the player's pointers unchecked, so start_with_player has to come first.
    std::vector<Notification_S_Component*> notices() { return player()->UI->Notification_S_UI->live_notices(); }
};

TEST_F(GameDataTest, LaunchHoldsTheStartValuesAndTheCatalogueChild) {
    for (const Reset& m : reset_members()) EXPECT_EQ(data().get(m.name), m.start) << m.name;
    for (const auto& [name, value] : kept_members()) EXPECT_EQ(data().get(name), value) << name;
    EXPECT_EQ(data().Chick_Skill_00, default_loadout());
    EXPECT_EQ(data().Save_Data, data().Empty_Save_Data);
    // Equal at launch but separate, so filling in a save leaves the template as it was.
    EXPECT_FALSE(data().Save_Data.same_ref(data().Empty_Save_Data));

    ASSERT_NE(data().Mission_Data, nullptr);
    EXPECT_EQ(data().Mission_Data->get_parent(), &data());
    EXPECT_EQ(data().get("Mission_Data").as_object(), data().Mission_Data);
    EXPECT_EQ(data().Mission_Data->All_Intelligence_Data.size(), 28);
    // The list holds the record itself, so an edit through either one shows in both.
    EXPECT_TRUE(data().Chick_Skill_List[0].get<Dictionary>().same_ref(data().Chick_Skill_00));
    EXPECT_EQ(data().PigSally_Available_Assist[0].get<Dictionary>().keys(),
              texts({"Assist_Index", "Has_Checked", "Has_Unlocked", "Amount"}));
    // Int keys, not the texts "2", "3", "4".
    EXPECT_EQ(data().Delivery_Prop_List_Net.keys(), (Array{2, 3, 4}));

    EXPECT_EQ((std::vector<int>{GameData::Ally, GameData::Enemy, GameData::Bat, GameData::Neutral}),
              (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(GameData::Night_Color, Color::from_rgba8(175, 186, 212, 255));
    EXPECT_EQ(GameData::Red_Color, Color::from_rgba8(211, 45, 60, 255));
    EXPECT_EQ(GameData::Green_Color, Color::from_rgba8(18, 150, 107, 255));
    EXPECT_EQ(GameData::Yellow_Color, Color::from_rgba8(243, 181, 15, 255));
    EXPECT_EQ(GameData::Blue_Color, Color::from_rgba8(22, 98, 121, 255));

    EXPECT_FALSE(data().is_processing());
    // Pausing the tree has to stop GameData while Global stays able to process.
    tree().set_pause(true);
    EXPECT_FALSE(data().can_process());
    EXPECT_TRUE(global().can_process());
}

TEST_F(GameDataTest, NewGameGivesTheNewGameTableInNewObjectsAndKeepsTheRest) {
    GameData& d = data();
    // Holds on to the launch objects for the whole test. Containers among them get spoilt together
    // with the live ones, so they serve to compare identity, not values.
    std::map<std::string, Variant> old_values;
    for (const Reset& m : reset_members()) {
        old_values[m.name] = d.get(m.name);
        spoil(d, m.name);
    }
    std::vector<Variant> kept_before;
    for (const auto& [name, value] : kept_members()) {
        kept_before.push_back(d.get(name));
        spoil(d, name);
    }
    // A second handle on the record, not a copy: it later tells whether Chick_Skill_00 is still
    // the same object.
    const Dictionary first_loadout = d.Chick_Skill_00;
    d.Chick_Skill_00.set("Price", 0);
    d.Chick_Skill_00.set("Weapon", "W1");

    for (int round = 0; round < 2; ++round) {  // a second new game in the same run too
        d.call("initialize_game_data");
        for (const Reset& m : reset_members()) {
            const Variant now = d.get(m.name);
            if (now.is<Array>() || now.is<Dictionary>()) {
                // A container must be a new object, or whoever still holds the old one would see
                // the new game's data in it.
                EXPECT_FALSE(same_object(now, old_values[m.name])) << m.name;
            }
            // Wrapping one side in String compares the text; two plain pointers would be compared
            // by address.
            if (m.name == String("Chick_Skill_List")) continue;  // holds the kept, spoilt record: below
            EXPECT_EQ(now, m.new_game) << m.name;
        }
        const auto kept = kept_members();
        for (size_t i = 0; i < kept.size(); ++i) {
            const Variant now = d.get(kept[i].first);
            // The value must still carry what spoil did to it, such as a Threat_Level_Limit of 13
            // in place of 8.
            EXPECT_NE(now, kept[i].second) << kept[i].first << " lost its change";
            if (now.is<Array>() || now.is<Dictionary>()) {
                EXPECT_TRUE(same_object(now, kept_before[i])) << kept[i].first;
            }
        }
    }

    // The old list had a second entry added by spoil, so a size of one shows that the list was
    // rebuilt.
    ASSERT_EQ(d.Chick_Skill_List.size(), 1);
    // The first loadout is the same record, back at its defaults.
    EXPECT_TRUE(d.Chick_Skill_00.same_ref(first_loadout));
    EXPECT_EQ(d.Chick_Skill_00, default_loadout());
    Dictionary listed = d.Chick_Skill_List[0].get<Dictionary>();
    EXPECT_TRUE(listed.same_ref(d.Chick_Skill_00));
    // Writes through the member and through the list entry have to show in each other: 0 goes one
    // way, 175 the other.
    d.Chick_Skill_00["Price"] = 0;
    EXPECT_EQ(listed.get("Price"), Variant(0));
    listed["Price"] = 175;
    EXPECT_EQ(d.Chick_Skill_00.get("Price"), Variant(175));
}

TEST_F(GameDataTest, ThreatLevelsStayInBoundsAndAReductionTellsThePlayer) {
    start_with_player();
    GameData& d = data();
    struct Case {
        const char* area;
        // Points at the live member, so a case sets its own start and reads the result without a
        // lookup by name.
        int* level;
        int before;
        std::optional<int> increase;  // none: reduce_threat_level
        int after;
        const char* notice;  // nullptr: none shown
    } cases[] = {
        {"Jungle", &d.Jungle_Threat_Level, 1, -3, 0, nullptr},
        {"City", &d.City_Threat_Level, 7, 2, 8, nullptr},
        {"Mountains", &d.Mountains_Threat_Level, 0, std::nullopt, 0, nullptr},
        {"Factory", &d.Factory_Threat_Level, 2, std::nullopt, 1, "K_Factory_Threat_Level_Reduce"},
        {"Mountains", &d.Mountains_Threat_Level, 8, 2147483647, 8, nullptr},
    };
    // The bounds are 0 and 8: 1 - 3 stops at 0, and 7 + 2 stops at 8. The sum of 8 and 2147483647
    // does not fit an int, so it can't simply be formed as one and then cut to the range. A
    // reduction takes one level, and a level already at 0 brings no notice.
    for (const Case& c : cases) {
        *c.level = c.before;
        // Notices of earlier cases may still be showing, so the check counts from here.
        const size_t shown = notices().size();
        if (c.increase)
            d.call("increase_threat_level", Array{c.area, *c.increase});
        else
            d.call("reduce_threat_level", Array{c.area});
        EXPECT_EQ(*c.level, c.after) << c.area << " from " << c.before;
        if (!c.notice) {
            EXPECT_EQ(notices().size(), shown) << c.area;
            continue;
        }
        ASSERT_EQ(notices().size(), shown + 1) << c.area;
        const Notification_S_Component* notice = notices().back();
        // The label keeps the translation key, not the translated text.
        EXPECT_EQ(notice->Notice_Ladel_1->get_text(), c.notice);
        EXPECT_EQ(notice->Notice_Ladel_2->get_text(), "");
        Color white;
        ASSERT_TRUE(notification_color("White", white));
        EXPECT_EQ(notice->get_panel_color(), white);
    }

    // Mission records write "Mountain"; the callers translate, so here it is unknown.
    d.Jungle_Threat_Level = d.Factory_Threat_Level = d.Mountains_Threat_Level = d.City_Threat_Level = 5;
    log().clear();
    d.increase_threat_level("Mountain", 2);
    d.reduce_threat_level("Mountain");
    d.reduce_threat_level("");
    for (int level : {d.Jungle_Threat_Level, d.Factory_Threat_Level, d.Mountains_Threat_Level, d.City_Threat_Level})
        EXPECT_EQ(level, 5);
    // One message for each of the three calls above; an empty area name counts as unknown too.
    EXPECT_EQ(log().count("未知的区域名"), 3);

    // An explicit reset gives 3 for the four areas, whereas a new game sets 0 for Jungle and 1 for
    // the others.
    d.call("reset_threat_level");
    for (int level : {d.Jungle_Threat_Level, d.Factory_Threat_Level, d.Mountains_Threat_Level, d.City_Threat_Level})
        EXPECT_EQ(level, 3);
    EXPECT_TRUE(log().contains("所有威胁等级重置为3"));

    TranslationServer& ts = TranslationServer::get();
    for (const char* key : {"K_Jungle_Threat_Level_Reduce", "K_Factory_Threat_Level_Reduce",
                            "K_Mountains_Threat_Level_Reduce", "K_City_Threat_Level_Reduce"}) {
        EXPECT_TRUE(ts.has(key)) << key;
        // Each pass ends on zh, so the shared translation server is left in that locale.
        ts.set_locale("en");
        EXPECT_NE(ts.tr(key).find("threat level reduced"), std::string::npos) << key;
        ts.set_locale("zh");
        EXPECT_NE(ts.tr(key).find("威胁等级降低"), std::string::npos) << key;
    }
}

TEST_F(GameDataTest, MoneyGoesToTheRightPurseAndCountsForThePlayer) {
    start_with_player();
    GameData& d = data();
    Character_Player_Control* p = player();
    struct Case {
        bool online;
        bool in_mission;
        int coin_m, money;  // after add_money(100)
    } cases[] = {
        {true, true, 100, 200},   // the co-op mission purse
        {true, false, 100, 300},  // online at the base
        {false, true, 100, 400},  // offline in a mission
    };
    int obtained = 0;
    // A new game starts with 200. Coins go to Coin_M when the game is both online and in a
    // mission, which gives 100 there and leaves 200. The next two cases raise Money to 300 and
    // then 400 while Coin_M stays. Coin_Obtained counts the coins wherever they go and ends at
    // 300.
    for (const Case& c : cases) {
        network().In_Online_Game = c.online;
        global().is_In_Mission_Map = c.in_mission;
        d.call("add_money", Array{100});
        obtained += 100;
        EXPECT_EQ(global().Coin_M, c.coin_m) << c.online << c.in_mission;
        EXPECT_EQ(d.Money, c.money) << c.online << c.in_mission;
        EXPECT_EQ(p->Coin_Obtained, obtained);
    }
    network().In_Online_Game = false;

    // 400 - 300 leaves 100. Coin_Spent runs downwards: each payment of 300 takes it 300 further
    // below zero.
    d.call("reduce_money", Array{300});
    EXPECT_EQ(d.Money, 100);
    EXPECT_EQ(p->Coin_Spent, -300);
    d.reduce_money(300);  // nothing bounds Money: buyers test the price first
    EXPECT_EQ(d.Money, -200);
    EXPECT_EQ(p->Coin_Spent, -600);

    // Both counters are kept twice, in GameData and in Global, and the two sides have to move
    // together.
    d.call("add_kill_num", Array{1});
    d.call("add_beast_card_num", Array{4});
    EXPECT_EQ(d.Kill_Num, 1);
    EXPECT_EQ(global().Enemy_Kill_Number, 1);
    EXPECT_EQ(d.Beast_Card_Num, 4);
    EXPECT_EQ(global().Beast_Card_Num, 4);
    d.call("clear_beast_card_num");
    EXPECT_EQ(d.Beast_Card_Num, 0);
    EXPECT_EQ(global().Beast_Card_Num, 0);
}

TEST_F(GameDataTest, WithoutAPlayerOnlyTheCoinsAndThreatLevelsMove) {
    // No new game has run, so the launch values still hold: 5000 Money and 400 cards.
    ASSERT_EQ(player(), nullptr);  // the main menu
    GameData& d = data();
    d.add_kill_num(1);
    d.add_beast_card_num(4);
    d.reduce_money(300);
    EXPECT_EQ(d.Kill_Num, 0);
    EXPECT_EQ(global().Enemy_Kill_Number, 0);
    EXPECT_EQ(d.Beast_Card_Num, 400);
    EXPECT_EQ(global().Beast_Card_Num, 0);
    EXPECT_EQ(d.Money, 5000);
    // A count other than zero shows that the clear below changes neither side.
    global().Beast_Card_Num = 2;
    d.clear_beast_card_num();
    EXPECT_EQ(d.Beast_Card_Num, 400);
    EXPECT_EQ(global().Beast_Card_Num, 2);

    d.add_money(100);
    EXPECT_EQ(d.Money, 5100);
    EXPECT_TRUE(log().contains("没有玩家"));
    // The choice of purse works without a player as well: the 50 coins go to Coin_M and Money
    // stays at 5100.
    network().In_Online_Game = true;
    global().is_In_Mission_Map = true;
    d.add_money(50);
    EXPECT_EQ(global().Coin_M, 50);
    EXPECT_EQ(d.Money, 5100);

    // The level still drops from 4 to 3, though there is no player to show a notice to.
    d.reduce_threat_level("City");
    EXPECT_EQ(d.City_Threat_Level, 3);
}

class DialogueFile : public GameDataTest {
protected:
    // The base SetUp runs first, so the game starts before the content folder is switched, and the
    // folder exists before the variable points to it. The deep copy in builtin keeps later loads
    // from changing the expected table.
    void SetUp() override {
        GameDataTest::SetUp();
        content = user_dir() / "content";
        ASSERT_TRUE(make_dirs(content / "Dialogue").ok());
        setenv("FEATHERFRONT_CONTENT_DIR", content.c_str(), 1);
        builtin = data().DizarorUzez_Dialogue.duplicate(true);
    }
    void write(const std::string& text) {
        ASSERT_TRUE(write_file_atomic(content / "Dialogue" / "DizarorUzez.json", text).ok());
    }
    fs::path content;
    Dictionary builtin;
};

constexpr const char* VALID =
    R"({"Teach_Level": [{"0": {"Name": "DizarorUzez", "Content": "K_A"}, "1": {"Name": "Sally", "Content": "K_B"}}],)"
    R"( "Teach_Level_Back_Base": [{"0": {"Name": "DizarorUzez", "Content": "K_C"}}]})";

TEST_F(DialogueFile, AResidentsFileKeepsItsGoodThemesAndDropsTheRest) {
    const fs::path file = content / "Dialogue" / "Test_Resident.json";
    ASSERT_TRUE(write_file_atomic(file, R"({"Greeting": [{"0": {"Name": "Fox", "Content": "K_A"}}],)"
                                        R"( "Empty": [], "Not_A_List": {"0": 1},)"
                                        R"( "Gap": [{"1": {"Name": "Fox", "Content": "K_B"}}],)"
                                        R"( "After_Service": [{"0": {"Name": "Fox", "Content": "K_C"}},)"
                                        R"( {"0": {"Name": "DizarorUzez", "Content": "K_D"}}]})")
                    .ok());
    const Dictionary table = GameData::load_dialogue_table("Test_Resident");
    EXPECT_EQ(table.keys(), texts({"Greeting", "After_Service"}));
    EXPECT_EQ(table.get("After_Service").as_array().size(), 2);
    EXPECT_EQ(log().count("对话主题格式不符，丢弃"), 3);

    struct Case {
        const char* what;
        std::string text;
        const char* logged;
    } refused[] = {
        {"a list", R"([{"0": {"Name": "a", "Content": "b"}}])", "对话文件格式不符"},
        {"null", "null", "对话文件格式不符"},
        {"broken text", R"({"Greeting": [)", "对话文件无法解析"},
        {"too large", std::string(GameData::DIALOGUE_MAX_BYTES + 1, ' '), "对话文件超过"},
    };
    // A refused file gives an empty table, and the message tells the reasons apart. The oversized
    // text is nothing but spaces, yet the size is what must be reported, at one byte over the cap.
    for (const Case& c : refused) {
        ASSERT_TRUE(write_file_atomic(file, c.text).ok());
        log().clear();
        EXPECT_TRUE(GameData::load_dialogue_table("Test_Resident").empty()) << c.what;
        EXPECT_TRUE(log().contains(c.logged)) << c.what;
    }
    log().clear();
    EXPECT_TRUE(GameData::load_dialogue_table("Nobody").empty());
    EXPECT_TRUE(log().contains("对话文件无法读取，角色没有台词：Dialogue/Nobody.json"));
}

// Here a file is taken whole or not at all, unlike in load_dialogue_table, which keeps the good
// themes. One bad line, such as one with an Icon beside Name and Content, is enough to keep the
// built-in table. The oversized case adds spaces to a valid text, so its size is the one reason to
// refuse it.
TEST_F(DialogueFile, OnlyAFileOfTheTableLayoutReplacesTheBuiltInTable) {
    struct Case {
        const char* what;
        std::string text;
    } refused[] = {
        {"a list", R"([{"0": {"Name": "a", "Content": "b"}}])"},
        {"a text", R"("Teach_Level")"},
        {"null", "null"},
        {"broken text", R"({"Teach_Level": [{"0": {"Name": "a", )"},
        {"empty table", "{}"},
        {"situation not a list", R"({"Teach_Level": {"0": {"Name": "a", "Content": "b"}}})"},
        {"empty list", R"({"Teach_Level": []})"},
        {"paragraph not a dictionary", R"({"Teach_Level": ["K_A"]})"},
        {"line key gap", R"({"Teach_Level": [{"1": {"Name": "a", "Content": "b"}}]})"},
        {"content a number", R"({"Teach_Level": [{"0": {"Name": "a", "Content": 3}}]})"},
        {"line without name", R"({"Teach_Level": [{"0": {"Content": "b"}}]})"},
        {"line with an extra key", R"({"Teach_Level": [{"0": {"Name": "a", "Content": "b", "Icon": 1}}]})"},
        {"too large", std::string(VALID) + std::string(GameData::DIALOGUE_MAX_BYTES, ' ')},
    };
    for (const Case& c : refused) {
        write(c.text);
        log().clear();
        data().call("load_character_dialogue");
        EXPECT_EQ(data().DizarorUzez_Dialogue, builtin) << c.what;
        EXPECT_TRUE(log().contains("保留内置对话")) << c.what;
    }

    ASSERT_TRUE(remove_file(content / "Dialogue" / "DizarorUzez.json").ok());
    log().clear();
    data().load_character_dialogue();
    EXPECT_EQ(data().DizarorUzez_Dialogue, builtin);
    EXPECT_TRUE(log().contains("对话文件无法读取"));

    // Exactly at the cap is still a dialogue file.
    std::string padded = VALID;
    // Trailing spaces are legal in JSON, so the text stays valid while its size is exactly the
    // cap.
    padded.resize(GameData::DIALOGUE_MAX_BYTES, ' ');
    write(padded);
    data().call("load_character_dialogue");
    const Dictionary loaded = data().DizarorUzez_Dialogue;
    ASSERT_EQ(loaded.keys(), texts({"Teach_Level", "Teach_Level_Back_Base"}));
    const Dictionary paragraph = loaded.get("Teach_Level").as_array()[0].as_dictionary();
    EXPECT_EQ(paragraph.get("1").as_dictionary().get("Name"), Variant("Sally"));
    EXPECT_EQ(loaded.get("Teach_Level_Back_Base").as_array()[0].as_dictionary().get("0").as_dictionary().get("Content"),
              Variant("K_C"));
}

}  // namespace
}  // namespace ff::game::test
