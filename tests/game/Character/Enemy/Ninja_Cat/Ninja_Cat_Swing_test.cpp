// The cat's swing against the player on the real scenes: who its blade cuts
// and how hard, what blocks it (the player's blade, a shield), what it does
// to bullets, and that each swing opens its own hurt window once.
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Effects/BulletHit.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/Prop/Initiative_Props/Knife_Light01.h"
#include "game/Prop/Initiative_Props/Shield_Launcher.h"
#include "game/Prop/Weapon/Bullet.h"
#include "game/UI/Backpack/BackpackUI.h"
#include "tests/game/Character/Enemy/Ninja_Cat/Ninja_Cat_Fixture.h"

namespace ff::game::test {
namespace {

// Each test stands a cat beside the player, lays a blade, shield or bullet at blade_centre() where
// needed, and starts a swing. Blockers must be in place before the attack, while bullets are added
// once until_blade_on() sees the blade's shape enabled. Results are read from player_hits_, which
// the base fixture fills from the player's signal, and from the cat's block and hurt flags.
class NinjaCatSwingTest : public NinjaCatTest {
protected:
    // Where the cat's blade sweeps, facing the player.
    static Vector2 blade_centre(Ninja_Cat* c) {
        auto* shape = dynamic_cast<Node2D*>(c->get_node_or_null(cat_path("Attack_Area")));
        return shape ? shape->get_global_position() : c->get_global_position();
    }
    // Null when there is no backpack, the pick-up is refused or no helmet ends up worn, so the
    // caller must check it.
    Equipment_Basic* player_armour() {
        auto* pack = object_cast<BackpackUI>(player_->Backpack);
        if (!pack || !pack->Pickup_Prop("W10", 3) || pack->Helmet_Prop_List.empty()) return nullptr;
        return dynamic_cast<Equipment_Basic*>(pack->Helmet_Prop_List[0].as_object());
    }
    // A blade of the player's camp holding its block window where the cat's blade sweeps.
    void player_blade_at(Vector2 at) {
        auto* blade = SceneRegistry::get().instance_as<Knife_Light01>("Prop/Initiative_Props/Dagger01/Knife_Light01");
        ASSERT_NE(blade, nullptr);
        room_->add_child(blade);
        // The camp is set before the block window opens, so the blade already counts as the
        // player's side when the cat's blade meets it.
        blade->Camp = GameData::Ally;
        blade->set_global_position(at);
        blade->detect_block_begin();
    }
    // Null if the scene cannot be made. The swing test then skips the shield's HP check, but still
    // expects the cat to have been blocked.
    Shield_Launcher* shield_at(Vector2 at) {
        auto* shield = SceneRegistry::get().instance_as<Shield_Launcher>("Prop/Initiative_Props/Shield/Shield_Launcher");
        if (!shield) return nullptr;
        room_->add_child(shield);
        shield->Camp = GameData::Ally;
        shield->set_global_position(at);
        shield->activate_collision();
        return shield;
    }
    // Runs until the swing's blade is on: the block window is open.
    void until_blade_on(Ninja_Cat* c) { ASSERT_TRUE(run_until([c] { return shape_on(c, "Attack_Area"); }, 20)); }
};

enum class Contact { None, Player_Blade, Shield };

// The field cuts is the number of hits the player's signal should report for the whole swing.
struct Swing_Case {
    const char* name;
    bool fighting;
    Contact contact;
    bool armoured_player;
    int cuts;
};

TEST_F(NinjaCatSwingTest, ASwingCutsOnceAsAMeleeHitUnlessBlocked) {
    const Swing_Case cases[] = {
        {"a fighting cat cuts", true, Contact::None, false, 1},
        {"a cat that is not fighting cuts nobody", false, Contact::None, false, 0},
        {"an armoured player's armour takes the melee share", true, Contact::None, true, 1},
        {"the player's blade in the block window blocks", true, Contact::Player_Blade, false, 0},
        {"a shield touched loses 1 and blocks", true, Contact::Shield, false, 0},
    };
    for (const Swing_Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Every case gets a fresh room, so no blade, shield or worn armour is carried into the
        // next one; SetUp also empties player_hits_.
        TearDown();
        SetUp();
        Ninja_Cat* c = cat();
        ASSERT_NE(c, nullptr);
        // The cat faces left, which is why the hits below point along (-1, 0) and a blocked cat is
        // pushed towards larger x.
        ASSERT_FALSE(c->is_face_to_right);
        Equipment_Basic* armour = k.armoured_player ? player_armour() : nullptr;
        if (k.armoured_player) {
            ASSERT_NE(armour, nullptr);
        }
        const int armour_hp = armour ? armour->Prop_HP : 0;
        if (k.contact == Contact::Player_Blade) player_blade_at(blade_centre(c));
        Shield_Launcher* shield = k.contact == Contact::Shield ? shield_at(blade_centre(c)) : nullptr;
        const int shield_hp = shield ? shield->HP : 0;
        std::vector<Vector2> sparks;
        c->signal_generate_sword_spark.connect([&](Vector2 at) { sparks.push_back(at); });
        const int health = player_->Current_Health, cat_health = c->Current_Health;
        const double cat_x = c->get_global_position().x;
        // The swing plays either way; this flag decides whether it may cut. With it false the
        // attack still runs to its end and the player is not hit.
        c->in_Attacking = k.fighting;
        c->attack();
        run_frames(SWING_FRAMES);
        ASSERT_EQ(int(player_hits_.size()), k.cuts);
        for (const Hit& h : player_hits_) {
            EXPECT_EQ(h.power, 3);
            EXPECT_EQ(h.dir, Vector2(-1, 0));
            EXPECT_EQ(h.type, 3);
            EXPECT_EQ(h.force, 2);
        }
        // Armour takes the whole blow: a bare player loses 3 health, an armoured one loses none
        // and the armour loses 1. The hit signal reports power 3 in both cases.
        EXPECT_EQ(player_->Current_Health, health - (k.cuts && !armour ? 3 : 0));
        if (armour) {
            EXPECT_EQ(armour->Prop_HP, armour_hp - 1);
        }
        // The block mark outlasts the swing: it is read after the action is already back to
        // Normal.
        EXPECT_EQ(c->is_Block, k.contact != Contact::None);
        EXPECT_EQ(c->Current_Health, cat_health);
        EXPECT_EQ(c->Current_Action, Ninja_Cat::Actions::Normal);
        if (k.contact != Contact::None) {
            // Thrown back away from the player.
            EXPECT_GT(c->get_global_position().x, cat_x);
        }
        // Only blade against blade gives a spark, and just one for the swing. A shield blocks
        // without any.
        if (k.contact == Contact::Player_Blade) {
            ASSERT_EQ(sparks.size(), 1u);
            EXPECT_LT(sparks[0].distance_to(blade_centre(c)), Ninja_Cat::SPARK_REACH);
        } else {
            EXPECT_TRUE(sparks.empty());
        }
        if (shield) {
            EXPECT_EQ(shield->HP, shield_hp - 1);
        }
    }
}

// Being parried costs a bare cat no health either, as the case table checks; what armour adds is
// that it wears by 1.
TEST_F(NinjaCatSwingTest, AnArmouredCatParriedLosesOneArmourAndNoHealth) {
    Ninja_Cat* c = cat();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->Equip_Manager->equip_prop("W10"));
    auto* helmet = dynamic_cast<Equipment_Basic*>(c->Equip_Manager->Prop_List[0].as_object());
    ASSERT_NE(helmet, nullptr);
    const int before = helmet->Prop_HP, health = c->Current_Health;
    player_blade_at(blade_centre(c));
    swing(c);
    EXPECT_TRUE(c->is_Block);
    EXPECT_EQ(before - helmet->Prop_HP, 1);
    EXPECT_EQ(c->Current_Health, health);
    EXPECT_TRUE(player_hits_.empty());
}

// The field ended means the bullet is switched off and leaves one BulletHit behind; otherwise it
// stays active and leaves none.
struct Bullet_Case {
    const char* name;
    int camp;
    bool block_window;
    bool ended;
};

TEST_F(NinjaCatSwingTest, AHostileBulletTouchingTheBladeEndsWithAMetalSoundInOrOutOfTheBlockWindow) {
    const Bullet_Case cases[] = {
        {"another camp's, in the block window", GameData::Ally, true, true},
        {"another camp's, outside it", GameData::Ally, false, true},
        {"its own camp's", GameData::Enemy, true, false},
    };
    for (const Bullet_Case& k : cases) {
        SCOPED_TRACE(k.name);
        TearDown();
        SetUp();
        // With the player out of the way, the bullet cannot end on the player's body and be
        // mistaken for one stopped by the blade.
        player_away();
        Ninja_Cat* c = cat();
        ASSERT_NE(c, nullptr);
        c->in_Attacking = true;
        c->attack();
        until_blade_on(c);
        // Only the flag is cleared while the blade's shape stays on, so this case shows that
        // contact alone ends a hostile bullet.
        if (!k.block_window) c->in_Block_State = false;
        auto* bullet = SceneRegistry::get().instance_as<Bullet>("Prop/Weapon/Bullet");
        ASSERT_NE(bullet, nullptr);
        room_->add_child(bullet);
        bullet->set_global_position(blade_centre(c));
        // Flying away from the cat, so only the blade can stop it.
        bullet->set_rotation(PI);
        // The low speed keeps the bullet at the blade during the three frames in which the contact
        // has to be noticed.
        bullet->Speed = 1;
        bullet->shoot(k.camp);
        run_frames(3);
        std::vector<BulletHit*> hits = lying<BulletHit>();
        EXPECT_EQ(bullet->is_Activated, !k.ended);
        ASSERT_EQ(hits.size(), k.ended ? 1u : 0u);
        if (k.ended) {
            EXPECT_EQ(hits[0]->Hit_Audio, Bullet::Metal);
        }
    }
}

TEST_F(NinjaCatSwingTest, EachSwingOpensItsOwnHurtWindowAndItsBlockWindowCutsNobody) {
    Ninja_Cat* c = cat();
    ASSERT_NE(c, nullptr);
    swing(c);
    ASSERT_EQ(player_hits_.size(), 1u);
    EXPECT_FALSE(c->in_Attack_Hurt);
    // The first cut throws the player back, so position, velocity and force are all reset;
    // leftover motion could carry the player out of the second swing's reach.
    player_->set_global_position({0, FLOOR_Y});
    player_->Velocity = {};
    player_->Force = {};
    run_frames(2);
    c->attack();
    until_blade_on(c);
    // Waits from the block window's opening until three frames before the hurt window. If the two
    // were 0.25 s apart, that would be 15 - 3 = 12 frames. The player stands in the blade all that
    // time and must not be cut.
    run_frames(int((Ninja_Cat::HURT_ON_AT - Ninja_Cat::BLOCK_AT) * 60) - 3);
    EXPECT_TRUE(c->in_Block_State);
    EXPECT_FALSE(c->in_Attack_Hurt);
    EXPECT_EQ(player_hits_.size(), 1u);
    run_frames(SWING_FRAMES);
    // One more hit, not several: the second swing cuts anew, but a body is cut once per swing.
    EXPECT_EQ(player_hits_.size(), 2u);
}

TEST_F(NinjaCatSwingTest, AttackOnEveryTickOfASwingGivesOneSwing) {
    Ninja_Cat* c = cat();
    ASSERT_NE(c, nullptr);
    c->in_Attacking = true;
    int finishes = 0;
    c->signal_attack_finish.connect([&] { ++finishes; });
    int frames = 0;
    // The cap of 3 * 40 = 120 frames ends the loop if the finish signal never comes, as would
    // happen if each call restarted the swing.
    while (finishes == 0 && frames < 3 * SWING_FRAMES) {
        c->attack();
        run_frames(1);
        ++frames;
    }
    // The count must match a single swing's length within three frames, so calls made during a
    // swing neither restart nor lengthen it.
    EXPECT_NEAR(frames, Ninja_Cat::SWING_SECONDS * 60, 3);
    EXPECT_EQ(player_hits_.size(), 1u);
}

}  // namespace
}  // namespace ff::game::test
