// Frame-budget bookkeeping for the engine benchmarks: every figure is also
// read as a share of one 60 Hz frame.
#pragma once

#include <benchmark/benchmark.h>

namespace ff::bench {

inline constexpr double FRAME_BUDGET_S = 16.7e-3;
inline constexpr const char* BUDGET_COUNTER = "budget_%";

// budget_% = seconds per op / FRAME_BUDGET_S * 100. The measured time is only
// known to the library, so it does the division: an inverted rate of
// (ops * budget / 100) per iteration comes out as exactly that share.
inline void set_budget_counter(benchmark::State& state, double ops_per_iteration = 1.0) {
    state.counters[BUDGET_COUNTER] =
        benchmark::Counter(ops_per_iteration * FRAME_BUDGET_S / 100.0,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

inline double budget_share_to_us(double percent) { return percent / 100.0 * FRAME_BUDGET_S * 1e6; }

}  // namespace ff::bench
