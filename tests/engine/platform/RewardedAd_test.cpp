/*
 * Drives the one shared RewardedAd through show() and report_reward(), counting rewards by its
 * signal and refusals by the log. Both tests use the same object, so what one leaves connected or
 * waiting would reach the next.
 */
#include "engine/platform/RewardedAd.h"

#include "engine/core/Log.h"
#include "tests/support/TestAdProvider.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

TEST(RewardedAd, WithoutAProviderNothingShowsAndNoRewardCounts) {
    LogCapture log;
    int rewards = 0;
    Connection c = RewardedAd::get().signal_reward_verified.connect([&rewards] { ++rewards; });
    EXPECT_FALSE(RewardedAd::get().available());
    EXPECT_FALSE(RewardedAd::get().show());
    RewardedAd::get().report_reward();
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(log.contains("没有广告服务"));
    EXPECT_TRUE(log.contains("广告奖励不属于任何请求"));
    // The lambda holds a reference to the local `rewards`, so it must not stay connected after the
    // test returns.
    c.disconnect();
}

// One reward per advert asked for: a second report, one after a refused
// show, or one after the provider went away is ignored.
TEST(RewardedAd, ARewardCountsOnlyForAWaitingRequest) {
    LogCapture log;
    int rewards = 0;
    Connection c = RewardedAd::get().signal_reward_verified.connect([&rewards] { ++rewards; });
    {
        ScopedAdProvider provider;
        EXPECT_TRUE(RewardedAd::get().available());
        RewardedAd::get().report_reward();
        EXPECT_EQ(rewards, 0);

        ASSERT_TRUE(RewardedAd::get().show());
        EXPECT_TRUE(RewardedAd::get().is_waiting());
        RewardedAd::get().report_reward();
        RewardedAd::get().report_reward();
        EXPECT_EQ(rewards, 1);
        // Two reports were refused: the one before show() and the second one after it.
        EXPECT_EQ(log.count("广告奖励不属于任何请求"), 2);

        provider->accept = false;
        EXPECT_FALSE(RewardedAd::get().show());
        RewardedAd::get().report_reward();
        EXPECT_EQ(rewards, 1);
        // The provider counts refused requests too: one accepted, one turned down.
        EXPECT_EQ(provider->shown, 2);

        provider->accept = true;
        // Left unanswered on purpose, so that the provider goes away while a request is waiting.
        ASSERT_TRUE(RewardedAd::get().show());
    }
    EXPECT_FALSE(RewardedAd::get().is_waiting());
    RewardedAd::get().report_reward();
    EXPECT_EQ(rewards, 1);
    c.disconnect();
}

}  // namespace
}  // namespace ff::test
