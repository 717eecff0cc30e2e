// The animation state machine over a real player in the tree: travel switches
// at once, asking again for the current state leaves it alone, unknown states
// and a missing player are logged once, and an inactive tree plays nothing.
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/AnimationTree.h"
#include "tests/support/Headless.h"

#include <memory>

using namespace ff;

namespace {

// Gives each test a Character node holding a player with three empty clips and an animation tree
// beside it, then steers the tree's playback and compares the state it reports with the clip the
// player holds. No states are registered anywhere: the clip names double as state names. The
// fixture sets no player path either, so the tests also lean on the tree's default path reaching
// its sibling.
AnimationRef clip(double length, bool loop) {
    auto anim = std::make_shared<Animation>();
    anim->length = length;
    anim->loop = loop;
    return anim;
}

class AnimationTreeTest : public test::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        Node* owner = root()->add_new<Node>("Character");
        player_ = owner->add_new<AnimationPlayer>("AnimationPlayer");
        player_->add_animation("Idle", clip(1.0, true));
        player_->add_animation("Run", clip(0.5, true));
        player_->add_animation("Jump", clip(0.1, false));
        tree_ = owner->add_new<AnimationTree>("AnimationTree");
        playback_ = tree_->get_playback();
    }
    AnimationPlayer* player_ = nullptr;
    AnimationTree* tree_ = nullptr;
    AnimationNodeStateMachinePlayback* playback_ = nullptr;
};

TEST_F(AnimationTreeTest, TravelSwitchesAtOnceWithoutBlending) {
    EXPECT_EQ(playback_->get_current_node(), "");
    playback_->travel("Idle");
    EXPECT_EQ(playback_->get_current_node(), "Idle");
    EXPECT_EQ(player_->get_current_animation(), "Idle");
    run_frames(10);
    playback_->travel("Run");
    EXPECT_EQ(player_->get_current_animation(), "Run");
    // Exact equality works because no frame runs after the travel; the ten frames spent in Idle
    // must not carry over.
    EXPECT_EQ(player_->get_current_animation_position(), 0.0);
    EXPECT_TRUE(playback_->is_playing());
}

TEST_F(AnimationTreeTest, AskingForTheCurrentStateDoesNotRestartIt) {
    playback_->travel("Jump");
    run_frames(20);  // the one-shot jump has ended
    ASSERT_FALSE(player_->is_playing());
    // Jump is still the current state although its clip has ended, so this call must not replay
    // it. Going to Run and back does.
    playback_->travel("Jump");
    EXPECT_FALSE(player_->is_playing());
    EXPECT_FALSE(playback_->is_playing());
    playback_->travel("Run");
    playback_->travel("Jump");
    EXPECT_EQ(player_->get_current_animation(), "Jump");
}

TEST_F(AnimationTreeTest, AnUnknownStateIsLoggedOnceAndIgnored) {
    playback_->travel("Idle");
    for (int i = 0; i < 3; ++i) playback_->travel("Swim");
    EXPECT_EQ(log().count("没有状态 \"Swim\""), 1);
    EXPECT_EQ(playback_->get_current_node(), "Idle");
    EXPECT_EQ(player_->get_current_animation(), "Idle");
}

TEST_F(AnimationTreeTest, AnInactiveTreeRecordsTheStateAndPlaysItWhenActive) {
    playback_->travel("Idle");
    tree_->set_active(false);
    // Stopped by hand, so that is_playing() could only turn true again if the travel reached the
    // player.
    player_->stop();
    playback_->travel("Run");
    EXPECT_EQ(playback_->get_current_node(), "Run");
    EXPECT_FALSE(player_->is_playing());
    EXPECT_FALSE(playback_->is_playing());
    // No new travel is made: activating alone plays the recorded Run.
    tree_->set_active(true);
    EXPECT_EQ(player_->get_current_animation(), "Run");
    // By name, as the scripts that stop and start it write it.
    EXPECT_TRUE(tree_->set("active", Variant(false)));
    EXPECT_FALSE(tree_->is_active());
}

TEST_F(AnimationTreeTest, AMissingPlayerIsLoggedOnceAndNothingBreaks) {
    // Two travels give one message, and the state stays empty, unlike under an inactive tree,
    // which records it.
    tree_->anim_player = "../Nowhere";
    playback_->travel("Idle");
    playback_->travel("Run");
    EXPECT_EQ(log().count("找不到动画播放器 ../Nowhere"), 1);
    EXPECT_EQ(playback_->get_current_node(), "");
    EXPECT_FALSE(playback_->is_playing());
}

}  // namespace
