/*
 * Drives the global object through launch, new game, scene changes, the return to the menu and the
 * missions it runs. A scene change is asked for at one moment and carried out in a following
 * frame, so the tests make the request, check what must hold at once, run frames and then look at
 * the scene, the player and the log. GlobalFlow registers two small levels for this, one with a
 * starting point and one without. MissionRunner tests the mission system on its own, with no scene
 * change.
 */
#include "engine/render/Camera2D.h"
#include "engine/scene/Node2D.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneTree.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Game_Data.h"
#include "game/GameData/Mission_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Base.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/GameUI.h"
#include "game/UI/MainMenu.h"
#include "tests/game/GameFixture.h"

namespace ff::game::test {

// A level as a test registers it: the contract's "BeginningPosition",
// create_level() and map_ready, and a count of the builds asked for.
class Test_Level : public Node2D {
    FF_CLASS(Test_Level, Node2D)
public:
    static void bind(ClassInfo& c) {
        c.method("create_level", &Test_Level::create_level, CALL_SCRIPT);
        c.signal("map_ready", &Test_Level::signal_map_ready);
    }
    void create_level() { ++builds; }
    int builds = 0;
    // This class does not emit it, so the tests with this level also show that a scene change
    // completes without waiting for it.
    Signal<> signal_map_ready;
};
FF_IMPLEMENT_CLASS(Test_Level)

// Records, every physics step, where a node hangs.
class Parent_Probe : public Node {
    FF_CLASS(Parent_Probe, Node)
public:
    // An id instead of a pointer: once the node is freed the cast gives null and the probe stops
    // recording.
    ObjectId watched;
    // Kept for comparison only; a recorded parent may have been freed by the time a test reads the
    // list.
    std::vector<Node*> parents;

protected:
    void _physics_process(double) override {
        if (auto* n = object_cast<Node>(watched)) parents.push_back(n->get_parent());
    }
};
FF_IMPLEMENT_CLASS(Parent_Probe)

namespace {

constexpr Vector2 LEVEL_START{100, 50};

// Makes a new level on each call, outside the tree. It stands at x 2000, so a mix-up of local and
// global positions shows: the starting point (100, 50) lies at (2100, 50) in the world.
Node* build_test_level(bool with_start) {
    auto* level = new Test_Level();
    level->set_name("Test_Level");
    level->set_position({2000, 0});
    if (with_start) level->add_new<Node2D>("BeginningPosition")->set_position(LEVEL_START);
    return level;
}

class GlobalFlow : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        SceneRegistry& r = SceneRegistry::get();
        // The registry is shared by all tests of the process, so the levels are added by the first
        // test only.
        if (!r.has("Test/Level")) {
            r.add("Test/Level", [] { return build_test_level(true); });
            r.add("Test/Level_Without_Start", [] { return build_test_level(false); });
        }
        // The interface and the menu are there only at the end of the first frame.
        run_frames(1);
    }
    Character_Player_Control* player() { return global().get_player(); }
    // The node must exist in the current scene and be a Node2D, as the cast is not checked.
    Vector2 mark(const char* name) {
        return static_cast<Node2D*>(global().get_current_scene()->get_node(name))->get_global_position();
    }
    // New game, then the frame that frees the menu.
    void new_game() {
        global().start_teach_level();
        run_frames(1);
        ASSERT_NE(player(), nullptr);
    }
};

TEST_F(GlobalFlow, LaunchBringsTheSingletonsAndTheInterfaceAtTheEndOfTheFirstFrame) {
    EXPECT_EQ(root()->get_node_or_null("Global"), &global());
    EXPECT_EQ(root()->get_node_or_null("GameData"), &game_data());
    EXPECT_EQ(root()->get_node_or_null("SoundUi"), &sound_ui());
    EXPECT_EQ(root()->get_node_or_null("NetWorkManager"), &network());
    ASSERT_NE(global().UI, nullptr);
    EXPECT_EQ(global().UI->get_parent(), &global());
    EXPECT_NE(global().Mission_System, nullptr);
    EXPECT_NE(global().Assist_System, nullptr);
    EXPECT_EQ(global().Sound_UI, &sound_ui());
    EXPECT_NE(dynamic_cast<MainMenu*>(global().get_current_scene()), nullptr);
    // The length before a map has set its own; Start_Game later replaces it with the base's.
    EXPECT_EQ(global().Map_Length, 1280);

    // Global, its interface and the missions must go on working during a pause, while the game
    // data stops with the tree.
    tree().set_pause(true);
    EXPECT_TRUE(global().can_process());
    EXPECT_TRUE(global().UI->can_process());
    EXPECT_TRUE(global().Mission_System->can_process());
    EXPECT_FALSE(game_data().can_process());
}

TEST_F(GlobalFlow, NewGameStandsThePlayerInTheBaseWithTheTeachingMission) {
    new_game();
    Node* base = global().get_current_scene();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->get_name(), "Map_Base");
    // Global and the tree each keep a current scene, and the two have to agree after a change.
    EXPECT_EQ(tree().get_current_scene(), base);
    EXPECT_EQ(player()->get_parent(), base);
    // Standing on the ground there: the mover keeps a hair's breadth above it.
    const Vector2 at = player()->get_global_position();
    EXPECT_EQ(at.x, mark("BeginningPosition_Teach_Level").x);
    EXPECT_NEAR(at.y, mark("BeginningPosition_Teach_Level").y, 1.0);
    EXPECT_TRUE(player()->is_in_group("Player"));
    EXPECT_TRUE(player()->is_in_group("Character"));
    EXPECT_EQ(global().Mission_System->Current_Mission_Name, "Teach_Mission");
    EXPECT_TRUE(global().Mission_System->Mission_Activated);
    ASSERT_NE(global().Mission_System->get_current_mission(), nullptr);
    // The base's build is not asked for on this road.
    EXPECT_EQ(global().Map_Length, 1280);
    EXPECT_EQ(root()->get_node_or_null("MainMenu"), nullptr);
    // Two more frames let the physics find the floor; the player must neither sink nor drift from
    // the mark.
    run_frames(2);
    EXPECT_TRUE(player()->on_Floor);
    EXPECT_NEAR(player()->get_global_position().y, mark("BeginningPosition_Teach_Level").y, 1.0);
}

TEST_F(GlobalFlow, StartGameBuildsTheBaseAFrameLaterAndPreparesThePlayerWhenItIsReady) {
    global().Start_Game();
    // The request alone makes no player; it comes with the base in the next frame.
    EXPECT_EQ(player(), nullptr);
    run_frames(1);
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(player()->get_global_position(), mark("BeginningPosition"));
    EXPECT_EQ(global().Map_Length, Map_Base::MAP_LENGTH);
    // The camera's limit has to follow the map's length, or the view would stop short of the map's
    // end or run past it.
    EXPECT_EQ(player()->Player_Camera->get_limit_right(), Map_Base::MAP_LENGTH);
    EXPECT_EQ(player()->state, Character_Player_Basic::NORMAL);
    player()->out_prepare();
    int ready = 0;
    // Connected after the frame that built the base, and still in time: readiness is announced one
    // frame later. Only the text "Map_Ready" is counted.
    global().signal_Map_Ready.connect([&ready](const String& text) { ready += text == "Map_Ready"; });
    run_frames(1);
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(player()->is_Invincible);
    EXPECT_TRUE(player()->can_Interact);
    EXPECT_TRUE(log().contains("地图准备完毕"));
}

TEST_F(GlobalFlow, ASceneChangeCarriesThePlayerWithWhatItHolds) {
    new_game();
    // A child that must still be there after the change, which proves that the player is moved and
    // not made again.
    Node* keepsake = player()->add_new<Node>("Keepsake");
    const ObjectId keepsake_id = keepsake->get_instance_id();
    const ObjectId old_scene = global().CurrentScene;
    // Left over from the old scene on purpose: the count must fall from 2 to 0 and the enemy list
    // must be emptied by the change.
    player()->Invisible_Detect_Area_Num = 2;
    global().Enemy_Activated_List.push_back(player()->get_instance_id());
    // Hung under the root and not in the scene, so that it outlives the change.
    auto* probe = root()->add_new<Parent_Probe>("Probe");
    probe->watched = player()->get_instance_id();

    global().change_scene_with_path("Test/Level");
    // The player leaves the old scene during the call itself, before that scene is freed, or it
    // would be freed with it.
    EXPECT_EQ(player()->get_parent(), root());
    run_frames(1);
    // Without at least one recorded step the loop below would pass without checking anything.
    ASSERT_FALSE(probe->parents.empty());
    for (Node* parent : probe->parents) EXPECT_EQ(parent, root());
    EXPECT_FALSE(is_instance_valid(old_scene));
    auto* level = dynamic_cast<Test_Level*>(global().get_current_scene());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(global().TargetScene, global().CurrentScene);
    EXPECT_EQ(level->builds, 1);
    EXPECT_EQ(player()->get_parent(), level);
    // The starting point counts from the level: (2000, 0) plus (100, 50) gives (2100, 50).
    EXPECT_EQ(player()->get_global_position(), level->get_global_position() + LEVEL_START);
    EXPECT_TRUE(is_instance_valid(keepsake_id));
    EXPECT_EQ(keepsake->get_parent(), player());
    EXPECT_TRUE(global().Enemy_Activated_List.empty());
    EXPECT_EQ(player()->Invisible_Detect_Area_Num, 0);
    for (const char* line : {"切换场景至：Test/Level", "角色移出旧场景：Character_Player", "旧场景已移除",
                             "角色移入新场景：Character_Player", "场景切换完成"})
        EXPECT_TRUE(log().contains(line)) << line;
}

TEST_F(GlobalFlow, OnlineEveryListedPlayerArrivesInListOrderAtOnePoint) {
    new_game();
    Node* base = global().get_current_scene();
    network().In_Online_Game = true;
    std::vector<Character_Player_Basic*> players;
    // Listed as 3, 1, 2 so that list order differs from number order, and placed at x 900, 300 and
    // 600 so that a shared point can only come from the change.
    for (int number : {3, 1, 2}) {
        auto* p = base->add_new<Character_Player_Basic>(cat("Network_Player_", number));
        p->set_position({float(number) * 300, 10});
        network().Network_Player_List[Variant(int64_t(number))] = Variant(static_cast<Object*>(p));
        players.push_back(p);
    }
    global().change_scene_with_path("Test/Level");
    run_frames(1);
    Node* level = global().get_current_scene();
    std::vector<Node*> arrived;
    // Children stand in the order they were added, so this list gives the order of arrival.
    for (Node* child : level->get_children())
        if (dynamic_cast<Character_Player_Basic*>(child)) arrived.push_back(child);
    ASSERT_EQ(arrived.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(arrived[i], players[i]);
        EXPECT_EQ(players[i]->get_global_position(), static_cast<Node2D*>(level)->get_global_position() + LEVEL_START);
    }
    // The local player was not on the list: it went with the base.
    EXPECT_EQ(player(), nullptr);
}

TEST_F(GlobalFlow, ScenePathsThatBreakTheContractAreCaught) {
    new_game();
    const ObjectId base = global().CurrentScene;
    global().change_scene_with_path("Maps/No_Such_Map");
    // Two frames, so that a change carried out late would still be noticed.
    run_frames(2);
    EXPECT_TRUE(log().contains("场景不存在：Maps/No_Such_Map"));
    EXPECT_EQ(global().CurrentScene, base);
    EXPECT_EQ(player()->get_parent(), global().get_current_scene());

    // An unknown name is refused by this entry as well, and the base stays the current scene.
    global().change_scene_to("Map_Nowhere");
    run_frames(1);
    EXPECT_EQ(global().CurrentScene, base);

    global().change_scene_with_path("Test/Level_Without_Start");
    run_frames(1);
    Node* level = global().get_current_scene();
    EXPECT_EQ(level->get_name(), "Test_Level");
    EXPECT_EQ(player()->get_parent(), level);
    // With no starting point the player falls back to the level's own origin, (2000, 0), and not
    // to the world's.
    EXPECT_EQ(player()->get_global_position(), static_cast<Node2D*>(level)->get_global_position());
    EXPECT_TRUE(log().contains("场景缺少 BeginningPosition"));
}

TEST_F(GlobalFlow, BackToTheMenuRunsOnceUnpausesAndLetsThePlayerGo) {
    new_game();
    // All three flags are raised first so that the checks below can tell which ones the return
    // clears.
    global().is_NoFly_Zone = true;
    global().is_Night = true;
    global().is_In_Mission_Map = true;
    tree().set_pause(true);
    int menus_made = 0;
    // Counts each menu as it enters the tree, so one that was made and replaced at once would be
    // noticed too.
    tree().signal_node_added.connect([&menus_made](Node* n) { menus_made += dynamic_cast<MainMenu*>(n) != nullptr; });

    global().back_to_mainmenu();
    // The second call comes while the first return is still under way and must not make a second
    // menu.
    global().back_to_mainmenu();
    // The pause ends within the call, while the return itself is still pending as the flag shows.
    EXPECT_FALSE(tree().is_paused());
    EXPECT_TRUE(global().is_Returning_to_MainMenu);
    run_frames(2);
    EXPECT_EQ(menus_made, 1);
    EXPECT_NE(dynamic_cast<MainMenu*>(global().get_current_scene()), nullptr);
    EXPECT_FALSE(global().is_Returning_to_MainMenu);
    EXPECT_EQ(global().get_player(), nullptr);
    EXPECT_FALSE(global().Mission_System->Mission_Activated);
    // The no-fly flag outlives the return, unlike the other two; the base clears it when it is
    // next entered.
    EXPECT_TRUE(global().is_NoFly_Zone);
    EXPECT_FALSE(global().is_Night);
    EXPECT_FALSE(global().is_In_Mission_Map);

    // A second return later in the run goes through again.
    global().back_to_mainmenu();
    run_frames(2);
    // The total over both returns: the flag was lowered after the first, so the second is not
    // mistaken for a repeat.
    EXPECT_EQ(menus_made, 2);
}

TEST_F(GlobalFlow, TheBaseResetsTheRoomAndTheNightWhenItEnters) {
    // Set before the base exists, so the values checked afterwards can only come from its entry.
    global().Current_Room_Num = 4;
    global().is_Night = true;
    global().is_NoFly_Zone = true;
    new_game();
    EXPECT_EQ(global().Current_Room_Num, 1);
    EXPECT_FALSE(global().is_Night);
    EXPECT_FALSE(global().is_NoFly_Zone);
}

TEST_F(GlobalFlow, TheBaseShowsThePlayerStandingOnItsGround) {
    new_game();
    run_frames(5);
    ff::test::Pixels frame = draw_frame();
    ASSERT_TRUE(frame.ok());
    // The camera stops at the map's left edge, so the new player stands at
    // its own x on screen, feet on the ground line.
    const Vector2 feet = player()->get_global_position();
    // Samples 40 pixels above the feet hit the body, which needs strong red and little blue; 40
    // below them lies the ground, matched within 6.
    const ff::test::Rgba body = frame.pixel(int(feet.x), int(feet.y) - 40);
    EXPECT_GT(body.r, 180);
    EXPECT_LT(body.b, 100);
    EXPECT_TRUE(ff::test::near(frame.pixel(int(feet.x), int(feet.y) + 40), {96, 78, 58, 255}, 6));
    // A fixed spot away from the player, to show that the background is drawn as well.
    EXPECT_TRUE(ff::test::near(frame.pixel(900, 100), {126, 178, 214, 255}, 6));
}

class MissionRunner : public GameFixture {
protected:
    // Dereferences Global's pointer without a check, so Global must already have its mission
    // system; no frame is run first here, unlike in GlobalFlow.
    Mission_System& runner() { return *global().Mission_System; }
};

TEST_F(MissionRunner, StartsOnlyMissionsOfItsTableAndContinuesAtAStep) {
    // A name that is not in the table is refused and logged before a mission is made, even when it
    // has the form of a path.
    runner().start_mission("../../saves/evil");
    EXPECT_FALSE(runner().Mission_Activated);
    EXPECT_EQ(runner().get_current_mission(), nullptr);
    EXPECT_TRUE(log().contains("未知任务：../../saves/evil"));

    runner().continue_mission("Teach_Mission", 23);
    EXPECT_TRUE(runner().Mission_Activated);
    // Steps are given counting from 1 and kept counting from 0, so step 23 is stored as 22.
    EXPECT_EQ(runner().Current_Step, 22);
    ASSERT_NE(runner().get_current_mission(), nullptr);
    // The mission keeps a step of its own, read here by property name, and it must match the
    // runner's.
    EXPECT_EQ(runner().get_current_mission()->get("Current_Step"), Variant(int64_t(22)));
    EXPECT_TRUE(log().contains("继续任务步骤23"));
    EXPECT_TRUE(log().contains("收到任务信息continue_mission"));

    // Held as an id because the next start frees this mission, and a pointer could not be asked
    // whether it is still valid.
    const ObjectId first = runner().Current_Mission;
    // Starting while a mission is active replaces it; the old one is gone after the next frame.
    runner().start_mission("Teach_Mission");
    run_frames(1);
    EXPECT_FALSE(is_instance_valid(first));
    EXPECT_NE(runner().get_current_mission(), nullptr);

    // Finishing takes effect within the call: flag, step and name are reset with no frame in
    // between.
    runner().finish_mission();
    EXPECT_FALSE(runner().Mission_Activated);
    EXPECT_EQ(runner().Current_Step, 0);
    EXPECT_EQ(runner().Current_Mission_Name, "");
    runner().finish_mission();  // idle: nothing changes
    EXPECT_FALSE(runner().Mission_Activated);
}

}  // namespace
}  // namespace ff::game::test
