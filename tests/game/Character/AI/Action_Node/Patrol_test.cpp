// The walking patrol in the rat's real tree: its phases and their timers
// traced frame by frame, one row a setting.
#include "engine/core/Rng.h"
#include "game/Character/AI/Action_Node/Patrol.h"
#include "tests/game/Character/AI/Tree_Fixture.h"

#include <vector>

namespace ff::game::test {
namespace {

using H = Character_basics::Dir_H_Map;

// A phase the patrol entered and the time its timer was given.
struct Phase {
    // The state as it stood after the frame had run, so it is the phase just entered and not the
    // one being left.
    Patrol::Patrol_States state;
    // Read from the timer's wait_time, which is the full length given to the phase and not what is
    // left of it.
    double seconds;
};

// Walks one rat through its patrol. patroller must come first: it fills rat_, patrol_ and timer_,
// which trace and the tests then read without a null check.
class PatrolTest : public TreeTest {
protected:
    // The rat at x with its patrol set by `setup`, the player far on the other side.
    Patrol* patroller(double x, const std::function<void(Patrol*, Character_Enemy*)>& setup) {
        // The player goes to the far side of x 0: a rat at 300 gets him at -1500, one at -1985
        // gets him at 1500.
        player_->set_global_position({x < 0 ? 1500.0 : -1500.0, FLOOR_Y});
        // The settings are written before the rat enters the room, so even the first phase runs
        // under them.
        rat_ = rat_by_hand(x, [&](Character_Enemy* r) {
            r->Always_Activated = true;
            setup(r->get_node_as<Patrol>("AI/Selector/Patrol"), r);
        });
        patrol_ = rat_->get_node_as<Patrol>("AI/Selector/Patrol");
        // This rat does not come from watched_rat, so its tick counter is connected here; without
        // it run_ticks would wait for a count that never moves.
        rat_->AI->Process_Timer->signal_timeout.connect([this] { ++ticks_; });
        timer_ = patrol_->get_node_as<Timer>("Timer");
        return patrol_;
    }
    // Every phase entered within `frames`, with its timer's time; none
    // for a turn, which passes within its tick.
    std::vector<Phase> trace(int frames) {
        // Samples the node once a frame. A phase is noted when the patrol has just gained the slot
        // or its state differs from the last frame's, so two phases of the same state seen back to
        // back give one entry.
        std::vector<Phase> phases;
        bool held = false;
        // This starting value decides nothing: while held is false the first frame in the slot is
        // noted whatever the state, and last is overwritten in the same pass that sets held.
        Patrol::Patrol_States last = Patrol::Turn;
        for (int i = 0; i < frames; ++i) {
            run_frames(1);
            const bool holds = rat_->AI->Running_Node == patrol_->get_instance_id();
            if (holds && (!held || patrol_->Patrol_State != last)) phases.push_back({patrol_->Patrol_State, timer_->wait_time});
            held = holds;
            last = patrol_->Patrol_State;
        }
        return phases;
    }
public:
    // Public because the rows' checks reach the fixture through a plain PatrolTest pointer, which
    // gives a derived test no access to protected members.
    bool in_patrol() const { return rat_->in_Patrol; }

protected:
    Patrol* patrol_ = nullptr;
    Timer* timer_ = nullptr;
};

// Runs a fresh rat for each row: setup changes the node or the rat before it enters, trace
// collects eight seconds of phases, and check judges them.
TEST_F(PatrolTest, EachSettingShapesTheWalkAndTheRest) {
    struct Row {
        const char* name;
        double x;
        std::function<void(Patrol*, Character_Enemy*)> setup;
        std::function<void(PatrolTest*, const std::vector<Phase>&)> check;
    };
    const Row rows[] = {
        {"the first walk lasts 0.2 s", 300, [](Patrol*, Character_Enemy*) {},
         [](PatrolTest* t, const std::vector<Phase>& phases) {
             // phases[0] is read next, so an empty trace has to end this check here.
             ASSERT_FALSE(phases.empty());
             EXPECT_EQ(phases[0].state, Patrol::Walk);
             EXPECT_DOUBLE_EQ(phases[0].seconds, Patrol::FIRST_WALK);
             EXPECT_TRUE(t->in_patrol());
         }},
        {"fixed rests are exactly Rest_Time", 300,
         [](Patrol* p, Character_Enemy*) {
             p->Random_Rest_Time = false;
             p->Rest_Time = 0.1;
         },
         [](PatrolTest*, const std::vector<Phase>& phases) {
             int rests = 0;
             for (const Phase& p : phases)
                 if (p.state == Patrol::Rest) {
                     ++rests;
                     EXPECT_DOUBLE_EQ(p.seconds, 0.1);
                 }
             // A lower bound on the count, since the comparison inside the loop would also pass
             // with no rest at all.
             EXPECT_GE(rests, 4);
         }},
        {"walks lie within half a second of Patrol_Time, never under 0.1 s", 300,
         [](Patrol* p, Character_Enemy*) { p->Patrol_Time = 0.3; },
         [](PatrolTest*, const std::vector<Phase>& phases) {
             int walks = 0;
             // Starts at the second phase because the first walk has its own fixed time. For the
             // others a Patrol_Time of 0.3 gives 0.3 - 0.5 = -0.2, which the floor raises to 0.1,
             // up to 0.3 + 0.5 = 0.8.
             for (size_t i = 1; i < phases.size(); ++i)
                 if (phases[i].state == Patrol::Walk) {
                     ++walks;
                     EXPECT_GE(phases[i].seconds, 0.1);
                     EXPECT_LE(phases[i].seconds, 0.8);
                 }
             EXPECT_GE(walks, 1);
         }},
        {"a crowded rat never rests", 300, [](Patrol*, Character_Enemy* r) { r->Overlaps_Number = 2; },
         [](PatrolTest*, const std::vector<Phase>& phases) {
             // Three phases show the patrol kept going; a rat that did nothing would also never
             // rest.
             EXPECT_GE(phases.size(), 3u);
             for (const Phase& p : phases) EXPECT_NE(p.state, Patrol::Rest);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Seeded afresh for each row, so a row's draws do not depend on how many the rows before
        // it used.
        Rng::global().seed(11);
        patroller(row.x, row.setup);
        // 480 frames are 8 s, or about 160 ticks of the tree.
        const auto phases = trace(8 * 60);
        row.check(this, phases);
        // The freed rat is gone once the next frame has run, so the following row's rat has the
        // room to itself.
        rat_->queue_free();
        run_frames(1);
    }
}

TEST_F(PatrolTest, SeededWalkTimesOfPointThreeSecondsSpanPointOneToPointEight) {
    patroller(300, [](Patrol* p, Character_Enemy*) { p->Patrol_Time = 0.3; });
    // Seeded after the rat is in place, so draws made while it entered cannot shift the 300 that
    // are measured.
    Rng::global().seed(3);
    // Both start beyond the opposite end of the 0.1 to 0.8 range, so the first draw replaces each
    // of them.
    double lo = 1, hi = 0;
    for (int i = 0; i < 300; ++i) {
        const double t = patrol_->walk_time();
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    EXPECT_GE(lo, 0.1);
    // The two strict checks prove the range is really filled: times between 0.2 and 0.7 would
    // satisfy the outer bounds but fail here.
    EXPECT_LT(lo, 0.15);
    EXPECT_LE(hi, 0.8);
    EXPECT_GT(hi, 0.75);
}

// Facing the floor's left end from just inside it: no step over.
TEST_F(PatrolTest, AtACliffEdgeItStopsDeadWithItsSpeedZeroed) {
    struct Row {
        double x;
        bool edge;
    };
    // The second row is the control: the same steps away from the edge must leave the rat walking.
    for (Row row : {Row{-1985, true}, Row{-1900, false}}) {
        SCOPED_TRACE(row.x);
        patroller(row.x, [](Patrol*, Character_Enemy*) {});
        // The toes' ray turns with the first facing and reads a step later.
        run_frames(3);
        // A leftward speed is put in by hand, so the zero after the tick comes from the stop at
        // the edge and not from a rat that was already still.
        rat_->Velocity.x = -40;
        run_ticks(1);
        if (row.edge) {
            EXPECT_DOUBLE_EQ(rat_->Velocity.x, 0);
        }
        // Taken after the tick that stops it, so the ten frames that follow, about three ticks,
        // are measured from the stop.
        const double x = rat_->get_global_position().x;
        for (int i = 0; i < 10; ++i) {
            run_frames(1);
            if (row.edge) {
                ASSERT_TRUE(rat_->is_on_Cliff) << i;
                ASSERT_EQ(rat_->Move_Dir_H, H::Stay);
            }
        }
        if (row.edge) {
            EXPECT_NEAR(rat_->get_global_position().x, x, 0.01);
        } else {
            EXPECT_LT(rat_->get_global_position().x, x - 1);
        }
        rat_->queue_free();
        run_frames(1);
    }
}

TEST_F(PatrolTest, InPatrolLastsWhileItHoldsTheSlotAndItsQuitClearsIt) {
    patroller(300, [](Patrol*, Character_Enemy*) {});
    run_frames(10);
    ASSERT_TRUE(rat_->in_Patrol);
    rat_->get_dizzy(1);
    // A tick comes every three frames, so four are enough for the dizzy reaction to take the slot
    // and make the patrol quit.
    run_frames(4);
    EXPECT_FALSE(rat_->in_Patrol);
    EXPECT_TRUE(timer_->is_stopped());
}

}  // namespace
}  // namespace ff::game::test
