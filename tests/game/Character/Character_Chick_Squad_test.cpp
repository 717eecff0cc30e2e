// The squad chick in its commander's squad: the chain, joining, leaving and
// following on a flat floor.
#include "engine/audio/AudioStreamPlayer2D.h"
#include "game/Character/AI/Character_AI/AI.h"
#include "game/Effects/Temperature_System.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_Character.h"
#include "tests/game/Character/Chick_Fixture.h"
#include "tests/game/Sound/Sound_Probe.h"

#include <cmath>

namespace ff::game::test {

namespace {
// Straight-line distance, so a difference in height counts as well as one along the floor.
double gap(const Node2D* a, const Node2D* b) { return a->get_global_position().distance_to(b->get_global_position()); }
}  // namespace

TEST_F(ChickTest, JoinersStandNewestFirstAndTheChainClosesUpBehindOneThatLeaves) {
    Character_Chick* a = settled_chick("A", 300);
    Character_Chick* b = settled_chick("B", 330);
    Character_Chick* c = settled_chick("C", 360);
    for (Character_Chick* chick : {a, b, c}) join(chick);
    // A newcomer goes to the front, right behind the player, and the one that stood there follows
    // it. Joining in the order a, b, c therefore gives c, b, a, with c following the player, b
    // following c and a following b.
    EXPECT_EQ(squad(), (std::vector<ObjectId>{c->get_instance_id(), b->get_instance_id(), a->get_instance_id()}));
    EXPECT_EQ(c->FollowTarget, player_->get_instance_id());
    EXPECT_EQ(b->FollowTarget, c->get_instance_id());
    EXPECT_EQ(a->FollowTarget, b->get_instance_id());
    EXPECT_EQ(notices_of("K_Chick_Joins_Team"), 3);

    // Taking out the middle one must relink the one behind it: a now follows c and moves up to
    // index 1. The leaver points at itself, which is how a chick without a squad is marked.
    b->quit_Follow_state();
    EXPECT_EQ(squad(), (std::vector<ObjectId>{c->get_instance_id(), a->get_instance_id()}));
    EXPECT_EQ(a->FollowTarget, c->get_instance_id());
    EXPECT_EQ(a->Follow_Num, 1);
    EXPECT_FALSE(b->isFollow);
    EXPECT_EQ(b->FollowTarget, b->get_instance_id());
    EXPECT_DOUBLE_EQ(b->Discover_time, Character_Chick::FREE_DISCOVER_TIME);
    EXPECT_EQ(notices_of("K_Chick_have_left_team"), 1);
}

TEST_F(ChickTest, AFreedMemberDropsOutAtTheNextUpdate) {
    Character_Chick* a = settled_chick("A", 300);
    Character_Chick* c = settled_chick("C", 360);
    join(a);
    join(c);
    // The chick is freed without quitting first, so the squad has to notice the dead entry by
    // itself. That takes an update, hence the wait of up to 30 frames.
    c->queue_free();
    ASSERT_TRUE(run_until([&] { return player_->FollowerList.size() == 1; }, 30));
    EXPECT_EQ(a->FollowTarget, player_->get_instance_id());
    EXPECT_TRUE(a->isFollow);
}

TEST_F(ChickTest, EachJoinShowsTheNoticeOnceAndPeeps) {
    Character_Chick* chick = settled_chick("A", 300);
    join(chick);
    // Joining again while already in the squad must not raise a second notice.
    join(chick);
    EXPECT_EQ(notices_of("K_Chick_Joins_Team"), 1);
    EXPECT_NE(playing(chick->Audio_System->Voice_Audio).find("Chick_Voice"), std::string::npos);
    EXPECT_DOUBLE_EQ(chick->Discover_time, Character_Chick::FOLLOW_DISCOVER_TIME);
}

// A chick that cannot join when the player touches it joins at the next
// touch once it can.
TEST_F(ChickTest, NoJoinUnderAParachuteDizzyOrFallenAndATouchAfterwardsJoins) {
    // Each row puts the chick into a state that forbids joining and, where the state does not end
    // by itself, lets it out again. Dizziness and a fall pass with time, so their release does
    // nothing.
    const struct {
        const char* what;
        std::function<void(Character_Chick*)> hold;
        std::function<void(Character_Chick*)> release;
    } rows[] = {
        // Its ray off, the canopy holds on at the floor until it is let go.
        {"parachute",
         [](Character_Chick* c) {
             c->set_parachute();
             c->get_node("Parachute_Character/Ground_Ray")->set("enabled", false);
         },
         [](Character_Chick* c) { c->get_node("Parachute_Character")->call("release_goods"); }},
        {"dizzy", [](Character_Chick* c) { c->get_dizzy(0.2); }, [](Character_Chick*) {}},
        {"fallen", [](Character_Chick* c) { c->fall_down(); }, [](Character_Chick*) {}},
    };
    double x = 200;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Character_Chick* chick = settled_chick(row.what, x);
        row.hold(chick);
        run_frames(1);
        // At x 0 the chick touches the player while it is still held, and this touch must not lead
        // to a join.
        chick->set_global_position({0, FLOOR_Y});
        run_frames(3);
        EXPECT_FALSE(chick->isFollow);
        row.release(chick);
        ASSERT_TRUE(run_until([chick] { return !chick->in_Special_Status; }, 600));
        // The chick has to step away first, because a join needs a new touch and it may still be
        // standing in the player from the earlier one.
        chick->set_global_position({x, FLOOR_Y});
        run_frames(3);
        chick->set_global_position({0, FLOOR_Y});
        ASSERT_TRUE(run_until([chick] { return chick->isFollow; }, 10));
        chick->quit_Follow_state();
        // With following switched off, this chick cannot rejoin and get in the way while the next
        // row runs.
        chick->Follow_Available = false;
        x += 100;
    }
}

TEST_F(ChickTest, TheCommandersDeathEmptiesTheSquadInOneStep) {
    std::vector<Character_Chick*> chicks{settled_chick("A", 300), settled_chick("B", 330), settled_chick("C", 360)};
    for (Character_Chick* chick : chicks) join(chick);
    // Drops the three join notices, so that what is counted below comes from the death alone. No
    // frame runs after Dead(), so the whole squad must be let go within that call.
    notices_.clear();
    player_->Dead();
    EXPECT_EQ(player_->FollowerList.size(), 0);
    EXPECT_EQ(notices_of("K_Chick_have_left_team"), 3);
    for (Character_Chick* chick : chicks) EXPECT_FALSE(chick->isFollow);
}

TEST_F(ChickTest, AFreedCommanderLeavesTheChickFreeToJoinAgain) {
    Character_Chick* chick = settled_chick("A", 300);
    join(chick);
    notices_.clear();
    player_->queue_free();
    // The player is about to be deleted, so the fixture's pointer is cleared and nothing can reach
    // the freed object through it.
    player_ = nullptr;
    ASSERT_TRUE(run_until([chick] { return !chick->isFollow; }, 30));
    EXPECT_EQ(chick->FollowTarget, chick->get_instance_id());
    EXPECT_DOUBLE_EQ(chick->Discover_time, Character_Chick::FREE_DISCOVER_TIME);
    // Losing a freed commander is silent, unlike quit_Follow_state(), which shows a notice that
    // the chick has left.
    EXPECT_TRUE(notices_.empty());
}

TEST_F(ChickTest, AChickBehindWalksUpAndStopsWithinTheFollowDistance) {
    Character_Chick* chick = settled_chick("A", -300);
    join(chick);
    ASSERT_TRUE(run_until([&] { return gap(chick, player_) <= 60; }, 300));
    // Coming within 60 px is not enough: another second shows that the chick stays there, does not
    // run into the player (more than 20 px away) and has come to rest.
    run_frames(60);
    EXPECT_LE(gap(chick, player_), 60);
    EXPECT_GT(gap(chick, player_), 20);
    EXPECT_NEAR(chick->Velocity.x, 0, 1);
    EXPECT_TRUE(chick->isFollow);
}

TEST_F(ChickTest, AChickJumpsWhereTheCommanderJumped) {
    Character_Chick* chick = squad_chick("A", 40);
    run_frames(6);
    // The jump point lies 5 px ahead, so the chick reaches it almost at once. Upward speed is
    // negative, and once the jump is made Jump_Pos_X is back at -100.
    chick->follow_to_jump(chick->get_global_position().x + 5);
    ASSERT_TRUE(run_until([chick] { return chick->Velocity.y < 0; }, 10));
    EXPECT_DOUBLE_EQ(chick->Jump_Pos_X, -100);
}

TEST_F(ChickTest, AChickFarBehindIsPutAboveItsTargetWithANotice) {
    global().Player = player_->get_instance_id();
    // At 520 px the chick is too far behind to walk up. It must be moved within ten frames, far
    // fewer than walking would take.
    Character_Chick* chick = squad_chick("A", -520);
    ASSERT_TRUE(run_until([&] { return notices_of("K_Chick_Pos_Reset") == 1; }, 10));
    EXPECT_LT(gap(chick, player_), 40);
}

TEST_F(ChickTest, AStunnedFollowingChickStaysInTheSquad) {
    Character_Chick* chick = settled_chick("A", 40);
    join(chick);
    chick->get_dizzy(1);
    run_frames(30);
    EXPECT_TRUE(chick->isFollow);
    EXPECT_EQ(squad(), std::vector<ObjectId>{chick->get_instance_id()});
}

// Burn and Freeze stand behind the follow branch: they hold a chick on its
// own, and a following one stays in the squad.
TEST_F(ChickTest, BurningOrFrozenAChickOnItsOwnIsHeldButAFollowingOneStaysInTheSquad) {
    struct Row {
        bool burning, following;
    };
    // All four pairs of burning or frozen and alone or following are run, since the result depends
    // on both.
    for (Row row : {Row{true, false}, Row{false, false}, Row{true, true}, Row{false, true}}) {
        SCOPED_TRACE(testing::Message() << row.burning << row.following);
        // One on its own stands clear of the player, whom its patrol would meet and join.
        Character_Chick* chick = row.following ? squad_chick("A", 40) : settled_chick("A", 400);
        auto* temperature = object_cast<Temperature_System>(chick->Temperature_System);
        ASSERT_NE(temperature, nullptr);
        if (row.burning) {
            temperature->Current_Temperature = 50;
            temperature->is_Burning = true;
        } else {
            // Min_Temperature is negated to give the amount to take off: a minimum of -30, say,
            // would mean a reduction of 30. The freeze must set in during the call, as the next
            // line checks it before any frame runs.
            chick->reduce_temperature(-temperature->Min_Temperature);
            ASSERT_TRUE(temperature->is_Frozen);
        }
        run_frames(12);
        // The tree's Running_Node names the leaf that holds control, so its name tells which
        // branch won.
        const String holder = object_cast<Node>(chick->AI->Running_Node)->get_name();
        if (row.following) {
            EXPECT_TRUE(chick->isFollow);
            EXPECT_EQ(holder, "Move_Follow");
        } else {
            EXPECT_EQ(holder, row.burning ? "Burn" : "Freeze");
            EXPECT_TRUE(chick->in_Special_Status);
        }
        // The chick is removed, and given two frames to go, so that it is not in the squad or in
        // the way when the next row starts.
        chick->queue_free();
        run_frames(2);
    }
}

}  // namespace ff::game::test
