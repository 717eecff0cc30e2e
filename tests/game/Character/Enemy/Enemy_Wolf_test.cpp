// The wolf's dodge roll on the real scene: what it hides and which physics
// bits it swaps, and that every way out of the roll puts them back.
#include "game/Character/Enemy/Enemy_Wolf.h"

#include "game/Character/AI/Basic_Action_Node/Roll_Dodge.h"
#include "game/Game_Data/Collision_Layers.h"
#include "tests/game/Character/AI/Tree_Fixture.h"

namespace ff::game::test {
namespace {

namespace L = Collision_Layers;
using S = AI_Node_Basic::States;

class WolfRollTest : public TreeTest {
protected:
    static std::vector<CanvasItem*> hidden_parts(Enemy_Wolf* w) {
        std::vector<CanvasItem*> out;
        for (Node* n : {static_cast<Node*>(w->HandSprite), w->get_node_or_null("Pocket_Position"),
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

}  // namespace
}  // namespace ff::game::test
