// The worn items on AI characters: helmets spending hits and breaking, the
// talisman's saved life, the energy bubble's layers, and the TNT bag's last
// blast.
#include "game/Character/Character_Enemy.h"
#include "game/Prop/Equipment/Energy_Shield_Helmet/Energy_Shield_Helmet.h"
#include "game/Prop/Equipment/Energy_Shield_Helmet/Energy_Shield_Manager.h"
#include "game/Prop/Equipment/Helmet01/Helmet01_deadbody.h"
#include "game/Prop/Equipment/TNT_Bag/TNT_Bag_Drop.h"
#include "game/Prop/Equipment/Talisman/Buff_Invincible.h"
#include "game/UI/NPC_HP.h"
#include "tests/game/Prop/Equipment/Worn_Fixture.h"

namespace ff::game::test {
namespace {

using WornItemsTest = WornTest;

// Puts AI characters in helmets, a talisman, energy shield helmets and a TNT bag, then harms them
// with direct hurt calls, bullets or Dead. A hit passes through the worn item before it reaches
// health, so the tests follow the item's charges, the armour bar, the character's flags and its
// health together. Things thrown off or dropped are looked up in the room by type after a couple
// of frames. The shield tests share one manager per wearer, which counts the layers of all its
// helmets.
NPC_HP* bar_of(Node* owner) { return dynamic_cast<NPC_HP*>(owner->get_node_or_null("NPC_HP")); }

TEST_F(WornItemsTest, AThreePointHelmetHitByFiveBreaksOffAndTheNextHitReachesHealth) {
    Character_Chick* c = chick("Chick", 300);
    fit(c, {"W10"});
    EXPECT_EQ(c->Metal_Level, 1);
    EXPECT_EQ(bar_of(c)->Current_Armor, 3);
    // The helmet swallows the whole hit: 5 against its 3 points breaks it, and the remaining 2 do
    // not carry over to health.
    c->hurt(5, {-1, 0}, NORMAL, 1);
    EXPECT_EQ(c->Current_Health, 5);
    EXPECT_FALSE(c->is_Armed);
    EXPECT_EQ(c->Metal_Level, 0);
    EXPECT_EQ(bar_of(c)->Current_Armor, 0);
    EXPECT_TRUE(holder(c)->Helmet_Prop_List.empty());
    run_frames(2);
    const std::vector<Helmet01_deadbody*> corpses = lying<Helmet01_deadbody>();
    ASSERT_EQ(corpses.size(), 1u);
    // The broken helmet flies along the hit's direction, here to the left, and upward, which is
    // negative y.
    EXPECT_LT(corpses[0]->get_linear_velocity().x, 0);
    EXPECT_LT(corpses[0]->get_linear_velocity().y, 0);
    c->hurt(1, {-1, 0}, NORMAL, 1);
    EXPECT_EQ(c->Current_Health, 4);
}

// An enemy's helmet takes a melee hit less 2, at least 1.
TEST_F(WornItemsTest, HelmetsTakeAMeleeHitLessTwoAndTheEnemysBarFollows) {
    Character_Enemy* e = enemy("Enemy", 400, GameData::Enemy, 3);
    const std::vector<Equipment_Basic*> head = fit(e, {"W11", "W10"});
    // The bar adds up both helmets, 5 points for "W11" and 3 for "W10".
    EXPECT_EQ(bar_of(e)->Max_Armor, 8);
    // The melee hit costs 4 - 2 = 2, all from the first helmet: it goes from 5 to 3 and the bar
    // from 8 to 6.
    e->hurt(4, {-1, 0}, MELEE, 1);
    EXPECT_EQ(head[0]->Prop_HP, 3);
    EXPECT_EQ(e->Current_Health, 3);
    EXPECT_EQ(bar_of(e)->Current_Armor, 6);
    // A normal hit counts in full, so 3 drops to 1 and the bar to 4.
    e->hurt(2, {-1, 0}, NORMAL, 1);
    EXPECT_EQ(head[0]->Prop_HP, 1);
    EXPECT_EQ(bar_of(e)->Current_Armor, 4);
    // Electric harm goes past the helmets and takes the point straight from health.
    e->hurt(1, {-1, 0}, ELECTRIC, 1);
    EXPECT_EQ(e->Current_Health, 2);
}

TEST_F(WornItemsTest, MetalLevelIsBackWhereItWasWhetherTheHelmetIsThrownOrBroken) {
    Character_Chick* c = chick("Chick", 300);
    // Starting at 1 shows that the helmet's share is taken off again, where a plain reset would
    // leave 0.
    c->Metal_Level = 1;
    std::vector<Equipment_Basic*> head = fit(c, {"W10"});
    EXPECT_EQ(c->Metal_Level, 2);
    holder(c)->throw_prop(head[0], {0, -1});
    EXPECT_EQ(c->Metal_Level, 1);
    head = fit(c, {"W10"});
    head[0]->hurt(3);
    EXPECT_EQ(c->Metal_Level, 1);
    run_frames(2);
    // The level is read again after the broken helmet has had time to leave; taking its share off
    // twice would show as 0.
    EXPECT_EQ(c->Metal_Level, 1);
}

TEST_F(WornItemsTest, ATalismanUndoesAKillingHitStartsInvincibilityAndItsLastChargeClearsTheFlag) {
    Character_Chick* c = chick("Chick", 300);
    Equipment_Basic* talisman = fit(c, {"S4"})[0];
    EXPECT_TRUE(c->has_Talisman);
    talisman->Prop_HP = 2;
    // With 1 health a hit of 3 would kill; the talisman pays one charge and leaves the health at
    // 1.
    c->Current_Health = 1;
    c->hurt(3, {-1, 0}, NORMAL, 1);
    EXPECT_FALSE(c->is_Dead);
    EXPECT_EQ(c->Current_Health, 1);
    EXPECT_EQ(talisman->Prop_HP, 1);
    run_frames(1);
    EXPECT_NE(dynamic_cast<Buff_Invincible*>(c->get_node_or_null("Buff_Invincible")), nullptr);
    EXPECT_TRUE(c->has_Talisman);
    // The buff node is already in place, yet a direct hurt still reaches the talisman and uses its
    // last charge.
    c->hurt(3, {-1, 0}, NORMAL, 1);
    EXPECT_FALSE(c->is_Dead);
    EXPECT_FALSE(c->has_Talisman);
    EXPECT_TRUE(holder(c)->Prop_List.empty());
    // No frame has passed since the last charge went, and with no talisman this hit kills.
    c->hurt(3, {-1, 0}, NORMAL, 1);
    EXPECT_TRUE(c->is_Dead);
}

// The bubble hangs under the NPC_Equip_Manager and serves all the wearer's shield helmets at once.
class EnergyShieldTest : public WornTest {
protected:
    Energy_Shield_Manager* bubble(Node* owner) {
        return dynamic_cast<Energy_Shield_Manager*>(owner->get_node_or_null("NPC_Equip_Manager/Energy_Shield_Manager"));
    }
    // A bullet flying at the enemy from the left, run until it is gone.
    bool blocked(Character_Enemy* e, int camp) {
        const int health = e->Current_Health;
        Bullet* b = fire(e->get_global_position() + Vector2(-120, -30), {1, 0}, camp, 1000, 15);
        const ObjectId id = b->get_instance_id();
        // The bullet may be freed at any step, so the wait checks its id and not the pointer, for
        // at most 60 frames.
        run_until([id] { return !object_cast<Bullet>(id); }, 60);
        // Unchanged health is the sole sign used here, which is why the callers also compare
        // Energy_Layer after a block.
        return e->Current_Health == health;
    }
};

TEST_F(EnergyShieldTest, TwoHelmetsBlockOneBulletEachAndARecoverBringsALayerBack) {
    Character_Enemy* e = enemy("Enemy", 400, GameData::Enemy, 5);
    const std::vector<Equipment_Basic*> head = fit(e, {"L8", "L8"});
    run_frames(1);
    Energy_Shield_Manager* m = bubble(e);
    EXPECT_EQ(m->Energy_Layer, 2);
    EXPECT_TRUE(m->is_Activated);
    EXPECT_TRUE(blocked(e, GameData::Ally));
    EXPECT_EQ(m->Energy_Layer, 1);
    EXPECT_TRUE(m->is_Activated);
    EXPECT_TRUE(blocked(e, GameData::Ally));
    EXPECT_EQ(m->Energy_Layer, 0);
    EXPECT_FALSE(m->is_Activated);
    // Two layers stopped two bullets, 2 to 1 to 0; with the bubble off the third one reaches
    // health.
    EXPECT_FALSE(blocked(e, GameData::Ally));
    static_cast<Energy_Shield_Helmet*>(head[0])->recover();
    run_frames(1);
    EXPECT_EQ(m->Energy_Layer, 1);
    EXPECT_TRUE(m->is_Activated);
}

TEST_F(EnergyShieldTest, OneOfTwoActiveHelmetsOffLeavesOneLayerAndOwnCampBulletsPass) {
    Character_Enemy* e = enemy("Enemy", 400, GameData::Enemy, 5);
    const std::vector<Equipment_Basic*> head = fit(e, {"L8", "L8"});
    run_frames(1);
    // Taking off one active helmet removes its layer alone, and the bubble stays up on the
    // other's.
    holder(e)->remove_prop(head[0]);
    Energy_Shield_Manager* m = bubble(e);
    EXPECT_EQ(m->Energy_Layer, 1);
    EXPECT_TRUE(m->is_Activated);
    const int health = e->Current_Health;
    // The bullet has the wearer's own camp, so it must cost neither a layer nor health.
    Bullet* b = fire(e->get_global_position() + Vector2(-120, -30), {1, 0}, GameData::Enemy, 1000, 15);
    run_frames(20);
    EXPECT_EQ(m->Energy_Layer, 1);
    EXPECT_EQ(e->Current_Health, health);
    (void)b;
}

TEST_F(WornItemsTest, TheTntBagDropsALitBagAtDeathThatExplodesOnceAfterItsFuse) {
    // A probe takes the place of the explosion scene, so that played can count how often it is
    // created.
    SceneRegistry::get().add("Effects/Explosion/Explode_Grenade", [] { return static_cast<Node*>(new Effect_Probe("Explode_Grenade")); });
    Character_Enemy* e = enemy("Enemy", 400);
    fit(e, {"W15"});
    e->Dead();
    run_frames(2);
    const std::vector<TNT_Bag_Drop*> bags = lying<TNT_Bag_Drop>();
    ASSERT_EQ(bags.size(), 1u);
    EXPECT_LT(bags[0]->get_linear_velocity().y, 0);
    EXPECT_NEAR(bags[0]->get_linear_velocity().x, 0, 1e-6);
    // The bag must turn into the lit drop alone and not leave a pick-up beside it.
    EXPECT_TRUE(lying<Props_Pick>().empty());
    // The ten extra frames let the blast happen and the bag free itself once the fuse has run out.
    run_frames(int(TNT_Bag_Drop::FUSE_SECONDS * 60) + 10);
    EXPECT_EQ(played("Explode_Grenade"), 1);
    EXPECT_TRUE(lying<TNT_Bag_Drop>().empty());
}

}  // namespace
}  // namespace ff::game::test
