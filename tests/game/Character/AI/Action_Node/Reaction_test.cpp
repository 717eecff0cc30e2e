// The status-reaction nodes in the rat's real tree, tick by tick: the daze,
// the burn, the flight with its dung, the freeze, the parachute, the
// machine, and Alert's hold on the slot.
#include "engine/core/Rng.h"
#include "engine/scene/AnimationTree.h"
#include "game/Character/AI/Action_Node/Airdrop.h"
#include "game/Character/AI/Action_Node/Alert.h"
#include "game/Character/AI/Action_Node/Burn.h"
#include "game/Character/AI/Action_Node/Dizzy.h"
#include "game/Character/AI/Action_Node/Escape.h"
#include "game/Character/AI/Action_Node/Freeze.h"
#include "game/Character/AI/Action_Node/Operation.h"
#include "game/Character/AI/Action_Node/Patrol.h"
#include "game/Character/AI/Action_Node/Turtle_Hide.h"
#include "game/Character/AI/Logic_Node/Selector.h"
#include "game/Character/Enemy/Enemy_Snapping_Turtle.h"
#include "game/Character/Parachute_Basic.h"
#include "game/Effects/Temperature_System.h"
#include "game/Prop/Shit/Shit.h"
#include "tests/game/Character/AI/Tree_Fixture.h"

namespace ff::game::test {
namespace {

using S = AI_Node_Basic::States;
using H = Character_basics::Dir_H_Map;
using V = Character_basics::Dir_V_Map;

// A child that answers what it is told.
class Told : public AI_Node_Basic {
    FF_CLASS(Told, AI_Node_Basic)
public:
    static void bind(ClassInfo&) {}
    States Answer = Success;
    // Hands back Answer untouched, so a test picks a child's result just by setting the field
    // before the next tick.
    States process() override { return Answer; }
};
FF_IMPLEMENT_CLASS(Told)

class ReactionTest : public TreeTest {
protected:
    // An awake rat out of the player's sight, its tree running.
    Character_Enemy* lone_rat(const std::function<void(Character_Enemy*)>& setup = {}, double x = RAT_X) {
        // The player leaves before the rat is built, so its first frame already runs without him
        // in sight.
        player_away();
        return watched_rat(setup, x);
    }
    template <class T>
    T* node(const char* name) {
        return rat_->get_node_as<T>(cat("AI/Selector/", name));
    }
    Temperature_System* temperature() const { return object_cast<Temperature_System>(rat_->Temperature_System); }
    // Burning with no fire of its own, so nothing hurts it but the test.
    void set_burning() {
        temperature()->Current_Temperature = 50;
        temperature()->is_Burning = true;
    }
    CanvasItem* gun() const { return object_cast<CanvasItem>(rat_->Gun); }
    // The tree keeps the id of the node in the slot, so ids are compared and not pointers.
    bool holds(const Node* n) const { return rat_->AI->Running_Node == n->get_instance_id(); }
    // Looks at the order and not at the speed: a rat still sliding counts as standing.
    bool standing() const { return rat_->Move_Dir_H == H::Stay; }
};

TEST_F(ReactionTest, ThreeStunsOfTwoSecondsDazeForNineSecondsOfStayOrdersThenItFails) {
    lone_rat();
    auto* dizzy = node<Dizzy>("Dizzy");
    // The three stuns add up until the time left stands at MAX_TICKS. It counts ticks: the 180
    // found below are 9 s at 20 a second.
    for (int i = 0; i < 3; ++i) rat_->get_dizzy(2);
    EXPECT_DOUBLE_EQ(rat_->Dizzy_Time_Left, Dizzy::MAX_TICKS);
    // Spoiled by hand, so finding NORMAL_FRICTION at the end shows that the daze put it back.
    rat_->Friction_strength = 0.05;
    int stunned = 0;
    // The limit of 400 ends the loop if the daze never does.
    while (rat_->in_Dizzy && stunned < 400) {
        run_ticks(1);
        // The tick that ends the daze is neither counted nor checked, because by then the rat may
        // have other orders.
        if (!rat_->in_Dizzy) break;
        ++stunned;
        ASSERT_TRUE(standing() && rat_->Move_Dir_V == V::Stay) << stunned;
    }
    EXPECT_EQ(stunned, 180);
    EXPECT_EQ(dizzy->State, S::Failure);
    EXPECT_DOUBLE_EQ(rat_->Friction_strength, Character_basics::NORMAL_FRICTION);
    EXPECT_FALSE(rat_->in_Special_Status);
}

TEST_F(ReactionTest, ABurningRatNeverHurtStandsStillAndPutsItsGunAway) {
    lone_rat();
    set_burning();
    auto* burn = node<Burn>("Burn");
    run_ticks(1);
    ASSERT_TRUE(holds(burn));
    EXPECT_FALSE(gun()->is_visible());
    EXPECT_TRUE(rat_->in_Special_Status);
    // Measured after the tick that started the burn; the 60 ticks that follow are 3 s in which it
    // may drift by less than a unit or so.
    const double x = rat_->get_global_position().x;
    for (int i = 0; i < 60; ++i) {
        run_ticks(1);
        ASSERT_TRUE(standing()) << i;
    }
    EXPECT_NEAR(rat_->get_global_position().x, x, 1);
}

// Each hurt keeps it stiff for 26 steps a power; it runs only then.
TEST_F(ReactionTest, ABurningRatHurtOncePerCoolingPeriodRunsOnlyWhileStiff) {
    lone_rat();
    set_burning();
    run_ticks(1);
    int running = 0;
    for (int i = 0; i < 120; ++i) {
        // Hurt at ticks 0, 40 and 80. Forty ticks are 2 s, the same as the wait of the burn's
        // cooling timer.
        if (i % 40 == 0) rat_->enter_stiff(Character_Enemy::STIFF_STEPS_PER_POWER);
        // Read before the tick, since the stiffness can run out during the frames that run_ticks
        // spends; read afterwards it could be false for a tick that rightly ran.
        const bool stiff = rat_->in_Stiff;
        run_ticks(1);
        if (!standing()) {
            ++running;
            ASSERT_TRUE(stiff) << i;
        }
    }
    // Three bursts of about nine ticks.
    EXPECT_GE(running, 20);
    EXPECT_LE(running, 30);
}

// The rat runs the way it aims (left, as it started); a wall there makes
// its stiff ticks jumps until the jump lifts it past the wall's rays.
TEST_F(ReactionTest, ABurningRatRunningIntoAWallJumpsAtIt) {
    add_block("Wall", {RAT_X - 40, FLOOR_Y - 50}, {40, 100});
    lone_rat();
    set_burning();
    run_ticks(1);
    rat_->enter_stiff(Character_Enemy::STIFF_STEPS_PER_POWER);
    run_ticks(1);
    // Two ticks are checked and no more, because the jump itself soon carries the rat above the
    // wall.
    for (int i = 0; i < 2; ++i) {
        run_ticks(1);
        ASSERT_TRUE(rat_->in_Stiff) << i;
        EXPECT_EQ(rat_->Move_Dir_H, H::Left) << i;
        EXPECT_EQ(rat_->Move_Dir_V, V::Up) << i;
    }
}

TEST_F(ReactionTest, EachCoolingTimeoutLowersTheTemperatureByTwoAndTheQuitShowsTheGun) {
    lone_rat();
    set_burning();
    run_ticks(1);
    auto* burn = node<Burn>("Burn");
    auto* timer = burn->get_node_as<Timer>("Timer");
    EXPECT_DOUBLE_EQ(timer->wait_time, 2);
    EXPECT_FALSE(timer->is_stopped());
    for (int i = 0; i < 3; ++i) {
        const int before = temperature()->Current_Temperature;
        // The timeout is fired by hand, which spares the test three waits of 2 s: the temperature
        // goes 50, 48, 46, 44.
        timer->signal_timeout.emit();
        EXPECT_EQ(temperature()->Current_Temperature, before - Burn::COOLING);
    }
    // A stun passes the slot to Dizzy, and losing the slot is what makes Burn quit and show the
    // gun again.
    rat_->get_dizzy(1);
    run_ticks(1);
    EXPECT_TRUE(gun()->is_visible());
    EXPECT_TRUE(holds(node<Dizzy>("Dizzy")));
}

TEST_F(ReactionTest, FearReachingItsMaximumSetsTheEscape) {
    lone_rat();
    for (int fears : {2, 3}) {
        SCOPED_TRACE(fears);
        // Level and flag are cleared for each count; otherwise the three fears of the second round
        // would be added to the two of the first.
        rat_->Current_Fear_Level = 0;
        rat_->in_Escape = false;
        for (int i = 0; i < fears; ++i) rat_->increase_feal(1);
        EXPECT_EQ(rat_->in_Escape, fears == rat_->Max_Fear_Level);
    }
}

TEST_F(ReactionTest, AFrightenedRatFleesFromWhereItFacedForItsFlightAndKeepsItsGunAwayUntilPatrolTakesOver) {
    lone_rat();
    // The flight goes away from the side it faced, so the check for Right further down depends on
    // this start.
    ASSERT_EQ(rat_->Direction, -1);
    auto* escape = node<Escape>("Escape");
    EXPECT_DOUBLE_EQ(escape->get_node_as<Timer>("Timer")->wait_time, 4);
    const double x = rat_->get_global_position().x;
    for (int i = 0; i < 3; ++i) rat_->increase_feal(1);
    run_ticks(10);
    EXPECT_TRUE(holds(escape));
    EXPECT_EQ(rat_->Move_Dir_H, H::Right);
    EXPECT_GT(rat_->get_global_position().x, x + 5);
    EXPECT_FALSE(gun()->is_visible());
    // The flight ends with the rat's own tree stopped, so the node is seen alone.
    rat_->AI->deactivate();
    // The flight lasts 4 s by its timer; 300 frames give it 5.
    ASSERT_TRUE(run_until([this] { return !rat_->in_Escape; }, 5 * 60));
    EXPECT_EQ(rat_->Current_Fear_Level, 0);
    EXPECT_EQ(escape->tick(), S::Failure);
    // Failing does not give up the slot. The quit runs when another node takes it, so until then
    // the gun stays hidden and the special status stays set.
    EXPECT_TRUE(holds(escape));
    EXPECT_FALSE(gun()->is_visible());
    EXPECT_TRUE(rat_->in_Special_Status);
    // Patrol's tick takes the slot, and that runs Escape's quit.
    node<Patrol>("Patrol")->tick();
    EXPECT_TRUE(gun()->is_visible());
    EXPECT_FALSE(rat_->in_Special_Status);
}

// The seeded draws give about one pile in four entries, each made above the
// node and pushed upward.
TEST_F(ReactionTest, AboutOneFleeInFourDropsADungPileAboveTheNodePushedUp) {
    lone_rat();
    // With the tree stopped, entries come from the loop alone, one in each round.
    rat_->AI->deactivate();
    auto* escape = node<Escape>("Escape");
    auto* patrol = node<Patrol>("Patrol");
    Rng::global().seed(7);
    constexpr int ENTRIES = 200;
    size_t piles = 0;
    for (int i = 0; i < ENTRIES; ++i) {
        rat_->in_Escape = true;
        // Patrol pushes Escape out of the slot, so the tick after it is a new entry. Without this
        // the draw would be made at the first entry and not again.
        patrol->tick();
        escape->tick();
        const auto made = lying<Shit>();
        // Piles stay in the room, so an unchanged total means this entry dropped none.
        if (made.size() == piles) continue;
        piles = made.size();
        Shit* pile = made.back();
        const Vector2 above = escape->get_global_position() - Vector2{0, Escape::DUNG_LIFT};
        // No frame runs between the drop and these checks, so the pile has neither moved nor been
        // pulled down.
        EXPECT_EQ(pile->get_global_position(), above);
        // A body pushed from rest has velocity = impulse / mass, so multiplying by the mass gives
        // the impulse back.
        EXPECT_NEAR(pile->get_linear_velocity().y * pile->mass, Escape::DUNG_IMPULSE.y, 1);
        EXPECT_NEAR(pile->get_linear_velocity().x, 0, 1e-9);
    }
    // 200 entries at one in four are 50 piles; 31 to 69 pass.
    EXPECT_GT(piles, ENTRIES / 4 - 20);
    EXPECT_LT(piles, ENTRIES / 4 + 20);
}

// Fleeing right from a rat that faced left: it jumps at a wall and at the
// floor's end, and only there.
TEST_F(ReactionTest, AFleeingRatJumpsAtWallsAndCliffEdges) {
    struct Row {
        const char* name;
        double x;
        bool wall, jumps;
    };
    // The open floor is the control: the same flight with nothing ahead must give no jump.
    for (Row row : {Row{"wall", 300, true, true}, Row{"cliff", 1990, false, true}, Row{"open floor", 300, false, false}}) {
        SCOPED_TRACE(row.name);
        StaticBody* wall = row.wall ? add_block("Wall", {row.x + 40, FLOOR_Y - 50}, {40, 100}) : nullptr;
        lone_rat({}, row.x);
        for (int i = 0; i < 3; ++i) rat_->increase_feal(1);
        // The entry tick, then a flee that turns the toes' ray; the next reads it.
        run_ticks(3);
        bool jumped = false;
        // One upward order in any of the three ticks is enough.
        for (int i = 0; i < 3; ++i) {
            run_ticks(1);
            jumped = jumped || rat_->Move_Dir_V == V::Up;
        }
        EXPECT_EQ(jumped, row.jumps);
        rat_->queue_free();
        // The open-floor row also starts at x 300, so a wall left standing would make that rat
        // jump too.
        if (wall) wall->queue_free();
        run_frames(1);
    }
}

// A turtle whose fear comes while another reaction holds it leaves that one
// in charge; once free it hides for its timer and then comes out by itself.
TEST_F(ReactionTest, AFrightenedTurtleHidesInItsShellOnlyWhenNoOtherReactionHoldsIt) {
    player_away();
    auto* turtle = static_cast<Enemy_Snapping_Turtle*>(
        Character_Enemy::build_into(new Enemy_Snapping_Turtle(), "Enemy_Snapping_Turtle"));
    auto* selector = hang_node<Selector>(turtle->add_new<AI>("AI"), "Selector");
    auto* other = hang_node<Told>(selector, "Other");
    auto* hide = hang_node<Turtle_Hide>(selector, "Turtle_Hide");
    turtle->Always_Activated = true;
    turtle->set_position({RAT_X, FLOOR_Y});
    room_->add_child(turtle);
    run_frames(2);
    // Stopped once it has started up, so the hiding node acts when the test ticks it and at no
    // other time.
    turtle->AI->deactivate();
    const ObjectId other_id = other->get_instance_id();
    // Another reaction in charge is imitated by both of its marks, its id in the slot and the
    // special status.
    turtle->AI->Running_Node = other_id;
    turtle->in_Special_Status = true;
    for (int i = 0; i < 3; ++i) turtle->increase_feal(1);
    ASSERT_TRUE(turtle->in_Escape);
    // Turned down, the node must leave no trace: the slot and the turtle's action stay as they
    // were.
    EXPECT_EQ(hide->tick(), S::Failure);
    EXPECT_EQ(turtle->AI->Running_Node, other_id);
    EXPECT_EQ(turtle->Current_Action, Enemy_Snapping_Turtle::Actions::Normal);

    // Just the status is lifted while the slot still names the other node, so the status is what
    // kept it from hiding.
    turtle->in_Special_Status = false;
    EXPECT_EQ(hide->tick(), S::Running);
    EXPECT_EQ(turtle->AI->Running_Node, hide->get_instance_id());
    EXPECT_EQ(turtle->Current_Action, Enemy_Snapping_Turtle::Actions::in_Turtle_Hide);
    EXPECT_TRUE(turtle->can_Push);
    // The action changes with the tick, but in_Turtle_Hide follows some frames later and has to be
    // waited for.
    ASSERT_TRUE(run_until([turtle] { return turtle->in_Turtle_Hide; }, 30));
    EXPECT_DOUBLE_EQ(turtle->Friction_strength, Enemy_Snapping_Turtle::SHELL_FRICTION);
    EXPECT_EQ(hide->tick(), S::Running);

    ASSERT_TRUE(run_until([turtle] { return !turtle->in_Escape; }, 5 * 60));
    EXPECT_EQ(hide->tick(), S::Failure);
    // It comes out by itself, with the slot still its own, because no other node was ticked to
    // take it.
    EXPECT_EQ(turtle->AI->Running_Node, hide->get_instance_id());
    EXPECT_FALSE(turtle->in_Turtle_Hide || turtle->in_Special_Status);
    EXPECT_EQ(turtle->Current_Fear_Level, 0);
    EXPECT_DOUBLE_EQ(turtle->Friction_strength, Character_basics::NORMAL_FRICTION);
    // can_Push is cleared later than the rest, so it is waited for and not checked straight after
    // the tick.
    ASSERT_TRUE(run_until([turtle] { return !turtle->can_Push; }, 60));
}

TEST_F(ReactionTest, FreezingWithAndWithoutAnAnimationTreeHoldsTheRatAndThawingLetsItGo) {
    struct Row {
        bool has_tree, operating;
    };
    for (Row row : {Row{true, false}, Row{false, false}, Row{true, true}}) {
        SCOPED_TRACE(testing::Message() << row.has_tree << row.operating);
        // A scene without one: it goes before the rat starts up.
        lone_rat([&](Character_Enemy* r) {
            // Freed on the spot and not queued, so the rat's start-up already finds no animation
            // tree.
            if (!row.has_tree) r->get_node("AnimationTree")->free();
        });
        // With In_Operation set the Operation node would take the slot for itself; without it the
        // flag reaches Freeze alone.
        if (row.operating) node<Operation>("Operation")->free();
        rat_->In_Operation = row.operating;
        auto* freeze = node<Freeze>("Freeze");
        // The amount is the negated minimum, so a rat at 0 lands exactly on Min_Temperature.
        rat_->reduce_temperature(-temperature()->Min_Temperature);
        ASSERT_TRUE(temperature()->is_Frozen);
        run_ticks(2);
        EXPECT_TRUE(holds(freeze));
        EXPECT_DOUBLE_EQ(rat_->Friction_strength, Freeze::ICE_FRICTION);
        // A frozen rat can be pushed unless it was operating a machine.
        EXPECT_EQ(rat_->can_Push, !row.operating);
        EXPECT_TRUE(rat_->in_Special_Status);
        // Null in the row without a tree, where freezing and thawing must work all the same.
        auto* tree = rat_->get_node_as<AnimationTree>("AnimationTree");
        if (tree) {
            EXPECT_FALSE(tree->is_active());
        }
        EXPECT_TRUE(standing());
        temperature()->unfreeze();
        run_ticks(2);
        EXPECT_FALSE(holds(freeze));
        EXPECT_DOUBLE_EQ(rat_->Friction_strength, Character_basics::NORMAL_FRICTION);
        // Holds for the operating row too, which could not be pushed while frozen either.
        EXPECT_FALSE(rat_->can_Push);
        if (tree) {
            EXPECT_TRUE(tree->is_active());
        }
        rat_->queue_free();
        run_frames(1);
    }
}

TEST_F(ReactionTest, AnAirdropThatLosesTheSlotLetsTheParachuteGo) {
    lone_rat();
    // Lifted 500 units, as y grows downwards, so it is still in the air when the two ticks are
    // done.
    rat_->set_global_position(rat_->get_global_position() - Vector2{0, 500});
    rat_->set_parachute();
    run_ticks(2);
    auto* airdrop = node<Airdrop>("Airdrop");
    ASSERT_TRUE(holds(airdrop));
    EXPECT_DOUBLE_EQ(rat_->Gravity, 0);
    // Kept from before the slot is lost, since the rat's own reference may no longer lead to it
    // afterwards.
    auto* parachute = object_cast<Parachute_Basic>(rat_->Parachute);
    ASSERT_NE(parachute, nullptr);
    // Nothing stands above it in the rat's tree; a node below takes the slot by hand.
    rat_->AI->deactivate();
    node<Patrol>("Patrol")->tick();
    EXPECT_FALSE(rat_->in_Airdrop);
    EXPECT_DOUBLE_EQ(rat_->Gravity, rat_->Original_Gravity);
    run_frames(2);
    // Either outcome counts as letting go. The rat's reference is tested first, so the kept
    // pointer is read only while that reference still leads to a parachute.
    EXPECT_TRUE(!object_cast<Parachute_Basic>(rat_->Parachute) || parachute->Goods_has_release);
}

TEST_F(ReactionTest, AnOperatorHoldsItsPostAndLeavesTheMachineOnceWhenTheSlotGoes) {
    lone_rat();
    int leaves = 0;
    rat_->signal_quit_operation.connect([&] { ++leaves; });
    rat_->In_Operation = true;
    run_ticks(3);
    auto* operation = node<Operation>("Operation");
    EXPECT_TRUE(holds(operation));
    // The node answers Success and not Running, yet it keeps the slot from tick to tick.
    EXPECT_EQ(operation->State, S::Success);
    EXPECT_TRUE(rat_->in_Special_Status);
    EXPECT_TRUE(standing());
    EXPECT_EQ(leaves, 0);
    rat_->get_dizzy(1);
    run_ticks(3);
    // Still one after three ticks: the signal belongs to losing the slot and is not repeated on
    // each tick without it.
    EXPECT_EQ(leaves, 1);
}


TEST_F(ReactionTest, AlertHoldsTheSlotWhenAChildSucceedsOrRunsButNotWhenTheFirstFails) {
    lone_rat();
    rat_->AI->deactivate();
    auto* alert = hang_node<Alert>(rat_->AI, "Alert");
    auto* first = hang_node<Told>(alert, "First");
    auto* second = hang_node<Told>(alert, "Second");
    // This Alert is no part of the rat's scene, so it is given its character and its tree by hand,
    // before initialize.
    alert->Character = rat_->get_instance_id();
    alert->AI = rat_->AI->get_instance_id();
    alert->initialize();
    struct Row {
        S first, second, result;
        bool takes;
    };
    // If First fails, Alert fails and Second's Success is not used. If First succeeds and Second
    // fails, the result is still Failure but Alert has taken the slot.
    for (Row row : {Row{S::Failure, S::Success, S::Failure, false}, Row{S::Running, S::Failure, S::Running, true},
                    Row{S::Success, S::Failure, S::Failure, true}, Row{S::Success, S::Success, S::Success, true}}) {
        // The slot goes back to another node before each row; otherwise Alert would still hold it
        // from the row before and a take could not be told from a leftover.
        rat_->AI->Running_Node = rat_->AI->get_child(0)->get_instance_id();
        first->Answer = row.first;
        second->Answer = row.second;
        EXPECT_EQ(alert->tick(), row.result);
        EXPECT_EQ(holds(alert), row.takes);
    }
    // The last row left Alert in the slot, so Patrol's tick makes it quit, and the quit clears
    // both flags.
    rat_->in_Alert = rat_->in_Attacking = true;
    node<Patrol>("Patrol")->tick();
    EXPECT_FALSE(rat_->in_Alert || rat_->in_Attacking);
}

}  // namespace
}  // namespace ff::game::test
