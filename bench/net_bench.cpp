// Online message codec speed: encode plus decode of typical messages (a node
// path, a method and four arguments), the traffic of a busy co-op room; and
// the receiver's dispatch of such messages, every check included.
// Its goal is listed with the others in engine_bench.cpp.
#include "bench/budget.h"

#include "engine/net/Codec.h"
#include "engine/net/RpcDispatcher.h"
#include "engine/scene/Node.h"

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

// ---- dispatch ----------------------------------------------------------------

// A character's network control as peers reach it: one typed remote method.
class Dispatch_Target : public ff::Node {
    FF_CLASS(Dispatch_Target, ff::Node)
public:
    static void bind(ff::ClassInfo& c) {
        c.method("remote_update_position", &Dispatch_Target::remote_update_position, ff::CALL_REMOTE);
    }
    void remote_update_position(ff::Vector2 at, ff::Vector2 aim, int64_t step, bool on_floor) {
        benchmark::DoNotOptimize(at.x + aim.y + double(step) + double(on_floor));
        ++calls;
    }
    int64_t calls = 0;
};
FF_IMPLEMENT_CLASS(Dispatch_Target)

constexpr int DISPATCHED = 10000;

// 10 000 allowed messages through every check of the receiver (path under a
// root, no "..", CALL_REMOTE, the host-only flag, argument types) and run.
void BM_Net_Dispatch_10000(benchmark::State& state) {
    ff::Node level("Main");
    std::vector<Dispatch_Target*> controls;
    for (int n = 1; n <= 4; ++n) {
        auto* player = level.add_new<ff::Node>("Player" + std::to_string(n));
        controls.push_back(player->add_new<Dispatch_Target>("Network_Player_Control"));
    }
    ff::net::RpcDispatcher dispatcher;
    dispatcher.add_root(&level, "/root/Main");
    std::vector<ff::net::Message> messages;
    for (int i = 0; i < 64; ++i)
        messages.push_back({ff::net::MessageKind::REMOTE,
                            "/root/Main/Player" + std::to_string(i % 4 + 1) + "/Network_Player_Control",
                            "remote_update_position",
                            ff::Array{ff::Vector2(10.5 * i, -3.25), ff::Vector2(0.5, 1), int64_t(i), i % 3 == 0}});
    int64_t refused = 0;
    for (auto _ : state) {
        for (int i = 0; i < DISPATCHED; ++i) {
            const ff::net::Message& m = messages[size_t(i) & 63];
            ff::Object* target = dispatcher.accept(m, "玩家2", 2, false);
            if (target) dispatcher.run(target, m, 2);
            refused += target == nullptr;
        }
    }
    int64_t calls = 0;
    for (const Dispatch_Target* c : controls) calls += c->calls;
    if (refused || calls != state.iterations() * DISPATCHED) state.SkipWithError("an allowed message was refused");
    state.SetItemsProcessed(state.iterations() * DISPATCHED);
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Net_Dispatch_10000)->Unit(benchmark::kMillisecond);

}  // namespace
