// The teaching level offline, reached from the base the way the mission
// reaches it: the scene's shape, the entry helicopter's drop, the speech
// areas that speak once per visit, and the check area before the evacuation.
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/Building/Helicopter.h"
#include "game/Dialogue/Dialog_Box.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Maps/Map_Teach_Level.h"
#include "tests/game/Game_Data/Save_Fixture.h"

#include <cmath>

namespace ff::game::test {
namespace {

using M = Map_Teach_Level;

// The helpers look up the level and the player afresh on each call, so they stay valid after
// enter() has replaced the level. A node pointer taken before enter() does not, as it belongs to
// the old instance.
class TeachLevelTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        start_at_base();
    }
    // A new instance of the level, the player landed on its floor.
    void enter() {
        // Kept so that a second enter() waits for a different instance instead of taking the level
        // already running for the new one. From the base map() is null and an empty id stands in.
        const ObjectId old = map() ? map()->get_instance_id() : ObjectId{};
        global().change_scene_to("Map_Teach");
        ASSERT_TRUE(run_until([&] { return map() && map()->get_instance_id() != old; }, 30));
        // The log may still hold the drop of an earlier entry, so the wait is for one more than
        // the present count: after one drop it ends at two.
        const int dropped = log().count("玩家跳下直升机");
        ASSERT_TRUE(run_until([&] { return log().count("玩家跳下直升机") > dropped; }, 600));
        ASSERT_TRUE(
            run_until([&] { return on_the_floor() && player()->state == Character_Player_Basic::NORMAL; }, 600));
    }
    // Standing on the forest floor, not on the helicopter's jump platform.
    bool on_the_floor() { return player()->on_Floor && std::abs(player()->get_global_position().y) < 2; }
    M* map() { return dynamic_cast<M*>(global().get_current_scene()); }
    // Null stands for three cases alike: no teaching level is current, the path leads nowhere, or
    // the node there is not a T.
    template <class T = Node>
    T* node(const String& path) {
        return map() ? dynamic_cast<T*>(map()->get_node_or_null(path)) : nullptr;
    }
    Helicopter* heli(const char* name) { return node<Helicopter>(name); }
    // k counts from 0 but the node names from 1, so k = 0 gives
    // Chicken_Speak_Area/Chicken_Speak_Area1.
    String speak_area(int k) { return cat(M::SPEAK_AREAS, "/", M::SPEAK_AREAS, k + 1); }
    // The player put down at x, a few frames to settle and to meet areas.
    void stand_at(double x) {
        // The player is set down off the floor line at y = 0, so the frames that follow both
        // settle the body and let the areas notice it.
        player()->set_global_position({x, -40});
        run_frames(3);
    }
    void stand_in(const String& area) { stand_at(node<Node2D>(area)->get_global_position().x); }
    Control* bubble() { return player()->Dialogue_System->Dialog_Box; }
    // The line the player's bubble shows; empty while it is hidden.
    String spoken() {
        // An empty result also covers a missing bubble or label, so a test that expects "" learns
        // that no line is on show, not why.
        const auto* label = bubble() ? bubble()->get_node_as<Label>("Label") : nullptr;
        return label && bubble()->is_visible() ? label->get_text() : String();
    }
    // Called before a step that should or should not speak, so that a line left from earlier
    // cannot be taken for a new one.
    void silence() { player()->Dialogue_System->hide_box(); }
    String line(int group) { return data().DizarorUzez_line(M::LINE_THEME, group); }
};

TEST_F(TeachLevelTest, TheLevelHoldsBothHelicoptersTheAreasAndTheLongFloorAndReportsReadyOnce) {
    int ready = 0;
    // Connected before the scene change, or a report sent while the level is being set up would be
    // missed.
    global().signal_Map_Ready.connect(&global(), [&](const String&) { ++ready; });
    global().change_scene_to("Map_Teach");
    ASSERT_TRUE(run_until([&] { return map() != nullptr; }, 30));
    run_frames(3);
    EXPECT_EQ(map()->get_name(), "Map_Teach_Level");
    EXPECT_EQ(map()->Map_Type, 0);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(global().Map_Length, M::MAP_LENGTH);
    ASSERT_NE(heli("Helicopter"), nullptr);
    EXPECT_EQ(heli("Helicopter")->Mode, Helicopter::Enter_Map);
    ASSERT_NE(heli("Helicopter2"), nullptr);
    EXPECT_EQ(map()->Evacuate_Helicopter, heli("Helicopter2"));
    EXPECT_EQ(heli("Helicopter2")->Mode, Helicopter::Leave_Map);
    EXPECT_FALSE(heli("Helicopter2")->is_Available);
    EXPECT_NE(node("BeginningPosition"), nullptr);
    for (int k = 0; k < M::SPEAK_AREA_COUNT; ++k) EXPECT_NE(node<Area>(speak_area(k)), nullptr) << k;
    EXPECT_NE(node<Area>(M::CHECK_AREA), nullptr);
    EXPECT_NE(node(M::INTELLIGENCE), nullptr);
    // The floor runs the whole camera range, walled at both ends.
    const Node2D* ground = node<Node2D>("Ground");
    ASSERT_NE(ground, nullptr);
    // The ground's position is its middle, so a floor over 0 to MAP_LENGTH sits at half that
    // length.
    EXPECT_DOUBLE_EQ(ground->get_global_position().x, M::MAP_LENGTH / 2.0);
    EXPECT_LT(node<Node2D>("Wall_L")->get_global_position().x, 0);
    EXPECT_GT(node<Node2D>("Wall_R")->get_global_position().x, M::MAP_LENGTH);
    // Keeps the level running well past its start to show that no second report comes late.
    run_frames(300);
    EXPECT_EQ(ready, 1);
}

TEST_F(TeachLevelTest, TheEntryHelicopterDropsThePlayerOntoTheFloorNearTheLeft) {
    enter();
    EXPECT_EQ(player()->get_parent(), map());
    // The player jumps from the helicopter, so the landing point is checked to within 400 units of
    // the mark and not exactly.
    EXPECT_NEAR(player()->get_global_position().x, node<Node2D>("BeginningPosition")->get_global_position().x, 400);
    EXPECT_TRUE(on_the_floor());
}

TEST_F(TeachLevelTest, EachSpeechAreaSpeaksItsLineOncePerVisitAndAgainAfterARestart) {
    for (int k = 0; k < M::SPEAK_AREA_COUNT; ++k) {
        SCOPED_TRACE(k);
        enter();
        silence();
        stand_in(speak_area(k));
        EXPECT_EQ(spoken(), line(k));
        // The shape is read a frame after the line was spoken, which leaves room for a switch-off
        // that takes effect at the end of a frame.
        run_frames(1);
        EXPECT_TRUE(node<CollisionShape>(speak_area(k) + "/CollisionShape2D")->is_disabled());
        silence();
        // Leaving by 600 units makes the next stand_in a real second entry; the silence then comes
        // from the disabled shape and not from a body that never left.
        stand_at(node<Node2D>(speak_area(k))->get_global_position().x - 600);
        stand_in(speak_area(k));
        EXPECT_EQ(spoken(), "");
        // A new instance has its shapes enabled again, so the same area speaks once more.
        enter();
        silence();
        stand_in(speak_area(k));
        EXPECT_EQ(spoken(), line(k));
    }
}

TEST_F(TeachLevelTest, WithoutTheIntelligenceTheCheckAreaRefusesOnEveryEntry) {
    enter();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        silence();
        stand_in(M::CHECK_AREA);
        EXPECT_EQ(spoken(), line(M::NO_INTELLIGENCE_LINE));
        // Unlike a speech area, the check area stays switched on, so stepping out and back in must
        // bring the refusal again.
        stand_at(node<Node2D>(M::CHECK_AREA)->get_global_position().x - 600);
    }
    EXPECT_FALSE(heli("Helicopter2")->is_Available);
}

TEST_F(TeachLevelTest, TheMainIntelligenceInTheBackpackMakesTheEvacuationAvailable) {
    enter();
    // Put straight into the backpack, so the test rests on what the check area finds there and not
    // on the pick-up.
    ASSERT_TRUE(backpack()->Pickup_Prop("R6", 1));
    silence();
    stand_in(M::CHECK_AREA);
    EXPECT_TRUE(heli("Helicopter2")->is_Available);
    EXPECT_EQ(spoken(), "");
}

TEST_F(TeachLevelTest, WalkingOverTheIntelligencePutsItInTheBackpack) {
    enter();
    // The item's position is read before the player reaches it; the pointer is not used after the
    // pick-up, when the node may be gone.
    const auto* item = node<Node2D>(M::INTELLIGENCE);
    ASSERT_NE(item, nullptr);
    run_frames(30);
    stand_at(item->get_global_position().x);
    run_frames(10);
    EXPECT_NE(backpack()->field_holding(M::INTELLIGENCE), nullptr);
}

TEST_F(TeachLevelTest, ABareLevelLogsWhatItLacksAndStillReportsReady) {
    // Made with new and not from its scene, so it has none of the child nodes the level looks for.
    auto* bare = new M();
    root()->add_child(bare);
    int ready = 0;
    // Connected after add_child, so the count covers reports from here on, among them the one
    // create_level() sends.
    bare->signal_map_ready.connect(bare, [&] { ++ready; });
    bare->create_level();
    // The area handlers are called by hand, as a bare level has no areas to call them; they must
    // cope with the missing helicopter and speech area.
    bare->_on_Intelligence_Check_Area_body_entered(player());
    bare->_on_Chicken_Speak_Area_body_entered(player(), 0);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(log().contains("教学关卡缺少撤离直升机 Helicopter2"));
    EXPECT_TRUE(log().contains("教学关卡缺少入场直升机"));
    EXPECT_TRUE(log().contains("教学关卡缺少情报检查区域"));
    EXPECT_TRUE(log().contains("教学关卡缺少对话区域 Chicken_Speak_Area/Chicken_Speak_Area1"));
    bare->queue_free();
    run_frames(1);
}

}  // namespace
}  // namespace ff::game::test
