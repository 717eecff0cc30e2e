/*
 * Runs missions through the game's mission runner, with a small recording mission in place of a
 * real one. The fixture files that mission under a name and a path, and the tests then start,
 * continue, finish, save and load it by name. What the runner does is read back from three sides:
 * its own state, the steps and messages the mission wrote down, and the log. Missions, markers and
 * reminder lines are freed at the end of a frame or later, so the tests keep their ids and run
 * frames before they ask whether an object is gone.
 */
#include "engine/physics/CollisionShape.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/Label.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/Maps/Mission_System/Target_Location_Marker.h"
#include "game/UI/Player_UI/Mission_Target_UI.h"
#include "game/UI/Player_UI/Mission_Target_Reminder.h"
#include "game/UI/Target_Direction_UI.h"
#include "tests/game/Game_Data/Save_Fixture.h"

#include <utility>
#include <vector>

namespace ff::game::test {

// A mission of the tests: it records what the runner asks of it, with the
// step it had at the time, and waits a second on the message "wait".
class Recording_Mission : public Node2D {
    FF_CLASS(Recording_Mission, Node2D)
public:
    // The runner is game code and does not know this class, so it can reach the mission only
    // through the names bound here. A renamed member must keep its bound name, or the runner no
    // longer finds it.
    static void bind(ClassInfo& c) {
        c.property("Current_Step", &Recording_Mission::Current_Step);
        c.property("Current_Mission_Reminder", &Recording_Mission::Current_Mission_Reminder);
        c.property("Player", &Recording_Mission::Player);
        c.method("start_mission", &Recording_Mission::start_mission, CALL_SCRIPT);
        c.method("update_mission_message", &Recording_Mission::update_mission_message, CALL_SCRIPT);
        c.method("Game_Over", &Recording_Mission::Game_Over, CALL_SCRIPT);
    }
    // The builder that the scene registry calls for PATH; each call makes a new mission, so a
    // restart never meets the records of the one before.
    static Node* build() { return new Recording_Mission(); }
    static constexpr const char* PATH = "Tests/Mission_System/Recording_Mission";

    Recording_Mission() { set_name("Recording_Mission"); }

    int Current_Step = 0;
    // Held as an id, so it can outlive the line it names and be looked up without touching a freed
    // object.
    ObjectId Current_Mission_Reminder;
    ObjectId Player;
    int starts = 0;
    bool resumed = false;
    // Each message with the step at its arrival. The pair shows the order of events:
    // ("continue_mission", 22) proves that the step was set before the message was delivered.
    std::vector<std::pair<String, int>> messages;

    void start_mission() { ++starts; }
    void update_mission_message(const String& message) {
        messages.emplace_back(message, Current_Step);
        // The wait runs on its own as a task, so this call returns at once and the message is
        // already recorded while resumed is still false.
        if (message == "wait") spawn(wait_a_second());
    }
    void Game_Over() {}

protected:
    void _ready() override {
        Node2D::_ready();
        // The player is copied from the global state once, when the mission enters the tree.
        if (Global* global = Global::get()) Player = global->Player;
    }

private:
    Task wait_a_second() {
        co_await wait(1);
        resumed = true;
    }
};
FF_IMPLEMENT_CLASS(Recording_Mission)

namespace {

constexpr const char* NAME = "Recording_Mission";

class MissionSystemTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // A name is resolved in two stages: All_Mission turns it into a path, and the registry
        // turns the path into a node. Both entries must be there before a test starts the mission
        // or loads a save that names it.
        SceneRegistry::get().add(Recording_Mission::PATH, &Recording_Mission::build);
        runner().All_Mission.set(NAME, Recording_Mission::PATH);
        start_at_base();
    }
    Mission_System& runner() { return *global().Mission_System; }
    // Null when no mission runs or the last one has been freed, so tests assert on it before
    // reading through it.
    Recording_Mission* mission() { return object_cast<Recording_Mission>(runner().Current_Mission); }
    Target_Direction_UI* arrow() {
        return dynamic_cast<Target_Direction_UI*>(player()->get_node_or_null("Target_Direction_UI"));
    }
    Target_Location_Marker* marker() { return object_cast<Target_Location_Marker>(runner().Current_Location_Mark); }
    // A marker beside the player, on the same ground line.
    Vector2 beside_player() { return player()->get_global_position() + Vector2(400, 0); }
    // Shows a line without tying it to a mission; a test that wants the mission to hold it stores
    // the id in Current_Mission_Reminder itself.
    Mission_Target_Reminder* show_reminder() {
        return player()->UI->Mission_Target_UI->display_mission_target("K_Test_Target");
    }
};

TEST_F(MissionSystemTest, StartAddsTheMissionAndStartsItOnceAndAStartFinishesTheRunningOne) {
    runner().start_mission(NAME);
    Recording_Mission* first = mission();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->get_parent(), &runner());
    EXPECT_TRUE(runner().Mission_Activated);
    EXPECT_EQ(runner().Current_Mission_Name, NAME);
    EXPECT_EQ(first->starts, 1);

    // Taken while the first mission is certainly alive. Its pointer may be read until the next
    // frame runs, since the finished mission is freed at the end of the frame; after that only the
    // id is of use.
    const ObjectId first_id = first->get_instance_id();
    runner().start_mission(NAME);
    EXPECT_NE(runner().Current_Mission, first_id);
    ASSERT_NE(mission(), nullptr);
    EXPECT_EQ(mission()->starts, 1);
    // The old one only gets messages until it goes at the end of the frame.
    runner().update_mission_message("Get_up");
    EXPECT_TRUE(first->messages.empty());
    EXPECT_EQ(mission()->messages.size(), 1u);
    run_frames(1);
    EXPECT_FALSE(is_instance_valid(first_id));
    EXPECT_TRUE(runner().Mission_Activated);
}

TEST_F(MissionSystemTest, ContinueSetsTheStepBeforeWithoutStartingAndDeliversContinueMission) {
    // The number names the step to carry out, and the runner places itself one before it: 23 gives
    // step 22. The mission then goes on when it receives "continue_mission" there.
    runner().continue_mission(NAME, 23);
    ASSERT_NE(mission(), nullptr);
    EXPECT_EQ(runner().Current_Step, 22);
    EXPECT_EQ(mission()->Current_Step, 22);
    // A continued mission must not be started as well, or it would begin again from its opening.
    EXPECT_EQ(mission()->starts, 0);
    EXPECT_TRUE(log().contains("继续任务步骤23"));
    ASSERT_EQ(mission()->messages.size(), 1u);
    EXPECT_EQ(mission()->messages[0], std::make_pair(String("continue_mission"), 22));
}

TEST_F(MissionSystemTest, AnUnknownNameFinishesTheRunningMissionAndLeavesTheRunnerIdle) {
    for (bool continuing : {false, true}) {
        SCOPED_TRACE(continuing);
        runner().start_mission(NAME);
        // The running mission is finished even though nothing takes its place, so its id is kept
        // to see it freed.
        const ObjectId running = runner().Current_Mission;
        if (continuing) runner().continue_mission("No_Such_Mission", 3);
        else runner().start_mission("No_Such_Mission");
        EXPECT_TRUE(log().contains("未知任务：No_Such_Mission"));
        EXPECT_FALSE(runner().Mission_Activated);
        EXPECT_EQ(runner().Current_Mission_Name, "");
        EXPECT_EQ(runner().Current_Step, 0);
        run_frames(1);
        EXPECT_FALSE(is_instance_valid(running));
    }
}

TEST_F(MissionSystemTest, ObjectiveCompletedHidesTheStepsPartsAndCountsOnlyWhileAMissionRuns) {
    for (bool running : {true, false}) {
        SCOPED_TRACE(running);
        // The log is cleared for each round; otherwise the step line of the first round would
        // still be found in the second, where none may appear.
        log().clear();
        if (running) runner().start_mission(NAME);
        else runner().finish_mission();
        Mission_Target_Reminder* line = show_reminder();
        ASSERT_NE(line, nullptr);
        // The runner removes the line by way of the mission that holds its id. In the round
        // without a mission no one gets the id.
        if (running) mission()->Current_Mission_Reminder = line->get_instance_id();
        arrow()->show_target_direction(beside_player());
        runner().set_target_location(beside_player(), false);
        const ObjectId placed = runner().Current_Location_Mark;
        ASSERT_TRUE(is_instance_valid(placed));
        // Lets the arrow appear first, so that the later check shows it being hidden and not
        // merely never shown.
        run_frames(2);
        EXPECT_TRUE(arrow()->is_visible());

        runner().mission_objective_completed();
        EXPECT_FALSE(arrow()->is_Activated);
        EXPECT_FALSE(arrow()->is_visible());
        const ObjectId line_id = line->get_instance_id();
        // The arrow is hidden within the call, but the line and the marker get half a second, as
        // they need not vanish at once.
        run_frames(30);
        EXPECT_FALSE(is_instance_valid(placed));
        // Without a mission no one holds the line, so it stays.
        EXPECT_EQ(is_instance_valid(line_id), !running);
        // Without a mission the step stays at 0, so an objective completed too late cannot shift
        // the count of the next mission.
        EXPECT_EQ(runner().Current_Step, running ? 1 : 0);
        if (running) {
            EXPECT_EQ(mission()->Current_Step, 1);
        }
        EXPECT_EQ(log().contains("当前任务步骤1"), running);
    }
}

TEST_F(MissionSystemTest, OnlyTheLastMarkerIsFreedAndEarlierOnesStayInTheScene) {
    runner().start_mission(NAME);
    runner().set_target_location(beside_player(), true);
    const ObjectId first = runner().Current_Location_Mark;
    // The runner keeps a single marker id. Setting a second marker overwrites the first id, so the
    // first marker is out of its reach from here on.
    runner().set_target_location(beside_player() + Vector2(200, 0), false);
    const ObjectId second = runner().Current_Location_Mark;
    EXPECT_NE(first, second);
    ASSERT_NE(marker(), nullptr);
    EXPECT_EQ(marker()->get_parent(), global().get_current_scene());
    EXPECT_EQ(marker()->get_global_position(), beside_player() + Vector2(200, 0));

    runner().mission_objective_completed();
    run_frames(1);
    EXPECT_TRUE(is_instance_valid(first));
    EXPECT_FALSE(is_instance_valid(second));
    // Nothing left to free: a second removal is harmless.
    runner().remove_target_location_mark();
    run_frames(1);
    EXPECT_TRUE(is_instance_valid(first));
}

// Adds the moves a reach test needs: a body is put on the marker or 600 units beside it, and the
// reports are counted from the mission's messages.
class MarkerReach : public MissionSystemTest {
protected:
    // Stands a body on the marker or far from it; the area pass sees it a frame later.
    void put(Node2D* body, bool on_marker, Vector2 at) {
        body->set_global_position(on_marker ? at : at + Vector2(600, 0));
        run_frames(2);
    }
    // Counts at the mission's end of the path, so a report has to pass from the marker through the
    // runner to be seen.
    int reports() {
        int n = 0;
        for (const auto& m : mission()->messages) n += m.first == "Reach_Target_Location";
        return n;
    }
};

TEST_F(MarkerReach, AReachMarkerReportsThePlayerOnEveryEntryAndNoOtherBody) {
    runner().start_mission(NAME);
    const Vector2 at = beside_player();
    runner().set_target_location(at, true);
    run_frames(1);
    // The marker stands 400 units from the player, so nothing may be reported before the first
    // entry.
    ASSERT_EQ(reports(), 0);
    for (int entry = 1; entry <= 2; ++entry) {
        put(player(), true, at);
        EXPECT_EQ(reports(), entry);
        // The player has to leave, since staying on the marker is not a new entry.
        put(player(), false, at);
    }

    auto* stranger = global().get_current_scene()->add_new<KinematicBody>("Stranger");
    // The stranger has a shape and lies on the player's collision layer, so a filter by layer
    // alone would let it through; the marker has to tell the player from other bodies.
    stranger->set_collision_layer(Collision_Layers::bit(Collision_Layers::PLAYER));
    stranger->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle({32, 48}));
    // Placed away from the marker first, so that the next move is an entry like the player's.
    put(stranger, false, at);
    put(stranger, true, at);
    EXPECT_EQ(reports(), 2);
}

TEST_F(MarkerReach, AMarkerWithoutReachModeNeverReportsAndShowsItsText) {
    runner().start_mission(NAME);
    const Vector2 at = beside_player();
    runner().set_target_location_text(at, false, "K_Test_Target");
    ASSERT_NE(marker(), nullptr);
    EXPECT_FALSE(marker()->Player_Reach_Mode);
    ASSERT_NE(marker()->Target_Label, nullptr);
    EXPECT_TRUE(marker()->Target_Label->is_visible());
    EXPECT_EQ(marker()->Target_Label->get_text(), "K_Test_Target");
    int emitted = 0;
    // Counted at the signal as well as at the mission: this shows that the marker itself stays
    // quiet, not just that the message is lost on its way.
    auto counting = marker()->signal_Reach_Target_Location.connect([&emitted](const String&) { ++emitted; });
    put(player(), true, at);
    put(player(), false, at);
    put(player(), true, at);
    EXPECT_EQ(emitted, 0);
    EXPECT_EQ(reports(), 0);
    // The connected function refers to the local counter, so it is cut off once the count is done.
    counting.disconnect();

    runner().set_target_location(at + Vector2(200, 0), true);
    // marker() now gives the newly set marker, which was placed without a text.
    EXPECT_FALSE(marker()->Target_Label->is_visible());
}

TEST_F(MissionSystemTest, WithNoMissionFinishChangesNothingAndAMessageIsDroppedWithItsLine) {
    runner().finish_mission();
    EXPECT_FALSE(runner().Mission_Activated);
    EXPECT_EQ(runner().Current_Step, 0);
    EXPECT_EQ(runner().Current_Mission_Name, "");
    // The runner logs the message before it matters whether a mission is there to receive it.
    runner().update_mission_message("Get_up");
    EXPECT_TRUE(log().contains("收到任务信息Get_up"));
    runner().mission_accomplished();
    EXPECT_TRUE(log().contains("任务已完成"));
    EXPECT_FALSE(runner().Mission_Activated);
}

TEST_F(MissionSystemTest, WhileThePauseHoldsTheMissionStillGetsMessagesAndItsWaitsRun) {
    runner().start_mission(NAME);
    tree().set_pause(true);
    runner().update_mission_message("wait");
    ASSERT_EQ(mission()->messages.size(), 1u);
    // The wait is one second, or 60 frames: after 30 it must still be running, and after 30 + 40 =
    // 70 it must be over, with the pause held throughout.
    run_frames(30);
    EXPECT_FALSE(mission()->resumed);
    run_frames(40);
    EXPECT_TRUE(tree().is_paused());
    EXPECT_TRUE(mission()->resumed);
    tree().set_pause(false);
}

TEST_F(MissionSystemTest, AMissionAccomplishedEndsTheMission) {
    runner().start_mission(NAME);
    const ObjectId running = runner().Current_Mission;
    runner().mission_accomplished();
    EXPECT_FALSE(runner().Mission_Activated);
    EXPECT_TRUE(log().contains("任务已完成"));
    run_frames(1);
    EXPECT_FALSE(is_instance_valid(running));
}

// ---- save and resume ----

Dictionary state(const Variant& in, const Variant& name, const Variant& step) {
    // Takes variants and not typed values, so that the tests can also file a state with a number
    // for a name or a text for a step.
    return Dictionary{{"In_Mission", in}, {"Mission_Name", name}, {"Mission_Step", step}};
}

TEST_F(MissionSystemTest, TheSaveHoldsTheRunningMissionAndItsStepAndNothingAfterItsEnd) {
    runner().start_mission(NAME);
    // Five completed objectives bring the step from 0 to 5, the number expected in the file.
    for (int i = 0; i < 5; ++i) runner().mission_objective_completed();
    ASSERT_TRUE(data().new_save("Runner"));
    EXPECT_EQ(data().read_save_file("Runner").get("Mission_State"), Variant(state(true, NAME, 5)));
    runner().finish_mission();
    // Written again under the current save, so the idle state must replace the one filed before.
    data().save_game();
    EXPECT_EQ(data().read_save_file("Runner").get("Mission_State"), Variant(state(false, "", 0)));
}

TEST_F(MissionSystemTest, LoadingASavedMissionContinuesItAndABadStateStillLoadsTheSave) {
    struct Case {
        const char* what;
        Dictionary mission_state;
        bool runs;
        int step_before;  // the runner's step after the load
        const char* line;
    };
    // A valid step is resumed from one before: 5 gives 4. Steps of 0, below 0 or of the wrong type
    // still run the mission, but at step 0. An unknown name, a name that is no text, or an
    // In_Mission that is not a true bool leaves the runner idle, and the save loads all the same.
    const Case cases[] = {
        {"step 5", state(true, NAME, 5), true, 4, "继续任务步骤5"},
        {"step 0", state(true, NAME, 0), true, 0, "任务存档无效"},
        {"negative step", state(true, NAME, -3), true, 0, "任务存档无效"},
        {"step not a number", state(true, NAME, "5"), true, 0, "任务存档无效"},
        {"unknown name", state(true, "Lost_Mission", 5), false, 0, "未知任务：Lost_Mission"},
        {"name not a text", state(true, 7, 5), false, 0, "未知任务："},
        {"not in a mission", state(false, NAME, 5), false, 0, "载入存档完成"},
        {"In_Mission not a bool", state(1, NAME, 5), false, 0, "载入存档完成"},
    };
    ASSERT_TRUE(data().new_save("Runner"));
    // A real save serves as the base and just its mission state is replaced, so the rest of the
    // load is the ordinary one.
    Dictionary record = data().read_save_file("Runner");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record.set("Mission_State", c.mission_state);
        // Cleared per case, so that the expected line cannot come from the case before.
        log().clear();
        load(record);
        EXPECT_TRUE(log().contains("载入存档完成"));
        EXPECT_TRUE(log().contains(c.line));
        EXPECT_EQ(runner().Mission_Activated, c.runs);
        EXPECT_EQ(runner().Current_Step, c.step_before);
        if (!c.runs) continue;
        ASSERT_NE(mission(), nullptr);
        EXPECT_EQ(mission()->starts, 0);
        EXPECT_EQ(runner().Current_Mission_Name, NAME);
        ASSERT_FALSE(mission()->messages.empty());
        // The last message is compared, as others may reach the mission while the save is being
        // loaded. Its step again shows that the step was set first.
        EXPECT_EQ(mission()->messages.back(), std::make_pair(String("continue_mission"), c.step_before));
    }
}

}  // namespace
}  // namespace ff::game::test
