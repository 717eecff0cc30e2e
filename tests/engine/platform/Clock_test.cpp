/*
 * Swaps a hand-set clock in for the system one and back, then checks the dictionary form of a
 * date.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

TEST(Clock, TestsReplaceTheClockAndGetTheSystemOneBack) {
    const int64_t before = ticks_msec();
    {
        ManualClock manual;
        // The weekday follows the day and counts from Sunday as 0: 24 December 2031 is a
        // Wednesday, so 3.
        manual.now = {2031, 12, 24, 3, 23, 59, 58, false};
        manual.msec = 1000;
        ScopedClock scoped(manual);
        EXPECT_EQ(local_datetime(), manual.now);
        EXPECT_EQ(ticks_msec(), 1000);
        manual.msec += 16;
        EXPECT_EQ(ticks_msec(), 1016);
    }
    // The scope has ended, so this reads the system clock again, which must not be behind
    // `before`.
    EXPECT_GE(ticks_msec(), before);
    const LocalDateTime now = local_datetime();
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12 && now.day >= 1 && now.day <= 31);
    EXPECT_TRUE(now.weekday >= 0 && now.weekday <= 6);
}

TEST(Clock, DateDictionaryHasWholeNumbers) {
    const Dictionary d = to_dictionary({2026, 2, 29, 0, 7, 5, 3, true});
    EXPECT_EQ(d.keys(), (Array{"year", "month", "day", "weekday", "hour", "minute", "second", "dst"}));
    EXPECT_EQ(d.get("year"), Variant(2026));
    EXPECT_EQ(d.get("month").type(), Variant::INT);
    EXPECT_EQ(d.get("dst"), Variant(true));
}

}  // namespace
}  // namespace ff
