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
    a->set_position({1, 1});
    w->set_position({2, 2});
    EXPECT_EQ(w->inherited, 1);
    EXPECT_EQ(w->own, 1);
}
