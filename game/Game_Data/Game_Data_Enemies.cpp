// The enemy catalogue of GameData: the enemy kinds, the threat levels that
// bring them into rooms, the eight tiers of props enemies may carry and the
// nine combat features. Mission cards, the start map, the enemies, the
// handbook and the console read them; nothing writes them.
#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "game/Game_Data/Game_Data.h"

#include <cstring>

namespace ff::game {
namespace {

// Turns four constant tables into the enemy rows, unlock list, prop tiers and combat features that
// GameData holds as members. All of it runs during construction and follows the order of
// declaration in the class: enemy_row builds each Enemy_ member from text alone, then enemy_data
// and enemy_unlock_list collect those finished members. The tiers and features resolve prop
// indexes through prop_rows, so the prop catalogue has to come before them. The CF_ members are
// read back out of All_Enemy_Combat_Features and must follow it. Moving a member above one it
// reads would use an object not yet constructed.
constexpr const char* ICON_FOLDER = "Picture/Character/";

// `member` is the lookup key and becomes the row's "Name", which enemy_member and enemy_data rely
// on.
struct Enemy_Entry {
    const char* member;
    const char* name_ui;
    // Not the threat level that unlocks the kind, which is in UNLOCK_TABLE: the boar has 4 here
    // and 10 there.
    int level;
    int equipment_level_limit;
    int hp;
    double discover_time;
    // Written out in full because it cannot be derived from the member name: the snapping turtle
    // uses "K_Enemy_Turtle_Des".
    const char* des;
    const char* path;
    const char* icon_folder;  // null: named like the member
};

// Rows are found by name, so their order here carries no meaning.
const Enemy_Entry ENEMY_TABLE[] = {
    {"Enemy_Rat", "K_Rat", 1, 4, 2, 2.5, "K_Enemy_Rat_Des", "Character/Character_Enemy", "Enemy_rat"},
    {"Enemy_Bat", "K_Bat", 1, 1, 2, 0.5, "K_Enemy_Bat_Des", "Character/Enemy/Enemy_Bat", nullptr},
    {"Enemy_Wolf", "K_Wolf", 3, 5, 4, 2.0, "K_Enemy_Wolf_Des", "Character/Enemy/Enemy_Wolf", nullptr},
    {"Enemy_Boar", "K_Boar", 4, 5, 5, 3.6, "K_Enemy_Boar_Des", "Character/Enemy/Enemy_Boar", nullptr},
    {"Enemy_Hyena", "K_Hyena", 2, 4, 3, 2.3, "K_Enemy_Hyena_Des", "Character/Enemy/Enemy_Hyena/Enemy_Hyena", nullptr},
    {"Enemy_Snapping_Turtle", "K_Snapping_Turtle", 4, 4, 4, 4.5, "K_Enemy_Turtle_Des",
     "Character/Enemy/Enemy_Snapping_Turtle", nullptr},
    {"Enemy_Ninja_Cat", "K_Ninja_Cat", 4, 2, 3, 0.8, "K_Enemy_Ninja_Cat_Des", "Character/Enemy/Ninja_Cat/Ninja_Cat",
     nullptr},
};

// Tier n opens at threat level 2n; each holds prop indexes of All_Props.
const std::initializer_list<const char*> PROP_TIERS[] = {
    {"W10"},
    {"W7", "W12"},
    {"W1", "W8", "L12"},
    {"W2", "S2", "L4"},
    {"L1", "W15", "L3", "W21"},
    {"W3", "L6", "W11", "W13", "L2"},
    {"L0", "W16", "L8", "W18", "L10"},
    {"W19", "L13"},
};

// The prop list only points at its elements; they last as long as FEATURE_TABLE because the
// entries are plain aggregates.
struct Feature_Entry {
    const char* index;
    std::initializer_list<const char*> props;
};

// CF_Balanced names no props, so its "Prop_List" is built from an empty list. The other entries
// name indexes of All_Props.
const Feature_Entry FEATURE_TABLE[] = {
    {"CF_Balanced", {}},
    {"CF_Arsonist", {"L1", "W8"}},
    {"CF_Defender", {"W11", "W10", "W13", "W12", "S2"}},
    {"CF_Death_Squads", {"W15", "W1", "W7"}},
    {"CF_Sniper_Elite", {"W3", "W10"}},
    {"CF_Tesla_Trooper", {"L3", "L6", "L13"}},
    {"CF_Freeze_Man", {"L2", "L10"}},
    {"CF_Armor_Killer", {"L0", "W16"}},
    {"CF_Jetpack_Trooper", {"L4"}},
};

struct Unlock_Entry {
    int level;
    const char* member;
};

// Kept in rising order of level, starting at 0 with the rat. Each name must be one that
// enemy_member knows, since a wrong one gives an empty row with no log line.
const Unlock_Entry UNLOCK_TABLE[] = {
    {0, "Enemy_Rat"},   {3, "Enemy_Hyena"},           {6, "Enemy_Wolf"},
    {10, "Enemy_Boar"}, {12, "Enemy_Snapping_Turtle"}, {14, "Enemy_Ninja_Cat"},
};

}  // namespace

// Rows are shared by the members and every list, so read-only.
Dictionary GameData::enemy_row(const char* member) {
    for (const Enemy_Entry& e : ENEMY_TABLE) {
        if (std::strcmp(e.member, member) != 0) continue;
        // Only the folder part of the icon can be overridden: the rat gets
        // "Picture/Character/Enemy_rat/Enemy_Rat_Icon.png", the wolf
        // "Picture/Character/Enemy_Wolf/Enemy_Wolf_Icon.png".
        Dictionary row{{"Name", e.member},
                       {"Name_UI", e.name_ui},
                       {"Level", e.level},
                       {"Equipment_Level_Limit", e.equipment_level_limit},
                       {"Icon", cat(ICON_FOLDER, e.icon_folder ? e.icon_folder : e.member, "/", e.member, "_Icon.png")},
                       {"HP", e.hp},
                       {"Discover_Time", e.discover_time},
                       {"Des", e.des},
                       {"Path", e.path}};
        row.make_read_only();
        return row;
    }
    // Reached only when a member is declared with a name the table lacks; that member then holds
    // an empty row.
    log_error(cat("敌人目录缺少：", member));
    return Dictionary();
}

// The member row of an enemy name; an empty row for any other text.
Dictionary GameData::enemy_member(const String& name) const {
    // Pointers to the members, so the caller gets the row already built instead of a second one
    // from enemy_row. A new kind has to be added here before UNLOCK_TABLE can name it.
    const Dictionary* members[] = {&Enemy_Rat,  &Enemy_Bat,   &Enemy_Wolf,           &Enemy_Boar,
                                   &Enemy_Hyena, &Enemy_Snapping_Turtle, &Enemy_Ninja_Cat};
    for (const Dictionary* row : members)
        if (row->get("Name") == Variant(name)) return *row;
    return Dictionary();
}

Dictionary GameData::enemy_data() const {
    Dictionary data;
    // Keyed by "Name", for example "Enemy_Wolf". A new kind that mission cards may name has to be
    // listed here by hand.
    for (const Dictionary* row :
         {&Enemy_Rat, &Enemy_Hyena, &Enemy_Wolf, &Enemy_Boar, &Enemy_Snapping_Turtle, &Enemy_Ninja_Cat})
        data.set(row->get("Name"), *row);
    data.make_read_only();
    return data;
}

Array GameData::enemy_unlock_list() const {
    Array list;
    for (const Unlock_Entry& u : UNLOCK_TABLE) {
        // "Enemy" is an array even for one kind: level 3 gives {"Unlock_Level": 3, "Enemy": [the
        // hyena's row]}.
        Dictionary entry{{"Unlock_Level", u.level}, {"Enemy", Array{enemy_member(u.member)}}};
        entry.make_read_only();
        list.push_back(entry);
    }
    return list;
}

Array GameData::enemy_prop_tiers() const {
    Array tiers;
    // A tier stores no level of its own, so its position is all that identifies it; inserting one
    // in the middle of PROP_TIERS shifts every later tier.
    for (const auto& tier : PROP_TIERS) tiers.push_back(prop_rows(tier));
    return tiers;
}

Dictionary GameData::combat_features() const {
    Dictionary features;
    for (const Feature_Entry& f : FEATURE_TABLE) {
        // "Name" and "Index" hold the same text, and the description key follows from it:
        // "CF_Sniper_Elite" gives "CF_Sniper_Elite_Des".
        Dictionary row{{"Name", f.index},
                       {"Index", f.index},
                       {"Description", cat(f.index, "_Des")},
                       {"Prop_List", prop_rows(f.props)}};
        row.make_read_only();
        features.set(f.index, row);
    }
    features.make_read_only();
    return features;
}

Dictionary GameData::combat_feature(const char* index) const {
    // Reads the finished catalogue instead of building a row again, so the index must match an
    // entry of FEATURE_TABLE exactly.
    return All_Enemy_Combat_Features.get(index).as_dictionary();
}

// A kind or feature added as a member can be read by name only once it is also listed here.
void GameData::bind_enemy_catalogue(ClassInfo& c) {
    c.property("Enemy_Rat", &GameData::Enemy_Rat);
    c.property("Enemy_Bat", &GameData::Enemy_Bat);
    c.property("Enemy_Wolf", &GameData::Enemy_Wolf);
    c.property("Enemy_Boar", &GameData::Enemy_Boar);
    c.property("Enemy_Hyena", &GameData::Enemy_Hyena);
    c.property("Enemy_Snapping_Turtle", &GameData::Enemy_Snapping_Turtle);
    c.property("Enemy_Ninja_Cat", &GameData::Enemy_Ninja_Cat);
    c.property("All_Enemy_Character_List", &GameData::All_Enemy_Character_List);
    c.property("All_Enemy_Data", &GameData::All_Enemy_Data);
    c.property("All_Enemy_Unlock_List", &GameData::All_Enemy_Unlock_List);
    c.property("All_Enemy_Available_Props_List", &GameData::All_Enemy_Available_Props_List);
    c.property("All_Enemy_Combat_Features", &GameData::All_Enemy_Combat_Features);
    c.property("CF_Balanced", &GameData::CF_Balanced);
    c.property("CF_Arsonist", &GameData::CF_Arsonist);
    c.property("CF_Defender", &GameData::CF_Defender);
    c.property("CF_Death_Squads", &GameData::CF_Death_Squads);
    c.property("CF_Sniper_Elite", &GameData::CF_Sniper_Elite);
    c.property("CF_Tesla_Trooper", &GameData::CF_Tesla_Trooper);
    c.property("CF_Freeze_Man", &GameData::CF_Freeze_Man);
    c.property("CF_Armor_Killer", &GameData::CF_Armor_Killer);
    c.property("CF_Jetpack_Trooper", &GameData::CF_Jetpack_Trooper);
}

}  // namespace ff::game
