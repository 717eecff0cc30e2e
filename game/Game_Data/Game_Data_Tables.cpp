// Constant data of GameData beside the prop catalogue: the map-brick lists
// the map builder draws rooms from, the hotel bar's drinks and the pictures
// of the mission board's intelligence slots.
#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "game/Game_Data/Game_Data.h"

#include <cstdio>

namespace ff::game {
namespace {

// Builds the constant tables of GameData: map brick paths, drink rows, skin rows and three board
// textures. Entries are joined from a folder prefix and a name or number, so the spelling of both
// parts has to match the picture or scene meant. Drink and skin tables are made read-only before
// they are returned, while the brick lists are built once and handed out by const reference.
// drinks_by_name reads the drink members, so those must be set before it is called.
constexpr const char* DRINK_ICON_FOLDER = "Picture/Props/Alcohol/";
constexpr const char* DRINK_BUFF_FOLDER = "Prop/Drug/Alcohol/Buff_Drunk_";
constexpr const char* SKIN_FOLDER = "Picture/Character/DizarorUzez/";
constexpr int64_t SKIN_COUNT = 5;

constexpr const char* INTELLIGENCE_EMPTY = "Picture/UI/Intelligence_UI/Intelligence_Empty.png";
constexpr const char* INTELLIGENCE_NEW = "Picture/UI/Intelligence_UI/Intelligence_New.png";
constexpr const char* INTELLIGENCE_MAIN = "Picture/UI/Intelligence_UI/Intelligence_Main.png";

}  // namespace

// prefix + "01" ... prefix + count, two digits each.
Array GameData::brick_paths(const char* prefix, int count) {
    Array paths;
    // A count of 0 gives an empty list; 3 becomes 03 and 11 stays 11.
    for (int i = 1; i <= count; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%02d", i);
        paths.push_back(cat(prefix, number));
    }
    return paths;
}

const std::vector<Array>& GameData::map_brick_lists() {
    // Built on the first call and kept for the run. The order is normal then intelligence maps,
    // for jungle, factory, city and mountain, and anyone indexing the vector depends on it. The
    // city's intelligence list holds the same map twice.
    static const std::vector<Array> lists{
        brick_paths("Maps/Map_Jungle/Map_Jungle_Normal_", 11),
        brick_paths("Maps/Map_Jungle/Jungle_Intelligence_Maps/Map_Intelligence_", 5),
        brick_paths("Maps/Map_Factory/Map_Factory_Normal_", 10),
        brick_paths("Maps/Map_Factory/Factory_Intelligence_Maps/Map_Factory_Intelligence_", 2),
        brick_paths("Maps/Map_City/Map_City_Normal_", 10),
        Array{CITY_INTELLIGENCE_MAP, CITY_INTELLIGENCE_MAP},
        brick_paths("Maps/Map_Mountain/Map_Mountain_Normal_", 13),
        brick_paths("Maps/Map_Mountain/Mountain_Intelligence_Maps/Map_Mountain_Intelligence_", 1),
    };
    return lists;
}

// Shared like the prop rows, so read-only.
Dictionary GameData::drink_row(const char* name, int price) {
    // The name feeds all the texts: Beer gives K_Beer, K_Beer_Des, an icon Beer.png and a path
    // ending in Buff_Drunk_Beer, which is registered as a scene.
    const String name_ui = cat("K_", name);
    Dictionary row{{"Name", name},
                   {"Name_UI", name_ui},
                   {"Price", price},
                   {"Icon", cat(DRINK_ICON_FOLDER, name, ".png")},
                   {"Path", cat(DRINK_BUFF_FOLDER, name)},
                   {"Des", cat(name_ui, "_Des")}};
    row.make_read_only();
    return row;
}

Dictionary GameData::drinks_by_name() const {
    Dictionary by_name{{"Voodka", Voodka}, {"Beer", Beer}, {"HoneyAgave", HoneyAgave}, {"Yogurt", Yogurt}, {"Rum", Rum}};
    by_name.make_read_only();
    return by_name;
}

// Skin 0 has the plain names; skin n after it the suffix _0(n + 1).
Dictionary GameData::skin_rows() {
    Dictionary skins;
    // Keys are the integers 0 to 4. Key 1 gets body_02 and DeadBody_02; the icon is numbered even
    // for key 0, as Icon_01. The zero is fixed text, so a tenth skin would read _010.
    for (int64_t n = 0; n < SKIN_COUNT; ++n) {
        const std::string suffix = n == 0 ? "" : cat("_0", n + 1);
        Dictionary row{{"Icon", cat(SKIN_FOLDER, "DizarorUzez_Skin_Icon_0", n + 1, ".png")},
                       {"Skin", cat(SKIN_FOLDER, "DizarorUzez_Animation_body", suffix, ".png")},
                       {"Deadbody", cat(SKIN_FOLDER, "DizarorUzez_DeadBody", suffix, ".png")}};
        row.make_read_only();
        skins.set(n, row);
    }
    skins.make_read_only();
    return skins;
}

// A missing picture logs and shows the placeholder checker: the board still works.
void GameData::load_intelligence_textures() {
    Intelligence_Empty_Texture = load_texture(INTELLIGENCE_EMPTY);
    Intelligence_New_Texture = load_texture(INTELLIGENCE_NEW);
    Intelligence_Main_Texture = load_texture(INTELLIGENCE_MAIN);
}

void GameData::bind_tables(ClassInfo& c) {
    c.property("Jungle_Normal_Maps_List", &GameData::Jungle_Normal_Maps_List);
    c.property("Jungle_Intelligence_Maps_List", &GameData::Jungle_Intelligence_Maps_List);
    c.property("Factory_Normal_Maps_List", &GameData::Factory_Normal_Maps_List);
    c.property("Factory_Intelligence_Maps_List", &GameData::Factory_Intelligence_Maps_List);
    c.property("City_Normal_Maps_List", &GameData::City_Normal_Maps_List);
    c.property("City_Intelligence_Maps_List", &GameData::City_Intelligence_Maps_List);
    c.property("Mountain_Normal_Maps_List", &GameData::Mountain_Normal_Maps_List);
    c.property("Mountain_Intelligence_Maps_List", &GameData::Mountain_Intelligence_Maps_List);
    // The five drinks can be looked up one by one here, besides the list and the dictionary bound
    // after them.
    c.property("Beer", &GameData::Beer);
    c.property("Voodka", &GameData::Voodka);
    c.property("HoneyAgave", &GameData::HoneyAgave);
    c.property("Yogurt", &GameData::Yogurt);
    c.property("Rum", &GameData::Rum);
    c.property("All_Alcohol_List", &GameData::All_Alcohol_List);
    c.property("All_Alcohol_Dic", &GameData::All_Alcohol_Dic);
    c.property("All_Skins", &GameData::All_Skins);
}

}  // namespace ff::game
