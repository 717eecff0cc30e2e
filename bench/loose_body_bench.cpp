// 200 loose bodies on an online host: each physics step every body reaches
// its report turn and every 4th step sends its motion out. The figure is one
// whole frame of the tree with one physics step.
//   BM_Loose_Bodies_Online_Host   goal: under 1 ms
#include "bench/budget.h"

#include "engine/net/MemoryTransport.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/SceneTree.h"
#include "game/Game.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Network_Rigidbody.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace ff;

constexpr double FRAME = 1.0 / 60.0;
constexpr int BODIES = 200;
constexpr int PER_ROW = 20;
constexpr uint16_t PORT = 7990;

struct Online_Room {
    std::unique_ptr<SceneTree> tree = std::make_unique<SceneTree>();
    net::MemoryNetwork network{1};

    Online_Room() {
        game::register_scenes();
        game::add_singletons(*tree);
        game::NetWorkManager::get()->start_session(net::NetSession::Role::HOST, network.listen(PORT, 3));
        Node* room = tree->get_root()->add_new<Node2D>("Room");
        for (int i = 0; i < BODIES; ++i) {
            auto* body = new game::Network_Rigidbody();
            body->Name = "Crate";
            body->set_network_ID(i + 1);
            // Drifting apart in the air: every body awake and reporting.
            body->gravity_scale = 0;
            body->can_sleep = false;
            body->set_position({40.0 * (i % PER_ROW), -40.0 * (i / PER_ROW)});
            body->add_child(new CollisionShape(Shape2D::rectangle({16, 16})));
            room->add_child(body);
            body->set_linear_velocity({double(i % 7) - 3, double(i % 5) - 2});
        }
        for (int i = 0; i < 4; ++i) tree->iteration(FRAME);
    }
};

void BM_Loose_Bodies_Online_Host(benchmark::State& state) {
    Online_Room room;
    for (auto _ : state) room.tree->iteration(FRAME);
    ff::bench::set_budget_counter(state);
}
BENCHMARK(BM_Loose_Bodies_Online_Host)->Unit(benchmark::kMicrosecond);

}  // namespace
