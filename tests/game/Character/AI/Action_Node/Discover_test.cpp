// The discovery nodes through the rat's real scene, tick by tick: the delay
// with its marks, heard shots, hits, the search after sight is lost, and the
// three variants side by side.
#include "engine/scene/Timer.h"
#include "game/Character/AI/Action_Node/Discover_Melee.h"
#include "game/Character/AI/Action_Node/Discover_without_Stay.h"
#include "game/Character/AI/Basic_Action_Node/Shoot.h"
#include "game/Character/AI/Logic_Node/Selector.h"
#include "game/Character/AI/Logic_Node/Sequences.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Enemy/Ninja_Cat/Ninja_Cat.h"
#include "tests/game/Character/AI/Tree_Fixture.h"

namespace ff::game::test {
namespace {

using S = AI_Node_Basic::States;
// Ticks allowed until the player is seen: 20, which is one second.
constexpr int SIGHT_LIMIT = 20;
// 60 × Discover_time ticks of delay, then the tick that ends it.
constexpr int SEEN_DELAY = 61;

class DiscoverTest : public TreeTest {
protected:
    Character_Enemy* counted_rat(const std::function<void(Character_Enemy*)>& setup = {}) {
        watched_rat(setup);
        // An EXPECT, since an ASSERT can't be used in a function that returns a value.
        EXPECT_NE(discover_, nullptr);
        // Cleared for every new rat, so a test that builds several counts each one from zero.
        questions_ = alerts_ = 0;
        // The question mark, or now and then a spoken line in its place.
        rat_->signal_show_discover_mark.connect([this] { ++questions_; });
        rat_->signal_show_discover_dialogue.connect([this] { ++questions_; });
        rat_->signal_alert.connect([this] { ++alerts_; });
        return rat_;
    }
    // Runs to the first tick that sees the player: the question mark's.
    void first_sight() {
        // A result above zero is the number of ticks it took; anything else means that the player
        // was not seen within the limit.
        ASSERT_GT(ticks_until([this] { return rat_->is_see_enemy; }, SIGHT_LIMIT), 0);
        EXPECT_EQ(questions_, 1);
        EXPECT_EQ(discover_->State, S::Running);
    }
    int ticks_to_alert(int limit = 200) {
        return ticks_until([this] { return alerts_ > 0; }, limit);
    }
    // Seen, delayed and alerted.
    void engage() {
        counted_rat();
        first_sight();
        ASSERT_EQ(ticks_to_alert(), SEEN_DELAY);
    }
    int questions_ = 0;
    int alerts_ = 0;
};

TEST_F(DiscoverTest, ASeenPlayerIsQuestionedOnTheFirstTickAndAlertedOnTheSixtyFirst) {
    counted_rat();
    first_sight();
    EXPECT_TRUE(rat_->in_Alert);
    // During the delay the rat is alert but not yet attacking; the attack comes with the end of
    // the delay.
    EXPECT_FALSE(rat_->in_Attacking);
    EXPECT_EQ(ticks_to_alert(), SEEN_DELAY);
    EXPECT_EQ(discover_->State, S::Success);
    EXPECT_TRUE(rat_->in_Alert && rat_->in_Attacking);
    EXPECT_TRUE(discover_->has_Discovered);
    // The player stands to the left of the rat, so an aim at the player has the smaller x.
    EXPECT_LT(rat_->Aim.x, rat_->get_global_position().x);
}

// The heard shot's multiplier stretches only its own delay.
TEST_F(DiscoverTest, TheShotMultiplierStretchesAHeardDelayButNotASeenOne) {
    struct Row {
        bool heard;
        int delay;
    };
    // A heard delay with multiplier 2 takes 60 × 2 = 120 ticks and one more to end it, 121. A seen
    // one stays at 61 with the same multiplier.
    for (Row row : {Row{true, 121}, Row{false, SEEN_DELAY}}) {
        SCOPED_TRACE(row.heard);
        if (row.heard) player_away();
        else player_back();
        counted_rat([](Character_Enemy* r) { r->Discover_time_fix_m = 2; });
        if (row.heard) {
            run_ticks(2);
            // Set by hand, so that the shot finds the rat on patrol whatever its tree was doing.
            rat_->in_Patrol = true;
            const Vector2 shot = rat_->get_global_position() + Vector2{-250, -30};
            rat_->discover_gunshots(shot);
            // The question comes within discover_gunshots() itself; no tick has run since.
            EXPECT_EQ(questions_, 1);
            // Measured on the delay and not on the alert: with nobody in sight, no engagement
            // follows to wait for.
            EXPECT_EQ(ticks_until([this] { return !discover_->in_Discover_Time; }, 200), row.delay);
            EXPECT_EQ(discover_->Last_Target_Pos, shot);
        } else {
            first_sight();
            EXPECT_EQ(ticks_until([this] { return !discover_->in_Discover_Time; }, 200), row.delay);
        }
        rat_->queue_free();
        run_frames(1);
    }
}

TEST_F(DiscoverTest, ATargetThatLeavesDuringTheDelayAndIsBackAtItsEndIsEngaged) {
    counted_rat();
    first_sight();
    // The waits below vary in length, so the delay is measured from this absolute tick count.
    const int seen_at = ticks_;
    run_ticks(10);
    player_away();
    ASSERT_GT(ticks_until([this] { return !rat_->is_see_enemy; }, 5), 0);
    run_ticks(3);
    // Nothing in sight: it keeps looking where the player was.
    EXPECT_EQ(rat_->Aim, discover_->Last_Target_Pos);
    EXPECT_TRUE(discover_->in_Discover_Time);
    // At most 10 + 5 + 3 + 30 = 48 ticks have passed after this, so the player is back before the
    // delay ends at 61.
    run_ticks(30);
    player_back();
    ASSERT_GT(ticks_to_alert(), 0);
    EXPECT_EQ(ticks_ - seen_at, SEEN_DELAY);
    EXPECT_EQ(discover_->State, S::Success);
}

TEST_F(DiscoverTest, OneHitDuringTheDelayBringsTheAlertFortyTicksSooner) {
    // Enough health for the rat to survive the hit.
    counted_rat([](Character_Enemy* r) { r->Health = 100; });
    first_sight();
    const int seen_at = ticks_;
    run_ticks(5);
    rat_->hurt(1, {1, 0}, 0, 0);
    ASSERT_GT(ticks_to_alert(), 0);
    // 61 - 40 = 21 ticks after the first sight. The hit falls on tick 5, so the shortened delay
    // has not run out by then.
    EXPECT_EQ(ticks_ - seen_at, SEEN_DELAY - 40);
}

TEST_F(DiscoverTest, AnEngagedRatOutOfSightForTheAlertTimeGoesIdle) {
    engage();
    player_away();
    const int lost = ticks_until([this] { return discover_->in_Alert_Time; }, 5);
    ASSERT_GT(lost, 0);
    EXPECT_TRUE(rat_->in_Alert);
    EXPECT_FALSE(rat_->in_Attacking);
    // Alert_Time 3 s is 60 ticks of search.
    const int search = ticks_until([this] { return !discover_->has_Discovered; }, 80);
    EXPECT_NEAR(search, 60, 1);
    EXPECT_FALSE(rat_->in_Alert);
    EXPECT_FALSE(rat_->in_Attacking);
    // The search ends through its timer; the node's own state follows at its next tick.
    run_ticks(1);
    EXPECT_EQ(discover_->State, S::Failure);
}

TEST_F(DiscoverTest, OneSightingDuringTheSearchStopsItsTimer) {
    engage();
    player_away();
    ASSERT_GT(ticks_until([this] { return discover_->in_Alert_Time; }, 5), 0);
    // A third of the 60 ticks of search, so the timer is still running when the player returns.
    run_ticks(20);
    player_back();
    ASSERT_GT(ticks_until([this] { return rat_->in_Attacking; }, 20), 0);
    EXPECT_FALSE(discover_->in_Alert_Time);
    auto* timer = discover_->get_node_as<Timer>("Alert_Timer");
    ASSERT_NE(timer, nullptr);
    // The flag alone wouldn't do: the timer must be stopped as well, or it would run out in the
    // middle of the new fight.
    EXPECT_TRUE(timer->is_stopped());
    EXPECT_EQ(discover_->State, S::Success);
}

// ---- the variants on one rat ----

enum class Kind { Plain, Melee, Without_Stay };

// The rat's fight with `kind` in the discovery's place.
AI_Node_Basic* replace_discovery(Character_Enemy* rat, Kind kind) {
    Node* old = rat->get_node_or_null("AI");
    // Taken out of the rat before it is deleted, and deleted at once, so that the new root can
    // have the name "AI".
    rat->remove_child(old);
    delete old;
    auto* fight = hang_node<Sequences>(hang_node<Selector>(rat->add_new<AI>("AI"), "Selector"), "Sequences");
    AI_Node_Basic* node = nullptr;
    if (kind == Kind::Melee) node = hang_node<Discover_Melee>(fight, "D");
    else if (kind == Kind::Without_Stay) node = hang_node<Discover_without_Stay>(fight, "D");
    else node = hang_node<Discover>(fight, "D");
    // Behind the discovery in a Sequences, the shot is reached only on ticks where the discovery
    // succeeds.
    hang_node<Shoot>(fight, "Shoot");
    return node;
}

TEST_F(DiscoverTest, TheVariantsDifferInAimStayAttackingAndHearing) {
    struct Row {
        Kind kind;
        bool passes_aim;
        bool stays;
        bool sets_attacking;
        bool hears;
    };
    const Row rows[] = {
        {Kind::Plain, true, true, true, true},
        {Kind::Melee, false, true, true, true},
        {Kind::Without_Stay, true, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.kind));
        // The second half of the previous row left the player away.
        player_back();
        AI_Node_Basic* node = nullptr;
        watched_rat([&](Character_Enemy* r) { node = replace_discovery(r, row.kind); });
        int aims = 0;
        rat_->signal_update_Aim_position.connect([&](Vector2) { ++aims; });
        // Set before the first sight, so that the two kinds of variant can be told apart: those
        // that manage the flag clear it for the delay, the third leaves it true.
        rat_->in_Attacking = true;
        ASSERT_GT(ticks_until([this] { return rat_->is_see_enemy; }, SIGHT_LIMIT), 0);
        EXPECT_EQ(rat_->in_Attacking, !row.sets_attacking);
        // An order to walk, given during the delay. A variant that stays has replaced it with Stay
        // five ticks later; the other lets the rat walk on.
        rat_->move_left();
        run_ticks(5);
        EXPECT_EQ(rat_->Move_Dir_H == Character_basics::Dir_H_Map::Stay, row.stays);
        ASSERT_GT(ticks_until([&] { return node->State == S::Success; }, 80), 0);
        // Engaged: set by the plain two, left as it was by the third.
        EXPECT_TRUE(rat_->in_Attacking);
        EXPECT_EQ(aims > 0, row.passes_aim);
        rat_->queue_free();
        run_frames(1);

        // Hearing, with nobody in sight.
        player_away();
        // A new rat, because the first is already engaged and would not show whether a shot alone
        // starts the delay.
        watched_rat([&](Character_Enemy* r) { node = replace_discovery(r, row.kind); });
        run_ticks(2);
        rat_->in_Patrol = true;
        rat_->discover_gunshots(rat_->get_global_position() + Vector2{-200, -30});
        run_ticks(2);
        // Read by property name, since `node` is held as the base type and the variants are
        // different classes.
        EXPECT_EQ(node->get("in_Discover_Time"), Variant(row.hears));
        rat_->queue_free();
        run_frames(1);
    }
}

TEST_F(DiscoverTest, AChickHearsNoShotButDiscoversBySight) {
    player_away();
    auto* chick = SceneRegistry::get().instance_as<Character_Chick>("Character/Character_Chick");
    chick->set_position({600, FLOOR_Y});
    room_->add_child(chick);
    run_frames(10);
    auto* discovery = chick->get_node_as<Discover>("AI/Selector/Fight/Discover");
    ASSERT_NE(discovery, nullptr);
    // The chick is put on patrol just like the rats, so its silence can't come from a missing
    // patrol.
    chick->in_Patrol = true;
    chick->discover_gunshots(chick->get_global_position() + Vector2{-200, -30});
    // Four ticks, enough for a delay to show if the shot had started one.
    run_frames(12);
    EXPECT_FALSE(discovery->in_Discover_Time);
    // A rat walks into its sight.
    counted_rat();
    // Turns the chick's look to the left, level with itself, towards the rat.
    chick->Aim = chick->get_global_position() + Vector2{-1000, 0};
    ASSERT_TRUE(run_until([&] { return discovery->in_Discover_Time; }, 60));
    EXPECT_TRUE(chick->is_see_enemy);
}

TEST_F(DiscoverTest, TheNinjaCatRunsOnceEngagedAndWalksWhenItGivesUp) {
    auto* cat = new Ninja_Cat();
    Character_Enemy::build_into(cat, "Ninja_Cat");
    cat->set_position({RAT_X, FLOOR_Y});
    cat->Always_Activated = true;
    // 60 × 0.1 gives a delay of 6 ticks, so the cat is engaged soon after it sees the player.
    cat->Discover_time = 0.1;
    hang_node<Discover>(hang_node<Selector>(cat->add_new<AI>("AI"), "Selector"), "Discover");
    room_->add_child(cat);
    // Running, not just the attack flag, is awaited, because the change of pace is what sets this
    // character apart.
    ASSERT_TRUE(run_until([&] { return cat->is_Runing; }, 120));
    EXPECT_TRUE(cat->in_Attacking);
    player_away();
    // Alert_Time's 3 s of search, then it walks again.
    ASSERT_TRUE(run_until([&] { return !cat->is_Runing; }, 4 * 60));
    EXPECT_FALSE(cat->in_Alert);
}

}  // namespace
}  // namespace ff::game::test
