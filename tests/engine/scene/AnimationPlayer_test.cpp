// AnimationPlayer through the real tree, frame by frame: when keys fire, what
// value tracks write, how playback moves on, and keys whose calls pull the
// player or its scene away.
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/SoundEvents.h"
#include "tests/support/Headless.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace ff;

namespace {

// The keyed target: every call it takes is written down with its frame.
class Probe : public Node2D {
    FF_CLASS(Probe, Node2D)
public:
    // The flags decide who may call a method by name: scripted_only lacks CALL_ANIMATION, so an
    // animation keyed to it is refused. The frame property goes through get_frame and set_frame,
    // so each write by a value track is counted in frame_sets.
    static void bind(ClassInfo& c) {
        c.method("hit", &Probe::hit, CALL_ANIMATION);
        c.method("say", &Probe::say, CALL_ANIMATION);
        c.method("scripted_only", &Probe::scripted_only, CALL_SCRIPT);
        c.method("free_player", &Probe::free_player, CALL_ANIMATION);
        c.method("free_scene", &Probe::free_scene, CALL_ANIMATION);
        c.property("frame", &Probe::get_frame, &Probe::set_frame);
    }
    void hit() { note("hit"); }
    void say(const String& s) { note(s); }
    void scripted_only() { note("scripted"); }
    void free_player() { get_parent()->get_node("Player")->free(); }
    void free_scene() { get_parent()->free(); }
    int64_t get_frame() const { return frame_; }
    void set_frame(int64_t f) {
        frame_ = f;
        ++frame_sets;
    }

    // The tree counts a frame after it has run, so one is added to name the running frame: a call
    // in the very first frame is written down as 1. The log pointer must be set before the first
    // call, since it starts out null.
    void note(const String& what) {
        log->push_back({what, get_tree()->get_frame_count() + 1});
        called_in_physics = get_tree()->is_in_physics_frame();
    }
    struct Entry {
        String what;
        uint64_t frame;
        bool operator==(const Entry& o) const { return what == o.what && frame == o.frame; }
    };
    // Not owned: it points at the fixture's list, so key calls and signals land in one list and
    // their order can be compared.
    std::vector<Entry>* log = nullptr;
    int frame_sets = 0;
    bool called_in_physics = false;

private:
    int64_t frame_ = 0;
};
FF_IMPLEMENT_CLASS(Probe)

std::ostream& operator<<(std::ostream& os, const Probe::Entry& e) { return os << e.what << "@" << e.frame; }

using Entries = std::vector<Probe::Entry>;

class AnimationPlayerTest : public test::Headless {
protected:
    // /root/Scene (Node2D) / Target (Probe), Player
    void SetUp() override {
        Headless::SetUp();
        build_scene();
    }

    // Runs again in the middle of a test after the scene has been freed, so it renews every
    // pointer and id and connects the new player's signals.
    void build_scene() {
        scene = root()->add_new<Node2D>("Scene");
        target = scene->add_new<Probe>("Target");
        target->log = &calls;
        player = scene->add_new<AnimationPlayer>("Player");
        scene_id = scene->get_instance_id();
        player_id = player->get_instance_id();
        watch_signals();
    }

    // These notes contain a space and the key names do not, which is how keys_only tells them
    // apart; a key name with a space would be taken for a signal.
    void watch_signals() {
        player->signal_animation_started.connect([this](const String& n) { note("started " + n); });
        player->signal_animation_finished.connect([this](const String& n) { note("finished " + n); });
        player->signal_animation_changed.connect(
            [this](const String& a, const String& b) { note("changed " + a + ">" + b); });
    }
    void note(const String& what) { calls.push_back({what, tree().get_frame_count() + 1}); }

    // Keys "say(name)" at the given times on the target.
    static AnimationRef said(double length, const std::vector<std::pair<double, String>>& keys, bool loop = false) {
        auto a = std::make_shared<Animation>();
        a->length = length;
        a->loop = loop;
        int t = a->add_method_track("Target");
        for (const auto& [time, name] : keys) a->insert_method_key(t, time, "say", Array{name});
        return a;
    }

    // Just the key calls, without signals.
    Entries keys_only() const {
        Entries out;
        for (const auto& e : calls)
            if (e.what.find(' ') == String::npos) out.push_back(e);
        return out;
    }

    // These pointers dangle once the scene or player is freed; the ids stay usable, because
    // object_from_id gives null for a dead object.
    Node2D* scene;
    Probe* target;
    AnimationPlayer* player;
    ObjectId scene_id, player_id;
    Entries calls;
};

TEST_F(AnimationPlayerTest, MethodKeysFireOnTheFrameTheyAreKeyedInGameTime) {
    struct Case {
        double time_scale;
        AnimationPlayer::ProcessMode mode;
        // At 60 frames a second, frame n ends at n / 60 s, so 0.5 s falls in frame 30. At a time
        // scale of 0.2 a frame moves the game by 1/300 s, and the same key falls in frame 150. A
        // key at 0 waits for the first frame rather than firing inside play().
        uint64_t start_frame, middle_frame, end_frame;
    };
    // Keys at 0, 0.5 s and the very end (1 s); frames of 1/60 s real time.
    const std::vector<Case> cases = {
        {1.0, AnimationPlayer::ANIMATION_PROCESS_IDLE, 1, 30, 60},
        {0.2, AnimationPlayer::ANIMATION_PROCESS_IDLE, 1, 150, 300},
        {0.2, AnimationPlayer::ANIMATION_PROCESS_PHYSICS, 1, 150, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time_scale);
        SCOPED_TRACE(int(c.mode));
        calls.clear();
        tree().set_time_scale(c.time_scale);
        player->process_mode = c.mode;
        const uint64_t base = tree().get_frame_count();
        player->add_animation("Attack", said(1.0, {{0.0, "start"}, {0.5, "middle"}, {1.0, "end"}}));
        player->play("Attack");
        run_frames(int(c.end_frame) + 5);
        EXPECT_EQ(calls, (Entries{{"started Attack", base + 1},
                                  {"start", base + c.start_frame},
                                  {"middle", base + c.middle_frame},
                                  {"end", base + c.end_frame},
                                  {"finished Attack", base + c.end_frame}}));
        EXPECT_FALSE(player->is_playing());
        EXPECT_DOUBLE_EQ(player->get_current_animation_position(), 1.0);
        EXPECT_EQ(target->called_in_physics, c.mode == AnimationPlayer::ANIMATION_PROCESS_PHYSICS);
    }
}

TEST_F(AnimationPlayerTest, SeekMovesThePlayheadWithoutFiringKeys) {
    auto a = said(1.0, {{0.25, "early"}, {0.75, "late"}});
    int pos = a->add_value_track("Target", "position");
    a->insert_value_key(pos, 0.0, Vector2(0, 0));
    a->insert_value_key(pos, 1.0, Vector2(100, 0));
    ASSERT_TRUE(player->add_animation("Walk", a));
    player->play("Walk");
    player->seek(0.5);
    EXPECT_EQ(target->get_position(), Vector2(0, 0));  // no update asked
    player->seek(0.5, true);
    EXPECT_TRUE(target->get_position().is_equal_approx({50, 0}));
    run_frames(15);  // 0.75 s: only the key after the seek fires
    EXPECT_EQ(keys_only(), (Entries{{"late", 15}}));
    player->seek(-4.0, true);  // clamped to the start
    EXPECT_EQ(player->get_current_animation_position(), 0.0);
    EXPECT_EQ(target->get_position(), Vector2(0, 0));
}

TEST_F(AnimationPlayerTest, LongFramesLoopsAndBackwardsFireEveryKeyInOrder) {
    struct Case {
        const char* name;
        bool loop, backwards;
        std::vector<double> frames;  // real seconds of each frame
        std::vector<String> expected;
        double position_after;
    };
    // With a length of 1 s, the looping 2.25 s frame runs two whole laps, a to d each, then a and
    // b of the third, and stops at 0.25; the 0.5 s frame adds c and ends at 0.75. Backwards, 1.2 s
    // starts on d at 1.0, passes c, b and a, wraps to the end for d again and lands on 0.8.
    const std::vector<Case> cases = {
        {"one long frame", false, false, {2.0}, {"a", "b", "c", "d", "finished Anim"}, 1.0},
        {"laps in one frame", true, false, {2.25, 0.5},
         {"a", "b", "c", "d", "a", "b", "c", "d", "a", "b", "c"}, 0.75},
        {"backwards", false, true, {0.15, 2.0}, {"d", "c", "b", "a", "finished Anim"}, 0.0},
        {"backwards laps", true, true, {1.2}, {"d", "c", "b", "a", "d"}, 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->add_animation("Anim", said(1.0, {{0.0, "a"}, {0.25, "b"}, {0.5, "c"}, {1.0, "d"}}, c.loop));
        calls.clear();
        if (c.backwards)
            player->play_backwards("Anim");
        else
            player->play("Anim");
        for (double f : c.frames) tree().iteration(f);
        std::vector<String> got;
        for (const auto& e : calls)
            if (e.what.rfind("started", 0) != 0) got.push_back(e.what);
        EXPECT_EQ(got, c.expected);
        EXPECT_NEAR(player->get_current_animation_position(), c.position_after, 1e-9);
        // The looping cases are still playing here, and play() on what already plays goes on
        // instead of starting over.
        player->stop();
    }
}

TEST_F(AnimationPlayerTest, KeysThatStopFreeOrSwitchEndTheFrameSafely) {
    struct Case {
        const char* name;
        String path, method;
        Array args;
        bool player_survives, later_key_fires;
    };
    const std::vector<Case> cases = {
        {"stop", "Player", "stop", Array(), true, false},
        {"play another", "Player", "play", Array{String("Other")}, true, false},
        {"queue_free the player", "Player", "queue_free", Array(), false, true},
        {"free the player now", "Target", "free_player", Array(), false, false},
        {"free the whole scene", "Target", "free_scene", Array(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The end of each case frees the scene, so every case after the first builds a new one.
        if (!object_from_id(scene_id)) build_scene();
        calls.clear();
        auto a = std::make_shared<Animation>();
        int act = a->add_method_track(c.path);
        a->insert_method_key(act, 0.1, c.method, c.args);
        // The acting track was added first, so at 0.1 its key is called before this track's key of
        // the same time, and same_time tells whether the player stopped at once.
        int later = a->add_method_track("Target");
        a->insert_method_key(later, 0.1, "say", Array{String("same_time")});
        a->insert_method_key(later, 0.2, "say", Array{String("later")});
        ASSERT_TRUE(player->add_animation("Act", a));
        ASSERT_TRUE(player->add_animation("Other", said(1.0, {{0.0, "other"}})));
        player->play("Act");
        tree().iteration(0.5);  // every key falls in this frame
        // queue_free lets the frame finish its keys and the player is gone by the end of the
        // iteration, while the free calls end the player in the middle of its key.
        EXPECT_EQ(object_from_id(player_id) != nullptr, c.player_survives);
        std::vector<String> got;
        for (const auto& e : keys_only()) got.push_back(e.what);
        // Even the switch to Other leaves this empty: its key at 0 waits for the next frame,
        // although the long frame had time left.
        const std::vector<String> expected = c.later_key_fires ? std::vector<String>{"same_time", "later"} : std::vector<String>{};
        EXPECT_EQ(got, expected);
        run_frames(2);
        if (c.method == "play") {
            EXPECT_EQ(player->get_assigned_animation(), "Other");
            EXPECT_EQ(keys_only().back().what, "other");
        }
        if (object_from_id(scene_id)) scene->free();
    }
}

TEST_F(AnimationPlayerTest, MethodKeysTheTargetCannotTakeAreRefusedWhenAdded) {
    struct Case {
        const char* name;
        String method;
        Array args;
        const char* log_line;
    };
    const std::vector<Case> cases = {
        {"unknown method", "nope", Array(), "Probe 没有方法 nope"},
        {"not for animations", "scripted_only", Array(), "Probe.scripted_only 不允许由动画调用"},
        {"too few arguments", "say", Array(), "Probe.say 需要 1 个参数, 收到 0"},
        {"wrong argument type", "say", Array{5}, "Probe.say 第 1 个参数应为 String, 收到 int"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = said(1.0, {{0.0, "fine"}});
        // One bad key is enough to refuse the whole animation, including the good key on the first
        // track. The check needs the target's class, and it can happen on adding because Target is
        // already in the tree.
        int t = a->add_method_track("Target");
        a->insert_method_key(t, 0.5, c.method, c.args);
        log().clear();
        EXPECT_FALSE(player->add_animation("Bad", a));
        EXPECT_FALSE(player->has_animation("Bad"));
        EXPECT_TRUE(log().contains("动画 Bad 被拒绝")) << c.log_line;
        EXPECT_TRUE(log().contains(c.log_line));
    }
    // The same keys pass once they are right.
    EXPECT_TRUE(player->add_animation("Good", said(1.0, {{0.5, "fine"}})));
    EXPECT_EQ(player->get_animation_list(), std::vector<String>{"Good"});
}

TEST_F(AnimationPlayerTest, TargetsMissingWhenAddedAreCheckedWhenPlayed) {
    auto a = std::make_shared<Animation>();
    int late = a->add_method_track("Late");      // a Probe added before play, with a bad key
    a->insert_method_key(late, 0.0, "nope");
    int gone = a->add_method_track("Gone");      // never there
    a->insert_method_key(gone, 0.0, "hit");
    a->insert_method_key(gone, 0.5, "hit");
    int moves = a->add_value_track("Gone", "position");
    a->insert_value_key(moves, 0.0, Vector2(1, 1));
    int ok = a->add_method_track("Target");
    a->insert_method_key(ok, 0.5, "say", Array{String("still_runs")});
    // Accepted although Late and Gone lead nowhere yet; their keys can be checked no sooner than
    // at play.
    ASSERT_TRUE(player->add_animation("Late", a));

    auto* late_probe = scene->add_new<Probe>("Late");
    late_probe->log = &calls;
    player->play("Late");
    run_frames(40);
    // 40 frames pass 0.5 s, so the good track's key fires in frame 30, while the bad key and the
    // missing node are skipped without stopping the rest.
    EXPECT_EQ(keys_only(), (Entries{{"still_runs", 30}}));
    EXPECT_EQ(log().count("Probe 没有方法 nope"), 1);
    EXPECT_EQ(log().count("轨道 Gone 的节点不存在"), 2);  // once for the method track, once for the value track
}

TEST_F(AnimationPlayerTest, ValueTracksDriveAccessorsBlendedOrOnTheirKeys) {
    auto a = std::make_shared<Animation>();
    a->length = 1.0;
    int pos = a->add_value_track("Target", "position");
    a->insert_value_key(pos, 0.0, Vector2(0, 0));
    a->insert_value_key(pos, 1.0, Vector2(100, -50));
    int mod = a->add_value_track("Target", "modulate");
    // The transition on a key shapes the way to the next key. Ease-in quad at half way gives 0.5 *
    // 0.5 = 0.25 of the change, so alpha goes from 1 by a quarter of -0.5 to 0.875.
    a->insert_value_key(mod, 0.0, Color(1, 1, 1, 1), Transition{TRANS_QUAD, EASE_IN});
    a->insert_value_key(mod, 1.0, Color(1, 0, 0, 0.5));
    int vis = a->add_value_track("Target", "visible", Animation::UPDATE_DISCRETE);
    a->insert_value_key(vis, 0.5, false);
    int frame = a->add_value_track("Target", "frame");
    a->insert_value_key(frame, 0.0, 0);
    a->insert_value_key(frame, 1.0, 4);
    ASSERT_TRUE(player->add_animation("Fade", a));
    int visibility_changes = 0;
    target->signal_visibility_changed.connect([&] { ++visibility_changes; });

    player->play("Fade");
    run_frames(29);
    EXPECT_TRUE(target->is_visible());
    run_frames(1);  // 0.5 s
    EXPECT_TRUE(target->get_position().is_equal_approx({50, -25}));
    EXPECT_NEAR(target->get_modulate().g, 0.75, 1e-9);  // quad ease-in at half way: a quarter of the change
    EXPECT_NEAR(target->get_modulate().a, 0.875, 1e-9);
    EXPECT_EQ(target->get_frame(), 2);
    EXPECT_FALSE(target->is_visible());
    EXPECT_EQ(visibility_changes, 1);  // through the setter

    // A discrete key writes once as it is passed, not every frame after.
    target->set_visible(true);
    run_frames(35);
    EXPECT_TRUE(target->is_visible());
    // Frame 65 lies past the end at 60, and the final values are exactly the last keys, with no
    // rounding left from the blend.
    EXPECT_EQ(target->get_position(), Vector2(100, -50));
    EXPECT_EQ(target->get_modulate(), Color(1, 0, 0, 0.5));
    EXPECT_EQ(target->get_frame(), 4);
    const int sets = target->frame_sets;
    run_frames(5);
    EXPECT_EQ(target->frame_sets, sets);  // finished: nothing is written any more
}

TEST_F(AnimationPlayerTest, QueueReplayAndStopFollowTheUsualRules) {
    player->add_animation("A", said(0.5, {{0.0, "a"}}));
    player->add_animation("B", said(0.5, {{0.0, "b"}}));
    player->add_animation("C", said(0.25, {{0.25, "c"}}));
    player->play("A");
    player->queue("B");
    player->queue("C");
    run_frames(60);
    // A ends at 0.5 s in frame 30, and B starts in that same frame, but its key at 0 fires in
    // frame 31. A queued follow-up gives changed instead of finished, so finished comes for C
    // alone.
    EXPECT_EQ(calls, (Entries{{"started A", 1},
                              {"a", 1},
                              {"started B", 30},
                              {"changed A>B", 30},
                              {"b", 31},
                              {"started C", 60},
                              {"changed B>C", 60}}));
    run_frames(15);
    EXPECT_EQ(calls.back(), (Probe::Entry{"finished C", 75}));
    EXPECT_EQ(calls.size(), 9u);

    // Playing what plays goes on; play after stop starts again from the start.
    calls.clear();
    // Writing the property plays the animation, as play() does. 75 frames came before, so b fires
    // in frame 76. The play("B") in frame 86 neither rewinds nor signals, and the one after stop()
    // fires b again in frame 87.
    player->set("current_animation", String("B"));
    run_frames(10);
    player->play("B");
    run_frames(1);
    EXPECT_NEAR(player->get_current_animation_position(), 11.0 / 60, 1e-9);
    EXPECT_EQ(player->get("current_animation"), Variant("B"));
    player->stop();
    EXPECT_EQ(player->get("current_animation"), Variant(""));
    player->play("B");
    run_frames(1);
    EXPECT_EQ(keys_only(), (Entries{{"b", 76}, {"b", 87}}));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), Probe::Entry{"started B", 76}), 1);
}

TEST_F(AnimationPlayerTest, CoroutinesAwaitTheEnd) {
    struct Waiter : Node {
        int done_frame = -1;
        String name;
        Task wait_for(AnimationPlayer* p) {
            // Resumes when the player signals the end and yields the animation's name. The wait is
            // spawned before any frame runs, so the end cannot come first; 0.5 s puts it in frame
            // 30.
            String n = co_await animation_finished(*p);
            name = n;
            done_frame = int(get_tree()->get_frame_count()) + 1;
        }
    };
    auto* w = root()->add_new<Waiter>("Waiter");
    player->add_animation("A", said(0.5, {}));
    player->play("A");
    w->spawn(w->wait_for(player));
    run_frames(40);
    EXPECT_EQ(w->done_frame, 30);
    EXPECT_EQ(w->name, "A");
}

class Sink : public SoundEventSink {
public:
    // Keeps the target's id rather than its pointer, so the list stays comparable whatever happens
    // to the node; a null target becomes a default id.
    void post_event(uint32_t id, Object* target) override { posts.push_back({id, target ? target->get_instance_id() : ObjectId{}}); }
    std::vector<std::pair<uint32_t, ObjectId>> posts;
};

TEST_F(AnimationPlayerTest, SoundKeysReachTheInstalledSink) {
    auto a = std::make_shared<Animation>();
    a->length = 1.0;
    int s = a->add_sound_track("Target");
    a->insert_sound_key(s, 0.25, 0xDEADBEEF);
    a->insert_sound_key(s, 0.5, 7);
    // Paths start at the player's parent, so this is Scene and not the player, as the id checked
    // below shows.
    int other = a->add_sound_track(".");  // the root node itself
    a->insert_sound_key(other, 0.5, 8);
    ASSERT_TRUE(player->add_animation("Steps", a));

    set_sound_event_sink(nullptr);
    player->play("Steps");
    run_frames(60);
    EXPECT_EQ(log().count("没有安装声音事件接收器"), 1);  // three posts, one line

    Sink sink;
    set_sound_event_sink(&sink);
    player->play("Steps");
    run_frames(14);
    EXPECT_TRUE(sink.posts.empty());
    run_frames(1);
    const ObjectId t = target->get_instance_id(), sc = scene->get_instance_id();
    EXPECT_EQ(sink.posts, (std::vector<std::pair<uint32_t, ObjectId>>{{0xDEADBEEF, t}}));
    run_frames(15);
    EXPECT_EQ(sink.posts, (std::vector<std::pair<uint32_t, ObjectId>>{{0xDEADBEEF, t}, {7, t}, {8, sc}}));
    // The sink is a local variable, so it has to be taken out before the test returns. An ASSERT
    // between installing it and this line could return early and leave a pointer to a dead object.
    set_sound_event_sink(nullptr);
}

TEST(Animation, ValueAtBlendsWhatBlendsAndHoldsTheRest) {
    struct Case {
        const char* name;
        Variant from, to, half;
    };
    // For ints the change is cut toward zero and added to the start: 0 to 3 at half way is 0 + 1 =
    // 1, and 3 to 0 is 3 - 1 = 2, not 1. An int mixed with a float blends as a float; the other
    // mixed pair and the types with no middle hold the first value.
    const std::vector<Case> cases = {
        {"float", 1.0, 3.0, 2.0},
        {"int truncates toward the start", int64_t(0), int64_t(3), int64_t(1)},
        {"int downwards", int64_t(3), int64_t(0), int64_t(2)},
        {"int and float", int64_t(0), 3.0, 1.5},
        {"Vector2", Vector2(0, 10), Vector2(10, 0), Vector2(5, 5)},
        {"Color", Color(0, 0, 0, 1), Color(1, 0.5, 0, 0), Color(0.5, 0.25, 0, 0.5)},
        {"Rect2", Rect2(0, 0, 10, 10), Rect2(10, 20, 30, 40), Rect2(5, 10, 20, 25)},
        {"bool holds", true, false, true},
        {"String holds", "a", "b", "a"},
        {"mixed types hold", Vector2(1, 1), 2.0, Vector2(1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animation a;
        int t = a.add_value_track("X", "p");
        a.insert_value_key(t, 1.0, c.to);
        a.insert_value_key(t, 0.0, c.from);  // keys sort themselves
        // Times outside the keys take the nearest key's value. At exactly 1.0 a held type switches
        // too, so the first value holds up to but not including the next key.
        EXPECT_EQ(a.value_at(t, -1.0), c.from);
        EXPECT_EQ(a.value_at(t, 0.5), c.half);
        EXPECT_EQ(a.value_at(t, 1.0), c.to);
        EXPECT_EQ(a.value_at(t, 5.0), c.to);
    }
}

}  // namespace
