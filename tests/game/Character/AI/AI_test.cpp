// The behaviour-tree runtime: the tick over the root's children, the
// composites, the running slot, deactivation and the online client.
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Character/AI/Character_AI/AI_Node_Basic.h"
#include "game/Character/AI/Logic_Node/Parallel.h"
#include "game/Character/AI/Logic_Node/Selector.h"
#include "game/Character/AI/Logic_Node/Selector_Random.h"
#include "game/Character/AI/Logic_Node/Selector_on_Finish.h"
#include "game/Character/AI/Logic_Node/Sequences.h"
#include "engine/core/Rng.h"
#include "engine/scene/SceneTree.h"
#include "game/Character/AI/Action_Node/Airdrop.h"
#include "game/Character/AI/Action_Node/Discover.h"
#include "game/Character/AI/Action_Node/Dizzy.h"
#include "game/Character/AI/Action_Node/IF_Follow.h"
#include "game/Character/AI/Action_Node/Move_Follow.h"
#include "game/Character/Character_Enemy.h"
#include "game/Maps/Global.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/Network/NetWorkManager.h"
#include "tests/game/Character/Chick_Fixture.h"

namespace ff::game::test {

namespace {
// A leaf that answers a set sequence (the last answer repeats), counts its
// ticks, initialisations and quits, may take the slot, and writes what it
// does into a journal that outlives it. It passes the tree down like a parent.
class Probe : public AI_Node_Basic {
public:
    // The list must hold at least one answer: process() clamps its index to size() - 1, which
    // wraps round for an empty vector. Without a journal the probe only counts.
    Probe(std::vector<States> answers, bool takes, std::vector<String>* journal = nullptr)
        : answers_(std::move(answers)), takes_(takes), journal_(journal) {}
    Probe(States answer, bool takes) : Probe(std::vector<States>{answer}, takes) {}
    States process() override {
        ++ticks;
        // take_slot() is asked on each tick, but "enter" is noted only when it reports a real
        // hand-over. A probe that already holds the slot gets false and writes nothing.
        if (takes_ && take_slot()) note("enter ");
        // ticks was raised above, so the first tick reads index 0. With two answers the third tick
        // reads min(2, 1) = 1, the last one again.
        return answers_[std::min<size_t>(ticks - 1, answers_.size() - 1)];
    }
    void initialize() override {
        ++initializes;
        note("init ");
        // The probe notes itself before it passes the tree down, so the journal shows a parent
        // ahead of its children.
        pass_down();
    }
    void quit() override {
        ++quits;
        note("quit ");
    }
    int ticks = 0;
    int initializes = 0;
    int quits = 0;

private:
    // The name is read at the moment of the event, so a probe has to be named before the tree is
    // activated for its "init" entry to be recognisable.
    void note(const char* what) {
        if (journal_) journal_->push_back(what + get_name());
    }
    std::vector<States> answers_;
    bool takes_;
    std::vector<String>* journal_;
};

// A tick is three physics frames at any time scale: 60 frames at scale 1.
constexpr int TICKS_IN_SIXTY_FRAMES = 20;
// At scale 0.2 sixty frames count as 60 × 0.2 = 12 scaled frames, and 12 / 3 = 4 ticks.
constexpr int TICKS_IN_SIXTY_FRAMES_OF_BULLET_TIME = 4;
}  // namespace

class AITest : public ChickTest {
protected:
    // The parent matters: on activation the root binds it as its Character, so a root hung in the
    // room has the room itself for a character.
    AI* root(Node* parent) { return parent->add_new<AI>("AI"); }
    // For tests that look only at counters: this probe has no name of its own and no journal. It
    // answers the same state on every tick.
    Probe* probe(Node* parent, AI_Node_Basic::States s, bool takes = false) {
        auto* p = new Probe(s, takes);
        parent->add_child(p);
        return p;
    }
    // For tests that compare the order of events across nodes: all probes made here write into the
    // one journal_ of the fixture.
    Probe* probe(Node* parent, const String& name, std::vector<AI_Node_Basic::States> answers, bool takes = false) {
        auto* p = new Probe(std::move(answers), takes, &journal_);
        p->set_name(name);
        parent->add_child(p);
        return p;
    }
    // An enemy standing in the room whose tree is `grow`n before it enters.
    Character_Enemy* enemy_with_tree(const std::function<void(AI*)>& grow) {
        auto* enemy = Character_Enemy::build_into(new Character_Enemy(), "Rat");
        enemy->set_position({300, FLOOR_Y});
        // The root is already a child of the enemy when `grow` gets it, so `grow` can reach the
        // enemy through get_parent() and set it up before it enters the room.
        grow(enemy->add_new<AI>("AI"));
        room_->add_child(enemy);
        return enemy;
    }
    // One list for all named probes of a test, in the order things happened. Tests clear it just
    // before the step they look at, which drops the entries left by activation.
    std::vector<String> journal_;
};

TEST_F(AITest, CompositesTickTheirChildrenAsSpecified) {
    using S = AI_Node_Basic;
    // One row is one tick of a fresh composite. In "on finish to the first runner" the current
    // child succeeds, the others are then tried in order, and the fourth answers Running, so the
    // fifth is not reached: {1, 1, 1, 1, 0}. A lone random child that succeeds has no other to
    // hand over to, so that row ends in Failure.
    const struct {
        const char* what;
        std::function<AI_Node_Basic*(Node*)> make;
        std::vector<S::States> children;
        S::States result;
        // Expected ticks for each child, in child order. It needs as many entries as `children`,
        // because the check below walks both with one index.
        std::vector<int> ticked;
        // What the composite held from its last tick.
        S::States last = S::Success;
    } rows[] = {
        {"parallel", [](Node* p) { return p->add_new<Parallel>("P"); }, {S::Failure, S::Running, S::Success}, S::Running, {1, 1, 1}},
        {"parallel all fail", [](Node* p) { return p->add_new<Parallel>("P"); }, {S::Failure, S::Failure}, S::Failure, {1, 1}},
        {"selector", [](Node* p) { return p->add_new<Selector>("S"); }, {S::Failure, S::Success, S::Running}, S::Success, {1, 1, 0}},
        {"sequences", [](Node* p) { return p->add_new<Sequences>("Q"); }, {S::Success, S::Running, S::Success}, S::Running, {1, 1, 0}},
        {"sequences all succeed", [](Node* p) { return p->add_new<Sequences>("Q"); }, {S::Success, S::Success}, S::Success, {1, 1}},
        {"parallel none", [](Node* p) { return p->add_new<Parallel>("P"); }, {}, S::Failure, {}, S::Running},
        {"selector none keeps its last", [](Node* p) { return p->add_new<Selector>("S"); }, {}, S::Running, {}, S::Running},
        {"sequences none keeps its last", [](Node* p) { return p->add_new<Sequences>("Q"); }, {}, S::Failure, {}, S::Failure},
        {"random current runs", [](Node* p) { return p->add_new<Selector_Random>("R"); }, {S::Running, S::Success}, S::Running, {1, 0}},
        {"random alone succeeds", [](Node* p) { return p->add_new<Selector_Random>("R"); }, {S::Success}, S::Failure, {1}},
        {"random all fail", [](Node* p) { return p->add_new<Selector_Random>("R"); }, {S::Failure, S::Failure, S::Failure}, S::Failure, {1, 1, 1}},
        {"random none", [](Node* p) { return p->add_new<Selector_Random>("R"); }, {}, S::Failure, {}, S::Running},
        {"on finish current runs", [](Node* p) { return p->add_new<Selector_on_Finish>("F"); }, {S::Running, S::Success}, S::Running, {1, 0}},
        {"on finish to the first runner", [](Node* p) { return p->add_new<Selector_on_Finish>("F"); },
         {S::Success, S::Failure, S::Success, S::Running, S::Success}, S::Running, {1, 1, 1, 1, 0}},
        {"on finish none runs", [](Node* p) { return p->add_new<Selector_on_Finish>("F"); }, {S::Failure, S::Success, S::Failure}, S::Failure, {1, 1, 1}},
        {"on finish single", [](Node* p) { return p->add_new<Selector_on_Finish>("F"); }, {S::Success}, S::Success, {1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        AI_Node_Basic* composite = row.make(room_);
        // Childless selectors and sequences give back the state they already hold, so the state is
        // set before the tick. The childless parallel and random rows start at Running to show
        // that they do overwrite it with Failure.
        composite->State = row.last;
        std::vector<Probe*> probes;
        for (S::States s : row.children) probes.push_back(probe(composite, s));
        // The composite is ticked directly, without a root or a timer, so exactly one tick lies
        // behind the counts checked below.
        EXPECT_EQ(composite->tick(), row.result);
        EXPECT_EQ(composite->State, row.result);
        for (size_t i = 0; i < probes.size(); ++i) EXPECT_EQ(probes[i]->ticks, row.ticked[i]);
    }
}

// Both probes ask for the slot on each tick, and the first fails so that the second is reached.
// Tick one: first keeps its slot, second takes it, first has 1 quit. Tick two: first takes it
// back, second has 1 quit, then second takes it again and first has 2.
TEST_F(AITest, TakingTheSlotQuitsTheHolderButNeverItself) {
    AI* ai = root(room_);
    Probe* first = probe(ai, AI_Node_Basic::Failure, true);
    Probe* second = probe(ai, AI_Node_Basic::Running, true);
    ai->activate();
    ai->tick();
    // The first child held the slot from the start: taking it quits nobody.
    EXPECT_EQ(first->quits, 1);
    EXPECT_EQ(second->quits, 0);
    // The slot is kept as an instance id, not as a pointer, and belongs to the last node that took
    // it in the tick.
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
    // Without a holder here the comparison after the pause would also pass for two null ids and
    // prove nothing.
    ASSERT_FALSE(holder.is_null());
    chick->AI->deactivate();
    // Twelve frames are worth four ticks, long enough for a tree that was still running to show
    // itself.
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
    // The flag has to be set before activate(), which looks at it: a disabled root skips both the
    // binding of its nodes and the start of its ticks.
    ai->Disabled = true;
    ai->activate();
    // An enabled root would tick three times in these ten frames.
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
    // One tick of tolerance leaves room for where the first frame falls in the three-frame period;
    // the tests with TICKS_IN_SIXTY_FRAMES ask for the exact count.
    EXPECT_NEAR(leaf->ticks, 20, 1);
}

TEST_F(AITest, ASucceedingRandomCurrentHandsOverToOneOtherChildInTheSameTick) {
    // The seed makes the draw repeatable, but the test accepts whichever child is drawn and finds
    // it by its tick count.
    Rng::global().seed(7);
    auto* random = room_->add_new<Selector_Random>("R");
    Probe* current = probe(random, "A", {AI_Node_Basic::Success});
    std::vector<Probe*> others;
    for (const char* name : {"B", "C", "D"}) others.push_back(probe(random, name, {AI_Node_Basic::Running}));
    // The current child succeeds, so its own answer is dropped and the result is that of the child
    // drawn after it, within this one tick.
    EXPECT_EQ(random->tick(), AI_Node_Basic::Running);
    EXPECT_EQ(current->ticks, 1);
    // Stays -1 when no child ticked exactly once, and the assertion stops the test before it is
    // used as an index.
    int picked = -1;
    for (int i = 0; i < 3; ++i)
        if (others[i]->ticks == 1) picked = i;
    ASSERT_NE(picked, -1);
    EXPECT_EQ(others[0]->ticks + others[1]->ticks + others[2]->ticks, 1);
    // The one picked is now current: the next tick goes to it alone.
    EXPECT_EQ(random->tick(), AI_Node_Basic::Running);
    EXPECT_EQ(current->ticks, 1);
    EXPECT_EQ(others[picked]->ticks, 2);
    // Together with the 2 ticks of the picked child, a sum of 2 means that the other two were not
    // touched by either tick.
    EXPECT_EQ(others[0]->ticks + others[1]->ticks + others[2]->ticks, 2);
}

TEST_F(AITest, TheChildThatBeginsToRunBecomesCurrentOfSelectorOnFinish) {
    auto* chain = room_->add_new<Selector_on_Finish>("F");
    Probe* first = probe(chain, "A", {AI_Node_Basic::Success});
    // B answers one state for each tick it gets: it begins to run on the chain's first tick, goes
    // on in the second and finishes in the third.
    Probe* second = probe(chain, "B", {AI_Node_Basic::Running, AI_Node_Basic::Running, AI_Node_Basic::Success});
    Probe* third = probe(chain, "C", {AI_Node_Basic::Failure});
    EXPECT_EQ(chain->tick(), AI_Node_Basic::Running);
    EXPECT_EQ(chain->tick(), AI_Node_Basic::Running);
    // A keeps its single tick after two ticks of the chain: B became current when it answered
    // Running, and a running current child is ticked alone.
    EXPECT_EQ(first->ticks, 1);
    EXPECT_EQ(second->ticks, 2);
    EXPECT_EQ(third->ticks, 0);
    // B finishes: every other child once, in order, none runs, the last result stands.
    EXPECT_EQ(chain->tick(), AI_Node_Basic::Failure);
    EXPECT_EQ(first->ticks, 2);
    EXPECT_EQ(third->ticks, 1);
}

TEST_F(AITest, TheHolderQuitsOnceBeforeTheTakerEntersAndNoOneQuitsItself) {
    AI* ai = root(room_);
    probe(ai, "A", {AI_Node_Basic::Failure}, true);
    probe(ai, "B", {AI_Node_Basic::Running}, true);
    ai->activate();
    // Drops the "init" entries that activate() wrote, so that only the hand-overs of the next tick
    // are compared.
    journal_.clear();
    ai->tick();
    // A held the slot from the start, so there is no "enter A". B notes its entry after
    // take_slot() returns, and "quit A" stands before it, so the holder is told to quit inside
    // that call.
    EXPECT_EQ(journal_, (std::vector<String>{"quit A", "enter B"}));
    journal_.clear();
    ai->tick();
    EXPECT_EQ(journal_, (std::vector<String>{"quit B", "enter A", "quit A", "enter B"}));
}

TEST_F(AITest, NeitherDeactivationNorAFreedCharacterQuitsTheHolder) {
    // The tree gets a body of its own, so that the whole character can be freed while the room
    // stays.
    auto* body = room_->add_new<Node2D>("Body");
    AI* ai = root(body);
    probe(ai, "A", {AI_Node_Basic::Failure});
    probe(ai, "B", {AI_Node_Basic::Running}, true);
    ai->activate();
    run_frames(6);
    ai->deactivate();
    run_frames(60);
    // The body is only queued here; the frames after it let the deletion happen before the journal
    // is read.
    body->queue_free();
    run_frames(6);
    // Only "quit B" is counted, since an empty journal can't be expected: A held the slot from the
    // start and quits when B first takes it.
    EXPECT_EQ(std::count_if(journal_.begin(), journal_.end(), [](const String& line) { return line == "quit B"; }), 0);
}

TEST_F(AITest, NothingTicksBeforeActivation) {
    AI* ai = root(room_);
    Probe* leaf = probe(ai, "A", {AI_Node_Basic::Running});
    // An active tree would have ticked twenty times in this span.
    run_frames(60);
    EXPECT_EQ(leaf->ticks, 0);
    EXPECT_EQ(leaf->initializes, 0);
    EXPECT_FALSE(ai->has_Initialized);
    // Nor does deactivating a root that never ran.
    ai->deactivate();
    EXPECT_FALSE(ai->is_active());
}

TEST_F(AITest, SixtyFramesGiveTwentyTicksAndTheTreeInitialisesOnceParentsFirst) {
    AI* ai = root(room_);
    Probe* parent = probe(ai, "Parent", {AI_Node_Basic::Running});
    // Child hangs below a probe, not below the root, so its initialisation depends on Parent
    // passing the tree down. The order is depth first: Parent, Child, then Second.
    probe(parent, "Child", {AI_Node_Basic::Running});
    probe(ai, "Second", {AI_Node_Basic::Running});
    ai->activate();
    run_frames(60);
    EXPECT_EQ(parent->ticks, TICKS_IN_SIXTY_FRAMES);
    // A second activation of a root that is already bound must not initialise the nodes again,
    // which would wipe the state they keep.
    ai->activate();
    EXPECT_EQ(parent->initializes, 1);
    EXPECT_EQ(journal_, (std::vector<String>{"init Parent", "init Child", "init Second"}));
    EXPECT_EQ(ai->Character, room_->get_instance_id());
}

TEST_F(AITest, BulletTimeSlowsTheTickLikeEveryTimer) {
    AI* ai = root(room_);
    Probe* leaf = probe(ai, "A", {AI_Node_Basic::Running});
    // Held where bullet time holds it: Global eases the scale toward its Timer_Scale.
    global().Timer_Scale = 0.2;
    tree().set_time_scale(0.2);
    ai->activate();
    run_frames(60);
    EXPECT_EQ(leaf->ticks, TICKS_IN_SIXTY_FRAMES_OF_BULLET_TIME);
}

TEST_F(AITest, ADeactivatedTreeTicksNothingAndResumesItsNodeStates) {
    AI* ai = root(room_);
    Probe* leaf = probe(ai, "A", {AI_Node_Basic::Success, AI_Node_Basic::Running});
    ai->activate();
    // Six frames are two ticks, so the probe has gone through Success and now holds Running, the
    // state that has to survive the pause.
    run_frames(6);
    const int ticks = leaf->ticks;
    ai->deactivate();
    run_frames(60);
    EXPECT_EQ(leaf->ticks, ticks);
    EXPECT_EQ(leaf->State, AI_Node_Basic::Running);
    ai->activate();
    run_frames(60);
    EXPECT_EQ(leaf->ticks, ticks + TICKS_IN_SIXTY_FRAMES);
    EXPECT_EQ(leaf->initializes, 1);
}

TEST_F(AITest, AChickTreeTicksTwentyTimesASecondAndResumesWhereItStood) {
    Probe* outer = nullptr;
    Character_Chick* chick = add_chick("A", 300, [&](Character_Chick* c) {
        auto* ai = dynamic_cast<AI*>(c->get_node_or_null("AI"));
        // A failed assertion leaves only this lambda, not the test. `outer` then stays null, and
        // the check after add_chick() ends the test.
        ASSERT_NE(ai, nullptr);
        outer = new Probe({AI_Node_Basic::Failure}, false, &journal_);
        outer->set_name("Outer");
        ai->add_child(outer);
        // As first child, Outer holds the slot from the start and is ticked ahead of the chick's
        // own nodes, so none of them can keep a tick from it.
        ai->move_child(outer, 0);
        // Inner takes no part in the ticks, because a probe doesn't tick its children. It is there
        // to show that initialisation reaches nested nodes.
        probe(outer, "Inner", {AI_Node_Basic::Failure});
    });
    ASSERT_NE(outer, nullptr);
    // The chick activates its tree when it is ready.
    run_frames(60);
    EXPECT_EQ(outer->ticks, TICKS_IN_SIXTY_FRAMES);
    // The free chick's patrol, last in its tree, takes the slot from the first child.
    EXPECT_EQ(journal_, (std::vector<String>{"init Outer", "init Inner", "quit Outer"}));
    const ObjectId holder = chick->AI->Running_Node;
    chick->AI->deactivate();
    run_frames(60);
    EXPECT_EQ(outer->ticks, TICKS_IN_SIXTY_FRAMES);
    chick->AI->activate();
    run_frames(60);
    EXPECT_EQ(outer->ticks, 2 * TICKS_IN_SIXTY_FRAMES);
    EXPECT_EQ(outer->initializes, 1);
    EXPECT_EQ(chick->AI->Running_Node, holder);
}

TEST_F(AITest, AChickOnAnOnlineClientKeepsItsTreeDisabled) {
    // Both flags are set before the chick is added, so it already finds itself on a client when it
    // enters the room.
    network().In_Online_Game = true;
    network().is_Server = false;
    Character_Chick* chick = add_chick("Client", 300);
    run_frames(30);
    ASSERT_NE(chick->AI, nullptr);
    EXPECT_TRUE(chick->AI->Disabled);
    // Asking for activation by hand must not get round the disabled root.
    chick->AI->activate();
    run_frames(6);
    EXPECT_FALSE(chick->AI->is_active());
    EXPECT_FALSE(chick->AI->has_Initialized);
}

TEST_F(AITest, ARootWhoseChildrenAllFailEndsInFailureAndGivesNoOrder) {
    Character_Enemy* enemy = enemy_with_tree([](AI* ai) {
        ai->add_new<Airdrop>("Airdrop");
        ai->add_new<Dizzy>("Dizzy");
    });
    run_frames(30);
    // Taken after the enemy has had thirty frames to settle, so that the comparison at the end
    // covers only what the tree's ticks do.
    const Vector2 aim = enemy->Aim;
    auto* ai = dynamic_cast<AI*>(enemy->get_node_or_null("AI"));
    ASSERT_NE(ai, nullptr);
    ai->activate();
    run_frames(12);
    EXPECT_EQ(ai->State, AI_Node_Basic::Failure);
    EXPECT_EQ(enemy->Move_Dir_H, Character_basics::Dir_H_Map::Stay);
    EXPECT_EQ(enemy->Move_Dir_V, Character_basics::Dir_V_Map::Stay);
    EXPECT_EQ(enemy->Aim, aim);
}

// Both nodes are made for a character that can follow, which a plain enemy is not. They go through
// about ten ticks in thirty frames, yet each may write its message only once.
TEST_F(AITest, ANodeForAnotherKindOfCharacterLogsOnceAndFails) {
    Character_Enemy* enemy = enemy_with_tree([](AI* ai) {
        ai->add_new<IF_Follow>("IF_Follow");
        ai->add_new<Move_Follow>("Move_Follow");
    });
    run_frames(2);
    auto* ai = dynamic_cast<AI*>(enemy->get_node_or_null("AI"));
    ASSERT_NE(ai, nullptr);
    ai->activate();
    run_frames(30);
    EXPECT_EQ(ai->State, AI_Node_Basic::Failure);
    EXPECT_EQ(log().count("AI节点与角色不匹配: IF_Follow"), 1);
    EXPECT_EQ(log().count("AI节点与角色不匹配: Move_Follow"), 1);
    EXPECT_EQ(enemy->Move_Dir_H, Character_basics::Dir_H_Map::Stay);
}

TEST_F(AITest, AnArmedEnemyKeepsItsDistanceWithinItsGunsReach) {
    // The Part's clamp: the smaller of the reach less 30 and the distance it
    // had, held between its minimum plus 20 and 460.
    for (int min_keep : {200, 450}) {
        SCOPED_TRACE(min_keep);
        Character_Enemy* enemy = enemy_with_tree([&](AI* ai) {
            auto* owner = dynamic_cast<Character_Enemy*>(ai->get_parent());
            // Set before the enemy enters the room, together with the gun position and the
            // weapons, because the keep distance is worked out from them in the first frames.
            owner->Min_Keep_Distance = min_keep;
            owner->add_new<Node2D>("GunPosition")->set_position({0, -40});
            owner->add_child(SceneRegistry::get().instance("Prop/Weapon/WeaponSystem"));
        });
        run_frames(3);
        const auto* weapons = object_cast<WeaponSystem>(enemy->Gun);
        ASSERT_TRUE(weapons && weapons->Gun);
        // 500 is the distance the enemy had before the clamp. A gun with a range of 400, for
        // example, gives min(370, 500) = 370.
        const double reach = std::min(weapons->Gun->Bullet_Range - 30.0, 500.0);
        // With a minimum of 200 the lower bound is min(220, 460) = 220. With 450 it would be 470,
        // above the upper bound, which std::clamp doesn't allow; the inner min brings it to 460,
        // and the result is 460 for any gun.
        EXPECT_EQ(enemy->Max_Keep_Distance, int(std::clamp(reach, std::min(min_keep + 20.0, 460.0), 460.0)));
        EXPECT_LE(enemy->Max_Keep_Distance, 460);
        // Each round removes its enemy and runs a frame for the deletion, so the next one has the
        // room to itself.
        enemy->queue_free();
        run_frames(1);
    }
}

TEST_F(AITest, ASceneBuilderHangsNodesWithTheirExportedValues) {
    AI* ai = root(room_);
    auto* discover = hang_node<Discover>(ai, "Discover", {{"Alert_Time", 5.0}});
    EXPECT_EQ(discover->get_parent(), ai);
    EXPECT_DOUBLE_EQ(discover->Alert_Time, 5);
    // An unknown name is reported in the log with the node and the property, so a mistyped export
    // in a scene builder doesn't pass in silence.
    hang_node<Selector>(ai, "Selector", {{"No_Such_Value", 1}});
    EXPECT_TRUE(log().contains("AI节点 Selector 无法设置属性 No_Such_Value"));
}

}  // namespace ff::game::test
