// The wooden door and the bonfire online, over the in-memory transport: the
// host decides every hit, opening, closing, lighting and putting out and
// tells the clients once; a client changes only on the host's word and asks
// the host to interact.
#include "engine/physics/CollisionShape.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Neutral_Buildings/Wood_Door01.h"
#include "game/Environment/Bonfire.h"
#include "game/Maps/Global.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

// What reaches a peer's copy of the door.
class Wood_Door_Recorder : public Node {
    FF_CLASS(Wood_Door_Recorder, Node)
public:
    static void bind(ClassInfo& c) {
        // What the host decides is accepted from the host alone. interact travels the other way,
        // from a client to the host, and so is registered with CALL_REMOTE.
        c.method("damage", &Wood_Door_Recorder::damage, CALL_FROM_HOST);
        c.method("dead", &Wood_Door_Recorder::dead, CALL_FROM_HOST);
        c.method("open", &Wood_Door_Recorder::open, CALL_FROM_HOST);
        c.method("close", &Wood_Door_Recorder::close, CALL_FROM_HOST);
        c.method("interact", &Wood_Door_Recorder::interact, CALL_SCRIPT | CALL_REMOTE);
    }
    // Method names in order of arrival, so that one comparison covers the order, the number and
    // the absence of calls. Arguments are not kept.
    std::vector<String> got;
    void damage(int) { got.push_back("damage"); }
    void dead() { got.push_back("dead"); }
    void open() { got.push_back("open"); }
    void close() { got.push_back("close"); }
    void interact(const Variant&) { got.push_back("interact"); }
};
FF_IMPLEMENT_CLASS(Wood_Door_Recorder)

class Bonfire_Recorder : public Node {
    FF_CLASS(Bonfire_Recorder, Node)
public:
    static void bind(ClassInfo& c) {
        c.method("fire", &Bonfire_Recorder::fire, CALL_FROM_HOST);
        c.method("flame_extinction", &Bonfire_Recorder::flame_extinction, CALL_FROM_HOST);
    }
    std::vector<String> got;
    void fire() { got.push_back("fire"); }
    void flame_extinction() { got.push_back("flame_extinction"); }
};
FF_IMPLEMENT_CLASS(Bonfire_Recorder)

namespace {

using net::MessageKind;

// The item at `path` in the current scene, and on each peer a recorder at
// the same path standing for that machine's copy.
template <class T, class Recorder>
class FurnitureOnlineTest : public NetGameFixture {
protected:
    // Gives each peer a root at the scene's path and below it a recorder with the item's name, so
    // the item's own path leads to the recorder there. This is done before the item enters the
    // scene, so that its first message would already find a receiver.
    void lay_item(const String& path) {
        Node* scene = global().get_current_scene();
        ASSERT_NE(scene, nullptr);
        item = SceneRegistry::get().instance_as<T>(path);
        ASSERT_NE(item, nullptr);
        for (NetPeer& p : peers) {
            p.m->dispatcher.add_root(p.m->scene, scene->get_path());
            recorders.push_back(p.m->scene->add_new<Recorder>(item->get_name()));
        }
        // Far from the rest of the scene, where nothing should touch the item and add calls of its
        // own.
        item->set_position({-5000, -5000});
        scene->add_child(item);
        run_frames(2);
    }
    T* item = nullptr;
    std::vector<Recorder*> recorders;
};

class WoodDoorOnlineTest : public FurnitureOnlineTest<Wood_Door01, Wood_Door_Recorder> {
protected:
    void lay() {
        lay_item("Building/Neutral_Buildings/Wood_Door01");
        door = item;
    }
    // Speaks as the host in the client tests, where peer 0 has that part. The result tells that
    // the message was sent, not that the door obeyed it.
    bool from_host(const char* method, const Array& args = Array{}) {
        return peers[0].session().send(MessageKind::PUPPET, door->get_path(), method, args);
    }
    // Counts children whose names begin with the prefix, so a name with something after it counts
    // too.
    int effects() {
        int n = 0;
        for (Node* c : global().get_current_scene()->get_children())
            if (c->get_name().rfind("Brick_Wood_Broken", 0) == 0) ++n;
        return n;
    }
    std::vector<String> sent(int peer) const { return recorders[peer]->got; }
    Wood_Door01* door = nullptr;
};

TEST_F(WoodDoorOnlineTest, AsHost_ThreeHitsBreakItOnceAndEachIsSentOnce) {
    start_as_host();
    lay();
    // An ASSERT inside lay_item() leaves that helper alone, not the test, so the test has to stop
    // here itself before it uses a null door.
    ASSERT_FALSE(HasFatalFailure());
    // The door has 3 points, so the third hit breaks it. The fourth reaches a door that is already
    // broken and must add neither a message nor a second effect.
    for (int i = 0; i < 3; ++i) door->damage(1);
    door->damage(1);
    run_frames(3);
    EXPECT_EQ(effects(), 1);
    const std::vector<String> expected{"damage", "damage", "damage", "dead"};
    for (int p = 0; p < 2; ++p) EXPECT_EQ(sent(p), expected);
}

TEST_F(WoodDoorOnlineTest, AsClient_OnlyTheHostsThreeHitsBreakItAndNothingIsSentBack) {
    start_as_client();
    lay();
    ASSERT_FALSE(HasFatalFailure());
    // 5 is more than the door's 3 points, so it would break if a client's own hits counted.
    door->damage(5);
    door->open();
    run_frames(3);
    EXPECT_EQ(door->Health, 3);
    EXPECT_FALSE(door->is_Open);
    // Mad powers and other clients' copies are dropped.
    for (int64_t power : {int64_t(0), int64_t(1001), int64_t(-2)}) ASSERT_TRUE(from_host("damage", Array{power}));
    // The power of 1 is valid here; what disqualifies the message is its sender, another client.
    ASSERT_TRUE(peers[1].session().send(MessageKind::REMOTE, door->get_path(), "damage", Array{int64_t(1)}));
    run_frames(3);
    EXPECT_EQ(door->Health, 3);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(from_host("damage", Array{int64_t(1)}));
    // The third hit and the host's "dead" both tell the client that the door is broken, yet there
    // may be one effect only.
    ASSERT_TRUE(from_host("dead"));
    run_frames(3);
    EXPECT_EQ(effects(), 1);
    // The host's copy hears nothing back: the other client's recorder hears the host itself.
    EXPECT_TRUE(sent(0).empty());
}

TEST_F(WoodDoorOnlineTest, AsHost_AClientsInteractOpensItAndTheOpeningIsSentOnce) {
    start_as_host();
    lay();
    ASSERT_FALSE(HasFatalFailure());
    // A client asks with MASTER, and the empty Variant stands where the character would be. The
    // host opens its own door and then tells both peers, the one that asked included.
    ASSERT_TRUE(peers[0].session().send(MessageKind::MASTER, door->get_path(), "interact", Array{Variant()}));
    run_frames(3);
    EXPECT_TRUE(door->is_Open);
    EXPECT_EQ(door->Interactive_Project, "K_Close");
    for (int p = 0; p < 2; ++p) EXPECT_EQ(sent(p), std::vector<String>{"open"});
}

TEST_F(WoodDoorOnlineTest, AsClient_InteractAsksTheHostAndTheHostsOpeningOpensIt) {
    start_as_client();
    lay();
    ASSERT_FALSE(HasFatalFailure());
    // The request goes out and the local door stays shut; it opens when the host's "open" comes
    // back.
    door->interact(nullptr);
    run_frames(3);
    EXPECT_FALSE(door->is_Open);
    EXPECT_EQ(sent(0), std::vector<String>{"interact"});
    ASSERT_TRUE(from_host("open"));
    // Sent twice on purpose: a door that is already open must stay open and not toggle.
    ASSERT_TRUE(from_host("open"));
    run_frames(3);
    EXPECT_TRUE(door->is_Open);
    EXPECT_TRUE(dynamic_cast<CollisionShape*>(door->get_node("CollisionShape2D"))->is_disabled());
    // Still the one request from before: obeying the host sends nothing back.
    EXPECT_EQ(sent(0), std::vector<String>{"interact"});
}

class BonfireOnlineTest : public FurnitureOnlineTest<Bonfire, Bonfire_Recorder> {
protected:
    void lay() {
        lay_item("Environment/Bonfire");
        fire = item;
    }
    Bonfire* fire = nullptr;
};

TEST_F(BonfireOnlineTest, AsHost_EachChangeIsSentOnce) {
    start_as_host();
    lay();
    ASSERT_FALSE(HasFatalFailure());
    // The bonfire starts out burning. The first cooling puts it out, the second finds it out
    // already and sends nothing, and the heating lights it again, so three calls make two
    // messages.
    fire->reduce_temperature(1);
    fire->reduce_temperature(1);
    fire->increase_temperature(1);
    run_frames(3);
    EXPECT_TRUE(fire->is_Burning);
    const std::vector<String> expected{"flame_extinction", "fire"};
    for (int p = 0; p < 2; ++p) EXPECT_EQ(recorders[p]->got, expected);
}

TEST_F(BonfireOnlineTest, AsClient_OnlyTheHostPutsItOut) {
    start_as_client();
    lay();
    ASSERT_FALSE(HasFatalFailure());
    // The client's own cooling and another client's message must both fail; the check that follows
    // covers the two together.
    fire->reduce_temperature(1);
    ASSERT_TRUE(peers[1].session().send(MessageKind::REMOTE, fire->get_path(), "flame_extinction", Array{}));
    run_frames(3);
    EXPECT_TRUE(fire->is_Burning);
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, fire->get_path(), "flame_extinction", Array{}));
    // The repeat finds the fire already out, so the log must still hold a single line.
    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, fire->get_path(), "flame_extinction", Array{}));
    run_frames(3);
    EXPECT_FALSE(fire->is_Burning);
    EXPECT_EQ(log().count("篝火熄灭"), 1);
    EXPECT_TRUE(recorders[0]->got.empty());
}

}  // namespace
}  // namespace ff::game::test
