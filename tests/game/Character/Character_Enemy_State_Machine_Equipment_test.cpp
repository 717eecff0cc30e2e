// The state-machine enemy's equipment by points: the tree enemy's own passes
// for the same seed, each row fitted at once, the warhead last on the gun,
// and never the night flashlight.
#include "tests/game/Character/Enemy_FSM_Fixture.h"

#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"

namespace ff::game::test {
namespace {

using EnemyFSMEquipment = EnemyFSMTest;

TEST_F(EnemyFSMEquipment, ItChoosesTheTreeEnemysRowsAndFitsTheWarheadLast) {
    const Array preferred = prop_rows({"L1"});
    const Array available = prop_rows({"W1", "W2", "W10", "L4"});
    int warheads = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        // Generic because the two enemies are different classes; both get the same points and
        // lists through it.
        auto lists = [&](auto* e) {
            e->Equipment_Point = 3;
            e->Enemy_Preferred_Props_List = preferred;
            e->Enemy_Available_Props_List = available;
        };
        Rng::global().seed(seed);
        Character_Enemy* tree = rat_by_hand(0, lists);
        const Array tree_rows = tree->upgrade_equipment();
        run_frames(2);
        // Seeded again because the tree enemy has used up draws. Both seeds are set before the rat
        // is built, so draws made during construction line up too.
        Rng::global().seed(seed);
        FSM* e = fsm_rat(600, lists);
        // Drops the tree enemy's lines, so the log checks below see only what this enemy equipped.
        log().clear();
        e->upgrade_equipment();
        run_frames(3);
        EXPECT_EQ(e->Weapon_Has_Upgrade, tree->Weapon_Has_Upgrade) << seed;
        EXPECT_EQ(e->HeadProp_Has_Upgrade, tree->HeadProp_Has_Upgrade) << seed;
        EXPECT_EQ(e->BackProp_Has_Upgrade, tree->BackProp_Has_Upgrade) << seed;
        EXPECT_EQ(e->Warhead_Has_Upgrade, tree->Warhead_Has_Upgrade) << seed;
        EXPECT_TRUE(log().contains("升级点数 3"));
        // The tree's result says which gun to expect. W1 shows up in the log as SMG and W2 as
        // Shotgun.
        if (tree_rows.has(Variant(String("W1")))) {
            EXPECT_TRUE(log().contains("装备枪械SMG")) << seed;
        }
        if (tree_rows.has(Variant(String("W2")))) {
            EXPECT_TRUE(log().contains("装备枪械Shotgun")) << seed;
        }
        ASSERT_TRUE(tree_rows.has(Variant(String("L1")))) << "the preferred warhead";
        ++warheads;
        const Dictionary row = game_data().get_prop_row("L1");
        EXPECT_EQ(e->Warhead_Information.get("Prop_Index").as_string(), "L1");
        auto* guns = object_cast<WeaponSystem>(e->Gun);
        Gun_basic* gun = guns ? guns->slot_gun(1) : nullptr;
        ASSERT_NE(gun, nullptr) << seed;
        EXPECT_TRUE(gun->Warhead_Equipped) << seed;
        // The gun stores the row's Name, not its index.
        EXPECT_EQ(gun->Warhead_Type, row.get("Name").as_string()) << seed;
        // Fitted after every other row, so a gun drawn with it carries it.
        const auto& lines = log().lines();
        size_t last_other = 0, warhead_at = 0;
        // The warhead phrase contains the general one, so it has to be tested first or its line
        // would count as an ordinary prop. If no warhead line exists, warhead_at stays 0 and the
        // comparison fails.
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].text.find("装备弹头") != std::string::npos) warhead_at = i;
            else if (lines[i].text.find("装备") != std::string::npos) last_other = i;
        }
        EXPECT_GT(warhead_at, last_other) << seed;
        // Both rats go before the next seed, which builds its pair at the same two places.
        tree->queue_free();
        e->queue_free();
        run_frames(1);
    }
    EXPECT_EQ(warheads, 8);
}

TEST_F(EnemyFSMEquipment, NightBringsNoFlashlight) {
    global().is_Night = true;
    // With the tree enemy's 2 in 10, twenty draws would all miss only about 1 time in 100, so
    // twenty empty results are good evidence that this enemy never draws one.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Rng::global().seed(seed);
        FSM* e = fsm_rat(600);
        e->upgrade_equipment();
        EXPECT_TRUE(e->Warhead_Information.empty());
        EXPECT_FALSE(e->Warhead_Has_Upgrade);
        e->queue_free();
        run_frames(1);
    }
    // The log isn't cleared between seeds, so this one check covers all twenty rats.
    EXPECT_FALSE(log().contains(cat("装备弹头 ", game_data().get_prop_row("W20").get("Name").as_string())));
}

}  // namespace
}  // namespace ff::game::test
