// The boss's skill nodes on the boss of the real scene, one table: when the
// radio call comes, when the stage change begins and what it holds back,
// and when the flag is planted.
#include "game/Character/AI/Action_Node/Call_Paratrooper.h"
#include "game/Character/AI/Action_Node/Enter_Stage_2.h"
#include "game/Character/AI/Action_Node/Legion_Flag_Inspire.h"
#include "tests/game/Character/Enemy/GreyWolf_Jack_Fixture.h"

namespace ff::game::test {
namespace {

using S = AI_Node_Basic::States;

// Counts the ticks that reach it, and fails.
class Tick_Counter : public AI_Node_Basic {
    FF_CLASS(Tick_Counter, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}
    int Count = 0;
    // It fails so that it doesn't hold up the root: the nodes after it are still reached, and the
    // count shows whether the root got this far.
    States process() override {
        ++Count;
        return Failure;
    }
};
FF_IMPLEMENT_CLASS(Tick_Counter)

// Takes the slot when told to, and counts its quits.
class Slot_Taker : public AI_Node_Basic {
    FF_CLASS(Slot_Taker, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}
    bool Take = false;
    int Quits = 0;
    States process() override {
        // Until it is told to take the slot it fails, which lets the root go on to the next child.
        if (!Take) return Failure;
        // The result isn't needed: whether the slot was just won or already held, the node runs.
        take_slot();
        return Running;
    }
    void quit() override { ++Quits; }
};
FF_IMPLEMENT_CLASS(Slot_Taker)

class BossSkillNodesTest : public BossTest {
public:
    using BossTest::node_for;
};

// The cases are plain function pointers, so their lambdas can capture nothing and get the test and
// the boss as arguments. They are not members of the fixture either, which is why node_for is made
// public above.
struct Case {
    const char* name;
    void (*run)(BossSkillNodesTest& t, GreyWolf_Jack* j);
};

TEST_F(BossSkillNodesTest, TheBossSkillNodesDecideWhen) {
    const Case cases[] = {
        {"a full map at the countdown's end: no call, the next chance 600 ticks later",
         [](BossSkillNodesTest& t, GreyWolf_Jack* j) {
             auto* call = t.node_for<Call_Paratrooper>(j);
             // The map counts as full at exactly MAX_ENEMIES, not only above it.
             Global::get()->CurrentMap_Enemy_Amount = Call_Paratrooper::MAX_ENEMIES;
             // One tick is left, so the next one ends the countdown and has to decide.
             call->Current_Wait_Time = 1;
             EXPECT_EQ(call->tick(), S::Failure);
             EXPECT_FALSE(j->is_Calling_Paratrooper);
             EXPECT_EQ(call->Current_Wait_Time, 600);
             Global::get()->CurrentMap_Enemy_Amount = 0;
             // Ticks 1 to 599 only count down, now on an empty map. The 600th, after the loop,
             // makes the call.
             for (int i = 1; i < 600; ++i) ASSERT_EQ(call->tick(), S::Failure) << i;
             EXPECT_FALSE(j->is_Calling_Paratrooper);
             EXPECT_EQ(call->tick(), S::Running);
             EXPECT_TRUE(j->is_Calling_Paratrooper);
         }},
        {"a call resets the countdown, starts the cooldown and holds while it runs",
         [](BossSkillNodesTest& t, GreyWolf_Jack* j) {
             auto* call = t.node_for<Call_Paratrooper>(j);
             call->Current_Wait_Time = 1;
             EXPECT_EQ(call->tick(), S::Running);
             EXPECT_EQ(call->Current_Wait_Time, 600);
             EXPECT_TRUE(call->in_Cooldown);
             EXPECT_FALSE(call->get_node_as<Timer>("Cooldown_Timer")->is_stopped());
             // Cooling down it fails, though the boss still radios.
             EXPECT_EQ(call->tick(), S::Failure);
             // Cleared by hand in place of the timer. The countdown stands near 600 again, so the
             // Running that follows comes from the call still going on, not from a new one.
             call->in_Cooldown = false;
             EXPECT_EQ(call->tick(), S::Running);
             // The hand-over breaks the call off.
             call->quit();
             EXPECT_FALSE(j->is_Calling_Paratrooper);
         }},
        {"at exactly half health the change begins; one point above it does not",
         [](BossSkillNodesTest& t, GreyWolf_Jack* j) {
             auto* stage = t.node_for<Enter_Stage_2>(j);
             // One point above the threshold comes first: once the change has begun, the same boss
             // could no longer show the case where it doesn't.
             j->Current_Health = j->Health / 2 + 1;
             EXPECT_EQ(stage->tick(), S::Failure);
             EXPECT_EQ(j->Current_Action, GreyWolf_Jack::Actions::Normal);
             j->Current_Health = j->Health / 2;
             EXPECT_EQ(stage->tick(), S::Running);
             EXPECT_EQ(j->Current_Action, GreyWolf_Jack::Actions::Change_Stage);
             EXPECT_FALSE(stage->get_node_as<Timer>("Fall_Down_Timer")->is_stopped());
             EXPECT_EQ(stage->tick(), S::Running);
         }},
        {"the flag runs while inspiring and fails while cooling down",
         [](BossSkillNodesTest& t, GreyWolf_Jack* j) {
             auto* flag = t.node_for<Legion_Flag_Inspire>(j);
             EXPECT_EQ(flag->tick(), S::Running);
             EXPECT_TRUE(j->is_inspiring);
             EXPECT_TRUE(flag->in_Cooldown);
             // The cooldown already runs beside the inspiring, but the inspiring is looked at
             // first. Only after complete_inspire() does the cooldown make the node fail.
             EXPECT_EQ(flag->tick(), S::Running);
             j->complete_inspire();
             EXPECT_EQ(flag->tick(), S::Failure);
             EXPECT_FALSE(j->is_inspiring);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The enemy count is global and outlives a boss, so each case starts from an empty map.
        global().CurrentMap_Enemy_Amount = 0;
        GreyWolf_Jack* j = jack();
        ASSERT_NE(j, nullptr);
        c.run(*this, j);
        j->queue_free();
        run_frames(1);
    }
}

// The call sits in the slot without quitting the holder; the next taker's hand-over ends the call.
TEST_F(BossSkillNodesTest, TheCallTakesTheSlotQuietlyAndALaterTakerEndsIt) {
    GreyWolf_Jack* j = jack();
    ASSERT_NE(j, nullptr);
    auto* root = j->add_new<game::AI>("Test_AI");
    // Hung first, the taker holds the slot once the root is activated. It is also ticked before
    // the call, which the second half needs.
    auto* taker = hang_node<Slot_Taker>(root, "Slot_Taker");
    auto* call = hang_node<Call_Paratrooper>(root, "Call_Paratrooper");
    // Activation binds the nodes and hands out the slot; deactivation then stops the timer, so
    // that only the direct tick() calls below move the tree.
    root->activate();
    root->deactivate();
    call->Current_Wait_Time = 1;
    root->tick();
    EXPECT_TRUE(j->is_Calling_Paratrooper);
    EXPECT_EQ(root->Running_Node, call->get_instance_id());
    // The holder changed, yet the taker was not told: the call sets itself into the slot without
    // the usual quit.
    EXPECT_EQ(taker->Quits, 0);
    taker->Take = true;
    // The taker is reached first and takes the slot the usual way, so the call node gets its
    // quit() and ends the radio call.
    root->tick();
    EXPECT_EQ(root->Running_Node, taker->get_instance_id());
    EXPECT_FALSE(j->is_Calling_Paratrooper);
}

// In the real tree: while the boss changes, nothing behind the change ticks;
// changed, the node fails on every tick and the rest ticks again.
TEST_F(BossSkillNodesTest, TheChangeHoldsTheNodesBehindItThenFailsForGood) {
    Tick_Counter* behind = nullptr;
    GreyWolf_Jack* j = jack([&](GreyWolf_Jack* boss) {
        Node* root = boss->get_node_or_null("GreyWolf_Jack_AI");
        Node* stage = root->get_node_or_null("Enter_Stage_2");
        behind = hang_node<Tick_Counter>(root, "Tick_Counter");
        // Right behind the stage node, the counter is the first to go without ticks while that
        // node runs.
        root->move_child(behind, stage->get_index() + 1);
    });
    ASSERT_NE(j, nullptr);
    j->AI->Process_Timer->signal_timeout.connect([this] { ++ticks_; });
    run_ticks(3);
    // The counter must be reached before the change. Otherwise its standing still later would
    // prove nothing.
    ASSERT_GT(behind->Count, 0);
    j->Current_Health = j->Health / 2;
    run_ticks(1);
    ASSERT_EQ(j->Current_Action, GreyWolf_Jack::Actions::Change_Stage);
    const int held = behind->Count;
    // The change gets up to 240 frames, which is four seconds or 80 ticks.
    ASSERT_TRUE(run_until([j] { return j->in_Stage_Two; }, 4 * 60));
    EXPECT_EQ(behind->Count, held);
    auto* stage = j->get_node_as<Enter_Stage_2>("GreyWolf_Jack_AI/Enter_Stage_2");
    // Five ticks in a row show that the node does not start the change again, although the health
    // is still at half.
    for (int i = 0; i < 5; ++i) {
        run_ticks(1);
        EXPECT_EQ(stage->State, S::Failure);
    }
    EXPECT_GT(behind->Count, held);
}

}  // namespace
}  // namespace ff::game::test
