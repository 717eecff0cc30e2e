/*
 * Checks the mission catalogue row by row against a table written out here, then the rules for
 * reading it. The catalogue's rows are shared, read-only dictionaries: the index, the named
 * members and the lists all refer to the same objects. Callers that need to change a mission go
 * through get_record or get_template, which hand out copies. Further tests cover the helpers that
 * read optional keys and areas from a record, and the translations and pictures that the rows
 * refer to. The last ones add content-pack rows through Global, which replace a row in get_record
 * without touching the catalogue itself.
 */
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/TranslationServer.h"
#include "game/GameData/Mission_Data.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "tests/game/GameFixture.h"

#include <set>
#include <vector>

namespace ff {
// Failures show the value with its type: 1 and 1.0 differ here.
static void PrintTo(const Variant& v, std::ostream* os) { *os << v.as_string() << " (" << v.type_name() << ")"; }
}  // namespace ff

namespace ff::game::test {
namespace {

// Prefix of the special icons. The table stores the bare name, and the test adds this in front and
// ".png" behind.
constexpr const char* UI = "Picture/UI/Intelligence_UI/";
constexpr const char* ORDINARY = "Picture/Props/Resources/Intelligence.png";
// Both main missions start on this same map.
constexpr const char* BOSS = "Maps/Main_Missions/Wolf_Jack/Map_GreyWolf_Jack_Battle";

// The columns that differ from row to row. Keys that depend on the kind of mission are derived
// from the first letter of the index instead: M, K, N or S.
struct Index_Row {
    const char* index;
    const char* member;
    const char* intelligence_type;
    const char* mission_type;  // null: the row carries no map keys at all
    const char* area;
    int length;
    int min_threat_level;
    const char* start_map;
    const char* icon;  // under UI, or null for the ordinary picture
};

// The order matters as well as the content, since the test compares it with the catalogue's key
// order. A new mission needs its row here in the same place.
const Index_Row INDEX_TABLE[] = {
    {"M0", "Main_Mission_Wolf_Jack", "Main", "Final", "Mountain", 1, 0, BOSS, "Intelligence_Main"},
    {"M1", "Main_Mission_Wolf_Jack_2", "Main", "Final", "Mountain", 1, 0, BOSS, "Intelligence_Main"},
    {"K0", "Map_Piece_Jungle", "Key", "Key", "Jungle", 2, 12, "Maps/Map_Start", "Intelligence_Main"},
    {"K1", "Map_Piece_Factory", "Key", "Key", "Factory", 2, 14, "Maps/Map_Start_02", "Intelligence_Main"},
    {"K2", "Map_Piece_City", "Key", "Key", "City", 2, 16, "Maps/Map_Start_03", "Intelligence_Main"},
    {"K3", "Map_Piece_Jungle_2", "Key", "Key", "Jungle", 2, 12, "Maps/Map_Start", "Intelligence_Main"},
    {"K4", "Map_Piece_Factory_2", "Key", "Key", "Factory", 2, 14, "Maps/Map_Start_02", "Intelligence_Main"},
    {"K5", "Map_Piece_City_2", "Key", "Key", "City", 2, 16, "Maps/Map_Start_03", "Intelligence_Main"},
    {"N0", "Alloy_Mission_01", "Normal", "Resoures_Gather", "Factory", 0, 0, "Maps/Map_Start_02",
     "Intelligence_Alloy"},
    {"N1", "Herb_Mission_01", "Normal", "Resoures_Gather", "Jungle", 0, 0, "Maps/Map_Start", "Intelligence_Herb"},
    {"N2", "Chip_Mission_01", "Normal", "Resoures_Gather", "City", 0, 0, "Maps/Map_Start_03", "Intelligence_Chip"},
    {"N3", "Stone_Giant_Relic", "Normal", "Normal", "Jungle", 2, 8, "Maps/Map_Start", nullptr},
    {"N4", "Jungle_Defense_1", "Normal", "Normal", "Jungle", 1, 5,
     "Maps/Map_Jungle/Jungle_Defense_Maps/Jungle_Defense_Maps_1", nullptr},
    {"N5", "Factory_Defense_1", "Normal", "Normal", "Factory", 1, 5,
     "Maps/Map_Factory/Factory_Defense_Maps/Factory_Defense_Maps_1", nullptr},
    {"N6", "Mountain_Defense_1", "Normal", "Normal", "Mountain", 1, 5,
     "Maps/Map_Mountain/Mountain_Defense_Maps/Mountain_Defense_Maps_1", nullptr},
    {"N7", "Destroy_Mission_01", "Normal", "Normal", "Jungle", 0, 0, "Maps/Map_Start", nullptr},
    {"N8", "Destroy_Mission_02", "Normal", "Normal", "Factory", 0, 0, "Maps/Map_Start_02", nullptr},
    {"N9", "Destroy_Mission_03", "Normal", "Normal", "City", 0, 0, "Maps/Map_Start_03", nullptr},
    {"N10", "Destroy_Mission_04", "Normal", "Normal", "Mountain", 0, 0, "Maps/Map_Start_04", nullptr},
    {"N11", "Rescue_Hostages_01", "Normal", "Normal", "Jungle", 0, 0, "Maps/Map_Start", nullptr},
    {"N12", "Rescue_Hostages_02", "Normal", "Normal", "Factory", 0, 0, "Maps/Map_Start_02", nullptr},
    {"N13", "Rescue_Hostages_03", "Normal", "Normal", "City", 0, 0, "Maps/Map_Start_03", nullptr},
    {"N14", "Rescue_Hostages_04", "Normal", "Normal", "Mountain", 0, 0, "Maps/Map_Start_04", nullptr},
    {"S0", "Sundries_01", "Sundries", nullptr, nullptr, 0, 0, nullptr, "Intelligence_Sundries"},
    {"S1", "Sundries_02", "Sundries", nullptr, nullptr, 0, 0, nullptr, "Intelligence_Sundries"},
    {"S2", "Sundries_03", "Sundries", nullptr, nullptr, 0, 0, nullptr, "Intelligence_Sundries"},
    {"S3", "Football_Game", "Sundries", "Sundries", "City", 1, 0,
     "Maps/Side_Missions/Football_Game/Map_City_Football_Start", "Intelligence_Sundries"},
    {"S4", "Basketball_Game", "Sundries", "Sundries", "City", 1, 0,
     "Maps/Side_Missions/Basketball_Game/Map_City_Basketball_Start", "Intelligence_Sundries"},
};

// The keys a document or a template must lack: readers test them with has.
const char* const MAP_KEYS[] = {"Mission_Name", "Map_Area", "Mission_Type", "Total_Map_Length", "Min_Threat_Level",
                                "Enemy_CF_Index", "Enemy_List", "Start_Map_Path", "Has_Special_Map", "Map_Path_List"};
// These keys belong to catalogue rows. A template that carried one, even with an empty value,
// would make a reader's has test succeed.
const char* const TEMPLATE_LACKS[] = {"Index", "Min_Threat_Level", "Enemy_CF_Index", "Enemy_List", "Map_Path_List",
                                      "Intelligence_Photos_1_Path", "Mission_Introduction", "Influence", "Executable"};
// The order matches the areas and starts arrays in the template test, which walks all three with
// one index.
const char* const TEMPLATES[] = {"Intelligence_Gather_Jungle", "Intelligence_Gather_Factory",
                                 "Intelligence_Gather_City", "Intelligence_Gather_Mountain"};

// The helpers read the catalogue's own rows, without the copying and the content-pack lookup that
// get_record does. That is what makes the same_ref checks below meaningful.
class MissionCatalogue : public GameFixture {
protected:
    Mission_Data& catalogue() { return *game_data().Mission_Data; }
    Dictionary row(const char* index) { return catalogue().All_Intelligence_Data.get(index).as_dictionary(); }
    // Looks a member up by its name as text, so the tests also prove that the rows are reachable
    // that way.
    Dictionary named(const char* member) { return catalogue().get(member).as_dictionary(); }
};

TEST_F(MissionCatalogue, HoldsTheTwentyEightRowsInOrderWithTheirColumns) {
    const Dictionary& all = catalogue().All_Intelligence_Data;
    Array order;
    for (const Index_Row& r : INDEX_TABLE) order.push_back(r.index);
    // Compares the keys as an ordered list, so a missing, extra or misplaced row stops the test
    // before the row checks.
    ASSERT_EQ(all.keys(), order);
    for (const Index_Row& r : INDEX_TABLE) {
        SCOPED_TRACE(r.index);
        const Dictionary got = row(r.index);
        // Identity and not just equality: the named member and the index entry must be one object,
        // otherwise the two could drift apart.
        EXPECT_TRUE(got.same_ref(named(r.member))) << r.member;
        EXPECT_TRUE(got.is_read_only());
        // The expected value is wrapped in a Variant so that its type counts too: a 1.0 in place
        // of 1 fails.
        EXPECT_EQ(got.get("Index"), Variant(r.index));
        EXPECT_EQ(got.get("Intelligence_Type"), Variant(r.intelligence_type));
        EXPECT_EQ(got.get("Intelligence_Icon"), Variant(r.icon ? cat(UI, r.icon, ".png") : String(ORDINARY)));
        EXPECT_EQ(got.has("Executable"), String(r.index)[0] == 'S');
        // True for K and N rows: the first letter is searched for in "KN", and npos means that it
        // is neither.
        EXPECT_EQ(got.has("Influence"), String("KN").find(String(r.index)[0]) != String::npos);
        EXPECT_EQ(got.has("Intelligence_List"), String(r.index)[0] == 'M');
        EXPECT_EQ(got.has("Main_Mission_Index"), String(r.index)[0] == 'K');
        // S0, S1 and S2 are documents without a map. They must lack the map keys altogether, so
        // there is nothing further to compare.
        if (!r.mission_type) {
            for (const char* key : MAP_KEYS) EXPECT_FALSE(got.has(key)) << key;
            continue;
        }
        EXPECT_EQ(got.get("Mission_Type"), Variant(r.mission_type));
        EXPECT_EQ(got.get("Map_Area"), Variant(r.area));
        EXPECT_EQ(got.get("Total_Map_Length"), Variant(r.length));
        EXPECT_EQ(got.get("Min_Threat_Level"), Variant(r.min_threat_level));
        EXPECT_EQ(got.get("Start_Map_Path"), Variant(r.start_map));
        const bool special = got.get("Has_Special_Map").as_bool();
        // A special map list has three entries for each unit of length: N4 with length 1 has 3, K0
        // with length 2 has 6. Without special maps the list must be present but empty, as in N7.
        EXPECT_EQ(got.get("Map_Path_List").as_array().size(), special ? r.length * 3 : 0);
        // S3 and S4 do have maps but carry no enemy keys, so this check goes by the intelligence
        // type and not by whether there is a map.
        EXPECT_EQ(got.has("Enemy_CF_Index"), r.intelligence_type != String("Sundries"));
        if (got.has("Enemy_CF_Index")) {
            EXPECT_EQ(got.get("Enemy_CF_Index"), Variant(""));
            EXPECT_EQ(got.get("Enemy_List"), Variant(Array()));
        }
    }
}

TEST_F(MissionCatalogue, TheTemplatesCarryOnlyTheirOwnKeys) {
    const char* const areas[] = {"Jungle", "Factory", "City", "Mountain"};
    const char* const starts[] = {"Maps/Map_Start", "Maps/Map_Start_02", "Maps/Map_Start_03", "Maps/Map_Start_04"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(TEMPLATES[i]);
        const Dictionary t = named(TEMPLATES[i]);
        // The exact key list, in order. It already rules out the lacking keys, but the loop after
        // it names the offending one when something slips in.
        EXPECT_EQ(t.keys(), (Array{"Intelligence_Type", "Title", "Map_Area", "Mission_Type", "Mission_Name",
                                   "Total_Map_Length", "Start_Map_Path", "Has_Special_Map", "Special_Map_Path_List",
                                   "Intelligence_Icon"}));
        for (const char* key : TEMPLATE_LACKS) EXPECT_FALSE(t.has(key)) << key;
        EXPECT_EQ(t.get("Title"), Variant(cat("K_M_", areas[i], "_Intelligence_Gathering")));
        EXPECT_EQ(t.get("Map_Area"), Variant(areas[i]));
        EXPECT_EQ(t.get("Start_Map_Path"), Variant(starts[i]));
        EXPECT_EQ(t.get("Mission_Type"), Variant("Intelligence_Gather"));
        EXPECT_EQ(t.get("Intelligence_Icon"), Variant(ORDINARY));
        // A template must not be reachable through the index, where it would pass for a playable
        // mission.
        for (const Variant& r : catalogue().All_Intelligence_Data.values())
            EXPECT_FALSE(r.as_dictionary().same_ref(t));
    }
}

TEST_F(MissionCatalogue, SpotChecksOfTheBricksTheTitlesAndTheLists) {
    const String jack = "Maps/Main_Missions/Wolf_Jack/";
    // With three entries per unit of length, K0 has "0" three times for the first unit and its own
    // three maps for the second. N3 below is the other way round.
    EXPECT_EQ(row("K0").get("Map_Path_List"),
              Variant(Array{"0", "0", "0", jack + "Map_Piece_Jungle01", jack + "Map_Piece_Jungle02",
                            jack + "Map_Piece_Jungle03"}));
    EXPECT_EQ(row("K0").get("Main_Mission_Index"), Variant("M0"));
    EXPECT_EQ(row("K4").get("Main_Mission_Index"), Variant("M1"));
    EXPECT_EQ(row("K5").get("Map_Path_List").as_array().back(), Variant(jack + "Map_Piece_City03"));
    const String giant = "Maps/Side_Missions/Jungle/Stone_Giant/";
    EXPECT_EQ(row("N3").get("Map_Path_List"),
              Variant(Array{giant + "Map_Stone_Giant_02", giant + "Map_Stone_Giant_03", giant + "Map_Stone_Giant_01",
                            "0", "0", "0"}));
    EXPECT_EQ(row("N3").get("Has_Special_Map"), Variant(true));
    EXPECT_EQ(row("N7").get("Has_Special_Map"), Variant(false));

    // Collecting the titles in sets shows sharing: the four destroy missions must leave one title,
    // the four rescue missions four different ones.
    std::set<String> destroy_titles, rescue_titles;
    for (const char* n : {"N7", "N8", "N9", "N10"}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(row(n).get("Treasure_Mode"), Variant("E"));
        EXPECT_EQ(row(n).get("Beast_Card_Basic"), Variant(1));
        EXPECT_EQ(row(n).get("Threat_level_Increments"), Variant(-3));
        destroy_titles.insert(row(n).get("Title").as_string());
    }
    for (const char* n : {"N11", "N12", "N13", "N14"}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(row(n).get("Treasure_Mode"), Variant("C"));
        // These two keys are set on the destroy missions and must be absent here, not zero,
        // because readers test for them with has.
        EXPECT_FALSE(row(n).has("Beast_Card_Basic"));
        EXPECT_FALSE(row(n).has("Threat_level_Increments"));
        rescue_titles.insert(row(n).get("Title").as_string());
    }
    EXPECT_EQ(destroy_titles, (std::set<String>{"K_M_Destroy_Mission_01"}));
    EXPECT_EQ(rescue_titles.size(), 4u);
    // Rows of several kinds that state no treasure mode must leave the key out.
    for (const char* n : {"N3", "N6", "K0", "M0", "S3"}) EXPECT_FALSE(row(n).has("Treasure_Mode")) << n;

    // The links run both ways: M0 lists K0 to K2 and K0 names M0, while M1 lists K3 to K5 and K4
    // names M1. A change on one side needs the same change on the other.
    EXPECT_EQ(row("M0").get("Intelligence_List"), Variant(Array{"K0", "K1", "K2"}));
    EXPECT_EQ(row("M1").get("Intelligence_List"), Variant(Array{"K3", "K4", "K5"}));
    EXPECT_EQ(row("S3").get("Executable"), Variant(true));
    EXPECT_EQ(row("S4").get("Executable"), Variant(true));
    EXPECT_EQ(row("S0").get("Executable"), Variant(false));
    Array sundry_indexes;
    for (const Variant& r : catalogue().All_Sundries) sundry_indexes.push_back(r.as_dictionary().get("Index"));
    EXPECT_EQ(sundry_indexes, (Array{"S0", "S1", "S2"}));
    // After initialisation the game data's All_Sundries holds index strings, while the catalogue's
    // list of the same name holds the rows themselves.
    game_data().initialize_game_data();
    EXPECT_EQ(game_data().All_Sundries, (Array{"S0", "S1", "S2"}));
    EXPECT_EQ(row("S3").get("Mission_Introduction"), Variant("K_M_Football_Game_Inf"));
    EXPECT_EQ(row("N4").get("Mission_Name"), Variant("K_M_Jungle_Defense"));
    EXPECT_EQ(row("N3").get("Intelligence_Photos_2_Path"),
              Variant("Picture/UI/Intelligence_Photos/Intelligence_Photo_Treasure_Box_StoneGiant.png"));
}

TEST_F(MissionCatalogue, TheListsAndNamedRowsAreTheIndexRowsThemselves) {
    struct List {
        const char* member;
        std::vector<const char*> indexes;
    };
    // All_Main_Mission holds just M1. M0 is in the index but must stay out of this list.
    const List lists[] = {
        {"All_Mission",
         {"N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "N10", "N11", "N12", "N13", "N14"}},
        {"All_Sundries", {"S0", "S1", "S2"}},
        {"All_Key_Intelligence", {"K0", "K1", "K2", "K3", "K4", "K5"}},
        {"All_Main_Mission", {"M1"}},
    };
    for (const List& l : lists) {
        SCOPED_TRACE(l.member);
        const Array got = catalogue().get(l.member).as_array();
        // Fatal, since the loop below indexes the array by the expected length.
        ASSERT_EQ(got.size(), int64_t(l.indexes.size()));
        for (size_t i = 0; i < l.indexes.size(); ++i)
            EXPECT_TRUE(got[int64_t(i)].as_dictionary().same_ref(row(l.indexes[i]))) << l.indexes[i];
        // By name the lists are constants.
        log().clear();
        // Setting a list by name must be refused, so that a script can't swap out a pool that
        // other code reads.
        EXPECT_FALSE(catalogue().set(l.member, Array()));
    }
    EXPECT_TRUE(catalogue().All_Mission[3].as_dictionary().same_ref(row("N3")));
    EXPECT_TRUE(catalogue().Main_Mission_Wolf_Jack_2.same_ref(catalogue().All_Main_Mission[0].as_dictionary()));
}

TEST_F(MissionCatalogue, RecordsAndTemplatesAreCopiesThatLeaveTheCatalogueAlone) {
    // A deep copy, so this baseline can't change along with the row if an edit below did leak
    // through.
    const Dictionary before = row("N3").duplicate(true);
    Variant record = catalogue().get_record("N3");
    ASSERT_TRUE(record.is<Dictionary>());
    Dictionary& copy = record.get<Dictionary>();
    EXPECT_FALSE(copy.same_ref(row("N3")));
    copy.set("Threat_Level", 4);
    copy.set("Title", "K_Changed");
    // The nested array is the telling case: a shallow copy would still share it with the
    // catalogue, and this push would then show up in N3.
    copy.get("Map_Path_List").as_array().push_back("Maps/Elsewhere");
    EXPECT_EQ(row("N3"), before);

    // A gathering mission chosen twice starts both times from the template.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Variant t = catalogue().get_template("Factory");
        // If the first round had changed the template itself, the second would start with length 2
        // and an is_Night key.
        ASSERT_TRUE(t.is<Dictionary>());
        Dictionary& gather = t.get<Dictionary>();
        EXPECT_EQ(gather.get("Total_Map_Length"), Variant(0));
        EXPECT_FALSE(gather.has("is_Night"));
        gather.set("Total_Map_Length", 2);
        gather.set("is_Night", true);
        gather.get("Special_Map_Path_List").as_array().push_back("x");
    }
    EXPECT_TRUE(catalogue().Intelligence_Gather_Factory.get("Special_Map_Path_List").as_array().empty());
    EXPECT_TRUE(catalogue().get_template("Mountain").as_dictionary().get("Map_Area") == Variant("Mountain"));

    // A direct write to a shared row is refused.
    Dictionary shared = row("N1");
    // The local Dictionary refers to the shared row, so this write aims at the catalogue itself.
    // The row is read-only, and the title has to stay as it was.
    shared.set("Title", "K_Changed");
    EXPECT_EQ(row("N1").get("Title"), Variant("K_M_Herb_Gather"));
}

TEST_F(MissionCatalogue, AMissingIndexOrAreaGivesNilWithItsLogLine) {
    log().clear();
    EXPECT_TRUE(catalogue().get_record("N99").is_nil());
    // The log line says that the mission can't be found and gives the index asked for.
    EXPECT_TRUE(log().contains("找不到当前任务此任务信息 N99"));
    EXPECT_TRUE(catalogue().get_record("").is_nil());
    // The area is spelt "Mountain" in records, so the plural must find no template.
    EXPECT_TRUE(catalogue().get_template("Mountains").is_nil());
    // The same function called by name must give an equal record.
    EXPECT_TRUE(catalogue().call("get_record", Array{"K2"}).as_dictionary() == row("K2"));
}

// optional_record_key gives nil both for a missing key and for one of the wrong type, but logs
// only the second, since a missing optional key is normal.
TEST_F(MissionCatalogue, AnOptionalKeyOfTheWrongTypeCountsAsAbsent) {
    Dictionary record = row("N7").duplicate(true);
    // The text "1" stands where a whole number is expected. It must not be converted but must
    // count as absent.
    record.set("Beast_Card_Basic", "1");
    record.set("Enemy_List", Array{"Enemy_Ninja_Cat"});
    struct Case {
        const char* key;
        Variant::Type type;
        Variant expected;
        bool logged;
    } cases[] = {
        {"Treasure_Mode", Variant::STRING, "E", false},
        {"Threat_level_Increments", Variant::INT, -3, false},
        {"Enemy_List", Variant::ARRAY, Array{"Enemy_Ninja_Cat"}, false},
        {"Beast_Card_Basic", Variant::INT, Variant(), true},
        {"Min_Threat_Level", Variant::STRING, Variant(), true},
        {"Hotel_Cover", Variant::BOOL, Variant(), false},
    };
    // Min_Threat_Level goes wrong the other way round: the record holds a number and the caller
    // asks for text. Hotel_Cover isn't in the record, so it gives nil without a log line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        log().clear();
        EXPECT_EQ(optional_record_key(record, c.key, c.type), c.expected);
        EXPECT_EQ(log().contains("任务信息的可选项类型不符"), c.logged);
    }
}

TEST_F(MissionCatalogue, AreaFunctionsReadRecordsOneWay) {
    using A = Global::Map_Areas;
    // Four different levels, so that a mix-up between areas would show in the result.
    game_data().Jungle_Threat_Level = 2;
    game_data().Factory_Threat_Level = 3;
    game_data().City_Threat_Level = 4;
    game_data().Mountains_Threat_Level = 7;
    // Unknown text falls back to Jungle for the area and its label but to 0 for the threat level,
    // not to Jungle's 2. The record says "Mountain" while the enumeration says Mountains, and the
    // enumeration's spelling is refused as well.
    struct Case {
        Variant text;
        A area;
        const char* label;
        int level;
        bool logged;
    } cases[] = {
        {"Jungle", A::Jungle, "K_Jungle", 2, false},     {"Factory", A::Factory, "K_Factory", 3, false},
        {"City", A::City, "K_City", 4, false},           {"Mountain", A::Mountains, "K_Mountains", 7, false},
        {"Moon", A::Jungle, "K_Jungle", 0, true},        {"Mountains", A::Jungle, "K_Jungle", 0, true},
        {Variant(3), A::Jungle, "K_Jungle", 0, true},    {Variant(), A::Jungle, "K_Jungle", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.as_string());
        log().clear();
        EXPECT_EQ(area_from_record(c.text), c.area);
        EXPECT_EQ(area_label_key(c.text), c.label);
        EXPECT_EQ(area_threat_level(c.text), c.level);
        // is_record_area must agree with the log: a text is valid exactly when the readers above
        // had nothing to report.
        EXPECT_EQ(is_record_area(c.text), !c.logged);
        EXPECT_EQ(log().contains("未知的任务区域"), c.logged);
    }
}

TEST_F(MissionCatalogue, EveryTextHasBothTranslationsAndEveryPictureIsMade) {
    std::vector<Dictionary> all;
    for (const Variant& r : catalogue().All_Intelligence_Data.values()) all.push_back(r.as_dictionary());
    for (const char* t : TEMPLATES) all.push_back(named(t));
    TranslationServer& ts = TranslationServer::get();
    // Cleared before the translations are used, so that the check for duplicate keys at the end
    // covers just the lookups made here.
    log().clear();
    for (const Dictionary& r : all) {
        SCOPED_TRACE(r.get("Title").as_string());
        for (const char* key : {"Title", "Mission_Introduction", "Influence"}) {
            if (!r.has(key)) continue;
            for (const char* locale : {"zh", "en"}) {
                ts.set_locale(locale);
                // A key without a translation comes back unchanged, so a result that differs from
                // the key proves that the locale has a text for it.
                EXPECT_NE(ts.tr(r.get(key).as_string()), r.get(key).as_string()) << key << " in " << locale;
            }
        }
        for (const char* key : {"Intelligence_Icon", "Intelligence_Photos_1_Path", "Intelligence_Photos_2_Path"}) {
            if (!r.has(key)) continue;
            const Result<std::filesystem::path> file = content_path(r.get(key).as_string());
            // Fatal, because file.value has no meaning if the path was refused.
            ASSERT_TRUE(file.ok()) << key;
            EXPECT_TRUE(file_exists(file.value)) << r.get(key).as_string();
        }
    }
    // The translation server is shared by the whole program, so the locale is put back to Chinese
    // for whatever runs next.
    ts.set_locale("zh");
    EXPECT_FALSE(log().contains("翻译键重复"));
}

// ---- content packs ----

Dictionary pack_row(const char* index) {
    // The smallest row that the pack tests rely on being accepted. It has no Mission_Name,
    // Min_Threat_Level, Has_Special_Map or icon, so those are not required of a pack.
    return Dictionary{{"Index", index},
                      {"Intelligence_Type", "Normal"},
                      {"Title", "K_M_Pack"},
                      {"Map_Area", "Jungle"},
                      {"Mission_Type", "Normal"},
                      {"Total_Map_Length", 1},
                      {"Start_Map_Path", "Maps/Map_Base"},
                      {"Map_Path_List", Array{"0", "0", "0"}}};
}

TEST_F(MissionCatalogue, AContentPackRowReplacesItsIndexAsACopy) {
    Dictionary pack = pack_row("N3");
    global().add_DLC("pack", pack);
    const Variant record = catalogue().get_record("N3");
    ASSERT_TRUE(record.is<Dictionary>());
    EXPECT_EQ(record.as_dictionary(), pack);
    // Still 28, because the pack row stands in for N3 when a record is asked for and adds no entry
    // to the index.
    EXPECT_EQ(catalogue().All_Intelligence_Data.keys().size(), 28);

    // The pack's author keeps the original dictionary. Changing it and its nested array afterwards
    // must reach neither the records handed out nor the entry in DLC_List.
    pack.set("Title", "K_Changed");
    pack.get("Map_Path_List").as_array().push_back("Maps/Elsewhere");
    EXPECT_EQ(catalogue().get_record("N3").as_dictionary().get("Title"), Variant("K_M_Pack"));
    EXPECT_EQ(catalogue().get_record("N3").as_dictionary().get("Map_Path_List").as_array().size(), 3);
    EXPECT_EQ(global().DLC_List.get("pack").as_dictionary().get("Mission").as_dictionary().get("Title"),
              Variant("K_M_Pack"));
    // The named row and the pool keep the catalogue's own row.
    EXPECT_EQ(catalogue().Stone_Giant_Relic.get("Title"), Variant("K_M_Stone_Giant_Relic"));
}

TEST_F(MissionCatalogue, AMalformedPackRowIsRefusedAndFilesNothing) {
    // Each case spoils one key of an otherwise good row. A nil value means that the key is
    // removed, not that it is set to nil.
    struct Case {
        const char* what;
        const char* key;
        Variant value;
    } cases[] = {
        {"no title", "Title", Variant()},
        {"title not a text", "Title", Variant(7)},
        {"no intelligence type", "Intelligence_Type", Variant()},
        {"area not a text", "Map_Area", Variant(Array{"Jungle"})},
        {"no start map", "Start_Map_Path", Variant()},
        {"unregistered start map", "Start_Map_Path", Variant("Maps/Nowhere")},
    };
    const Dictionary before = catalogue().All_Intelligence_Data.duplicate(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so one spoiled key doesn't carry over into the next.
        Dictionary bad = pack_row("N3");
        if (c.value.is_nil())
            bad.erase(c.key);
        else
            bad.set(c.key, c.value);
        log().clear();
        global().add_DLC("bad pack", bad);
        EXPECT_TRUE(log().contains("任务数据无效"));
        // The log must name the pack, so that the reader can tell which one was refused.
        EXPECT_TRUE(log().contains("bad pack"));
        // A refused pack must leave no trace: no entry in DLC_List and a catalogue equal to the
        // copy taken before.
        EXPECT_FALSE(global().DLC_List.has("bad pack"));
        EXPECT_EQ(catalogue().All_Intelligence_Data, before);
    }
    log().clear();
    // Without an index there is no row to replace, so this case has its own log line, which says
    // that the pack's mission wasn't registered.
    global().add_DLC("no index", Dictionary{{"Title", "K_X"}});
    EXPECT_TRUE(log().contains("内容包的任务缺少编号，未注册：no index"));
    EXPECT_FALSE(global().DLC_List.has("no index"));
}

}  // namespace
}  // namespace ff::game::test
