// Pause: only subtrees whose mode resolves to process run, and their timers
// advance while the rest of the tree stands still.
#include "engine/scene/Node.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Timer.h"
#include "tests/support/Headless.h"

using namespace ff;

namespace {

// Counts its idle and physics callbacks separately, then hands each on to Node. The counts show
// whether a paused subtree was really skipped.
class Ticker : public Node {
    FF_CLASS(Ticker, Node)
public:
    int processed = 0;
    int physics = 0;

protected:
    void _process(double d) override {
        ++processed;
        Node::_process(d);
    }
    void _physics_process(double d) override {
        ++physics;
        Node::_physics_process(d);
    }
};
FF_IMPLEMENT_CLASS(Ticker)

class Pause : public test::Headless {
protected:
    // /root/Global (process) / Menu (inherit) / Level (stop) / Deep (inherit)
    // /root/Map (inherit)   / Enemy (inherit)
    void SetUp() override {
        // The base fixture goes first, as the nodes below are added under its root().
        Headless::SetUp();
        global = root()->add_new<Ticker>("Global");
        global->set_pause_mode(Node::PAUSE_MODE_PROCESS);
        menu = global->add_new<Ticker>("Menu");
        level = global->add_new<Ticker>("Level");
        level->set_pause_mode(Node::PAUSE_MODE_STOP);
        deep = level->add_new<Ticker>("Deep");
        map = root()->add_new<Ticker>("Map");
        enemy = map->add_new<Ticker>("Enemy");
    }

public:
    // Public because the case table names these as &Pause::global and so on. A test body is a
    // class derived from Pause and could not form such pointers to protected members.
    Ticker *global, *menu, *level, *deep, *map, *enemy;
};

TEST_F(Pause, OnlyProcessSubtreesRun) {
    struct Case {
        // A pointer to a member, resolved with this->*c.node, so a table row can name a node of
        // the fixture.
        Ticker* Pause::*node;
        const char* name;
        bool runs_when_paused;
    };
    const std::vector<Case> cases = {
        {&Pause::global, "Global", true}, {&Pause::menu, "Menu", true},   {&Pause::level, "Level", false},
        {&Pause::deep, "Deep", false},    {&Pause::map, "Map", false},     {&Pause::enemy, "Enemy", false},
    };
    tree().set_pause(true);
    run_frames(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ticker* t = this->*c.node;
        EXPECT_EQ(t->can_process(), c.runs_when_paused);
        // Each frame makes one idle and one physics call, so ten paused frames give 10 where the
        // mode resolves to process and 0 elsewhere.
        EXPECT_EQ(t->processed, c.runs_when_paused ? 10 : 0);
        EXPECT_EQ(t->physics, c.runs_when_paused ? 10 : 0);
    }
    tree().set_pause(false);
    run_frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One more frame gives 10 + 1 or 0 + 1: the skipped frames are not made up afterwards.
        EXPECT_EQ((this->*c.node)->processed, c.runs_when_paused ? 11 : 1);
    }
}

TEST_F(Pause, ModeChangedWhilePausedTakesEffectNextFrame) {
    tree().set_pause(true);
    run_frames(1);
    map->set_pause_mode(Node::PAUSE_MODE_PROCESS);
    run_frames(1);
    // The first paused frame added nothing, so the single count comes from the frame after the
    // change.
    EXPECT_EQ(map->processed, 1);
    EXPECT_EQ(enemy->processed, 1);  // inherits from its parent
}

TEST_F(Pause, TimersAdvanceOnlyWhereTheTreeRuns) {
    // The last two arguments make the timer one-shot and start it by itself. This one hangs under
    // menu, which runs during the pause, and the next under enemy, which does not.
    auto* ui_timer = menu->add_new<Timer>("UI", 0.5, true, true);
    auto* map_timer = enemy->add_new<Timer>("Reload", 0.5, true, true);
    int ui_fired = 0, map_fired = 0;
    ui_timer->signal_timeout.connect([&] { ++ui_fired; });
    map_timer->signal_timeout.connect([&] { ++map_fired; });

    // Tree timers: the default runs on through the pause, the other waits.
    int always_fired = 0, paused_fired = 0;
    tree().create_timer(0.5)->signal_timeout.connect([&] { ++always_fired; });
    tree().create_timer(0.5, false)->signal_timeout.connect([&] { ++paused_fired; });

    tree().set_pause(true);
    // Thirty frames of 1/60 s are exactly the 0.5 s the timers wait for.
    run_frames(30);
    EXPECT_EQ(ui_fired, 1);
    EXPECT_EQ(map_fired, 0);
    EXPECT_EQ(always_fired, 1);
    EXPECT_EQ(paused_fired, 0);
    // A timer in a halted subtree loses no time: its full 0.5 s is still left.
    EXPECT_NEAR(map_timer->get_time_left(), 0.5, 1e-9);

    tree().set_pause(false);
    run_frames(30);
    EXPECT_EQ(map_fired, 1);
    EXPECT_EQ(paused_fired, 1);
    EXPECT_EQ(ui_fired, 1);  // one-shot
}

TEST_F(Pause, RepeatingTimerKeepsItsPhaseAndCountsGameTime) {
    auto* t = map->add_new<Timer>("Tick", 0.25, false, true);
    int fired = 0;
    t->signal_timeout.connect([&] { ++fired; });
    run_frames(60);
    // Sixty frames are 1 s of game time, which holds four periods of 0.25 s. At half speed the
    // next sixty are worth 0.5 s and add two more.
    EXPECT_EQ(fired, 4);
    tree().set_time_scale(0.5);
    run_frames(60);
    EXPECT_EQ(fired, 6);  // half speed: half as many
    t->stop();
    run_frames(60);
    EXPECT_EQ(fired, 6);
    EXPECT_TRUE(t->is_stopped());
}

TEST_F(Pause, ARealTimeTimerIgnoresTheTimeScaleInBothModes) {
    tree().set_time_scale(0.2);
    for (Timer::ProcessMode mode : {Timer::TIMER_PROCESS_IDLE, Timer::TIMER_PROCESS_PHYSICS}) {
        SCOPED_TRACE(int(mode));
        auto* real = map->add_new<Timer>("Real", 0.5, true);
        auto* scaled = map->add_new<Timer>("Scaled", 0.5, true);
        for (Timer* t : {real, scaled}) {
            // The mode is chosen before start(), so the whole countdown runs in one kind of step.
            t->process_mode = mode;
            t->start();
        }
        real->ignore_time_scale = true;
        // 31 frames are about 0.52 s of real time, past the 0.5 s wait. At scale 0.2 the other
        // timer has counted only about 0.10 s.
        run_frames(31);
        EXPECT_TRUE(real->is_stopped());
        EXPECT_FALSE(scaled->is_stopped());
        // Both are freed and a frame is run, so the second mode begins with new timers.
        real->queue_free();
        scaled->queue_free();
        run_frames(1);
    }
}

TEST_F(Pause, PhysicsTimerTicksInPhysicsSteps) {
    auto* t = map->add_new<Timer>("Step", 0.1, true);
    t->process_mode = Timer::TIMER_PROCESS_PHYSICS;
    t->start();
    bool fired = false;
    t->signal_timeout.connect([&] {
        fired = true;
        // Checked inside the handler, since the physics flag matters at the moment of firing. The
        // flag "fired" proves that the handler ran at all.
        EXPECT_TRUE(tree().is_in_physics_frame());
    });
    // Six physics steps of 1/60 s make up the 0.1 s.
    run_frames(6);
    EXPECT_TRUE(fired);
}

}  // namespace
