/*
 * Builds a permutation table from a seed and uses it to pick gradients for 2D simplex noise.
 * get_noise_2d sums octaves of simplex, each of which adds the contributions of three triangle
 * corners.
 */
#include "engine/core/Noise.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/core/Rng.h"

namespace ff {

namespace {
constexpr double F2 = 0.36602540378443865;  // (sqrt(3) - 1) / 2
constexpr double G2 = 0.21132486540518713;  // (3 - sqrt(3)) / 6
constexpr double GRAD[8][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
// Scales the raw simplex sum to about [-1, 1].
constexpr double SIMPLEX_SCALE = 70;

// One corner's share, fading to zero at a squared distance of 0.5, so the sum stays continuous
// when a point crosses into another triangle.
double corner(int g, double x, double y) {
    double t = 0.5 - x * x - y * y;
    if (t < 0) return 0;
    t *= t;
    return t * t * (GRAD[g & 7][0] * x + GRAD[g & 7][1] * y);
}
}  // namespace

void Noise::set_seed(uint64_t seed) {
    seed_ = seed;
    std::vector<uint8_t> p(256);
    std::iota(p.begin(), p.end(), uint8_t(0));
    Rng rng(seed);
    rng.shuffle(p);
    // The table is stored twice so that nested lookups need no wrap: the largest index is 255 + 1
    // + 255 = 511.
    for (size_t i = 0; i < 512; ++i) perm_[i] = p[i & 255];
}

double Noise::simplex(double x, double y) const {
    const double s = (x + y) * F2;
    const int i = int(std::floor(x + s)), j = int(std::floor(y + s));
    const double t = (i + j) * G2;
    const double x0 = x - (i - t), y0 = y - (j - t);
    // The cell is split along its diagonal: the middle corner is one step in x when x0 is larger,
    // otherwise one step in y.
    const int i1 = x0 > y0 ? 1 : 0, j1 = x0 > y0 ? 0 : 1;
    const double x1 = x0 - i1 + G2, y1 = y0 - j1 + G2;
    const double x2 = x0 - 1 + 2 * G2, y2 = y0 - 1 + 2 * G2;
    // The mask also wraps negative cells into the table: -1 becomes 255.
    const int ii = i & 255, jj = j & 255;
    const double n = corner(perm_[size_t(ii + perm_[size_t(jj)])], x0, y0) +
                     corner(perm_[size_t(ii + i1 + perm_[size_t(jj + j1)])], x1, y1) +
                     corner(perm_[size_t(ii + 1 + perm_[size_t(jj + 1)])], x2, y2);
    return SIMPLEX_SCALE * n;
}

double Noise::get_noise_2d(double x, double y) const {
    const double scale = period > 0 ? period : 1;
    double freq = 1 / scale, amp = 1, sum = 0, weight = 0;
    for (int o = 0; o < std::max(octaves, 1); ++o) {
        sum += amp * simplex(x * freq, y * freq);
        weight += amp;
        amp *= persistence;
        freq *= lacunarity;
    }
    // Dividing by the total amplitude keeps the range independent of the octave count; with the
    // defaults the weight is 1 + 0.5 = 1.5.
    return std::clamp(sum / weight, -1.0, 1.0);
}

}  // namespace ff
