// The behaviour-tree runtime: the tick over the root's children, the
// composites, the running slot, deactivation and the online client.
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/AI/Character_AI/AI_Node_Basic.h"
#include "game/Character/AI/Logic_Node/Parallel.h"
#include "game/Character/AI/Logic_Node/Selector.h"
#include "game/Character/AI/Logic_Node/Sequences.h"
#include "tests/game/Character/Chick_Fixture.h"

namespace ff::game::test {

namespace {
// A leaf that answers what it is told, counts its ticks and quits, and may
// take the slot.
class Probe : public AI_Node_Basic {
public:
    Probe(States answer, bool takes) : answer_(answer), takes_(takes) {}
    States process() override {
        ++ticks;
        if (takes_) take_slot();
        return answer_;
    }
    void quit() override { ++quits; }
    int ticks = 0;
    int quits = 0;

private:
    States answer_;
    bool takes_;
};
}  // namespace

class AITest : public ChickTest {
protected:
    AI* root(Node* parent) { return parent->add_new<AI>("AI"); }
    Probe* probe(Node* parent, AI_Node_Basic::States s, bool takes = false) {
        auto* p = new Probe(s, takes);
        parent->add_child(p);
        return p;
    }
};

TEST_F(AITest, CompositesTickTheirChildrenAsSpecified) {
    using S = AI_Node_Basic;
    const struct {
        const char* what;
        std::function<AI_Node_Basic*(Node*)> make;
        std::vector<S::States> children;
        S::States result;
        std::vector<int> ticked;
    } rows[] = {
        {"parallel", [](Node* p) { return p->add_new<Parallel>("P"); }, {S::Failure, S::Running, S::Success}, S::Running, {1, 1, 1}},
        {"parallel all fail", [](Node* p) { return p->add_new<Parallel>("P"); }, {S::Failure, S::Failure}, S::Failure, {1, 1}},
        {"selector", [](Node* p) { return p->add_new<Selector>("S"); }, {S::Failure, S::Success, S::Running}, S::Success, {1, 1, 0}},
        {"sequences", [](Node* p) { return p->add_new<Sequences>("Q"); }, {S::Success, S::Running, S::Success}, S::Running, {1, 1, 0}},
        {"sequences all succeed", [](Node* p) { return p->add_new<Sequences>("Q"); }, {S::Success, S::Success}, S::Success, {1, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        AI_Node_Basic* composite = row.make(room_);
        std::vector<Probe*> probes;
        for (S::States s : row.children) probes.push_back(probe(composite, s));
        EXPECT_EQ(composite->tick(), row.result);
        for (size_t i = 0; i < probes.size(); ++i) EXPECT_EQ(probes[i]->ticks, row.ticked[i]);
    }
}

TEST_F(AITest, TakingTheSlotQuitsTheHolderButNeverItself) {
    AI* ai = root(room_);
    Probe* first = probe(ai, AI_Node_Basic::Failure, true);
    Probe* second = probe(ai, AI_Node_Basic::Running, true);
    ai->activate();
    ai->tick();
    // The first child held the slot from the start: taking it quits nobody.
    EXPECT_EQ(first->quits, 1);
    EXPECT_EQ(second->quits, 0);
    EXPECT_EQ(ai->Running_Node, second->get_instance_id());
    ai->tick();
    EXPECT_EQ(first->quits, 2);
    EXPECT_EQ(second->quits, 1);
}

TEST_F(AITest, ADeactivatedTreeResumesWithTheSameSlotHolder) {
    Character_Chick* chick = settled_chick("A", 300);
    join(chick);
    run_frames(6);
    const ObjectId holder = chick->AI->Running_Node;
    ASSERT_FALSE(holder.is_null());
    chick->AI->deactivate();
    run_frames(12);
    EXPECT_FALSE(chick->AI->is_active());
    chick->AI->activate();
    run_frames(6);
    EXPECT_TRUE(chick->AI->is_active());
    EXPECT_EQ(chick->AI->Running_Node, holder);
    EXPECT_TRUE(chick->isFollow);
}

TEST_F(AITest, ADisabledRootNeverBindsNorTicks) {
    AI* ai = root(room_);
    Probe* leaf = probe(ai, AI_Node_Basic::Running);
    ai->Disabled = true;
    ai->activate();
    run_frames(10);
    EXPECT_FALSE(ai->has_Initialized);
    EXPECT_FALSE(ai->is_active());
    EXPECT_EQ(leaf->ticks, 0);
}

TEST_F(AITest, TheTreeTicksTwentyTimesASecond) {
    AI* ai = root(room_);
    Probe* leaf = probe(ai, AI_Node_Basic::Running);
    ai->activate();
    run_frames(60);
    EXPECT_NEAR(leaf->ticks, 20, 1);
}

}  // namespace ff::game::test
