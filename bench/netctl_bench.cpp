// One host frame of an online mission's position streams: 4 players, 12
// chicks and 40 enemies, each message encoded as the host sends it, then
// decoded, checked and run on the receiving machine's real control nodes.
//   BM_NetCtl_Stream_Frame   goal: at most 0.5 ms (budget_% about 3)
#include "bench/budget.h"

#include "engine/net/Codec.h"
#include "engine/net/RpcDispatcher.h"
#include "engine/scene/Node2D.h"
#include "game/Network/Network_Chick_Control.h"
#include "game/Network/Network_Enemy_Control.h"
#include "game/Network/Network_Player_Control.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace ff;

// Builds 56 plain bodies under one level node, each carrying a real control node, and keeps the
// path of every control. Each iteration then sends one position message per path through encode,
// decode, accept and run in turn, reusing a single byte buffer, so one iteration stands for one
// frame's traffic.
constexpr int PLAYERS = 4, CHICKS = 12, ENEMIES = 40;

template <class C>
void add_streamed(Node& level, const String& name, std::vector<String>& paths) {
    auto* body = level.add_new<Node2D>(name);
    body->add_child(C::build());
    // The last part is read from the built node, so the path follows whatever name build() gave
    // it. The "/root/Main/" prefix must match the root registered with the dispatcher below.
    paths.push_back("/root/Main/" + name + "/" + body->get_child(0)->get_name());
}

void BM_NetCtl_Stream_Frame(benchmark::State& state) {
    Node level("Main");
    std::vector<String> paths;
    for (int i = 0; i < PLAYERS; ++i) add_streamed<game::Network_Player_Control>(level, "Player" + std::to_string(i), paths);
    for (int i = 0; i < CHICKS; ++i) add_streamed<game::Network_Chick_Control>(level, "Chick" + std::to_string(i), paths);
    for (int i = 0; i < ENEMIES; ++i) add_streamed<game::Network_Enemy_Control>(level, "Enemy" + std::to_string(i), paths);
    net::RpcDispatcher dispatcher;
    dispatcher.add_root(&level, "/root/Main");
    std::vector<uint8_t> bytes;
    int64_t refused = 0;
    double x = 0;
    for (auto _ : state) {
        // Moves the positions on each frame: the first sends (1.5, 300) and (401.5, 280), the
        // second (3, 300) and (403, 280).
        x += 1.5;
        for (const String& path : paths) {
            bytes.clear();
            const net::Message out{net::MessageKind::PUPPET, path, "remote_update_position",
                                   Array{0, 2, Vector2(x, 300), Vector2(x + 400, 280)}};
            net::encode_message(out, bytes);
            net::Message in;
            // A failed decode and a null target both count as refused, and run() is reached only
            // with a target.
            if (net::decode_message(bytes, in) != net::CodecError::NONE) ++refused;
            else if (Object* target = dispatcher.accept(in, "主机", 1, true)) dispatcher.run(target, in, 1);
            else ++refused;
        }
    }
    // Refused messages skip run(), so a single one voids the figure rather than making the frame
    // look cheaper.
    if (refused) state.SkipWithError("a stream message was refused");
    state.SetItemsProcessed(state.iterations() * int64_t(paths.size()));
    bench::set_budget_counter(state);
}
BENCHMARK(BM_NetCtl_Stream_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
