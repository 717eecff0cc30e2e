// The player wears what its backpack holds: a picked-up helmet shows an
// armour row and takes hits until it breaks and empties its field, a
// talisman's saved life starts the invincibility that cuts every hit, and
// the back row lays itself out by list order.
#include "game/Prop/Equipment/Energy_Shield_Helmet/Energy_Shield_Manager.h"
#include "game/Prop/Equipment/Talisman/Buff_Invincible.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Armor_UI.h"
#include "tests/game/Character/Player_Health_Fixture.h"

namespace ff::game::test {
namespace {

using BackpackWornTest = PlayerHealthTest;
// Gives props to a player through its backpack, then hurts the player, shoots, throws a prop away
// or clears a field, and compares the field's charge with the state of the worn piece and of the
// player. The charge in Prop_HP is the shared state: hits on armour, saved lives and refilled
// magazines all lower it. Calls on the backpack such as throw_away number the slots from 1, while
// field() counts from 0, so slot 1 is field(0). Some effects, such as the removal of an armour
// row, are checked only after a frame has run.
constexpr int NORMAL = 0;

std::vector<Armor_UI*> armour_rows(PlayerUI* ui) {
    std::vector<Armor_UI*> rows;
    // The bar may hold children of other types, and a row queued for deletion stays a child until
    // it is really deleted; both are left out.
    for (Node* n : ui->get_node("BottomUI/Armor_bar")->get_children())
        if (auto* r = dynamic_cast<Armor_UI*>(n); r && !r->is_queued_for_deletion()) rows.push_back(r);
    return rows;
}

TEST_F(BackpackWornTest, APickedUpHelmetShowsItsArmourTakesTheHitsAndBreaksItsFieldEmpty) {
    ASSERT_TRUE(pack()->Pickup_Prop("W10", 3));
    ASSERT_EQ(pack()->Helmet_Prop_List.size(), 1);
    EXPECT_TRUE(player_->is_Armed);
    EXPECT_EQ(player_->Metal_Level, 1);
    ASSERT_EQ(notices_.size(), 2u);
    EXPECT_EQ(notices_[0].key, String("K_Picked_up"));
    EXPECT_EQ(notices_[1].key, String("K_Equipped"));
    std::vector<Armor_UI*> rows = armour_rows(player_->UI);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Max_Armor, 3);
    const int health = player_->Current_Health;
    // One point of damage comes off the helmet's three, in the field and in the row alike, and
    // health stays as it was.
    player_->hurt(1, {-1, 0}, NORMAL, 1);
    EXPECT_EQ(player_->Current_Health, health);
    EXPECT_EQ(field(0)->Prop_HP, 2);
    EXPECT_EQ(rows[0]->Current_Armor, 2);
    // Five points meet the two that are left. The helmet breaks and the other three points are not
    // passed on to health.
    player_->hurt(5, {-1, 0}, NORMAL, 1);
    EXPECT_EQ(player_->Current_Health, health);
    EXPECT_FALSE(field(0)->Status);
    EXPECT_FALSE(player_->is_Armed);
    EXPECT_EQ(player_->Metal_Level, 0);
    EXPECT_TRUE(pack()->Helmet_Prop_List.empty());
    run_frames(1);
    EXPECT_TRUE(armour_rows(player_->UI).empty());
    // The same hit as the first one now costs a point of health, which shows that the armour alone
    // had held it back.
    player_->hurt(1, {-1, 0}, NORMAL, 1);
    EXPECT_EQ(player_->Current_Health, health - 1);
}

TEST_F(BackpackWornTest, ThrowingAWornHelmetAwayGivesBackItsMetalLevelAndArmour) {
    ASSERT_TRUE(pack()->Pickup_Prop("W11", 5));
    EXPECT_EQ(player_->Metal_Level, 1);
    // Slot 1 is field(0), where the helmet went as the first prop picked up.
    pack()->throw_away(1, {0, -1});
    EXPECT_EQ(player_->Metal_Level, 0);
    EXPECT_FALSE(player_->is_Armed);
    EXPECT_TRUE(pack()->Helmet_Prop_List.empty());
}

TEST_F(BackpackWornTest, ATalismanSavesALifeAndItsInvincibilityCutsTheNextHits) {
    ASSERT_TRUE(pack()->Pickup_Prop("S4", 3));
    EXPECT_TRUE(player_->has_Talisman);
    // With one point of health left, the hit of three would kill, so it has to use up one of the
    // talisman's three charges.
    player_->Current_Health = 1;
    player_->hurt(3, {-1, 0}, NORMAL, 1);
    EXPECT_FALSE(player_->is_Dead);
    EXPECT_EQ(player_->Current_Health, 1);
    EXPECT_EQ(field(0)->Prop_HP, 2);
    run_frames(1);
    ASSERT_NE(dynamic_cast<Buff_Invincible*>(player_->get_node_or_null("Buff_Invincible")), nullptr);
    // This hit would kill as well, but the invincibility takes it: neither health nor the charge
    // of 2 changes.
    player_->hurt(3, {-1, 0}, NORMAL, 1);
    EXPECT_EQ(player_->Current_Health, 1);
    EXPECT_EQ(field(0)->Prop_HP, 2);
    // Four seconds at sixty frames each, after which the buff node must have removed itself.
    run_frames(4 * 60);
    EXPECT_EQ(player_->get_node_or_null("Buff_Invincible"), nullptr);
}

TEST_F(BackpackWornTest, BackPiecesLineUpNewestAtTheAnchorAndCloseUpWhenOneGoes) {
    ASSERT_TRUE(pack()->Pickup_Prop("W15", 1));
    ASSERT_TRUE(pack()->Pickup_Prop("W15", 1));
    ASSERT_EQ(pack()->Back_Prop_List.size(), 2);
    auto* newer = dynamic_cast<Node2D*>(pack()->Back_Prop_List[0].as_object());
    auto* older = dynamic_cast<Node2D*>(pack()->Back_Prop_List[1].as_object());
    // The newest piece is at index 0 and sits on the anchor; each older one is 16 further to the
    // left.
    EXPECT_EQ(older->get_position(), Vector2(-16, 0));
    EXPECT_EQ(newer->get_position(), Vector2(0, 0));
    // The second pick-up lies in field(1), so this takes off the newer piece. The older one moves
    // up to index 0 and so from -16 to 0, with no frame needed.
    field(1)->clear_field();
    EXPECT_EQ(older->get_position(), Vector2(0, 0));
    EXPECT_EQ(pack()->Back_Prop_List.size(), 1);
}

TEST_F(BackpackWornTest, ThePlayersAmmoBagSpendsItsFieldsChargeOnAnEmptyMagazineOnly) {
    auto* weapons = object_cast<WeaponSystem>(player_->Gun);
    ASSERT_NE(weapons, nullptr);
    weapons->add_initial_weapon("W1", false, "", 0);
    run_frames(2);
    ASSERT_NE(weapons->Gun, nullptr);
    ASSERT_TRUE(pack()->Pickup_Prop("L5", 4));
    const Vector2 from = weapons->Gun->get_global_position();
    const int magazines = weapons->Magazine_Amount;
    // An empty magazine makes the shot draw on the bag: the magazine is full again, the spare
    // magazines are untouched and the charge falls from 4 to 3.
    weapons->Gun->Current_Ammo = 0;
    weapons->real_shoot(from, from + Vector2(100, 0), 0);
    EXPECT_EQ(weapons->Gun->Current_Ammo, weapons->Gun->Ammo);
    EXPECT_EQ(weapons->Magazine_Amount, magazines);
    EXPECT_EQ(field(0)->Prop_HP, 3);
    // With the charge set to 0 by hand the field still exists, but the bag has nothing to give and
    // the magazine stays empty.
    field(0)->Prop_HP = 0;
    weapons->Gun->Current_Ammo = 0;
    weapons->real_shoot(from, from + Vector2(100, 0), 0);
    EXPECT_EQ(weapons->Gun->Current_Ammo, 0);
}

TEST_F(BackpackWornTest, AWornEnergyShieldHelmetRaisesThePlayersBubbleAndItsFieldEmptyingLowersIt) {
    ASSERT_TRUE(pack()->Pickup_Prop("L8", 1));
    run_frames(1);
    auto* bubble = dynamic_cast<Energy_Shield_Manager*>(player_->get_node_or_null("Prop_Manager/Energy_Shield_Manager"));
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->is_Activated);
    EXPECT_EQ(bubble->Energy_Layer, 1);
    // Clearing the field must reach the bubble directly, as the checks below run without a frame
    // in between.
    field(0)->clear_field();
    EXPECT_FALSE(bubble->is_Activated);
    EXPECT_TRUE(bubble->Helmet_List.empty());
}

}  // namespace
}  // namespace ff::game::test
