// The shake's noise: the same field for the same seed, another for another,
// within [-1, 1], and continuous: close points stay close.
#include "engine/core/Noise.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ff {
namespace {

TEST(Noise, OneSeedGivesOneSmoothBoundedFieldAndAnotherSeedAnother) {
    Noise a(7), b(7), c(8);
    double differs = 0, largest = 0, near = 0, far = 0;
    for (int t = 0; t < 400; ++t) {
        const double x = 12.5, y = t;
        const double v = a.get_noise_2d(x, y);
        ASSERT_EQ(v, b.get_noise_2d(x, y));
        ASSERT_LE(std::abs(v), 1.0);
        differs = std::max(differs, std::abs(v - c.get_noise_2d(x, y)));
        largest = std::max(largest, std::abs(v));
        near += std::abs(v - a.get_noise_2d(x, y + 0.1));
        far += std::abs(v - a.get_noise_2d(x, y + 40));
    }
    EXPECT_GT(differs, 0.1);
    EXPECT_GT(largest, 0.3) << "the field is not flat";
    EXPECT_LT(near, 0.5 * far) << "a continuous field: close points stay close";
}

}  // namespace
}  // namespace ff
