// The back and head items that act on others or on the gun: the ammunition
// bag's refill and recharge, the medical kit's treatments, the Tesla coil's
// shocks, and the goggles' infrared marks and smoke sight.
#include "engine/physics/RayCast.h"
#include "game/Character/Visual.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Prop/Equipment/Ammo_Bag/Ammo_Bag.h"
#include "game/Prop/Equipment/MedicalKit/MedicalKit.h"
#include "game/Prop/Equipment/Tesla_Coil/Tesla_Coil.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "tests/game/Prop/Equipment/Worn_Fixture.h"

namespace ff::game::test {
namespace {

using WornBackTest = WornTest;

// Checks worn items whose effect lands on the gun, on nearby characters or on the wearer's sight,
// by setting charges and health directly and then running frames. Most items are fitted through
// the wearer's NPC_Equip_Manager; the player's goggles are built by hand and activated after Owner
// is set. Time is counted at 60 frames a second, with a few frames to spare past each recharge or
// treatment tick. Items that may free themselves are followed by instance id.
TEST_F(WornBackTest, TheAmmoBagFillsOnlyAnEmptyMagazineAtOnceAndRegainsACharge) {
    Character_Chick* c = chick("Chick", 300);
    run_frames(2);
    auto* weapons = object_cast<WeaponSystem>(c->Gun);
    ASSERT_TRUE(weapons && weapons->Gun);
    auto* bag = static_cast<Ammo_Bag*>(fit(c, {"L5"})[0]);
    EXPECT_DOUBLE_EQ(bag->Recharge_Time, 16);
    ASSERT_EQ(bag->Prop_HP, 4);
    const int magazines = weapons->Magazine_Amount;
    weapons->Gun->Current_Ammo = 1;
    weapons->real_shoot(weapons->Gun->get_global_position(), weapons->Gun->get_global_position() + Vector2(100, 0), 0);
    EXPECT_EQ(bag->Prop_HP, 4);
    weapons->Gun->Current_Ammo = 0;
    weapons->real_shoot(weapons->Gun->get_global_position(), weapons->Gun->get_global_position() + Vector2(100, 0), 0);
    EXPECT_EQ(weapons->Gun->Current_Ammo, weapons->Gun->Ammo);
    EXPECT_FALSE(weapons->Loading);
    EXPECT_EQ(weapons->Magazine_Amount, magazines);
    EXPECT_EQ(bag->Prop_HP, 3);
    bag->Prop_HP = bag->Max_Prop_HP - 1;
    run_frames(16 * 60 + 5);
    EXPECT_EQ(bag->Prop_HP, bag->Max_Prop_HP);
    run_frames(16 * 60 + 5);
    EXPECT_EQ(bag->Prop_HP, bag->Max_Prop_HP);
}

TEST_F(WornBackTest, TheMedicalKitTreatsOneHurtAllyATickTheWearerIncludedAndIsUsedUp) {
    Character_Chick* wearer = chick("Medic", 300);
    Character_Chick* full = chick("Full", 330);
    Character_Chick* hurt = chick("Hurt", 360);
    Character_Enemy* foe = enemy("Foe", 280, GameData::Enemy, 5);
    auto* kit = static_cast<MedicalKit*>(fit(wearer, {"S2"})[0]);
    // Three charges match the three points missing below: two from the wearer, one from the hurt
    // chick.
    kit->Prop_HP = 3;
    run_frames(2);
    // The list holds the wearer and both chicks; the enemy, though it stands closest, is left out.
    EXPECT_EQ(kit->Ally_List.size(), 3);
    wearer->Current_Health = 3;
    hurt->Current_Health = 4;
    foe->Current_Health = 1;
    run_frames(61);
    // One tick heals one point, 3 + 4 becoming 8. The sum is compared so that the test does not
    // depend on who is treated first.
    EXPECT_EQ(wearer->Current_Health + hurt->Current_Health, 8);
    EXPECT_EQ(kit->Prop_HP, 2);
    // The spent kit takes itself off and frees itself: watch it by id.
    const ObjectId kit_id = kit->get_instance_id();
    run_frames(60 * 3);
    EXPECT_EQ(wearer->Current_Health + hurt->Current_Health, 10);
    EXPECT_EQ(full->Current_Health, 5);
    EXPECT_EQ(foe->Current_Health, 1);
    // The cast by id gives null once the kit is freed, so its charge is read just when it still
    // exists.
    if (auto* left = object_cast<MedicalKit>(kit_id)) {
        EXPECT_EQ(left->Prop_HP, 0);
    }
    EXPECT_TRUE(holder(wearer)->Prop_List.empty());
}

TEST_F(WornBackTest, TheTeslaCoilStunsLongerOnMetalAndShutsDownAtNoCharges) {
    Character_Enemy* wearer = enemy("Coil", 300, GameData::Enemy, 5);
    auto* coil = static_cast<Tesla_Coil*>(fit(wearer, {"L13"})[0]);
    // Two charges pay for exactly the two shocks that follow.
    coil->Prop_HP = 2;
    std::vector<double> stuns;
    // Both chicks start far from the coil at 300 and are moved in one after the other, which fixes
    // the order of the recorded stuns.
    Character_Chick* armed = chick("Armed", 700);
    fit(armed, {"W10"});
    Character_Chick* bare = chick("Bare", 760);
    for (Character_Chick* c : {armed, bare}) c->signal_get_dizzy.connect([&stuns](double t) { stuns.push_back(t); });
    armed->set_global_position({320, FLOOR_Y});
    run_frames(3);
    bare->set_global_position({290, FLOOR_Y});
    run_frames(3);
    EXPECT_EQ(stuns.size(), 2u);
    // EXPECT_EQ lets the test run on after a failure, so the size is tested again before indexing.
    if (stuns.size() == 2) {
        EXPECT_NEAR(stuns[0], 0.6, 1e-9);
        EXPECT_NEAR(stuns[1], 0.3, 1e-9);
    }
    // A point of electric harm, past the helmet; from behind, the back-stab point too.
    EXPECT_EQ(armed->Current_Health, 3);
    EXPECT_EQ(coil->Prop_HP, 0);
    EXPECT_FALSE(coil->is_On);
    // This chick appears between the spots where the other two were shocked, yet keeps its 5
    // health because the spent coil is off.
    Character_Chick* late = chick("Late", 310);
    run_frames(3);
    EXPECT_EQ(late->Current_Health, 5);
}

TEST_F(WornBackTest, TheCoilsSensorStaysOffOnAClientCharacter) {
    Character_Enemy* wearer = enemy("Coil", 300, GameData::Enemy, 5);
    // The flag has to be set before the coil is fitted, so that it is already there when the coil
    // is activated.
    wearer->is_Client_Character = true;
    auto* coil = static_cast<Tesla_Coil*>(fit(wearer, {"L13"})[0]);
    Character_Chick* near = chick("Near", 310);
    run_frames(3);
    EXPECT_EQ(near->Current_Health, 5);
    EXPECT_EQ(coil->Prop_HP, 5);
}

TEST_F(WornBackTest, GogglesMarkTheUnseenForThePlayerAndLetAnAiSeeThroughSmoke) {
    Character_Enemy* hidden = enemy("Hidden", 500);
    Character_Enemy* seen = enemy("Seen", 600);
    hidden->is_Invisible = true;
    // This enemy starts with a mark although it is visible, so the goggles must take it off as
    // well as mark the hidden one.
    seen->show_enemy_infrared_mark();
    global().Enemy_Activated_List = {hidden->get_instance_id(), seen->get_instance_id()};
    auto* glass = SceneRegistry::get().instance_as<Equipment_Basic>("Prop/Equipment/Infrared_Sight_Glass/Infrared_Sight_Glass");
    player_->Helmet_Position->add_child(glass);
    glass->Owner = player_->get_instance_id();
    glass->activate();
    run_frames(1);
    // The test never sets is_Player; the goggles must have worked it out from their Owner.
    EXPECT_TRUE(glass->is_Player);
    EXPECT_TRUE(hidden->has_Showed_Infrared_Mark);
    EXPECT_FALSE(seen->has_Showed_Infrared_Mark);
    // Once the player is invisible, even an enemy in plain sight gets the mark.
    player_->is_Invisible = true;
    run_frames(1);
    EXPECT_TRUE(seen->has_Showed_Infrared_Mark);
    // No frame is run after the removal, so the marks must be cleared within the call itself.
    glass->remove();
    EXPECT_FALSE(hidden->has_Showed_Infrared_Mark);
    EXPECT_FALSE(seen->has_Showed_Infrared_Mark);

    Character_Chick* c = chick("Chick", 300);
    auto* ray = dynamic_cast<RayCast*>(c->get_node_or_null("Visual/Focus_Pivot/Focus"));
    ASSERT_NE(ray, nullptr);
    // With the smoke bit in its mask the chick's focus ray can hit smoke; wearing the goggles
    // clears the bit and taking them off restores it.
    ASSERT_TRUE((ray->collision_mask & Collision_Layers::bit(Collision_Layers::SMOKE)) != 0);
    Equipment_Basic* worn = fit(c, {"L7"})[0];
    EXPECT_FALSE((ray->collision_mask & Collision_Layers::bit(Collision_Layers::SMOKE)) != 0);
    holder(c)->remove_prop(worn);
    EXPECT_TRUE((ray->collision_mask & Collision_Layers::bit(Collision_Layers::SMOKE)) != 0);
}

}  // namespace
}  // namespace ff::game::test
