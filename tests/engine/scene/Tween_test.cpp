// Tween through the real tree in game time, and the easing curves it shares
// with animation keys.
#include "engine/scene/Easing.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/Tween.h"
#include "tests/support/Headless.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace ff;

namespace {

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    struct Case {
        TransitionType trans;
        const char* name;
        // The other midpoints are derived from this one value. It may lie below zero: elastic
        // gives -1/64 and back about -0.088, as both swing under the start before rising.
        double in_at_half;  // the ease-in curve at t = 0.5
    };
    const std::vector<Case> cases = {
        {TRANS_LINEAR, "linear", 0.5},
        {TRANS_SINE, "sine", 1 - std::cos(PI / 4)},
        {TRANS_QUINT, "quint", 1.0 / 32},
        {TRANS_QUART, "quart", 1.0 / 16},
        {TRANS_QUAD, "quad", 0.25},
        {TRANS_EXPO, "expo", 1.0 / 32},
        {TRANS_ELASTIC, "elastic", -1.0 / 64},
        {TRANS_CUBIC, "cubic", 0.125},
        {TRANS_CIRC, "circ", 1 - std::sqrt(0.75)},
        {TRANS_BOUNCE, "bounce", 0.234375},
        {TRANS_BACK, "back", 0.25 * (2.70158 * 0.5 - 1.70158)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (EaseType e : {EASE_IN, EASE_OUT, EASE_IN_OUT, EASE_OUT_IN}) {
            SCOPED_TRACE(int(e));
            // The ends are compared exactly, while the points in between are allowed a tolerance
            // of 1e-12.
            EXPECT_EQ(ease(0.0, c.trans, e), 0.0);
            EXPECT_EQ(ease(1.0, c.trans, e), 1.0);
            EXPECT_EQ(ease(-3.0, c.trans, e), 0.0);  // outside 0..1 clamps
            EXPECT_EQ(ease(7.0, c.trans, e), 1.0);
        }
        EXPECT_NEAR(ease(0.5, c.trans, EASE_IN), c.in_at_half, 1e-12);
        // Ease-out is ease-in turned round, 1 - f(1 - t), so quad gives 1 - 0.25 = 0.75 here.
        EXPECT_NEAR(ease(0.5, c.trans, EASE_OUT), 1 - c.in_at_half, 1e-12);
        EXPECT_NEAR(ease(0.5, c.trans, EASE_IN_OUT), 0.5, 1e-12);
        EXPECT_NEAR(ease(0.5, c.trans, EASE_OUT_IN), 0.5, 1e-12);
        // EASE_IN_OUT fits a half-size ease-in into the first half, so t = 0.25 is that curve's
        // middle: quad gives 0.25 / 2 = 0.125. EASE_OUT_IN has its ease-in in the second half, so
        // t = 0.75 gives 0.5 + 0.125 = 0.625.
        EXPECT_NEAR(ease(0.25, c.trans, EASE_IN_OUT), c.in_at_half / 2, 1e-12);
        EXPECT_NEAR(ease(0.75, c.trans, EASE_OUT_IN), 0.5 + c.in_at_half / 2, 1e-12);
    }
}

// A target for the tweens that records what they do to it. Besides the Node2D properties it offers
// methods to call, a text that cannot be blended and a property that cannot be written.
class Mover : public Node2D {
    FF_CLASS(Mover, Node2D)
public:
    // Tweens reach these members by the names registered here.
    static void bind(ClassInfo& c) {
        c.method("ring", &Mover::ring, CALL_SCRIPT);
        c.method("shade", &Mover::shade, CALL_SCRIPT);
        c.method("vanish", &Mover::vanish, CALL_SCRIPT);
        c.property("label", &Mover::label);
        c.property("reach", &Mover::reach);
    }
    // While a frame runs, the count still stands at the frames finished before it, so adding 1
    // numbers the current one: a call in the fifteenth frame is stored as 15.
    void ring(const String& s) { rings.push_back({s, get_tree()->get_frame_count() + 1}); }
    void shade(double v) { shades.push_back(v); }
    void vanish() { queue_free(); }
    std::vector<std::pair<String, uint64_t>> rings;
    std::vector<double> shades;
    String label = "start";
    // Being const, it is registered as read-only, which the refusal test relies on.
    const double reach = 5.0;
};
FF_IMPLEMENT_CLASS(Mover)

class TweenTest : public test::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        mover = root()->add_new<Mover>("Mover");
        tween = root()->add_new<Tween>("Tween");
        // The three signals end up as text in one list, such as "started position" or "all", so a
        // test can ask how often and in which frame something happened.
        tween->signal_tween_started.connect([this](ObjectId, const String& k) { note("started " + k); });
        tween->signal_tween_completed.connect([this](ObjectId o, const String& k) {
            // Ids are kept instead of pointers, because a target may be freed before the test
            // compares them.
            completed_objects.push_back(o);
            note("completed " + k);
        });
        tween->signal_tween_all_completed.connect([this] { note("all"); });
        mover_id = mover->get_instance_id();
    }
    void note(const String& what) { events.push_back({what, tree().get_frame_count() + 1}); }
    int count(const String& what) const {
        int n = 0;
        for (const auto& e : events) n += e.first == what;
        return n;
    }
    // Gives the frame of the first match, or 0 if there is none. Recorded frames start at 1, so 0
    // cannot be mistaken for one.
    uint64_t frame_of(const String& what) const {
        for (const auto& e : events)
            if (e.first == what) return e.second;
        return 0;
    }

    Mover* mover;
    Tween* tween;
    ObjectId mover_id;
    std::vector<std::pair<String, uint64_t>> events;
    std::vector<ObjectId> completed_objects;
};

TEST_F(TweenTest, EndsOnItsFinalValueAfterDelayAndDurationOfGameTime) {
    struct Case {
        double time_scale, delay, duration;
        // Worked out as (delay + duration) / time_scale * 60: for the last case, (0.25 + 0.25) /
        // 0.2 * 60 = 150.
        int end_frame;  // frames of 1/60 s real time
    };
    for (const Case& c : {Case{1.0, 0.0, 1.0, 60}, Case{1.0, 0.5, 1.0, 90}, Case{0.2, 0.25, 0.25, 150}}) {
        SCOPED_TRACE(c.end_frame);
        events.clear();
        tree().set_time_scale(c.time_scale);
        mover->set_position({0, 0});
        // The frame count runs on from case to case, so the expected frames are measured from
        // here.
        const uint64_t base = tree().get_frame_count();
        ASSERT_TRUE(tween->interpolate_property(mover, "position", Vector2(0, 0), Vector2(0.3, 90.7), c.duration,
                                                Tween::TRANS_SINE, Tween::EASE_OUT, c.delay));
        ASSERT_TRUE(tween->interpolate_property(mover, "modulate", Color(1, 1, 1, 1), Color(0.1, 0.2, 0.3, 0.4),
                                                c.duration, Tween::TRANS_ELASTIC, Tween::EASE_IN_OUT, c.delay));
        // The runtime is in game time and ignores the scale: 0.5 s for the last case, though it
        // takes 2.5 s of real time.
        EXPECT_DOUBLE_EQ(tween->get_runtime(), c.delay + c.duration);
        tween->start();
        // Stops one frame short of the end, to show that the final value and the closing signal do
        // not come early.
        run_frames(c.end_frame - 1);
        EXPECT_NE(mover->get_position(), Vector2(0.3, 90.7));
        EXPECT_EQ(count("all"), 0);
        run_frames(1);
        EXPECT_EQ(mover->get_position(), Vector2(0.3, 90.7));  // exactly, not nearly
        EXPECT_EQ(mover->get_modulate(), Color(0.1, 0.2, 0.3, 0.4));
        // Extra frames after the end would expose a signal sent twice.
        run_frames(30);
        EXPECT_EQ(count("completed position"), 1);
        EXPECT_EQ(count("completed modulate"), 1);
        EXPECT_EQ(count("all"), 1);
        EXPECT_EQ(frame_of("all"), base + uint64_t(c.end_frame));
        const uint64_t delay_frames = uint64_t(std::llround(c.delay / c.time_scale * 60));
        // "Started" comes when the delay is over: 0.25 / 0.2 * 60 = 75 frames in the last case.
        // Without a delay it still needs a first frame, hence the minimum of 1.
        EXPECT_EQ(frame_of("started position"), base + std::max<uint64_t>(1, delay_frames));
        EXPECT_EQ(completed_objects, (std::vector<ObjectId>{mover_id, mover_id}));
        completed_objects.clear();
        EXPECT_FALSE(tween->is_active());
        EXPECT_DOUBLE_EQ(tween->get_runtime(), 0.0);  // finished ones are dropped
    }
}

TEST_F(TweenTest, MethodsCallbacksAndValuesThatSwitch) {
    ASSERT_TRUE(tween->interpolate_method(mover, "shade", 0.0, 1.0, 0.5, Tween::TRANS_QUAD, Tween::EASE_IN));
    ASSERT_TRUE(tween->interpolate_callback(mover, 0.25, "ring", Array{String("bell")}));
    // Texts have no value in between, so the label keeps "start" for the whole run and switches at
    // the end.
    ASSERT_TRUE(tween->interpolate_property(mover, "label", "start", "end", 0.5));
    tween->start();
    run_frames(15);
    EXPECT_EQ(mover->rings, (std::vector<std::pair<String, uint64_t>>{{"bell", 15}}));
    // Fifteen frames are 0.25 s, half of the 0.5 s duration, and quad ease-in gives 0.5 * 0.5 =
    // 0.25 there.
    EXPECT_NEAR(mover->shades.back(), 0.25, 1e-9);  // quad ease-in half way through
    EXPECT_EQ(mover->label, "start");
    EXPECT_NEAR(tween->tell(), 0.25, 1e-9);
    run_frames(15);
    // The method is called once a frame, and the thirtieth call passes the final value exactly.
    EXPECT_EQ(mover->shades.size(), 30u);
    EXPECT_EQ(mover->shades.back(), 1.0);
    EXPECT_EQ(mover->label, "end");
    EXPECT_EQ(mover->rings.size(), 1u);
    // For a callback, the method's name serves as the key in the signal.
    EXPECT_EQ(count("completed ring"), 1);
    EXPECT_EQ(count("all"), 1);
}

TEST_F(TweenTest, RefusesWhatCanNeverRun) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the fixture's
        // tween and mover come in as arguments.
        bool (*add)(Tween*, Mover*);
        const char* log_line;
    };
    const std::vector<Case> cases = {
        {"unknown property",
         [](Tween* t, Mover* m) { return t->interpolate_property(m, "nope", 0.0, 1.0, 1.0); }, "没有属性 nope"},
        {"value of the wrong type",
         [](Tween* t, Mover* m) { return t->interpolate_property(m, "position", 0.0, 1.0, 1.0); },
         "属性 position 应为 Vector2"},
        {"read-only property",
         [](Tween* t, Mover* m) { return t->interpolate_property(m, "reach", 0.0, 1.0, 1.0); }, "属性 reach 是只读的"},
        {"null object",
         [](Tween* t, Mover*) { return t->interpolate_property(nullptr, "position", Vector2(), Vector2(), 1.0); },
         "空对象"},
        {"unknown method", [](Tween* t, Mover* m) { return t->interpolate_method(m, "nope", 0.0, 1.0, 1.0); },
         "没有可调用的方法 nope"},
        {"method values it cannot take",
         [](Tween* t, Mover* m) { return t->interpolate_method(m, "shade", Vector2(), Vector2(1, 1), 1.0); },
         "Mover.shade 第 1 个参数应为 float, 收到 Vector2"},
        {"callback arguments it cannot take",
         [](Tween* t, Mover* m) { return t->interpolate_callback(m, 0.5, "ring", Array{1, 2}); },
         "Mover.ring 需要 1 个参数, 收到 2"},
        {"negative duration",
         [](Tween* t, Mover* m) { return t->interpolate_property(m, "rotation", 0.0, 1.0, -1.0); }, "时长或延迟无效"},
        {"NaN delay",
         [](Tween* t, Mover* m) { return t->interpolate_callback(m, std::nan(""), "ring", Array{String("x")}); },
         "时长或延迟无效"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, so a message from an earlier one cannot satisfy the check.
        log().clear();
        EXPECT_FALSE(c.add(tween, mover));
        EXPECT_TRUE(log().contains(c.log_line));
    }
    // A refused request leaves nothing behind in the tween, so the runtime is still zero.
    EXPECT_DOUBLE_EQ(tween->get_runtime(), 0.0);
}

TEST_F(TweenTest, FreedTargetsAreDroppedAndDoNotHoldBackTheEnd) {
    auto* other = root()->add_new<Mover>("Other");
    const ObjectId other_id = other->get_instance_id();
    tween->interpolate_property(other, "position", Vector2(), Vector2(10, 10), 1.0);
    // Comes due at 0.1 s, in frame 6, long before the position tween on the same target would end
    // at frame 60.
    tween->interpolate_callback(other, 0.1, "vanish");  // frees its own target
    tween->interpolate_property(mover, "rotation", 0.0, 1.0, 0.5);
    tween->start();
    run_frames(60);
    EXPECT_FALSE(is_instance_valid(other));
    EXPECT_EQ(mover->get_rotation(), 1.0);
    EXPECT_EQ(count("completed rotation"), 1);
    EXPECT_EQ(count("all"), 1);
    // With the freed target's tween dropped, rotation is the last one running. It ends after 0.5
    // s, so the closing signal comes in frame 30 and not in frame 60.
    EXPECT_EQ(frame_of("all"), 30u);
    EXPECT_EQ(completed_objects, (std::vector<ObjectId>{other_id, mover_id}));  // the callback, then rotation
}

TEST_F(TweenTest, StopResumeSeekResetAndRepeat) {
    tween->interpolate_property(mover, "rotation", 0.0, 2.0, 1.0);
    tween->start();
    run_frames(30);
    tween->stop_all();
    run_frames(30);
    // 0 to 2 over 1 s, linear by default: thirty frames reach 1.0, and the thirty stopped ones add
    // nothing. Fifteen more after resuming make 1.5.
    EXPECT_NEAR(mover->get_rotation(), 1.0, 1e-9);  // stopped: stands still
    tween->resume_all();
    run_frames(15);
    EXPECT_NEAR(mover->get_rotation(), 1.5, 1e-9);
    // Seeking writes the value at once, with no frame in between: 0.25 s of 1 s gives 0.5.
    // reset_all likewise puts the start value back immediately.
    tween->seek(0.25);
    EXPECT_NEAR(mover->get_rotation(), 0.5, 1e-9);
    tween->reset_all();
    EXPECT_EQ(mover->get_rotation(), 0.0);
    tween->stop(mover, "rotation");
    run_frames(5);
    EXPECT_EQ(mover->get_rotation(), 0.0);

    // Repeating: every lap ends on the final value and says so once.
    tween->remove_all();
    tween->set_repeat(true);
    // One lap is 0.5 s, or thirty frames, so both checks below fall on the last frame of a lap.
    // The value there must be the final 2.0, not the start of the next lap.
    tween->interpolate_property(mover, "rotation", 0.0, 2.0, 0.5);
    tween->resume_all();
    run_frames(30);
    EXPECT_EQ(mover->get_rotation(), 2.0);
    run_frames(30);
    EXPECT_EQ(mover->get_rotation(), 2.0);
    // Just the two laps are counted, as the earlier tween was removed before it could finish.
    EXPECT_EQ(count("completed rotation"), 2);
    EXPECT_EQ(count("all"), 2);
    EXPECT_TRUE(tween->is_active());
}

// A repeating tween left with nothing to repeat ends once instead of
// announcing its end every frame.
TEST_F(TweenTest, ARepeatingTweenWithNothingLeftEndsOnce) {
    struct Case {
        const char* name;
        bool add_then_free;
    };
    for (const Case& c : {Case{"nothing added", false}, Case{"target freed", true}}) {
        SCOPED_TRACE(c.name);
        events.clear();
        auto* other = root()->add_new<Mover>("Other");
        tween->set_repeat(true);
        // The item needs 0.1 s, six frames, but its target is freed after three. No lap has ended
        // by then, so the single "all" comes from running out of items.
        if (c.add_then_free) tween->interpolate_property(other, "rotation", 0.0, 1.0, 0.1);
        tween->start();
        run_frames(3);
        other->free();
        run_frames(10);
        EXPECT_EQ(count("all"), 1);
        EXPECT_FALSE(tween->is_active());
    }
}

TEST_F(TweenTest, PauseFollowsTheNodesPauseMode) {
    struct Case {
        Node::PauseMode mode;
        bool runs_while_paused;
    };
    for (const Case& c : {Case{Node::PAUSE_MODE_INHERIT, false}, Case{Node::PAUSE_MODE_PROCESS, true}}) {
        SCOPED_TRACE(int(c.mode));
        mover->set_rotation(0);
        // The mode is set on the tween, not on its target: mover keeps its default mode in both
        // cases.
        tween->set_pause_mode(c.mode);
        tween->interpolate_property(mover, "rotation", 0.0, 1.0, 0.5);
        tween->start();
        tree().set_pause(true);
        // Thirty frames cover the whole 0.5 s, so the tween either finishes during the pause or
        // has not moved. The next thirty let the waiting one finish.
        run_frames(30);
        EXPECT_EQ(mover->get_rotation(), c.runs_while_paused ? 1.0 : 0.0);
        tree().set_pause(false);
        run_frames(30);
        EXPECT_EQ(mover->get_rotation(), 1.0);
    }
}

TEST_F(TweenTest, HandlersThatFreeTheTweenOrRemoveItemsMidFrame) {
    struct Case {
        const char* name;
        int action;  // 0: free the tween, 1: remove_all, 2: add another
    };
    for (const Case& c : {Case{"free the tween", 0}, Case{"remove all", 1}, Case{"add another", 2}}) {
        SCOPED_TRACE(c.name);
        // The first case destroys the fixture's tween, so the following ones need a new one.
        if (!is_instance_valid(tween)) tween = root()->add_new<Tween>("Tween");
        tween->remove_all();
        mover->set_rotation(0);
        mover->set_position({});
        Tween* t = tween;
        Mover* m = mover;
        const int action = c.action;
        // The handler runs while the tween is stepping through its items, the moment when freeing
        // it or changing its list is most delicate. It gets copies of the pointers and the action,
        // not references to the loop's variables.
        tween->signal_tween_started.connect(
            [t, m, action](ObjectId, const String& key) {
                if (key != "rotation") return;
                if (action == 0) t->free();
                if (action == 1) t->remove_all();
                if (action == 2) t->interpolate_property(m, "scale", Vector2(1, 1), Vector2(3, 3), 0.1);
            },
            CONNECT_ONESHOT);
        // Added ahead of position so that it starts first: the one-shot handler would be used up
        // by a signal with another key.
        tween->interpolate_property(mover, "rotation", 0.0, 1.0, 0.1);
        tween->interpolate_property(mover, "position", Vector2(), Vector2(5, 5), 0.1);
        tween->start();
        run_frames(20);
        const bool freed = action == 0;
        EXPECT_EQ(is_instance_valid(tween), !freed);
        const bool runs = action == 2;
        // After a free or remove_all nothing more is written, not even by the item whose start was
        // just announced, so rotation stays at 0. An item added by the handler does run, and its
        // 0.1 s fits well within the twenty frames.
        EXPECT_EQ(mover->get_rotation(), runs ? 1.0 : 0.0);
        EXPECT_EQ(mover->get_position(), runs ? Vector2(5, 5) : Vector2());
        EXPECT_EQ(mover->get_scale(), runs ? Vector2(3, 3) : Vector2(1, 1));
    }
}

}  // namespace
