// Rng: the game's random numbers. PCG32 with integer-only steps, so one seed
// gives the same sequence on every machine and standard library; replays and
// lockstep peers rely on that. Not thread-safe: one Rng per thread.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Variant.h"

namespace ff {

class Rng {
public:
    static constexpr uint64_t DEFAULT_SEED = 0x853c49e6748fea9bull;

    explicit Rng(uint64_t seed = DEFAULT_SEED) { this->seed(seed); }

    void seed(uint64_t s);
    uint64_t get_seed() const { return seed_; }
    // Seeds from the clock; get_seed() then tells which run to replay.
    // While pinned it leaves the stream alone.
    void randomize();
    // Seeds with s and pins the stream: the game's reseeds (randomize) then
    // keep drawing from s, so a seeded test or replay stays seeded. seed()
    // still reseeds.
    void pin(uint64_t s);
    void unpin() { pinned_ = false; }
    bool is_pinned() const { return pinned_; }

    uint32_t randi();
    double randf();  // [0, 1), 53 random bits
    double randf_range(double a, double b);
    int64_t randi_range(int64_t a, int64_t b);  // both ends included; a > b are swapped

    template <class T>
    void shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[size_t(below(i))]);
    }
    void shuffle(Array& a);

    Variant pick(const Array& a);  // nil when empty
    template <class T>
    const T* pick(const std::vector<T>& v) {
        return v.empty() ? nullptr : &v[size_t(below(v.size()))];
    }

    // Everything random in the game goes through this one, so tests can seed it.
    static Rng& global();

private:
    uint64_t next64();
    uint64_t below(uint64_t n);  // uniform in [0, n), n > 0

    uint64_t seed_ = 0;
    uint64_t state_ = 0;
    bool pinned_ = false;
};

}  // namespace ff
