// Node2D transforms through a chain of parents.
#include "engine/scene/Node2D.h"
#include "tests/support/Headless.h"

using namespace ff;

namespace {
class Node2DTest : public test::Headless {};

class Watcher : public Node2D {
    FF_CLASS(Watcher, Node2D)
public:
    int own = 0, inherited = 0;

protected:
    void _transform_changed(bool is_own) override { ++(is_own ? own : inherited); }
};
FF_IMPLEMENT_CLASS(Watcher)
}  // namespace

TEST_F(Node2DTest, GlobalTransformFollowsTheChain) {
    auto* a = root()->add_new<Node2D>("A");
    a->set_position({100, 0});
    a->set_rotation(PI / 2);
    a->set_scale({2, 2});
    auto* b = a->add_new<Node2D>("B");
    b->set_position({10, 0});
    EXPECT_TRUE(b->get_global_position().is_equal_approx({100, 20}));
    b->set_global_position({0, 0});
    EXPECT_TRUE(b->get_global_position().is_equal_approx({0, 0}));
    EXPECT_TRUE(b->get_position().is_equal_approx({0, 50}));
    EXPECT_NEAR(b->get_global_rotation(), PI / 2, 1e-9);

    // A plain Node in between starts a new chain.
    auto* plain = a->add_new<Node>("Plain");
    auto* c = new Node2D("C");
    c->set_position({5, 5});
    plain->add_child(c);
    EXPECT_EQ(c->get_global_position(), Vector2(5, 5));
}

TEST_F(Node2DTest, ChangesReachDescendants) {
    auto* a = root()->add_new<Node2D>("A");
    auto* w = a->add_new<Watcher>("W");
    w->get_global_position();
    a->set_position({1, 1});
    w->set_position({2, 2});
    EXPECT_EQ(w->inherited, 1);
    EXPECT_EQ(w->own, 1);
    EXPECT_EQ(w->get_global_position(), Vector2(3, 3));
}

// A descendant hears once of an ancestor's moves until it reads its place
// again, and what it reads is always the newest place.
TEST_F(Node2DTest, MovesAreToldOnceUntilThePlaceIsReadAgain) {
    auto* a = root()->add_new<Node2D>("A");
    auto* b = a->add_new<Node2D>("B");
    auto* w = b->add_new<Watcher>("W");
    EXPECT_EQ(w->get_global_position(), Vector2(0, 0));
    a->set_position({1, 0});
    a->set_position({2, 0});
    b->set_position({0, 5});
    EXPECT_EQ(w->inherited, 1);
    EXPECT_EQ(w->get_global_position(), Vector2(2, 5));
    a->set_position({3, 0});
    EXPECT_EQ(w->inherited, 2);
    EXPECT_EQ(w->get_global_position(), Vector2(3, 5));
    // Setting the place it already has tells nobody.
    a->set_position({3, 0});
    EXPECT_EQ(w->inherited, 2);
}

// A cached place follows the item to a new parent.
TEST_F(Node2DTest, APlaceReadBeforeAMoveToAnotherParentIsNotKept) {
    auto* a = root()->add_new<Node2D>("A");
    auto* b = root()->add_new<Node2D>("B");
    a->set_position({10, 0});
    b->set_position({0, 20});
    auto* w = a->add_new<Watcher>("W");
    auto* leaf = w->add_new<Node2D>("Leaf");
    leaf->set_position({1, 1});
    EXPECT_EQ(leaf->get_global_position(), Vector2(11, 1));
    a->remove_child(w);
    EXPECT_EQ(leaf->get_global_position(), Vector2(1, 1));
    b->add_child(w);
    EXPECT_EQ(leaf->get_global_position(), Vector2(1, 21));
    EXPECT_EQ(w->get_global_position(), Vector2(0, 20));
}
