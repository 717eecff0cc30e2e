// The frame order and handler order every script relies on, proven on a
// small tree that records each call.
#include "engine/core/MessageQueue.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneTree.h"
#include "tests/support/Headless.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace ff;

namespace {

// Runs small trees through whole frames and compares what the handlers did, in sequence, with a
// written-out list. The node classes append lines to one shared log from their overrides, and
// take() hands those lines over and empties the log. A test therefore builds its tree, calls
// take() to drop the lines of the setup, runs the step it is about and takes again. Other tests
// count physics steps or use an object id to ask whether a node is still alive.
std::vector<std::string> g_calls;

void record(const std::string& s) { g_calls.push_back(s); }

// Three levels, each override calling its base the way scripts must.
class Level1 : public Node {
    FF_CLASS(Level1, Node)
protected:
    // The base runs before the line is recorded, so a chain of overrides logs L1, L2, L3.
    void _ready() override {
        Node::_ready();
        record(get_name() + ".ready.L1");
    }
    // The deeper levels do not override enter or exit, so a node logs one line for each, whatever
    // its class.
    void _enter_tree() override { record(get_name() + ".enter"); }
    void _exit_tree() override { record(get_name() + ".exit"); }
    // Records before calling the base, the reverse of _ready, so a Level3 node logs L3, L2, L1.
    void _process(double d) override {
        record(get_name() + ".process.L1");
        Node::_process(d);
    }
    // Overridden at this level only: a Level3 node also logs a single physics line per step.
    void _physics_process(double d) override {
        record(get_name() + ".physics.L1");
        Node::_physics_process(d);
    }
};

class Level2 : public Level1 {
    FF_CLASS(Level2, Level1)
protected:
    void _ready() override {
        Level1::_ready();
        record(get_name() + ".ready.L2");
    }
    void _process(double d) override {
        record(get_name() + ".process.L2");
        Level1::_process(d);
    }
};

class Level3 : public Level2 {
    FF_CLASS(Level3, Level2)
protected:
    void _ready() override {
        Level2::_ready();
        record(get_name() + ".ready.L3");
    }
    void _process(double d) override {
        record(get_name() + ".process.L3");
        Level2::_process(d);
    }
};

FF_IMPLEMENT_CLASS(Level1)
FF_IMPLEMENT_CLASS(Level2)
FF_IMPLEMENT_CLASS(Level3)

class Frame : public test::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        // The log is a global and outlives each test, so lines left by the previous one are
        // dropped here.
        g_calls.clear();
    }
    // Calls recorded since the last take, then forgotten.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        // The swap moves the lines out and leaves the log empty in one step.
        out.swap(g_calls);
        return out;
    }
};

TEST_F(Frame, EnterTopDownReadyChildrenFirstAndBaseFirst) {
    // The subtree is built outside the tree, so the single add_child below brings all four nodes
    // in together and every enter line comes before the first ready line.
    auto* parent = new Level1();
    parent->set_name("P");
    auto* a = parent->add_new<Level3>("A");
    a->add_new<Level1>("A1");
    parent->add_new<Level2>("B");
    root()->add_child(parent);

    std::vector<std::string> want = {
        "P.enter", "A.enter", "A1.enter", "B.enter",                  // top-down
        "A1.ready.L1", "A.ready.L1", "A.ready.L2", "A.ready.L3",      // children first, base first
        "B.ready.L1", "B.ready.L2", "P.ready.L1",
    };
    EXPECT_EQ(take(), want);
}

TEST_F(Frame, ReadyRunsOnceAcrossReparenting) {
    auto* n = root()->add_new<Level1>("N");
    auto* other = root()->add_new<Node>("Other");
    take();
    // N goes out and comes in under another parent: one exit, one enter and no second ready line.
    root()->remove_child(n);
    other->add_child(n);
    EXPECT_EQ(take(), (std::vector<std::string>{"N.exit", "N.enter"}));
}

TEST_F(Frame, ExitChildrenFirst) {
    auto* p = root()->add_new<Level1>("P");
    p->add_new<Level1>("C1");
    p->add_new<Level1>("C2");
    take();
    root()->remove_child(p);
    // Siblings leave in reverse order, C2 before C1, and the parent goes last.
    EXPECT_EQ(take(), (std::vector<std::string>{"C2.exit", "C1.exit", "P.exit"}));
    // Once removed, the node has no parent to free it, so the test must.
    delete p;
}

TEST_F(Frame, PerFrameHandlersMostDerivedFirstInTreeOrder) {
    auto* a = root()->add_new<Level3>("A");
    a->add_new<Level1>("A1");
    root()->add_new<Level2>("B");
    take();
    run_frames(1);
    // The physics pass covers the whole tree before the process pass begins. Within a pass a
    // parent comes before its children, and all levels of one node run before the next node.
    std::vector<std::string> want = {
        "A.physics.L1", "A1.physics.L1", "B.physics.L1",
        "A.process.L3", "A.process.L2", "A.process.L1", "A1.process.L1", "B.process.L2", "B.process.L1",
    };
    EXPECT_EQ(take(), want);
}

// One node records each phase of the frame; the deferred call, the free and
// the next-frame task show where the flush and the free pass fall.
class Probe : public Node {
    FF_CLASS(Probe, Node)
public:
    // Held as an id, so that it can still be asked about after the node is freed.
    ObjectId victim;
    bool armed = false;
    void arm() {
        armed = true;
        // The wait begins before the frame is run, so the task resumes in the very next frame,
        // between physics and process.
        spawn(after_one_frame());
    }

protected:
    void _physics_process(double d) override {
        record("physics");
        Node::_physics_process(d);
    }
    void _process(double d) override {
        record("process");
        if (armed) {
            // Disarms first, so the deferred call and the free are queued for one frame only.
            armed = false;
            MessageQueue::get().push({}, [this] {
                record(std::string("deferred, victim alive=") + (is_instance_valid(victim) ? "yes" : "no"));
            });
            // Only queues the free: the victim is still valid on the next line and in the deferred
            // call, and gone once the frame is over.
            if (auto* v = object_cast<Node>(victim)) v->queue_free();
            record(std::string("queued, victim alive=") + (is_instance_valid(victim) ? "yes" : "no"));
        }
        Node::_process(d);
    }

private:
    Task after_one_frame() {
        co_await next_frame();
        record("next_frame");
    }
};
FF_IMPLEMENT_CLASS(Probe)

TEST_F(Frame, OrderInputPhysicsWaitersProcessDeferredFree) {
    auto* probe = root()->add_new<Probe>("Probe");
    auto* victim = root()->add_new<Node>("Victim");
    probe->victim = victim->get_instance_id();
    // One frame passes unarmed, and its lines are dropped with those of the setup.
    run_frames(1);
    take();

    probe->arm();  // outside the frame, like a caller in the previous frame
    run_frames(1);
    std::vector<std::string> want = {
        "physics",  "next_frame", "process", "queued, victim alive=yes",
        "deferred, victim alive=yes",  // the flush runs before the free pass
    };
    EXPECT_EQ(take(), want);
    EXPECT_FALSE(is_instance_valid(probe->victim));  // gone at the end of that frame
    EXPECT_EQ(root()->get_node_or_null("Victim"), nullptr);
}

TEST_F(Frame, PhysicsStepsFollowRealTimeNotTimeScale) {
    struct Case {
        double time_scale;
        double real_delta;
        int frames;
        uint64_t steps;
        double physics_delta;
    };
    // Each row covers one second of real time, hence 60 steps throughout: 30 frames of 1/30 take
    // two steps each, 120 frames of 1/120 one step every other frame. The time scale changes only
    // the delta, 0.2/60 in the second row.
    const std::vector<Case> cases = {
        {1.0, 1.0 / 60, 60, 60, 1.0 / 60},
        {0.2, 1.0 / 60, 60, 60, 0.2 / 60},  // bullet time: same steps, smaller delta
        {1.0, 1.0 / 30, 30, 60, 1.0 / 60},  // slow frames catch up
        {1.0, 1.0 / 120, 120, 60, 1.0 / 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time_scale);
        SCOPED_TRACE(c.real_delta);
        struct Stepper : Node {
            double last = 0;
            void _physics_process(double d) override { last = d; }
        };
        // A new tree for each row, so the step count starts at zero and no unspent time carries
        // over.
        SceneTree t;
        auto* s = t.get_root()->add_new<Stepper>("S");
        t.set_time_scale(c.time_scale);
        for (int i = 0; i < c.frames; ++i) t.iteration(c.real_delta);
        EXPECT_EQ(t.get_physics_frame_count(), c.steps);
        EXPECT_NEAR(s->last, c.physics_delta, 1e-12);
    }
}

TEST_F(Frame, StallIsCappedNotCaughtUp) {
    tree().set_max_physics_steps(4);
    tree().iteration(1.0);  // a one-second stall
    // At 60 steps a second the stall is worth 60 steps, and the cap lets 4 through.
    EXPECT_EQ(tree().get_physics_frame_count(), 4u);
    run_frames(1);
    // An ordinary frame adds just one step, so the other 56 were dropped and not saved up.
    EXPECT_EQ(tree().get_physics_frame_count(), 5u);
}

// A handler that throws loses its own call, never the frame.
class Thrower : public Node {
    FF_CLASS(Thrower, Node)
protected:
    void _process(double) override { throw std::runtime_error("boom"); }
};
FF_IMPLEMENT_CLASS(Thrower)

TEST_F(Frame, ExceptionInHandlerIsLoggedWithPathAndFrameGoesOn) {
    // Bad comes before After in tree order, so its exception is thrown first and After must still
    // get its call.
    root()->add_new<Node>("Map")->add_new<Thrower>("Bad");
    auto* after = root()->add_new<Level1>("After");
    take();
    run_frames(2);
    // Logged at every throw, one line for each of the two frames.
    EXPECT_EQ(log().count("/root/Map/Bad"), 2);
    EXPECT_TRUE(log().contains("boom"));
    auto calls = take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "After.process.L1"), 2);
    EXPECT_TRUE(is_instance_valid(after));
}

TEST_F(Frame, NodesAddedDuringProcessStartNextFrame) {
    struct Spawner : Node {
        int frames = 0;
        void _process(double) override {
            // Adds Late on the first call only, as a later sibling, which the pass under way could
            // still reach if it picked up new nodes.
            if (frames++ == 0) get_parent()->add_new<Level1>("Late");
        }
    };
    root()->add_new<Spawner>("Spawner");
    take();
    run_frames(1);
    auto first = take();
    EXPECT_EQ(std::count(first.begin(), first.end(), "Late.process.L1"), 0);
    run_frames(1);
    auto second = take();
    EXPECT_EQ(std::count(second.begin(), second.end(), "Late.process.L1"), 1);
}

TEST_F(Frame, SetProcessFalseSkipsOnlyThatNode) {
    auto* a = root()->add_new<Level1>("A");
    auto* b = root()->add_new<Level1>("B");
    // A and B each lose a different handler, so the two lines left show that the switches work
    // separately and per node.
    a->set_process(false);
    b->set_physics_process(false);
    take();
    run_frames(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"A.physics.L1", "B.process.L1"}));
}

TEST(FrameEnd, ANodeTakenOutAndQueuedIsFreedWithTheTree) {
    ObjectId id;
    {
        SceneTree tree;
        Node* n = tree.get_root()->add_new<Node>("Taken_Out");
        // Out of the tree, the node has no parent to free it, and no frame is run after
        // queue_free(), so destroying the tree has to carry out the queued free.
        tree.get_root()->remove_child(n);
        n->queue_free();
        id = n->get_instance_id();
    }
    // Looked up by id, since the pointer may no longer be used.
    EXPECT_EQ(object_cast<Node>(id), nullptr);
}

}  // namespace
