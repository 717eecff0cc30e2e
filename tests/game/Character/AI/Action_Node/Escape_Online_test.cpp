// The flight's dung pile in an online game: the host names it before it
// tells the clients, with the pile's prop row and where it was made.
#include "engine/core/Rng.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Character/AI/Action_Node/Escape.h"
#include "game/Character/AI/Action_Node/Patrol.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/Character_Enemy.h"
#include "game/Prop/Shit/Shit.h"
#include "tests/game/Network/Scene_Peer_Fixture.h"

#include <optional>

namespace ff::game::test {
namespace {

// Plays a real rat as host, stops its tree and ticks Patrol and Escape by hand until an
// instance_node message turns up among those sent. The message is then held against the scene: its
// first argument must equal the Network_ID of the single pile among the scene's children, its
// second the prop row, its third the point DUNG_LIFT above the node.
TEST_F(ScenePeerTest, TheHostsDungPileHasItsIdBeforeTheClientsAreToldOfIt) {
    start(Role::HOST);
    auto* rat = SceneRegistry::get().instance_as<Character_Enemy>("Character/Character_Enemy");
    ASSERT_NE(rat, nullptr);
    rat->Always_Activated = true;
    rat->set_position({300, 300});
    scene_->add_child(rat);
    run_frames(2);
    rat->AI->deactivate();
    auto* escape = rat->get_node_as<Escape>("AI/Selector/Escape");
    auto* patrol = rat->get_node_as<Patrol>("AI/Selector/Patrol");
    Rng::global().seed(7);
    std::optional<net::Message> told;
    // The seed makes the global generator's draws repeatable, and the cap of 40 passes turns a
    // missing message into a failed has_value check rather than an endless loop.
    for (int i = 0; i < 40 && !told; ++i) {
        rat->in_Escape = true;
        patrol->tick();
        escape->tick();
        for (const net::Message& m : sent_)
            if (m.method == "instance_node") told = m;
    }
    ASSERT_TRUE(told.has_value());
    ASSERT_EQ(told->args.size(), 3);
    EXPECT_EQ(told->args[1].as_string(), Escape::DUNG_PROP);
    const Vector2 above = escape->get_global_position() - Vector2{0, Escape::DUNG_LIFT};
    EXPECT_EQ(told->args[2].as_vector2(), above);
    int named = 0;
    for (Node* n : scene_->get_children())
        if (auto* pile = dynamic_cast<Shit*>(n)) {
            ++named;
            EXPECT_EQ(pile->Network_ID, told->args[0].as_int());
        }
    EXPECT_EQ(named, 1);
}

}  // namespace
}  // namespace ff::game::test
