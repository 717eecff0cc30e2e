// The teaching mission's lessons in the training house, from the house's
// readiness to the end of the target room, each step driven by the signal
// of the real object that sends it.
#include <optional>

#include "engine/input/Input.h"

#include "engine/scene/SceneTree.h"
#include "game/Building/Shooting_Target.h"
#include "game/Building/Shooting_Target_Node.h"
#include "game/Building/Trap/Audio_Equipment.h"
#include "game/Maps/Mission_System/Teach_Mission/Baseball_M.h"
#include "game/Maps/Mission_System/Teach_Mission/Teach_Mission_Chick.h"
#include "game/Maps/Mission_System/Teach_Mission/Training_Chick_.h"
#include "game/Prop/Pickable_Props/Ammo_Box.h"
#include "game/Prop/Pickable_Props/Pickable_Weapon/Pickable_Weapon.h"
#include "game/UI/Dialogue_Options_UI.h"
#include "game/UI/PlayerUI.h"
#include "tests/game/Maps/Mission_System/Teach_Mission/Teach_Mission_Fixture.h"

namespace ff::game::test {
namespace {

// Plays the mission's lessons as a table of rows, each of which acts on a game object, waits, and
// then compares the mission's step, target text, arrow and marker with what the row expects. The
// tests share that table through play_lessons, which keeps its place in next_row, so a test can
// stop at a step, do something of its own and play on from there. Rows depend on the state earlier
// rows leave behind and have to run in order. Setup ends inside the training house, where the
// first row expects step 3.
class TeachLessonsTest : public TeachMissionTest {
public:
    // A failed ASSERT inside enter_training_house returns from that helper alone, so the scene
    // name is checked here to stop a test that never got into the house.
    void SetUp() override {
        TeachMissionTest::SetUp();
        enter_training_house();
        ASSERT_EQ(global().get_current_scene()->get_name(), "Map_Training_House");
    }
    Shooting_Target& shooting_target() { return dynamic_cast<Shooting_Target&>(building("Shooting_Target")); }
    Audio_Equipment& speaker() { return dynamic_cast<Audio_Equipment&>(building("Audio_Equipment")); }
    Pickable_Weapon* pistol() { return object_cast<Pickable_Weapon>(mission()->Pistol); }
    template <class C>
    C* first_in_scene() {
        // Looks at direct children of the scene and takes the first match in child order, which
        // need not be the nearest one. Null means there is none, and the dodge test relies on that
        // between balls.
        for (Node* child : global().get_current_scene()->get_children())
            if (auto* found = dynamic_cast<C*>(child)) return found;
        return nullptr;
    }
    // Reads the gate's state from the visibility of its Door node: shown means the way is barred,
    // as while the player is shut in the target room.
    bool gate_raised(const char* name) { return building(name).get_node_as<Node2D>("Door")->is_visible(); }
    bool tip_shown(const char* name) {
        return global().get_current_scene()->get_node_as<CanvasItem>(cat("Teaching_Tips_List/", name))->is_visible();
    }
    // A hit on the target's back, from the side it faces away from; one
    // hit from behind takes one point, not enough to break it.
    void hit_from_behind() { shooting_target().target_node()->damage(0, Vector2(shooting_target().is_Face_Left ? 1 : -1, 0)); }
    // Takes the whole health in one hit, with the sign opposite to hit_from_behind: a target
    // facing left gets x = -1 here and x = 1 from behind.
    void break_from_the_front() {
        shooting_target().target_node()->damage(Shooting_Target_Node::FULL_HEALTH, Vector2(shooting_target().is_Face_Left ? -1 : 1, 0));
    }
    // Adds two frames to the wait so that what falls due at its very end has happened before the
    // check: 0.5 seconds gives 30 + 2 = 32 frames, and 0 still gives 2.
    void run_seconds(double seconds) { run_frames(static_cast<int>(seconds * SECOND) + 2); }
    // The next row of the lessons' table to play.
    size_t next_row = 0;
    // Puts the player on the marker instead of walking there, then gives two frames for the reach
    // to be noticed. It is of use only with a marker in reach mode.
    void walk_into_marker() {
        ASSERT_NE(marker(), nullptr);
        player()->set_global_position(marker()->get_global_position());
        run_frames(2);
    }
};

using Vec = std::optional<Vector2>;
using Fixture = TeachLessonsTest;

// The members are plain function pointers, so the lambdas in the table can't capture anything and
// get the whole game through the fixture they are handed.
struct Lesson_Row {
    const char* name;
    void (*act)(Fixture&);
    // How long the step's waits take before the row is checked.
    double seconds;
    // The step expected after the act and the wait, not the one the row starts from.
    int step;
    const char* target;
    // An empty result means the arrow must be switched off. It is called after the wait, so a
    // moving object is compared where it stands by then.
    Vec (*arrow)(Fixture&);
    // Where the marker stands (none: no marker) and whether it reports a reach.
    Vec (*mark)(Fixture&);
    // Compared only when mark gives a position; in rows without a marker its value has no effect.
    bool reach;
    void (*check)(Fixture&);
};

Vec none(Fixture&) { return std::nullopt; }
// Markers float MARKER_RISE over their object, and up is negative y. A null node gives no
// position, so a missing object shows up as a failed expectation instead of a crash.
Vec above(const Node2D* node) { return node ? Vec(node->get_global_position() - Vector2(0, Teach_Mission::MARKER_RISE)) : Vec(); }
Vec at(const Node2D* node) { return node ? Vec(node->get_global_position()) : Vec(); }

// Ten rows cover steps 3 to 11, with step 5 taking two of them: the pistol brings the mission
// there, and the start of the adjutant's talk takes away the marker without moving the step. A new
// row has to fit the state its neighbours leave and expect.
const Lesson_Row LESSONS[] = {
    {"the house is ready", [](Fixture&) {}, 0, 3, "K_MT_TeachMission_03", [](Fixture&) { return Vec(Vector2(448, 0)); },
     none, false,
     [](Fixture& t) {
         // Both gates stay shut at the start of the lessons.
         EXPECT_FALSE(t.building("Storehouse_Gate").get("is_Available").as_bool());
         EXPECT_FALSE(t.building("Storehouse_Gate2").get("is_Available").as_bool());
         auto* chick = t.first_in_scene<Teach_Mission_Chick>();
         ASSERT_NE(chick, nullptr);
         EXPECT_EQ(chick->get_global_position(), Vector2(448, 0));
         ASSERT_NE(t.pistol(), nullptr);
         EXPECT_EQ(dynamic_cast<Node2D*>(t.pistol()->get_parent())->get_position(), Vector2(580, -4));
         ASSERT_NE(t.adjutant(), nullptr);
         EXPECT_NEAR(t.adjutant()->get_global_position().x, 992, 1);
         // The adjutant can't be talked to yet; picking up the pistol makes him available two rows
         // later.
         EXPECT_FALSE(t.adjutant()->is_Available);
     }},
    {"the doorway chick has spoken",
     [](Fixture& t) { t.first_in_scene<Teach_Mission_Chick>()->signal_mission_objective_completed.emit("NPC_Chick_has_Spoken"); },
     1, 4, "K_MT_TeachMission_04", [](Fixture& t) { return at(t.pistol()); }, none, false,
     [](Fixture& t) {
         EXPECT_TRUE(t.pistol()->in_Mission_Mode);
         EXPECT_EQ(t.player_says(), "K_CB_TeachMission_01_DizarorUzez");
     }},
    {"the pistol is picked up",
     [](Fixture& t) { t.pistol()->signal_mission_objective_completed.emit("Pistol_Picked_Up"); }, 0.5, 5,
     "K_MT_TeachMission_05", [](Fixture& t) { return at(t.adjutant()); }, [](Fixture& t) { return above(t.adjutant()); },
     false,
     [](Fixture& t) {
         EXPECT_FALSE(t.tip_shown("Teaching_Tips2"));
         EXPECT_TRUE(t.adjutant()->in_Mission_Mode);
         EXPECT_TRUE(t.adjutant()->is_Available);
     }},
    {"the adjutant's talk begins", [](Fixture& t) { t.adjutant()->start_dialogue(); }, 0, 5, "K_MT_TeachMission_05",
     [](Fixture& t) { return at(t.adjutant()); }, none, false, [](Fixture&) {}},
    {"the lessons are started", [](Fixture& t) { t.choose_adjutant_option(0); }, 0, 6, "K_MT_TeachMission_06",
     [](Fixture&) { return Vec(Vector2(1280, -64)); }, [](Fixture&) { return Vec(Vector2(1280, -64)); }, true,
     [](Fixture& t) {
         EXPECT_TRUE(t.adjutant()->isFollow);
         EXPECT_FALSE(t.adjutant()->is_Available);
         auto* chick = t.first_in_scene<Training_Chick_>();
         ASSERT_NE(chick, nullptr);
         // The training chick already stands far down the house at x = 4656, while the marker for
         // this step is at 1280.
         EXPECT_NEAR(chick->get_global_position().x, 4656, 1);
     }},
    {"the target room is reached", [](Fixture& t) { t.walk_into_marker(); }, 1, 7, "K_MT_TeachMission_07", none,
     [](Fixture&) { return Vec(Vector2(1792, -144)); }, false,
     [](Fixture& t) {
         EXPECT_TRUE(t.gate_raised("Trap_Door02"));
         EXPECT_TRUE(t.gate_raised("Trap_Door02_2"));
         EXPECT_EQ(t.adjutant_says(), "K_CA_Training_02_0_ChickAdjutant");
         EXPECT_TRUE(t.shooting_target().in_Mission_Mode);
         EXPECT_TRUE(t.shooting_target().Has_Showed);
         // The target is set up anew for each exercise: type 1 here, type 2 once it has been
         // broken.
         EXPECT_EQ(t.shooting_target().Shooting_Target_Type, 1);
         EXPECT_NE(t.player()->UI->Shop_UI->find_node("Operation_Instruction_UI", true, false), nullptr);
     }},
    {"the target is broken", [](Fixture& t) { t.break_from_the_front(); }, 16, 8, "K_MT_TeachMission_08", none, none,
     false,
     [](Fixture& t) {
         EXPECT_FALSE(t.tip_shown("Teaching_Tips3"));
         EXPECT_FALSE(t.tip_shown("Teaching_Tips4"));
         auto* crate = t.first_in_scene<Ammo_Box>();
         ASSERT_NE(crate, nullptr);
         EXPECT_NEAR(crate->get_global_position().x, 1500, 1);
         EXPECT_TRUE(t.shooting_target().in_Mission_Mode);
         EXPECT_EQ(t.shooting_target().Shooting_Target_Type, 2);
         EXPECT_TRUE(t.shooting_target().is_Face_Left);
         // The next row depends on this connection, since the shot the target hears reaches the
         // mission through the runner's update_mission_message.
         EXPECT_TRUE(t.shooting_target().signal_Gunshot_Detected.is_connected(&t.runner(), &Mission_System::update_mission_message));
     }},
    {"the target hears a shot", [](Fixture& t) { t.shooting_target().gun_alert(t.shooting_target().get_global_position() - Vector2(100, 0)); },
     9, 9, "K_MT_TeachMission_09", none, none, false,
     [](Fixture& t) {
         Mission_System* r = &t.runner();
         // The runner swaps one signal for the other: it stops listening for gunshots and starts
         // listening for hits in the back, which the next two rows deliver.
         EXPECT_FALSE(t.shooting_target().signal_Gunshot_Detected.is_connected(r, &Mission_System::update_mission_message));
         EXPECT_TRUE(t.shooting_target().signal_Back_Hit.is_connected(r, &Mission_System::update_mission_message));
         EXPECT_TRUE(t.shooting_target().Automatic_Mode);
         EXPECT_TRUE(t.shooting_target().in_Mission_Mode);
     }},
    {"the target is hit from behind", [](Fixture& t) { t.hit_from_behind(); }, 9.5, 10, "K_MT_TeachMission_10", none, none,
     false, [](Fixture& t) { EXPECT_FALSE(t.speaker().is_Closed); }},
    {"it is hit from behind again", [](Fixture& t) { t.hit_from_behind(); }, 3.5 + 1, 11, "K_MT_TeachMission_11",
     [](Fixture&) { return Vec(Vector2(2560, -64)); }, [](Fixture&) { return Vec(Vector2(2560, -64)); }, true,
     [](Fixture& t) {
         EXPECT_FALSE(t.gate_raised("Trap_Door02"));
         EXPECT_FALSE(t.gate_raised("Trap_Door02_2"));
         // The speaker is open after the first hit from behind and closed again after the second.
         EXPECT_TRUE(t.speaker().is_Closed);
         EXPECT_FALSE(t.shooting_target().in_Mission_Mode);
     }},
};

// Plays the rows in order until the mission reaches `last_step`, checking each.
void play_lessons(Fixture& t, int last_step) {
    // Stops at last_step or at the end of the table, and next_row outlives the call. With
    // last_step 5 it plays three rows and leaves the adjutant's talk as the next one.
    for (; t.next_row < std::size(LESSONS) && t.mission()->Current_Step < last_step; ++t.next_row) {
        const Lesson_Row& row = LESSONS[t.next_row];
        SCOPED_TRACE(row.name);
        row.act(t);
        t.run_seconds(row.seconds);
        EXPECT_EQ(t.mission()->Current_Step, row.step);
        EXPECT_EQ(t.target(), row.target);
        if (const Vec want = row.arrow(t)) {
            // Loose bodies settle a little after the arrow points at them.
            EXPECT_TRUE(t.arrow().is_Activated);
            EXPECT_NEAR(t.arrow().Target_Position.x, want->x, 2);
            EXPECT_NEAR(t.arrow().Target_Position.y, want->y, 2);
        } else {
            EXPECT_FALSE(t.arrow().is_Activated);
        }
        if (const Vec want = row.mark(t)) {
            ASSERT_NE(t.marker(), nullptr);
            // The marker has to match exactly, while the arrow above is allowed 2 units because it
            // may point at a body that is still settling.
            EXPECT_EQ(t.marker()->get_global_position(), *want);
            EXPECT_EQ(t.marker()->Player_Reach_Mode, row.reach);
        } else {
            EXPECT_EQ(t.marker(), nullptr);
        }
        row.check(t);
        // An ASSERT in a row's lambda leaves just that lambda. Without this check the later rows
        // would go on with objects already known to be missing.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

TEST_F(TeachLessonsTest, EachLessonTakesItsObjectsSignalAndLaysOutTheNext) { play_lessons(*this, 11); }

// As a player plays it: the adjutant's lines with the interact key, then its
// first option on the bar they end in.
TEST_F(TeachLessonsTest, TheAdjutantsTalkEndsOnItsOptionsAndTheFirstStartsTheLessons) {
    play_lessons(*this, 5);
    ASSERT_EQ(mission()->Current_Step, 5);
    ChickAdjutant* a = adjutant();
    player()->set_global_position(a->get_global_position() + Vector2(-60, 0));
    // Interaction goes to whatever body the player has registered, so the key is of no use until
    // the adjutant's id shows up there.
    ASSERT_TRUE(run_until([&] { return player()->Interact_Body == a->get_instance_id(); }, 30));
    player()->interact();
    ASSERT_TRUE(run_until([&] { return player()->Dialogue_System->in_Dialogue_Paragraph; }, 5 * SECOND));
    auto* bar = player()->UI->get_node_as<Dialogue_Options_UI>("Dialogue_Options_UI");
    ASSERT_NE(bar, nullptr);
    // One press per line, with the bar checked before each press, because a press made once the
    // bar is up would already choose an option. The limit of ten ends a talk that never gets
    // there.
    for (int press = 0; press < 10 && !bar->has_Showed; ++press) {
        global().signal_action_interact.emit();
        run_frames(1);
    }
    ASSERT_TRUE(bar->has_Showed);
    EXPECT_EQ(bar->buttons().size(), 3u);
    // Reading the lines to their end doesn't move the mission; the choice made by the next press
    // does.
    EXPECT_EQ(mission()->Current_Step, 5);
    global().signal_action_interact.emit();
    run_frames(SECOND);
    EXPECT_EQ(mission()->Current_Step, 6);
    EXPECT_FALSE(bar->has_Showed);
    EXPECT_EQ(player()->state, Character_Player_Basic::NORMAL);
    EXPECT_TRUE(a->isFollow);
}

TEST_F(TeachLessonsTest, APlayerWhoJumpsOverTheLaunchersBallsPassesTheDodgeLesson) {
    play_lessons(*this, 11);
    ASSERT_EQ(mission()->Current_Step, 11);
    walk_into_marker();
    run_seconds(10.6);
    ASSERT_EQ(mission()->Current_Step, 12);
    // Jump as each ball comes near, holding the key for a full jump.
    Input& input = Input::get_singleton();
    // Frames left to hold the jump key. It is set to 15 on the press and counted down once per
    // frame, so the key stays down for 15 frames.
    int held = 0;
    for (int frame = 0; frame < 30 * SECOND && mission()->Current_Step == 12; ++frame) {
        if (held == 0 && player()->is_on_floor() && first_in_scene<Baseball_M>() &&
            std::abs(first_in_scene<Baseball_M>()->get_global_position().x - player()->get_global_position().x) < 130) {
            input.action_press("jump");
            held = 15;
        } else if (held > 0 && --held == 0) {
            input.action_release("jump");
        }
        run_frames(1);
    }
    // The step can change in the middle of a jump, which ends the loop with the key still down.
    // Input is a singleton, so the press would outlast this test.
    input.action_release("jump");
    EXPECT_EQ(mission()->Current_Step, 13);
}

TEST_F(TeachLessonsTest, ATargetBrokenWithoutAHitFromBehindComesBackAndTheStepStays) {
    // The second pass plays the row that hits the target from behind, so it also shows that step 9
    // still takes its hit after the target has been broken and has come back.
    for (int step : {9, 10}) {
        play_lessons(*this, step);
        ASSERT_EQ(mission()->Current_Step, step);
        run_seconds(4);
        break_from_the_front();
        run_seconds(3);
        EXPECT_EQ(mission()->Current_Step, step);
        EXPECT_TRUE(shooting_target().Has_Showed) << step;
        EXPECT_TRUE(shooting_target().in_Mission_Mode) << step;
    }
    // The step moves within two frames of the hit; the table's longer wait for the same row leaves
    // time for what follows it.
    hit_from_behind();
    run_frames(2);
    EXPECT_EQ(mission()->Current_Step, 11);
}

}  // namespace
}  // namespace ff::game::test
