/*
 * Expands a compact table of mission rows into the dictionaries that the game's screens read, and
 * interprets the area text those records carry. Small builder functions fill plain structs,
 * mission_table keeps them, and build_catalogue turns each into a read-only dictionary filed by
 * index. The class's named members and lists are then looked up from that index while the object
 * is being constructed, so the index has to be built first. Readers who need to change a record go
 * through get_record or get_template, which copy. The area functions at the end all work from one
 * table that ties the record text to its enum value, label and threat field.
 */
#include "game/GameData/Mission_Data.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "game/Game_Data/Game_Data.h"

#include <optional>
#include <vector>

namespace ff::game {

FF_IMPLEMENT_CLASS(Mission_Data)

namespace {

constexpr const char* UI_ICON_FOLDER = "Picture/UI/Intelligence_UI/";
constexpr const char* PHOTO_FOLDER = "Picture/UI/Intelligence_Photos/Intelligence_Photo_";
constexpr const char* ORDINARY_ICON = "Picture/Props/Resources/Intelligence.png";
constexpr const char* WOLF_JACK = "Maps/Main_Missions/Wolf_Jack/";
constexpr const char* STONE_GIANT = "Maps/Side_Missions/Jungle/Stone_Giant/";
// Sits in Map_Path_List among real scene paths, so whoever walks that list has to tell this text
// from a path.
constexpr const char* RANDOM_BRICK = "0";

// One row as the catalogue gives it. A key the row does not carry stays out
// of it: readers test with has, and the documents S0 to S2 carry no map keys.
struct Mission_Row_Data {
    String index;
    String intelligence_type;
    String title;
    String introduction;
    String icon;  // empty: the ordinary intelligence picture
    // The photos have defaults so that a builder sets only what differs: the rescue rows keep
    // both, the relic row changes just the second.
    String photo_1 = "Jungle_01";
    String photo_2 = "Treasure_Box_01";
    String mission_name;  // empty: none
    String influence;     // empty: none
    String area;          // empty: a document, with no map keys at all
    String mission_type;
    // Zero is written out like any other length: the gathering, destroy and rescue rows carry
    // Total_Map_Length 0.
    int length = 0;
    int min_threat_level = 0;
    String start_map;
    std::vector<String> bricks;        // Map_Path_List; empty: Has_Special_Map false
    std::vector<String> intelligence;  // main rows: their key missions
    String main_mission;               // key rows: Main_Mission_Index
    String treasure_mode;
    // These three are optional because 0 and false are real values: a document's false must still
    // reach its dictionary, while an unset field must leave no key.
    std::optional<int> beast_card_basic;
    std::optional<int> threat_level_increments;
    std::optional<bool> executable;
};

// "Intelligence_Main" becomes "Picture/UI/Intelligence_UI/Intelligence_Main.png".
String ui_icon(const char* name) { return cat(UI_ICON_FOLDER, name, ".png"); }

// Leaves area empty, so a row built from this alone gets no map keys; a builder for a playable
// mission has to set the area itself.
Mission_Row_Data base_row(const char* index, const char* type, const String& title, const String& introduction,
                  const String& icon = "") {
    Mission_Row_Data s;
    s.index = index;
    s.intelligence_type = type;
    s.title = title;
    s.introduction = introduction;
    s.icon = icon;
    return s;
}

// The first room of an area's brick-built missions.
String area_start_map(const String& area) {
    // Jungle has no test of its own: it takes the last return, as would any text not named here,
    // and nothing is logged.
    if (area == "Factory") return "Maps/Map_Start_02";
    if (area == "City") return "Maps/Map_Start_03";
    if (area == "Mountain") return "Maps/Map_Start_04";
    return "Maps/Map_Start";
}

// The two main rows share photo, mission name and battle map; only index, title, introduction and
// key list tell them apart. No bricks are set, so Has_Special_Map comes out false.
Mission_Row_Data main_row(const char* index, const char* title, std::vector<String> keys) {
    Mission_Row_Data s = base_row(index, "Main", title, cat(title, "_Int"), ui_icon("Intelligence_Main"));
    s.photo_1 = "GreyWolf_Jack";
    s.mission_name = "Wolf_Jack";
    s.area = "Mountain";
    s.mission_type = "Final";
    s.length = 1;
    s.start_map = cat(WOLF_JACK, "Map_GreyWolf_Jack_Battle");
    s.intelligence = std::move(keys);
    return s;
}

// Room 1 three random bricks, room 2 the area's three map-piece bricks.
Mission_Row_Data key_row(const char* index, const char* area, int min_threat_level, const char* main_mission) {
    // "City" gives the title "K_M_Map_Piece_City" and the introduction "K_M_Map_Piece_City_Int".
    const String title = cat("K_M_Map_Piece_", area);
    Mission_Row_Data s = base_row(index, "Key", title, cat(title, "_Int"), ui_icon("Intelligence_Main"));
    s.mission_name = cat("Map_Piece_", area);
    s.influence = "K_M_Map_Piece_Inf";
    s.area = area;
    s.mission_type = "Key";
    s.length = 2;
    s.min_threat_level = min_threat_level;
    s.start_map = area_start_map(area);
    s.bricks = {RANDOM_BRICK, RANDOM_BRICK, RANDOM_BRICK};
    // A literal zero precedes the number, so for Jungle the paths end in Map_Piece_Jungle01, 02
    // and 03. With the random entries before them the list holds six bricks for a length of 2.
    for (int n = 1; n <= 3; ++n) s.bricks.push_back(cat(WOLF_JACK, "Map_Piece_", area, "0", n));
    // The link is kept on both sides: K0 names M0 here, and M0 lists K0 in its own keys. Change
    // one and the other must follow.
    s.main_mission = main_mission;
    return s;
}

// Common ground for all the N rows; their builders call this first and then overwrite what
// differs, so assignments made after the call win. The icon stays empty, which make_row later
// turns into the ordinary picture.
Mission_Row_Data normal_row(const char* index, const String& title, const String& introduction, const String& area) {
    Mission_Row_Data s = base_row(index, "Normal", title, introduction);
    s.area = area;
    s.mission_type = "Normal";
    s.start_map = area_start_map(area);
    return s;
}

Mission_Row_Data gathering_row(const char* index, const char* good, const char* area, const char* photo_1,
                           const char* photo_2) {
    // "Alloy" yields the title "K_M_Alloy_Gather", the influence "K_M_Alloy_Gather_Inf" and the
    // mission name "Alloy_Mission_01".
    const String title = cat("K_M_", good, "_Gather");
    Mission_Row_Data s = normal_row(index, title, cat(title, "_Int"), area);
    // The temporary string lives until the whole statement ends, so the pointer from c_str stays
    // valid while ui_icon reads it.
    s.icon = ui_icon(cat("Intelligence_", good).c_str());
    s.photo_1 = photo_1;
    s.photo_2 = photo_2;
    s.mission_name = cat(good, "_Mission_01");
    s.influence = cat(title, "_Inf");
    // Replaces the "Normal" that normal_row set; the area and its start map are kept.
    s.mission_type = "Resoures_Gather";
    return s;
}

Mission_Row_Data relic_row() {
    Mission_Row_Data s = normal_row("N3", "K_M_Stone_Giant_Relic", "K_M_Stone_Giant_Relic_Int", "Jungle");
    s.photo_2 = "Treasure_Box_StoneGiant";
    s.mission_name = "Stone_Giant_Relic";
    s.influence = "K_M_Stone_Giant_Relic_Inf";
    s.length = 2;
    s.min_threat_level = 8;
    // The fixed bricks come first here and the random ones after, the reverse of key_row. The list
    // reads 02, 03, 01, then three random entries, and that order is preserved into Map_Path_List.
    for (const char* n : {"02", "03", "01"}) s.bricks.push_back(cat(STONE_GIANT, "Map_Stone_Giant_", n));
    for (int n = 0; n < 3; ++n) s.bricks.push_back(RANDOM_BRICK);
    return s;
}

// A whole map of its own, held for one room.
Mission_Row_Data defense_row(const char* index, const char* area) {
    const String title = cat("K_M_", area, "_Defense");
    Mission_Row_Data s = normal_row(index, title, "K_M_Defense_Int", area);
    s.mission_name = title;
    s.influence = "K_M_Defense_Inf";
    s.length = 1;
    s.min_threat_level = 5;
    // Overrides the area's usual first room. For Jungle the path is
    // "Maps/Map_Jungle/Jungle_Defense_Maps/Jungle_Defense_Maps_1"; with no bricks added,
    // Has_Special_Map stays false.
    s.start_map = cat("Maps/Map_", area, "/", area, "_Defense_Maps/", area, "_Defense_Maps_1");
    return s;
}

// All four share the first title; success lowers their area's threat.
Mission_Row_Data destroy_row(const char* index, int n, const char* area) {
    Mission_Row_Data s = normal_row(index, "K_M_Destroy_Mission_01", "K_M_Destroy_Mission_Int", area);
    // With title and introduction shared, the number appears only in the mission name: N8 is
    // "Destroy_Mission_02".
    s.mission_name = cat("Destroy_Mission_0", n);
    s.influence = "K_M_Destroy_Mission_Inf";
    s.treasure_mode = "E";
    // Of the rows in the table, only the destroy rows carry this value and the threat change
    // below; every other row lacks both keys.
    s.beast_card_basic = 1;
    s.threat_level_increments = -3;
    return s;
}

Mission_Row_Data rescue_row(const char* index, int n, const char* area) {
    // Unlike the destroy rows, each rescue row has its own numbered title, while introduction and
    // influence are common to all four.
    Mission_Row_Data s = normal_row(index, cat("K_M_Rescue_Hostages_0", n), "K_M_Rescue_Hostages_Int", area);
    s.mission_name = cat("Rescue_Hostages_0", n);
    s.influence = "K_M_Rescue_Hostages_Inf";
    s.treasure_mode = "C";
    return s;
}

// A collectible document: read in the dossier, never flown.
Mission_Row_Data document_row(const char* index, int n) {
    const String title = cat("K_Sundries_0", n);
    // Built on base_row rather than normal_row so that the area stays empty; giving a document an
    // area would make put_map_keys fill in a start map and length.
    Mission_Row_Data s = base_row(index, "Sundries", title, cat(title, "_Int"), ui_icon("Intelligence_Sundries"));
    s.photo_2 = "Factory_01";
    s.executable = false;
    return s;
}

// Shares the type "Sundries" with the documents, so the type alone does not separate the two. The
// area brings in the map keys, and Executable is true here but false for a document.
Mission_Row_Data side_game_row(const char* index, const char* name, const char* map) {
    const String title = cat("K_M_", name);
    Mission_Row_Data s = base_row(index, "Sundries", title, cat(title, "_Inf"), ui_icon("Intelligence_Sundries"));
    s.photo_2 = "Football";
    s.mission_name = name;
    s.area = "City";
    s.mission_type = "Sundries";
    s.length = 1;
    s.start_map = cat("Maps/Side_Missions/", name, "/", map);
    s.executable = true;
    return s;
}

const std::vector<Mission_Row_Data>& mission_table() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. The order here becomes the catalogue order, and each index must be unique
    // because rows are filed under it. The class's named members and lists refer to these indexes
    // as literal text, so renumbering a row means changing them too.
    static const std::vector<Mission_Row_Data> table = {
        main_row("M0", "K_M_The_Wolf_Jack", {"K0", "K1", "K2"}),
        main_row("M1", "K_M_The_Wolf_Jack_2", {"K3", "K4", "K5"}),
        key_row("K0", "Jungle", 12, "M0"),
        key_row("K1", "Factory", 14, "M0"),
        key_row("K2", "City", 16, "M0"),
        key_row("K3", "Jungle", 12, "M1"),
        key_row("K4", "Factory", 14, "M1"),
        key_row("K5", "City", 16, "M1"),
        gathering_row("N0", "Alloy", "Factory", "Factory_01", "Treasure_Box_02"),
        gathering_row("N1", "Herb", "Jungle", "Jungle_01", "Treasure_Box_01"),
        gathering_row("N2", "Chip", "City", "Jungle_01", "Treasure_Box_01"),
        relic_row(),
        defense_row("N4", "Jungle"),
        defense_row("N5", "Factory"),
        defense_row("N6", "Mountain"),
        destroy_row("N7", 1, "Jungle"),
        destroy_row("N8", 2, "Factory"),
        destroy_row("N9", 3, "City"),
        destroy_row("N10", 4, "Mountain"),
        rescue_row("N11", 1, "Jungle"),
        rescue_row("N12", 2, "Factory"),
        rescue_row("N13", 3, "City"),
        rescue_row("N14", 4, "Mountain"),
        document_row("S0", 1),
        document_row("S1", 2),
        document_row("S2", 3),
        side_game_row("S3", "Football_Game", "Map_City_Football_Start"),
        side_game_row("S4", "Basketball_Game", "Map_City_Basketball_Start"),
    };
    return table;
}

Array texts(const std::vector<String>& items) {
    Array out;
    for (const String& item : items) out.push_back(item);
    return out;
}

// Runs only for rows with an area. Strings and numbers are written even when empty or zero, so a
// reader may rely on these keys once Map_Area is present, apart from the conditional ones below.
void put_map_keys(Dictionary& row, const Mission_Row_Data& s) {
    row.set("Map_Area", s.area);
    row.set("Mission_Type", s.mission_type);
    row.set("Total_Map_Length", s.length);
    row.set("Min_Threat_Level", s.min_threat_level);
    // The two side games reach this point as well and get neither enemy key, so readers must test
    // for the keys on a Sundries row.
    if (s.intelligence_type != "Sundries") {
        // Nothing fixed: the card draws its feature and kinds when it is made.
        row.set("Enemy_CF_Index", "");
        row.set("Enemy_List", Array());
    }
    if (!s.intelligence.empty()) row.set("Intelligence_List", texts(s.intelligence));
    if (!s.main_mission.empty()) row.set("Main_Mission_Index", s.main_mission);
    row.set("Start_Map_Path", s.start_map);
    // Derived from the brick list so that the flag and the list cannot disagree. A row without
    // bricks still gets Map_Path_List, as an empty array.
    row.set("Has_Special_Map", !s.bricks.empty());
    row.set("Map_Path_List", texts(s.bricks));
}

void put_optional_keys(Dictionary& row, const Mission_Row_Data& s) {
    if (!s.influence.empty()) row.set("Influence", s.influence);
    // Tests whether a value was set, not whether it is true: S0 gets Executable false, S3 gets
    // true, and N0 gets no key.
    if (s.executable) row.set("Executable", *s.executable);
    if (!s.treasure_mode.empty()) row.set("Treasure_Mode", s.treasure_mode);
    if (s.beast_card_basic) row.set("Beast_Card_Basic", *s.beast_card_basic);
    if (s.threat_level_increments) row.set("Threat_level_Increments", *s.threat_level_increments);
}

Dictionary make_row(const Mission_Row_Data& s) {
    Dictionary row;
    row.set("Intelligence_Type", s.intelligence_type);
    row.set("Title", s.title);
    row.set("Index", s.index);
    if (!s.mission_name.empty()) row.set("Mission_Name", s.mission_name);
    // An empty area is the single switch between a document and a mission with a map; S0 to S2
    // skip the whole group here.
    if (!s.area.empty()) put_map_keys(row, s);
    row.set("Intelligence_Icon", s.icon.empty() ? String(ORDINARY_ICON) : s.icon);
    // "Jungle_01" becomes "Picture/UI/Intelligence_Photos/Intelligence_Photo_Jungle_01.png".
    row.set("Intelligence_Photos_1_Path", cat(PHOTO_FOLDER, s.photo_1, ".png"));
    row.set("Intelligence_Photos_2_Path", cat(PHOTO_FOLDER, s.photo_2, ".png"));
    row.set("Mission_Introduction", s.introduction);
    put_optional_keys(row, s);
    return row;
}

// ---- areas ----

struct Area_Row {
    const char* record;  // as records write it
    Global::Map_Areas area;
    const char* label;
    // A pointer to a member names the field without needing a GameData object, so the table can be
    // constant while area_threat_level still reads the current value.
    int GameData::*threat_level;
};
// Jungle must stay first, because area_or_jungle falls back to entry 0. The record text is
// "Mountain" while the enum value, label and threat field use the plural, so none of them can be
// derived from the text.
constexpr Area_Row AREAS[] = {
    {"Jungle", Global::Jungle, "K_Jungle", &GameData::Jungle_Threat_Level},
    {"Factory", Global::Factory, "K_Factory", &GameData::Factory_Threat_Level},
    {"City", Global::City, "K_City", &GameData::City_Threat_Level},
    {"Mountain", Global::Mountains, "K_Mountains", &GameData::Mountains_Threat_Level},
};

// Gives the warnings something printable for any variant: a value that is not a string is shown by
// its type name.
String shown(const Variant& text) { return text.is<String>() ? text.get<String>() : String(text.type_name()); }

// Returns null without logging, which lets is_record_area ask quietly and leaves each other caller
// to choose its own fallback and warning.
const Area_Row* find_area(const Variant& text) {
    for (const Area_Row& a : AREAS)
        if (text == Variant(a.record)) return &a;
    return nullptr;
}

// The room assembly's own fallback for a record it cannot place.
const Area_Row& area_or_jungle(const Variant& text) {
    if (const Area_Row* a = find_area(text)) return *a;
    log_warning(cat("未知的任务区域，按丛林处理：", shown(text)));
    return AREAS[0];
}

}  // namespace

// ---- the catalogue ----

void Mission_Data::bind(ClassInfo& c) {
    c.property("All_Intelligence_Data", &Mission_Data::All_Intelligence_Data);
    // One loop can register these because they all have the same member type, const Dictionary. A
    // new named row needs both a member in the class and an entry here before it can be reached by
    // property name.
    static const std::pair<const char*, const Dictionary Mission_Data::*> NAMED[] = {
        {"Main_Mission_Wolf_Jack", &Mission_Data::Main_Mission_Wolf_Jack},
        {"Main_Mission_Wolf_Jack_2", &Mission_Data::Main_Mission_Wolf_Jack_2},
        {"Map_Piece_Jungle", &Mission_Data::Map_Piece_Jungle},
        {"Map_Piece_Factory", &Mission_Data::Map_Piece_Factory},
        {"Map_Piece_City", &Mission_Data::Map_Piece_City},
        {"Map_Piece_Jungle_2", &Mission_Data::Map_Piece_Jungle_2},
        {"Map_Piece_Factory_2", &Mission_Data::Map_Piece_Factory_2},
        {"Map_Piece_City_2", &Mission_Data::Map_Piece_City_2},
        {"Alloy_Mission_01", &Mission_Data::Alloy_Mission_01},
        {"Herb_Mission_01", &Mission_Data::Herb_Mission_01},
        {"Chip_Mission_01", &Mission_Data::Chip_Mission_01},
        {"Stone_Giant_Relic", &Mission_Data::Stone_Giant_Relic},
        {"Jungle_Defense_1", &Mission_Data::Jungle_Defense_1},
        {"Factory_Defense_1", &Mission_Data::Factory_Defense_1},
        {"Mountain_Defense_1", &Mission_Data::Mountain_Defense_1},
        {"Destroy_Mission_01", &Mission_Data::Destroy_Mission_01},
        {"Destroy_Mission_02", &Mission_Data::Destroy_Mission_02},
        {"Destroy_Mission_03", &Mission_Data::Destroy_Mission_03},
        {"Destroy_Mission_04", &Mission_Data::Destroy_Mission_04},
        {"Rescue_Hostages_01", &Mission_Data::Rescue_Hostages_01},
        {"Rescue_Hostages_02", &Mission_Data::Rescue_Hostages_02},
        {"Rescue_Hostages_03", &Mission_Data::Rescue_Hostages_03},
        {"Rescue_Hostages_04", &Mission_Data::Rescue_Hostages_04},
        {"Sundries_01", &Mission_Data::Sundries_01},
        {"Sundries_02", &Mission_Data::Sundries_02},
        {"Sundries_03", &Mission_Data::Sundries_03},
        {"Football_Game", &Mission_Data::Football_Game},
        {"Basketball_Game", &Mission_Data::Basketball_Game},
        {"Intelligence_Gather_Jungle", &Mission_Data::Intelligence_Gather_Jungle},
        {"Intelligence_Gather_Factory", &Mission_Data::Intelligence_Gather_Factory},
        {"Intelligence_Gather_City", &Mission_Data::Intelligence_Gather_City},
        {"Intelligence_Gather_Mountain", &Mission_Data::Intelligence_Gather_Mountain},
    };
    for (const auto& [name, member] : NAMED) c.property(name, member);
    c.property("All_Mission", &Mission_Data::All_Mission);
    c.property("All_Sundries", &Mission_Data::All_Sundries);
    c.property("All_Key_Intelligence", &Mission_Data::All_Key_Intelligence);
    c.property("All_Main_Mission", &Mission_Data::All_Main_Mission);
    c.method("get_record", &Mission_Data::get_record, CALL_SCRIPT);
    c.method("get_template", &Mission_Data::get_template, CALL_SCRIPT);
}

Node* Mission_Data::build() { return new Mission_Data(); }

// The body is empty because the in-class initialisers do the work, in declaration order: first the
// index, then the named rows and lists that read it. Declaring All_Intelligence_Data after them
// would make row() use a member not yet constructed.
Mission_Data::Mission_Data() : Node("Mission_Data") {}

// Rows are shared by the index, the named members and the lists, so each is
// read-only; the index stays writable for the content packs.
Dictionary Mission_Data::build_catalogue() {
    Dictionary catalogue;
    for (const Mission_Row_Data& s : mission_table()) {
        Dictionary row = make_row(s);
        // Frozen only once make_row has set the last key, and before filing, so every later holder
        // gets the row already read-only.
        row.make_read_only();
        catalogue.set(s.index, row);
    }
    return catalogue;
}

// Needs nothing from the index, and its result has no Index key, so get_record cannot find it. All
// four templates share one mission name; Map_Area is what get_template tells them apart by.
// "Jungle" gives the title "K_M_Jungle_Intelligence_Gathering" and the start map "Maps/Map_Start".
Dictionary Mission_Data::gathering_template(const char* area) {
    Dictionary row{{"Intelligence_Type", "Normal"},
                   {"Title", cat("K_M_", area, "_Intelligence_Gathering")},
                   {"Map_Area", area},
                   {"Mission_Type", "Intelligence_Gather"},
                   {"Mission_Name", "Intelligence_Gather"},
                   {"Total_Map_Length", 0},
                   {"Start_Map_Path", area_start_map(area)},
                   {"Has_Special_Map", false},
                   {"Special_Map_Path_List", Array()},
                   {"Intelligence_Icon", ORDINARY_ICON}};
    row.make_read_only();
    return row;
}

// Called while the object's members are still being initialised, so it may touch only
// All_Intelligence_Data. It does not log a missing index as get_record does; the literals passed
// in have to match the table.
Dictionary Mission_Data::row(const char* index) const { return All_Intelligence_Data.get(index).as_dictionary(); }

// Keeps the order of the given indexes, so All_Mission runs from N0 to N14.
Array Mission_Data::rows(std::initializer_list<const char*> indexes) const {
    Array out;
    for (const char* index : indexes) out.push_back(row(index));
    return out;
}

Variant Mission_Data::get_record(const String& index) const {
    const Variant* found = All_Intelligence_Data.find(index);
    // The type is checked as well as the presence because the index stays writable, and an entry
    // added later need not be a dictionary.
    if (!found || !found->is<Dictionary>()) {
        log_warning(cat("找不到当前任务此任务信息 ", index));
        return {};
    }
    // The copy has to be deep: a shallow one would still share nested arrays such as Map_Path_List
    // with the catalogue row.
    return found->get<Dictionary>().duplicate(true);
}

Variant Mission_Data::get_template(const String& area) const {
    // Walks pointers to the members, so nothing is copied until an area matches. Unlike
    // area_or_jungle there is no Jungle fallback: unknown text ends in nil.
    for (const Dictionary* t : {&Intelligence_Gather_Jungle, &Intelligence_Gather_Factory, &Intelligence_Gather_City,
                                &Intelligence_Gather_Mountain})
        if (t->get("Map_Area") == Variant(area)) return t->duplicate(true);
    log_warning(cat("找不到该区域的情报搜集任务：", area));
    return {};
}

Variant optional_record_key(const Dictionary& record, const String& key, Variant::Type type) {
    const Variant* value = record.find(key);
    if (!value) return {};
    // The type must match exactly and nothing is converted: a float 1.0 requested as INT is logged
    // and treated as absent.
    if (value->type() == type) return *value;
    log_warning(cat("任务信息的可选项类型不符，按没有处理：", key, "（", value->type_name(), "）"));
    return {};
}

int64_t entry_count(const Dictionary& entry, const String& key) {
    const Variant* value = entry.find(key);
    if (!value) return 0;
    // Only a true integer counts, so a stored 2.0 gives 0 rather than 2.
    if (value->type() == Variant::INT) return value->as_int();
    log_warning(cat("主线任务记录的计数不是整数，按0处理：", key, "（", value->type_name(), "）"));
    return 0;
}

// ---- areas ----

bool is_record_area(const Variant& text) { return find_area(text) != nullptr; }

Global::Map_Areas area_from_record(const Variant& text) { return area_or_jungle(text).area; }

// Takes the label from the same table entry that area_from_record uses, so the two agree even for
// unknown text.
String area_label_key(const Variant& text) { return area_or_jungle(text).label; }

int area_threat_level(const Variant& text) {
    // Uses find_area directly instead of the Jungle fallback, so unknown text does not borrow the
    // Jungle's threat level.
    const Area_Row* a = find_area(text);
    if (!a) {
        log_warning(cat("未知的任务区域，威胁等级按0处理：", shown(text)));
        return 0;
    }
    const GameData* data = GameData::get();
    // Reads the live field on each call, Mountains_Threat_Level for "Mountain", so changes show at
    // once. A missing GameData gives 0 without a warning.
    return data ? data->*(a->threat_level) : 0;
}

}  // namespace ff::game
