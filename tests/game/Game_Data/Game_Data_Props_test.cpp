/*
 * Pins down the prop catalogue, a constant table of 67 rows under indexes such as "W1". The tests
 * check which keys a row has, its numbers with their exact types, its texts, scene paths and
 * icons, and that named members and family lists share the very same row dictionaries. Expected
 * sets are written as words in one string, split by indexes, joined with + and inverted with
 * all_but. The last tests cover lookup of unknown indexes and the refusal of writes. A change to
 * the catalogue usually needs a matching change in several tables here.
 */
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/TranslationServer.h"
#include "game/Game_Data/Game_Data.h"
#include "tests/game/GameFixture.h"

#include <map>
#include <set>
#include <sstream>
#include <type_traits>

namespace ff {
// Failures show the value with its type: 1 and 1.0 differ here.
static void PrintTo(const Variant& v, std::ostream* os) { *os << v.as_string() << " (" << v.type_name() << ")"; }
}  // namespace ff

namespace ff::game::test {
namespace {

using Indexes = std::set<std::string>;

// "W0 W1 W2" -> {"W0", "W1", "W2"}.
Indexes indexes(const std::string& words) {
    // Words are split at any run of spaces, and a word given twice counts once, as the result is a
    // set.
    Indexes out;
    std::istringstream in(words);
    for (std::string w; in >> w;) out.insert(w);
    return out;
}

// Union of two sets. The first is taken by value, so neither operand changes and sums can be
// chained. Word strings must go through indexes first, since + on two strings would glue their
// text together.
Indexes operator+(Indexes a, const Indexes& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The literals are joined into one string, so each line but the last needs its closing space;
// without it "W22" and "S0" would become one word. 23 W, 8 S, 14 L, 11 R, 5 N, 2 D and the four
// single ones make 67.
const std::string ALL =
    "W0 W1 W2 W3 W4 W5 W6 W7 W8 W9 W10 W11 W12 W13 W14 W15 W16 W17 W18 W19 W20 W21 W22 "
    "S0 S1 S2 S3 S4 S5 S6 S7 L0 L1 L2 L3 L4 L5 L6 L7 L8 L9 L10 L11 L12 L13 "
    "R0 R1 R2 R3 R4 R5 R6 R7 R8 R9 R10 A0 D0 D1 N0 N1 N2 N3 N4 M0 B0 DLC0";
const std::string GUNS = "W0 W1 W2 W3 W18 W19";
// 22 of the 23 rows of type Active_Props. N1 is left out because it has neither Recharge_Available
// nor Remove_Mode, the two keys this list is used for.
const std::string ACTIVE_BUT_N1 = "W7 W8 W9 W12 W13 W14 W16 W21 W22 S0 S1 S3 S5 S6 L6 L9 L10 L11 A0 N0 B0 DLC0";
const std::string PASSIVE = "W10 W11 W15 S2 S4 S7 L4 L5 L7 L8 L12 L13";
const std::string WARHEADS = "W17 W20 L0 L1 L2 L3";

// The rest of ALL; an index in left_out that ALL lacks has no effect.
Indexes all_but(const Indexes& left_out) {
    Indexes out;
    for (const std::string& i : indexes(ALL))
        if (!left_out.contains(i)) out.insert(i);
    return out;
}

class PropCatalogueTest : public GameFixture {
protected:
    GameData& data() { return game_data(); }
    // Gives a handle on the catalogue's own row, not a copy, which the same_ref checks rely on.
    Dictionary row(const char* index) { return data().All_Props.get(index).as_dictionary(); }
    // Keyed by the index as text, so "W10" comes before "W2"; the tests that use it do not depend
    // on the order.
    std::map<std::string, Dictionary> rows() {
        std::map<std::string, Dictionary> out;
        for (const auto& [index, r] : data().All_Props.items()) out[index.as_string()] = r.as_dictionary();
        return out;
    }
};

TEST_F(PropCatalogueTest, HoldsTheSixtySevenRowsOfTheNineTypesUnderTheirOwnIndexes) {
    ASSERT_EQ(data().All_Props.size(), 67);
    // Missing Prop_Index keys are collected rather than failed on the spot, since 13 rows rightly
    // have none: the 11 resources, A0 and M0.
    std::map<std::string, int> by_type;
    Indexes keys, without_index;
    for (const auto& [index, r] : rows()) {
        keys.insert(index);
        ++by_type[r.get("Prop_Type").as_string()];
        if (const Variant* own = r.find("Prop_Index"))
            EXPECT_EQ(*own, Variant(index)) << index;
        else
            without_index.insert(index);
    }
    EXPECT_EQ(keys, indexes(ALL));
    // The counts add up to 67, and comparing the whole map also catches a tenth type or a misspelt
    // one.
    EXPECT_EQ(by_type, (std::map<std::string, int>{{"Gun", 6}, {"Prop", 3}, {"Active_Props", 23},
                                                    {"Passive_Props", 12}, {"Warhead", 6}, {"Resources", 11},
                                                    {"Delivery", 2}, {"Props", 3}, {"Mission_Prop", 1}}));
    EXPECT_EQ(without_index, indexes("R0 R1 R2 R3 R4 R5 R6 R7 R8 R9 R10 A0 M0"));
}

// Readers test keys with has, so a key that a row should lack must be absent,
// not "" or 0; and no row carries a key outside the catalogue's.
TEST_F(PropCatalogueTest, EachKeyIsInExactlyTheRowsThatCarryIt) {
    const Indexes resources = indexes("R0 R1 R2 R3 R4 R5 R6 R7 R8 R9 R10");
    const Indexes gun_holders = indexes(GUNS);
    // Reads from key to the rows that carry it. Price, for one, is missing from the 11 resources
    // and M0, so 67 - 12 = 55 rows have it.
    const std::map<std::string, Indexes> holders = {
        {"Name", indexes(ALL)},
        {"Name_UI", indexes(ALL)},
        {"Prop_Type", indexes(ALL)},
        {"Prop_Index", all_but(resources + indexes("A0 M0"))},
        {"Icon", indexes(ALL)},
        {"Price", all_but(resources + indexes("M0"))},
        {"Unlock_Price", all_but(resources + indexes("M0"))},
        {"Can_Chick_Use", indexes(ALL)},
        {"Path", all_but(indexes("W4 W5 W6 D0 D1"))},
        {"Pick_Path", indexes(ALL)},
        {"Power", gun_holders + indexes("W5 W7 W8 W14 W21 W22 A0 N0 N1 N2 N3 N4")},
        {"Prop_HP", all_but(gun_holders + indexes("W6 D0 D1"))},
        {"Show_Power_Des", indexes(ALL)},
        {"Show_HP_Des", indexes(ALL)},
        {"How_To_Use", indexes(ALL)},
        {"Prop_Description", indexes(ALL)},
        {"Pick_Sound_ID", indexes("W5 W10 W11 W12 W13 W15 S0 S1 S3 L4")},
        {"Recharge_Available",
         indexes(ACTIVE_BUT_N1) + indexes(PASSIVE) + indexes(WARHEADS) + indexes("R0 R1 R2 R3 R4 R5 R6 M0")},
        {"Recharge_Time", indexes("W7 W8 W9 W16 W21 S0 S7 L4 L5 L6 L10 L11 L12 L13")},
        {"Remove_Mode",
         indexes(ACTIVE_BUT_N1) + indexes(PASSIVE) + indexes(WARHEADS) + indexes("R0 R1 R2 R4 R5 R6 M0")},
        {"Generate_Location", indexes(PASSIVE)},
        {"Ammo", gun_holders},
        {"Cool_Down", gun_holders},
        {"Load_Time", gun_holders},
        {"Bullet_Range", gun_holders},
        {"Bullet_Deviation", gun_holders},
        {"Gunshot_Alert_Range", gun_holders},
    };
    // The check works both ways. A key missing from holders is reported at its row, and the loop
    // below compares whole sets, so a row that lacks a key or has one too many also fails.
    std::map<std::string, Indexes> found;
    for (const auto& [index, r] : rows())
        for (const auto& [key, value] : r.items()) {
            // contains is used because [] on found would add an empty entry, and holders is const
            // anyway.
            EXPECT_TRUE(holders.contains(key.as_string())) << index << " has the stray key " << key.as_string();
            found[key.as_string()].insert(index);
        }
    for (const auto& [key, expected] : holders) EXPECT_EQ(found[key], expected) << key;

    // The cases a reader leans on.
    EXPECT_EQ(row("R3").get("Recharge_Available"), Variant(false));
    EXPECT_EQ(row("S7").get("Can_Chick_Use"), Variant(false));
    EXPECT_EQ(row("S7").get("Recharge_Time"), Variant(4.0));
    EXPECT_EQ(row("D0").get("Pick_Path"), Variant(""));
    EXPECT_EQ(row("M0").get("Path"), row("M0").get("Pick_Path"));
    EXPECT_EQ(row("M0").get("Path"), Variant("Prop/Mission_Props/Map_Piece"));
    EXPECT_EQ(row("W6").get("How_To_Use"), Variant("K_Auto_Pick"));
}

// Ints and reals stay apart: values travel in messages and saves by type.
TEST_F(PropCatalogueTest, GunRowsMatchTheGunTableWithTheirIntsAndReals) {
    // The field types are part of the expectation: an int field becomes an int Variant and a
    // double field a real one, so price 100 must not be 100.0 in the row.
    struct Gun {
        const char* index;
        const char* name;
        int price, unlock, power, ammo;
        double cool_down, load_time;
        int range;
        double deviation;
        int alert;
        // This and the next are the last parts of the scene paths; the folders are added below.
        // Upper and lower case count: "Pistol_pick", but "Shotgun_Pick".
        const char* path;
        const char* pick;
    } guns[] = {
        {"W0", "Pistol", 100, 0, 1, 18, 0.3, 0.5, 560, 0.03, 300, "Pistol", "Pistol_pick"},
        {"W1", "SMG", 250, 3, 1, 36, 0.1, 1.2, 420, 0.11, 340, "SMG", "SMG_pick"},
        {"W2", "Shotgun", 300, 3, 1, 9, 0.6, 1.2, 360, 0.2, 420, "Shotgun", "Shotgun_Pick"},
        {"W3", "SniperRifle", 450, 6, 3, 8, 1.3, 2.5, 700, 0.0, 500, "Sniper_Rifle", "Sniper_Rifle_Pick"},
        {"W18", "Revolver", 350, 5, 2, 6, 0.2, 0.7, 610, 0.05, 400, "Revolver", "Revolver_pick"},
        {"W19", "RPG", 650, 8, 5, 1, 0.3, 2.6, 600, 0.0, 350, "RPG", "RPG_Pick"},
    };
    for (const Gun& g : guns) {
        const Dictionary r = row(g.index);
        const std::pair<const char*, Variant> expected[] = {
            {"Name", g.name},
            {"Prop_Type", "Gun"},
            {"Price", g.price},
            {"Unlock_Price", g.unlock},
            {"Power", g.power},
            {"Ammo", g.ammo},
            {"Cool_Down", g.cool_down},
            {"Load_Time", g.load_time},
            {"Bullet_Range", g.range},
            {"Bullet_Deviation", g.deviation},
            {"Gunshot_Alert_Range", g.alert},
            {"Can_Chick_Use", true},
            {"Show_Power_Des", true},
            {"Show_HP_Des", false},
            {"How_To_Use", "K_Initiative"},
            {"Path", cat("Prop/Weapon/", g.path)},
            {"Pick_Path", cat("Prop/Pickable_Props/Pickable_Weapon/", g.pick)},
        };
        // Variant's == is strict, so 0 for 0.0 or 1.0 for 1 fails here.
        for (const auto& [key, value] : expected) EXPECT_EQ(r.get(key), value) << g.index << " " << key;
    }
}

TEST_F(PropCatalogueTest, NumbersKeepTheirTypesAndSharedValuesFollowTheType) {
    for (const auto& [index, r] : rows()) {
        // Each key has one type across the whole catalogue, so a Recharge_Time of 4 in place of
        // 4.0 fails in whichever row it stands.
        const std::pair<const char*, Variant::Type> typed[] = {
            {"Price", Variant::INT},          {"Unlock_Price", Variant::INT},     {"Prop_HP", Variant::INT},
            {"Remove_Mode", Variant::INT},    {"Power", Variant::INT},            {"Pick_Sound_ID", Variant::INT},
            {"Recharge_Time", Variant::FLOAT}, {"Recharge_Available", Variant::BOOL},
        };
        for (const auto& [key, expected_type] : typed) {
            // A row may lack the key; which rows have it is settled by
            // EachKeyIsInExactlyTheRowsThatCarryIt, so absence is no failure here.
            if (const Variant* v = r.find(key)) {
                // Compares the names of the types as text, so that a failure prints them in words
                // and not as numbers.
                EXPECT_STREQ(v->type_name(), Variant::type_name(expected_type)) << index << " " << key;
            }
        }

        const String type = r.get("Prop_Type").as_string();
        // Guns, warheads, deliveries and passive props are true, with S7 the one passive prop that
        // is false; the other types are false.
        const bool chick = type == "Gun" || type == "Warhead" || type == "Delivery" ||
                           (type == "Passive_Props" && index != "S7");
        EXPECT_EQ(r.get("Can_Chick_Use"), Variant(chick)) << index;
        // Built anew for each row because the entry for "Prop" depends on the index: W6 is picked
        // up by itself, while W4 and W5 are not.
        const std::map<String, String> usage = {
            {"Gun", "K_Initiative"},       {"Active_Props", "K_Initiative"}, {"Warhead", "K_Initiative"},
            {"Props", "K_Initiative"},     {"Passive_Props", "K_Passive"},   {"Resources", "K_Recycle"},
            {"Mission_Prop", "K_Recycle"}, {"Delivery", "K_Airdrop"},
            {"Prop", index == "W6" ? "K_Auto_Pick" : "K_Initiative"},
        };
        // at throws for a type the map does not know, so a new Prop_Type cannot pass unnoticed.
        EXPECT_EQ(r.get("How_To_Use"), Variant(usage.at(type))) << index;
    }
    // Sound ids are unsigned 32-bit: the largest must not wrap.
    EXPECT_EQ(row("W5").get("Pick_Sound_ID"), Variant(int64_t(4101669263)));
    // Single values where type or presence is easy to lose: reals without a fraction, and a Power
    // of 0 in W22 that must be there and not left out.
    EXPECT_EQ(row("L4").get("Prop_HP"), Variant(100));
    EXPECT_EQ(row("L4").get("Recharge_Time"), Variant(1.0));
    EXPECT_EQ(row("W21").get("Recharge_Time"), Variant(15.0));
    EXPECT_EQ(row("W22").get("Power"), Variant(0));
    EXPECT_EQ(row("W15").get("Show_Power_Des"), Variant(true));
    EXPECT_EQ(row("R4").get("Prop_HP"), Variant(13));
    EXPECT_EQ(row("DLC0").get("Price"), Variant(2800));
}

TEST_F(PropCatalogueTest, TextKeysFollowTheNameRuleAndExistInBothLocales) {
    // Rows whose keys do not follow from their Name by the rule below; both keys are given in
    // full, the name first and the description second.
    const std::map<std::string, std::pair<const char*, const char*>> exceptions = {
        {"S6", {"K_Assist_Life_Bottle", "K_Assist_Life_Bottle_Des"}},
        {"R5", {"K_Intelligence_Key", "K_Intelligence_Main_Des"}},
        {"R6", {"K_Intelligence_Main", "K_Intelligence_Key_Des"}},
    };
    TranslationServer& ts = TranslationServer::get();
    // Lines logged before this point would spoil the two checks at the end, which are about the
    // lookups made here.
    log().clear();
    for (const auto& [index, r] : rows()) {
        const String name_ui = r.get("Name_UI").as_string(), description = r.get("Prop_Description").as_string();
        if (auto e = exceptions.find(index); e != exceptions.end()) {
            EXPECT_EQ(name_ui, e->second.first) << index;
            EXPECT_EQ(description, e->second.second) << index;
        } else {
            // The Name "SMG" gives "K_SMG", and its description key is "K_SMG_Des".
            EXPECT_EQ(name_ui, cat("K_", r.get("Name").as_string())) << index;
            EXPECT_EQ(description, cat(name_ui, "_Des")) << index;
        }
        // How_To_Use is a text key too, so it needs a translation in both locales like the other
        // two.
        for (const String& key : {name_ui, description, r.get("How_To_Use").as_string()})
            for (const char* locale : {"zh", "en"}) {
                ts.set_locale(locale);
                EXPECT_NE(ts.tr(key), key) << index << " " << key << " in " << locale;
            }
    }
    // The locale belongs to the shared server and would otherwise stay on "en" for later tests.
    ts.set_locale("zh");
    EXPECT_FALSE(log().contains("缺少翻译"));
    EXPECT_FALSE(log().contains("翻译键重复"));
}

TEST_F(PropCatalogueTest, MembersAndFamilyListsHoldTheCatalogueRowsThemselves) {
    // Ties each named member to its row. The names are those of the members, which may differ from
    // the Name inside the row.
    const std::pair<const char*, const char*> members[] = {
        {"Pistol", "W0"}, {"SMG", "W1"}, {"Shotgun", "W2"}, {"SniperRifle", "W3"}, {"Wood_Crate", "W4"},
        {"TNT", "W5"}, {"General_Bullet", "W6"}, {"Grenade", "W7"}, {"Molotov", "W8"}, {"Smoke_Grenade", "W9"},
        {"Helmet01", "W10"}, {"Helmet02", "W11"}, {"Wood_Shield", "W12"}, {"Iron_Shield", "W13"},
        {"Dagger", "W14"}, {"TNT_Bag", "W15"}, {"Shock_Grenade", "W16"}, {"Silencer", "W17"},
        {"Revolver", "W18"}, {"RPG", "W19"}, {"Flashlight", "W20"}, {"Mine", "W21"}, {"Portable_Bunker", "W22"},
        {"Cigar", "S0"}, {"Energy_Drink", "S1"}, {"Medicalkit", "S2"}, {"Potato_Chips", "S3"},
        {"Talisman", "S4"}, {"Tough_Candy", "S5"}, {"Life_Bottle", "S6"}, {"Cloak", "S7"},
        {"AP_Warhead", "L0"}, {"Fire_Warhead", "L1"}, {"Ice_Warhead", "L2"}, {"EMP_Warhead", "L3"},
        {"Jetpack", "L4"}, {"Ammo_Bag", "L5"}, {"EMP_Grenade", "L6"}, {"Infrared_Sight_Glass", "L7"},
        {"Energy_Shield_Helmet", "L8"}, {"Squad_Transport_Unit", "L9"}, {"Ice_Grenade", "L10"},
        {"Excreta_Grenade", "L11"}, {"Fire_Balloon", "L12"}, {"Tesla_Coil", "L13"}, {"Alloy_Data", "R0"},
        {"Chip_Data", "R1"}, {"Herb_Data", "R2"}, {"Gem_Data", "R3"}, {"Intelligence_Data", "R4"},
        {"Intelligence_Key_Data", "R5"}, {"Intelligence_Main_Data", "R6"}, {"Coin_Data", "R7"},
        {"Ammo_Box_Data", "R8"}, {"Magazine_Data", "R9"}, {"Blood_Bottle_Data", "R10"},
        {"Artifact_Stone_Giant_Relic", "A0"}, {"Parachute", "D0"}, {"Airdrop_Pod", "D1"}, {"Basketball", "N0"},
        {"Bomb01", "N1"}, {"Football", "N2"}, {"Ice_Cube", "N3"}, {"Shit", "N4"}, {"Map_Piece", "M0"},
        {"Legion_Flag", "B0"}, {"Morv_Cake", "DLC0"},
    };
    // Gathers the indexes met, so the comparison after the loop shows that no row is without a
    // named member.
    Indexes named;
    for (const auto& [member, index] : members) {
        // Fetched by name, which tests the property as well. same_ref asks for more than equality:
        // a copy with equal contents would pass == but fail here.
        const Variant by_name = data().get(member);
        ASSERT_TRUE(by_name.is<Dictionary>()) << member;
        EXPECT_TRUE(by_name.get<Dictionary>().same_ref(row(index))) << member << " is not the row " << index;
        named.insert(index);
    }
    EXPECT_EQ(named, indexes(ALL));
    // The same check through the C++ member itself, without the lookup by name.
    EXPECT_TRUE(data().SMG.same_ref(row("W1")));
    // Where the name differs from the member, the row keeps its own.
    EXPECT_EQ(data().General_Bullet.get("Name"), Variant("Bullet"));
    EXPECT_EQ(data().Artifact_Stone_Giant_Relic.get("Name"), Variant("Stone_Giant_Relic"));
    EXPECT_EQ(data().Alloy_Data.get("Name"), Variant("Alloy"));

    // The lists are chosen by hand and do not follow Prop_Type: All_Weapon_List has two of the six
    // guns and W14, which is an active prop. The order counts as well.
    const std::pair<const char*, std::vector<const char*>> lists[] = {
        {"All_Weapon_List", {"W0", "W1", "W14"}},
        {"All_Ammo_List", {"W4", "W5", "W6", "W7"}},
        {"All_Armor_List", {"W10"}},
        {"All_Medicine_List", {"S1"}},
        {"All_Ed_Prop_List", {}},
        {"All_Warhead_List", {"L1"}},
        {"All_Equipment_List", {"L4"}},
        {"All_Artifact", {"A0"}},
        {"All_Delivery_Equipment_List", {"D0", "D1"}},
    };
    for (const auto& [name, expected] : lists) {
        const Array list = data().get(name).as_array();
        // Must be an assertion that stops the test, since the loop below would otherwise index
        // past the end of a short list.
        ASSERT_EQ(list.size(), int64_t(expected.size())) << name;
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(list[int64_t(i)].as_dictionary().same_ref(row(expected[i]))) << name << "[" << i << "]";
    }

    // One pick-up scene, two rows: the shop's bullet box and the ammunition box resource.
    EXPECT_EQ(row("W6").get("Pick_Path"), row("R8").get("Pick_Path"));
    // The shared scene does not make them one row: W6 is picked up by itself, R8 is recycled.
    EXPECT_FALSE(row("W6").same_ref(row("R8")));
    EXPECT_EQ(row("R8").get("How_To_Use"), Variant("K_Recycle"));
}

TEST_F(PropCatalogueTest, ScenePathsKeepTheirSpelling) {
    // The paths are compared letter by letter, including folders that do not follow the prop's own
    // name: W11 lies under Helmet01 and N2 shares its Path with N0. An empty path is a real
    // expected value, for a row that has the key but names no scene.
    struct Case {
        const char* index;
        const char* key;
        const char* path;
    } cases[] = {
        {"W21", "Path", "Prop/Initiative_Props/Mine/Mine_Weapon"},
        {"W21", "Pick_Path", "Prop/Initiative_Props/Mine/Mine_AmmoBox"},
        {"L10", "Pick_Path", "Prop/Initiative_Props/Ice_Grenade/Ice_Grenade_AmmoBox"},
        {"W7", "Path", "Prop/Initiative_Props/Grenade/Grenade_Weapon"},
        {"W7", "Pick_Path", "Prop/Initiative_Props/Grenade/Ammo_Box02"},
        {"L11", "Path", "Prop/Initiative_Props/Excreta_Grenade/Excreta_Grenade_Weapon"},
        {"L11", "Pick_Path", "Prop/Initiative_Props/Excreta_Grenade/Excreta_Grenade_Ammo_Box"},
        {"W12", "Path", "Prop/Initiative_Props/Shield/Wood_Shield_Weapon"},
        {"W12", "Pick_Path", "Prop/Initiative_Props/Shield/Wood_Shied_Pick"},
        {"W13", "Path", "Prop/Initiative_Props/Shield/Iron_Shield_Weapon"},
        {"W13", "Pick_Path", "Prop/Initiative_Props/Shield/Iron_Shied_Pick"},
        {"W14", "Path", "Prop/Initiative_Props/Dagger01/Dagger"},
        {"W14", "Pick_Path", "Prop/Initiative_Props/Dagger01/Dagger01_Pick"},
        {"L9", "Path", "Prop/Initiative_Props/Squad_Transport_Unit/Squad_Transport_Unit"},
        {"A0", "Path", "Prop/Initiative_Props/Stone_Giant_Relic/Stone_Giant_Relic_Weapon"},
        {"W17", "Path", ""},
        {"W17", "Pick_Path", "Prop/Initiative_Props/Silencer/Silencer_Pick"},
        {"W20", "Pick_Path", "Prop/Equipment/Flashlight/Flashlight_Pick"},
        {"W10", "Path", "Prop/Equipment/Helmet01/Helmet01"},
        {"W11", "Path", "Prop/Equipment/Helmet01/Helmet02"},
        {"W11", "Pick_Path", "Prop/Equipment/Helmet01/Helmet02_Pick"},
        {"S2", "Path", "Prop/Equipment/MedicalKit/MedicalKit"},
        {"S2", "Pick_Path", "Prop/Equipment/MedicalKit/MedicalKit_Pick"},
        {"L4", "Pick_Path", "Prop/Equipment/Jetpack/Jetpack_Pick"},
        {"S6", "Path", "Prop/Drug/Assist_Life_Bottle/Life_Bottle"},
        {"DLC0", "Pick_Path", "Prop/Drug/Morv_Cake/Morv_Cake_Pick"},
        {"L3", "Pick_Path", "Prop/Weapon/Warhead/EMP_Warhead_Pick"},
        {"R3", "Pick_Path", "Prop/Pickable_Props/Resources/Gem01"},
        {"R3", "Path", ""},
        {"R9", "Pick_Path", "Prop/Magazine"},
        {"R10", "Pick_Path", "Prop/Drug/Blood_Bottle"},
        {"W4", "Pick_Path", "Prop/Prop_Box"},
        {"W5", "Pick_Path", "Prop/Prop_TNT02"},
        {"W6", "Pick_Path", "Prop/Ammo_Box01"},
        {"N0", "Path", "Prop/Initiative_Props/Basketball/Basketball_Prop"},
        {"N1", "Path", ""},
        {"N1", "Pick_Path", "Prop/Bomb01"},
        {"N2", "Path", "Prop/Initiative_Props/Basketball/Basketball_Prop"},
        {"N2", "Pick_Path", "Prop/Football/Football"},
        {"N3", "Pick_Path", "Prop/Initiative_Props/Ice_Grenade/Ice_Grenade_Cube"},
        {"N4", "Pick_Path", "Prop/Shit/Shit"},
        {"D1", "Pick_Path", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(row(c.index).get(c.key), Variant(c.path)) << c.index << " " << c.key;
}

TEST_F(PropCatalogueTest, EveryIconIsAPictureTheBuildMakesAndOnlyTheNamedRowsShareOne) {
    // Turns the catalogue round, from icon to the rows that use it, so a shared picture shows up
    // as a set of more than one index.
    std::map<std::string, Indexes> by_icon;
    for (const auto& [index, r] : rows()) {
        const String icon = r.get("Icon").as_string();
        by_icon[icon].insert(index);
        // content_path can fail, so ok is asserted before the value is used.
        const Result<fs::path> file = content_path(icon);
        ASSERT_TRUE(file.ok()) << index << " " << icon;
        EXPECT_TRUE(file_exists(file.value)) << index << " " << icon;
    }
    // 67 rows use 63 icons. N0 and N1 share one, N2 to N4 one, R5 and R6 one, which saves 1 + 2 +
    // 1 = 4, so no other row can share.
    EXPECT_EQ(by_icon.size(), 63u);
    EXPECT_EQ(by_icon[row("N0").get("Icon").as_string()], indexes("N0 N1"));
    EXPECT_EQ(by_icon[row("N2").get("Icon").as_string()], indexes("N2 N3 N4"));
    EXPECT_EQ(by_icon[row("R6").get("Icon").as_string()], indexes("R5 R6"));
}

TEST_F(PropCatalogueTest, GetPropRowGivesTheRowOrAFreshEmptyOne) {
    log().clear();
    // A known index gives the catalogue's own row, both by a direct call and by name.
    EXPECT_TRUE(data().get_prop_row("W1").same_ref(data().SMG));
    EXPECT_TRUE(data().call("get_prop_row", Array{"DLC0"}).as_dictionary().same_ref(data().Morv_Cake));

    // "0" and "" stand for no prop and give an empty row in silence; the others are unknown and
    // log one line each. The match is exact: case and a leading space count, and a member's name
    // is not an index.
    struct Case {
        const char* index;
        int logged;
    } cases[] = {{"0", 0}, {"", 0}, {"W99", 1}, {"w1", 1}, {" W1", 1}, {"Pistol", 1}};
    for (const Case& c : cases) {
        // Cleared for each case, so the count covers this one lookup.
        log().clear();
        Dictionary empty = data().get_prop_row(c.index);
        EXPECT_TRUE(empty.empty()) << c.index;
        EXPECT_EQ(log().count("未知道具索引："), c.logged) << "'" << c.index << "'";
        if (c.logged) {
            EXPECT_TRUE(log().contains(cat("未知道具索引：", c.index)));
        }
        // A reader that fills its empty row spoils nobody else's.
        empty.set("Name", "spoilt");
        EXPECT_TRUE(data().get_prop_row(c.index).empty()) << c.index;
    }
    // Asking for an unknown index must not add a row for it.
    EXPECT_EQ(data().All_Props.size(), 67);
}

TEST_F(PropCatalogueTest, TheCatalogueStaysConstant) {
    // Checked at compile time: const stops C++ code from assigning another dictionary to the
    // member. It does not protect the contents, which a copied handle still reaches; the read-only
    // checks below cover those.
    static_assert(std::is_const_v<decltype(GameData::All_Props)>);
    static_assert(std::is_const_v<decltype(GameData::SMG)>);
    static_assert(std::is_const_v<decltype(GameData::All_Weapon_List)>);

    // A deep copy to compare with later. A plain handle would change along with the row, and the
    // comparison could not fail.
    const Dictionary smg = data().SMG.duplicate(true);
    // Kept as a handle, so that same_ref can show that the list was not swapped for an equal one.
    const Variant before = data().get("All_Weapon_List");
    log().clear();
    // Writes by name go round C++ const, so set has to refuse them itself: it gives false and logs
    // one line for each of the three.
    EXPECT_FALSE(data().set("SMG", Dictionary{{"Name", "spoilt"}}));
    EXPECT_FALSE(data().set("All_Props", Dictionary()));
    EXPECT_FALSE(data().set("All_Weapon_List", Array()));
    EXPECT_EQ(log().count("是只读属性"), 3);
    EXPECT_TRUE(data().get("SMG").as_dictionary().same_ref(row("W1")));
    EXPECT_EQ(data().SMG, smg);
    EXPECT_EQ(data().All_Props.size(), 67);
    EXPECT_TRUE(data().get("All_Weapon_List").as_array().same_ref(before.as_array()));

    // A row handed out is the catalogue's own, so a reader's write is refused.
    log().clear();
    // The handle is not const, so set compiles; the refusal comes at run time, as a line in the
    // log.
    Dictionary handed = data().get_prop_row("W1");
    handed.set("Name", "spoilt");
    // Entry 1 of the list is W1 again, so this tries to change the same row by another way.
    data().get("All_Weapon_List").as_array()[1].as_dictionary().erase("Price");
    // Tries to add a row to the table itself, which must be as closed as the rows in it.
    data().get("All_Props").as_dictionary().set("W99", Dictionary());
    // One line for each refused write: to the row, through the list and to the table.
    EXPECT_EQ(log().count("字典是只读的"), 3);
    EXPECT_EQ(data().SMG, smg);
    EXPECT_EQ(data().All_Props.size(), 67);
    // Goes through the whole catalogue, since the writes above tried one row alone.
    for (const auto& [index, r] : rows()) EXPECT_TRUE(r.is_read_only()) << index;
    // A copy is the reader's own to change.
    Dictionary mine = handed.duplicate();
    // duplicate must not carry the read-only state over, or readers could not build a changed row
    // of their own.
    mine.set("Name", "mine");
    EXPECT_EQ(mine.get("Name"), Variant("mine"));

    // A new game rebuilds the state, never the catalogue.
    data().initialize_game_data();
    // Still the same dictionary, so a handle taken before the new game goes on pointing at the
    // live row.
    EXPECT_TRUE(data().SMG.same_ref(row("W1")));
    EXPECT_EQ(data().All_Weapon_List.size(), 3);
}

}  // namespace
}  // namespace ff::game::test
