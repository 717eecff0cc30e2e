// The start map's draw of the room's enemy kinds and props from the card and
// the threat level, on the real catalogue with the Rng seeded.
#include "engine/core/Rng.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Start.h"
#include "tests/game/GameFixture.h"

#include <vector>

namespace ff::game::test {

// The boss map's version: every tier open whatever the threat level.
class Boss_Start : public Map_Start {
    FF_CLASS(Boss_Start, Map_Start)
public:
    static void bind(ClassInfo&) {}
    // Passes a fixed tier count instead of one worked out from the threat level. The boss row of
    // the table thus has 25 props open at threat 0, where an ordinary map has none.
    void set_enemy_available_prop_list() override { open_enemy_props(8); }
};
FF_IMPLEMENT_CLASS(Boss_Start)

namespace {

using Names = std::vector<String>;

// Reduces catalogue rows to their "Name" so that they can be compared with plain lists; the order
// is kept.
Names names(const Array& rows) {
    Names out;
    for (const Variant& row : rows) out.push_back(row.as_dictionary().get("Name").as_string());
    return out;
}

class MapStartTest : public GameFixture {
protected:
    bool start_with_main_menu() const override { return false; }
    // M selects the map class, so the same steps also run with Boss_Start's override. Both drawing
    // methods are called directly and create_level is not, so no bricks are needed.
    template <class M = Map_Start>
    M* room(int threat, Dictionary card) {
        // Threat level, card and seed must be set before choose_enemy, because the draw reads
        // them.
        global().Threat_level = threat;
        global().Current_Intelligence = card;
        Rng::global().seed(7);
        auto* map = new M();
        tree().get_root()->add_child(map);
        map->choose_enemy();
        map->set_enemy_available_prop_list();
        return map;
    }
};

// Open props add up over the tiers: threat 3 opens one tier with 1 row, 5 a second for 3 rows, 6 a
// third for 6 and 8 a fourth for 9. Preferred props are those of the card's feature that are
// already open: the defender has none at threat 1, two at 5, and gains Medicalkit at 8.
TEST_F(MapStartTest, ThreatLevelAndCardDecideKindsOpenPropsAndPreferredProps) {
    struct Case {
        const char* what;
        int threat;
        Dictionary card;
        bool boss;
        int open_props;  // the sum of the open tiers' sizes
        Names kinds;     // sorted where drawn: the draw order is the Rng's
        Names preferred;
    } cases[] = {
        {"threat 0", 0, {{"Enemy_CF_Index", "CF_Defender"}}, false, 0, {"Enemy_Rat"}, {}},
        {"threat 1", 1, {{"Enemy_CF_Index", "CF_Defender"}}, false, 0, {"Enemy_Rat"}, {}},
        {"threat 3", 3, {{"Enemy_CF_Index", "CF_Balanced"}}, false, 1, {"Enemy_Hyena", "Enemy_Rat"}, {}},
        {"threat 5", 5, {{"Enemy_CF_Index", "CF_Defender"}}, false, 3, {"Enemy_Hyena", "Enemy_Rat"},
         {"Helmet01", "Wood_Shield"}},
        {"threat 6", 6, {{"Enemy_CF_Index", "CF_Arsonist"}}, false, 6, {"Enemy_Hyena", "Enemy_Rat", "Enemy_Wolf"},
         {"Molotov"}},
        {"threat 8 defender", 8, {{"Enemy_CF_Index", "CF_Defender"}}, false, 9,
         {"Enemy_Hyena", "Enemy_Rat", "Enemy_Wolf"}, {"Helmet01", "Wood_Shield", "Medicalkit"}},
        {"threat 8 armour killer", 8, {{"Enemy_CF_Index", "CF_Armor_Killer"}}, false, 9,
         {"Enemy_Hyena", "Enemy_Rat", "Enemy_Wolf"}, {}},
        {"boss armour killer", 0, {{"Enemy_CF_Index", "CF_Armor_Killer"}}, true, 25, {"Enemy_Rat"},
         {"AP_Warhead", "Shock_Grenade"}},
        {"card kinds", 8, {{"Enemy_List", Array{"Enemy_Ninja_Cat", "Enemy_Boar"}}, {"Enemy_CF_Index", "CF_Balanced"}},
         false, 9, {"Enemy_Ninja_Cat", "Enemy_Boar"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Map_Start* map = c.boss ? room<Boss_Start>(c.threat, c.card) : room(c.threat, c.card);
        EXPECT_EQ(map->Enemy_Available_Props_List.size(), c.open_props);
        Names kinds = names(map->Available_Enemy_List);
        // Kinds named on the card must keep the card's order, so they are compared unsorted:
        // Enemy_Ninja_Cat stays ahead of Enemy_Boar.
        if (!c.card.has("Enemy_List")) std::sort(kinds.begin(), kinds.end());
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(names(map->Enemy_Preferred_Props_List), c.preferred);
        // same_ref compares identity, not content: the map must hold the catalogue's own
        // dictionary, and an equal copy would fail.
        EXPECT_TRUE(map->Current_Combat_Features.same_ref(
            game_data().All_Enemy_Combat_Features.get(c.card.get("Enemy_CF_Index")).as_dictionary()));
        for (const Variant& row : map->Enemy_Preferred_Props_List)
            EXPECT_TRUE(row.as_dictionary().same_ref(game_data().All_Props.get(row.as_dictionary().get("Prop_Index")).as_dictionary()));
        for (const Variant& row : map->Available_Enemy_List)
            EXPECT_TRUE(row.as_dictionary().same_ref(game_data().All_Enemy_Data.get(row.as_dictionary().get("Name")).as_dictionary()));
        // The strategy is drawn, so either value is right.
        EXPECT_TRUE(map->Enemy_Generation_Strategy == Map_Start::Single || map->Enemy_Generation_Strategy == Map_Start::Strong);
        map->queue_free();
    }
}

// Tier n opens at 2n, in order: at 5 the first two, at 6 the third.
TEST_F(MapStartTest, OpenPropsAreTheFirstTiersRowsInOrder) {
    const Array& tiers = game_data().All_Enemy_Available_Props_List;
    Map_Start* map = room(6, {{"Enemy_CF_Index", "CF_Balanced"}});
    Array expected;
    // Threat 6 opens 6 / 2 = 3 tiers.
    for (int64_t n = 0; n < 3; ++n)
        for (const Variant& row : tiers[n].as_array()) expected.push_back(row);
    ASSERT_EQ(map->Enemy_Available_Props_List.size(), expected.size());
    for (int64_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(map->Enemy_Available_Props_List[i].as_dictionary().same_ref(expected[i].as_dictionary())) << i;
}

TEST_F(MapStartTest, AboveThreeUnlockedKindsThreeAreDrawnWithoutRepetition) {
    // An empty card names no kinds, so they come from the unlock list, which has six entries at
    // threat 14.
    Map_Start* map = room(14, {});
    EXPECT_EQ(map->Unlocked_Enemy_List.size(), 6);
    Names kinds = names(map->Available_Enemy_List);
    ASSERT_EQ(kinds.size(), 3u);
    // std::unique finds only neighbouring repeats, so the names are sorted first; it returns end()
    // when there are none.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(std::unique(kinds.begin(), kinds.end()), kinds.end());
    // The draw leaves the unlocked list whole.
    EXPECT_EQ(map->Unlocked_Enemy_List.size(), 6);
}

TEST_F(MapStartTest, BadCardEntriesAreSkippedOrReplacedWithALogLine) {
    log().clear();
    // Enemy_Wolf is accepted although threat 3 has not unlocked it: the card's list needs known
    // kinds, not unlocked ones. The number 4 is treated like an unknown name.
    Map_Start* map = room(3, {{"Enemy_List", Array{"Enemy_Bat", "Enemy_Wolf", 4}}, {"Enemy_CF_Index", "CF_Nothing"}});
    EXPECT_EQ(names(map->Available_Enemy_List), (Names{"Enemy_Wolf"}));
    EXPECT_TRUE(log().contains("未知敌人种类：Enemy_Bat"));
    EXPECT_TRUE(log().contains("未知敌人种类：4"));
    EXPECT_TRUE(log().contains("未知战斗特性：CF_Nothing"));
    // The replacement feature is drawn, so the test asks just that its "Index" is a key of the
    // catalogue.
    EXPECT_TRUE(game_data().All_Enemy_Combat_Features.has(map->Current_Combat_Features.get("Index")));

    // None left: the unlock list decides.
    map = room(3, {{"Enemy_List", Array{"Enemy_Bat"}}});
    // Sorted because these kinds come from the draw and not from the card.
    Names kinds = names(map->Available_Enemy_List);
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (Names{"Enemy_Hyena", "Enemy_Rat"}));
    // No feature on the card: one of the nine.
    EXPECT_TRUE(game_data().All_Enemy_Combat_Features.has(map->Current_Combat_Features.get("Index")));
}

}  // namespace
}  // namespace ff::game::test
