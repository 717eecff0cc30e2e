// Pin joints through the real frame: what they hold, when a release takes
// effect, and what a freed end leaves behind.
#include "engine/physics/PinJoint.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace ff;

namespace {

class PinJointTest : public test::PhysicsTest {
protected:
    // A box hanging from a fixed hook by a joint at the hook.
    void SetUp() override {
        PhysicsTest::SetUp();
        hook = add_static("Hook", {0, 0}, Shape2D::rectangle({8, 8}));
        box = add_body<RigidBody>("Box", {0, 40}, Shape2D::rectangle({20, 20}));
        pin = new PinJoint("Pin");
        pin->set_node_a("../Hook");
        pin->set_node_b("../Box");
        level()->add_child(pin);
    }
    StaticBody* hook = nullptr;
    RigidBody* box = nullptr;
    PinJoint* pin = nullptr;
};

}  // namespace

TEST_F(PinJointTest, HoldsUntilReleasedThenTheBodyFalls) {
    run_frames(60);
    ASSERT_TRUE(pin->is_holding());
    EXPECT_NEAR(box->get_global_position().y, 40, 2);

    pin->release();
    EXPECT_FALSE(pin->is_holding());
    run_frames(30);
    EXPECT_GT(box->get_global_position().y, 80);
}

// A release asked for from a contact callback, inside the step, waits for its end.
TEST_F(PinJointTest, ReleaseFromInsideAStepWaitsForItsEnd) {
    auto* zone = add_body<Area>("Zone", {200, 0}, Shape2D::rectangle({40, 40}));
    zone->set_collision_mask(0xffffffffu);
    bool held_in_callback = false;
    zone->signal_body_entered.connect(zone, [&](Node*) {
        pin->release();
        held_in_callback = pin->is_holding();
    });
    run_frames(2);
    add_body<KinematicBody>("Walker", {200, 0}, Shape2D::rectangle({10, 10}));
    run_frames(1);
    EXPECT_TRUE(held_in_callback);
    EXPECT_FALSE(pin->is_holding());
}

// Either end leaving the world takes the joint with it; the joint stays gone.
TEST_F(PinJointTest, AFreedEndReleasesTheJoint) {
    run_frames(2);
    ASSERT_TRUE(pin->is_holding());
    hook->queue_free();
    run_frames(30);
    EXPECT_FALSE(pin->is_holding());
    EXPECT_GT(box->get_global_position().y, 80);
    // The freed joint node itself leaves nothing behind for the box.
    pin->queue_free();
    box->queue_free();
    run_frames(2);
}

TEST_F(PinJointTest, FreeingTheJointNodeLetsGo) {
    run_frames(2);
    pin->queue_free();
    run_frames(30);
    EXPECT_GT(box->get_global_position().y, 80);
}

TEST_F(PinJointTest, AnEndThatIsNoBodyIsLoggedAndHoldsNothing) {
    pin->set_node_b("../Nowhere");
    EXPECT_FALSE(pin->is_holding());
    EXPECT_TRUE(log().contains("不是世界里的物体"));
    pin->set_node_b("../Hook");
    EXPECT_FALSE(pin->is_holding());
    EXPECT_TRUE(log().contains("两端是同一物体"));
}
