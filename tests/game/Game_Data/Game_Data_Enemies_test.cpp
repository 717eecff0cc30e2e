// The enemy catalogue and the assist catalogue: each row is one shared
// object wherever it is listed, every path names a scene or a picture the
// build makes, and every text key has its zh and en line.
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/TranslationServer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Game_Data/Game_Data.h"
#include "tests/game/GameFixture.h"

#include <set>
#include <vector>

namespace ff::game::test {
namespace {

// These are names of GameData members, looked up by text. Boar stands before Hyena here, unlike in
// the handbook list, so use this array for coverage and not for order.
const char* const ENEMY_MEMBERS[] = {"Enemy_Rat",   "Enemy_Bat",  "Enemy_Wolf", "Enemy_Boar",
                                     "Enemy_Hyena", "Enemy_Snapping_Turtle", "Enemy_Ninja_Cat"};
// The order matters: the last test pairs entry i with entry i of its by_index table, so a new or
// moved assist must change in both places.
const char* const ASSIST_MEMBERS[] = {"Assist_Bombing",  "Assist_Weapon_Slot_Upgrade", "Assist_Alloy_Resource_Pack",
                                      "Assist_Clone",    "Assist_Chip_Resource_Pack",  "Assist_Life_Bottle",
                                      "Assist_Herb_Resource_Pack"};

// Scenes whose kinds are not built yet: the enemies and the field assists.
const std::set<std::string> SCENES_NOT_BUILT_YET = {
    "Character/Character_Enemy",
    "Character/Enemy/Enemy_Bat",
    "Character/Enemy/Enemy_Wolf",
    "Character/Enemy/Enemy_Boar",
    "Character/Enemy/Enemy_Hyena/Enemy_Hyena",
    "Character/Enemy/Enemy_Snapping_Turtle",
    "Character/Enemy/Ninja_Cat/Ninja_Cat",
    "Skill/Assist/Assist_Bombing",
    "Skill/Assist/Assist_Clone",
    "Skill/Assist/Assist_Life_Bottle",
};

// Works on the data tables alone and needs no save, base or player, hence the plain GameFixture.
class CatalogueTest : public GameFixture {
protected:
    GameData& data() { return game_data(); }
    // Gives a handle on the member's row and not a copy, which is what lets same_ref compare
    // identity below.
    Dictionary member(const char* name) { return data().get(name).as_dictionary(); }
    // Follows the row's own Prop_Index back into All_Props, so the result is the catalogue's
    // object for that row.
    Dictionary prop(const Dictionary& row) {
        return data().All_Props.get(row.get("Prop_Index")).as_dictionary();
    }
    // Collects handles on the feature rows; the vector is new but the rows are still the shared
    // ones.
    std::vector<Dictionary> features() {
        std::vector<Dictionary> out;
        for (const auto& [index, row] : data().All_Enemy_Combat_Features.items()) out.push_back(row.as_dictionary());
        return out;
    }
};

// same_ref asks for the same object, not equal content. A copied row would pass an equality check,
// yet a later change to the catalogue row would not reach it.
TEST_F(CatalogueTest, TiersAndFeaturesHoldTheCatalogueRowsThemselves) {
    ASSERT_EQ(data().All_Enemy_Available_Props_List.size(), 8);
    int tier_props = 0;
    for (const Variant& tier : data().All_Enemy_Available_Props_List)
        for (const Variant& row : tier.as_array()) {
            ++tier_props;
            // An empty row has no Prop_Index to look up, so it is stopped before the identity
            // check.
            ASSERT_FALSE(row.as_dictionary().empty());
            EXPECT_TRUE(row.as_dictionary().same_ref(prop(row.as_dictionary()))) << row.as_dictionary().get("Name").as_string();
        }
    // The total catches a prop dropped from a tier, which the loop above can't notice because it
    // sees only the rows that are there.
    EXPECT_EQ(tier_props, 25);
    ASSERT_EQ(features().size(), 9u);
    for (const Dictionary& f : features()) {
        // A feature's Index does three jobs: it is the key text, the name of the GameData member
        // holding the row, and the row's Name.
        const String index = f.get("Index").as_string();
        EXPECT_TRUE(member(index.c_str()).same_ref(f)) << index;
        EXPECT_EQ(f.get("Name"), Variant(index));
        for (const Variant& row : f.get("Prop_List").as_array()) {
            ASSERT_FALSE(row.as_dictionary().empty()) << index;
            EXPECT_TRUE(row.as_dictionary().same_ref(prop(row.as_dictionary()))) << index;
        }
    }
    // A feature's prop is one of the tiers' props, never a prop outside them.
    for (const Dictionary& f : features())
        for (const Variant& row : f.get("Prop_List").as_array()) {
            // The whole tier table is searched for each prop, and one identical object in one tier
            // is enough. The flag is or-ed, so later tiers can't undo a match.
            bool in_a_tier = false;
            for (const Variant& tier : data().All_Enemy_Available_Props_List)
                for (const Variant& t : tier.as_array()) in_a_tier |= t.as_dictionary().same_ref(row.as_dictionary());
            EXPECT_TRUE(in_a_tier) << f.get("Index").as_string() << " " << row.as_dictionary().get("Name").as_string();
        }
}

TEST_F(CatalogueTest, EachEnemyKindIsOneRowInEveryListAndMember) {
    const Array& all = data().All_Enemy_Character_List;
    ASSERT_EQ(all.size(), 7);
    // Here Hyena comes before Boar. The position in the list is checked, so inserting a kind means
    // updating this array at the same place.
    const char* const handbook_order[] = {"Enemy_Rat",  "Enemy_Bat",  "Enemy_Wolf", "Enemy_Hyena",
                                          "Enemy_Boar", "Enemy_Snapping_Turtle", "Enemy_Ninja_Cat"};
    for (int64_t i = 0; i < all.size(); ++i) {
        const Dictionary row = all[i].as_dictionary();
        EXPECT_TRUE(row.same_ref(member(handbook_order[i]))) << handbook_order[i];
        EXPECT_EQ(row.get("Name"), Variant(handbook_order[i]));
        // find gives null for a kind that All_Enemy_Data doesn't hold, which is the case for the
        // bat; it is skipped here and its absence is checked in the next test.
        if (const Variant* listed = data().All_Enemy_Data.find(handbook_order[i])) {
            EXPECT_TRUE(listed->as_dictionary().same_ref(row)) << handbook_order[i];
        }
    }
    // Unlock entries hold lists of rows, and each row must be the very object of the member that
    // its Name points to.
    for (const Variant& entry : data().All_Enemy_Unlock_List)
        for (const Variant& row : entry.as_dictionary().get("Enemy").as_array())
            EXPECT_TRUE(row.as_dictionary().same_ref(member(row.as_dictionary().get("Name").as_string().c_str())));
    // Ints and reals stay apart: the handbook and the spawner read them by type.
    for (const char* name : ENEMY_MEMBERS) {
        // The type is part of the data's contract: Level, Equipment_Level_Limit and HP must be
        // stored as ints and Discover_Time as a real, so a time of two seconds is written 2.0 and
        // not 2.
        const Dictionary row = member(name);
        for (const char* key : {"Level", "Equipment_Level_Limit", "HP"}) EXPECT_TRUE(row.get(key).is<int64_t>()) << name << key;
        EXPECT_TRUE(row.get("Discover_Time").is<double>()) << name;
    }
    EXPECT_EQ(data().Enemy_Wolf.get("Discover_Time"), Variant(2.0));
}

TEST_F(CatalogueTest, EnemyDataHoldsTheSixCardKindsInOrderWithoutTheBat) {
    // Names are gathered in the dictionary's own order, so the comparison below fails on a
    // reordering as well as on a missing kind.
    Array names;
    for (const auto& [name, row] : data().All_Enemy_Data.items()) {
        names.push_back(name);
        EXPECT_EQ(row.as_dictionary().get("Name"), name);
    }
    EXPECT_EQ(names, (Array{"Enemy_Rat", "Enemy_Hyena", "Enemy_Wolf", "Enemy_Boar", "Enemy_Snapping_Turtle",
                            "Enemy_Ninja_Cat"}));
    // The unlock entries are flattened in list order. Their names must equal the card names
    // gathered above, so moving a kind in one table means moving it in the other.
    Array levels, unlocked;
    for (const Variant& entry : data().All_Enemy_Unlock_List) {
        levels.push_back(entry.as_dictionary().get("Unlock_Level"));
        for (const Variant& row : entry.as_dictionary().get("Enemy").as_array())
            unlocked.push_back(row.as_dictionary().get("Name"));
    }
    EXPECT_EQ(levels, (Array{0, 3, 6, 10, 12, 14}));
    EXPECT_EQ(unlocked, names);
}

TEST_F(CatalogueTest, EveryPathIsARegisteredSceneAndEveryIconAPictureTheBuildMakes) {
    // Seven enemies and seven assists make the 14 rows.
    std::vector<Dictionary> rows;
    for (const char* name : ENEMY_MEMBERS) rows.push_back(member(name));
    for (const auto& [index, row] : data().All_Assist.items()) rows.push_back(row.as_dictionary());
    ASSERT_EQ(rows.size(), 14u);
    // A set keeps each picture path once: 14 rows, with three of them sharing a picture, leave 12.
    std::set<std::string> icons;
    for (const Dictionary& row : rows) {
        const String name = row.get("Name").as_string();
        const String path = row.get("Path").as_string();
        // Upgrades have an empty path and are passed over, as are the scenes listed as not built.
        // Once such a scene is registered, take it off that list, or its path stays unchecked.
        if (!path.empty() && !SCENES_NOT_BUILT_YET.contains(path)) {
            EXPECT_TRUE(SceneRegistry::get().has(path)) << name << " " << path;
        }
        const String icon = row.get("Icon").as_string();
        icons.insert(icon);
        const Result<fs::path> file = content_path(icon);
        // The path must resolve before file.value is read, so this is an ASSERT and ends the test.
        ASSERT_TRUE(file.ok()) << name << " " << icon;
        EXPECT_TRUE(file_exists(file.value)) << name << " " << icon;
    }
    EXPECT_EQ(data().Enemy_Rat.get("Icon"), Variant("Picture/Character/Enemy_rat/Enemy_Rat_Icon.png"));
    // The three resource packs share one picture, every other row has its own.
    EXPECT_EQ(icons.size(), 12u);
}

TEST_F(CatalogueTest, EveryTextKeyExistsInBothLocales) {
    // The expected 46 is two keys for each of 7 enemies, 9 features and 7 assists: 14 + 18 + 14.
    // The count guards against a loop that silently collects nothing.
    std::vector<String> keys;
    for (const char* name : ENEMY_MEMBERS) {
        keys.push_back(member(name).get("Name_UI").as_string());
        keys.push_back(member(name).get("Des").as_string());
    }
    for (const Dictionary& f : features()) {
        keys.push_back(f.get("Name").as_string());
        keys.push_back(f.get("Description").as_string());
        // A feature's description key is built from its Index by adding "_Des", with no "K_" in
        // front as the assists have.
        EXPECT_EQ(f.get("Description"), Variant(cat(f.get("Index").as_string(), "_Des")));
    }
    for (const char* name : ASSIST_MEMBERS) {
        const Dictionary row = member(name);
        // For Assist_Clone the keys are K_Assist_Clone and K_Assist_Clone_Des.
        EXPECT_EQ(row.get("Name_UI"), Variant(cat("K_", name)));
        EXPECT_EQ(row.get("Assist_Description"), Variant(cat("K_", name, "_Des")));
        keys.push_back(row.get("Name_UI").as_string());
        keys.push_back(row.get("Assist_Description").as_string());
    }
    ASSERT_EQ(keys.size(), 46u);
    TranslationServer& ts = TranslationServer::get();
    // Cleared so that the two log checks at the end see only what these lookups write.
    log().clear();
    for (const String& key : keys)
        for (const char* locale : {"zh", "en"}) {
            ts.set_locale(locale);
            // A key without a line comes back unchanged, so a result equal to the key means the
            // text is missing in that locale.
            EXPECT_NE(ts.tr(key), key) << key << " in " << locale;
        }
    // The translation server is shared by the whole program, so the locale is set to zh again
    // after the loop ends on en.
    ts.set_locale("zh");
    EXPECT_FALSE(log().contains("缺少翻译"));
    EXPECT_FALSE(log().contains("翻译键重复"));
}

TEST_F(CatalogueTest, EachAssistIsItsMemberRowUnderItsIndexAndSoldByItsShopkeeper) {
    // Entry i belongs to ASSIST_MEMBERS[i]: P1, for example, is the second entry in both and so
    // must be Assist_Weapon_Slot_Upgrade.
    const std::pair<const char*, const char*> by_index[] = {
        {"P0", "PigSally"}, {"P1", "PigSally"}, {"P2", "PigSally"}, {"V0", "Victor"},
        {"V1", "Victor"},   {"E0", "ToadEd"},   {"E1", "ToadEd"},
    };
    ASSERT_EQ(data().All_Assist.size(), 7);
    // shops and shop_names run in parallel, which is how a list found by position gets its
    // shopkeeper's name.
    const Array shops[] = {data().PigSally_Available_Assist, data().Victor_Available_Assist,
                           data().ToadEd_Available_Assist};
    const char* const shop_names[] = {"PigSally", "Victor", "ToadEd"};
    for (size_t i = 0; i < std::size(by_index); ++i) {
        const Dictionary row = data().All_Assist.get(by_index[i].first).as_dictionary();
        SCOPED_TRACE(by_index[i].first);
        EXPECT_TRUE(row.same_ref(member(ASSIST_MEMBERS[i])));
        EXPECT_EQ(row.get("Name"), Variant(ASSIST_MEMBERS[i]));
        EXPECT_EQ(row.get("Assist_Index"), Variant(by_index[i].first));
        EXPECT_EQ(row.get("NPC"), Variant(by_index[i].second));
        EXPECT_EQ(row.get("Prop_Type"), Variant("Assist"));
        // An upgrade has no scene; a field assist has one.
        EXPECT_EQ(row.get("Path").as_string().empty(), row.get("Upgrade_Mode").as_bool());
        // Stays false when no shop lists the index, and a match at another shopkeeper's list sets
        // it to false as well.
        bool listed = false;
        for (size_t s = 0; s < std::size(shops); ++s)
            for (const Variant& state : shops[s])
                if (state.as_dictionary().get("Assist_Index") == Variant(by_index[i].first))
                    listed = String(shop_names[s]) == by_index[i].second;
        EXPECT_TRUE(listed);
    }
    // The card shows the prices in the row's order.
    EXPECT_EQ(data().Assist_Clone.get("Unlock_Resources").as_dictionary().keys(), (Array{"Money", "Chip", "Alloy"}));
    EXPECT_EQ(data().Assist_Clone.get("Buy_Resources"), Variant(Dictionary{{"Money", 800}, {"Chip", 2}, {"Alloy", 2}}));
    // Setting these members by name must be refused. A replaced row or table would no longer be
    // the object that the other lists share.
    EXPECT_FALSE(data().set("All_Assist", Dictionary()));
    EXPECT_FALSE(data().set("Enemy_Rat", Dictionary()));
}

}  // namespace
}  // namespace ff::game::test
