// Melee_Attack on the real ninja cat: it swings while a body is in reach,
// or else while a bullet is detected, and otherwise fails.
#include "game/Character/AI/Action_Node/Melee_Attack.h"

#include "tests/game/Character/Enemy/Ninja_Cat/Ninja_Cat_Fixture.h"

namespace ff::game::test {
namespace {

using S = AI_Node_Basic::States;

struct Melee_Case {
    const char* name;
    bool body_in_reach;
    bool bullet_detected;
    S result;
};

TEST_F(NinjaCatTest, MeleeAttackSwingsWhileABodyIsInReachOrElseABulletIsDetected) {
    const Melee_Case cases[] = {
        {"a body in reach", true, false, S::Running},
        {"a bullet detected", false, true, S::Running},
        {"both", true, true, S::Running},
        {"neither", false, false, S::Failure},
    };
    player_away();
    Ninja_Cat* c = cat(300);
    ASSERT_NE(c, nullptr);
    auto* node = node_for<Melee_Attack>(c);
    int swings = 0;
    c->signal_attack.connect([&] { ++swings; });
    for (const Melee_Case& k : cases) {
        SCOPED_TRACE(k.name);
        c->Attack_Body_List = k.body_in_reach ? Array{Variant(player_->get_instance_id())} : Array();
        c->Bullet_Detected = k.bullet_detected;
        swings = 0;
        EXPECT_EQ(node->tick(), k.result);
        EXPECT_EQ(node->tick(), k.result);
        // One call on every tick it fires.
        EXPECT_EQ(swings, k.result == S::Running ? 2 : 0);
        EXPECT_EQ(c->Current_Action == Ninja_Cat::Actions::Attack, k.result == S::Running);
        c->attack_finish();
    }
}

// End to end: the tree finds the player beside it and fills the reach.
TEST_F(NinjaCatTest, TheTreeSwingsAtThePlayerInReach) {
    Ninja_Cat* c = cat(CAT_X, false);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(run_until([this] { return !player_hits_.empty(); }, 60 * 20));
    EXPECT_TRUE(c->in_Attacking);
    EXPECT_TRUE(c->is_Runing);
    EXPECT_TRUE(c->Attack_Body_List.has(Variant(player_->get_instance_id())));
}

}  // namespace
}  // namespace ff::game::test
