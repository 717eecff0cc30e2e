/*
 * Puts a basketball in the player's hand and stuns the player before or after the throw. A stun
 * before it costs the holder the ball, which shows in four places: the log, the backpack field,
 * the hand and the ball node. Once use_prop has set on_Throw, the same stun leaves the field
 * filled. Both tests run one frame after the stun before they look at its result.
 */
#include "game/Prop/Initiative_Props/Basketball_Pat_Action.h"
#include "tests/game/Character/Hand_Fixture.h"

#include <gtest/gtest.h>

namespace ff::game::test {
namespace {

class BasketballTest : public HandTest {
protected:
    void SetUp() override {
        HandTest::SetUp();
        SceneRegistry::get().restore(saved_);
        backpack()->field(1)->set_prop("N0", "Basketball", 1);
        h_ = hand(player_);
        h_->equip_prop(1, "Prop/Initiative_Props/Basketball/Basketball_Prop");
        run_frames(1);
    }
    // Looked up afresh on every call, so it gives null once the ball node has left the hand.
    Basketball_Pat_Action* ball() const {
        return dynamic_cast<Basketball_Pat_Action*>(h_->get_node_or_null("Basketball_Pat_Action"));
    }
    Prop_Use_System* h_ = nullptr;
};

TEST_F(BasketballTest, AHolderStunnedBeforeTheThrowLosesTheBall) {
    ASSERT_NE(ball(), nullptr);
    player_->get_dizzy(1);
    run_frames(1);
    EXPECT_TRUE(log().contains("丢失篮球"));
    EXPECT_FALSE(backpack()->field(1)->Status);
    EXPECT_TRUE(h_->is_Hand_Empty);
    EXPECT_EQ(ball(), nullptr);
}

TEST_F(BasketballTest, AfterTheThrowAStunDoesNothing) {
    ASSERT_NE(ball(), nullptr);
    h_->use_prop();
    EXPECT_TRUE(ball()->on_Throw);
    player_->get_dizzy(1);
    run_frames(1);
    EXPECT_FALSE(log().contains("丢失篮球"));
    EXPECT_TRUE(backpack()->field(1)->Status);
}

}  // namespace
}  // namespace ff::game::test
