// Treasure boxes online over the in-memory transport, the game as one
// machine and a bare engine machine as the other: the host draws, tells its
// loot and announces each spilled item under its network id; a client draws
// and spills nothing and holds the host's items under the host's names; a
// client's word on the loot is refused.
#include "engine/core/Rng.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Prop/Network_Rigidbody.h"
#include "game/Prop/Treasure_Box/Treasure_Box_Basic.h"
#include "tests/game/Network/Scene_Peer_Fixture.h"

#include <vector>

namespace ff::game::test {

// Stands for a peer's box and its network manager: the loot messages it got.
class Loot_Recorder : public Node {
    FF_CLASS(Loot_Recorder, Node)
public:
    // The dispatcher finds these by name, so both names must match the calls the game sends, and
    // CALL_REMOTE is what lets them be called from the other machine.
    static void bind(ClassInfo& c) {
        c.method("instance_node", &Loot_Recorder::instance_node, CALL_REMOTE);
        c.method("puppet_set_treasure", &Loot_Recorder::puppet_set_treasure, CALL_REMOTE);
    }
    // One entry per message, in order of arrival, holding the arguments in the order they were
    // sent: id, row and place in made; count and list in told.
    std::vector<Array> made, told;
    void instance_node(int64_t nid, String index, Vector2 at) { made.push_back(Array{nid, index, at}); }
    void puppet_set_treasure(int num, Array list) { told.push_back(Array{int64_t(num), list}); }
};
FF_IMPLEMENT_CLASS(Loot_Recorder)

namespace {

constexpr const char* BOX_01 = "Prop/Treasure_Box/Treasure_Box_01";
// The box's 180 frames of waiting and five to spare for the message to reach the peer.
constexpr int DRAW_FRAMES = 185;

class TreasureBoxOnlineTest : public ScenePeerTest {
protected:
    void SetUp() override {
        ScenePeerTest::SetUp();
        // A fixed seed keeps the draw the same from run to run, and threat level 2 gives this box
        // four items.
        Rng::global().seed(11);
        global().Threat_level = 2;
    }
    // Runs no frames itself; the caller has to let the draw time pass.
    Treasure_Box_Basic* place() {
        auto* box = SceneRegistry::get().instance_as<Treasure_Box_Basic>(BOX_01);
        box->set_position({300, 200});
        scene_->add_child(box);
        return box;
    }
    // The peer's box at the game's box path and its manager at the game's.
    void listen_on_peer() {
        // The recorder takes over the address of the game's manager, so the peer's own has to give
        // it up first. Call this after start(), which makes the peer, and before the box draws, or
        // the loot message finds nobody listening.
        peer_->dispatcher.remove_root(peer_->manager);
        manager_ = peer_->home->add_new<Loot_Recorder>("Loot_Manager");
        peer_->dispatcher.add_root(manager_, network().get_path());
        box_ = peer_->scene->add_new<Loot_Recorder>("Treasure_Box_01");
    }
    // Keeps the order of the scene's children, which is the order of spilling, so entry i can be
    // compared with the i-th message.
    std::vector<Network_Rigidbody*> items() {
        std::vector<Network_Rigidbody*> out;
        for (Node* n : scene_->get_children())
            if (auto* b = dynamic_cast<Network_Rigidbody*>(n); b && !b->is_queued_for_deletion()) out.push_back(b);
        return out;
    }
    // Coins are known by their group and stand for row R7; other items carry their row themselves.
    static String index_of(const Node* item) {
        return item->is_in_group("Coin") ? String("R7") : item->get("Prop_Data_Index").as_string();
    }

    Loot_Recorder* manager_ = nullptr;
    Loot_Recorder* box_ = nullptr;
};

TEST_F(TreasureBoxOnlineTest, TheHostTellsItsLootAndAnnouncesEveryItemUnderItsId) {
    start(Role::HOST);
    // A fatal failure inside start() leaves only start(), so the test has to stop itself here.
    ASSERT_FALSE(HasFatalFailure());
    listen_on_peer();
    Treasure_Box_Basic* box = place();
    run_frames(DRAW_FRAMES);
    // The list goes out once, when drawn and before anyone opens the box.
    ASSERT_EQ(box_->told.size(), 1u);
    EXPECT_EQ(box_->told[0][0].as_int(), 4);
    EXPECT_EQ(box_->told[0][1].as_array(), box->Current_Treasure_Array);

    box->interact(nullptr);
    ASSERT_TRUE(run_until([box] { return box->Treasure_Num_created >= 4; }, 20));
    // The last item exists here before its message has arrived there; these frames let it through.
    run_frames(5);
    EXPECT_TRUE(box->is_Network_Mode);
    const auto made = items();
    ASSERT_EQ(made.size(), 4u);
    ASSERT_EQ(manager_->made.size(), 4u);
    // The item's name ends in its id, which gives it the same path on both machines.
    for (size_t i = 0; i < made.size(); ++i) {
        const Array& told = manager_->made[i];
        EXPECT_EQ(made[i]->Network_ID, told[0].as_int());
        EXPECT_EQ(made[i]->get_name(), cat(made[i]->Name, told[0].as_int()));
        EXPECT_EQ(index_of(made[i]), told[1].as_string());
        // The box stands at (300, 200) and items leave 40 above it, hence 160.
        EXPECT_EQ(told[2].as_vector2(), Vector2(300, 160));
    }
}

TEST_F(TreasureBoxOnlineTest, AClientsWordOnTheLootOrTheTrapIsRefused) {
    start(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    Treasure_Box_Basic* box = place();
    run_frames(DRAW_FRAMES);
    // A separate copy, so that a change to the box's list would show in the comparison.
    const Array drawn = box->Current_Treasure_Array.duplicate(false);
    log().clear();
    // 30 and a lone R3 differ from the four items drawn, so an accepted message could not pass
    // unseen.
    ASSERT_TRUE(peer_->session->send(net::MessageKind::REMOTE, box->get_path(), "puppet_set_treasure",
                                     Array{int64_t(30), Array{String("R3")}}));
    ASSERT_TRUE(peer_->session->send(net::MessageKind::REMOTE, box->get_path(), "generate_TNT", Array()));
    run_frames(3);
    // One refusal for the loot and one for the trap; the log was cleared just before.
    EXPECT_EQ(log().count("只接受主机的调用"), 2);
    EXPECT_EQ(scene_->get_node_or_null("Trap_TNT"), nullptr);
    EXPECT_EQ(box->Treasure_Num, 4);
    EXPECT_EQ(box->Current_Treasure_Array, drawn);
}

TEST_F(TreasureBoxOnlineTest, AClientDrawsAndSpillsNothingAndHoldsTheHostsItems) {
    start(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    Treasure_Box_Basic* box = place();
    run_frames(DRAW_FRAMES);
    EXPECT_TRUE(box->Current_Treasure_Array.empty());
    // A bad loot list from the host is dropped, a good one kept.
    auto host_sends = [this, box](const String& method, const Array& args, const Node* to) {
        ASSERT_TRUE(peer_->session->send(net::MessageKind::PUPPET, to ? to->get_path() : box->get_path(), method, args));
        run_frames(3);
    };
    // The first list fails on its count of 65, the second on its entry; both are logged and
    // neither is kept.
    host_sends("puppet_set_treasure", Array{int64_t(65), Array()}, nullptr);
    host_sends("puppet_set_treasure", Array{int64_t(1), Array{String("W4x")}}, nullptr);
    EXPECT_EQ(log().count("无效的宝箱战利品"), 2);
    EXPECT_EQ(box->Treasure_Num, 1);
    host_sends("puppet_set_treasure", Array{int64_t(2), Array{String("R7"), String("R3")}}, nullptr);
    EXPECT_EQ(box->Treasure_Num, 2);
    EXPECT_EQ(box->Current_Treasure_Array.size(), 2);

    // The client's box does open, but it spills nothing by itself even though it holds a valid
    // list of two.
    box->interact(nullptr);
    run_frames(10);
    EXPECT_TRUE(box->is_Open);
    EXPECT_EQ(box->Treasure_Num_created, 0);
    EXPECT_TRUE(items().empty());
    // Items come to exist here through the host's announcements alone, sent to the network manager
    // and not to the box.
    host_sends("instance_node", Array{int64_t(41), String("R7"), Vector2(300, 160)}, &network());
    host_sends("instance_node", Array{int64_t(42), String("R3"), Vector2(300, 160)}, &network());
    const auto made = items();
    ASSERT_EQ(made.size(), 2u);
    // Name and id together give the path, so id 41 ends in "41" just as on the host.
    EXPECT_EQ(made[0]->get_path(), cat(scene_->get_path(), "/", made[0]->Name, 41));
    EXPECT_EQ(made[1]->get_path(), cat(scene_->get_path(), "/", made[1]->Name, 42));
    EXPECT_EQ(index_of(made[1]), "R3");
}

}  // namespace
}  // namespace ff::game::test
