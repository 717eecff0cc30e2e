// The start map online over the in-memory transport: as host it waits for
// its clients' ready reports and sends them the brick list; as a client it
// builds its bricks from the host's list and nobody else's.
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Brick.h"
#include "game/Maps/Map_Start.h"
#include "game/Network/NetWorkManager.h"
#include "engine/scene/SceneRegistry.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

// A peer's start map: records the brick lists that reach it. It takes them
// from anyone, so a peer host relays a client's list on to the game.
class PeerRoom : public Node {
    // The member vector is read straight by the tests, so nothing has to be sent back: a list
    // counts as delivered once the dispatcher has called create_level_net here.
    FF_CLASS(PeerRoom, Node)
public:
    // Binding with CALL_REMOTE is what lets a REMOTE message addressed to this node's path run the
    // method.
    static void bind(ClassInfo& c) { c.method("create_level_net", &PeerRoom::create_level_net, CALL_REMOTE); }
    std::vector<Array> lists;
    void create_level_net(Array bricks) { lists.push_back(bricks); }
};
FF_IMPLEMENT_CLASS(PeerRoom)

namespace {

using net::MessageKind;
constexpr const char* ROOM_PATH = "/root/Map_Start";

class MapStartNet : public NetGameFixture {
protected:
    void SetUp() override {
        NetGameFixture::SetUp();
        global().Map_Bricks_Array.clear();
        global().Current_Room_Num = 1;
        global().Total_Map_Length = 1;
        global().Current_Intelligence = Dictionary{{"Mission_Type", "Normal"}, {"Map_Area", "Jungle"}};
    }
    // Stands in for the level change: the map gets its place in the tree first, then becomes the
    // current scene. It does not call create_level, so a test can still put up peer rooms or
    // choose its moment.
    Map_Start* add_room() {
        auto* map = static_cast<Map_Start*>(SceneRegistry::get().instance("Maps/Map_Start"));
        tree().get_root()->add_child(map);
        // As Global adds a level: the current scene, which peers' messages reach.
        global().CurrentScene = map->get_instance_id();
        tree().set_current_scene(map);
        return map;
    }
    // The node name and the dispatcher path both match the game's own map, so a message the game
    // sends to ROOM_PATH finds this recorder on the peer. It has to exist before the list is sent.
    PeerRoom* peer_room(size_t peer) {
        auto* room = peers[peer].m->home->add_new<PeerRoom>("Map_Start");
        peers[peer].m->dispatcher.add_root(room, ROOM_PATH);
        return room;
    }
    // Both peers send the same argument, so the host can tell them apart by sender alone. A failed
    // ASSERT_TRUE leaves this helper, not the calling test.
    void report_ready(size_t peer) {
        ASSERT_TRUE(peers[peer].session().send(MessageKind::MASTER, network().get_path(), "master_network_player_ready",
                                               Array{int64_t(77)}));
        run_frames(3);
    }
    // Takes the first n entries in catalogue order, so two calls with the same n compare equal. n
    // must not exceed the length of the list.
    Array jungle(int n) {
        Array bricks;
        for (int i = 0; i < n; ++i) bricks.push_back(game_data().Jungle_Normal_Maps_List[i]);
        return bricks;
    }
};

TEST_F(MapStartNet, AsHostStepZeroWaitsForEveryClientOnceThenSendsTheBrickList) {
    start_as_host();
    Dictionary& players = network().Network_Player_List;
    players.set(1, Variant());
    players.set(2, Variant());
    players.set(3, Variant());
    // The recorders stand before create_level runs, so a list sent too early would be caught as
    // well.
    PeerRoom* rooms[] = {peer_room(0), peer_room(1)};
    Map_Start* map = add_room();
    map->create_level();
    // Five frames without a report leave the step at 0, which shows that the wait does not simply
    // run out.
    run_frames(5);
    EXPECT_EQ(map->Current_Step, 0);
    // One client twice is still one.
    report_ready(0);
    report_ready(0);
    EXPECT_EQ(map->Current_Step, 0);
    EXPECT_EQ(network().Network_Ready_List.size(), 1);
    report_ready(1);
    run_frames(2);
    // A lower bound, because the steps go on by themselves: five frames have passed since the
    // second client's report, three of them inside report_ready.
    EXPECT_GE(map->Current_Step, 3);
    EXPECT_NE(map->get_node_or_null("Map_Brick2"), nullptr);
    for (PeerRoom* room : rooms) {
        // Exactly one list per client; the assertion also guards the lists[0] below.
        ASSERT_EQ(room->lists.size(), 1u);
        EXPECT_EQ(room->lists[0], global().Map_Bricks_Array);
        EXPECT_EQ(room->lists[0].size(), 3);
    }
}

TEST_F(MapStartNet, AsClientTheHostsListBuildsTheBricksAndOnlyOnce) {
    start_as_client();
    Map_Start* map = add_room();
    map->create_level();
    run_frames(2);
    // A client's map stands idle after create_level until the host's list arrives.
    EXPECT_FALSE(map->is_processing());
    // Peer 0 plays the host here. The outer Array is the argument list, and the brick list is its
    // single argument.
    ASSERT_TRUE(peers[0].session().send(MessageKind::REMOTE, ROOM_PATH, "create_level_net", Array{jungle(3)}));
    run_frames(3);
    for (int k = 0; k < 3; ++k) EXPECT_NE(map->get_node_or_null(cat("Map_Brick", k)), nullptr) << k;
    EXPECT_TRUE(map->Map_Has_Created);
    EXPECT_EQ(global().Map_Bricks_Array, jungle(3));
    // Clearing the log ties the line expected below to the second sending.
    log().clear();
    ASSERT_TRUE(peers[0].session().send(MessageKind::REMOTE, ROOM_PATH, "create_level_net", Array{jungle(3)}));
    run_frames(3);
    EXPECT_TRUE(log().contains("砖块已建好"));
    // A second build would have left six entries instead of three.
    EXPECT_EQ(map->Map_Bricks_Current_Room.size(), 3);
}

TEST_F(MapStartNet, AsClientAListFromAnotherClientOrOutsideTheListsIsDropped) {
    start_as_client();
    // Gives peer 0, the host, a room that accepts peer 1's list, so that the list can be relayed
    // to the game in the first case.
    peer_room(0);
    Map_Start* map = add_room();
    map->create_level();
    run_frames(2);
    struct Case {
        const char* what;
        size_t peer;
        Array bricks;
        const char* line;
    } cases[] = {
        {"relayed from the other client", 1, jungle(3), "Map_Start.\"create_level_net\" 只接受主机的调用"},
        {"a path outside the lists", 0, Array{jungle(2)[0], jungle(2)[1], "Maps/Elsewhere"}, "主机的砖块不在列表中：Maps/Elsewhere"},
        {"longer than the mission", 0, jungle(6), "主机的砖块列表过长：6"},
        {"a number", 0, Array{jungle(1)[0], 5, jungle(2)[1]}, "主机的砖块不在列表中：5"},
    };
    // One map serves all the rows, so a list wrongly accepted in one row would also spoil those
    // after it. With one room in the mission three bricks are allowed, which makes the list of six
    // too long.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log().clear();
        ASSERT_TRUE(peers[c.peer].session().send(MessageKind::REMOTE, ROOM_PATH, "create_level_net", Array{c.bricks}));
        run_frames(4);
        EXPECT_FALSE(map->Map_Has_Created);
        EXPECT_EQ(map->get_node_or_null("Map_Brick0"), nullptr);
        EXPECT_TRUE(log().contains(c.line));
    }
}

}  // namespace
}  // namespace ff::game::test
