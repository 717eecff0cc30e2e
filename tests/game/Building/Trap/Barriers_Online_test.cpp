// The barrier parts, reinforcement doors and bat caves online over the
// in-memory transport: the host sends each hit once and applies it once; a
// client applies only the host's hits and sends none; peers' calls outside
// what the host may send, or out of range, are logged and dropped.
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Trap/Alert_Light.h"
#include "game/Building/Trap/Bat_Cave.h"
#include "game/Building/Trap/Reinforce_Location.h"
#include "game/Building/Trap/TrapMap_Door_Component.h"
#include "game/Character/Enemy/Enemy_Bat.h"
#include "game/Maps/Global.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

// What reaches a peer's copy of a barrier part, door or cave.
class Barrier_Recorder : public Node {
    FF_CLASS(Barrier_Recorder, Node)
public:
    // Each method is registered under the name that the calls in these tests carry, and all three
    // are bound with CALL_FROM_HOST.
    static void bind(ClassInfo& c) {
        c.method("damage", &Barrier_Recorder::damage, CALL_FROM_HOST);
        c.method("play_alert_anim", &Barrier_Recorder::play_alert_anim, CALL_FROM_HOST);
        c.method("instance_bat", &Barrier_Recorder::instance_bat, CALL_FROM_HOST);
    }
    // Powers are kept in order of arrival, so comparing the whole list with {70} proves both the
    // value and that it came only once.
    std::vector<int64_t> hits;
    int alerts = 0;
    std::vector<int64_t> bats;
    void damage(int power) { hits.push_back(power); }
    void play_alert_anim() { ++alerts; }
    // The position is dropped; the id is enough, since the tests look a bat up by the name "Bat"
    // plus its id.
    void instance_bat(int64_t nid, Vector2) { bats.push_back(nid); }
};
FF_IMPLEMENT_CLASS(Barrier_Recorder)

namespace {

using net::MessageKind;

class BarriersOnlineTest : public NetGameFixture {
protected:
    // Messages are addressed by node path, so every peer's scene gets a recorder under the item's
    // own name. With one item laid in a test, the index in recorders is the peer's index in peers.
    template <class T>
    T* lay(const String& path) {
        T* item = lay_in_scene<T>(path);
        if (!item) return nullptr;
        for (NetPeer& p : peers) recorders.push_back(p.m->scene->add_new<Barrier_Recorder>(item->get_name()));
        return item;
    }
    // Sends the call to the item's path as if the given peer had made it, then runs four frames so
    // that it has arrived when the caller checks. The result only says whether the send went out,
    // not whether the receiver accepted the call.
    bool from_peer(size_t peer, const Node* item, const char* method, const Array& args = Array{}) {
        const bool sent = peers[peer].session().send(MessageKind::PUPPET, item->get_path(), method, args);
        run_frames(4);
        return sent;
    }
    std::vector<Barrier_Recorder*> recorders;
};

TEST_F(BarriersOnlineTest, AsHost_SeventyDamageIsSentOnceAndBreaksThePartOnce) {
    start_as_host();
    auto* part = lay<TrapMap_Door_Component>("Building/Trap/TrapMap_Door_Component");
    ASSERT_NE(part, nullptr);
    // 70 is the part's whole health, so this one hit brings it to 0. The second hit below meets a
    // dead part and must add nothing to the recorders.
    part->damage(70);
    EXPECT_TRUE(part->is_Dead);
    EXPECT_EQ(part->Health, 0);
    part->damage(70);
    run_frames(4);
    for (Barrier_Recorder* r : recorders) EXPECT_EQ(r->hits, std::vector<int64_t>{70});
}

TEST_F(BarriersOnlineTest, AsClient_OnlyTheHostsHitsCountAndNothingIsSent) {
    start_as_client();
    auto* part = lay<TrapMap_Door_Component>("Building/Trap/TrapMap_Door_Component");
    ASSERT_NE(part, nullptr);
    part->damage(70);
    run_frames(4);
    EXPECT_FALSE(part->is_Dead);
    EXPECT_EQ(part->Health, 70);
    // Clearing the log here ties the message found below to the hit of 5000 and not to anything
    // logged earlier.
    log().clear();
    from_peer(0, part, "damage", Array{int64_t(5000)});
    EXPECT_EQ(part->Health, 70);
    EXPECT_TRUE(log().contains("无效的 damage"));
    // Peer 0 is the host and peer 1 the other client. The same hit of 70 is refused from peer 1
    // and applied from peer 0 in the next step, so only the sender decides.
    from_peer(1, part, "damage", Array{int64_t(70)});
    EXPECT_EQ(part->Health, 70) << "a client may not send hits";
    from_peer(0, part, "damage", Array{int64_t(70)});
    EXPECT_TRUE(part->is_Dead);
    EXPECT_EQ(part->Health, 0);
    // The host hears nothing from this client (the other client hears the host).
    EXPECT_TRUE(recorders[0]->hits.empty());
}

TEST_F(BarriersOnlineTest, AsClient_TheDoorsLampLightsOnlyOnTheHostsWordAndItNeverSpawns) {
    start_as_client();
    auto* door = lay<Reinforce_Location>("Building/Trap/Reinforce_Location");
    ASSERT_NE(door, nullptr);
    auto* lamp = dynamic_cast<Alert_Light*>(door->get_node("Alert_Light"));
    // A local alert on a client must leave Has_Alert unset; the lamp waits for play_alert_anim
    // from the host.
    door->alert();
    EXPECT_FALSE(door->Has_Alert);
    from_peer(1, door, "play_alert_anim");
    EXPECT_FALSE(lamp->In_Alert);
    from_peer(0, door, "play_alert_anim");
    EXPECT_TRUE(lamp->In_Alert);
    // A repeated call must leave the lamp on, not switch it back.
    from_peer(0, door, "play_alert_anim");
    EXPECT_TRUE(lamp->In_Alert);
    EXPECT_EQ(recorders[0]->alerts, 0);
}

TEST_F(BarriersOnlineTest, AsClient_TheCaveMakesOnlyTheHostsNewBatsNearIt) {
    start_as_client();
    auto* cave = lay<Bat_Cave>("Building/Trap/Bat_Cave");
    ASSERT_NE(cave, nullptr);
    Node* scene = global().get_current_scene();
    const Vector2 at = cave->get_global_position();
    // The rows run in order against one cave. The second 901 is refused because that bat already
    // stands, and id 0 is refused outright. An offset of 31 on one axis is too far while (-30,
    // 30), about 42 away, is accepted, so the limit of 30 holds for each axis and not for the
    // distance.
    const struct {
        size_t peer;
        int64_t nid;
        Vector2 pos;
        bool made;
    } cases[] = {
        {0, 901, at + Vector2(10, -20), true},  {0, 901, at, false},       {0, 0, at, false},
        {0, 902, at + Vector2(31, 0), false},   {1, 903, at, false},       {0, 904, at + Vector2(-30, 30), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nid);
        // For the repeated 901 the bat is found after the call as well; only this earlier look
        // shows that the call did not make it.
        const bool before = scene->get_node_or_null(cat("Bat", c.nid)) != nullptr;
        from_peer(c.peer, cave, "instance_bat", Array{c.nid, c.pos});
        auto* bat = dynamic_cast<Enemy_Bat*>(scene->get_node_or_null(cat("Bat", c.nid)));
        EXPECT_EQ(bat != nullptr && !before, c.made);
    }
}

TEST_F(BarriersOnlineTest, AsHost_TheCaveTellsTheClientsEachBat) {
    start_as_host();
    auto* cave = lay<Bat_Cave>("Building/Trap/Bat_Cave");
    ASSERT_NE(cave, nullptr);
    // Read before the cave is opened, so the expected count does not depend on what spawning does
    // to the field.
    const int total = cave->Bat_Num;
    // Losing this brick is what sets the bats loose; the six seconds of frames that follow must be
    // enough for all of them.
    cave->get_node("Brick_Stone01")->queue_free();
    run_frames(60 * 6);
    for (Barrier_Recorder* r : recorders) {
        // The exact size rules out both a missed bat and one told twice. Each id must then name a
        // bat in the host's own scene.
        ASSERT_EQ(int(r->bats.size()), total);
        for (int64_t nid : r->bats) EXPECT_NE(global().get_current_scene()->get_node_or_null(cat("Bat", nid)), nullptr);
    }
}

}  // namespace
}  // namespace ff::game::test
