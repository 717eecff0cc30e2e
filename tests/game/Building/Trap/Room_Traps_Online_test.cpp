// The explosives crate and the wooden thorns online, over the in-memory
// transport: the host decides every hit and death and tells the clients
// once; a client changes only on the host's word, sends nothing, and drops
// the host's messages whose values are out of range.
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Trap/Explosives_Storage.h"
#include "game/Building/Trap/Wood_Thorn.h"
#include "game/Maps/Global.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

// What reaches a peer's copy of the crate or the thorns.
class Trap_Recorder : public Node {
    FF_CLASS(Trap_Recorder, Node)
public:
    // The recorder takes the same method names as the real crate and thorns, so a message sent to
    // the item's path on a peer ends up in its log. generate_explosives_single_net is the one that
    // is logged under a shorter word, "throwable".
    static void bind(ClassInfo& c) {
        c.method("damage", &Trap_Recorder::damage, CALL_FROM_HOST);
        c.method("real_damage", &Trap_Recorder::real_damage, CALL_FROM_HOST);
        c.method("dead", &Trap_Recorder::dead, CALL_FROM_HOST);
        c.method("explode", &Trap_Recorder::explode, CALL_FROM_HOST);
        c.method("generate_explosives_single_net", &Trap_Recorder::throwable, CALL_FROM_HOST);
    }
    // The calls in order of arrival, kept without their damage values. kinds and ids run in
    // parallel, with one entry per throwable.
    std::vector<String> got;
    std::vector<int64_t> kinds, ids;
    void damage(int) { got.push_back("damage"); }
    void real_damage(int) { got.push_back("real_damage"); }
    void dead() { got.push_back("dead"); }
    void explode() { got.push_back("explode"); }
    void throwable(int num, Vector2, Vector2, int64_t nid) {
        got.push_back("throwable");
        kinds.push_back(num);
        ids.push_back(nid);
    }
};
FF_IMPLEMENT_CLASS(Trap_Recorder)

namespace {

using net::MessageKind;

class RoomTrapsOnlineTest : public NetGameFixture {
protected:
    // The item, still where it was laid, and a recorder for it on every peer.
    template <class T>
    T* lay(const String& path) {
        T* item = lay_in_scene<T>(path);
        if (!item) return nullptr;
        // T need not be a rigid body, so the cast goes through Node and is settled at run time.
        // Static mode keeps a body from falling or being pushed away during the test.
        if (auto* body = dynamic_cast<RigidBody*>(static_cast<Node*>(item))) body->set_mode(RigidBody::MODE_STATIC);
        // The recorder shares the item's name so that both have the same path. Recorders are added
        // in the order of peers, so in a test with one item recorders[0] belongs to peers[0].
        for (NetPeer& p : peers) recorders.push_back(p.m->scene->add_new<Trap_Recorder>(item->get_name()));
        return item;
    }
    // The result tells only that the message was sent. Whether the receiver took it has to be read
    // from the item's state after some frames.
    bool from_host(const Node* item, const char* method, const Array& args = Array{}) {
        return peers[0].session().send(MessageKind::PUPPET, item->get_path(), method, args);
    }
    int throwables() {
        int n = 0;
        for (Node* c : global().get_current_scene()->get_children()) n += c->get_name().rfind("Grenade", 0) == 0 ||
                                                                          c->get_name().find("Molotov") != String::npos;
        return n;
    }
    std::vector<Trap_Recorder*> recorders;
};

TEST_F(RoomTrapsOnlineTest, AsHost_TheCratesHitsBlastAndThrowablesAreSentOnceEach) {
    start_as_host();
    auto* crate = lay<Explosives_Storage>("Building/Trap/Explosives_Storage");
    ASSERT_NE(crate, nullptr);
    // A hit, then heat, then another hit. The recorders must show one "damage" and one "explode",
    // so the last call adds nothing to what the clients hear.
    crate->damage(1);
    crate->increase_temperature(1);
    crate->damage(1);
    run_frames(3);
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(recorders[p]->got,
                  (std::vector<String>{"damage", "explode", "throwable", "throwable", "throwable"}));
        ASSERT_EQ(recorders[p]->kinds.size(), 3u);
        // The first and third throwables are of the same kind, while the first two carry different
        // numbers, by which the peers tell them apart.
        EXPECT_EQ(recorders[p]->kinds[0], recorders[p]->kinds[2]);
        EXPECT_NE(recorders[p]->ids[0], recorders[p]->ids[1]);
    }
}

TEST_F(RoomTrapsOnlineTest, AsClient_TheCrateBurnsOnlyOnTheHostsHitAndExplodesOnlyOnItsWord) {
    start_as_client();
    auto* crate = lay<Explosives_Storage>("Building/Trap/Explosives_Storage");
    ASSERT_NE(crate, nullptr);
    // Local hits and heat must leave a client's crate at its full 5 health and unlit, since only
    // the host may decide them.
    crate->damage(3);
    crate->increase_temperature(1);
    run_frames(3);
    EXPECT_EQ(crate->Health, 5);
    EXPECT_FALSE(crate->is_Burn);
    // Both values lie outside the accepted range, 0 below it and 1001 above it. The sends succeed;
    // it is the receiver that drops them.
    for (int64_t power : {int64_t(0), int64_t(1001)}) ASSERT_TRUE(from_host(crate, "damage", Array{power}));
    // Another client, not the host, asks for the blast; the crate must stay whole and visible.
    ASSERT_TRUE(peers[1].session().send(MessageKind::REMOTE, crate->get_path(), "explode", Array{}));
    run_frames(3);
    EXPECT_EQ(crate->Health, 5);
    EXPECT_TRUE(crate->is_visible());
    EXPECT_FALSE(crate->is_Dead);
    // A valid hit of 5 takes the health from 5 to 0 and sets the crate alight. After 300 frames,
    // five seconds, it is dead but still visible, because the client waits for the host's
    // "explode" before it blows up.
    ASSERT_TRUE(from_host(crate, "damage", Array{int64_t(5)}));
    run_frames(60 * 5);
    EXPECT_TRUE(crate->is_Burn);
    EXPECT_EQ(crate->Health, 0);
    EXPECT_TRUE(crate->is_Dead);
    EXPECT_TRUE(crate->is_visible());
    ASSERT_TRUE(from_host(crate, "explode"));
    run_frames(3);
    EXPECT_FALSE(crate->is_visible());
    // recorders[0] sits on the peer playing the host, so an empty log means this client sent it
    // none of the recorded calls.
    EXPECT_TRUE(recorders[0]->got.empty());
}

TEST_F(RoomTrapsOnlineTest, AsClient_TheHostsThrowablesAreMadeAndBadOnesDropped) {
    start_as_client();
    auto* crate = lay<Explosives_Storage>("Building/Trap/Explosives_Storage");
    ASSERT_NE(crate, nullptr);
    const Vector2 at{-5000, -5100};
    // Each row spoils a single value: a kind above the range, a kind below it, a velocity that is
    // too high, and a zero number. The rest of the row is acceptable, so each drop can be put down
    // to that one value.
    const struct {
        int64_t num;
        Vector2 vec;
        int64_t nid;
    } bad[] = {{6, {0, -600}, 9001}, {-1, {0, -600}, 9002}, {0, {0, -2500}, 9003}, {0, {0, -600}, 0}};
    for (const auto& b : bad) ASSERT_TRUE(from_host(crate, "generate_explosives_single_net", Array{b.num, at, b.vec, b.nid}));
    run_frames(3);
    EXPECT_EQ(throwables(), 0);
    // The same number arrives twice. The first message makes the throwable and the second is
    // refused, so one remains.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(from_host(crate, "generate_explosives_single_net", Array{int64_t(0), at, Vector2{0, -600}, int64_t(9100)}));
    run_frames(3);
    EXPECT_EQ(throwables(), 1);
}

TEST_F(RoomTrapsOnlineTest, AsHost_TheThornsHitsAndDeathAreSentOnce) {
    start_as_host();
    auto* thorns = lay<Wood_Thorn>("Building/Trap/Wood_Thorn");
    ASSERT_NE(thorns, nullptr);
    // 3 + 5 uses up the 8 health exactly, so the second hit is followed by "dead". The third finds
    // the thorns already dead and sends nothing.
    thorns->damage(3);
    thorns->damage(5);
    thorns->damage(1);
    run_frames(3);
    for (int p = 0; p < 2; ++p) EXPECT_EQ(recorders[p]->got, (std::vector<String>{"real_damage", "real_damage", "dead"}));
}

TEST_F(RoomTrapsOnlineTest, AsClient_TheThornsBreakOnlyOnTheHostsWord) {
    start_as_client();
    auto* thorns = lay<Wood_Thorn>("Building/Trap/Wood_Thorn");
    ASSERT_NE(thorns, nullptr);
    // A local hit of 8 would be enough to kill, yet it must not count on a client.
    thorns->damage(8);
    // One power is too low and one too high, and both are dropped, leaving the health at 8.
    for (int64_t power : {int64_t(0), int64_t(5000)}) ASSERT_TRUE(from_host(thorns, "real_damage", Array{power}));
    run_frames(3);
    EXPECT_EQ(thorns->Health, 8);
    ASSERT_TRUE(from_host(thorns, "real_damage", Array{int64_t(8)}));
    run_frames(3);
    EXPECT_TRUE(thorns->is_Dead);
    EXPECT_TRUE(recorders[0]->got.empty());
}

}  // namespace
}  // namespace ff::game::test
