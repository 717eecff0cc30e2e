// The helicopter offline: the base road from the board to the mission, the
// teaching take-off, the walks, the drop-in on the real start map, and the
// evacuation with its summary.
#include "game/Building/Helicopter.h"

#include "engine/physics/Area.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_Player_Control.h"
#include "game/UI/GameUI.h"
#include "game/UI/Game_UI/Level_Summary_UI.h"
#include "tests/game/Building/Helicopter_Fixture.h"
#include "tests/game/Maps/Carry_Fixture.h"
#include "tests/game/UI/Game_UI/Mission_Selection_UI/Board_Fixture.h"

namespace ff::game::test {
namespace {

// 1200 frames, 20 seconds at 60 a second: the upper limit for a walk, not its expected length, as
// run_until returns as soon as its condition holds.
constexpr int WALK_FRAMES = 60 * 20;

// The helicopter that stands in the real base, with the one offline player next to it. The tests
// differ in whether a board, the teaching flag or a direct call starts the boarding.
class HeliBase : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        data().Intelligence_Gather_Jungle_Unlocked = true;
        heli = base_helicopter();
        ASSERT_NE(heli, nullptr);
        // Beside the helicopter, so the walk is short.
        player()->set_global_position(heli->get_global_position() - Vector2{200, 40});
        // He was put 40 px higher than the helicopter's position, so he gets half a second to come
        // down before a test begins.
        run_frames(30);
    }
    Helicopter* heli = nullptr;
};

// Follows one boarding through its stages in order: board, walk to the wait position, door, walk
// aboard, door shut, propeller, take-off, countdown, mission. Each run_until depends on the stage
// before it having been reached.
TEST_F(HeliBase, TheConfirmWalksThePlayerAboardAndTheTakeOffStartsTheMission) {
    heli->interact(player());
    run_frames(2);
    EXPECT_EQ(player()->state, Character_Player_Basic::DISABLE);
    EXPECT_FALSE(player()->Backpack_Available);
    EXPECT_TRUE(player()->Lock_Camera);
    Mission_Selection_UI* board = board_of(player());
    ASSERT_NE(board, nullptr);
    // A second interaction while the board is open must not show another one, so the log line
    // stays at one.
    heli->interact(player());
    EXPECT_EQ(log().count("选择任务界面已显示"), 1);
    board->buttons().front()->click();
    // The log may already hold saves from the way to the base, so the test compares counts instead
    // of expecting 1. No frame runs between the choice and the checks: boarding and its save
    // happen inside the call.
    const int before = log().count("保存基础游戏信息");
    board->choose_intelligence();
    const int saves = log().count("保存基础游戏信息");
    ASSERT_TRUE(heli->is_Boarding);
    EXPECT_EQ(saves, before + 1);
    ASSERT_TRUE(run_until([&] { return heli->in_Wait_Position; }, WALK_FRAMES));
    EXPECT_TRUE(near_x(player(), heli->Character_Wait_Position_X));
    ASSERT_TRUE(run_until([&] { return heli->is_Door_Open; }, 120));
    EXPECT_EQ(log().count("直升机开门"), 1);
    ASSERT_TRUE(run_until([&] { return heli->Player_Has_Boarded_Amount == 1; }, WALK_FRAMES));
    EXPECT_TRUE(near_x(player(), heli->Boarding_Position_X));
    ASSERT_TRUE(run_until([&] { return log().count("直升机关门") == 1; }, 10));
    // The propeller first plays its start-up animation and then changes to the running one; the
    // take-off may not begin before that.
    ASSERT_TRUE(run_until([&] { return propeller(heli)->get_animation() == "Begin" && propeller(heli)->is_playing(); },
                          120));
    ASSERT_TRUE(run_until([&] { return propeller(heli)->get_animation() == "default"; }, 120));
    AnimationPlayer* main = heli_animation(heli, "AnimationPlayer");
    // Take-off comes after a pause: not yet at 40 frames, but within the next 20, so about one
    // second at most after the propeller runs.
    run_frames(40);
    EXPECT_NE(main->get_current_animation(), "Take_off");
    ASSERT_TRUE(run_until([&] { return main->get_current_animation() == "Take_off"; }, 20));
    auto* countdown = dynamic_cast<Timer*>(player()->get_node("StarMissionCountdown"));
    // The countdown begins during the take-off and the mission starts only later, so its log line
    // is still missing at the moment the timer is found running.
    ASSERT_TRUE(run_until([&] { return !countdown->is_stopped(); }, 180));
    EXPECT_EQ(log().count("开始任务"), 0);
    // Saved once by the helicopter, at boarding; the mission's start saves on its own.
    EXPECT_EQ(log().count("保存基础游戏信息"), saves);
    ASSERT_TRUE(run_until([&] { return log().count("开始任务") == 1; }, 120));
}

// With the teaching flag set, interact() boards at once without a board. The flight ends in the
// objective signal instead of a mission, so the countdown never gets started.
TEST_F(HeliBase, TheTeachingHelicopterOpensNoBoardAndReportsItsObjective) {
    heli->is_Teach_Mission = true;
    std::vector<String> objectives;
    // A vector, not a flag, so a repeated or wrong objective would show in the comparison below.
    heli->signal_mission_objective_completed.connect(heli, [&](const String& s) { objectives.push_back(s); });
    heli->interact(player());
    run_frames(2);
    EXPECT_EQ(board_of(player()), nullptr);
    EXPECT_TRUE(heli->is_Boarding);
    ASSERT_TRUE(run_until([&] { return !objectives.empty(); }, WALK_FRAMES));
    EXPECT_EQ(objectives, std::vector<String>{"Leave_Base_Helicopter"});
    // The flag is cleared with the report, so it does not outlast this one flight.
    EXPECT_FALSE(heli->is_Teach_Mission);
    auto* countdown = dynamic_cast<Timer*>(player()->get_node("StarMissionCountdown"));
    EXPECT_TRUE(countdown->is_stopped());
}

// Offline, the first ready_to_mission() already boards the single player. The two calls after it
// must neither save again nor list him twice.
TEST_F(HeliBase, ASecondBoardingRequestIsIgnored) {
    const int before = log().count("保存基础游戏信息");
    heli->ready_to_mission();
    heli->boarding_start_Mission();
    heli->ready_to_mission();
    EXPECT_EQ(log().count("保存基础游戏信息"), before + 1);
    EXPECT_EQ(heli->Player_List.size(), 1u);
}

// The walk itself, on the flat floor.
class HeliFlat : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        lay_flat_floor(global().get_current_scene());
    }
    // Stands in for a co-op player without any session. The network flag and number are set before
    // the body enters the scene, so they hold when it becomes ready; its global position is set
    // once it is in the tree.
    Character_Player_Control* extra_player(int num, Vector2 at) {
        auto* body = SceneRegistry::get().instance_as<Character_Player_Control>("Character/Network_Character_Player");
        body->is_Network_Player = true;
        body->Player_Num = num;
        global().get_current_scene()->add_child(body);
        body->set_global_position(at);
        return body;
    }
};

// One call of move_to_position() for each offset, with no frame run in between, so the result
// depends on the offset alone. At 4 px right of the target he has arrived though he faces left; at
// 6 px he still walks. An offset of 0 faces right.
TEST_F(HeliFlat, AWalkEndsWithinFivePixels) {
    Helicopter* heli = flat_helicopter(global().get_current_scene(), Helicopter::Base);
    struct Case {
        double offset;
        bool arrived;
        bool faces_right;
    };
    for (const Case c : {Case{4, true, false}, Case{-4, true, true}, Case{6, false, false}, Case{-6, false, true},
                         Case{0, true, true}}) {
        SCOPED_TRACE(c.offset);
        player()->set_global_position(FLAT_AT + Vector2{c.offset, -40});
        // Speed from the case before would otherwise remain, and the check for a stop on arrival
        // would not start from a known value.
        player()->Velocity = Vector2();
        EXPECT_EQ(heli->move_to_position(player(), FLAT_AT.x), c.arrived);
        EXPECT_EQ(player()->is_face_to_right, c.faces_right);
        // Walking and stopping use different friction: arrival sets the stopping one and also
        // clears the sideways speed.
        EXPECT_DOUBLE_EQ(player()->Friction_strength,
                         c.arrived ? Helicopter::STOP_FRICTION : Helicopter::WALK_FRICTION);
        if (c.arrived) {
            EXPECT_EQ(player()->Velocity.x, 0);
        }
    }
}

// The place in Player_List decides the waiting spot, 32 px further left for each index: wait, wait
// - 32, wait - 64. The three start on both sides of it, so walks in either direction are covered.
TEST_F(HeliFlat, ThreePlayersWaitThirtyTwoApartAndOneWhoLeftCountsAsBoarded) {
    Helicopter* heli = flat_helicopter(global().get_current_scene(), Helicopter::Base);
    const double wait = heli->Character_Wait_Position_X;
    player()->set_global_position({wait - 300, FLAT_AT.y - 40});
    Character_Player_Control* second = extra_player(2, {wait - 400, FLAT_AT.y - 40});
    Character_Player_Control* third = extra_player(3, {wait + 200, FLAT_AT.y - 40});
    heli->Player_List = {player()->get_instance_id(), second->get_instance_id(), third->get_instance_id()};
    heli->boarding_start_Mission();
    run_frames(20);
    // A co-op player gone in the middle of the walk.
    second->queue_free();
    ASSERT_TRUE(run_until([&] { return heli->in_Wait_Position; }, WALK_FRAMES));
    EXPECT_TRUE(near_x(player(), wait));
    // The third player keeps index 2 although the second is gone: 2 * 32 = 64 px left of the
    // first.
    EXPECT_TRUE(near_x(third, wait - 64));
    EXPECT_TRUE(player()->is_face_to_right);
    ASSERT_TRUE(run_until([&] { return log().count("直升机关门") == 1; }, WALK_FRAMES));
    // Three, not two: the missing player counts as aboard, or the door would wait for him for
    // good.
    EXPECT_EQ(heli->Player_Has_Boarded_Amount, 3);
    EXPECT_TRUE(near_x(third, heli->Boarding_Position_X));
}

// The drop-in on the real start map of a first room.
TEST_F(MissionTest, TheDropInHoldsThePlayersUntilTheRoomIsReadyThenFliesOff) {
    bool ready = false;
    // Connected before start(), so a map that became ready during the loading would be noticed by
    // the check that it is not ready yet.
    global().signal_Map_Ready.connect(&global(), [&](const String&) { ready = true; });
    start(mission_card("Normal", "Jungle", "N1"));
    auto* heli = dynamic_cast<Helicopter*>(global().get_current_scene()->get_node_or_null("Helicopter"));
    ASSERT_NE(heli, nullptr);
    // The helicopter frees itself after flying off. The pointer is then no longer valid, so its
    // end is checked through the id.
    const ObjectId id = heli->get_instance_id();
    EXPECT_EQ(heli->Mode, Helicopter::Enter_Map);
    // This helicopter only brings players in, so its boarding area does not watch for bodies.
    EXPECT_FALSE(dynamic_cast<Area*>(heli->get_node("Boarding_Area"))->monitoring);
    int titles = 0;
    heli->signal_show_mission_title.connect(heli, [&] { ++titles; });
    const Vector2 jump = dynamic_cast<Node2D*>(heli->get_node("Jump_Position"))->get_global_position();
    ASSERT_FALSE(ready);
    EXPECT_FALSE(player()->is_visible());
    // Until the drop the hidden player is held at the jump position, to within 2 px.
    EXPECT_LT((player()->get_global_position() - jump).length(), 2.0);
    ASSERT_TRUE(run_until([&] { return ready; }, 600));
    // The ready map does not start the flight in the same moment; it follows within 40 frames.
    EXPECT_EQ(log().count("直升机飞入"), 0);
    ASSERT_TRUE(run_until([&] { return log().count("直升机飞入") == 1; }, 40));
    EXPECT_EQ(heli_animation(heli, "AnimationPlayer")->get_current_animation(), "Hover01");
    // Three seconds at 60 frames, plus 5 frames to spare.
    ASSERT_TRUE(run_until([&] { return log().count("直升机开门") == 1; }, 60 * 3 + 5));
    ASSERT_TRUE(run_until([&] { return log().count("玩家跳下直升机") == 1; }, 40));
    EXPECT_TRUE(player()->is_visible());
    ASSERT_TRUE(run_until([&] { return heli->Player_has_Droped; }, 120));
    EXPECT_EQ(player()->state, Character_Player_Basic::NORMAL);
    EXPECT_EQ(log().count("直升机关门"), 1);
    ASSERT_TRUE(run_until([&] { return heli_animation(heli, "AnimationPlayer")->get_current_animation() == "Hover02"; },
                          60));
    // The title waits after the second hover begins: none at 50 frames, one by 70. The last check
    // makes sure that flying off does not send it again.
    run_frames(50);
    EXPECT_EQ(titles, 0);
    ASSERT_TRUE(run_until([&] { return titles == 1; }, 20));
    ASSERT_TRUE(run_until([&] { return object_cast<Helicopter>(id) == nullptr; }, 120));
    EXPECT_EQ(titles, 1);
}

// The evacuation at a map's end, on the flat floor of a mission room.
class HeliLeave : public CarryTest {
protected:
    // The helicopter is put on the flat floor of an already started mission, with the player 250
    // px to its left, so that every boarding includes a real walk.
    void SetUp() override {
        CarryTest::SetUp();
        start_normal();
        Node* scene = global().get_current_scene();
        lay_flat_floor(scene);
        heli = flat_helicopter(scene, Helicopter::Leave_Map);
        player()->set_global_position(FLAT_AT + Vector2{-250, -40});
        run_frames(2);
    }
    // A summary that is already queued for deletion counts as closed, though it can still be found
    // in the tree until the frame ends.
    Level_Summary_UI* summary() {
        Node* s = global().UI ? global().UI->get_node_or_null("Level_Summary_UI") : nullptr;
        return s && !s->is_queued_for_deletion() ? dynamic_cast<Level_Summary_UI*>(s) : nullptr;
    }
    Helicopter* heli = nullptr;
};

// The evacuation opens the summary and boards at the same time: first the player, then the
// followers listed at the start. Unlike online, the lone player is not made invincible.
TEST_F(HeliLeave, ThePlayersThenTheChicksBoardAndAFreedChickIsSkipped) {
    Character_Chick* kept = join_chick("", 10, 0);
    Character_Chick* gone = join_chick("", 10, 1);
    kept->set_global_position(FLAT_AT + Vector2{-350, -40});
    EXPECT_EQ(heli->Interactive_Project, "K_BACK_TO_BASE");
    heli->interact(player());
    ASSERT_NE(summary(), nullptr);
    EXPECT_EQ(log().count("显示关卡总结"), 1);
    EXPECT_FALSE(player()->is_Invincible);
    EXPECT_EQ(player()->state, Character_Player_Basic::DISABLE);
    EXPECT_EQ(heli->Follower_List.size(), 2u);
    // Freed after the list was made, so its id stays there. It still adds to the boarded count,
    // which is why 2 is reached with one chick aboard.
    gone->queue_free();
    ASSERT_TRUE(run_until([&] { return log().count("直升机关门") == 1; }, WALK_FRAMES));
    EXPECT_EQ(heli->Player_Has_Boarded_Amount, 1);
    EXPECT_EQ(heli->Has_Boarded_Follower_Amount, 2);
    EXPECT_TRUE(near_x(kept, heli->Boarding_Position_X));
    // Both ways into the evacuation are tried again after it is done; neither may open a second
    // summary.
    heli->interact(player());
    heli->boarding_Back_to_Base();
    EXPECT_EQ(log().count("显示关卡总结"), 1);
}

TEST_F(HeliLeave, ClosingTheSummaryAtOnceCompletesTheMissionOnce) {
    heli->interact(player());
    ASSERT_NE(summary(), nullptr);
    summary()->quit();
    // Looks the node up directly, since summary() hides one that is queued for deletion. This
    // second quit() must not complete the mission again.
    if (Node* s = global().UI->get_node_or_null("Level_Summary_UI")) static_cast<Level_Summary_UI*>(s)->quit();
    EXPECT_EQ(log().count("任务完成"), 1);
    // Up to 900 frames for the way back to the base; the count is checked again there, as the
    // boarding could have completed the mission a second time meanwhile.
    ASSERT_TRUE(run_until([&] { return scene_name() == "Map_Base"; }, 60 * 15));
    EXPECT_EQ(log().count("任务完成"), 1);
}

}  // namespace
}  // namespace ff::game::test
