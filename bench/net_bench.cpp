// Online message codec speed: encode plus decode of typical messages (a node
// path, a method and four arguments), the traffic of a busy co-op room.
// Its goal is listed with the others in engine_bench.cpp.
#include "bench/budget.h"

#include "engine/net/Codec.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int MESSAGES = 100000;

std::vector<ff::net::Message> typical_messages() {
    std::vector<ff::net::Message> out;
    for (int i = 0; i < 64; ++i)
        out.push_back({ff::net::MessageKind::REMOTE,
                       "/root/Map_Base/Players/Player" + std::to_string(i % 4 + 1) + "/Network_Player_Control",
                       i % 2 ? "remote_update_position" : "real_shoot",
                       ff::Array{ff::Vector2(10.5 * i, -3.25), ff::Vector2(0.5, 1), int64_t(i), i % 3 == 0}});
    return out;
}

void BM_Net_Encode_Decode_100000(benchmark::State& state) {
    const auto messages = typical_messages();
    std::vector<uint8_t> bytes;
    bytes.reserve(512);
    ff::net::Message back;
    int64_t failures = 0;
    for (auto _ : state) {
        for (int i = 0; i < MESSAGES; ++i) {
            bytes.clear();
            failures += ff::net::encode_message(messages[size_t(i) & 63], bytes) != ff::net::CodecError::NONE;
            failures += ff::net::decode_message(bytes, back) != ff::net::CodecError::NONE;
        }
        benchmark::DoNotOptimize(back);
    }
    if (failures) state.SkipWithError("a message did not round-trip");
    state.SetItemsProcessed(state.iterations() * MESSAGES);
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Net_Encode_Decode_100000)->Unit(benchmark::kMillisecond);

}  // namespace
