// The powered door and the projector online, over the in-memory transport:
// hits are the host's alone and reach every machine once; orders and power
// run on every machine, only the host tells, and a client's call is refused.
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Trap/Projector_Trap01.h"
#include "game/Building/Trap/Trap_Door01.h"
#include "game/Maps/Global.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

// What reaches a peer's copy of the door or the projector.
class Hazard_Recorder : public Node {
    FF_CLASS(Hazard_Recorder, Node)
public:
    // The names match the machines' own methods, so a call the host sends to a machine's path ends
    // as an entry in `got` on the peer.
    static void bind(ClassInfo& c) {
        c.method("switch_on", &Hazard_Recorder::switch_on, CALL_FROM_HOST);
        c.method("fire", &Hazard_Recorder::fire, CALL_FROM_HOST);
        c.method("damage", &Hazard_Recorder::damage, CALL_FROM_HOST);
    }
    std::vector<String> got;
    void switch_on() { got.push_back("switch_on"); }
    void fire() { got.push_back("fire"); }
    void damage(int Power) { got.push_back(cat("damage ", Power)); }
};
FF_IMPLEMENT_CLASS(Hazard_Recorder)

namespace {

using net::MessageKind;

class HazardOnlineTest : public NetGameFixture {
protected:
    // Puts the real machine in this game's scene and a recorder called `name` in each peer's scene
    // under the same root path. `name` must equal the machine's node name, or messages sent to the
    // machine's path would miss the recorder. The recorders go in first, so they also catch what
    // the machine sends while it settles.
    template <class T>
    T* lay(const char* scene, const char* name) {
        Node* current = global().get_current_scene();
        for (NetPeer& p : peers) {
            p.m->dispatcher.add_root(p.m->scene, current->get_path());
            recorders.push_back(p.m->scene->add_new<Hazard_Recorder>(name));
        }
        auto* node = SceneRegistry::get().instance_as<T>(scene);
        node->set_position({-5000, -5000});
        current->add_child(node);
        run_frames(40);
        return node;
    }
    // `recorders` is filled in the order of `peers`, so one index serves both. This holds while a
    // test calls lay() once.
    std::vector<String> sent(int peer) const { return recorders[peer]->got; }
    // How often the door has begun to open.
    int opens_over(Trap_Door01* door, int frames) {
        // A start of "open" shows as its position falling between two frames: 0.10, 0.12, 0.02
        // counts one. An opening already under way at the call is not counted, because its
        // position is the first value of `last`.
        int opens = 0;
        auto* player = door->get_node_as<AnimationPlayer>("AnimationPlayer");
        double last = player->get_current_animation_position();
        for (int f = 0; f < frames; ++f) {
            run_frames(1);
            const double now = player->get_current_animation_position();
            if (player->get_current_animation() == "open" && now < last) ++opens;
            // While another animation plays, `last` is set to 1e9, so the first frame of a later
            // "open" is below it and counts as a start.
            last = player->get_current_animation() == "open" ? now : 1e9;
        }
        return opens;
    }
    std::vector<Hazard_Recorder*> recorders;
};

TEST_F(HazardOnlineTest, AsHost_AHitOnTheDoorCostsOnePointAndIsSentOnce_AClientsSwitchIsDropped) {
    start_as_host();
    auto* door = lay<Trap_Door01>("Building/Trap/Trap_Door01", "Trap_Door01");
    door->damage(1);
    run_frames(3);
    EXPECT_EQ(door->Health, 9);
    for (int p = 0; p < 2; ++p) EXPECT_EQ(sent(p), std::vector<String>{"damage 1"});

    // Both calls come from a client. The door would stand open if the first were obeyed, and its
    // health would drop from 9 to 4 if the second were.
    ASSERT_TRUE(peers[0].session().send(MessageKind::REMOTE, door->get_path(), "switch_on", Array()));
    ASSERT_TRUE(peers[0].session().send(MessageKind::REMOTE, door->get_path(), "damage", Array{int64_t(5)}));
    run_frames(5);
    EXPECT_TRUE(door->is_Closed) << "a client cannot open the host's door";
    EXPECT_EQ(door->Health, 9);
}

TEST_F(HazardOnlineTest, AsHost_AnOrderOpensTheDoorOnceAndTellsEachClientOnce) {
    start_as_host();
    auto* door = lay<Trap_Door01>("Building/Trap/Trap_Door01", "Trap_Door01");
    door->recharge(nullptr);
    // No frame runs between the two orders, so the second meets a door that has only just been
    // told to open. It must neither restart the opening nor send a second message.
    door->pass_order(true, nullptr);
    door->pass_order(true, nullptr);  // the next pulse's repeat
    EXPECT_FALSE(door->is_Closed);
    run_frames(3);
    for (int p = 0; p < 2; ++p) EXPECT_EQ(sent(p), std::vector<String>{"switch_on"});
}

TEST_F(HazardOnlineTest, AsClient_TheDoorTakesHitsFromTheHostOnly_AndOpensOnceForTheLocalOrderAndTheHostsWord) {
    start_as_client();
    auto* door = lay<Trap_Door01>("Building/Trap/Trap_Door01", "Trap_Door01");
    // In a client session peers[0] plays the host. This local hit must leave the full 10 points
    // alone until the host's own "damage" arrives.
    door->damage(1);
    run_frames(3);
    EXPECT_EQ(door->Health, 10) << "a client's own hit waits for the host";
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, door->get_path(), "damage", Array{int64_t(1)}));
    run_frames(3);
    EXPECT_EQ(door->Health, 9);

    // The two values lie just outside the accepted range, one on each side. Health stays at the 9
    // left by the valid hit.
    for (int64_t power : {int64_t(0), int64_t(1001)})
        ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, door->get_path(), "damage", Array{power}));
    run_frames(3);
    EXPECT_EQ(door->Health, 9) << "a hit out of 1..1000 is dropped";

    // The local order starts the opening at once, and the host's message lands during the ten
    // frames that opens_over() watches. A count of 0 shows that the message did not start the
    // animation again.
    door->pass_order(true, nullptr);
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, door->get_path(), "switch_on", Array()));
    EXPECT_EQ(opens_over(door, 10), 0) << "the host's word repeats what the order did";
    EXPECT_FALSE(door->is_Closed);
    EXPECT_TRUE(sent(0).empty()) << "the client sends the host nothing";
}

TEST_F(HazardOnlineTest, AsHost_PowerSwitchesTheProjectorOnAndTellsTheClientsOnce) {
    start_as_host();
    auto* gun = lay<Projector_Trap01>("Building/Trap/Projector_Trap01", "Projector_Trap01");
    gun->recharge(nullptr);
    // The second pulse finds the projector already on, so each client must still have one
    // "switch_on" and not two.
    gun->recharge(nullptr);  // the next pulse
    run_frames(3);
    EXPECT_FALSE(gun->is_Closed);
    for (int p = 0; p < 2; ++p) EXPECT_EQ(sent(p), std::vector<String>{"switch_on"});
}

TEST_F(HazardOnlineTest, AsClient_TheProjectorFiresOnlyOnTheHostsWord) {
    start_as_client();
    auto* gun = lay<Projector_Trap01>("Building/Trap/Projector_Trap01", "Projector_Trap01");
    gun->recharge(nullptr);
    EXPECT_FALSE(gun->is_Closed) << "power runs on every machine";
    // The projector is powered here, so a lack of power is not what stops the shot: a local call
    // to fire() on a client has no effect.
    gun->fire();
    EXPECT_FALSE(gun->is_Shooting);
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, gun->get_path(), "fire", Array()));
    run_frames(3);
    EXPECT_TRUE(gun->is_Shooting);
    // Three frames are enough for the message to arrive and the first shot to leave, but not for
    // the second shot of the burst.
    EXPECT_EQ(gun->Shots_Num, 1);
    EXPECT_TRUE(sent(0).empty());
}

}  // namespace
}  // namespace ff::game::test
