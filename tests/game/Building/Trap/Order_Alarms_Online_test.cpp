// The trip-wire and the towers online, over the in-memory transport: the
// host sees, switches and takes hits and mirrors each once; a client acts
// on the host's word only and never sends.
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Trap/AlarmTower.h"
#include "game/Building/Trap/Alert_Light.h"
#include "engine/physics/RayCast.h"
#include "game/Building/Trap/Infrared.h"
#include "game/Building/Trap/Infrared_Detector.h"
#include "game/Maps/Global.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

// What reaches a peer's copy of the trip-wire.
class Detector_Recorder : public Node {
    FF_CLASS(Detector_Recorder, Node)
public:
    // "dead" and "trigger" are registered although no test expects them: if the trip-wire sent
    // one, it would show up in `got` and break the comparison.
    static void bind(ClassInfo& c) {
        c.method("damage", &Detector_Recorder::damage, CALL_FROM_HOST);
        c.method("dead", &Detector_Recorder::dead, CALL_FROM_HOST);
        c.method("switch_on", &Detector_Recorder::switch_on, CALL_FROM_HOST);
        c.method("trigger", &Detector_Recorder::trigger, CALL_FROM_HOST);
    }
    std::vector<String> got;
    void damage(int Power) { got.push_back(cat("damage ", Power)); }
    void dead() { got.push_back("dead"); }
    void switch_on() { got.push_back("switch_on"); }
    void trigger() { got.push_back("trigger"); }
};
FF_IMPLEMENT_CLASS(Detector_Recorder)

namespace {

using net::MessageKind;

class OrderAlarmsOnlineTest : public NetGameFixture {
protected:
    // Each peer gets a recorder at the path the real machine has here, so `name` must be the
    // machine's node name. The recorders exist before the machine does and so miss nothing it
    // sends.
    template <class T>
    T* lay(const char* scene, const char* name) {
        Node* current = global().get_current_scene();
        EXPECT_NE(current, nullptr);
        for (NetPeer& p : peers) {
            p.m->dispatcher.add_root(p.m->scene, current->get_path());
            recorders.push_back(p.m->scene->add_new<Detector_Recorder>(name));
        }
        auto* node = SceneRegistry::get().instance_as<T>(scene);
        node->set_position({-5000, -5000});
        current->add_child(node);
        run_frames(2);
        return node;
    }
    // One entry per peer in the order of `peers`, provided the test has called lay() once.
    std::vector<String> sent(int peer) const { return recorders[peer]->got; }
    std::vector<Detector_Recorder*> recorders;
};

TEST_F(OrderAlarmsOnlineTest, AsHost_OneHitSendsOneDamageAndCostsOnePoint) {
    start_as_host();
    auto* detector = lay<Infrared_Detector>("Building/Trap/Infrared_Detector", "Infrared_Detector");
    detector->damage(1);
    run_frames(3);
    EXPECT_EQ(detector->Health, 9);
    for (int p = 0; p < 2; ++p) EXPECT_EQ(sent(p), std::vector<String>{"damage 1"});
    // Takes the last 9 of the 10 points. Clients can work out the death from the damage, so a
    // separate "dead" message would be one too many.
    detector->damage(9);
    run_frames(3);
    for (int p = 0; p < 2; ++p) EXPECT_EQ(sent(p), (std::vector<String>{"damage 1", "damage 9"})) << "its death is in the hit";
}

TEST_F(OrderAlarmsOnlineTest, AsHost_PowerSwitchesTheTripWireOnAndMirrorsIt) {
    start_as_host();
    auto* detector = lay<Infrared_Detector>("Building/Trap/Infrared_Detector", "Infrared_Detector");
    // On the host a pulse is enough to switch the trip-wire on, and the clients learn of it
    // through a single "switch_on".
    detector->recharge(nullptr);
    run_frames(3);
    EXPECT_FALSE(detector->is_Closed);
    for (int p = 0; p < 2; ++p) EXPECT_EQ(sent(p), std::vector<String>{"switch_on"});
}

TEST_F(OrderAlarmsOnlineTest, AsClient_OnlyTheHostsWordActs_AndNothingIsSent) {
    start_as_client();
    auto* detector = lay<Infrared_Detector>("Building/Trap/Infrared_Detector", "Infrared_Detector");
    detector->damage(1);
    // Unlike the projector, which a client powers by itself, the trip-wire stays closed on a
    // client's own pulse.
    detector->recharge(nullptr);
    run_frames(3);
    EXPECT_EQ(detector->Health, 10);
    EXPECT_TRUE(detector->is_Closed) << "a client's own pulse waits for the host";

    // peers[0] is the host in a client session. Its two calls go to this client and to the other
    // one, which is why sent(1) lists both further down.
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, detector->get_path(), "damage", Array{int64_t(1)}));
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, detector->get_path(), "switch_on", Array()));
    run_frames(3);
    EXPECT_EQ(detector->Health, 9);
    EXPECT_FALSE(detector->is_Closed);
    EXPECT_TRUE(sent(0).empty()) << "the client sends the host nothing";
    EXPECT_EQ(sent(1), (std::vector<String>{"damage 1", "switch_on"})) << "the other client hears the host only";

    // Another client's trigger, relayed by the host, is not the host's word.
    ASSERT_TRUE(peers[1].session().send(MessageKind::REMOTE, detector->get_path(), "trigger", Array()));
    run_frames(3);
    EXPECT_FALSE(detector->in_Cooldown);
    auto* beam = dynamic_cast<Infrared*>(detector->get_node("Infrared"));
    // On a client the beam is there to be seen but its ray is off, so this copy cannot detect
    // anyone by itself.
    EXPECT_FALSE(dynamic_cast<RayCast*>(beam->get_node("RayCast2D"))->enabled) << "only the host sees";
    EXPECT_TRUE(beam->is_visible());
    // One value below and one above the accepted hits of 1 to 1000; both must leave the 9 points
    // untouched.
    for (int64_t power : {int64_t(0), int64_t(1001)})
        ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, detector->get_path(), "damage", Array{power}));
    run_frames(3);
    EXPECT_EQ(detector->Health, 9);
}

TEST_F(OrderAlarmsOnlineTest, AsClient_TheTowerAndTheLampWaitForTheHost) {
    start_as_client();
    auto* tower = lay<AlarmTower>("Building/Trap/AlarmTower", "AlarmTower");
    EXPECT_TRUE(tower->is_Closed) << "every machine silences its own tower";
    // On the host an order like this would switch the tower. Here the call must change nothing
    // until "switch_on" arrives.
    tower->pass_order(true, nullptr);
    EXPECT_TRUE(tower->is_Closed);
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, tower->get_path(), "switch_on", Array()));
    run_frames(3);
    EXPECT_FALSE(tower->is_Closed);
    // The host's one message both opens the tower and marks support as called; no second message
    // is needed for that.
    EXPECT_TRUE(tower->Has_Called_Support);

    // Added directly and not through lay(), because the test looks at the lamp's own state and not
    // at what reaches the peers.
    auto* lamp = SceneRegistry::get().instance_as<Alert_Light>("Building/Trap/Alert_Light");
    global().get_current_scene()->add_child(lamp);
    run_frames(1);
    // The same method has no effect when called locally and works when the host sends it, so the
    // difference lies in who calls.
    lamp->alert();
    EXPECT_FALSE(lamp->In_Alert);
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, lamp->get_path(), "alert", Array()));
    run_frames(3);
    EXPECT_TRUE(lamp->In_Alert);
}

}  // namespace
}  // namespace ff::game::test
