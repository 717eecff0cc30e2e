// The state-machine enemy in the weapon room, frame by frame: its
// transition table, patrol, discovery and alert, the hurt table, dazes and
// ice, fear and fire, ladders and its death.
#include "tests/game/Character/Enemy_FSM_Fixture.h"

#include <map>
#include <set>

#include "engine/scene/AnimationTree.h"
#include "engine/ui/Label.h"
#include "game/Character/DeadBody.h"
#include "game/Character/Enemy/NPC_Equip_Manager.h"
#include "game/Prop/Equipment/Equipment_Basic.h"
#include "game/Effects/Enemy_Hit01.h"
#include "game/Effects/Temperature_System.h"
#include "game/Prop/Ladder.h"
#include "game/Prop/Pickable_Props/Coin.h"
#include "game/Prop/Pickable_Props/Props_Pick.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/Gunshots_Alert_Area.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "tests/game/UI/Fight_Text.h"

namespace ff::game::test {
namespace {

using EnemyFSM = EnemyFSMTest;
using S = Character_Enemy_State_Machine::states;

// The test forces the enemy into each starting state, leaves marks of the old state on it,
// requests a change and looks at which marks survive. An allowed change must announce itself and
// clear them; a refused one must leave the state and the running timer alone and stay silent.
TEST_F(EnemyFSM, EveryTableEntryIsTakenAndEveryOtherRequestIgnored) {
    // A state missing from the keys, such as AIRDROP, refuses whatever is asked of it. No row
    // lists its own key, so asking for the state it is already in is refused as well.
    const std::map<S, std::set<S>> table = {
        {S::PATROL, {S::ON_LADDER, S::DISCOVER, S::DIZZY, S::ESCAPE, S::BURN}},
        {S::ON_LADDER, {S::PATROL, S::DIZZY, S::ESCAPE, S::BURN}},
        {S::DISCOVER, {S::PATROL, S::ALERT, S::DIZZY, S::ESCAPE, S::BURN}},
        {S::ALERT, {S::PATROL, S::DIZZY, S::ESCAPE, S::BURN}},
        {S::DIZZY, {S::PATROL, S::BURN}},
        {S::ESCAPE, {S::PATROL, S::DIZZY, S::BURN}},
        {S::BURN, {S::PATROL, S::DIZZY}},
    };
    FSM* e = fsm_rat(300);
    std::vector<int> emitted;
    e->signal_change_state.connect([&](int s) { emitted.push_back(s); });
    for (int from = S::PATROL; from <= S::AIRDROP; ++from)
        for (int to = S::PATROL; to <= S::AIRDROP; ++to) {
            // Writing the field skips change_state, so starting states that the table cannot reach
            // are covered too, and the pairs do not depend on one another.
            e->state = from;
            e->move_right();
            e->jump();
            // Nine seconds is longer than any timer a new state may leave behind. A timer still at
            // 9 proves a refusal touched nothing, and one at 5 or less proves an entry replaced
            // it.
            e->State_Timer->start(9);
            e->Timer_State = "Rest";
            dynamic_cast<CanvasItem*>(e->get_node("Dizzy"))->show();
            // The list is emptied last, after the priming calls, so whatever it holds later came
            // from the one request under test.
            emitted.clear();
            const auto it = table.find(S(from));
            // The row is checked for existence before it is read, because find returns end() for a
            // state without one.
            const bool allowed = it != table.end() && it->second.count(S(to));
            e->change_state(to);
            const std::string what = "from " + std::to_string(from) + " to " + std::to_string(to);
            if (!allowed) {
                EXPECT_EQ(e->state, from) << what;
                EXPECT_TRUE(emitted.empty()) << what;
                EXPECT_DOUBLE_EQ(timer_left(e), 9) << what;
                continue;
            }
            EXPECT_EQ(e->state, to) << what;
            // Climbing sets its own movement, so for this entry the test stops at the state and
            // skips the signal, direction and timer checks below.
            if (to == S::ON_LADDER) continue;
            EXPECT_EQ(emitted, std::vector<int>{to}) << what;
            EXPECT_EQ(e->Move_Dir_V, Character_basics::Dir_V_Map::Stay) << what;
            // A patrol may start walking in the very call that enters it, so its horizontal
            // direction is left open while the vertical one must still be cleared.
            if (to != S::PATROL) {
                EXPECT_EQ(e->Move_Dir_H, Character_basics::Dir_H_Map::Stay) << what;
            }
            EXPECT_EQ(stars_shown(e), to == S::DIZZY) << what;
            EXPECT_TRUE(e->State_Timer->is_stopped() || timer_left(e) <= 5) << what;
        }
}

// ---- patrol --------------------------------------------------------------------------

TEST_F(EnemyFSM, ACrowdedPatrolNeverRests) {
    FSM* e = awake_rat(600);
    // A count of 2 stands for a crowd around the enemy. It is written by hand, so no second enemy
    // has to be placed and kept close.
    e->Overlaps_Number = 2;
    for (int i = 0; i < 10 * ONE_SECOND; ++i) {
        run_frames(1);
        // The frame may have lowered the count, so it is raised to 2 again before the next one.
        // Taking the maximum keeps a larger real count.
        e->Overlaps_Number = std::max(e->Overlaps_Number, 2);
        ASSERT_FALSE(e->is_rest) << "frame " << i;
    }
}

TEST_F(EnemyFSM, ALonePatrolRestsTwoToFourSecondsAndWalksHalfToOneAndAHalf) {
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        // Rest and walk lengths are random. A fixed seed makes a failure repeatable, and four
        // seeds sample the range more than once.
        Rng::global().seed(seed);
        FSM* e = awake_rat(600);
        ASSERT_TRUE(run_until([e] { return e->Timer_State == "Rest"; }, ONE_SECOND)) << seed;
        EXPECT_TRUE(e->is_rest);
        // run_until notices the new timer only after a frame has run, so some of it may be spent
        // already. The 0.05 s allowance covers about three frames at 60 a second; the upper limit
        // needs none.
        EXPECT_GE(timer_left(e), 2 - 0.05) << seed;
        EXPECT_LE(timer_left(e), 4) << seed;
        ASSERT_TRUE(run_until([e] { return e->Timer_State == "Patrol"; }, 5 * ONE_SECOND)) << seed;
        EXPECT_FALSE(e->is_rest);
        EXPECT_GE(timer_left(e), 0.5 - 0.05) << seed;
        EXPECT_LE(timer_left(e), 1.5) << seed;
        // The old rat must be gone before the next seed starts, or two would stand on one spot and
        // the crowd would keep the new one from resting.
        e->queue_free();
        run_frames(1);
    }
}

TEST_F(EnemyFSM, APatrolTurnsAtAWallAndStopsAtACliff) {
    // Centred on 480 and 40 wide, the wall has its right face at 500, which is the limit the
    // position check below uses.
    add_block("Wall", {480, FLOOR_Y - 100}, {40, 200});
    FSM* walker = awake_rat(600);
    // With the state timer stopped no rest can interrupt the walk, so what turns the rat can only
    // be the wall. The rat at the cliff is treated the same way.
    walker->State_Timer->stop();
    ASSERT_TRUE(run_until([walker] { return walker->Walk_Direction == 1; }, 3 * ONE_SECOND));
    EXPECT_GT(walker->get_global_position().x, 500);

    FSM* edge = awake_rat(1900);
    edge->Walk_Direction = 1;
    edge->State_Timer->stop();
    run_frames(4 * ONE_SECOND);
    EXPECT_TRUE(edge->is_on_Cliff);
    // Standing on the floor with the cliff flag set tells a stop at the edge, at x 2000, from a
    // fall over it.
    EXPECT_TRUE(edge->on_Floor);
    EXPECT_LT(edge->get_global_position().x, 2000);
    EXPECT_EQ(edge->Move_Dir_H, Character_basics::Dir_H_Map::Stay);
}

// ---- discover and alert --------------------------------------------------------------

TEST_F(EnemyFSM, ASeenTargetIsQuestionedThenAfterDiscoverTimeFiredAt) {
    Rng::global().seed(3);
    FSM* e = fsm_rat(350);
    int lines = 0;
    // Connected before the enemy wakes, because the line may be spoken in the same frame the
    // player is first seen.
    e->signal_show_discover_dialogue.connect([&] { ++lines; });
    e->activate();
    ASSERT_TRUE(run_until([e] { return e->state == S::DISCOVER; }, ONE_SECOND));
    EXPECT_EQ(e->Timer_State, "Discover");
    auto* mark = dynamic_cast<CanvasItem*>(e->get_node_or_null("Emoji_System/Emoji"));
    ASSERT_NE(mark, nullptr);
    // The two reactions exclude each other: with no line spoken the mark must be visible, and with
    // one line it must be hidden.
    EXPECT_NE(mark->is_visible(), lines == 1) << "the question mark, or else a line";
    // Half a second on, the enemy must still be questioning; the wait after it allows one more
    // second. Discovery therefore has to end between about 0.5 and 1.5 s.
    run_frames(ONE_SECOND / 2);
    EXPECT_EQ(e->state, S::DISCOVER);
    ASSERT_TRUE(run_until([e] { return e->state == S::ALERT; }, ONE_SECOND));
    ASSERT_TRUE(run_until([e] { return e->is_Shooting; }, 10));
    EXPECT_EQ(e->Walk_Direction, -1) << "it faces the player on its left";
}

TEST_F(EnemyFSM, ALostTargetIsAwaitedThreeSecondsThenPatrolled) {
    FSM* e = awake_rat(350, true);
    ASSERT_TRUE(run_until([e] { return e->state == S::ALERT; }, 3 * ONE_SECOND));
    int exits = 0;
    e->signal_show_exit_alert_dialogue.connect([&] { ++exits; });
    // Switching the sight off loses the target without moving the player, so the wait starts at a
    // known frame.
    e->Visual->is_Disabled = true;
    // At 60 frames a second this stops at frame 170 of 180, still in alert. The 12 frames that
    // follow reach 182, just past the three seconds.
    run_frames(3 * ONE_SECOND - 10);
    EXPECT_EQ(e->state, S::ALERT);
    EXPECT_TRUE(e->in_Alert_wait_time);
    run_frames(12);
    EXPECT_EQ(e->state, S::PATROL);
    EXPECT_EQ(exits, 1);
}

TEST_F(EnemyFSM, AnothersGunshotTurnsAPatrolAndStartsDiscovery) {
    FSM* e = awake_rat(600);
    // Fires a warning area at x for the given owner. The owner is set before the area joins the
    // room, and three frames give the overlap time to be noticed.
    auto shot_at = [this](double x, ObjectId owner) {
        auto* shot = Gunshots_Alert_Area::build();
        shot->Owner = owner;
        shot->set_position({x, FLOOR_Y - 20});
        room_->add_child(shot);
        shot->warning();
        run_frames(3);
    };
    // The same position is used for both shots, so the owner alone decides the outcome: the enemy
    // ignores its own id and reacts to an empty one by turning right, towards 800.
    shot_at(800, e->get_instance_id());
    EXPECT_EQ(e->state, S::PATROL) << "its own shot";
    shot_at(800, ObjectId{});
    EXPECT_EQ(e->state, S::DISCOVER);
    EXPECT_EQ(e->Walk_Direction, 1);
}

// ---- hurt ----------------------------------------------------------------------------

struct Hurt_Case {
    const char* what;
    // Passed straight to hurt as the kind of damage; the table uses 0 for normal, 1 for electric,
    // 2 for ice and 3 for melee.
    int type;
    int power;
    Vector2 direction;
    // Runs on the finished enemy just before the blow. An empty function means the enemy is hit as
    // it was built.
    std::function<void(Character_Enemy_State_Machine*)> setup;
    int health_lost;
};

TEST_F(EnemyFSM, EachKindOfHitHurtsByItsOwnRule) {
    using E = Character_Enemy_State_Machine;
    // All blows have power 2, so the differences come from kind, side and equipment. The rat faces
    // left, so a blow travelling left lands on its back and costs 2 + 1 = 3, leaving 7 of 10.
    const std::vector<Hurt_Case> cases = {
        {"normal, unarmed", 0, 2, {1, 0}, {}, 2},
        {"electric without metal", 1, 2, {1, 0}, {}, 0},
        {"electric with metal", 1, 2, {1, 0}, [](E* e) { e->Metal_Level = 1; }, 2},
        {"ice", 2, 2, {1, 0}, {}, 2},
        {"melee", 3, 2, {1, 0}, {}, 0},
        {"normal on a helmet goes to the armour", 0, 2, {1, 0}, [](E* e) { e->Equip_Manager->equip_prop("W10"); }, 0},
        {"a back-stab costs one more", 0, 2, {-1, 0}, {}, 3},
    };
    for (const Hurt_Case& c : cases) {
        // Ten health outlasts the dearest case, so no rat dies and the remaining health can be
        // read directly.
        FSM* e = fsm_rat(600, [](FSM* r) { r->Health = 10; });
        run_frames(1);
        if (c.setup) c.setup(e);
        // The pointer is null in the cases without a helmet, and then the armour checks are
        // skipped. With one, the armour must lose the full 2 points while health stays at 10.
        auto* helmet = e->Equip_Manager->first_armour_on_head();
        const int armour_before = helmet ? helmet->Prop_HP : 0;
        e->hurt(c.power, c.direction, c.type, 0);
        EXPECT_EQ(e->Current_Health, 10 - c.health_lost) << c.what;
        if (helmet) {
            EXPECT_TRUE(e->is_Armed);
            EXPECT_EQ(armour_before - helmet->Prop_HP, c.power) << c.what;
        }
        EXPECT_EQ(fight_text(e) == "K_Backstab", c.direction.x < 0) << c.what;
        e->queue_free();
        run_frames(1);
    }
}

TEST_F(EnemyFSM, AHitCutsASecondOffADiscoveryAndStiffensItForAFifthOfASecond) {
    FSM* e = fsm_rat(600, [](FSM* r) {
        r->Health = 10;
        // Three seconds of discovery leave room for the cut: after the hit the timer should read 3
        // - 1 = 2, with about one frame of tolerance.
        r->Discover_time = 3;
    });
    run_frames(1);
    e->change_state(S::DISCOVER);
    e->is_see_enemy = true;
    e->hurt(1, {1, 0}, 0, 0);
    EXPECT_NEAR(timer_left(e), 2, 0.02);
    EXPECT_FALSE(e->can_Move);
    // A fifth of a second is 12 frames. Ten frames on the enemy is still stiff, and at fourteen it
    // may move again.
    run_frames(10);
    EXPECT_FALSE(e->can_Move);
    run_frames(4);
    EXPECT_TRUE(e->can_Move);
}

TEST_F(EnemyFSM, AStiffEnemyInAlertHoldsItsFire) {
    FSM* e = awake_rat(350, true, [](FSM* r) { r->Health = 50; });
    ASSERT_TRUE(run_until([e] { return e->state == S::ALERT; }, 3 * ONE_SECOND));
    for (int i = 0; i < 20; ++i) {
        // A blow of power 0 stiffens without being meant to wound. Repeating it each frame renews
        // the stiffness, which would otherwise run out after 12 of the 20 frames.
        e->hurt(0, {1, 0}, 0, 0);
        run_frames(1);
        EXPECT_FALSE(e->is_Shooting);
    }
}

// ---- dazes and ice -------------------------------------------------------------------

TEST_F(EnemyFSM, StunsDuringOneDizzinessAddUpButAStunAfterRecoveryLastsItsOwnTime) {
    FSM* e = awake_rat(600);
    e->get_dizzy(2);
    run_frames(ONE_SECOND);
    // The second stun comes one second into the first. The times add up to 2 + 2 = 4 s and the
    // count starts afresh here, rather than from the 1 s that was left.
    e->get_dizzy(2);
    EXPECT_EQ(e->state, S::DIZZY);
    run_frames(4 * ONE_SECOND - 6);
    EXPECT_EQ(e->state, S::DIZZY) << "two stuns of 2 s last 4 s from the second";
    run_frames(8);
    EXPECT_EQ(e->state, S::PATROL);
    // The sum has to be cleared on recovery. If it were kept, the 1 s stun below would last 5 s.
    EXPECT_EQ(e->Dizzy_Time, 0);

    e->get_dizzy(1);
    run_frames(ONE_SECOND - 6);
    EXPECT_EQ(e->state, S::DIZZY);
    run_frames(8);
    EXPECT_EQ(e->state, S::PATROL) << "the earlier stuns are not owed again";
}

TEST_F(EnemyFSM, IceHoldsItDizzyAndSlidingUntilAHitThawsIt) {
    FSM* e = awake_rat(600, false, [](FSM* r) { r->Health = 10; });
    auto* tree = dynamic_cast<AnimationTree*>(e->get_node("AnimationTree"));
    auto* ice = object_cast<Temperature_System>(e->Temperature_System);
    ASSERT_NE(ice, nullptr);
    e->reduce_temperature(10);
    ASSERT_TRUE(ice->is_Frozen);
    EXPECT_EQ(e->state, S::DIZZY);
    // Ice cuts friction to a tenth of the usual 0.2, so a frozen body slides. Freezing uses the
    // DIZZY state but shows no stars and halts the animation tree.
    EXPECT_DOUBLE_EQ(e->Friction_strength, 0.02);
    EXPECT_FALSE(tree->is_active());
    EXPECT_FALSE(stars_shown(e));
    run_frames(5 * ONE_SECOND);
    EXPECT_EQ(e->state, S::DIZZY) << "frozen, it never recovers by itself";
    e->hurt(1, {1, 0}, 0, 0);
    EXPECT_FALSE(ice->is_Frozen);
    EXPECT_DOUBLE_EQ(e->Friction_strength, 0.2);
    // The hit melts the ice at once, but the return to patrol and the restart of the animation are
    // left to the following frames.
    run_frames(2);
    EXPECT_EQ(e->state, S::PATROL);
    EXPECT_TRUE(tree->is_active());
}

TEST_F(EnemyFSM, IceThatMeltsByItselfLetsItComeRound) {
    FSM* e = awake_rat(600);
    auto* ice = object_cast<Temperature_System>(e->Temperature_System);
    e->reduce_temperature(10);
    ASSERT_EQ(e->state, S::DIZZY);
    // No blow is struck here, so the ice has to melt by itself. Twenty seconds is just a ceiling
    // for the wait.
    ASSERT_TRUE(run_until([ice] { return !ice->is_Frozen; }, 20 * ONE_SECOND));
    run_frames(2);
    EXPECT_EQ(e->state, S::PATROL);
    EXPECT_DOUBLE_EQ(e->Friction_strength, 0.2);
}

// ---- fear and fire -------------------------------------------------------------------

TEST_F(EnemyFSM, ThreeFrightsMakeAPatrolFleeFiveSecondsWithTheGunHidden) {
    FSM* e = awake_rat(600);
    e->increase_feal(1);
    e->increase_feal(1);
    EXPECT_EQ(e->state, S::PATROL);
    // Read right before the third fright, because a patrol may turn by itself and the flight must
    // reverse the direction it has at that moment.
    const int walking = e->Walk_Direction;
    e->increase_feal(1);
    EXPECT_EQ(e->state, S::ESCAPE);
    EXPECT_EQ(e->Walk_Direction, -walking);
    EXPECT_FALSE(gun_shown(e));
    // Six frames short of five seconds it still flees, and two frames past them it is back on
    // patrol. The burning and ladder waits use the same margins.
    run_frames(5 * ONE_SECOND - 6);
    EXPECT_EQ(e->state, S::ESCAPE);
    run_frames(8);
    EXPECT_EQ(e->state, S::PATROL);
    EXPECT_EQ(e->Current_Fear_Level, 0);
    EXPECT_TRUE(gun_shown(e));
}

TEST_F(EnemyFSM, BurningRunsItFiveSeconds) {
    // Fire may cost health while it burns, so the rat gets plenty; a death within the five seconds
    // would hide the return to patrol.
    FSM* e = awake_rat(600, false, [](FSM* r) { r->Health = 100; });
    e->increase_temperature(10);
    ASSERT_EQ(e->state, S::BURN);
    EXPECT_EQ(e->Timer_State, "Brun");
    EXPECT_FALSE(gun_shown(e));
    run_frames(5 * ONE_SECOND - 6);
    EXPECT_EQ(e->state, S::BURN);
    run_frames(8);
    EXPECT_EQ(e->state, S::PATROL);
    EXPECT_TRUE(gun_shown(e));
}

// ---- ladders -------------------------------------------------------------------------

class EnemyFSMLadder : public EnemyFSMTest {
protected:
    // A ladder of three pieces whose bottom piece, or top piece, is where a rat at x stands.
    Ladder* ladder_at(double x, bool bottom_here) {
        auto* ladder = SceneRegistry::get().instance_as<Ladder>("Prop/Ladder");
        ladder->Ladder_Height = 3;
        const double piece_centre = FLOOR_Y - 32;
        // The ladder's position is the centre of its top piece. To put the bottom piece at the
        // rat, a ladder of three is raised by two pieces.
        ladder->set_position({x, bottom_here ? piece_centre - 2 * Ladder::PIECE : piece_centre});
        room_->add_child(ladder);
        return ladder;
    }
};

TEST_F(EnemyFSMLadder, TheLadderBuilderMarksItsTopAndBottomPieces) {
    Ladder* ladder = ladder_at(0, true);
    auto* top = dynamic_cast<Ladder_Piece*>(ladder->get_node("Top"));
    // The list holds the pieces below the top one, which is its own node. For a height of three,
    // index 0 is the middle and index 1 the bottom.
    auto* middle = object_cast<Ladder_Piece>(ladder->Ladder_List[0]);
    auto* bottom = object_cast<Ladder_Piece>(ladder->Ladder_List[1]);
    ASSERT_TRUE(top && middle && bottom);
    EXPECT_TRUE(top->is_top_Ladder && !top->is_bottom_Ladder);
    EXPECT_FALSE(middle->is_top_Ladder || middle->is_bottom_Ladder);
    EXPECT_TRUE(bottom->is_bottom_Ladder && !bottom->is_top_Ladder);
    for (Node* piece : {static_cast<Node*>(top), static_cast<Node*>(middle), static_cast<Node*>(bottom)})
        EXPECT_NE(piece->get_node_or_null("Ladder_Area"), nullptr);
}

TEST_F(EnemyFSMLadder, APatrolTakesALadderHalfTheTimeUpFromTheBottomDownFromTheTop) {
    for (bool bottom : {true, false}) {
        int taken = 0;
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            Rng::global().seed(seed);
            Ladder* ladder = ladder_at(800, bottom);
            // The rat is not activated, so it does not walk away from the ladder and the choice is
            // made where it stands.
            FSM* e = fsm_rat(800);
            run_frames(3);
            if (e->state == S::ON_LADDER) {
                ++taken;
                EXPECT_EQ(e->Ladder_go_up, bottom) << seed;
                EXPECT_TRUE(e->is_Climbing_Ladder);
                EXPECT_DOUBLE_EQ(e->Ladder_pos_X, 800);
            } else {
                EXPECT_EQ(e->state, S::PATROL);
            }
            e->queue_free();
            ladder->queue_free();
            // Rat and ladder must both be gone before the next seed, or the new rat could meet an
            // old ladder.
            run_frames(1);
        }
        // An even chance gives about 10 of 20. The band from 5 to 15 leaves room for luck but
        // fails if ladders are nearly always or hardly ever taken.
        EXPECT_GE(taken, 5) << "bottom " << bottom;
        EXPECT_LE(taken, 15) << "bottom " << bottom;
    }
}

TEST_F(EnemyFSMLadder, LeavingALadderKeepsLaddersAwayForFiveSeconds) {
    FSM* e = awake_rat(600);
    // No ladder is placed; the state is entered by request, because the cooldown belongs to
    // leaving the state.
    e->change_state(S::ON_LADDER);
    ASSERT_TRUE(e->is_Climbing_Ladder);
    e->change_state(S::PATROL);
    EXPECT_FALSE(e->is_Climbing_Ladder);
    EXPECT_FALSE(e->available_to_ladder);
    run_frames(5 * ONE_SECOND - 6);
    EXPECT_FALSE(e->available_to_ladder);
    run_frames(8);
    EXPECT_TRUE(e->available_to_ladder);
}

// ---- death ---------------------------------------------------------------------------

TEST_F(EnemyFSM, DeathCountsOutLeavesACorpseFrightensWatchersAndFreesAtOnce) {
    const int before = global().CurrentMap_Enemy_Amount;
    FSM* watcher = awake_rat(900);
    FSM* e = fsm_rat(600, [](FSM* r) { r->Enemy_Level = 3; });
    run_frames(1);
    EXPECT_EQ(global().CurrentMap_Enemy_Amount, before + 2);
    // The watcher may already be listed by its nearness. Adding it a second time could frighten it
    // twice, and the test expects a fear of exactly 1.
    if (!e->Feal_Effect_Array.has(Variant(watcher->get_instance_id())))
        e->Feal_Effect_Array.push_back(Variant(watcher->get_instance_id()));
    const int kills = game_data().Kill_Num;
    const int cards = game_data().Beast_Card_Num;
    const size_t corpses = lying<DeadBody>().size();
    int deaths = 0;
    e->signal_character_dead.connect([&] { ++deaths; });
    // The enemy is freed within the next frame, so its pointer must not be used after that. The id
    // can still be looked up and then gives null.
    const ObjectId id = e->get_instance_id();
    e->hurt(5, {1, 0}, 0, 0);
    // The second blow hits an enemy that is already dead. It must not add another death, kill,
    // card reward or corpse to the counts below.
    e->hurt(5, {1, 0}, 0, 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(global().CurrentMap_Enemy_Amount, before + 1);
    EXPECT_EQ(game_data().Kill_Num, kills + 1);
    // The reward equals the enemy's level, set to 3 above.
    EXPECT_EQ(game_data().Beast_Card_Num, cards + 3);
    EXPECT_EQ(watcher->Current_Fear_Level, 1);
    run_frames(1);
    EXPECT_EQ(object_from_id(id), nullptr) << "freed in the frame it died";
    EXPECT_EQ(lying<DeadBody>().size(), corpses + 1);
    EXPECT_EQ(lying<Enemy_Hit01>().size(), 1u);
    EXPECT_TRUE(lying<Coin>().empty() && lying<Props_Pick>().empty()) << "no loot";
}

// ---- who places it ------------------------------------------------------------------

TEST_F(EnemyFSM, NoCatalogueRowOrSpawnerPlacesIt) {
    for (const Variant& row : game_data().All_Enemy_Character_List)
        EXPECT_NE(row.as_dictionary().get("Path", "").as_string(), FSM_RAT);
    for (const Variant& key : game_data().All_Enemy_Data.keys())
        EXPECT_NE(game_data().All_Enemy_Data.get(key).as_dictionary().get("Path", "").as_string(), FSM_RAT);
    // The spawner has to refuse this scene by returning no enemy, and to log a line saying it is
    // not an enemy.
    EXPECT_EQ(spawn_enemy(FSM_RAT, 0, Array(), Array(), {600, FLOOR_Y}).enemy, nullptr);
    EXPECT_TRUE(log().contains("不是敌人"));
}

TEST_F(EnemyFSM, ItSleepsUntilActivatedAndStartsWithThePistol) {
    FSM* e = fsm_rat(600);
    // Half a second asleep must not start the patrol timer; its name stays empty until one frame
    // after activation.
    run_frames(30);
    EXPECT_FALSE(e->is_Activated);
    EXPECT_EQ(e->Timer_State, "") << "no patrol before it is woken";
    auto* guns = object_cast<WeaponSystem>(e->Gun);
    ASSERT_NE(guns, nullptr);
    ASSERT_NE(guns->slot_gun(1), nullptr);
    EXPECT_EQ(guns->slot_gun(1)->Weapon_Index, "W0");
    e->activate();
    run_frames(1);
    EXPECT_EQ(e->Timer_State, "Patrol");
}

}  // namespace
}  // namespace ff::game::test
