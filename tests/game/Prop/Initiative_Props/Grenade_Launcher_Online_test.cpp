// The grenade launcher online, over the in-memory transport: the game as one
// machine, a bare engine machine as the other. A client's launcher creates a
// thrown body only from the host's message, under the host's id.
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Prop/Initiative_Props/Grenade_Launcher.h"
#include "game/Prop/Network_Rigidbody.h"
#include "tests/game/Network/Scene_Peer_Fixture.h"

namespace ff::game::test {
namespace {

using net::MessageKind;

constexpr const char* BODY = "Test/Thrown_Body";

class LauncherOnlineTest : public ScenePeerTest {
protected:
    void SetUp() override {
        ScenePeerTest::SetUp();
        saved_ = SceneRegistry::get().snapshot();
        SceneRegistry::get().add(BODY, [] {
            auto* body = new Network_Rigidbody();
            body->Name = "Thrown_Body";
            body->set_name("Thrown_Body");
            body->gravity_scale = 0;
            body->add_child(new CollisionShape(Shape2D::circle(4)));
            return static_cast<Node*>(body);
        });
    }
    void TearDown() override {
        SceneRegistry::get().restore(saved_);
        ScenePeerTest::TearDown();
    }
    void start_as(Role role) {
        start(role);
        if (HasFatalFailure()) return;
        launcher_ = Grenade_Launcher::build(BODY);
        launcher_->set_position({400, -3000});
        scene_->add_child(launcher_);
        run_frames(1);
    }
    // A host speaks to puppets; a client can only ask the host remotely.
    void peer_throws(const char* message, int64_t id, MessageKind kind = MessageKind::PUPPET) {
        ASSERT_TRUE(peer_->session->send(kind, launcher_->get_path(), message, Array{id}));
        run_frames(3);
    }
    // The thrown bodies in the level, by their network id.
    std::vector<int64_t> bodies() const {
        std::vector<int64_t> ids;
        for (const Node* child : scene_->get_children())
            if (const auto* body = dynamic_cast<const Network_Rigidbody*>(child); body && !body->is_queued_for_deletion())
                if (child->get_name().find("Thrown_Body") == 0) ids.push_back(body->Network_ID);
        return ids;
    }

    Grenade_Launcher* launcher_ = nullptr;
    SceneRegistry::Table saved_;
};

TEST_F(LauncherOnlineTest, AClientsOwnThrowCreatesNothingAndTheHostsMessagesCreateOneBodyEach) {
    start_as(Role::CLIENT);
    ASSERT_FALSE(HasFatalFailure());
    launcher_->play();
    run_frames(2);
    launcher_->cancel();
    launcher_->interrupt();
    run_frames(2);
    EXPECT_TRUE(bodies().empty());

    peer_throws("throw_network", 41);
    peer_throws("genarate_grenade", 42);
    EXPECT_EQ(bodies(), (std::vector<int64_t>{41, 42}));
    // An id already in the level, or none at all, names no new body.
    peer_throws("throw_network", 41);
    peer_throws("throw_network", 0);
    EXPECT_EQ(bodies().size(), 2u);
}

TEST_F(LauncherOnlineTest, TheHostThrowsUnderAFreshIdAndRefusesAClientsThrowMessage) {
    start_as(Role::HOST);
    ASSERT_FALSE(HasFatalFailure());
    launcher_->cancel();
    run_frames(2);
    const std::vector<int64_t> thrown = bodies();
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_GT(thrown[0], 0);

    peer_throws("throw_network", 77, MessageKind::REMOTE);
    peer_throws("genarate_grenade", 78, MessageKind::REMOTE);
    EXPECT_EQ(bodies(), thrown);
    EXPECT_EQ(log().count("只接受主机的调用"), 2);
}

}  // namespace
}  // namespace ff::game::test
