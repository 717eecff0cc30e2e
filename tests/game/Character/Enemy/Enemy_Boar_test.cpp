// The ground species spawned by the recipe from their catalogue rows, as a
// map's enemy menu does: each with its row's health, the boar a wolf in all
// but its values.
#include "game/Character/Enemy/Enemy_Boar.h"

#include "game/Character/AI/Basic_Action_Node/Roll_Dodge.h"
#include "game/Character/Enemy/Enemy_Wolf.h"
#include "game/Character/Prop_Use_System.h"
#include "tests/game/Character/AI/Tree_Fixture.h"

namespace ff::game::test {
namespace {

// Spawns ground enemies through spawn_enemy, with paths read from the catalogue rows, and compares
// the results with those rows. row_of supplies the row and from_menu places the enemy on the floor
// with no points to spend, while the grenade test calls the recipe itself with one point. Wolf,
// boar and hyena are told apart by a cast to Enemy_Wolf, which the hyena fails. The last test then
// drives a boar through that wolf type.
class SpeciesTest : public TreeTest {
protected:
    static Dictionary row_of(const char* name) { return GameData::get()->get(name).as_dictionary(); }
    Character_Enemy* from_menu(const char* name, double x) {
        return spawn_enemy(row_of(name).get("Path").as_string(), 0, Array(), Array(), {x, FLOOR_Y}).enemy;
    }
};

TEST_F(SpeciesTest, EachSpeciesSpawnsFromItsCatalogueRowWithItsHealth) {
    const struct {
        const char* row;
        bool wolf_family;
    } rows[] = {{"Enemy_Wolf", true}, {"Enemy_Boar", true}, {"Enemy_Hyena", false}};
    double x = 2000;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        // The step is added before use, so the three stand at 2200, 2400 and 2600 and do not
        // overlap.
        Character_Enemy* e = from_menu(r.row, x += 200);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Name, String(r.row));
        EXPECT_EQ(e->Health, row_of(r.row).get("HP").as_int());
        EXPECT_EQ(e->Current_Health, e->Health);
        EXPECT_EQ(e->Enemy_Level, row_of(r.row).get("Level").as_int());
        EXPECT_EQ(dynamic_cast<Enemy_Wolf*>(e) != nullptr, r.wolf_family);
        EXPECT_NE(e->AI, nullptr);
    }
}

// The recipe's point buys a grenade for the hand of a wolf-family kind only.
TEST_F(SpeciesTest, APointBuysTheWolfFamilyAGrenadeInHand) {
    const struct {
        const char* row;
        bool holds;
    } rows[] = {{"Enemy_Wolf", true}, {"Enemy_Boar", true}, {"Enemy_Hyena", false}};
    double x = 2000;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        // One point and a list holding just W7 leave the recipe a single thing to buy.
        const Spawned_Enemy s = spawn_enemy(row_of(r.row).get("Path").as_string(), 1, prop_rows({"W7"}), Array(),
                                            {x += 200, FLOOR_Y});
        ASSERT_NE(s.enemy, nullptr);
        EXPECT_EQ(s.equipment, r.holds ? Array{String("W7")} : Array());
        auto* w = dynamic_cast<Enemy_Wolf*>(s.enemy);
        // For the hyena the cast gives null, so the whole condition is false and matches its row.
        EXPECT_EQ(w && w->Prop_Equipped && w->Prop_Type == Missiles, r.holds);
    }
}

TEST_F(SpeciesTest, ABoarFromTheMenuRollsAndHoldsPropsAsAWolf) {
    player_away();
    auto* boar = dynamic_cast<Enemy_Wolf*>(from_menu("Enemy_Boar", RAT_X));
    ASSERT_NE(boar, nullptr);
    boar->activate();
    ASSERT_TRUE(run_until([boar] { return boar->on_Floor; }, 30));
    EXPECT_NE(boar->get_node_or_null("AI/Selector/Sequences/Selector/Roll_Dodge"), nullptr);
    // The layer is read before the roll, so the test can show that it changes while rolling and
    // comes back exactly afterwards.
    const uint32_t layer = boar->get_collision_layer();
    boar->roll_dodge();
    EXPECT_TRUE(boar->is_Rolling);
    EXPECT_NE(boar->get_collision_layer(), layer);
    // ROLL_FRAMES is the upper limit: the roll must have ended by itself within that many steps.
    EXPECT_TRUE(run_until([boar] { return !boar->is_Rolling; }, Enemy_Wolf::ROLL_FRAMES));
    EXPECT_EQ(boar->get_collision_layer(), layer);
    ASSERT_NE(boar->Prop_Use_System, nullptr);
    boar->Prop_Use_System->equip_prop_NPC("W12");
    EXPECT_TRUE(boar->Prop_Equipped);
    // The prop's type follows from the id just equipped: W12 gives a Shield, where W7 gave
    // Missiles above.
    EXPECT_EQ(boar->Prop_Type, Shield);
}

}  // namespace
}  // namespace ff::game::test
