// The teaching mission's drills in the training house on a headless new game:
// the dodge balls, the hoop and the squad lesson, from the end of the target
// room to the talk after the training, driven frame by frame.
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Label.h"
#include "game/Building/Baseball_Transmitter.h"
#include "game/Building/BasketballHoop.h"
#include "game/Building/Storehouse_Gate.h"
#include "game/Character/Character_Chick.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/NPC/ChickAdjutant.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Training_House.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/Maps/Mission_System/Target_Location_Marker.h"
#include "game/Maps/Mission_System/Teach_Mission/Baseball_M.h"
#include "game/Maps/Mission_System/Teach_Mission/Teach_Mission.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/DeviceUI/DeviceUI.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Player_UI/Mission_Target_Reminder.h"
#include "game/UI/Skill_UI/Skill_System_UI.h"
#include "game/UI/Target_Direction_UI.h"
#include "tests/game/Maps/Mission_System/Teach_Mission/Teach_Mission_Fixture.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace ff::game::test {
namespace {

using P = Character_Player_Basic;

// Plays the lessons' set-up once in SetUp() and leaves the mission at step 11, where the drills
// begin. Tests of a later drill jump there with at_step() or in_dodge_lesson(), then send messages
// and count frames.
class TeachDrillsTest : public TeachMissionTest {
protected:
    // A new game walked into the training house, the adjutant following and
    // the training chick placed, as the lessons before the drills leave it.
    void SetUp() override {
        TeachMissionTest::SetUp();
        run_frames(3 * SECOND);
        mission()->update_mission_message("Get_up");
        run_frames(1);
        auto* gate = dynamic_cast<Storehouse_Gate*>(scene_node(Storehouse_Gate::LEFT_GATE));
        ASSERT_NE(gate, nullptr);
        // Opened by hand, because the lessons that lead up to the gate are not played here.
        gate->is_Available = true;
        gate->interact(player());
        run_frames(2);
        ASSERT_NE(house(), nullptr);
        // A message has its effect at the step that expects it, so the step is set before each
        // message that is to do its work.
        at_step(2);
        runner().update_mission_message("Map_Ready");
        run_frames(1);
        // The adjutant's talk, which ties its signals to the runner, then the lessons' start.
        at_step(4);
        runner().update_mission_message("Pistol_Picked_Up");
        run_frames(SECOND / 2 + 2);
        runner().update_mission_message("start_teach_mission");
        run_frames(1);
        ASSERT_NE(adjutant(), nullptr);
        at_step(11);
    }

public:
    // The step table's checks read these through the fixture.
    using GameFixture::run_frames;
    Map_Training_House* house() { return dynamic_cast<Map_Training_House*>(global().get_current_scene()); }
    // Dereferenced without a check, so it may be used only while the player holds a weapon system.
    WeaponSystem& gun() { return *object_cast<WeaponSystem>(player()->Gun); }
    String training(int paragraph, int line) { return adjutant()->line_key("Training", paragraph, line); }
    int64_t squad_price() { return game_data().Chick_Skill_00.get("Price").as_int(); }
    // The zone is on when its collision shape is not disabled; the area node itself is there in
    // both cases.
    bool drop_zone_on() {
        return !static_cast<CollisionShape*>(house()->Detect_Chick_Area->get_node("CollisionShape2D"))->is_disabled();
    }
    bool gate_raised(const char* name) {
        // The y axis points down, so a raised door has a negative y relative to its gate.
        return building(name).get_node_as<Node2D>("Door")->get_position().y < 0;
    }
    int balls_in_flight() {
        int n = 0;
        // Looks at the scene's direct children, where the launched balls are expected; each one
        // that is a Baseball adds 1.
        for (Node* child : global().get_current_scene()->get_children()) n += dynamic_cast<Baseball*>(child) != nullptr;
        return n;
    }
    // The most balls in the air at once over the next `frames`.
    int most_balls_over(int frames) {
        // Looks after each frame and keeps the highest count: 0, 2, 3, 1 gives 3. A result of 0
        // therefore means that no ball was seen in the whole span, not just at its end.
        int most = 0;
        for (int i = 0; i < frames; ++i) {
            run_frames(1);
            most = std::max(most, balls_in_flight());
        }
        return most;
    }
    // The last child of the shop UI is taken for the panel; null when there is no shop UI or it is
    // empty.
    Node* instruction_panel() {
        Node* shop = player()->UI->Shop_UI;
        return shop && shop->get_child_count() ? shop->get_child(shop->get_child_count() - 1) : nullptr;
    }
    // A message from the object that really sends it, where the fixture has
    // one: the hoop, the drop zone, the adjutant, the marker reached.
    void deliver(const String& message) {
        // Sending through the object also tests its connection to the runner; a message given
        // straight to the runner would move the step even if the signal were not connected.
        if (message == "Basketball_Goal") {
            building_as<BasketballHoop>("BasketballHoop").signal_Basketball_Goal.emit(message);
        } else if (message == "Chick_Arrived") {
            house()->signal_Chick_Arrived.emit(message);
        } else if (message == "ChickAdjutant_after_conversation") {
            adjutant()->after_conversation();
        } else if (message == "Reach_Target_Location" && marker()) {
            // The player is put on the marker and two frames let its area report. With no marker
            // set, the message goes to the runner directly.
            player()->set_global_position(marker()->get_global_position());
            run_frames(2);
        } else {
            runner().update_mission_message(message);
        }
    }
    void send(const char* message, int times = 1) {
        // Repeated messages are sent without a frame between them, and one frame runs after the
        // last.
        for (int i = 0; i < times; ++i) runner().update_mission_message(message);
        run_frames(1);
    }
    // The dodge lesson under way without its opening: the launcher taken.
    void in_dodge_lesson() {
        auto& launcher = building_as<Baseball_Transmitter>("Baseball_Transmitter");
        // Leaves the mission and launcher in the state the table below checks after step 11: the
        // launcher's id stored and both of its mode flags set.
        mission()->Baseball_Transmitter = launcher.get_instance_id();
        launcher.Mission_Shoot_Mode = true;
        launcher.in_Mission_Mode = true;
        at_step(12);
    }
};

struct Mark {
    Vector2 at;
    bool reach;
};

// One drill step: what is sent to it, how long its follow-up takes, and what must stand
// afterwards. An empty arrow or mark is a check too: the arrow must be off and no marker may be
// there.
struct Step_Case {
    int step;
    std::vector<const char*> messages;
    // A message the step does not name, or null for a step that takes any.
    const char* ignored;
    // Waited after the step has moved on, for the talk and set-up that follow. It includes a small
    // margin, as in 10.5 + 0.1.
    double seconds;
    const char* target;
    std::optional<Vector2> arrow;
    std::optional<Mark> mark;
    std::function<void(TeachDrillsTest&)> objects;
};

TEST_F(TeachDrillsTest, EachDrillStepTakesItsMessageAndLaysOutTheNext) {
    using T = TeachDrillsTest;
    // The rows run as one chain from step 11 to 18 in the same game, each starting in what the row
    // before left behind. A row added, dropped or moved changes the starting state of those after
    // it.
    const std::vector<Step_Case> steps = {
        {11, {"Reach_Target_Location"}, nullptr, 10.5 + 0.1, "K_MT_TeachMission_12", {}, {},
         [](T& t) {
             EXPECT_TRUE(t.gate_raised("Trap_Door02_3"));
             EXPECT_TRUE(t.gate_raised("Trap_Door02_4"));
             EXPECT_EQ(t.player()->state, P::NORMAL);
             EXPECT_FALSE(t.gun().Ceasefire);
             auto& launcher = t.building_as<Baseball_Transmitter>("Baseball_Transmitter");
             EXPECT_EQ(object_cast<Node>(t.mission()->Baseball_Transmitter), &launcher);
             EXPECT_TRUE(launcher.Mission_Shoot_Mode);
             EXPECT_TRUE(launcher.in_Mission_Mode);
             // Two more seconds let the launcher fire. The step check after objects() then shows
             // that these balls did not move the mission on.
             t.run_frames(2 * SECOND);
             EXPECT_GT(t.balls_in_flight(), 0);
         }},
        {12, {"Detect_Dodge", "Detect_Dodge", "Detect_Dodge"}, "Reach_Target_Location", 5.1, "K_MT_TeachMission_14",
         Vector2{3536, 0}, Mark{{3536, 0}, true},
         [](T& t) {
             EXPECT_EQ(t.adjutant_says(), t.training(1, 5));
             // The gates are still to come down when the adjutant speaks, so they are checked a
             // second later.
             t.run_frames(SECOND);
             EXPECT_FALSE(t.gate_raised("Trap_Door02_3"));
             EXPECT_FALSE(t.gate_raised("Trap_Door02_4"));
             auto& launcher = t.building_as<Baseball_Transmitter>("Baseball_Transmitter");
             EXPECT_FALSE(launcher.Mission_Shoot_Mode);
             EXPECT_FALSE(launcher.in_Mission_Mode);
             // Both counts are back at 0 once the lesson has ended.
             EXPECT_EQ(t.mission()->Baseball_has_Dadged, 0);
             EXPECT_EQ(t.mission()->Baseball_has_Dead, 0);
         }},
        {13, {"Reach_Target_Location"}, "Basketball_Goal", 0.1, "K_MT_TeachMission_15", {}, {},
         [](T& t) {
             auto& hoop = t.building_as<BasketballHoop>("BasketballHoop");
             EXPECT_TRUE(hoop.in_Mission_Mode);
             // The hoop is tied to the runner for its own step; the next row checks that the tie
             // is cut again after the goal.
             EXPECT_TRUE(hoop.signal_Basketball_Goal.is_connected(&t.runner(), &Mission_System::update_mission_message));
             ASSERT_NE(t.instruction_panel(), nullptr);
             EXPECT_EQ(t.instruction_panel()->get("Current_Num").as_int(), 1);
         }},
        {14, {"Basketball_Goal"}, "Reach_Target_Location", 13.4 + 0.1, "K_MT_TeachMission_16", {}, Mark{{4416, 0}, true},
         [](T& t) {
             auto& hoop = t.building_as<BasketballHoop>("BasketballHoop");
             EXPECT_FALSE(hoop.in_Mission_Mode);
             EXPECT_FALSE(hoop.signal_Basketball_Goal.is_connected(&t.runner(), &Mission_System::update_mission_message));
             EXPECT_EQ(t.adjutant_says(), t.training(2, 4));
         }},
        {15, {"Reach_Target_Location"}, nullptr, 5.2 + 0.1, "K_MT_TeachMission_17", {}, Mark{{4800, -225}, true},
         [](T& t) {
             EXPECT_EQ(t.marker()->Target_Label->get_text(), "K空投至该位置");
             EXPECT_TRUE(t.drop_zone_on());
             EXPECT_TRUE(t.house()->signal_Chick_Arrived.is_connected(&t.runner(), &Mission_System::update_mission_message));
             // For the length of the lesson the squad costs nothing, so a player with no money can
             // still call it. The next row sees the price set again.
             EXPECT_EQ(t.squad_price(), 0);
             EXPECT_EQ(t.player()->state, P::DISABLE);
             EXPECT_TRUE(t.gun().Ceasefire);
             ASSERT_NE(t.instruction_panel(), nullptr);
             EXPECT_EQ(t.instruction_panel()->get("Current_Num").as_int(), 2);
         }},
        {16, {"Chick_Arrived"}, nullptr, 15.5 + 0.1, "K_MT_TeachMission_18", {}, {},
         [](T& t) {
             EXPECT_EQ(t.squad_price(), Teach_Mission::LESSON_SQUAD_PRICE);
             EXPECT_FALSE(t.drop_zone_on());
             EXPECT_EQ(t.player()->state, P::NORMAL);
             EXPECT_FALSE(t.gun().Ceasefire);
             EXPECT_FALSE(t.adjutant()->is_Available);
             EXPECT_FALSE(t.adjutant()->isFollow);
             // Processing is switched on now because the mission has to watch for a chick that
             // follows the player, which is how step 17 is closed in play.
             EXPECT_TRUE(t.mission()->is_processing());
             EXPECT_EQ(t.adjutant()->state, ChickAdjutant::MOVE);
             EXPECT_EQ(t.adjutant()->Target_Position, Vector2(5376, 0));
         }},
        {17, {"Chick_Join_Team"}, nullptr, 0.1, "K_MT_TeachMission_19", {}, {},
         [](T& t) {
             ChickAdjutant* a = t.adjutant();
             EXPECT_TRUE(a->in_Mission_Mode);
             EXPECT_TRUE(a->is_Available);
             EXPECT_FALSE(a->Has_Option);
             EXPECT_EQ(a->Current_Dialogue_Theme, "After_Training");
         }},
        {18, {"ChickAdjutant_after_conversation"}, "Chick_Join_Team", 0.1, "K_MT_TeachMission_20", Vector2{5696, 0},
         Mark{{5696, 0}, false},
         [](T& t) {
             EXPECT_TRUE(t.building_as<Storehouse_Gate>("Storehouse_Gate2").is_Available);
             // The talk was this signal's last use here; left connected, a later talk with the
             // adjutant would go on sending messages to the runner.
             EXPECT_FALSE(t.adjutant()->signal_after_conversation.is_connected(&t.runner(),
                                                                                &Mission_System::update_mission_message));
         }},
    };
    for (const Step_Case& c : steps) {
        SCOPED_TRACE(c.step);
        // An ASSERT, because once the chain is broken the rows after it would fail for no reason
        // of their own.
        ASSERT_EQ(mission()->Current_Step, c.step);
        // Sent first, while the step is still open, to show that a foreign message does not close
        // it.
        if (c.ignored) {
            send(c.ignored);
            EXPECT_EQ(mission()->Current_Step, c.step);
        }
        for (const char* message : c.messages) deliver(message);
        run_frames(1);
        EXPECT_EQ(mission()->Current_Step, c.step + 1);
        run_frames(int(c.seconds * SECOND));
        EXPECT_EQ(target(), c.target);
        EXPECT_EQ(arrow().is_Activated, c.arrow.has_value());
        if (c.arrow) {
            EXPECT_EQ(arrow().Target_Position, *c.arrow);
        }
        // An ASSERT, since the checks below read through the marker and the optional value.
        ASSERT_EQ(marker() != nullptr, c.mark.has_value());
        if (c.mark) {
            EXPECT_EQ(marker()->get_global_position(), c.mark->at);
            EXPECT_EQ(marker()->Player_Reach_Mode, c.mark->reach);
        }
        c.objects(*this);
        // No ball of the drill has stepped the mission on.
        EXPECT_EQ(mission()->Current_Step, c.step + 1);
    }
}

TEST_F(TeachDrillsTest, AVolleyWithFewerThanThreeDodgesBringsTheAdjutantsLineAndANewVolley) {
    in_dodge_lesson();
    // Three reports end the volley with one dodge, fewer than the three needed, so the step stays
    // at 12 and the adjutant speaks.
    for (const char* message : {"Detect_Dodge", "Baseball_Hit", "Baseball_Dead"}) runner().update_mission_message(message);
    run_frames(1);
    EXPECT_EQ(mission()->Current_Step, 12);
    EXPECT_EQ(adjutant_says(), training(1, 4));
    // A late report of the same volley (a dodged ball that hits after all)
    // starts no second volley, which would wipe the new volley's count.
    run_frames(SECOND);
    send("Baseball_Hit");
    // The waits so far add up to 1 + SECOND + 1 + 3 * SECOND - 10 = 4 * SECOND - 8 frames after
    // the third report. No new ball may be up yet.
    EXPECT_EQ(most_balls_over(3 * SECOND - 10), 0);
    // Three reports and the late one make 4: the late report is still counted, and the counts have
    // not been cleared.
    EXPECT_EQ(mission()->Baseball_has_Dadged + mission()->Baseball_has_Dead, 4);
    // Ten more frames pass the 4 * SECOND mark, where the new volley begins with both counts at 0.
    run_frames(10);
    EXPECT_EQ(mission()->Baseball_has_Dadged, 0);
    EXPECT_EQ(mission()->Baseball_has_Dead, 0);
    send("Detect_Dodge");
    const int most = most_balls_over(2 * SECOND);
    EXPECT_EQ(mission()->Baseball_has_Dadged, 1);
    EXPECT_GT(most, 0);
    // More balls than one volley holds would mean that the late report had started a second one.
    EXPECT_LE(most, Baseball_Transmitter::VOLLEY);
}

TEST_F(TeachDrillsTest, ThreeDodgesEndTheLessonEvenAmongHitsAndNoVolleyFollows) {
    in_dodge_lesson();
    // After the third report there is one dodge, which in the test above leads to a new volley.
    // The last two raise the dodges to 3, so the lesson ends and the repeat that was due must not
    // come.
    for (const char* message : {"Baseball_Hit", "Detect_Dodge", "Baseball_Hit", "Detect_Dodge", "Detect_Dodge"})
        runner().update_mission_message(message);
    run_frames(1);
    EXPECT_EQ(mission()->Current_Step, 13);
    // Seven seconds reach well beyond the four after which a repeated volley would start.
    EXPECT_EQ(most_balls_over(7 * SECOND), 0);
    EXPECT_EQ(target(), "K_MT_TeachMission_14");
    EXPECT_EQ(mission()->Baseball_has_Dadged, 0);
    EXPECT_EQ(mission()->Baseball_has_Dead, 0);
}

TEST_F(TeachDrillsTest, TheAdjutantWalkingThroughABallsDodgeBandCountsADodge) {
    in_dodge_lesson();
    // A ball passing over the adjutant where a jumping player would be.
    auto* ball = SceneRegistry::get().instance_as<Baseball_M>("Maps/Mission_System/Teach_Mission/Baseball_M");
    ASSERT_NE(ball, nullptr);
    const Vector2 a = adjutant()->get_global_position();
    // The ball is placed so that its dodge area lies 40 units to the left of the adjutant: the
    // area's offset is taken off the adjutant's position, then 40 more.
    ball->set_position(a - Baseball_M::DODGE_AREA_AT - Vector2(40, 0));
    global().get_current_scene()->add_child(ball);
    run_frames(SECOND / 2);
    EXPECT_EQ(mission()->Baseball_has_Dadged, 1);
    // One ball gives one report, though half a second passes while the two are close together.
    EXPECT_EQ(log().count("收到任务信息Detect_Dodge"), 1);
}

TEST_F(TeachDrillsTest, TheAirdropLessonPricesTheSquadAt175WhetherASkillIsUsedOrTheChickArrives) {
    EXPECT_EQ(squad_price(), 270);
    at_step(15);
    send("Reach_Target_Location");
    // Longer than the 5.2 seconds the table gives this step, so the lesson's free price is in
    // force.
    run_frames(6 * SECOND);
    ASSERT_EQ(squad_price(), 0);
    player()->DeviceUI->show_all();
    ASSERT_TRUE(player()->DeviceUI->is_open());
    // First way to the lesson price: using a skill closes the device and sets the price, before
    // any chick has arrived.
    player()->DeviceUI->skill_pages()->signal_use_skill.emit();
    EXPECT_FALSE(player()->DeviceUI->is_open());
    EXPECT_EQ(squad_price(), Teach_Mission::LESSON_SQUAD_PRICE);
    // Set back to 0 so that the second way, the arrival, has to set the price by itself.
    game_data().Chick_Skill_00.set("Price", Variant(int64_t(0)));
    house()->signal_Chick_Arrived.emit("Chick_Arrived");
    run_frames(1);
    EXPECT_EQ(mission()->Current_Step, 17);
    EXPECT_EQ(squad_price(), Teach_Mission::LESSON_SQUAD_PRICE);
    // Outlasts the 15.5 seconds of talk after the arrival, to show that nothing later changes the
    // price.
    run_frames(20 * SECOND);
    EXPECT_EQ(squad_price(), Teach_Mission::LESSON_SQUAD_PRICE);
}

TEST_F(TeachDrillsTest, TwoBodiesInTheDropZoneInOneFrameAlsoCloseTheNextStep) {
    at_step(15);
    send("Reach_Target_Location");
    run_frames(6 * SECOND);
    house()->signal_Chick_Arrived.emit("Chick_Arrived");
    // No frame runs between the two arrivals. The first moves step 16 to 17, and step 17 takes any
    // message, as its null entry in the table says, so the second moves it to 18.
    house()->signal_Chick_Arrived.emit("Chick_Arrived");
    run_frames(1);
    EXPECT_EQ(mission()->Current_Step, 18);
}

TEST_F(TeachDrillsTest, AChickFollowingThePlayerAfterTheSquadLessonJoinsTheTeamOnce) {
    at_step(16);
    send("Chick_Arrived");
    // Past the 15.5 seconds of the step's follow-up, after which the mission watches for
    // followers.
    run_frames(16 * SECOND);
    ASSERT_TRUE(mission()->is_processing());
    // With no follower the watch must leave the step alone for a whole second.
    run_frames(SECOND);
    EXPECT_EQ(mission()->Current_Step, 17);
    // A squad chick dropped in the lesson falls in behind the player.
    auto* chick = SceneRegistry::get().instance_as<Character_Chick>("Character/Character_Chick");
    ASSERT_NE(chick, nullptr);
    chick->set_position(player()->get_global_position());
    global().get_current_scene()->add_child(chick);
    player()->FollowerList.push_back(Variant(static_cast<Object*>(chick)));
    run_frames(2);
    EXPECT_EQ(mission()->Current_Step, 18);
    EXPECT_EQ(target(), "K_MT_TeachMission_19");
    // The watch is switched off with the first follower found, so the same chick cannot close a
    // further step.
    EXPECT_FALSE(mission()->is_processing());
    // Handed to the mission itself, not through the runner.
    EXPECT_EQ(log().count("收到任务信息Chick_Join_Team"), 0);
}

TEST_F(TeachDrillsTest, ThePausedGameStillRunsADrillsWaitsToTheEnd) {
    at_step(14);
    send("Basketball_Goal");
    // The pause begins after the goal has been taken, so it falls on waits that are already
    // running.
    tree().set_pause(true);
    // Longer than the 13.4 seconds of this follow-up; the new target and marker show that it ran
    // to its end.
    run_frames(14 * SECOND);
    EXPECT_EQ(target(), "K_MT_TeachMission_16");
    ASSERT_NE(marker(), nullptr);
    EXPECT_EQ(marker()->get_global_position(), Vector2(4416, 0));
    send("Reach_Target_Location");
    // A drill begun during the pause must also finish its 5.2 seconds of waits.
    run_frames(6 * SECOND);
    EXPECT_EQ(mission()->Current_Step, 16);
    EXPECT_EQ(target(), "K_MT_TeachMission_17");
    tree().set_pause(false);
}

}  // namespace
}  // namespace ff::game::test
