// The generator online, over the in-memory transport: the host decides every
// hit and switch and mirrors it; a client changes only on the host's word
// and asks the host to interact for its player.
#include "engine/scene/SceneRegistry.h"
#include "game/Building/Trap/Cable.h"
#include "game/Building/Trap/Generator.h"
#include "game/Maps/Global.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

// What reaches a peer's copy of the generator.
class Generator_Recorder : public Node {
    FF_CLASS(Generator_Recorder, Node)
public:
    // Calls arrive by name, so these names must match what the generator sends. The host's two
    // orders are bound as host calls, while interact is open to a client's request.
    static void bind(ClassInfo& c) {
        c.method("damage", &Generator_Recorder::damage, CALL_FROM_HOST);
        c.method("switch_off", &Generator_Recorder::switch_off, CALL_FROM_HOST);
        c.method("interact", &Generator_Recorder::interact, CALL_SCRIPT | CALL_REMOTE);
    }
    // Calls in order of arrival. Tests compare the whole list, so a duplicate or an unexpected
    // call fails as well as a missing one.
    std::vector<String> got;
    Array damage_args;
    void damage(int Power) {
        got.push_back("damage");
        damage_args.push_back(Power);
    }
    void switch_off() { got.push_back("switch_off"); }
    void interact(const Variant&) { got.push_back("interact"); }
};
FF_IMPLEMENT_CLASS(Generator_Recorder)

namespace {

using net::MessageKind;

class GeneratorOnlineTest : public NetGameFixture {
protected:
    // Needs a started host or client, since it uses the peers and the current scene. A failed
    // ASSERT in here only leaves this helper, so each test checks HasFatalFailure() before it
    // touches the generator.
    void lay() {
        Node* scene = global().get_current_scene();
        ASSERT_NE(scene, nullptr);
        for (NetPeer& p : peers) {
            // The peer's scene answers under the game's scene path, and the recorder is named like
            // the generator, so a call sent to the generator's path finds it. The recorders exist
            // before the generator joins, so they catch its first calls too.
            p.m->dispatcher.add_root(p.m->scene, scene->get_path());
            recorders.push_back(p.m->scene->add_new<Generator_Recorder>("Generator"));
        }
        generator = SceneRegistry::get().instance_as<Generator>("Building/Trap/Generator");
        generator->set_position({-5000, -5000});
        scene->add_child(generator);
        run_frames(2);
    }
    std::vector<String> sent(int peer) const { return recorders[peer]->got; }

    Generator* generator = nullptr;
    std::vector<Generator_Recorder*> recorders;
};

TEST_F(GeneratorOnlineTest, AsHost_OneHitSendsOneDamageAndCostsOnePoint) {
    start_as_host();
    lay();
    ASSERT_FALSE(HasFatalFailure());
    generator->damage(1);
    run_frames(3);
    // Full health is 4. The host applies its own hit once, and the mirrored call must not cost it
    // a second point.
    EXPECT_EQ(generator->Health, 3);
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(sent(p), std::vector<String>{"damage"});
        EXPECT_EQ(recorders[p]->damage_args, Array{int64_t(1)});
    }
}

TEST_F(GeneratorOnlineTest, AsHost_AClientsInteractRequestSwitchesItAndIsMirrored) {
    start_as_host();
    lay();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(generator->is_Closed);
    // The request carries an empty Variant in place of a character, and the host still acts on it.
    ASSERT_TRUE(peers[0].session().send(MessageKind::MASTER, generator->get_path(), "interact", Array{Variant()}));
    run_frames(3);
    EXPECT_TRUE(generator->is_Closed);
    // The peer that asked gets the result in the same way as the other one, as switch_off and not
    // as an echo of interact.
    for (int p = 0; p < 2; ++p) EXPECT_EQ(sent(p), std::vector<String>{"switch_off"});
}

TEST_F(GeneratorOnlineTest, AsClient_OnlyTheHostsWordChangesIt) {
    start_as_client();
    lay();
    ASSERT_FALSE(HasFatalFailure());
    // On a client a local hit changes nothing and sends nothing, while a local interaction becomes
    // a request to the host. Here peers[0] is the host and peers[1] another client.
    generator->damage(1);
    generator->interact(nullptr);
    run_frames(3);
    EXPECT_EQ(generator->Health, 4);
    EXPECT_FALSE(generator->is_Closed);
    EXPECT_EQ(sent(0), std::vector<String>{"interact"});
    EXPECT_TRUE(sent(1).empty());

    ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, generator->get_path(), "damage", Array{int64_t(1)}));
    run_frames(3);
    EXPECT_EQ(generator->Health, 3);
    // The list still holds just the earlier request: a client that takes the host's hit does not
    // send it on.
    EXPECT_EQ(sent(0), std::vector<String>{"interact"});

    // Another client's copy, relayed by the host, is not the host's word.
    ASSERT_TRUE(peers[1].session().send(MessageKind::REMOTE, generator->get_path(), "damage", Array{int64_t(1)}));
    run_frames(3);
    EXPECT_EQ(generator->Health, 3);
}

TEST_F(GeneratorOnlineTest, AsClient_AHostsPowerOutOfRangeIsDropped) {
    start_as_client();
    lay();
    ASSERT_FALSE(HasFatalFailure());
    // Values on both sides of the allowed range. Simply subtracted from 4, 1001 would kill the
    // generator and -4 would raise it to 8, so unchanged health shows they were dropped.
    for (int64_t power : {int64_t(0), int64_t(1001), int64_t(-4)})
        ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, generator->get_path(), "damage", Array{power}));
    run_frames(3);
    EXPECT_EQ(generator->Health, 4);
    EXPECT_FALSE(generator->is_Dead);
}

TEST_F(GeneratorOnlineTest, AsClient_ACableTakesTheHostsHitOnlyInRange) {
    start_as_client();
    lay();
    ASSERT_FALSE(HasFatalFailure());
    auto* cable = SceneRegistry::get().instance_as<Cable>("Building/Trap/Cable");
    cable->set_position({-6000, -5000});
    global().get_current_scene()->add_child(cable);
    run_frames(1);
    // A local hit, which must not count on a client; of the three orders that follow, only the
    // last is in range.
    cable->damage(1);
    for (int64_t power : {int64_t(0), int64_t(5000), int64_t(1)})
        ASSERT_TRUE(peers[0].session().send(MessageKind::PUPPET, cable->get_path(), "real_damage", Array{power}));
    run_frames(3);
    EXPECT_EQ(cable->Health, 2);
    // One log line for each refused power, 0 and 5000. The search text has to match the game's
    // message exactly.
    EXPECT_EQ(log().count("收到无效的 real_damage"), 2);
}

}  // namespace
}  // namespace ff::game::test
