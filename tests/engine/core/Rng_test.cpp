/*
 * Exercises the random generator: equal seeds must replay equal streams, ranged draws must stay in
 * bounds and be unskewed, and shuffles and picks must lose or invent nothing. The replay tests
 * mostly run two generators through mixed_draws(), so both the seed and the position in the stream
 * have to match. Rng::global() is state shared with other code, so a test seeds it first or leaves
 * its start to the Headless fixture. The last part plays a small scene twice to show that a pinned
 * stream survives a script that calls randomize().
 */
#include "engine/core/Rng.h"

#include "engine/scene/Node.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace ff {
namespace {

constexpr int64_t I64_MIN = std::numeric_limits<int64_t>::min();
constexpr int64_t I64_MAX = std::numeric_limits<int64_t>::max();

// One draw of every kind, so any call that advances the state differently shows up.
std::vector<double> mixed_draws(Rng& r, int n) {
    // Takes the generator by reference, so each call moves the caller's stream on by 5 * n draws;
    // a second call continues from there unless the generator is reseeded.
    std::vector<double> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(r.randi());
        out.push_back(r.randf());
        out.push_back(r.randf_range(-5, 5));
        out.push_back(double(r.randi_range(-100, 100)));
        // Doubles hold integers exactly only up to 2^53, so larger draws are rounded here;
        // equality of this entry ignores their lowest bits.
        out.push_back(double(r.randi_range(0, I64_MAX)));
    }
    return out;
}

TEST(Rng, SameSeedGivesSameSequence) {
    Rng a(12345), b(12345), c(12346);
    EXPECT_EQ(a.get_seed(), 12345u);
    std::vector<double> first = mixed_draws(a, 50);
    EXPECT_EQ(first, mixed_draws(b, 50));
    // The seeds differ by one, so this also shows that neighbouring seeds do not share a stream.
    EXPECT_NE(first, mixed_draws(c, 50));

    a.seed(12345);  // reseeding restarts the sequence
    EXPECT_EQ(first, mixed_draws(a, 50));

    Rng d1, d2;
    EXPECT_EQ(d1.get_seed(), Rng::DEFAULT_SEED);
    EXPECT_EQ(mixed_draws(d1, 10), mixed_draws(d2, 10));
}

TEST(Rng, RandomizePicksAReplayableSeed) {
    Rng r;
    r.randomize();
    // The seed is read before any draw, and it alone must be enough to rebuild the stream.
    Rng replay(r.get_seed());
    EXPECT_EQ(mixed_draws(r, 10), mixed_draws(replay, 10));
}

TEST(Rng, GlobalIsOneSeedableInstance) {
    EXPECT_EQ(&Rng::global(), &Rng::global());
    // Seeding discards whatever position earlier users left the shared instance at.
    Rng::global().seed(99);
    Rng local(99);
    EXPECT_EQ(mixed_draws(Rng::global(), 10), mixed_draws(local, 10));
}

TEST(Rng, RandfStaysInHalfOpenRange) {
    Rng r(7);
    // Each starts at the opposite end of the range, so the draws pull them apart. With 100000
    // draws the chance that none falls below 0.001 is about e^-100.
    double lo = 1, hi = 0;
    for (int i = 0; i < 100000; ++i) {
        double f = r.randf();
        ASSERT_GE(f, 0.0);
        ASSERT_LT(f, 1.0);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
    }
    EXPECT_LT(lo, 0.001);
    EXPECT_GT(hi, 0.999);
    for (int i = 0; i < 1000; ++i) {
        double f = r.randf_range(-2.5, 4);
        ASSERT_GE(f, -2.5);
        // Unlike randf(), the upper bound itself is allowed here.
        ASSERT_LE(f, 4);
    }
}

TEST(Rng, RandiRangeHitsBothEndsAndNothingOutside) {
    struct Case {
        int64_t a, b;
        bool small;  // few enough values to expect every one of them
    };
    const std::vector<Case> cases = {
        {0, 0, true},
        {-3, 3, true},
        {5, 1, true},  // reversed bounds are swapped
        {-1, 0, true},
        {I64_MAX - 2, I64_MAX, true},
        {I64_MIN, I64_MIN + 2, true},
        {0, int64_t(1) << 32, false},  // one past the 32-bit path
        {-(int64_t(1) << 40), int64_t(1) << 40, false},
        {I64_MIN, I64_MAX, false},
    };
    Rng r(2024);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.a << ", " << c.b << "]");
        int64_t lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        // Unsigned, because hi - lo overflows int64_t for the full range; there the subtraction
        // gives 2^64 - 1 and half_span 2^63 - 1.
        uint64_t half_span = (uint64_t(hi) - uint64_t(lo)) / 2;
        std::set<int64_t> seen;
        bool low_half = false, high_half = false;
        for (int i = 0; i < 5000; ++i) {
            int64_t v = r.randi_range(c.a, c.b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            if (c.small) seen.insert(v);
            (uint64_t(v) - uint64_t(lo) < half_span ? low_half : high_half) = true;
        }
        if (c.small) {
            // The signed hi - lo + 1 is evaluated for the small cases only, where it cannot
            // overflow: [-3, 3] gives 7.
            EXPECT_EQ(int64_t(seen.size()), hi - lo + 1);
        } else {
            EXPECT_TRUE(low_half && high_half);
        }
    }
}

// A plain modulo over 3 * 2^k values lands in the lowest third half of
// the time; an unbiased draw, a third.
TEST(Rng, RandiRangeIsUnbiasedOnAwkwardRanges) {
    Rng r(31337);
    // 3 * 2^30 values still fit in 32 bits, while 3 * 2^62 need 64, so both widths of draw are
    // tested.
    for (int shift : {30, 62}) {
        SCOPED_TRACE(shift);
        uint64_t third = uint64_t(1) << shift;
        // Worked out unsigned because 3 * 2^62 exceeds I64_MAX. For shift 62, hi is 2^62 - 1 and
        // cut is -2^62, so exactly a third of the values lie below cut.
        int64_t lo = I64_MIN, hi = int64_t(uint64_t(lo) + 3 * third - 1), cut = int64_t(uint64_t(lo) + third);
        int low = 0;
        const int draws = 30000;
        for (int i = 0; i < draws; ++i)
            if (r.randi_range(lo, hi) < cut) ++low;
        // The standard deviation of this share is about 0.003, so 0.02 leaves ample room for
        // chance yet still rejects a skewed share of 0.5.
        EXPECT_NEAR(double(low) / draws, 1.0 / 3.0, 0.02);
    }
}

TEST(Rng, ShuffleIsAPermutationAndReachesEveryOrder) {
    Rng r(5);
    std::vector<int> v(100);
    std::iota(v.begin(), v.end(), 0);
    std::vector<int> shuffled = v;
    r.shuffle(shuffled);
    EXPECT_NE(shuffled, v);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), v.begin()));

    // Every one of the 6 orders of 3, which an off-by-one swap range misses.
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 600; ++i) {
        // Starts from the same order each round, so the set holds what one shuffle can reach, not
        // what several add up to. Swapping only with a lower index would give 2 of the 6 orders.
        std::vector<int> three{0, 1, 2};
        r.shuffle(three);
        orders.insert(three);
    }
    EXPECT_EQ(orders.size(), 6u);

    std::vector<int> none, one{42};
    r.shuffle(none);
    r.shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});
}

TEST(Rng, ShuffleArrayInPlaceThroughSharedReference) {
    Rng r(6);
    Array a;
    for (int i = 0; i < 50; ++i) a.push_back(i);
    // Copying an Array shares its elements, while duplicate() makes separate ones. Shuffling alias
    // must therefore change a and leave original as the reference.
    Array alias = a;
    Array original = a.duplicate();
    r.shuffle(alias);
    EXPECT_NE(a, original);
    EXPECT_EQ(a, alias);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), original.begin()));

    Rng x(8), y(8);
    Array p = original.duplicate(), q = original.duplicate();
    x.shuffle(p);
    y.shuffle(q);
    EXPECT_EQ(p, q);
}

TEST(Rng, PickReturnsMembersAndNothingFromEmpty) {
    Rng r(9);
    // The two overloads report an empty source differently: a nil Variant for an Array, a null
    // pointer for a vector.
    EXPECT_TRUE(r.pick(Array()).is_nil());
    EXPECT_EQ(r.pick(std::vector<int>{}), nullptr);

    Array a{"a", "b", "c"};
    std::vector<int> v{10, 20, 30};
    std::set<std::string> picked;
    std::set<int> picked_ints;
    for (int i = 0; i < 300; ++i) {
        Variant p = r.pick(a);
        ASSERT_TRUE(a.has(p));
        picked.insert(p.as_string());
        const int* q = r.pick(v);
        ASSERT_NE(q, nullptr);
        ASSERT_TRUE(q >= v.data() && q < v.data() + v.size());  // points into v, not a copy
        picked_ints.insert(*q);
    }
    EXPECT_EQ(picked.size(), 3u);
    EXPECT_EQ(picked_ints.size(), 3u);
}

TEST(Rng, PinnedStreamIgnoresRandomizeButNotSeed) {
    Rng pinned, plain(77);
    pinned.pin(77);
    EXPECT_TRUE(pinned.is_pinned());
    pinned.randomize();
    EXPECT_EQ(pinned.get_seed(), 77u);
    EXPECT_EQ(mixed_draws(pinned, 10), mixed_draws(plain, 10));
    pinned.randomize();  // mid-stream too: the draws go on where they were
    EXPECT_EQ(mixed_draws(pinned, 10), mixed_draws(plain, 10));

    pinned.seed(5);  // an explicit seed is the caller's choice, pinned or not
    Rng five(5);
    EXPECT_EQ(mixed_draws(pinned, 10), mixed_draws(five, 10));
    EXPECT_TRUE(pinned.is_pinned());

    // Once unpinned, randomize() takes effect again and the seed moves off 5.
    pinned.unpin();
    pinned.randomize();
    EXPECT_NE(pinned.get_seed(), 5u);
}

// A script that reseeds as it starts, as the game's start-up does, and then
// draws every physics step.
class Reseeder : public Node {
    FF_CLASS(Reseeder, Node)
public:
    std::vector<uint32_t> draws;

protected:
    void _ready() override {
        Node::_ready();
        // With the global stream pinned this must change nothing; otherwise the two plays would
        // draw different numbers.
        Rng::global().randomize();
    }
    void _physics_process(double delta) override {
        draws.push_back(Rng::global().randi());
        Node::_physics_process(delta);
    }
};
FF_IMPLEMENT_CLASS(Reseeder)

class PinnedRun : public test::Headless {
protected:
    // Returns a copy, so the record outlives the scene that is torn down between the plays.
    std::vector<uint32_t> play() {
        auto* node = root()->add_new<Reseeder>("Reseeder");
        run_frames(20);
        return node->draws;
    }
};

TEST_F(PinnedRun, TwoRunsWithTheSamePinDrawTheSameAfterAReseed) {
    const std::vector<uint32_t> first = play();
    // Rebuilds the fixture by hand inside one test. The order keeps the calls paired, since gtest
    // ran SetUp() before the body and runs TearDown() after it.
    TearDown();
    SetUp();
    const std::vector<uint32_t> second = play();
    // One physics step per frame; without this check two empty records would also compare equal.
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(first, second);

    Rng from_pin(SEED);  // the reseed left the fixture's stream as it was
    std::vector<uint32_t> expected;
    for (int i = 0; i < 20; ++i) expected.push_back(from_pin.randi());
    EXPECT_EQ(first, expected);
}

}  // namespace
}  // namespace ff
