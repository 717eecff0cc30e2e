// The backpack as the model of the player's props, on the real player: what
// a pick-up fills or stacks, what using a field does, charges spent and
// recharged, throws and the drop at death, and scrapping at the base.
#include "engine/physics/RigidBody.h"
#include "game/Character/Prop_Use_System.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "tests/game/Character/Player_Health_Fixture.h"

#include <utility>
#include <vector>

namespace ff::game::test {
namespace {

using Held = std::vector<std::pair<String, int>>;

class BackpackPropsTest : public PlayerHealthTest {
protected:
    // Lists the filled fields in field order and skips empty ones, so a gap between props doesn't
    // show.
    Held contents() {
        Held out;
        for (Backpack_Field* f : pack()->fields())
            if (f->Status) out.emplace_back(f->Prop_Data_Index, f->Prop_HP);
        return out;
    }
    Prop_Use_System* hand() { return dynamic_cast<Prop_Use_System*>(player_->get_node("Prop_Use_System")); }
};

TEST_F(BackpackPropsTest, PickUpsFillStackOrCountAsTheRowsSay) {
    struct Case {
        const char* name;
        bool alloy_pack;
        Held picks;
        Held kept;
        int alloy_counted;
    };
    // A pick adds one unit to a stack or counter whatever its charge: R0 picked with 1 and then 3
    // counts 2 with the pack on, and makes a stack of 2 without it. Stacks stop at 3, so a fourth
    // unit opens the next field.
    const Case cases[] = {
        {"alloy pack counts", true, {{"R0", 1}, {"R0", 3}}, {}, 2},
        {"fourth alloy opens a field", false, {{"R0", 1}, {"R0", 1}, {"R0", 1}, {"R0", 1}}, {{"R0", 3}, {"R0", 1}}, 0},
        {"a stack takes one unit", false, {{"R0", 1}, {"R0", 3}}, {{"R0", 2}}, 0},
        {"gem stacks past its row", false, {{"R3", 1}, {"R3", 1}, {"R3", 1}, {"R3", 1}}, {{"R3", 3}, {"R3", 1}}, 0},
        {"intelligence stops at 3", false, {{"R4", 1}, {"R4", 1}, {"R4", 1}, {"R4", 1}}, {{"R4", 3}, {"R4", 1}}, 0},
        {"charges clamp on fill", false, {{"W7", 99}, {"S1", 2}}, {{"W7", 4}, {"S1", 2}}, 0},
    };
    for (const Case& c : cases) {
        // The cases share one player, so both the fields and the alloy counter have to be emptied
        // between them.
        for (Backpack_Field* f : pack()->fields()) f->clear_field();
        player_->Alloy_Stored_Num = 0;
        player_->Alloy_Resource_Pack_Aviliable = c.alloy_pack;
        for (const auto& [index, hp] : c.picks) EXPECT_TRUE(pack()->Pickup_Prop(index, hp)) << c.name;
        EXPECT_EQ(contents(), c.kept) << c.name;
        EXPECT_EQ(player_->Alloy_Stored_Num, c.alloy_counted) << c.name;
    }
}

TEST_F(BackpackPropsTest, AFullBackpackRefusesWithARedNoticeAndItsSignal) {
    // W7 doesn't stack, so nine pick-ups take all nine fields.
    for (int n = 0; n < 9; ++n) ASSERT_TRUE(pack()->Pickup_Prop("W7", 1));
    int full = 0;
    pack()->signal_backpack_is_full.connect(pack(), [&full] { ++full; });
    notices_.clear();
    EXPECT_FALSE(pack()->Pickup_Prop("W8", 1));
    // An unknown index is refused silently: the signal and notice counts stay at the 1 that W8
    // caused.
    EXPECT_FALSE(pack()->Pickup_Prop("missing", 1));
    EXPECT_EQ(full, 1);
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_[0].key, String("K_Backpack_is_Full"));
    EXPECT_EQ(notices_[0].color, String("Red"));
}

TEST_F(BackpackPropsTest, UsingAFieldTakesInAndOutOfHandAndAnswersOtherTypes) {
    ASSERT_TRUE(pack()->Pickup_Prop("W7", 2));
    ASSERT_TRUE(pack()->Pickup_Prop("S4", 1));
    notices_.clear();
    // The first use takes the grenade in hand and the second puts it away. Field 2 holds a passive
    // prop and field 3 nothing, which gives the last two notices.
    pack()->equip_prop(1);
    EXPECT_FALSE(hand()->is_Hand_Empty);
    pack()->equip_prop(1);
    EXPECT_TRUE(hand()->is_Hand_Empty);
    pack()->equip_prop(2);
    pack()->equip_prop(3);
    std::vector<String> keys;
    for (const auto& n : notices_) keys.push_back(n.key);
    EXPECT_EQ(keys, (std::vector<String>{"K_Equipped", "K_Disequip", "K_item_Passive", "K_Unable_to_Equip"}));
}

TEST_F(BackpackPropsTest, AWarheadTheGunRefusesStaysAndAFittedOneLeaves) {
    ASSERT_TRUE(pack()->Pickup_Prop("L0", 1));
    auto* gun = object_cast<WeaponSystem>(player_->Gun);
    ASSERT_NE(gun, nullptr);
    // With no weapon to fit it to, the warhead is refused and the field must not lose it.
    gun->clear();
    pack()->equip_prop(1);
    EXPECT_TRUE(pack()->field(1)->Status);
    // The weapon goes into the slot currently in use, so the same warhead now fits and is used up.
    gun->add_initial_weapon_in_slot("W0", false, "", 0, gun->Current_Weapon_Slot);
    pack()->equip_prop(1);
    EXPECT_FALSE(pack()->field(1)->Status);
}

TEST_F(BackpackPropsTest, AGrenadeAtNoChargeStaysAndRechargesADrinkLeaves) {
    ASSERT_TRUE(pack()->Pickup_Prop("W7", 1));
    ASSERT_TRUE(pack()->Pickup_Prop("S1", 1));
    pack()->Reduce_Prop(1);
    // Both props are now at 0, but only the drink's field is cleared. The grenade keeps its field
    // so that it can recharge.
    pack()->Reduce_Prop(2);
    EXPECT_EQ(contents(), (Held{{"W7", 0}}));
    Backpack_Field* grenade = pack()->field(1);
    const double seconds = 2 * grenade->Recharge_Time * Backpack_Field::RECHARGE_TICK;
    // Stops 30 frames short of the recharge. The 60 frames that follow end 30 past it, which pins
    // the moment to within half a second either way.
    run_frames(int(seconds * 60) - 30);
    EXPECT_EQ(grenade->Prop_HP, 0);
    run_frames(60);
    EXPECT_EQ(grenade->Prop_HP, 1);
}

TEST_F(BackpackPropsTest, AResourceFieldFliesOutOnePerUnitAndAShieldAsOne) {
    struct Case {
        const char* index;
        int hp;
        std::vector<int> thrown;
    };
    for (const Case& c : {Case{"R2", 3, {1, 1, 1}}, Case{"W12", 7, {7}}}) {
        // Pick-ups left from the case before would be counted again.
        for (RigidBody* b : pick_ups()) b->free();
        ASSERT_TRUE(pack()->restore_saved_prop(c.index, c.hp));
        // R2's 3 is a number of units and comes out as three pick-ups of 1. The shield's 7 is its
        // charge, so one pick-up carries it whole.
        pack()->throw_away(1, {0, -1});
        run_frames(1);
        std::vector<int> thrown;
        for (RigidBody* b : pick_ups()) thrown.push_back(int(b->get("Prop_HP").as_int()));
        EXPECT_EQ(thrown, c.thrown) << c.index;
        EXPECT_FALSE(pack()->field(1)->Status) << c.index;
    }
}

TEST_F(BackpackPropsTest, DeathDropsTheAlloyCounterStraightUpAndEmptiesIt) {
    // The alloy sits in the counter and not in a field. Each of the 5 units becomes a pick-up, and
    // a negative y is upwards.
    player_->Alloy_Stored_Num = 5;
    pack()->throw_all_prop();
    run_frames(2);
    const std::vector<RigidBody*> thrown = pick_ups();
    ASSERT_EQ(thrown.size(), 5u);
    for (RigidBody* b : thrown) {
        EXPECT_DOUBLE_EQ(b->get_linear_velocity().x, 0);
        EXPECT_LT(b->get_linear_velocity().y, 0);
    }
    EXPECT_EQ(player_->Alloy_Stored_Num, 0);
}

TEST_F(BackpackPropsTest, ScrappingKeepsHelmetsDrinksWarheadsAndResources) {
    // With the pack on, R0 would go to the counter and take no field.
    player_->Alloy_Resource_Pack_Aviliable = false;
    for (const char* index : {"W10", "W7", "S1", "L4", "L0", "R0"}) ASSERT_TRUE(pack()->Pickup_Prop(index, 1));
    ASSERT_EQ(pack()->Back_Prop_List.size(), 1);
    pack()->remove_scrapped_prop();
    run_frames(1);
    // W7 and L4 are gone. The back list empties, while the helmet stays worn.
    EXPECT_EQ(contents(), (Held{{"W10", 1}, {"S1", 1}, {"L0", 1}, {"R0", 1}}));
    EXPECT_EQ(pack()->Helmet_Prop_List.size(), 1);
    EXPECT_TRUE(pack()->Back_Prop_List.empty());
}

TEST_F(BackpackPropsTest, ASavedBackpackLoadsBackSlotForSlotWithTheHelmetWorn) {
    // With the pack on, a normal pick-up of R0 would only raise the counter. Restoring goes past
    // that and past stacking, so the fields of 2 and 3 come back separately, as saved.
    player_->Alloy_Resource_Pack_Aviliable = true;
    const Held saved{{"R3", 3}, {"R0", 2}, {"R0", 3}, {"W10", 3}};
    for (const auto& [index, hp] : saved) ASSERT_TRUE(pack()->restore_saved_prop(index, hp));
    EXPECT_EQ(contents(), saved);
    EXPECT_EQ(pack()->Helmet_Prop_List.size(), 1);
    EXPECT_EQ(player_->Alloy_Stored_Num, 0);
}

}  // namespace
}  // namespace ff::game::test
