// The wolf on its real scene: its dodge roll (what it hides, which physics
// bits it swaps, that every way out puts them back), its bullet detection,
// the prop nodes with a real grenade and shield in its hand, its armour and
// its own tree.
#include "game/Character/Enemy/Enemy_Wolf.h"

#include "engine/physics/Area.h"
#include "game/Character/AI/Basic_Action_Node/Roll_Dodge.h"
#include "game/Character/AI/Basic_Action_Node/Use_Projectile_Prop.h"
#include "game/Character/AI/Basic_Action_Node/Use_Shield.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Character/Prop_Use_System.h"
#include "game/Character/Visual.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/Prop/Weapon/Bullet.h"
#include "tests/game/Character/AI/Tree_Fixture.h"

namespace ff::game::test {
namespace {

namespace L = Collision_Layers;
using S = AI_Node_Basic::States;

class WolfRollTest : public TreeTest {
protected:
    static std::vector<CanvasItem*> hidden_parts(Enemy_Wolf* w) {
        std::vector<CanvasItem*> out;
        for (Node* n : {static_cast<Node*>(w->HandSprite), static_cast<Node*>(w->Pocket_Position),
                        static_cast<Node*>(w->Helmet_Position), dynamic_cast<Node*>(object_from_id(w->Gun))})
            out.push_back(dynamic_cast<CanvasItem*>(n));
        return out;
    }
    static void expect_parts_shown(Enemy_Wolf* w, bool shown) {
        for (CanvasItem* part : hidden_parts(w)) {
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->is_visible(), shown) << part->get_name();
        }
    }
};

TEST_F(WolfRollTest, TheRollHidesTheHandPartsSwapsTheBitsAndIgnoresASecondCall) {
    Enemy_Wolf* w = standing_wolf();
    ASSERT_NE(w, nullptr);
    // One switched bit on before the roll, the others off: the roll's end keeps each as it was.
    w->set_collision_mask_bit(L::NETWORK_PLAYER, true);
    const uint32_t layer = w->get_collision_layer(), mask = w->get_collision_mask();
    int rolls = 0;
    w->signal_real_roll.connect([&] { ++rolls; });
    w->roll_dodge();
    EXPECT_TRUE(w->is_Rolling);
    expect_parts_shown(w, false);
    EXPECT_TRUE(w->get_collision_layer_bit(L::ROLLING_ENEMY));
    EXPECT_FALSE(w->get_collision_layer_bit(L::ENEMY));
    for (int bit : {L::PLAYER, L::LADDER, L::NETWORK_PLAYER})
        EXPECT_FALSE(w->get_collision_mask_bit(bit)) << bit;
    w->roll_dodge();
    EXPECT_EQ(rolls, 1);
    w->quit_dodge_state();
    EXPECT_FALSE(w->is_Rolling);
    expect_parts_shown(w, true);
    EXPECT_EQ(w->get_collision_layer(), layer);
    EXPECT_EQ(w->get_collision_mask(), mask);
    // Outside a roll it changes nothing.
    w->quit_dodge_state();
    EXPECT_EQ(w->get_collision_mask(), mask);
}

TEST_F(WolfRollTest, ARollEndsByItselfOrByDeathWithEveryBitBack) {
    for (bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "death" : "push end");
        Enemy_Wolf* w = standing_wolf();
        ASSERT_NE(w, nullptr);
        const uint32_t layer = w->get_collision_layer(), mask = w->get_collision_mask();
        w->roll_dodge();
        if (dies)
            w->Dead();
        else
            ASSERT_TRUE(run_until([w] { return !w->is_Rolling; }, 60));
        EXPECT_EQ(w->get_collision_layer(), layer);
        EXPECT_EQ(w->get_collision_mask(), mask);
        w->queue_free();
        run_frames(1);
    }
}

TEST_F(WolfRollTest, AStiffWolfKeepsTheBulletUntilFreeAndACooldownClearsIt) {
    Enemy_Wolf* w = standing_wolf();
    ASSERT_NE(w, nullptr);
    auto* roll = node_for<Roll_Dodge>(w, "Roll");
    w->Bullet_Detected = true;
    w->in_Stiff = true;
    EXPECT_EQ(roll->tick(), S::Failure);
    EXPECT_FALSE(w->is_Rolling);
    EXPECT_TRUE(w->Bullet_Detected);
    w->in_Stiff = false;
    EXPECT_EQ(roll->tick(), S::Running);
    EXPECT_TRUE(w->is_Rolling);
    w->quit_dodge_state();
    w->Bullet_Detected = true;
    EXPECT_EQ(roll->tick(), S::Failure);
    EXPECT_FALSE(w->Bullet_Detected);
    EXPECT_FALSE(w->is_Rolling);
}

TEST_F(WolfRollTest, TheRollAnimationEndsTheRollOnItsThirtiethFrame) {
    Enemy_Wolf* w = standing_wolf();
    ASSERT_NE(w, nullptr);
    w->roll_dodge();
    run_frames(Enemy_Wolf::ROLL_END_FRAME - 2);
    EXPECT_TRUE(w->is_Rolling);
    run_frames(4);
    EXPECT_FALSE(w->is_Rolling);
    EXPECT_TRUE(w->get_collision_layer_bit(L::ENEMY));
    // A roll at once after it hears its own end again.
    w->roll_dodge();
    EXPECT_TRUE(w->is_Rolling);
    EXPECT_TRUE(run_until([w] { return !w->is_Rolling; }, Enemy_Wolf::ROLL_FRAMES));
}

// What the wolf's hand and sight hold; bullets made by the real scene.
class WolfSensesTest : public TreeTest {
protected:
    Bullet* bullet_of(int camp) {
        auto* b = SceneRegistry::get().instance_as<Bullet>("Prop/Weapon/Bullet");
        b->Camp = camp;
        b->set_position({OUT_OF_SIGHT_X, -2000});
        room_->add_child(b);
        return b;
    }
    // The bullet's warning area meets the wolf's body area, as the physics pass reports it.
    static void warning_meets(Enemy_Wolf* w, Bullet* b, bool enters) {
        auto* body = w->get_node_as<Area>("BodyArea");
        Node* warning = b->get_node_or_null("Hit_Alert_Area");
        ASSERT_NE(warning, nullptr);
        if (enters) body->signal_area_entered.emit(warning);
        else body->signal_area_exited.emit(warning);
    }
    static Equipment_Basic* helmet(Enemy_Wolf* w) {
        return w->Equip_Manager->Prop_List.empty() ? nullptr
                                                   : dynamic_cast<Equipment_Basic*>(w->Equip_Manager->Prop_List[0].as_object());
    }
    // The wolf standing, a prop of the catalogue in its hand.
    Enemy_Wolf* holding(const char* index, int kind) {
        Enemy_Wolf* w = standing_wolf();
        if (!w) return nullptr;
        // Its own grenade must not end the test.
        w->Current_Health = w->Health = 100;
        w->Prop_Use_System->equip_prop_NPC(index);
        EXPECT_TRUE(w->Prop_Equipped);
        EXPECT_EQ(w->Prop_Type, kind);
        w->signal_cancel_prop_use.connect([this] { ++cancels_; });
        return w;
    }
    int cancels_ = 0;
};

TEST_F(WolfSensesTest, ABulletIsDetectedOnlyWhenWatchedHostileAndInAFight) {
    const struct {
        const char* what;
        int camp;
        bool watched, sees, detected;
    } rows[] = {
        {"a watched bullet of the players", GameData::Ally, true, true, true},
        {"one its sight does not watch", GameData::Ally, false, true, false},
        {"while it sees no target", GameData::Ally, true, false, false},
        {"one of its own camp", GameData::Enemy, true, true, false},
    };
    Enemy_Wolf* w = standing_wolf();
    ASSERT_NE(w, nullptr);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        w->Bullet_Detected = false;
        w->is_see_enemy = r.sees;
        Bullet* b = bullet_of(r.camp);
        w->Visual->Bullets_Watch_List.clear();
        if (r.watched) w->Visual->Bullets_Watch_List.push_back(Variant(b->get_instance_id()));
        warning_meets(w, b, true);
        EXPECT_EQ(w->Bullet_Detected, r.detected);
        // Only another camp's bullet leaving clears it.
        w->Bullet_Detected = true;
        warning_meets(w, b, false);
        EXPECT_EQ(w->Bullet_Detected, r.camp == GameData::Enemy);
        b->queue_free();
    }
}

TEST_F(WolfSensesTest, AGrenadeIsHeldWithStayOrdersThrownOnCancelAndUsedAgainAfterTheCooldown) {
    Enemy_Wolf* w = holding("W7", Missiles);
    ASSERT_NE(w, nullptr);
    auto* use = node_for<Use_Projectile_Prop>(w);
    w->move_right();
    EXPECT_EQ(use->tick(), S::Running);
    EXPECT_TRUE(w->in_Prop_Using);
    EXPECT_FALSE(w->Prop_Use_System->is_Available);
    EXPECT_EQ(w->Move_Dir_H, Character_basics::Dir_H_Map::Stay);
    // Held for 0.8 s: the ticks meanwhile go on with the same use.
    run_frames(44);
    EXPECT_EQ(use->tick(), S::Running);
    EXPECT_EQ(cancels_, 0);
    run_frames(6);
    EXPECT_FALSE(w->in_Prop_Using);
    EXPECT_EQ(cancels_, 1);
    EXPECT_TRUE(w->Prop_Use_System->Use_is_cancel || w->Prop_Use_System->is_Available);
    // Then 6 s before the next.
    EXPECT_EQ(use->tick(), S::Failure);
    run_frames(6 * 60 - 10);
    EXPECT_EQ(use->tick(), S::Failure);
    run_frames(20);
    ASSERT_TRUE(w->Prop_Equipped);
    EXPECT_EQ(use->tick(), S::Running);
    EXPECT_TRUE(w->in_Prop_Using);
    EXPECT_EQ(log().count("投掷物掷出"), 1);
}

TEST_F(WolfSensesTest, TheShieldRisesOnlyAgainstADetectedBulletAndStaysUpThreeSeconds) {
    Enemy_Wolf* w = holding("W12", Shield);
    ASSERT_NE(w, nullptr);
    auto* shield = node_for<Use_Shield>(w);
    // The missile node leaves a shield alone.
    EXPECT_EQ(node_for<Use_Projectile_Prop>(w, "Missile")->tick(), S::Failure);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(shield->tick(), S::Failure);
        run_frames(3);
    }
    EXPECT_FALSE(w->in_Prop_Using);
    EXPECT_TRUE(w->Prop_Use_System->is_Available);
    w->Bullet_Detected = true;
    EXPECT_EQ(shield->tick(), S::Running);
    EXPECT_TRUE(w->in_Prop_Using);
    run_frames(3 * 60 - 4);
    EXPECT_TRUE(w->in_Prop_Using);
    run_frames(8);
    EXPECT_FALSE(w->in_Prop_Using);
    EXPECT_EQ(cancels_, 1);
    // The dodge nodes clear the bullet, not this one.
    EXPECT_TRUE(w->Bullet_Detected);
}

TEST_F(WolfSensesTest, DeathInterruptsAUseUnderWay) {
    Enemy_Wolf* w = holding("W7", Missiles);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(node_for<Use_Projectile_Prop>(w)->tick(), S::Running);
    w->Dead();
    EXPECT_FALSE(w->in_Prop_Using);
    EXPECT_TRUE(w->Prop_Use_System->Use_is_cancel);
    EXPECT_EQ(cancels_, 0);
}

TEST_F(WolfSensesTest, AMeleeHitOfFourOnItsHelmetPassesTwo) {
    Enemy_Wolf* w = standing_wolf();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Equip_Manager->equip_prop("W10"));
    Equipment_Basic* armour = helmet(w);
    ASSERT_NE(armour, nullptr);
    const int before = armour->Prop_HP, health = w->Current_Health;
    w->hurt(4, {-1, 0}, 3, 0);
    EXPECT_EQ(before - armour->Prop_HP, 2);
    EXPECT_EQ(w->Current_Health, health);
}

// End to end: the player's real shot at a fighting wolf is seen coming.
TEST_F(WolfSensesTest, APlayersShotAtAFightingWolfIsDetected) {
    Enemy_Wolf* w = standing_wolf();
    ASSERT_NE(w, nullptr);
    player_back();
    ASSERT_TRUE(run_until([w] { return w->in_Attacking; }, 20 * 60));
    arm("W0");
    const Vector2 at = w->get_global_position() - Vector2{0, 32};
    player_->Aim = at;
    run_frames(1);
    player_->Aim = at;
    guns_->shoot();
    bool seen = false;
    run_until([&] { return seen = seen || w->Bullet_Detected || w->is_Rolling; }, 30);
    EXPECT_TRUE(seen);
}

// The scene's own tree: a fighting wolf meets a detected bullet with the
// shield in its hand, else rolls under it.
TEST_F(WolfSensesTest, AFightingWolfRaisesItsShieldOrElseRollsFromItsOwnTree) {
    for (bool shield : {false, true}) {
        SCOPED_TRACE(shield ? "shield in hand" : "empty hand");
        Enemy_Wolf* w = shield ? holding("W12", Shield) : standing_wolf();
        ASSERT_NE(w, nullptr);
        player_back();
        ASSERT_TRUE(run_until([w] { return w->in_Attacking; }, 20 * 60));
        w->Bullet_Detected = true;
        EXPECT_TRUE(run_until([w] { return w->is_Rolling || w->in_Prop_Using; }, 6));
        EXPECT_EQ(w->in_Prop_Using, shield);
        EXPECT_EQ(w->is_Rolling, !shield);
        w->queue_free();
        player_away();
        run_frames(1);
    }
}

}  // namespace
}  // namespace ff::game::test
