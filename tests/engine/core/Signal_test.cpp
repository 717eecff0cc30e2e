// Typed signals and the message queue: changes to the slot list while an
// emission runs, one-shot and deferred connections, dead targets, handles that
// outlive their signal, and the queue's flush order and bound.
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace ff;

namespace {

// A slot target that writes its tag into a shared record. `action` runs once,
// on the next call, after the tag is written; it may free this probe.
struct Probe : Object {
    Probe(std::string* record, char tag) : record(record), tag(tag) {}
    void on_hit(int) {
        *record += tag;
        if (action) {
            // Moved to a local first, since deleting this probe would destroy the function while
            // it runs. The member is then cleared explicitly because a moved-from std::function
            // has no specified content, and a further hit must not run the action again.
            auto a = std::move(action);
            action = nullptr;
            a();  // `this` may be gone now
        }
    }
    // Writes the tag in lower case, 'A' becoming 'a', so a record shows which of the two methods
    // ran.
    void on_other(int) { *record += char(tag + ('a' - 'A')); }

    // Not owned; the string must outlive every call on the probe.
    std::string* record;
    char tag;
    std::function<void()> action;
};

// Holds its signals as members, so deleting the emitter also destroys them, even in the middle of
// an emission.
struct Emitter : Object {
    int hp = 100;
    String name = "Jack";
    Signal<int> signal_hit;
    Signal<int, String> signal_hurt;
};

// Frees whatever of `ids` is still alive, so a test that freed some of them
// itself leaves nothing behind.
void free_alive(const std::vector<ObjectId>& ids) {
    // Goes by id because a pointer to a deleted probe cannot be tested; the lookup gives null for
    // one that is gone.
    for (ObjectId id : ids)
        if (Object* o = object_from_id(id)) delete o;
}

TEST(Signal, SlotListChangesDuringEmissionApplyFromTheNextSlotOrEmission) {
    struct Case {
        const char* what;
        // Runs inside A's slot during the first emission.
        std::function<void(Signal<int>&, Probe* a, Probe* b, Probe* c, Probe* d)> during;
        // What the record holds after the first and after the second emission, each taken from an
        // empty record.
        std::string first, second;
        // Read after the second emission, when the change made during the first has settled.
        int count_after;
    };
    const std::vector<Case> cases = {
        {"A disconnects itself", [](Signal<int>& s, Probe* a, Probe*, Probe*, Probe*) {
             // The tag is written before the action runs, so the first emission begins with A even
             // when A removes or frees itself.
             EXPECT_TRUE(s.disconnect(a, &Probe::on_hit));
         }, "ABC", "BC", 2},
        {"A disconnects C, a later slot", [](Signal<int>& s, Probe*, Probe*, Probe* c, Probe*) {
             EXPECT_TRUE(s.disconnect(c, &Probe::on_hit));
         }, "AB", "AB", 2},
        {"A connects D: not in this emission, in the next",
         [](Signal<int>& s, Probe*, Probe*, Probe*, Probe* d) {
             // The connection counts at once, hence 4 inside the slot, although D stays out of the
             // running emission.
             s.connect(d, &Probe::on_hit);
             EXPECT_TRUE(s.is_connected(d, &Probe::on_hit));
             EXPECT_EQ(s.connection_count(), 4);
         }, "ABC", "ABCD", 4},
        {"A connects D then disconnects it again", [](Signal<int>& s, Probe*, Probe*, Probe*, Probe* d) {
             Connection c = s.connect(d, &Probe::on_hit);
             EXPECT_TRUE(c.disconnect());
             EXPECT_FALSE(c.connected());
         }, "ABC", "ABC", 3},
        {"A frees B, the target of a later slot", [](Signal<int>&, Probe*, Probe* b, Probe*, Probe*) {
             delete b;
         }, "AC", "AC", 2},
        {"A frees its own target", [](Signal<int>&, Probe* a, Probe*, Probe*, Probe*) { delete a; },
         "ABC", "BC", 2},
        {"A frees every target", [](Signal<int>&, Probe* a, Probe* b, Probe* c, Probe* d) {
             delete a;
             delete b;
             delete c;
             // D was never connected here; it is freed along with the rest. Only A has run by
             // then, so the first record is "A" and the second is empty.
             delete d;
         }, "A", "", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::string record;
        Signal<int> sig;
        auto* a = new Probe(&record, 'A');
        auto* b = new Probe(&record, 'B');
        auto* c = new Probe(&record, 'C');
        auto* d = new Probe(&record, 'D');
        // Collected while all four probes are alive, because afterwards some of the pointers may
        // dangle.
        const std::vector<ObjectId> ids = {a->get_instance_id(), b->get_instance_id(), c->get_instance_id(),
                                           d->get_instance_id()};
        // D stays unconnected, ready for the cases that connect it during the emission.
        sig.connect(a, &Probe::on_hit);
        sig.connect(b, &Probe::on_hit);
        sig.connect(c, &Probe::on_hit);
        // The pointers are captured by value, so they can still be passed on after A is gone. The
        // probe runs this once, which leaves the second emission to show only the lasting effect.
        a->action = [&sig, a, b, c, d, &k] { k.during(sig, a, b, c, d); };

        sig.emit(1);
        EXPECT_EQ(record, k.first);
        record.clear();
        sig.emit(2);
        EXPECT_EQ(record, k.second);
        EXPECT_EQ(sig.connection_count(), k.count_after);
        free_alive(ids);
    }
}

TEST(Signal, SlotsReceiveTheEmittedArguments) {
    Signal<int, String> sig;
    std::vector<std::string> got;
    // One slot takes its arguments by const reference and the other by value; both forms must
    // connect, and they run in connection order.
    sig.connect([&](const int& n, const String& s) { got.push_back(std::to_string(n) + s); });
    sig.connect([&](int n, String s) { got.push_back(s + std::to_string(n)); });
    sig.emit(7, "rat");
    EXPECT_EQ(got, (std::vector<std::string>{"7rat", "rat7"}));
}

TEST(Signal, OneShotRunsOnceEvenWhenItEmitsAgainFromItsOwnSlot) {
    Signal<int> sig;
    std::vector<int> once, always;
    sig.connect([&](int v) { always.push_back(v); });
    sig.connect(
        [&](int v) {
            once.push_back(v);
            // The test on v keeps the nesting to one level. Were the slot still connected, the
            // nested emission would add 2 to once.
            if (v == 1) sig.emit(2);  // the one-shot is already gone for this nested emission
        },
        CONNECT_ONESHOT);
    EXPECT_EQ(sig.connection_count(), 2);

    sig.emit(1);
    EXPECT_EQ(sig.connection_count(), 1);
    sig.emit(3);
    EXPECT_EQ(once, (std::vector<int>{1}));
    // Connected first, this slot sees 1, then the nested 2 before the outer emit() returns, and
    // finally 3.
    EXPECT_EQ(always, (std::vector<int>{1, 2, 3}));
}

TEST(Signal, DeferredRunsAtFlushWithTheEmittedArgumentsAndDropsFreedTargets) {
    // The queue is shared by the whole process, so calls left by earlier code would otherwise run
    // in this flush.
    MessageQueue::get().clear();
    std::string record;
    auto* kept = new Probe(&record, 'K');
    auto* doomed = new Probe(&record, 'D');
    Signal<int, String> sig;
    std::vector<std::string> got;
    // The slot never touches kept; passing it as target only ties the connection, and any call
    // queued from it, to that object's life.
    sig.connect(kept, [&](int n, const String& s) { got.push_back(s + std::to_string(n)); }, CONNECT_DEFERRED);
    sig.connect(doomed, [&](int, const String&) { got.push_back("doomed"); }, CONNECT_DEFERRED);
    sig.connect([&](int, const String&) { got.push_back("now"); });
    sig.connect([&](int n, const String&) { got.push_back("once" + std::to_string(n)); },
                CONNECT_DEFERRED | CONNECT_ONESHOT);

    int n = 5;
    String s = "rat";
    sig.emit(n, s);
    // Changed between emission and flush: the queued calls must still see 5 and "rat", so the
    // arguments have to be stored when the signal is emitted.
    n = 6;
    s = "wolf";
    EXPECT_EQ(got, (std::vector<std::string>{"now"}));
    EXPECT_EQ(sig.connection_count(), 3);  // the one-shot went as it fired

    // Freed after its call was queued, so the target has to be checked at the flush and not just
    // at the emission.
    delete doomed;
    MessageQueue::get().flush();
    EXPECT_EQ(got, (std::vector<std::string>{"now", "rat5", "once5"}));
    EXPECT_EQ(MessageQueue::get().size(), 0u);

    got.clear();
    sig.emit(n, s);
    MessageQueue::get().flush();
    // The plain slot runs inside emit() and the deferred one at the flush. No "once6" appears, as
    // the one-shot was used up by the first emission.
    EXPECT_EQ(got, (std::vector<std::string>{"now", "wolf6"}));
    delete kept;
}

TEST(Signal, DeadTargetsAreSkippedAndNoLongerCounted) {
    std::string record;
    auto* a = new Probe(&record, 'A');
    auto* b = new Probe(&record, 'B');
    Signal<int> sig;
    sig.connect(a, &Probe::on_hit);
    // A lambda given a target follows that target's life just as a method does, even if it
    // captures nothing from it.
    sig.connect(b, [&](int) { record += "b-lambda"; });
    sig.connect(b, &Probe::on_hit);
    EXPECT_EQ(sig.connection_count(), 3);
    delete b;
    // Both of b's connections drop out of the count straight away, with no emission needed in
    // between.
    EXPECT_EQ(sig.connection_count(), 1);
    sig.emit(1);
    EXPECT_EQ(record, "A");
    delete a;
    sig.emit(2);
    EXPECT_EQ(record, "A");
    EXPECT_EQ(sig.connection_count(), 0);
}

TEST(Signal, IsConnectedAndDisconnectByTargetAndMethod) {
    std::string record;
    Probe a(&record, 'A'), b(&record, 'B');
    Signal<int> sig;
    Connection ah = sig.connect(&a, &Probe::on_hit);
    sig.connect(&a, &Probe::on_other);
    sig.connect(&b, &Probe::on_hit);

    EXPECT_TRUE(sig.is_connected(&a, &Probe::on_hit));
    EXPECT_TRUE(sig.is_connected(&a, &Probe::on_other));
    EXPECT_TRUE(sig.is_connected(&b, &Probe::on_hit));
    EXPECT_FALSE(sig.is_connected(&b, &Probe::on_other));
    EXPECT_TRUE(ah.connected());

    EXPECT_TRUE(sig.disconnect(&a, &Probe::on_hit));
    EXPECT_FALSE(sig.disconnect(&a, &Probe::on_hit));  // already gone
    EXPECT_FALSE(sig.disconnect(&b, &Probe::on_other));  // never connected
    EXPECT_FALSE(sig.is_connected(&a, &Probe::on_hit));
    // The handle and the lookup by target and method refer to the same connection, so removing it
    // one way shows in the other, and a second disconnect() returns false.
    EXPECT_FALSE(ah.connected());
    EXPECT_FALSE(ah.disconnect());
    EXPECT_TRUE(sig.is_connected(&a, &Probe::on_other));

    sig.emit(1);
    // Left are a's on_other, which writes in lower case, and b's on_hit, in the order they were
    // connected.
    EXPECT_EQ(record, "aB");
    EXPECT_EQ(sig.connection_count(), 2);
}

TEST(Signal, ConnectionHandleOutlivesTheSignalsOwner) {
    auto* owner = new Emitter;
    int runs = 0;
    Connection c = owner->signal_hit.connect([&](int) { ++runs; });
    // A default-constructed handle belongs to no signal and must answer false instead of failing.
    Connection never;
    EXPECT_TRUE(c.connected());
    EXPECT_FALSE(never.connected());
    EXPECT_FALSE(never.disconnect());
    owner->signal_hit.emit(1);
    delete owner;
    // The signal died with its owner, so the handle has to learn this without reading the signal's
    // memory.
    EXPECT_FALSE(c.connected());
    EXPECT_FALSE(c.disconnect());
    EXPECT_EQ(runs, 1);
}

TEST(Signal, SlotFreeingTheSignalsOwnerLetsTheEmissionFinishSafely) {
    // The emitted values are the owner's own members, so the later slots must
    // not read them through the freed owner.
    auto* owner = new Emitter;
    std::vector<std::string> got;
    owner->signal_hurt.connect([&](int hp, const String& name) { got.push_back(name + std::to_string(hp)); });
    owner->signal_hurt.connect([&](int, const String&) { delete owner; });
    owner->signal_hurt.connect([&](int hp, const String& name) { got.push_back(name + std::to_string(hp)); });
    owner->signal_hurt.emit(owner->hp, owner->name);
    ASSERT_FALSE(got.empty());
    // Leaves open whether the third slot still runs once the owner is gone: one entry or two are
    // both accepted, but each must carry the values as emitted.
    EXPECT_LE(got.size(), 2u);
    for (const std::string& g : got) EXPECT_EQ(g, "Jack100");
}

TEST(Signal, SlotThatThrowsLeavesTheSignalUsable) {
    Signal<> sig;
    std::string record;
    Connection thrower = sig.connect([&] {
        record += 'T';
        throw std::runtime_error("boom");
    });
    // The exception leaves emit() and reaches the caller; the signal does not swallow it.
    EXPECT_THROW(sig.emit(), std::runtime_error);
    EXPECT_TRUE(thrower.disconnect());
    sig.connect([&] { record += 'N'; });
    sig.emit();
    // The single T shows the thrower is really gone, and the N that a slot connected after the
    // throw takes part in the next emission.
    EXPECT_EQ(record, "TN");
    EXPECT_EQ(sig.connection_count(), 1);
}

// ---- MessageQueue ----

TEST(MessageQueue, CallsQueuedDuringAFlushRunInTheSameFlushInOrder) {
    MessageQueue& q = MessageQueue::get();
    q.clear();
    std::string record;
    // An empty id means the call has no target, so it runs unconditionally.
    q.push({}, [&] {
        record += 'A';
        q.push({}, [&] {
            record += 'C';
            q.push({}, [&] { record += 'E'; });
        });
    });
    q.push({}, [&] {
        record += 'B';
        q.push({}, [&] { record += 'D'; });
        q.flush();  // a nested flush does nothing: C and D still come after B
        record += 'b';
    });
    q.flush();
    // A appends C behind B, B appends D behind C, and C appends E last, giving A, B, C, D, E. The
    // b directly after B shows that the nested flush() returned without running anything.
    EXPECT_EQ(record, "ABbCDE");
    EXPECT_EQ(q.size(), 0u);
}

TEST(MessageQueue, CallsOnFreedTargetsAreDroppedAndNullTargetsRun) {
    MessageQueue& q = MessageQueue::get();
    q.clear();
    std::string record;
    auto* kept = new Object;
    auto* doomed = new Object;
    q.push(kept->get_instance_id(), [&] { record += 'K'; });
    q.push(doomed->get_instance_id(), [&] { record += 'D'; });
    q.push({}, [&] { record += 'N'; });
    // Freed while its call is waiting. The queue was given an id, not a pointer, so it can find
    // that the target is gone; the call without a target is unaffected.
    delete doomed;
    q.flush();
    EXPECT_EQ(record, "KN");
    delete kept;
}

TEST(MessageQueue, SelfRequeueingCallIsStoppedWithOneLogLine) {
    MessageQueue& q = MessageQueue::get();
    q.clear();
    LogCapture log;
    int runs = 0;
    // Held in a named std::function because a lambda cannot refer to itself. It is captured by
    // reference, so it must stay alive until the flush has ended.
    std::function<void()> again = [&] {
        ++runs;
        q.push({}, again);
    };
    q.push({}, again);
    q.flush();
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines().at(0).level, LogLevel::Error);
    EXPECT_GT(runs, 1);
    // Checks only that a bound exists, without fixing its value; a queue with none would never
    // return from flush().
    EXPECT_LT(runs, 100000);
    // The call still waiting when the bound was reached is discarded, so the next flush does not
    // resume the loop.
    EXPECT_EQ(q.size(), 0u);

    // The queue works normally afterwards.
    bool ran = false;
    q.push({}, [&] { ran = true; });
    q.flush();
    EXPECT_TRUE(ran);
    // Still one line: the error belongs to the stopped flush and does not repeat in a normal one.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(MessageQueue, ThrowingCallIsLoggedAndTheRestStillRun) {
    MessageQueue& q = MessageQueue::get();
    q.clear();
    LogCapture log;
    std::string record;
    q.push({}, [&] { record += 'A'; });
    q.push({}, [] { throw std::runtime_error("boom"); });
    // An int does not derive from std::exception, so a handler for that type alone would let it
    // escape and B would not run.
    q.push({}, [] { throw 42; });
    q.push({}, [&] { record += 'B'; });
    q.flush();
    EXPECT_EQ(record, "AB");
    // One line for each throwing call, in queue order; the first carries the exception's own text.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].text.find("boom"), std::string::npos);
}

}  // namespace
