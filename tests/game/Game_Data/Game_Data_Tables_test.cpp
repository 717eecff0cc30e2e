/*
 * Checks the tables that GameData holds from start-up: the scene paths of the map lists, the
 * drinks of the bar, the intelligence pictures and the squad loadouts. Many checks go through get,
 * set and call by name, so they cover the names a table is reached by as well as its content.
 * Identity checks with same_ref tell shared records from copies, which decides whether a change in
 * one place shows in another.
 */
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/TranslationServer.h"
#include "game/Game_Data/Game_Data.h"
#include "tests/game/GameFixture.h"

#include <regex>
#include <string>

namespace ff::game::test {
namespace {

class TablesTest : public GameFixture {
protected:
    GameData& data() { return game_data(); }
};

// Every path of its list's pattern, numbered 01 to n without gaps (the City
// intelligence list names its one scene twice).
TEST_F(TablesTest, MapBrickListsHoldTheirAreasScenePaths) {
    // The member is looked up by name in GameData; the one group in the pattern captures the
    // number of the scene.
    struct Bricks {
        const char* member;
        const char* pattern;
        int count;
    };
    const Bricks lists[] = {
        {"Jungle_Normal_Maps_List", R"(Maps/Map_Jungle/Map_Jungle_Normal_(\d\d))", 11},
        {"Jungle_Intelligence_Maps_List", R"(Maps/Map_Jungle/Jungle_Intelligence_Maps/Map_Intelligence_(\d\d))", 5},
        {"Factory_Normal_Maps_List", R"(Maps/Map_Factory/Map_Factory_Normal_(\d\d))", 10},
        {"Factory_Intelligence_Maps_List",
         R"(Maps/Map_Factory/Factory_Intelligence_Maps/Map_Factory_Intelligence_(\d\d))", 2},
        {"City_Normal_Maps_List", R"(Maps/Map_City/Map_City_Normal_(\d\d))", 10},
        {"City_Intelligence_Maps_List", R"(Maps/Map_City/City_Intelligence_Maps/Map_City_Intelligence_(01))", 2},
        {"Mountain_Normal_Maps_List", R"(Maps/Map_Mountain/Map_Mountain_Normal_(\d\d))", 13},
        {"Mountain_Intelligence_Maps_List",
         R"(Maps/Map_Mountain/Mountain_Intelligence_Maps/Map_Mountain_Intelligence_(\d\d))", 1},
    };
    int total = 0;
    for (const Bricks& b : lists) {
        SCOPED_TRACE(b.member);
        const Variant v = data().get(b.member);
        ASSERT_TRUE(v.is<Array>());
        const Array paths = v.get<Array>();
        ASSERT_EQ(paths.size(), b.count);
        total += int(paths.size());
        const std::regex pattern(b.pattern);
        // The repeated City scene must have number 1 at both places. In the other lists the number
        // is the index plus one, so index 6 must hold 07.
        const bool repeated = String(b.member) == "City_Intelligence_Maps_List";
        for (int64_t i = 0; i < paths.size(); ++i) {
            ASSERT_TRUE(paths[i].is<String>());
            std::smatch m;
            // The match results point into this string, so it has to be a named variable that
            // outlives their use.
            const std::string path = paths[i].get<String>();
            ASSERT_TRUE(std::regex_match(path, m, pattern)) << path;
            EXPECT_EQ(std::stoi(m[1]), repeated ? 1 : i + 1) << path;
        }
        // Setting a list by its name must be refused, so the tables can't be replaced that way.
        EXPECT_FALSE(data().set(b.member, Array()));
    }
    // 11 + 5 + 10 + 2 + 10 + 2 + 13 + 1 = 54, with the repeated City scene counted twice.
    EXPECT_EQ(total, 54);
}

TEST_F(TablesTest, TheBarsDrinksAreOneRowEachInMenuOrder) {
    struct Drink {
        const char* name;
        int price;
    };
    const Drink menu[] = {{"Beer", 25}, {"Voodka", 50}, {"HoneyAgave", 80}, {"Yogurt", 40}, {"Rum", 55}};
    ASSERT_EQ(data().All_Alcohol_List.size(), int64_t(std::size(menu)));
    ASSERT_EQ(data().All_Alcohol_Dic.size(), int64_t(std::size(menu)));
    TranslationServer& ts = TranslationServer::get();
    for (size_t i = 0; i < std::size(menu); ++i) {
        const String name = menu[i].name;
        SCOPED_TRACE(name);
        const Dictionary row = data().All_Alcohol_List[int64_t(i)].get<Dictionary>();
        // Apart from the price, a row derives from the name: Rum gives K_Rum, K_Rum_Des, Rum.png
        // and Buff_Drunk_Rum.
        EXPECT_EQ(row, (Dictionary{{"Name", name},
                                   {"Name_UI", "K_" + name},
                                   {"Price", menu[i].price},
                                   {"Icon", "Picture/Props/Alcohol/" + name + ".png"},
                                   {"Path", "Prop/Drug/Alcohol/Buff_Drunk_" + name},
                                   {"Des", "K_" + name + "_Des"}}));
        // The list, the dictionary and the member named after the drink share one row. It is
        // read-only, so a user of one can't change the price for the others.
        EXPECT_TRUE(row.same_ref(data().All_Alcohol_Dic.get(name).get<Dictionary>()));
        EXPECT_TRUE(row.same_ref(data().get(name).get<Dictionary>()));
        EXPECT_TRUE(row.is_read_only());
        const Result<fs::path> icon = content_path(row.get("Icon").as_string());
        ASSERT_TRUE(icon.ok());
        EXPECT_TRUE(file_exists(icon.value));
        for (const char* locale : {"zh", "en"})
            for (const String& key : {"K_" + name, "K_" + name + "_Des"}) {
                ts.set_locale(locale);
                // An untranslated key comes back as itself, so a differing text shows that the
                // locale has an entry.
                EXPECT_NE(ts.tr(key), key) << key << " in " << locale;
            }
    }
    // The translation server is shared, so the locale goes back to zh for what runs next.
    ts.set_locale("zh");
    EXPECT_TRUE(data().All_Alcohol_Dic.get("Rum").get<Dictionary>().same_ref(data().All_Alcohol_List.back().get<Dictionary>()));
    EXPECT_TRUE(data().All_Alcohol_Dic.is_read_only());
}

TEST_F(TablesTest, TheIntelligencePicturesAreLoadedAtStartUp) {
    // Pointers to the members let the loop test for null before it uses a texture.
    const std::pair<const TextureRef*, const char*> pictures[] = {
        {&data().Intelligence_Empty_Texture, "Picture/UI/Intelligence_UI/Intelligence_Empty.png"},
        {&data().Intelligence_New_Texture, "Picture/UI/Intelligence_UI/Intelligence_New.png"},
        {&data().Intelligence_Main_Texture, "Picture/UI/Intelligence_UI/Intelligence_Main.png"},
    };
    for (const auto& [texture, path] : pictures) {
        SCOPED_TRACE(path);
        ASSERT_NE(*texture, nullptr);
        EXPECT_EQ((*texture)->get_name(), path);
        EXPECT_FALSE((*texture)->is_placeholder());
        EXPECT_GT((*texture)->get_width(), 0);
    }
    EXPECT_FALSE(log().contains("图片加载失败"));
}

// The first loadout is the default record itself and stays; new ones are copies.
TEST_F(TablesTest, LoadoutsAfterANewGameKeepTheFirstAndCopyTheDefault) {
    data().initialize_game_data();
    Dictionary& first = data().Chick_Skill_00;
    ASSERT_EQ(data().Chick_Skill_List.size(), 1);
    EXPECT_TRUE(data().Chick_Skill_List[0].get<Dictionary>().same_ref(first));

    // Index 0 is the first loadout, which has to stay; 1 and -1 lie outside a list of one.
    for (int index : {0, 1, -1}) {
        SCOPED_TRACE(index);
        log().clear();
        EXPECT_EQ(data().call("delete_chick_skill", Array{index}), Variant(false));
        EXPECT_TRUE(log().contains("无法删除小队配置"));
        EXPECT_EQ(data().Chick_Skill_List.size(), 1);
    }

    // The changed price shows that a new loadout copies the record as it stands, not the values it
    // started with.
    first.set("Price", 175);
    Dictionary second = data().call("new_chick_skill").as_dictionary();
    ASSERT_EQ(data().Chick_Skill_List.size(), 2);
    EXPECT_TRUE(data().Chick_Skill_List[1].get<Dictionary>().same_ref(second));
    EXPECT_EQ(second, first);
    EXPECT_FALSE(second.same_ref(first));
    // One change on each side proves that neither record sees what is set in the other.
    second.set("Weapon", "W1");
    first.set("Name", "改过的");
    EXPECT_EQ(first.get("Weapon"), Variant("W0"));
    EXPECT_EQ(second.get("Name"), Variant("小鸡特攻队"));

    EXPECT_TRUE(data().delete_chick_skill(1));
    ASSERT_EQ(data().Chick_Skill_List.size(), 1);
    EXPECT_TRUE(data().Chick_Skill_List[0].get<Dictionary>().same_ref(first));
}

}  // namespace
}  // namespace ff::game::test
