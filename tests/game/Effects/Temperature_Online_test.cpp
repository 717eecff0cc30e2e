// The temperature online over the in-memory transport: the host changes it
// and sends the change itself to every peer; a client's own heating does
// nothing, its copy follows only the host's messages, a peer's forged change
// is refused, and only the host's fire hurts its owner.
#include "engine/scene/SceneRegistry.h"
#include "game/Effects/Temperature_System.h"
#include "game/Maps/Global.h"
#include "tests/game/Effects/Explosion_Fixture.h"
#include "tests/game/Network/NetGameFixture.h"

namespace ff::game::test {

// Stands for a peer's copy of the temperature node: the changes it was sent.
class Peer_Temperature : public Node {
    FF_CLASS(Peer_Temperature, Node)
public:
    static void bind(ClassInfo& c) {
        c.method("increase_temperature_real", &Peer_Temperature::increase_temperature_real, CALL_REMOTE);
    }
    std::vector<int> raised;
    void increase_temperature_real(int v) { raised.push_back(v); }
};
FF_IMPLEMENT_CLASS(Peer_Temperature)

namespace {

class TemperatureOnlineTest : public NetGameFixture {
protected:
    // A burnable thing in the "Character" group, so its fire hurts it.
    void add_owner() {
        Node* scene = global().get_current_scene();
        ASSERT_NE(scene, nullptr);
        owner_ = new Hit_Recorder();
        owner_->set_name("Heated");
        owner_->add_to_group("Character");
        temperature_ = SceneRegistry::get().instance_as<Temperature_System>("Effects/Temperature_System");
        temperature_->is_Character = false;
        owner_->add_child(temperature_);
        scene->add_child(owner_);
        run_frames(1);
    }
    bool send_from(int peer, net::MessageKind kind, const char* method, const Array& args) {
        return peers[peer].session().send(kind, temperature_->get_path(), method, args);
    }
    int hurts() const {
        int n = 0;
        for (const String& m : owner_->methods()) n += m == "hurt";
        return n;
    }

    Hit_Recorder* owner_ = nullptr;
    Temperature_System* temperature_ = nullptr;
};

TEST_F(TemperatureOnlineTest, AClientsCopyChangesOnlyOnTheHostsMessagesAndItsFireHurtsNobody) {
    start_as_client();
    add_owner();
    temperature_->increase_temperature(3);
    temperature_->reduce_temperature(2);
    EXPECT_EQ(temperature_->Current_Temperature, 0);
    ASSERT_TRUE(send_from(0, net::MessageKind::PUPPET, "increase_temperature_real", Array{int64_t(5)}));
    run_frames(4);
    EXPECT_EQ(temperature_->Current_Temperature, 4);
    EXPECT_TRUE(temperature_->is_Burning);
    run_frames(3 * 60);
    EXPECT_EQ(hurts(), 0);
    ASSERT_TRUE(send_from(0, net::MessageKind::PUPPET, "reduce_temperature_real", Array{int64_t(4)}));
    run_frames(4);
    EXPECT_EQ(temperature_->Current_Temperature, 0);
    EXPECT_FALSE(temperature_->is_Burning);
}

TEST_F(TemperatureOnlineTest, AClientsForgedChangeIsRefusedByTheHost) {
    start_as_host();
    add_owner();
    // A client may send no host's message; the others it can.
    for (net::MessageKind kind : {net::MessageKind::REMOTE, net::MessageKind::MASTER})
        ASSERT_TRUE(send_from(0, kind, "increase_temperature_real", Array{int64_t(4)}));
    run_frames(4);
    EXPECT_EQ(temperature_->Current_Temperature, 0);
    EXPECT_FALSE(temperature_->is_Burning);
    EXPECT_TRUE(log().contains("\"increase_temperature_real\" 只接受主机的调用"));
}

TEST_F(TemperatureOnlineTest, TheHostsChangeWithAFractionOrBeyondAnySourceIsDropped) {
    start_as_client();
    add_owner();
    ASSERT_TRUE(send_from(0, net::MessageKind::PUPPET, "increase_temperature_real", Array{2.5}));
    ASSERT_TRUE(send_from(0, net::MessageKind::PUPPET, "reduce_temperature_real", Array{int64_t(1000)}));
    run_frames(4);
    EXPECT_EQ(temperature_->Current_Temperature, 0);
    EXPECT_FALSE(temperature_->is_Frozen);
    EXPECT_TRUE(log().contains("第 1 个参数应为 int"));
    EXPECT_TRUE(log().contains("收到无效的体温变化：1000"));
}

TEST_F(TemperatureOnlineTest, TheHostAppliesAChangeSendsItToEveryPeerAndItsFireHurts) {
    start_as_host();
    add_owner();
    std::vector<Peer_Temperature*> copies;
    for (NetPeer& p : peers) {
        auto* rec = p.m->home->add_new<Peer_Temperature>("Temperature_System");
        p.m->dispatcher.add_root(rec, temperature_->get_path());
        copies.push_back(rec);
    }
    temperature_->increase_temperature(4);
    EXPECT_EQ(temperature_->Current_Temperature, 4);
    run_frames(60 + 4);
    for (Peer_Temperature* copy : copies) EXPECT_EQ(copy->raised, std::vector<int>{4});
    EXPECT_EQ(hurts(), 1);
}

}  // namespace
}  // namespace ff::game::test
