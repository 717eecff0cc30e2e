// The map brick online over the in-memory transport: as host it tells the
// clients each branch it chose and which alternatives go; as a client it
// keeps the host's alternative and drops anything else with a log line.
#include "engine/scene/SceneRegistry.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Brick.h"
#include "game/Maps/Map_Start.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Treasure_Box/Treasure_Box_Basic.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

// A peer's brick: records the branch messages that reach it.
class PeerMapBrick : public Node {
    FF_CLASS(PeerMapBrick, Node)
public:
    // None of these names carries the host-only flag, so a recorder also takes messages that a
    // client sent.
    static void bind(ClassInfo& c) {
        c.method("set_map_branch_index", &PeerMapBrick::set_map_branch_index, CALL_REMOTE);
        c.method("free_map_branch", &PeerMapBrick::free_map_branch, CALL_REMOTE);
        c.method("set_as_trap_real", &PeerMapBrick::set_as_trap_real, CALL_REMOTE);
        c.method("trigger_trap", &PeerMapBrick::trigger_trap, CALL_REMOTE);
    }
    std::vector<Vector2> traps;
    int triggers = 0;
    void set_as_trap_real(Vector2 pos) { traps.push_back(pos); }
    void trigger_trap() { ++triggers; }
    // Pairs of branch point and chosen alternative, where 0 stands for A and 1 for B.
    std::vector<std::pair<int64_t, int64_t>> chosen;
    // Paths are relative to the brick, such as Map_Branch/Branch_Point0/B, and not absolute like
    // BRICK_PATH.
    std::vector<String> freed;
    void set_map_branch_index(int64_t m, int64_t index) { chosen.emplace_back(m, index); }
    void free_map_branch(String path) { freed.push_back(path); }
};
FF_IMPLEMENT_CLASS(PeerMapBrick)

namespace {

using net::MessageKind;
// Messages find the brick by this path. It holds only while add_room_with_brick hangs the map
// directly under the root and names the brick Map_Brick0.
constexpr const char* BRICK_PATH = "/root/Map_Start/Map_Brick0";

class MapBrickNet : public NetGameFixture {
protected:
    // The brick is added last, when Global already points to the new map. On entering, it adds its
    // branch points to that map's count, which the client test reads as 2 for two branches.
    Map_Brick* add_room_with_brick(int branches) {
        auto* map = new Map_Start();
        tree().get_root()->add_child(map);
        global().CurrentScene = map->get_instance_id();
        tree().set_current_scene(map);
        map_ = map;
        auto* brick = static_cast<Map_Brick*>(Map_Brick::build_layout(branches));
        brick->set_name("Map_Brick0");
        map->add_child(brick);
        return brick;
    }
    // Sends straight from a peer's session, so a test can choose the speaker: in the client test
    // peer 0 is the host and peer 1 the other client. The four frames leave time for the relay
    // through the host.
    void send(size_t peer, const char* method, const Array& args) {
        ASSERT_TRUE(peers[peer].session().send(MessageKind::REMOTE, BRICK_PATH, method, args));
        run_frames(4);
    }
    Map_Start* map_ = nullptr;
};

TEST_F(MapBrickNet, AsHostEachBranchPointSendsItsChoiceOnceAndItsLosersFreeing) {
    start_as_host();
    std::vector<PeerMapBrick*> recorders;
    // The recorders are in place before the room exists, so no message the brick sends from its
    // first frame on can slip by.
    for (NetPeer& p : peers) {
        auto* rec = p.m->home->add_new<PeerMapBrick>("Map_Brick0");
        p.m->dispatcher.add_root(rec, BRICK_PATH);
        recorders.push_back(rec);
    }
    Map_Brick* brick = add_room_with_brick(2);
    map_->signal_set_Map_Branch.emit();
    run_frames(4);
    // The test doesn't fix the choice but reads it from the message and holds the host's own tree
    // to it. If point 1 arrives with index 0, A must still be there, B must be gone, and the freed
    // path must be Map_Branch/Branch_Point1/B.
    for (PeerMapBrick* rec : recorders) {
        ASSERT_EQ(rec->chosen.size(), 2u);
        for (int m = 0; m < 2; ++m) {
            EXPECT_EQ(rec->chosen[m].first, m);
            const char* kept = rec->chosen[m].second == 0 ? "A" : "B";
            const char* lost = rec->chosen[m].second == 0 ? "B" : "A";
            EXPECT_NE(brick->get_node_or_null(cat("Map_Branch/Branch_Point", m, "/", kept)), nullptr);
            EXPECT_EQ(brick->get_node_or_null(cat("Map_Branch/Branch_Point", m, "/", lost)), nullptr);
            EXPECT_EQ(rec->freed[m], cat("Map_Branch/Branch_Point", m, "/", lost));
        }
    }
}

TEST_F(MapBrickNet, AsHostTheTrapGoesOutWithItsPlaceAndItsSpringOnce) {
    start_as_host();
    auto* rec = peers[0].m->home->add_new<PeerMapBrick>("Map_Brick0");
    peers[0].m->dispatcher.add_root(rec, BRICK_PATH);
    Map_Brick* brick = add_room_with_brick(0);
    brick->set_as_trap();
    run_frames(3);
    auto* box = dynamic_cast<Treasure_Box_Basic*>(brick->get_node_or_null("Trap_Treasure_Box"));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(rec->traps.size(), 1u);
    EXPECT_EQ(rec->traps[0], box->get_global_position());
    // The spring is delayed: 80 frames after the opening no message is out yet. The second opening
    // comes at frame 100 and gets another 100 frames, long enough for a repeat to show, but the
    // count stays at one.
    box->signal_open_box.emit();
    run_frames(80);
    EXPECT_EQ(rec->triggers, 0);
    run_frames(20);
    box->signal_open_box.emit();
    run_frames(100);
    EXPECT_EQ(rec->triggers, 1);
}

TEST_F(MapBrickNet, AsClientTheHostsChoiceIsKeptAndEveryOtherMessageDropped) {
    start_as_client();
    // The peer host takes a client's message from anyone, so it relays it on.
    auto* host_brick = peers[0].m->home->add_new<PeerMapBrick>("Map_Brick0");
    peers[0].m->dispatcher.add_root(host_brick, BRICK_PATH);
    Map_Brick* brick = add_room_with_brick(2);
    EXPECT_EQ(map_->All_Map_Branch_Num, 2);
    // Index 1 keeps B, and A is freed by this message alone, before any free_map_branch arrives.
    // The map's count of open branch points falls from 2 to 1.
    send(0, "set_map_branch_index", Array{int64_t(0), int64_t(1)});
    EXPECT_EQ(brick->get_node_or_null("Map_Branch/Branch_Point0/A"), nullptr);
    auto* kept = dynamic_cast<CanvasItem*>(brick->get_node_or_null("Map_Branch/Branch_Point0/B"));
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->is_visible());
    EXPECT_EQ(map_->All_Map_Branch_Num, 1);
    struct Case {
        const char* what;
        size_t peer;
        const char* method;
        Array args;
        const char* line;
    } cases[] = {
        {"relayed from the other client", 1, "set_map_branch_index", Array{int64_t(1), int64_t(0)}, "只接受主机的调用"},
        {"no such alternative", 0, "set_map_branch_index", Array{int64_t(1), int64_t(7)}, "分支选择无效或重复：1，7"},
        {"no such point", 0, "set_map_branch_index", Array{int64_t(5), int64_t(0)}, "分支选择无效或重复：5，0"},
        {"a point twice", 0, "set_map_branch_index", Array{int64_t(0), int64_t(0)}, "分支选择无效或重复：0，0"},
        {"out of the brick", 0, "free_map_branch", Array{"../Map_Brick1"}, "收到无效的分支释放：../Map_Brick1"},
        {"the kept one", 0, "free_map_branch", Array{"Map_Branch/Branch_Point0/B"}, "收到无效的分支释放"},
        {"an unchosen point", 0, "free_map_branch", Array{"Map_Branch/Branch_Point1/A"}, "收到无效的分支释放"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Several rows expect the same text, so the log is emptied each time; otherwise a line
        // from an earlier row could satisfy a later one.
        log().clear();
        send(c.peer, c.method, c.args);
        EXPECT_TRUE(log().contains(c.line));
    }
    // After seven refusals the brick is as the one valid message left it: B kept at point 0, both
    // alternatives still open at point 1, and one branch point still counted.
    EXPECT_NE(brick->get_node_or_null("Map_Branch/Branch_Point0/B"), nullptr);
    EXPECT_NE(brick->get_node_or_null("Map_Branch/Branch_Point1/A"), nullptr);
    EXPECT_NE(brick->get_node_or_null("Map_Branch/Branch_Point1/B"), nullptr);
    EXPECT_EQ(brick->get_node_or_null("Trap_Treasure_Box"), nullptr);
    EXPECT_EQ(map_->All_Map_Branch_Num, 1);
}

}  // namespace
}  // namespace ff::game::test
