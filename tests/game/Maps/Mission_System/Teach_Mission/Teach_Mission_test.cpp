// The teaching mission on a headless new game: the wake-up at the base and
// the first steps, driven by the real objects' signals frame by frame.
#include "engine/render/Camera2D.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Timer.h"
#include "engine/ui/ColorRect.h"
#include "game/Building/DizarorUzez_Recliner.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/NPC/NPC_SheepGeorge.h"
#include "game/Maps/Global.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/Maps/Mission_System/Target_Location_Marker.h"
#include "game/Maps/Mission_System/Teach_Mission/Teach_Mission.h"
#include "game/Prop/Pickable_Props/Pickable_Weapon/Pickable_Weapon.h"
#include "game/UI/Player_UI/Mission_Target_Reminder.h"
#include "game/UI/Target_Direction_UI.h"
#include "tests/game/Maps/Mission_System/Teach_Mission/Teach_Mission_Fixture.h"

namespace ff::game::test {
namespace {

// The opening is checked against elapsed frames, and the order matters. At the start the bell
// timer is stopped. After one second it runs while the recliner is still out of mission mode. Two
// and a half seconds in, the zoom has arrived and the recliner is in mission mode and set as the
// player's interact body.
TEST_F(TeachMissionTest, TheOpeningLaysThePlayerAsleepZoomsInClosesTheBaseAndRingsTheBell) {
    EXPECT_EQ(player()->state, Character_Player_Basic::DISABLE);
    EXPECT_EQ(mission()->Current_Step, 0);
    // The names come from the mission's own list, so a building added there is checked here too.
    // The flag is read by property name because the lookup is not typed to one kind of building.
    for (const char* name : Teach_Mission::CLOSED_AT_START)
        EXPECT_FALSE(building(name).get("is_Available").as_bool()) << name;
    auto* bell = dynamic_cast<Timer*>(mission()->get_node("DoorBell_Timer"));
    ASSERT_NE(bell, nullptr);
    EXPECT_TRUE(bell->is_stopped());
    run_frames(SECOND);
    EXPECT_FALSE(bell->is_stopped());
    EXPECT_FALSE(recliner().in_Mission_Mode);
    // Multiplying before dividing keeps the half second in integer arithmetic: a SECOND of 60
    // gives 180 / 2 = 90 frames.
    run_frames(SECOND * 3 / 2);
    EXPECT_NEAR(player()->Player_Camera->get_zoom().x, Teach_Mission::CAMERA_ZOOM, 1e-6);
    EXPECT_TRUE(recliner().in_Mission_Mode);
    EXPECT_EQ(object_cast<Node>(player()->Interact_Body), &recliner());
    // The bell keeps ringing on its period until the sheep is talked to.
    run_frames(4 * SECOND);
    EXPECT_FALSE(bell->is_stopped());
}

// Follows two steps through their real triggers: getting up ends step 0, and the end of the
// sheep's talk ends step 1. Each time the step number is checked before the wait, and the target
// text, arrow and marker after it.
TEST_F(TeachMissionTest, EachStepTakesItsMessageAndLaysOutTheNext) {
    auto* body = player()->get_node_as<CanvasItem>("Body");
    ASSERT_NE(body, nullptr);
    run_frames(SECOND);
    EXPECT_EQ(body->get_modulate().a, 0);  // asleep in the chair
    get_up();
    EXPECT_EQ(mission()->Current_Step, 1);
    EXPECT_FALSE(recliner().is_Available);
    EXPECT_EQ(player()->state, Character_Player_Basic::NORMAL);
    // Step 0 lays out its target after half a second; the two extra frames are margin, so the
    // check does not hang on the exact frame the wait ends.
    run_frames(SECOND / 2 + 2);
    EXPECT_EQ(body->get_modulate().a, 1);
    EXPECT_EQ(target(), "K_MT_TeachMission_01");
    // One reading of the sheep's position serves both the arrow and the marker. The arrow aims at
    // the sheep itself, while the marker sits MARKER_RISE above it, since y grows downwards.
    const Vector2 sheep_at = sheep().get_global_position();
    EXPECT_TRUE(arrow().is_Activated);
    EXPECT_EQ(arrow().Target_Position, sheep_at);
    ASSERT_NE(marker(), nullptr);
    EXPECT_EQ(marker()->get_global_position(), sheep_at - Vector2(0, Teach_Mission::MARKER_RISE));
    EXPECT_FALSE(marker()->Player_Reach_Mode);
    EXPECT_TRUE(sheep().in_Mission_Mode);

    // The talk starts: the bell stops, the marker goes, the step stays.
    sheep().start_dialogue();
    run_frames(1);
    EXPECT_EQ(mission()->Current_Step, 1);
    EXPECT_EQ(marker(), nullptr);
    EXPECT_TRUE(dynamic_cast<Timer*>(mission()->get_node("DoorBell_Timer"))->is_stopped());

    sheep().after_conversation();
    run_frames(1);
    EXPECT_EQ(mission()->Current_Step, 2);
    EXPECT_FALSE(sheep().is_Available);
    // This wait is twice as long as the one after getting up, a full second before the gate
    // becomes the target. At the gate the marker has no rise and stands exactly on the building.
    run_frames(SECOND + 2);
    EXPECT_EQ(target(), "K_MT_TeachMission_02");
    Node2D& gate = building("Storehouse_Gate");
    EXPECT_TRUE(gate.get("is_Available").as_bool());
    EXPECT_EQ(arrow().Target_Position, gate.get_global_position());
    ASSERT_NE(marker(), nullptr);
    EXPECT_EQ(marker()->get_global_position(), gate.get_global_position());
    EXPECT_FALSE(marker()->Player_Reach_Mode);
    EXPECT_TRUE(global().signal_Map_Ready.is_connected(&runner(), &Mission_System::update_mission_message));
}

// Covers three kinds of unwanted message in step 1: a repeat of the one that ended step 0, and two
// that this step does not wait for. The full second beforehand lets step 0's layout finish first.
TEST_F(TeachMissionTest, AMessageTheStepDoesNotNameLeavesItUnchanged) {
    get_up();
    run_frames(SECOND);
    for (const char* message : {"Get_up", "Pistol_Picked_Up", "Reach_Target_Location"}) {
        runner().update_mission_message(message);
        run_frames(1);
        EXPECT_EQ(mission()->Current_Step, 1) << message;
    }
}

TEST_F(TeachMissionTest, AMessageDuringAStepsWaitIsTakenByTheNextAndTheWaitStillEnds) {
    get_up();
    // Step 1's talk ends inside step 0's wait; step 0 still lays out its target after it.
    EXPECT_EQ(mission()->Current_Step, 1);
    runner().update_mission_message("NPC_SheepGeorge_after_conversation");
    run_frames(1);
    // The step is already 2 while both waits are pending. With a SECOND of 60, the first target is
    // read 31 frames after the message and the second at 63, so the older text must appear and
    // then be replaced.
    EXPECT_EQ(mission()->Current_Step, 2);
    run_frames(SECOND / 2);
    EXPECT_EQ(target(), "K_MT_TeachMission_01");
    run_frames(SECOND / 2 + 2);
    EXPECT_EQ(target(), "K_MT_TeachMission_02");
}

TEST_F(TeachMissionTest, ThePausedGameStillRunsTheStepsWaits) {
    get_up();
    // The pause begins after getting up, so step 0's wait has to run out entirely in the paused
    // tree.
    tree().set_pause(true);
    run_frames(SECOND / 2 + 2);
    EXPECT_EQ(target(), "K_MT_TeachMission_01");
    tree().set_pause(false);
}

TEST_F(TeachMissionTest, ThePistolsSceneHoldsTheLessonsPistolPickUp) {
    Node* rack = SceneRegistry::get().instance("Maps/Mission_System/Teach_Mission/Teach_Mission_Pistols");
    ASSERT_NE(rack, nullptr);
    auto* pistol = dynamic_cast<Pickable_Weapon*>(rack->get_node_or_null("Pistol_pick4"));
    EXPECT_NE(pistol, nullptr);
    // The null test keeps this line from crashing when the lookup fails. The check above is an
    // EXPECT, not an ASSERT, so the test still reaches the delete of the rack, which was never
    // added to a tree and has no other owner.
    EXPECT_FALSE(pistol && pistol->in_Mission_Mode);
    delete rack;
}

}  // namespace
}  // namespace ff::game::test
