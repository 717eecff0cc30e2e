/*
 * Generates random values from one 64-bit state that each 32-bit draw advances by a multiply and
 * an add. Floats and wide integers join two draws, while ranges, shuffles and picks go through
 * below, which redraws values that would favour some results. The number of draws is therefore
 * part of the sequence: adding or reordering calls changes what follows for a given seed.
 */
#include "engine/core/Rng.h"

#include <chrono>
#include <cstdint>

namespace ff {

namespace {

constexpr uint64_t PCG_MULT = 6364136223846793005ull;
constexpr uint64_t PCG_INC = 1442695040888963407ull;  // one fixed stream is all we need

uint64_t splitmix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

}  // namespace

void Rng::seed(uint64_t s) {
    seed_ = s;
    state_ = 0;
    randi();
    state_ += s;
    randi();
}

void Rng::pin(uint64_t s) {
    seed(s);
    pinned_ = true;
}

void Rng::randomize() {
    if (pinned_) return;
    auto wall = uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    auto mono = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    seed(splitmix(wall ^ splitmix(mono)));
}

uint32_t Rng::randi() {
    uint64_t old = state_;
    state_ = old * PCG_MULT + PCG_INC;
    auto xorshifted = uint32_t(((old >> 18u) ^ old) >> 27u);
    auto rot = uint32_t(old >> 59u);
    // Rotates right by rot. The mask turns a left shift of 32, undefined for a 32-bit value, into
    // 0 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

uint64_t Rng::next64() {
    // Separate statements fix the order, high half first; within one expression the compiler could
    // pick either.
    uint64_t hi = randi();
    return (hi << 32) | randi();
}

double Rng::randf() { return double(next64() >> 11) * 0x1.0p-53; }

double Rng::randf_range(double a, double b) { return a + (b - a) * randf(); }

uint64_t Rng::below(uint64_t n) {
    if (n <= (uint64_t(1) << 32)) {
        // Lemire's multiply-shift; the rare low products that would bias it are redrawn.
        if (n == (uint64_t(1) << 32)) return randi();
        auto bound = uint32_t(n);
        uint64_t m = uint64_t(randi()) * bound;
        if (uint32_t(m) < bound) {
            // This is 2^32 mod bound: for bound 6 it is 4, so low halves 0 to 3 are redrawn.
            uint32_t threshold = uint32_t(-bound) % bound;
            while (uint32_t(m) < threshold) m = uint64_t(randi()) * bound;
        }
        return m >> 32;
    }
    // Wide ranges: drop the short first stretch of 2^64 so the modulo is even.
    uint64_t threshold = (0 - n) % n;
    uint64_t x = next64();
    while (x < threshold) x = next64();
    return x % n;
}

int64_t Rng::randi_range(int64_t a, int64_t b) {
    if (a > b) std::swap(a, b);
    uint64_t span = uint64_t(b) - uint64_t(a);
    // With the full 64-bit span, span + 1 would wrap to 0, which below cannot take. For a = -3 and
    // b = 4 the span is 7, so below(8) adds 0 to 7.
    uint64_t offset = span == UINT64_MAX ? next64() : below(span + 1);
    return int64_t(uint64_t(a) + offset);  // wraps mod 2^64, landing inside [a, b]
}

void Rng::shuffle(Array& a) {
    for (int64_t i = a.size(); i > 1; --i) std::swap(a[i - 1], a[int64_t(below(uint64_t(i)))]);
}

Variant Rng::pick(const Array& a) { return a.empty() ? Variant() : a[int64_t(below(uint64_t(a.size())))]; }

Rng& Rng::global() {
    static Rng rng;
    return rng;
}

}  // namespace ff
