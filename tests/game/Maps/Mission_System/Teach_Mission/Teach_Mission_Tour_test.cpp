// The teaching mission after the training house on a headless new game: the
// helicopter to the teaching level and back, the first save, the base tour
// to the mission's end, the skip of the lessons, a death on the teaching
// level and a resumed save, driven frame by frame.
#include "engine/scene/SceneTree.h"
#include "engine/ui/LineEdit.h"
#include "game/Building/Command_Post.h"
#include "game/Building/Helicopter.h"
#include "game/Building/Laboratory.h"
#include "game/Building/WeaponShop.h"
#include "game/Character/NPC/NPC_PigSally.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Prop/Pickable_Props/Ammo_Box.h"
#include "game/Prop/Weapon/Gun_basic.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/GameOverMenu.h"
#include "game/UI/GameUI.h"
#include "game/UI/Game_UI/Level_Summary_UI.h"
#include "game/UI/Game_UI/New_Save_UI.h"
#include "game/UI/PlayerUI.h"
#include "tests/game/Maps/Mission_System/Teach_Mission/Teach_Mission_Fixture.h"

#include <functional>
#include <vector>

namespace ff::game::test {
namespace {

using P = Character_Player_Basic;
// The log line written when the teaching level is loaded. A restart leaves the scene name as it
// was, so counting this line is how the tests tell a reload from no change at all.
constexpr const char* LEVEL_CHANGES = "切换场景至：Maps/Map_Teach_Level";

// Starts each test on the base at step 2 and reaches later parts of the mission by two short cuts.
// at_step sets the runner and the mission to a step, after which rebuild_base supplies the map
// readiness that step may be waiting for; resume_at goes through continue_mission as a loaded save
// does. Scene changes made by the helpers run through in_a_frame.
class TeachTourTest : public TeachMissionTest {
protected:
    // Up and past the sheep, which ties the map's readiness to the runner.
    void SetUp() override {
        TeachMissionTest::SetUp();
        get_up();
        run_frames(SECOND / 2 + 2);
        sheep().after_conversation();
        run_frames(SECOND + 2);
        ASSERT_EQ(mission()->Current_Step, 2);
    }
    // Gives an empty string while there is no current scene, so it can be polled during a scene
    // change.
    String scene_name() {
        Node* scene = global().get_current_scene();
        return scene ? scene->get_name() : String();
    }
    // As the game calls it: inside a frame, so the scene it frees is gone
    // before the next one comes (the names the steps check stay the maps' own).
    void in_a_frame(std::function<void()> fn) {
        // The one-shot connection makes the function run once, within the single frame that
        // follows, and not again in later frames.
        global().get_tree()->signal_idle_frame.connect(std::move(fn), CONNECT_ONESHOT);
        run_frames(1);
    }
    // The base built again, as the training house's right gate leaves it.
    void rebuild_base() {
        // Set the step before calling this: the new base reports ready during these frames, and
        // the mission answers according to the step it is at, as when 19 becomes 20.
        in_a_frame([this] { global().change_scene_to("Map_Base"); });
        run_frames(2);
        ASSERT_EQ(scene_name(), "Map_Base");
    }
    Helicopter& helicopter() { return building_as<Helicopter>("Helicopter"); }
    void take_off() {
        // Sends the helicopter's word directly, without boarding. The scene changes about 0.7
        // seconds later, hence the wait.
        in_a_frame([this] { helicopter().signal_mission_objective_completed.emit("Leave_Base_Helicopter"); });
        run_frames(int(0.7 * SECOND) + 4);
    }
    // Step 19 on the rebuilt base, then the helicopter's word: on the teaching level.
    void fly_to_teach_level() {
        // Goes through three steps: the base's readiness turns 19 into 20, the helicopter's word
        // makes it 21, and the level's readiness makes it 22. The last second lets the target text
        // of step 22 appear.
        at_step(19);
        rebuild_base();
        take_off();
        ASSERT_EQ(scene_name(), "Map_Teach_Level");
        run_frames(int(1.0 * SECOND) + 2);
    }
    GameData& data() { return game_data(); }
    bool available(const char* name) { return building(name).get("is_Available").as_bool(); }
    WeaponShop& shop() { return building_as<WeaponShop>("WeaponShop"); }
    NPC_PigSally& pig() { return *dynamic_cast<NPC_PigSally*>(shop().get_node("NPC_PigSally")); }
    Command_Post& post() { return building_as<Command_Post>("Command_Post"); }
    // The dialog sits beside the player's UI, not inside it, and the result is null as long as it
    // hasn't been opened.
    New_Save_UI* name_dialog() {
        return dynamic_cast<New_Save_UI*>(player()->UI->get_parent()->get_node_or_null("New_Save_UI"));
    }
    void confirm_name(const String& name) {
        name_dialog()->get_node_as<LineEdit>("Body/Name_Edit")->set_text(name);
        name_dialog()->get_node_as<Button_Normal>("Body/Confirm_Button")->joypad_pressed();
        // Waits out the button's pressed time and three frames more, so the outcome of the press
        // can be checked on return.
        run_frames(int(Button_Normal::PRESSED_SECONDS * SECOND) + 3);
    }
    // A save loaded into the base resumes at `step`.
    void resume_at(int step) {
        // A fresh base for each call keeps doors and characters changed by an earlier resume out
        // of the next one.
        rebuild_base();
        runner().continue_mission("Teach_Mission", step);
        run_frames(1);
    }
    // Every shop, the helicopter and both gates open; nothing left in mission mode.
    void expect_base_open() {
        // The command post is not in this list; it has no part in what the end of the mission is
        // checked for here.
        for (const char* name : {"WeaponShop", "Laboratory", "Snack_Shop", "Helicopter", "Storehouse_Gate",
                                 "Storehouse_Gate2"})
            EXPECT_TRUE(available(name)) << name;
        EXPECT_FALSE(runner().Mission_Activated);
        EXPECT_EQ(runner().get_current_mission(), nullptr);
        // Once the mission is over, the runner must no longer listen for map readiness, or a later
        // visit to the base would still send it messages.
        EXPECT_FALSE(global().signal_Map_Ready.is_connected(&runner(), &Mission_System::update_mission_message));
    }
};

// ---- the field trip ----

TEST_F(TeachTourTest, TheRebuiltBaseSendsThePlayerToTheHelicopter) {
    at_step(19);
    // Sent too early on purpose: at step 19 the mission takes the base's readiness and must ignore
    // the helicopter.
    runner().update_mission_message("Leave_Base_Helicopter");
    EXPECT_EQ(mission()->Current_Step, 19) << "step 19 waits for the base";
    rebuild_base();
    EXPECT_EQ(mission()->Current_Step, 20);
    EXPECT_EQ(target(), "K_MT_TeachMission_21");
    Helicopter& heli = helicopter();
    EXPECT_TRUE(heli.is_Available);
    EXPECT_TRUE(heli.is_Teach_Mission);
    // The mission has to hold the helicopter of the rebuilt base, since the one from before went
    // with the old scene.
    EXPECT_EQ(object_cast<Node>(mission()->Helicopter), &heli);
    EXPECT_TRUE(arrow().is_Activated);
    EXPECT_EQ(arrow().Target_Position, heli.get_global_position());
    ASSERT_NE(marker(), nullptr);
    EXPECT_EQ(marker()->get_global_position(), heli.get_global_position() - Vector2(0, 128));
    // Standing at the marker doesn't complete this step; the helicopter's own message does.
    EXPECT_FALSE(marker()->Player_Reach_Mode);
    for (const char* name : {"Storehouse_Gate", "Storehouse_Gate2", "Laboratory", "Snack_Shop", "WeaponShop",
                             "Command_Post"})
        EXPECT_FALSE(available(name)) << name;
}

TEST_F(TeachTourTest, TheHelicopterWordTakesThePlayerToTheTeachingLevelOnceEvenIfSaidTwice) {
    at_step(19);
    rebuild_base();
    // Both values are set to something else first, so the checks after the flight prove that the
    // mission wrote them.
    global().is_In_Mission_Map = false;
    global().Current_Intelligence = Dictionary{{"Title", "K_Other"}};
    in_a_frame([this] {
        // Both words fall in the same frame, before the scene changes. The first moves step 20 to
        // 21, and the second then arrives at step 21 and must not start another flight.
        helicopter().signal_mission_objective_completed.emit("Leave_Base_Helicopter");
        helicopter().signal_mission_objective_completed.emit("Leave_Base_Helicopter");
    });
    EXPECT_EQ(marker(), nullptr);
    // The step moves at once, while the change of scene is still to come.
    EXPECT_EQ(mission()->Current_Step, 21);
    run_frames(int(0.7 * SECOND) + 4);
    EXPECT_EQ(scene_name(), "Map_Teach_Level");
    EXPECT_EQ(log().count(LEVEL_CHANGES), 1);
    EXPECT_TRUE(mission()->Entering_Teach_Map);
    EXPECT_TRUE(global().is_In_Mission_Map);
    EXPECT_EQ(global().Current_Intelligence,
              (Dictionary{{"Title", "K_M_Forest_Investigation"}, {"Mission_Type", "Teach_Mission"}}));
    // The level's readiness closes step 21; the next target comes a second later.
    EXPECT_EQ(mission()->Current_Step, 22);
    run_frames(SECOND + 2);
    EXPECT_EQ(target(), "K_MT_TeachMission_22");
    // A restart of the level is not the base: step 22 keeps waiting.
    in_a_frame([this] { global().change_scene_to("Map_Teach"); });
    run_frames(4);
    EXPECT_EQ(log().count(LEVEL_CHANGES), 2);
    EXPECT_EQ(mission()->Current_Step, 22);
}

TEST_F(TeachTourTest, BoardingTheTeachingHelicopterTakesOffWithoutTheBoard) {
    at_step(19);
    rebuild_base();
    helicopter().interact(player());
    // Tests for 21 or more because the level's readiness may already have moved the mission on to
    // 22 when the condition is looked at.
    ASSERT_TRUE(run_until([&] { return mission()->Current_Step >= 21; }, 30 * SECOND));
    run_frames(int(0.7 * SECOND) + 4);
    EXPECT_EQ(scene_name(), "Map_Teach_Level");
}

// ---- a death on the teaching level ----

TEST_F(TeachTourTest, DyingOnTheTeachingLevelRestartsItWithAPistolAndAThousandCoins) {
    fly_to_teach_level();
    // Dies twice to show that the restart can be repeated: the level's log line is counted twice
    // after the first death and three times after the second, the flight being the first.
    for (int death = 1; death <= 2; ++death) {
        SCOPED_TRACE(death);
        data().Money = 3;
        in_a_frame([this] { global().Game_Over(); });
        EXPECT_FALSE(global().is_Game_Over);
        EXPECT_EQ(player()->state, P::DISABLE);
        // The money is set, not added to: 3 coins become 1000, not 1003.
        EXPECT_EQ(data().Money, 1000);
        Gun_basic* gun = object_cast<WeaponSystem>(player()->Gun)->Gun;
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->Weapon_name, "Pistol");
        // The menu may not exist at all here, so it is tested for null before its visibility.
        EXPECT_FALSE(global().UI->GameOverMenu && global().UI->GameOverMenu->is_visible());
        run_frames(4);
        EXPECT_EQ(log().count(LEVEL_CHANGES), 1 + death);
        EXPECT_EQ(scene_name(), "Map_Teach_Level");
        EXPECT_EQ(mission()->Current_Step, 22);
    }
}

TEST_F(TeachTourTest, DyingAtTheBaseShowsTheGameOverScreen) {
    at_step(19);
    rebuild_base();
    // At the base the same call ends the game and shows the menu, where on the teaching level it
    // restarts the map.
    global().Game_Over();
    EXPECT_TRUE(global().is_Game_Over);
    ASSERT_NE(global().UI->GameOverMenu, nullptr);
    EXPECT_TRUE(global().UI->GameOverMenu->is_visible());
    EXPECT_EQ(log().count("3845049109"), 1);
}

// ---- home to the first save ----

TEST_F(TeachTourTest, ClosingTheSummaryLeadsToTheNamePromptAndTheFirstSaveHoldsStep23) {
    fly_to_teach_level();
    ASSERT_EQ(mission()->Current_Step, 22);
    // A temporary Helicopter is made just to read its default summary path, so the test follows
    // that default if it changes.
    Helicopter::open_summary(Helicopter().Level_Summary_Path);
    auto* summary = dynamic_cast<Level_Summary_UI*>(global().UI->get_node_or_null("Level_Summary_UI"));
    ASSERT_NE(summary, nullptr);
    in_a_frame([summary] { summary->quit(); });
    // The prompt comes up after the return to the base, so the wait has to cover the change of
    // scene as well.
    ASSERT_TRUE(run_until([&] { return name_dialog() != nullptr; }, 10 * SECOND));
    run_frames(3);
    EXPECT_EQ(scene_name(), "Map_Base");
    EXPECT_EQ(player()->state, P::DISABLE);
    EXPECT_TRUE(global().get_tree()->is_paused());
    EXPECT_EQ(log().count("剧情任务完成"), 1);
    // Under the pause the base's readiness reaches step 22.
    ASSERT_TRUE(run_until([&] { return mission()->Current_Step == 23; }, 3 * SECOND));
    // Takes the name Anna beforehand, so that confirming it in the dialog is refused and the game
    // stays paused.
    ASSERT_TRUE(data().new_save("Anna"));
    confirm_name("Anna");
    EXPECT_TRUE(name_dialog()->get_node_as<CanvasItem>("Body/Error_Tip")->is_visible()) << "a name taken already";
    EXPECT_TRUE(global().get_tree()->is_paused());
    confirm_name("Bob");
    EXPECT_FALSE(global().get_tree()->is_paused());
    EXPECT_EQ(player()->state, P::NORMAL);
    // The save must hold step 23, not 22, which is why the test waited for the step to move under
    // the pause before it confirmed a name.
    const Dictionary saved = data().Save_Data.get("Mission_State").as_dictionary();
    EXPECT_EQ(saved.get("Mission_Name"), Variant("Teach_Mission"));
    EXPECT_EQ(saved.get("Mission_Step"), Variant(int64_t(23)));
    // The target text and the post's mission mode follow only after the pause has been lifted.
    run_frames(3 * SECOND);
    EXPECT_EQ(target(), "K_MT_TeachMission_23");
    EXPECT_TRUE(post().in_Mission_Mode);

    // Loaded again from the title screen, the save resumes the tour.
    const Dictionary record = data().Save_Data.duplicate(true);
    global().back_to_mainmenu();
    // Both conditions are needed: the player must be gone and the title scene in place before the
    // record is loaded.
    ASSERT_TRUE(run_until([&] { return player() == nullptr && scene_name() == "MainMenu"; }, 10 * SECOND));
    data().load_game(record);
    ASSERT_TRUE(run_until([&] { return data().Load_Step == 6; }, SECOND));
    ASSERT_NE(mission(), nullptr);
    // The mission comes back from the saved record at step 23, and the shops are shut again for
    // the tour.
    EXPECT_EQ(mission()->Current_Step, 23);
    EXPECT_FALSE(available("WeaponShop"));
    run_frames(2 * SECOND + 2);
    EXPECT_EQ(target(), "K_MT_TeachMission_23");
    EXPECT_TRUE(post().in_Mission_Mode);
}

// ---- the tour ----

TEST_F(TeachTourTest, TheCommandPostLetsTheTourOnOnlyWhenEveryIntelligenceIsOpened) {
    resume_at(23);
    run_frames(2 * SECOND + 2);
    ASSERT_EQ(mission()->Current_Step, 23);
    // One entry left in this list stands for intelligence not yet opened, and it is enough to hold
    // the mission at step 23.
    data().Intelligence_New_List = Array{Variant("Intelligence")};
    post().signal_mission_objective_completed.emit("Quit_Command_Post");
    EXPECT_EQ(mission()->Current_Step, 23);
    // The post stays in mission mode after the refusal, so the player can go back in and leave
    // again.
    EXPECT_TRUE(post().in_Mission_Mode);
    data().Intelligence_New_List.clear();
    runner().update_mission_message("SheepGeorge_start_dialogue");
    EXPECT_EQ(mission()->Current_Step, 23) << "only the post moves step 23 on";
    // With the list empty, leaving through the post's own quit moves the step on, with no message
    // sent by hand.
    post().real_quit();
    EXPECT_EQ(mission()->Current_Step, 24);
    EXPECT_FALSE(post().in_Mission_Mode);
    EXPECT_EQ(target(), "K_MT_TeachMission_24");
    EXPECT_TRUE(sheep().is_Available);
    EXPECT_TRUE(sheep().in_Mission_Mode);
    ASSERT_NE(marker(), nullptr);
    EXPECT_EQ(marker()->get_global_position(), sheep().get_global_position() - Vector2(0, 80));
}

TEST_F(TeachTourTest, TheTourPaysTheSheepsCoinsOpensTheWeaponShopAndEndsWithPigSally) {
    resume_at(23);
    run_frames(2 * SECOND + 2);
    post().real_quit();
    ASSERT_EQ(mission()->Current_Step, 24);
    // Collects each coin notification from here to the end of the test, so a second payment would
    // show as a second entry.
    std::vector<String> coins;
    player()->signal_UI_display_notification.connect([&](const String& key, const String& text, const String& colour) {
        if (key == "K_Coin") coins.push_back(cat(text, " ", colour));
    });
    // Cards still held: the sheep's word is ignored until they are cashed in.
    data().Beast_Card_Num = 3;
    data().Money = 0;
    // With three cards in hand the step stays at 24, but the marker is already gone. The same call
    // succeeds below, once the cards are at zero.
    sheep().start_dialogue();
    run_frames(1);
    EXPECT_EQ(mission()->Current_Step, 24);
    EXPECT_EQ(marker(), nullptr) << "his first word still takes the marker away";
    data().Beast_Card_Num = 0;
    sheep().start_dialogue();
    run_frames(1);
    EXPECT_EQ(mission()->Current_Step, 25);
    EXPECT_EQ(data().Money, 800);
    // The sheep has spoken twice, yet just one payment of 800 is announced.
    EXPECT_EQ(coins, std::vector<String>{"800 Yellow"});
    EXPECT_FALSE(sheep().in_Mission_Mode);
    EXPECT_TRUE(shop().is_Available);
    EXPECT_TRUE(shop().in_Mission_Mode);
    // The end of the sheep's talk comes after step 25 has begun and must not count as progress in
    // it.
    sheep().after_conversation();
    run_frames(SECOND + 2);
    EXPECT_EQ(mission()->Current_Step, 25) << "the sheep is out of mission mode";
    EXPECT_EQ(target(), "K_MT_TeachMission_25");
    EXPECT_EQ(player_says(), "K_CB_Teach_Level_Back_Base_02_DizarorUzez");
    ASSERT_NE(marker(), nullptr);
    EXPECT_EQ(marker()->get_global_position(), shop().get_global_position());
    shop().interact(player());
    // The price is taken at once, 800 - 500 = 300, while the step waits for the unlock animation.
    EXPECT_EQ(data().Money, 300);
    EXPECT_EQ(mission()->Current_Step, 25) << "the shop opens when its unlock animation ends";
    ASSERT_TRUE(run_until([&] { return mission()->Current_Step == 26; }, 3 * SECOND));
    EXPECT_TRUE(pig().in_Mission_Mode);
    EXPECT_EQ(target(), "K_MT_TeachMission_26");
    // The arrow moves from the shop to the pig inside it, whose conversation is the last thing the
    // mission waits for.
    EXPECT_EQ(arrow().Target_Position, pig().get_global_position());
    pig().after_conversation();
    EXPECT_FALSE(pig().in_Mission_Mode);
    run_frames(2 * SECOND + 2);
    EXPECT_EQ(player_says(), "K_CB_Teach_Level_Back_Base_03_DizarorUzez");
    expect_base_open();
    // Ending the mission neither pays nor charges: the 300 left after the shop are still there.
    EXPECT_EQ(data().Money, 300);
}

// ---- the skip ----

TEST_F(TeachTourTest, SkippingTheLessonsLandsAtTheRightGateWithACrateAndTheHelicopterTarget) {
    auto* gate = dynamic_cast<Storehouse_Gate*>(&building("Storehouse_Gate"));
    gate->interact(player());
    run_frames(2);
    ASSERT_EQ(scene_name(), "Map_Training_House");
    // A message counts only at its own step, so both counters are set to 2 for the house's
    // readiness and to 4 for the pistol's word. This gets to the adjutant without the doorway
    // chick.
    at_step(2);
    runner().update_mission_message("Map_Ready");
    at_step(4);
    runner().update_mission_message("Pistol_Picked_Up");
    run_frames(SECOND / 2 + 2);
    ASSERT_EQ(mission()->Current_Step, 5);
    ASSERT_NE(adjutant(), nullptr);
    // The adjutant's second option hands over a frame after its bar closes.
    choose_adjutant_option(1);
    run_frames(2);
    // The skip goes from step 5 straight to 19, the same step the field trip tests start from.
    EXPECT_EQ(mission()->Current_Step, 19);
    // The runner keeps a step of its own beside the mission's, and the skip has to move both.
    EXPECT_EQ(runner().Current_Step, 19);
    run_frames(int(0.8 * SECOND) + 2);
    ASSERT_EQ(scene_name(), "Map_Base");
    // The player is carried over into the new scene and must hang under it, not under the house
    // that was left.
    EXPECT_EQ(player()->get_parent(), global().get_current_scene());
    run_frames(1);
    Ammo_Box* crate = nullptr;
    for (Node* child : global().get_current_scene()->get_children())
        if (auto* box = dynamic_cast<Ammo_Box*>(child)) crate = box;
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->get_global_position().x, 3712);
    EXPECT_NEAR(crate->get_global_position().y, 126, 2) << "it has only begun to fall";
    // The skip puts the player at the right gate, level with it in x, as if he had walked out of
    // the house.
    EXPECT_EQ(player()->get_global_position().x, building("Storehouse_Gate2").get_global_position().x);
    // Weapons and props must be usable again, although the lessons that would have led up to this
    // were left out.
    EXPECT_FALSE(object_cast<WeaponSystem>(player()->Gun)->Ceasefire);
    EXPECT_TRUE(player()->WeaponAvailable);
    EXPECT_TRUE(player()->Prop_Manager_Available);
    run_frames(2);
    // The rebuilt base reports ready a few frames later, which closes step 19 just as it does
    // after the full lessons.
    EXPECT_EQ(mission()->Current_Step, 20);
    EXPECT_EQ(target(), "K_MT_TeachMission_21");
    EXPECT_FALSE(available("Storehouse_Gate"));
    EXPECT_FALSE(available("Storehouse_Gate2"));
}

// ---- a resumed save ----

TEST_F(TeachTourTest, AResumedSaveStartsTheTourOrEndsTheMissionAsLoaded) {
    // A save from the lessons, such as step 5, is brought forward to the start of the tour at 23.
    // Saves from 24 to 26 don't resume the tour at their step but end the mission with the whole
    // base open.
    const struct {
        int saved;
        bool tour;
    } cases[] = {{23, true}, {5, true}, {24, false}, {25, false}, {26, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        data().Money = 100;
        resume_at(c.saved);
        // The saved step is part of the log line, so the count stays at one for each case although
        // the loop resumes five times.
        EXPECT_EQ(log().count(cat("教学任务从第", c.saved, "步恢复")), 1);
        if (!c.tour) {
            run_frames(1);
            expect_base_open();
            // A mission ended on loading pays no coins and takes none: the 100 set before remain.
            EXPECT_EQ(data().Money, 100);
            continue;
        }
        EXPECT_EQ(mission()->Current_Step, 23);
        for (const char* name : {"WeaponShop", "Laboratory", "Snack_Shop", "Helicopter", "Storehouse_Gate",
                                 "Storehouse_Gate2"})
            EXPECT_FALSE(available(name)) << name;
        // The sheep becomes available when the command post has been dealt with, at step 24.
        EXPECT_FALSE(sheep().is_Available);
        run_frames(2 * SECOND + 2);
        EXPECT_EQ(target(), "K_MT_TeachMission_23");
        EXPECT_EQ(player_says(), "K_CB_Teach_Level_Back_Base_01_DizarorUzez");
        EXPECT_TRUE(post().in_Mission_Mode);
        EXPECT_EQ(arrow().Target_Position, post().get_global_position());
    }
}

}  // namespace
}  // namespace ff::game::test
