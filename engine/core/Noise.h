// Noise: 2D simplex noise summed over octaves, the smooth random source of
// screen shakes. One seed gives the same field on every machine: the
// permutation is shuffled by our own Rng.
#pragma once

#include <array>
#include <cstdint>

namespace ff {

class Noise {
public:
    explicit Noise(uint64_t seed = 0) { set_seed(seed); }

    void set_seed(uint64_t seed);
    uint64_t get_seed() const { return seed_; }

    int octaves = 2;
    // The first octave's feature size, in input units.
    double period = 4;
    // Each further octave's weight and frequency against the one before.
    double persistence = 0.5;
    double lacunarity = 2;

    // The summed field at (x, y), in [-1, 1].
    double get_noise_2d(double x, double y) const;

private:
    double simplex(double x, double y) const;

    std::array<uint8_t, 512> perm_{};
    uint64_t seed_ = 0;
};

}  // namespace ff
