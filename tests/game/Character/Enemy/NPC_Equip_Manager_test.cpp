// Fitting AI characters from prop indexes: the head stack and the back row
// laid out by list order, armour and talisman flags, warheads taken off by
// name, bad indexes and scenes, and the throw-out at death with wear kept.
#include "engine/core/Math.h"

#include <set>
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "tests/game/Prop/Equipment/Worn_Fixture.h"

namespace ff::game::test {
namespace {

// Each test calls fit() to put pieces on a character by prop index, then changes or removes them
// through the character's NPC_Equip_Manager and checks the result. The manager's lists, the
// owner's is_Armed and has_Talisman flags and each piece's local position must agree after every
// change. Layout tests run on both characters from owners(); the drop tests let two frames pass
// before they look for pick-ups in the room.
class EquipTest : public WornTest {
protected:
    // A chick and an enemy: both fit through the same holder.
    std::vector<Character_basics*> owners() {
        return {chick("Chick", 300), enemy("Enemy", 500)};
    }
};

// Positions are local to the anchor the piece hangs from. Degrees are turned into radians before
// comparing. A null item ends only this helper, so the calling test goes on after the failure.
void expect_at(Equipment_Basic* item, Vector2 at, double degrees) {
    ASSERT_NE(item, nullptr);
    EXPECT_NEAR(item->get_position().x, at.x, 1e-9);
    EXPECT_NEAR(item->get_position().y, at.y, 1e-9);
    EXPECT_NEAR(item->get_rotation(), deg2rad(degrees), 1e-9);
}

// Every place up the stack adds (-2, -8) and -5 degrees, so the third piece, at place 2, sits at
// (-4, -16) and -10 degrees. Using W10 twice shows that equal indexes still give separate pieces.
TEST_F(EquipTest, TheHeadStackLeansBackAndClosesUpWhenTheMiddlePieceComesOff) {
    for (Character_basics* owner : owners()) {
        SCOPED_TRACE(owner->get_name());
        const std::vector<Equipment_Basic*> head = fit(owner, {"W10", "W11", "W10"});
        ASSERT_EQ(items(holder(owner)->Helmet_Prop_List).size(), 3u);
        EXPECT_EQ(head[0]->get_parent(), owner->Helmet_Position);
        expect_at(head[0], {0, 0}, 0);
        expect_at(head[1], {-2, -8}, -5);
        expect_at(head[2], {-4, -16}, -10);
        // With the middle piece gone the top one drops from place 2 to place 1 and must take that
        // place's offset and lean.
        holder(owner)->remove_prop(head[1]);
        expect_at(head[2], {-2, -8}, -5);
        EXPECT_TRUE(owner->is_Armed);
        holder(owner)->remove_prop(head[0]);
        // The armed flag belongs to the whole stack: it holds while one piece is left and clears
        // with the last.
        EXPECT_TRUE(owner->is_Armed);
        holder(owner)->remove_prop(head[2]);
        EXPECT_FALSE(owner->is_Armed);
        EXPECT_TRUE(holder(owner)->Prop_List.empty());
    }
}

// Back pieces count from the newest: the second W15 takes the anchor and pushes the first to x
// -16. Removing the second brings the first back to 0.
TEST_F(EquipTest, TheNewestBackPieceSitsAtTheAnchorAndTheOlderMovesBackWhenItGoes) {
    for (Character_basics* owner : owners()) {
        SCOPED_TRACE(owner->get_name());
        const std::vector<Equipment_Basic*> back = fit(owner, {"W15", "W15"});
        ASSERT_EQ(back.size(), 2u);
        EXPECT_EQ(back[0]->get_parent(), owner->Back_Position);
        expect_at(back[0], {-16, 0}, 0);
        expect_at(back[1], {0, 0}, 0);
        holder(owner)->remove_prop(back[1]);
        expect_at(back[0], {0, 0}, 0);
    }
}

TEST_F(EquipTest, UnknownIndexesResourcesAndMissingScenesFitNothing) {
    Character_Chick* c = chick("Chick", 300);
    NPC_Equip_Manager* m = holder(c);
    EXPECT_FALSE(m->equip_prop("ZZ99"));
    EXPECT_TRUE(log().contains("无法装备未知道具"));
    EXPECT_FALSE(m->equip_prop("R0"));
    // This call takes a scene path instead of an index, so it reaches the failure of a scene that
    // cannot be found.
    EXPECT_FALSE(m->equip_helmat("Prop/Equipment/No_Such_Helmet"));
    EXPECT_TRUE(log().contains("无法装备 Prop/Equipment/No_Such_Helmet"));
    // A refused item must leave no entry in the common list or in either layout list, or later
    // pieces would be placed around a gap.
    EXPECT_TRUE(m->Prop_List.empty());
    EXPECT_TRUE(m->Helmet_Prop_List.empty());
    EXPECT_TRUE(m->Back_Prop_List.empty());
    EXPECT_FALSE(c->is_Armed);
}

TEST_F(EquipTest, RemovingByNameTakesTheItemFirstAndElseTheGunsWarhead) {
    Character_Chick* c = chick("Chick", 300);
    run_frames(2);
    auto* weapons = object_cast<WeaponSystem>(c->Gun);
    ASSERT_NE(weapons, nullptr);
    ASSERT_NE(weapons->Gun, nullptr);
    ASSERT_TRUE(weapons->equip_warhead("Fire_Warhead", 5, 1));
    fit(c, {"S4"});
    // The name is the item's own, not its index S4. A match in the prop list ends the search, so
    // the warhead stays on the gun.
    holder(c)->remove_prop_by_name("Talisman");
    EXPECT_TRUE(holder(c)->Prop_List.empty());
    EXPECT_FALSE(c->has_Talisman);
    EXPECT_TRUE(weapons->Gun->Warhead_Equipped);
    // No worn item is left to match, so the same call now falls through to the gun's warhead.
    holder(c)->remove_prop_by_name("Fire_Warhead");
    EXPECT_FALSE(weapons->Gun->Warhead_Equipped);
}

TEST_F(EquipTest, AChicksDeathDropsEachWornItemAsItsPickUpWithItsWear) {
    Character_Chick* c = chick("Chick", 300);
    const std::vector<Equipment_Basic*> worn = fit(c, {"W10", "W11", "S4"});
    ASSERT_EQ(worn.size(), 3u);
    // Three different wear values let each pick-up be matched to the piece it came from.
    worn[0]->Prop_HP = 1;
    worn[1]->Prop_HP = 4;
    worn[2]->Prop_HP = 2;
    c->Dead();
    run_frames(2);
    // A multiset ignores the order of the drops but still counts them, so a piece dropped twice
    // would fail.
    std::multiset<std::pair<String, int>> dropped;
    for (Props_Pick* pick : lying<Props_Pick>()) dropped.insert({pick->Prop_Data_Index, pick->Prop_HP});
    EXPECT_EQ(dropped, (std::multiset<std::pair<String, int>>{{"W10", 1}, {"W11", 4}, {"S4", 2}}));
}

// The shock blast knocks a item off by name, with the item's id.
TEST_F(EquipTest, APieceThrownByNameDropsItsPickUpAndComesOff) {
    Character_Enemy* e = enemy("Enemy", 500);
    Equipment_Basic* helmet = fit(e, {"W11"})[0];
    helmet->Prop_HP = 3;
    holder(e)->call("throw_prop", Array{helmet->get_instance_id(), Vector2(0, -1)});
    // The piece leaves the list and disarms its owner within the call itself; only the pick-up is
    // given frames to appear.
    EXPECT_TRUE(holder(e)->Prop_List.empty());
    EXPECT_FALSE(e->is_Armed);
    run_frames(2);
    const std::vector<Props_Pick*> picks = lying<Props_Pick>();
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0]->Prop_Data_Index, String("W11"));
    EXPECT_EQ(picks[0]->Prop_HP, 3);
    // Up is negative y, so a throw along (0, -1) must leave the pick-up rising.
    EXPECT_LT(picks[0]->get_linear_velocity().y, 0);
}

}  // namespace
}  // namespace ff::game::test
