// Coroutines driven through the real tree, frame by frame: when they start,
// when each awaiter wakes them, and what happens to their frames when owners,
// emitters or the tasks themselves go away.
#include "engine/core/Task.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Timer.h"
#include "tests/support/Headless.h"

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace ff;

namespace {

// Drives coroutines owned by Actor nodes through a headless scene tree and checks when they wake
// and when their frames are destroyed. A test spawns one of Actor's tasks, advances frames or
// emits a signal, then reads what the task left in the node's fields and in these globals. The
// globals exist because a freed node can't be asked afterwards, so Guard and the resume counter
// report here instead. They are shared by the whole process, and TaskFixture clears them before
// each test. Tests that loop over cases reset the ones they compare themselves.
std::vector<std::string> g_log;
int g_released = 0;  // Guard destructions
int g_resumes = 0;   // wake-ups that outlive the node which got them
// Filled by OwnerProbe's destructor, so it stays empty for as long as the probed frame is alive.
std::string g_owner_class_at_release;

void note(const std::string& s) { g_log.push_back(s); }

// A coroutine local whose destructor proves the frame went away.
struct Guard {
    Guard() noexcept {}
    // A copy would add a second destruction for the same frame, and the exact counts the tests
    // compare would no longer mean one per frame.
    Guard(const Guard&) = delete;
    ~Guard() { ++g_released; }
};

// Records what its owner still is when the frame is destroyed.
struct OwnerProbe {
    explicit OwnerProbe(Node* n) noexcept : owner(n) {}
    OwnerProbe(const OwnerProbe&) = delete;
    // Asks the owner for its class at the moment the frame dies. Were the frame destroyed as late
    // as a base-class destructor, a virtual call would answer for the base and not for Actor.
    ~OwnerProbe() { g_owner_class_at_release = owner->get_class(); }
    Node* owner;
};

class Emitter : public Node {
    FF_CLASS(Emitter, Node)
public:
    // No argument, one argument and three arguments: the awaiting tasks get nothing, a plain int,
    // and something they can unpack with a structured binding.
    Signal<> signal_ping;
    Signal<int> signal_value;
    Signal<int, std::string, double> signal_hit;
};
FF_IMPLEMENT_CLASS(Emitter)

class Logger : public Node {
    FF_CLASS(Logger, Node)
protected:
    // Notes its line before calling the base, so the log shows the order in which the tree reaches
    // the nodes.
    void _process(double d) override {
        note(get_name() + ".process");
        Node::_process(d);
    }
    void _physics_process(double d) override {
        note(get_name() + ".physics");
        Node::_physics_process(d);
    }
};
FF_IMPLEMENT_CLASS(Logger)

class Actor : public Node {
    FF_CLASS(Actor, Node)
public:
    // One-shot hooks, so a test can start a task from inside a given phase.
    std::function<void(Actor&)> in_process, in_physics;
    // Off by default, so tests that compare the log exactly see only the Logger nodes' process
    // lines unless they ask for an Actor's too.
    bool log_process = false;

    // Counts wake-ups per node. Once the node may be gone, tests read g_resumes instead, which the
    // same tasks raise alongside it.
    int resumes = 0;
    int count = 0;
    // Frame numbers taken just before and just after the await; their difference is the length of
    // the wait in frames.
    uint64_t started_frame = 0, resumed_frame = 0;
    std::vector<int> values;
    int hit_damage = 0;
    std::string hit_part;
    double hit_mult = 0;
    bool cancel_result = false;
    // The first three are written by spawner() so the test can compare ids from outside. The last
    // is set by the test and read by cancel_other().
    TaskId own_id, id_after_spawn, spawned_id, target;

    // Gives 0 when the node is outside a tree, where there is no frame count to read.
    uint64_t frame() const { return get_tree() ? get_tree()->get_frame_count() : 0; }

    Task first_await() {
        Guard g;
        note("task.start");
        co_await next_frame();
        note("task.resumed");
    }
    // The co_return is what makes this body a coroutine, since it has no co_await. The guard is
    // destroyed when the task ends, which here is before spawn() returns.
    Task no_await() {
        Guard g;
        note("task.ran");
        co_return;
    }
    // Both the per-node and the global counter go up after the await, so a wake-up shows whether
    // or not the node is still there to be asked.
    Task wait_for(double seconds) {
        Guard g;
        started_frame = frame();
        co_await wait(seconds);
        resumed_frame = frame();
        ++resumes;
        ++g_resumes;
    }
    // Awaits again as soon as the previous wait is over and reports once at the end. It holds no
    // Guard, so g_released doesn't move for it.
    Task wait_steps(double seconds, int steps) {
        for (int i = 0; i < steps; ++i) co_await wait(seconds);
        ++resumes;
    }
    // Takes the signal by pointer, which the coroutine frame keeps as a parameter. The signal has
    // to exist when the body reaches the await; the tests ensure this by spawning right after
    // getting the pointer.
    Task on_timeout(Signal<>* s) {
        Guard g;
        started_frame = frame();
        co_await signal(*s);
        resumed_frame = frame();
        ++resumes;
        ++g_resumes;
    }
    Task on_ping(Emitter* e) {
        Guard g;
        co_await signal(e->signal_ping);
        note(get_name() + ".ping");
        ++resumes;
        ++g_resumes;
    }
    Task on_value(Emitter* e) {
        int v = co_await signal(e->signal_value);
        values.push_back(v);
    }
    // Goes back to awaiting the same signal from inside the wake-up, so it is listening again
    // before the emission returns. The loop has no exit: the task ends when it is cancelled or its
    // owner is freed.
    Task on_value_loop(Emitter* e) {
        for (;;) {
            int v = co_await signal(e->signal_value);
            values.push_back(v);
        }
    }
    // After each value it spends a frame away from the signal, so an emission in that gap finds it
    // not listening and the value is lost to it.
    Task on_value_then_frame(Emitter* e) {
        for (;;) {
            int v = co_await signal(e->signal_value);
            values.push_back(v);
            co_await next_frame();
        }
    }
    // The awaited values are unpacked into locals of the frame and then copied to the node,
    // because the locals vanish when the task ends right after.
    Task on_hit(Emitter* e) {
        auto [damage, part, mult] = co_await signal(e->signal_hit);
        hit_damage = damage;
        hit_part = part;
        hit_mult = mult;
    }
    Task next_frame_marker() {
        co_await next_frame();
        note(get_name() + ".task");
    }
    // Wakes once per physics step and not once per frame, so a long frame with several steps
    // yields several lines.
    Task physics_marker(int steps) {
        for (int i = 0; i < steps; ++i) {
            co_await next_physics_frame();
            note(get_name() + ".task");
        }
    }
    // Has no end of its own, so a live counter keeps the scheduler's count up until its owner is
    // freed.
    Task counter() {
        for (;;) {
            co_await next_frame();
            ++count;
        }
    }
    // next: 0 next_frame, 1 wait, 2 signal; what the task meets after cancelling itself.
    Task cancel_self(int next, Emitter* e) {
        Guard g;
        co_await next_frame();
        note("before cancel");
        TaskScheduler& s = get_tree()->tasks();
        // Cancelling the running task can't tear down the frame that is executing. The call
        // returns true, the body carries on, and the task ends at its next suspension.
        cancel_result = s.cancel(s.running());
        note("after cancel");
        // One of the three awaiters is chosen, and it is where the cancelled task stops. The note
        // after them must not appear in the log for any of the choices.
        if (next == 0) co_await next_frame();
        if (next == 1) co_await wait(0.0);
        if (next == 2) co_await signal(e->signal_ping);
        note("after the next suspension");
    }
    // Here the cancel comes during the synchronous part of the start, while spawn() is still on
    // the stack, and the first await becomes the stopping point.
    Task cancel_before_first_await() {
        Guard g;
        TaskScheduler& s = get_tree()->tasks();
        s.cancel(s.running());
        note("after cancel");
        co_await next_frame();
        note("after the next suspension");
    }
    // kind: 0 wakes on next_frame, 1 on a wait of 0.5 s.
    // Reads `target` when it wakes, so the victim may be spawned after it.
    Task cancel_other(int kind) {
        if (kind == 0) co_await next_frame();
        if (kind == 1) co_await wait(0.5);
        note("killer");
        // The victim is suspended at this moment, so it can be destroyed right away, even if its
        // own wake-up is due in the same pass.
        get_tree()->tasks().cancel(target);
    }
    // where: 0 before any await, 1 after next_frame, 2 after a wait, 3 in a signal, 4 a non-std throw.
    Task throw_after(int where, Emitter* e) {
        Guard g;
        if (where == 1 || where == 4) co_await next_frame();
        // A wait of a single frame, so the test needs to run just one frame for the throw to
        // happen.
        if (where == 2) co_await wait(1.0 / 60);
        if (where == 3) co_await signal(e->signal_ping);
        // An int doesn't match a handler for std::exception, so this reaches whatever handles
        // exceptions of unknown type. Kind 4 leaves here and doesn't get to the throw below.
        if (where == 4) throw 42;
        throw std::runtime_error("羽毛折断");
    }
    // Records the running id before the first await and again after starting other tasks. Each
    // nested spawn() makes another task the running one for a while, and the two ids agree only if
    // the outer one is restored.
    Task spawner(Actor* other, int extra) {
        own_id = get_tree()->tasks().running();
        co_await next_frame();
        spawned_id = other->spawn(other->counter());
        // Enough starts to grow the scheduler's slots under the running task.
        for (int i = 0; i < extra; ++i) other->spawn(other->counter());
        id_after_spawn = get_tree()->tasks().running();
        co_await next_frame();
        note("spawner done");
    }
    // Waits far longer than the test runs, so the probe is destroyed by the owner going away and
    // not by the task finishing.
    Task probe_wait() {
        OwnerProbe p(this);
        co_await wait(10);
    }

protected:
    void _process(double d) override {
        if (log_process) note(get_name() + ".process");
        if (in_process) {
            // The hook is moved out and cleared before it is called, so it fires once, and a hook
            // that installs a new one doesn't have it wiped afterwards. The explicit nullptr is
            // needed because a moved-from std::function has an unspecified content.
            auto f = std::move(in_process);
            in_process = nullptr;
            f(*this);
        }
        Node::_process(d);
    }
    void _physics_process(double d) override {
        if (in_physics) {
            // Same order as in _process: take, clear, then call, so the task starts in exactly one
            // physics step.
            auto f = std::move(in_physics);
            in_physics = nullptr;
            f(*this);
        }
        Node::_physics_process(d);
    }
};
FF_IMPLEMENT_CLASS(Actor)

class TaskFixture : public test::Headless {
protected:
    // The base goes first so that the tree exists, then the globals are cleared, as an earlier
    // test in the same process may have left values behind.
    void SetUp() override {
        Headless::SetUp();
        g_log.clear();
        g_released = 0;
        g_resumes = 0;
        g_owner_class_at_release.clear();
    }
    TaskScheduler& tasks() { return tree().tasks(); }
    // Frames run until pred() holds (1 = the first frame), or -1.
    int frames_until(const std::function<bool()>& pred, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            run_frames(1);
            if (pred()) return i;
        }
        return -1;
    }
};

// Empty subclasses, because TEST_F takes the suite name from the fixture class. They add no state
// of their own.
class TaskStart : public TaskFixture {};
class TaskWait : public TaskFixture {};
class TaskSignal : public TaskFixture {};
class TaskFrame : public TaskFixture {};
class TaskFree : public TaskFixture {};
class TaskCancel : public TaskFixture {};
class TaskError : public TaskFixture {};
class TaskCompose : public TaskFixture {};

// ---- start ------------------------------------------------------------------

TEST_F(TaskStart, RunsSynchronouslyUpToTheFirstAwait) {
    auto* a = root()->add_new<Actor>("A");
    TaskId id = a->spawn(a->first_await());
    EXPECT_EQ(g_log, (std::vector<std::string>{"task.start"}));
    EXPECT_TRUE(tasks().is_alive(id));
    EXPECT_EQ(tasks().owner_of(id), a->get_instance_id());
    EXPECT_TRUE(tasks().running().is_null());  // back with the caller
    run_frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"task.start", "task.resumed"}));
    EXPECT_FALSE(tasks().is_alive(id));
    EXPECT_EQ(g_released, 1);
    EXPECT_EQ(tasks().count(), 0u);
}

TEST_F(TaskStart, ATaskWithoutAwaitEndsInsideSpawn) {
    auto* a = root()->add_new<Actor>("A");
    // The returned id was valid while the body ran but is already dead here, so callers can't
    // assume that a fresh id names a live task.
    TaskId id = a->spawn(a->no_await());
    EXPECT_EQ(g_log, (std::vector<std::string>{"task.ran"}));
    EXPECT_FALSE(tasks().is_alive(id));
    EXPECT_EQ(g_released, 1);
    EXPECT_EQ(tasks().count(), 0u);
}

// ---- wait(seconds) ----------------------------------------------------------

TEST_F(TaskWait, ResumesInTheExactFrameInGameTime) {
    struct Case {
        const char* name;
        double seconds;
        double time_scale;
        uint64_t frames;
        bool logs;
    };
    // Started from _process of frame S, after S's wait pass: frames S+1.. each
    // take a (scaled) 1/60 off, so 0.5 s at scale 1 ends in frame S+30.
    const std::vector<Case> cases = {
        {"half a second", 0.5, 1.0, 30, false},
        {"one frame", 1.0 / 60, 1.0, 1, false},
        {"one second", 1.0, 1.0, 60, false},
        {"a tenth", 0.1, 1.0, 6, false},
        {"zero: next wait pass", 0.0, 1.0, 1, false},
        {"negative: next wait pass", -2.0, 1.0, 1, false},
        {"bullet time doubles the frames", 0.5, 0.5, 60, false},
        {"fast forward halves them", 0.5, 2.0, 15, false},
        {"NaN is logged and waits no time", std::numeric_limits<double>::quiet_NaN(), 1.0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log().clear();
        g_released = 0;
        // The scale changes how much game time a frame takes off the wait. At 0.5 a frame takes
        // 1/120 s, so 0.5 s needs 60 frames; at 2.0 it takes 1/30 s, so 15 are enough.
        tree().set_time_scale(c.time_scale);
        auto* a = root()->add_new<Actor>("A");
        run_frames(1);
        const double seconds = c.seconds;
        a->in_process = [seconds](Actor& self) { self.spawn(self.wait_for(seconds)); };
        // The limit of 200 leaves ample room above the longest case, 60 frames. A task that
        // doesn't wake gives -1 and stops the test here.
        ASSERT_GT(frames_until([&] { return a->resumes > 0; }, 200), 0);
        EXPECT_EQ(a->resumed_frame - a->started_frame, c.frames);
        EXPECT_EQ(a->resumes, 1);
        EXPECT_EQ(g_released, 1);
        // Just the NaN case expects a message; zero and negative waits must pass without one.
        EXPECT_EQ(log().contains("等待时间"), c.logs);
        a->free();
    }
}

// Rounding left over from one wait must not cost a frame in the next. A tenth is 6 frames, so ten
// of them make 60; if each ran one frame over, the total would be 70. The last case adds up to one
// frame of time but takes three, since a wait can't end in the pass that started it.
TEST_F(TaskWait, ChainedWaitsDoNotDrift) {
    struct Case {
        const char* name;
        double seconds;
        int steps;
        int frames;
    };
    // Spawned between frames, so the very next frame is the first to count.
    const std::vector<Case> cases = {
        {"sixty single frames", 1.0 / 60, 60, 60},
        {"four quarters", 0.25, 4, 60},
        {"ten tenths", 0.1, 10, 60},
        {"three thirds of a frame each", 1.0 / 180, 3, 3},  // each short wait still costs a frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* a = root()->add_new<Actor>("A");
        a->spawn(a->wait_steps(c.seconds, c.steps));
        EXPECT_EQ(frames_until([&] { return a->resumes > 0; }, 400), c.frames);
        a->free();
    }
}

TEST_F(TaskWait, CountsTheSameFramesAsATreeTimerStartedAlongside) {
    struct Case {
        const char* name;
        bool from_physics;
        uint64_t frames;
    };
    // A frame counts when its wait pass comes after the start; a start in
    // physics is before that frame's pass, the same rule the tree's timers use.
    const std::vector<Case> cases = {
        {"started in _process", false, 30},
        {"started in _physics_process", true, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* w = root()->add_new<Actor>("W");
        auto* t = root()->add_new<Actor>("T");
        // Both hooks ask for the same 0.5 s in the same phase, one through wait() and one through
        // a tree timer, so any difference in the resumed frames comes from the two ways of
        // counting.
        std::function<void(Actor&)> by_wait = [](Actor& self) { self.spawn(self.wait_for(0.5)); };
        std::function<void(Actor&)> by_timer = [](Actor& self) {
            self.spawn(self.on_timeout(&self.get_tree()->create_timer(0.5)->signal_timeout));
        };
        (c.from_physics ? w->in_physics : w->in_process) = by_wait;
        (c.from_physics ? t->in_physics : t->in_process) = by_timer;
        ASSERT_GT(frames_until([&] { return w->resumes > 0 && t->resumes > 0; }, 100), 0);
        EXPECT_EQ(w->started_frame, t->started_frame);
        EXPECT_EQ(w->resumed_frame, t->resumed_frame);
        // Started in physics, the wait already loses 1/60 s in its starting frame S. The 30th pass
        // is then the one in S+29, against S+30 for a start in _process.
        EXPECT_EQ(w->resumed_frame - w->started_frame, c.frames);
        w->free();
        t->free();
    }
}

TEST_F(TaskWait, PausedTreeHoldsWaitsUnlessTheOwnerProcesses) {
    struct Case {
        const char* name;
        Node::PauseMode parent_mode;
        Node::PauseMode own_mode;
        bool advances;
    };
    const std::vector<Case> cases = {
        {"inherits stop from the root", Node::PAUSE_MODE_INHERIT, Node::PAUSE_MODE_INHERIT, false},
        {"stop", Node::PAUSE_MODE_INHERIT, Node::PAUSE_MODE_STOP, false},
        {"stop under a processing parent", Node::PAUSE_MODE_PROCESS, Node::PAUSE_MODE_STOP, false},
        {"process", Node::PAUSE_MODE_INHERIT, Node::PAUSE_MODE_PROCESS, true},
        {"process under a stopped parent", Node::PAUSE_MODE_STOP, Node::PAUSE_MODE_PROCESS, true},
        {"inherits process", Node::PAUSE_MODE_PROCESS, Node::PAUSE_MODE_INHERIT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* parent = root()->add_new<Node>("Parent");
        parent->set_pause_mode(c.parent_mode);
        auto* a = parent->add_new<Actor>("A");
        a->set_pause_mode(c.own_mode);
        a->spawn(a->wait_for(0.5));  // between frames: the next 30 frames count
        tree().set_pause(true);
        // One frame short of the 30 that 0.5 s needs, so even an owner that processes during the
        // pause must still be waiting.
        run_frames(29);
        EXPECT_EQ(a->resumes, 0);
        // Brings the total to 60 frames, twice what is needed. A task that is still suspended now
        // is held by the pause and not merely late.
        run_frames(31);
        EXPECT_EQ(a->resumes, c.advances ? 1 : 0);
        tree().set_pause(false);
        if (!c.advances) {
            // Not a moment was used up while paused.
            run_frames(29);
            EXPECT_EQ(a->resumes, 0);
            run_frames(1);
            EXPECT_EQ(a->resumes, 1);
        }
        parent->free();
    }
}

// ---- signal(sig) ------------------------------------------------------------

TEST_F(TaskSignal, ResumesInsideTheEmissionWithItsArguments) {
    auto* e = root()->add_new<Emitter>("E");
    auto* a = root()->add_new<Actor>("A");
    a->spawn(a->on_ping(e));
    a->spawn(a->on_value(e));
    a->spawn(a->on_hit(e));
    // Frames alone must not wake a task that awaits a signal.
    run_frames(2);
    EXPECT_EQ(a->resumes, 0);

    note("before");
    e->signal_ping.emit();
    note("after");
    // The task's line lies between the two notes, so it ran on the emitter's call stack before
    // emit() returned, not in a later frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"before", "A.ping", "after"}));

    e->signal_value.emit(7);
    EXPECT_EQ(a->values, (std::vector<int>{7}));

    e->signal_hit.emit(3, "左翼", 0.5);
    EXPECT_EQ(a->hit_damage, 3);
    EXPECT_EQ(a->hit_part, "左翼");
    EXPECT_EQ(a->hit_mult, 0.5);
    EXPECT_EQ(tasks().count(), 0u);
    // Every one-shot connection went with its wake-up.
    EXPECT_EQ(e->signal_ping.connection_count() + e->signal_value.connection_count() +
                  e->signal_hit.connection_count(),
              0);
}

TEST_F(TaskSignal, OneWakeUpPerAwait) {
    auto* e = root()->add_new<Emitter>("E");
    auto* busy = root()->add_new<Actor>("Busy");
    auto* eager = root()->add_new<Actor>("Eager");
    busy->spawn(busy->on_value_then_frame(e));  // away on next_frame between awaits
    eager->spawn(eager->on_value_loop(e));      // awaits again inside the emission

    // On 1 both tasks wake. Busy then suspends on next_frame and misses 2, while eager is back on
    // the signal and gets it. The missed value isn't kept for busy: after a frame it sees 3 next.
    e->signal_value.emit(1);
    e->signal_value.emit(2);  // busy is not awaiting the signal now
    EXPECT_EQ(busy->values, (std::vector<int>{1}));
    EXPECT_EQ(eager->values, (std::vector<int>{1, 2}));

    run_frames(1);
    e->signal_value.emit(3);
    EXPECT_EQ(busy->values, (std::vector<int>{1, 3}));
    EXPECT_EQ(eager->values, (std::vector<int>{1, 2, 3}));
    // The eager loop holds one connection however many times it looped.
    EXPECT_EQ(e->signal_value.connection_count(), 1);
}

TEST_F(TaskSignal, TimeoutsAreAwaitable) {
    struct Case {
        const char* name;
        std::function<Signal<>*(SceneTree&, Node*)> source;
    };
    const std::vector<Case> cases = {
        {"Timer node",
         [](SceneTree&, Node* parent) {
             auto* t = parent->add_new<Timer>("Clock", 0.5, true);
             t->start();
             return &t->signal_timeout;
         }},
        {"tree timer", [](SceneTree& tree, Node*) { return &tree.create_timer(0.5)->signal_timeout; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* a = root()->add_new<Actor>("A");
        a->spawn(a->on_timeout(c.source(tree(), a)));  // between frames: 30 frames count
        EXPECT_EQ(frames_until([&] { return a->resumes > 0; }, 100), 30);
        // Long enough for a second timeout of 0.5 s to show up, which must not wake or restart the
        // finished task.
        run_frames(60);
        EXPECT_EQ(a->resumes, 1);
        EXPECT_EQ(tasks().count(), 0u);
        a->free();
    }
}

// ---- next_frame() / next_physics_frame() --------------------------------------

TEST_F(TaskFrame, NextFrameResumesAfterPhysicsBeforeAnyProcess) {
    root()->add_new<Logger>("L1");
    auto* a = root()->add_new<Actor>("A");
    root()->add_new<Logger>("L2");
    // The first frame is run and its lines dropped, so the log below holds exactly one frame.
    run_frames(1);
    g_log.clear();
    a->spawn(a->next_frame_marker());
    run_frames(1);
    // A sits between the two loggers in the tree, yet its task runs before L1's process. The
    // wake-up belongs to a pass of its own and doesn't follow the tree order.
    EXPECT_EQ(g_log, (std::vector<std::string>{"L1.physics", "L2.physics", "A.task", "L1.process", "L2.process"}));
}

TEST_F(TaskFrame, NextPhysicsFrameResumesAtEachStepBeforeItsUpdates) {
    root()->add_new<Logger>("L1");
    auto* a = root()->add_new<Actor>("A");
    root()->add_new<Logger>("L2");
    run_frames(1);
    g_log.clear();
    a->spawn(a->physics_marker(3));
    tree().iteration(3 * FRAME);  // a long frame: three physics steps
    std::vector<std::string> want;
    // Per physics step the task's line comes first, then both loggers. The process lines follow
    // once, after the last step, which gives 3 * 3 + 2 = 11 entries.
    for (int i = 0; i < 3; ++i) want.insert(want.end(), {"A.task", "L1.physics", "L2.physics"});
    want.insert(want.end(), {"L1.process", "L2.process"});
    EXPECT_EQ(g_log, want);
    EXPECT_EQ(tasks().count(), 0u);
}

TEST_F(TaskFrame, ALoopOnNextFrameWakesOncePerFrame) {
    auto* a = root()->add_new<Actor>("A");
    // Spawned between frames, so the first frame already counts and 100 frames give 100. Waking
    // again within the same pass would make it more.
    a->spawn(a->counter());
    run_frames(100);
    EXPECT_EQ(a->count, 100);
    EXPECT_EQ(tasks().count(), 1u);
}

// ---- freeing the owner ------------------------------------------------------

TEST_F(TaskFree, FreeingTheOwnerDestroysTheFrameAndSilencesItsWakeUp) {
    enum Source { WAIT, SIGNAL, TIMER_NODE, TREE_TIMER };
    struct Case {
        const char* name;
        Source source;
        bool queued;
    };
    const std::vector<Case> cases = {
        {"wait, queue_free", WAIT, true},         {"wait, free", WAIT, false},
        {"signal, queue_free", SIGNAL, true},     {"signal, free", SIGNAL, false},
        {"Timer node, queue_free", TIMER_NODE, true}, {"Timer node, free", TIMER_NODE, false},
        {"tree timer, queue_free", TREE_TIMER, true}, {"tree timer, free", TREE_TIMER, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_released = 0;
        g_resumes = 0;
        auto* e = root()->add_new<Emitter>("E");
        auto* clock = root()->add_new<Timer>("Clock", 0.5, true);
        clock->start();
        auto* a = root()->add_new<Actor>("A");
        switch (c.source) {
            case WAIT: a->spawn(a->wait_for(0.5)); break;
            case SIGNAL: a->spawn(a->on_ping(e)); break;
            case TIMER_NODE: a->spawn(a->on_timeout(&clock->signal_timeout)); break;
            case TREE_TIMER: a->spawn(a->on_timeout(&tree().create_timer(0.5)->signal_timeout)); break;
        }
        run_frames(1);
        ASSERT_EQ(tasks().count(), 1u);
        // Taken before the free, because afterwards the pointer can't be used and the id is the
        // way to ask whether the node exists.
        ObjectId id = a->get_instance_id();
        if (c.queued) {
            a->queue_free();
            EXPECT_EQ(g_released, 0);  // still there until the frame's free pass
            run_frames(1);
        } else {
            a->free();
        }
        EXPECT_FALSE(is_instance_valid(id));
        EXPECT_EQ(g_released, 1);
        EXPECT_EQ(tasks().count(), 0u);

        run_frames(60);  // every timer above has run out by now
        e->signal_ping.emit();
        EXPECT_EQ(g_resumes, 0);
        // Still 1 after the timers and the signal have fired: the frame was neither resumed nor
        // destroyed a second time.
        EXPECT_EQ(g_released, 1);
        EXPECT_EQ(e->signal_ping.connection_count(), 0);
        e->free();
        clock->free();
    }
}

// A task belongs to its owner and not to what it awaits. With the emitter gone nothing can wake
// it, but it stays alive with its locals intact until the owner is freed.
TEST_F(TaskFree, FreedEmitterLeavesTheTaskSuspendedUntilItsOwnerGoes) {
    struct Case {
        const char* name;
        bool queued;
    };
    for (const Case& c : std::vector<Case>{{"emitter freed", false}, {"emitter queue_free'd", true}}) {
        SCOPED_TRACE(c.name);
        g_released = 0;
        g_resumes = 0;
        auto* e = root()->add_new<Emitter>("E");
        auto* a = root()->add_new<Actor>("A");
        TaskId id = a->spawn(a->on_ping(e));
        if (c.queued)
            e->queue_free();
        else
            e->free();
        run_frames(30);
        // A new emitter likely takes the old one's memory; it is not the awaited signal.
        auto* other = root()->add_new<Emitter>("E");
        other->signal_ping.emit();
        run_frames(1);
        EXPECT_TRUE(tasks().is_alive(id));
        EXPECT_EQ(g_resumes, 0);
        EXPECT_EQ(g_released, 0);

        a->free();
        EXPECT_FALSE(tasks().is_alive(id));
        EXPECT_EQ(g_released, 1);
        EXPECT_EQ(g_resumes, 0);
        other->free();
    }
}

TEST_F(TaskFree, LocalsAreReleasedWhileTheOwnerIsStillItself) {
    struct Case {
        const char* name;
        int how;  // 0 free, 1 queue_free, 2 parent freed
    };
    const std::vector<Case> cases = {{"free", 0}, {"queue_free", 1}, {"parent freed", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_owner_class_at_release.clear();
        auto* parent = root()->add_new<Node>("Parent");
        auto* a = parent->add_new<Actor>("A");
        a->spawn(a->probe_wait());
        run_frames(1);
        // Freeing the parent is its own case, because the Actor is then destroyed as part of a
        // subtree and not by a call on itself.
        if (c.how == 0) a->free();
        if (c.how == 1) {
            a->queue_free();
            run_frames(1);
        }
        if (c.how == 2) parent->free();
        // A local's destructor may still call the owner's overrides.
        EXPECT_EQ(g_owner_class_at_release, "Actor");
        if (c.how != 2) parent->free();
    }
}

// ---- cancel ---------------------------------------------------------------------

TEST_F(TaskCancel, FromInsideStopsAtTheNextSuspension) {
    struct Case {
        const char* name;
        int next;
    };
    const std::vector<Case> cases = {{"next_frame", 0}, {"wait", 1}, {"signal", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_log.clear();
        g_released = 0;
        auto* e = root()->add_new<Emitter>("E");
        auto* a = root()->add_new<Actor>("A");
        TaskId id = a->spawn(a->cancel_self(c.next, e));
        // In this one frame the task wakes, cancels itself, and runs on to its chosen await, where
        // it ends.
        run_frames(1);
        EXPECT_TRUE(a->cancel_result);
        EXPECT_EQ(g_log, (std::vector<std::string>{"before cancel", "after cancel"}));
        EXPECT_EQ(g_released, 1);
        EXPECT_FALSE(tasks().is_alive(id));
        EXPECT_EQ(tasks().count(), 0u);
        // For the signal case this shows that the await of a cancelled task leaves no connection
        // behind on the emitter.
        EXPECT_EQ(e->signal_ping.connection_count(), 0);
        e->signal_ping.emit();
        run_frames(5);
        EXPECT_EQ(g_log.size(), 2u);
        e->free();
        a->free();
    }
}

TEST_F(TaskCancel, FromInsideBeforeTheFirstAwait) {
    auto* a = root()->add_new<Actor>("A");
    TaskId id = a->spawn(a->cancel_before_first_await());
    EXPECT_EQ(g_log, (std::vector<std::string>{"after cancel"}));
    EXPECT_FALSE(tasks().is_alive(id));
    run_frames(3);
    EXPECT_EQ(g_log.size(), 1u);
    EXPECT_EQ(tasks().count(), 0u);
}

TEST_F(TaskCancel, FromOutsideDestroysNow) {
    auto* e = root()->add_new<Emitter>("E");
    auto* a = root()->add_new<Actor>("A");
    TaskId waiting = a->spawn(a->wait_for(0.5));
    run_frames(1);
    EXPECT_TRUE(tasks().cancel(waiting));
    // The count is checked with no frame in between: cancelling a suspended task from outside
    // destroys its frame during the call.
    EXPECT_EQ(g_released, 1);
    EXPECT_FALSE(tasks().is_alive(waiting));
    EXPECT_FALSE(tasks().cancel(waiting));

    // A stale id never reaches the task that took its slot.
    TaskId fresh = a->spawn(a->on_ping(e));
    EXPECT_FALSE(tasks().cancel(waiting));
    EXPECT_TRUE(tasks().is_alive(fresh));

    // cancel_tasks takes every task of the node at once.
    a->spawn(a->wait_for(0.5));
    a->cancel_tasks();
    // One guard from the first cancel, plus one each from on_ping and the second wait_for, makes
    // 3.
    EXPECT_EQ(g_released, 3);
    EXPECT_EQ(tasks().count(), 0u);
    EXPECT_EQ(e->signal_ping.connection_count(), 0);

    run_frames(60);
    e->signal_ping.emit();
    EXPECT_EQ(a->resumes, 0);
}

TEST_F(TaskCancel, ByAnotherTaskWokenInTheSamePass) {
    struct Case {
        const char* name;
        int kind;
    };
    for (const Case& c : std::vector<Case>{{"next_frame", 0}, {"wait", 1}}) {
        SCOPED_TRACE(c.name);
        g_log.clear();
        g_released = 0;
        auto* killer = root()->add_new<Actor>("Killer");
        auto* victim = root()->add_new<Actor>("Victim");
        // The killer waits first, so it wakes first in the shared pass.
        killer->spawn(killer->cancel_other(c.kind));
        // The victim is spawned after the killer, so its id doesn't exist yet when the killer
        // starts. That works because the killer reads the target on waking.
        killer->target = c.kind == 0 ? victim->spawn(victim->next_frame_marker()) : victim->spawn(victim->wait_for(0.5));
        ASSERT_TRUE(tasks().is_alive(killer->target));
        // Covers both kinds: next_frame wakes in the first frame and the 0.5 s wait in the 30th.
        run_frames(60);
        EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "killer"), 1);
        EXPECT_FALSE(tasks().is_alive(killer->target));
        EXPECT_EQ(victim->resumes, 0);
        EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "Victim.task"), 0);
        EXPECT_EQ(g_released, c.kind == 1 ? 1 : 0);  // wait_for's guard
        killer->free();
        victim->free();
    }
}

// ---- errors ---------------------------------------------------------------------

TEST_F(TaskError, ThrowIsLoggedTheTaskEndsAndTheFrameGoesOn) {
    struct Case {
        const char* name;
        int where;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"before the first await", 0, "羽毛折断"}, {"after next_frame", 1, "羽毛折断"},
        {"after a wait", 2, "羽毛折断"},           {"inside a signal", 3, "羽毛折断"},
        {"not a std::exception", 4, "未知错误"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log().clear();
        g_log.clear();
        g_released = 0;
        auto* e = root()->add_new<Emitter>("E");
        auto* thrower = root()->add_new<Actor>("Thrower");
        thrower->log_process = true;
        auto* other = root()->add_new<Actor>("Other");
        other->log_process = true;
        // With 0 the throw happens during this call, and spawn() still returns normally, with an
        // id that is already dead.
        TaskId id = thrower->spawn(thrower->throw_after(c.where, e));
        // Waits on the same wake-up, queued after the thrower.
        if (c.where == 1 || c.where == 4) other->spawn(other->next_frame_marker());
        if (c.where == 2) other->spawn(other->wait_for(1.0 / 60));
        if (c.where == 3) other->spawn(other->on_ping(e));

        if (c.where == 3) e->signal_ping.emit();
        // Cases 0 and 3 have thrown by now, one inside spawn() and one inside emit(); the others
        // need a frame to wake up.
        if (c.where != 0 && c.where != 3) run_frames(1);
        EXPECT_TRUE(log().contains("协程出错"));
        EXPECT_TRUE(log().contains(c.message));
        EXPECT_TRUE(log().contains("/root/Thrower"));
        EXPECT_FALSE(tasks().is_alive(id));
        EXPECT_EQ(g_released, c.where == 2 || c.where == 3 ? 2 : 1);  // wait_for/on_ping guard too
        if (c.where != 0) {
            // next_frame_marker leaves a note while wait_for and on_ping raise the counter, so
            // either sign shows that the second task ran.
            const bool other_woke = other->resumes > 0 ||
                                    std::count(g_log.begin(), g_log.end(), "Other.task") > 0;
            EXPECT_TRUE(other_woke);
        }
        g_log.clear();
        run_frames(1);
        EXPECT_EQ(g_log, (std::vector<std::string>{"Thrower.process", "Other.process"}));
        EXPECT_EQ(tasks().count(), 0u);
        e->free();
        thrower->free();
        other->free();
    }
}

// ---- composition ------------------------------------------------------------------

TEST_F(TaskCompose, ATaskSpawnsATaskOwnedByAnotherNode) {
    auto* a = root()->add_new<Actor>("A");
    auto* b = root()->add_new<Actor>("B");
    TaskId outer = a->spawn(a->spawner(b, 40));
    run_frames(1);
    EXPECT_EQ(a->own_id, outer);
    EXPECT_EQ(a->id_after_spawn, outer);  // the nested start handed running() back
    ASSERT_TRUE(tasks().is_alive(a->spawned_id));
    EXPECT_EQ(tasks().owner_of(a->spawned_id), b->get_instance_id());
    // The first counter plus the 40 extra ones plus the outer task, which is still waiting for its
    // second frame.
    EXPECT_EQ(tasks().count(), 42u);

    run_frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"spawner done"}));
    EXPECT_FALSE(tasks().is_alive(outer));
    a->free();  // the spawned tasks belong to B and keep going
    run_frames(2);
    // The counters start during the first frame's wake-up pass and don't wake in that same pass.
    // Frames two, three and four each count once, so 41 * 3 = 123.
    EXPECT_EQ(b->count, 41 * 3);  // 41 counters, three frames each
    EXPECT_EQ(tasks().count(), 41u);
    b->free();
    EXPECT_EQ(tasks().count(), 0u);
}

}  // namespace
