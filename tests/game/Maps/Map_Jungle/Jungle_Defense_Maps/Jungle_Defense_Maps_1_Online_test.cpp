// The jungle defense map online over the in-memory transport: as host it
// waits for each client's ready report once; as a client it shows the
// host's crates, starts the hold on the host's word and wins once, on the
// host's message only.
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Maps/Map_Jungle/Jungle_Defense_Maps/Defense_Map_Goods.h"
#include "game/Maps/Map_Jungle/Jungle_Defense_Maps/Jungle_Defense_Maps_1.h"
#include "game/Network/NetWorkManager.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {
namespace {

using net::MessageKind;
using Goods = Defense_Map_Goods;
// The scene hangs directly under the root, so these paths hold only while the node names in the
// scene stay as written; the messages below find their target by path.
constexpr const char* MAP_PATH = "/root/Jungle_Defense_Maps_1";
constexpr const char* CRATE_PATH = "/root/Jungle_Defense_Maps_1/Treasure_Position/Defense_Map_Goods1";

class DefenseMapNet : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        // No card is taken here, so the mission type, the area and the threat level are set by
        // hand before a map exists.
        global().Current_Intelligence = Dictionary{{"Mission_Type", "Normal"}, {"Map_Area", "Jungle"}};
        global().Threat_level = 5;
    }
    Jungle_Defense_Maps_1* add_map() {
        auto* map = static_cast<Jungle_Defense_Maps_1*>(
            SceneRegistry::get().instance("Maps/Map_Jungle/Jungle_Defense_Maps/Jungle_Defense_Maps_1"));
        tree().get_root()->add_child(map);
        // The game's own record of the scene and the tree's current scene are two separate
        // settings, and both must point at the new map.
        global().CurrentScene = map->get_instance_id();
        tree().set_current_scene(map);
        return map;
    }
    // A failed ASSERT leaves only this helper, not the calling test. The frames afterwards give
    // the in-memory transport time to deliver the report.
    void report_ready(size_t peer) {
        ASSERT_TRUE(peers[peer].session().send(MessageKind::MASTER, network().get_path(), "master_network_player_ready",
                                               Array{int64_t(77)}));
        run_frames(3);
    }
    // Peer 0 plays the host when the local game is a client; passing another `peer` sends the same
    // message from someone who is not the host.
    void from_host(const String& path, const String& method, const Array& args, size_t peer = 0) {
        ASSERT_TRUE(peers[peer].session().send(MessageKind::REMOTE, path, method, args));
        run_frames(3);
    }
    Timer* timer(Jungle_Defense_Maps_1* map, const char* name) { return map->get_node_as<Timer>(name); }
};

TEST_F(DefenseMapNet, AsHostStepZeroWaitsForEachClientOnce) {
    start_as_host();
    Dictionary& players = network().Network_Player_List;
    // Three players are listed, yet two reports complete the level: the host does not wait for
    // itself.
    for (int p : {1, 2, 3}) players.set(p, Variant());
    Jungle_Defense_Maps_1* map = add_map();
    map->create_level();
    run_frames(5);
    EXPECT_EQ(map->Current_Step, 0);
    report_ready(0);
    // The repeat from the same client must not stand in for the missing one. A plain counter would
    // reach two here and complete the level.
    report_ready(0);
    EXPECT_EQ(map->Current_Step, 0);
    EXPECT_FALSE(map->Level_Completed);
    report_ready(1);
    run_frames(3);
    EXPECT_TRUE(map->Level_Completed);
    EXPECT_FALSE(timer(map, "Begin_Timer")->is_stopped());
}

TEST_F(DefenseMapNet, AsClientTheHostsCratesShowAndTheWinRunsOnceFromTheMessage) {
    start_as_client();
    Jungle_Defense_Maps_1* map = add_map();
    map->create_level();
    run_frames(2);
    EXPECT_FALSE(map->is_processing());
    EXPECT_FALSE(map->Level_Completed);
    auto* crate = map->get_node_as<Goods>("Treasure_Position/Defense_Map_Goods1");
    // The valid message comes first to set Gem 4 as a baseline; none of the rows below carries
    // those values, so one that got through would show.
    from_host(CRATE_PATH, "set_resources_net", Array{"Gem", int64_t(4)});
    EXPECT_EQ(crate->Resources, "Gem");
    EXPECT_EQ(crate->Resources_Num, 4);
    // Each row breaks one rule. The last carries a kind and an amount that would pass, so only its
    // sender can be the reason for refusal.
    struct Bad {
        const char* what;
        Array args;
        size_t peer;
    } bad[] = {{"an unknown kind", Array{"Wood", int64_t(3)}, 0},
               {"no amount", Array{"Coin", int64_t(0)}, 0},
               {"too much", Array{"Coin", int64_t(100001)}, 0},
               {"from the other client", Array{"Coin", int64_t(5)}, 1}};
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        from_host(CRATE_PATH, "set_resources_net", b.args, b.peer);
        EXPECT_EQ(crate->Resources, "Gem");
        EXPECT_EQ(crate->Resources_Num, 4);
    }
    from_host(MAP_PATH, "create_level_complete", Array());
    run_frames(2);
    EXPECT_TRUE(map->Level_Completed);
    // On a client the host's word starts the hold, but the wave timer stays stopped, unlike on the
    // host in the test above.
    EXPECT_FALSE(timer(map, "Hold_Timer")->is_stopped());
    EXPECT_TRUE(timer(map, "Begin_Timer")->is_stopped());
    // The client's own hold time running out ends nothing.
    timer(map, "Hold_Timer")->start(1.0 / 60);
    run_frames(3);
    EXPECT_FALSE(map->Has_Won);
    from_host(CRATE_PATH, "dead_real", Array());
    run_frames(2);
    // One crate lost of three: the host's message alone takes it off the client's list.
    EXPECT_EQ(map->Goods_List.size(), 2);
    // Clearing the log first makes the count below cover just the two win messages, of which the
    // second must do nothing.
    log().clear();
    from_host(MAP_PATH, "win", Array());
    from_host(MAP_PATH, "win", Array());
    EXPECT_TRUE(map->Has_Won);
    EXPECT_EQ(log().count("防守成功"), 1);
}

}  // namespace
}  // namespace ff::game::test
