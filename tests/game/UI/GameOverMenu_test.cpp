// The game-over screen as a dead player meets it: what each situation
// offers, the controller's walk, the clone's pod, the rebirth's drop and its
// advert, and the online countdown and all-dead rule.
#include "engine/core/Rng.h"
#include "engine/scene/Timer.h"
#include "engine/platform/RewardedAd.h"
#include "engine/scene/SceneTree.h"
#include "game/Building/Airdrop_Pod_1.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Network/NetWorkManager.h"
#include "game/Skill/Assist/Assist_Clone.h"
#include "game/Skill/Assist/Assist_System.h"
#include "game/Skill/Player_Rebirth.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/GameOverMenu.h"
#include "game/UI/GameUI.h"
#include "game/UI/Skill_UI/Skill_Locator.h"
#include "tests/game/Character/Player_Health_Fixture.h"
#include "tests/support/TestAdProvider.h"

#include <algorithm>
#include <optional>

namespace ff::game::test {
namespace {

constexpr int FRAMES_PER_SECOND = 60;

constexpr const char* BUTTONS[] = {"Assist_Clone", "Last_Checkpoint", "Back_to_Base", "Main_Menu", "Rebirth"};

// Puts the player in a mission with two clones in stock and a test advert provider. Tests that
// need an online game call go_online() before die(), because the screen chooses its buttons and
// countdown when it opens.
class GameOverTest : public PlayerHealthTest {
protected:
    // An optional, so that the provider is built in this hook and not together with the fixture.
    void before_singletons() override { ads.emplace(); }
    void SetUp() override {
        PlayerHealthTest::SetUp();
        Rng::global().seed(5);
        // The list in GameData shares this dictionary with clone_. A test can therefore change the
        // stock through clone_ before a death and read from it afterwards what the game has spent.
        clone_ = Dictionary{{"Assist_Index", "V0"}, {"Has_Checked", true}, {"Has_Unlocked", true}, {"Amount", 2}};
        GameData::get()->Victor_Available_Assist = Array{clone_};
        global().is_In_Mission_Map = true;
    }
    // Online state goes before the base tear-down, so that step meets neither an online game nor a
    // list that still points at player nodes.
    void TearDown() override {
        network().In_Online_Game = false;
        network().Network_Player_List = Dictionary();
        PlayerHealthTest::TearDown();
    }
    GameOverMenu& menu() { return *global().UI->GameOverMenu; }
    Button_Normal* button(const char* name) { return menu().button(name); }
    // Exactly one entry counts: a button that is in the walk twice is reported as not listed, so
    // the table below also catches duplicates where it expects a button.
    bool listed(const char* name) {
        return std::count(menu().Button_List.begin(), menu().Button_List.end(), button(name)) == 1;
    }
    bool countdown_shown() { return menu().get_node_as<CanvasItem>("Choices/Countdown_UI")->is_visible(); }
    // A failed ASSERT in here leaves only this helper, and the calling test runs on.
    void die() {
        player_->Dead();
        ASSERT_TRUE(run_until([&] { return global().is_Game_Over; }, 600));
        ASSERT_TRUE(menu().is_visible());
    }
    // Lists the player alone, under key 1, so its death is everyone's death. A test that needs the
    // countdown to run must add a living second player under another key.
    void go_online() {
        network().In_Online_Game = true;
        network().is_Server = true;
        network().Network_Player_List[Variant(int64_t(1))] = Variant(static_cast<Object*>(player_));
    }
    // A second player, left alone so that it stays on its feet.
    Character_Player_Basic* standing_player() {
        auto* other = room_->add_new<Character_Player_Basic>("Network_Player_2");
        other->set_physics_process(false);
        other->set_process(false);
        return other;
    }
    Skill_Locator* local_locator() { return dynamic_cast<Skill_Locator*>(global().Locator_Dic.get(0).as_object()); }
    // Waits until the aim has found something to rest on. Null means that there is no locator or
    // that its Collider stayed null, so callers assert the result before they shoot.
    Skill_Locator* aimed_locator() {
        Skill_Locator* locator = local_locator();
        if (!locator || !run_until([&] { return !locator->Collider.is_null(); }, 60)) return nullptr;
        return locator;
    }
    std::optional<ff::test::ScopedAdProvider> ads;
    Dictionary clone_;
};

// One situation: where the player fell, online or not, revival refused or not.
struct Situation {
    bool mission, online, no_revive;
    // Per button of BUTTONS: shown, enabled, walked by the controller.
    bool shown[5], enabled[5], walked[5];
    // Expected of both the visible row and in_Rebirth_Countdown, which must agree.
    bool countdown;
};

// Shown, enabled and walked are separate answers. In the second row, online in a mission,
// Last_Checkpoint, Back_to_Base and Rebirth are disabled while the countdown runs, yet the
// controller still walks all five. In the first row, offline, Rebirth is shown and enabled but
// left out of the walk.
TEST_F(GameOverTest, EachSituationSetsTheFiveButtonsAndTheCountdownRow) {
    // The host alone, still standing, so the all-dead rule stays out of it.
    const Situation table[] = {
        {true, false, false, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 0}, false},
        {true, true, false, {1, 1, 1, 1, 1}, {1, 0, 0, 1, 0}, {1, 1, 1, 1, 1}, true},
        {true, false, true, {0, 1, 1, 1, 1}, {0, 1, 1, 1, 0}, {0, 1, 1, 1, 0}, false},
        {true, true, true, {0, 1, 1, 1, 1}, {0, 1, 1, 1, 0}, {0, 1, 1, 1, 0}, false},
        {false, false, false, {1, 1, 1, 1, 0}, {1, 0, 1, 1, 0}, {1, 1, 1, 1, 0}, false},
        {false, true, false, {1, 1, 1, 1, 1}, {1, 0, 1, 1, 1}, {1, 1, 1, 1, 1}, false},
        {false, false, true, {0, 1, 1, 1, 0}, {0, 0, 1, 1, 0}, {0, 1, 1, 1, 0}, false},
        {false, true, true, {0, 1, 1, 1, 1}, {0, 0, 1, 1, 1}, {0, 1, 1, 1, 1}, false},
    };
    auto* standing = standing_player();
    for (const Situation& s : table) {
        SCOPED_TRACE(cat("mission ", s.mission, " online ", s.online, " No_Revive ", s.no_revive));
        global().is_In_Mission_Map = s.mission;
        network().In_Online_Game = s.online;
        network().is_Server = true;
        network().Network_Player_List = Dictionary{{2, Variant(static_cast<Object*>(standing))}};
        // Closing first makes each row a fresh opening, so no button state or countdown carries
        // over from the row before.
        menu().close();
        menu().open(s.no_revive);
        for (size_t i = 0; i < std::size(BUTTONS); ++i) {
            SCOPED_TRACE(BUTTONS[i]);
            EXPECT_EQ(button(BUTTONS[i])->is_visible(), s.shown[i]);
            // A hidden button's enabled state is not checked, so a 0 in that column says nothing
            // when shown is 0 as well.
            if (s.shown[i]) {
                EXPECT_EQ(!button(BUTTONS[i])->is_Disabled, s.enabled[i]);
            }
            EXPECT_EQ(listed(BUTTONS[i]), s.walked[i]);
        }
        EXPECT_EQ(countdown_shown(), s.countdown);
        EXPECT_EQ(menu().in_Rebirth_Countdown, s.countdown);
    }
    menu().close();
}

TEST_F(GameOverTest, OfflineInAMissionWithTwoClonesThePadWalksEveryButtonButRebirth) {
    global().Joy_Connected = true;
    die();
    EXPECT_EQ(button("Assist_Clone")->Text_2, "(2)");
    std::vector<Button_Normal*> seen{menu().Button_List[0]};
    EXPECT_TRUE(seen[0]->is_hovering());
    // Six presses over four buttons: the walk reaches index 3 after three and must stay there. If
    // it wrapped round, the first button would be appended to seen again and the comparison would
    // fail.
    for (int i = 0; i < 6; ++i) {
        global().signal_action_down.emit();
        if (menu().Button_List[size_t(menu().Current_Button_Num)] != seen.back())
            seen.push_back(menu().Button_List[size_t(menu().Current_Button_Num)]);
    }
    const std::vector<Button_Normal*> expected{button("Assist_Clone"), button("Last_Checkpoint"),
                                              button("Back_to_Base"), button("Main_Menu")};
    EXPECT_EQ(seen, expected);
    menu().close();
    // Up, not down: at the last button a further down changes nothing, so only an up, which would
    // move 3 to 2, can show that the screen is still listening.
    global().signal_action_up.emit();
    EXPECT_EQ(menu().Current_Button_Num, 3) << "a hidden screen no longer listens";
}

TEST_F(GameOverTest, NoClonesLeftShowsZeroAndADisabledButton) {
    clone_.set("Amount", 0);
    die();
    EXPECT_TRUE(button("Assist_Clone")->is_visible());
    EXPECT_EQ(button("Assist_Clone")->Text_2, "(0)");
    EXPECT_TRUE(button("Assist_Clone")->is_Disabled);
    // Called directly, past the disabled button, so the launch itself has to refuse when the stock
    // is zero.
    menu().launch_clone_assist();
    EXPECT_TRUE(menu().is_visible());
}

TEST_F(GameOverTest, TheClonesPodLandsAndThePlayerStandsUpAtItsExit) {
    room_->get_node("Floor")->add_to_group("Environment");
    die();
    // Remembered because a clone must leave No_Revive as it was, while a rewarded rebirth sets it.
    const bool no_revive = global().No_Revive;
    menu().launch_clone_assist();
    EXPECT_FALSE(menu().is_visible());
    EXPECT_FALSE(global().is_Game_Over);
    Skill_Locator* locator = aimed_locator();
    ASSERT_NE(locator, nullptr);
    run_frames(int(Assist_Clone::SHOW_SECONDS * FRAMES_PER_SECOND) + 2);
    EXPECT_DOUBLE_EQ(player_->get_global_position().y, locator->Location.y) << "the corpse follows the aim's ground";
    // No frame runs between this shot and the next checks, so the handler itself must spend one
    // clone, from 2 to 1, and put the pod in the room.
    global().signal_action_shoot.emit();
    EXPECT_EQ(clone_.get("Amount").as_int(), 1);
    Airdrop_Pod_1* pod = nullptr;
    for (Node* n : room_->get_children())
        if (auto* p = dynamic_cast<Airdrop_Pod_1*>(n)) pod = p;
    ASSERT_NE(pod, nullptr);
    EXPECT_TRUE(pod->Player_Revive_Mode);
    const bool revived = run_until([&] { return !player_->is_Dead; }, 900);
    ASSERT_TRUE(revived);
    EXPECT_FALSE(global().is_Game_Over);
    EXPECT_EQ(global().No_Revive, no_revive);
    // Nothing of the clone's assist may stay behind under Assist_System once the player is up.
    EXPECT_EQ(global().Assist_System->get_child_count(), 0);
}

// Each pair is the ground's y and the y at which the parachute must start.
class RebirthDrop : public GameOverTest, public ::testing::WithParamInterface<std::pair<double, double>> {};

TEST_P(RebirthDrop, OnScreenTheParachuteFallsFromTheMarkNeverAboveTheCeiling) {
    const auto [ground, from] = GetParam();
    EXPECT_DOUBLE_EQ(Player_Rebirth::drop_point(Skill_Locator::drop_point({0, ground})).y, from);
}
// Up is negative y. From ground at -500 the drop starts 1000 higher, at -1500. From -1200 the same
// rise would reach -2200, so the ceiling holds it at -1900.
INSTANTIATE_TEST_SUITE_P(Grounds, RebirthDrop,
                         ::testing::Values(std::pair{-500.0, -1500.0}, std::pair{-1200.0, -1900.0}));

TEST_F(GameOverTest, ARebirthOffTheScreenShowsTheRedNoticeAndKeepsWaiting) {
    die();
    menu().rebirth();
    // Stands in for the player watching the advert to its end; the locator is looked up only after
    // the reward has arrived.
    RewardedAd::get().report_reward();
    Skill_Locator* locator = aimed_locator();
    ASSERT_NE(locator, nullptr);
    // Set by hand and shot at before another frame runs, so the locator has no update in between
    // that could change it back.
    locator->in_Screen = false;
    global().signal_action_shoot.emit();
    EXPECT_TRUE(player_->is_Dead);
    ASSERT_FALSE(notices_.empty());
    EXPECT_EQ(notices_.back().key, "K_Not_Inside_the_Screen");
    EXPECT_EQ(notices_.back().color, "Red");
    locator->in_Screen = true;
    // Stays empty unless the signal fires, which tells a drop that never came from one at the
    // origin.
    std::optional<Vector2> dropped;
    player_->signal_revive_with_parachute.connect([&](Vector2 at) { dropped = at; });
    global().signal_action_shoot.emit();
    ASSERT_TRUE(dropped.has_value());
    // Greater or equal, since a smaller y would be higher than the ceiling.
    EXPECT_GE(dropped->y, Player_Rebirth::HIGHEST_DROP);
    EXPECT_NE(global().get_node_or_null("Player_Rebirth"), nullptr);
    // Player_Rebirth outlives the drop by QUIT_SECONDS and then removes itself; the two extra
    // frames leave room for the deletion.
    run_frames(int(Player_Rebirth::QUIT_SECONDS * FRAMES_PER_SECOND) + 2);
    EXPECT_EQ(global().get_node_or_null("Player_Rebirth"), nullptr);
    ASSERT_TRUE(run_until([&] { return !player_->is_Dead; }, 900));
    // The second death comes after the one rebirth is used up, so neither Rebirth nor the clone
    // may be on offer.
    die();
    EXPECT_TRUE(button("Rebirth")->is_Disabled || !button("Rebirth")->is_visible());
    EXPECT_FALSE(button("Assist_Clone")->is_visible());
}

TEST_F(GameOverTest, AnUnrewardedAdvertLeftByTheMainMenuRevivesNobodyLater) {
    die();
    menu().rebirth();
    EXPECT_EQ(ads.value()->shown, 1);
    menu().back_to_mainmenu();
    // The reward comes in after the screen has been left. It must find no rebirth still waiting
    // for it, or the player would be revived in the main menu.
    RewardedAd::get().report_reward();
    run_frames(1);
    EXPECT_EQ(global().get_node_or_null("Player_Rebirth"), nullptr);
    EXPECT_FALSE(global().No_Revive);
}

TEST_F(GameOverTest, ARewardedRebirthRevivesExactlyOnce) {
    die();
    int rebirths = 0;
    // Counted as nodes enter the tree, and connected before the rebirth starts, so even a
    // Player_Rebirth that came and went at once would be seen.
    tree().signal_node_added.connect([&](Node* n) { rebirths += dynamic_cast<Player_Rebirth*>(n) != nullptr; });
    menu().rebirth();
    RewardedAd::get().report_reward();
    // This advert has no rebirth behind it. Its reward must not set off the first one again, so
    // the count stays at 1.
    global().show_AD();
    RewardedAd::get().report_reward();
    run_frames(1);
    EXPECT_EQ(rebirths, 1);
    EXPECT_TRUE(global().No_Revive);
}

TEST_F(GameOverTest, OnlineTheCountdownRunsTenStepsThenOffersTheRebirth) {
    auto* standing = standing_player();
    go_online();
    // A living second player keeps the all-dead rule from stopping the countdown.
    network().Network_Player_List[Variant(int64_t(2))] = Variant(static_cast<Object*>(standing));
    die();
    EXPECT_TRUE(countdown_shown());
    EXPECT_EQ(menu().Countdown, 10);
    EXPECT_TRUE(button("Rebirth")->is_Disabled);
    run_frames(int(5 * GameOverMenu::COUNTDOWN_PERIOD * FRAMES_PER_SECOND) + 2);
    EXPECT_EQ(menu().Countdown, 5);
    // No extra frames this time: the two added above carry over, so the tenth step has already
    // happened here. Countdown then reads 10 again, ready for the next death.
    run_frames(int(5 * GameOverMenu::COUNTDOWN_PERIOD * FRAMES_PER_SECOND));
    EXPECT_FALSE(countdown_shown());
    EXPECT_FALSE(button("Rebirth")->is_Disabled);
    EXPECT_EQ(menu().Countdown, 10);
}

TEST_F(GameOverTest, OnlineWithEveryoneDeadTheHostStopsTheCountdownUntilAClone) {
    go_online();
    die();
    EXPECT_TRUE(menu().All_Player_Dead);
    EXPECT_TRUE(button("Rebirth")->is_Disabled);
    // These two are disabled while the countdown runs. With everyone dead they must open up, or
    // the players would have no checkpoint or base to go back to.
    EXPECT_FALSE(button("Last_Checkpoint")->is_Disabled);
    EXPECT_FALSE(button("Back_to_Base")->is_Disabled);
    // A running countdown would have dropped to 8 in these two periods.
    run_frames(int(2 * GameOverMenu::COUNTDOWN_PERIOD * FRAMES_PER_SECOND));
    EXPECT_EQ(menu().Countdown, 10) << "the countdown stands still";
    menu().continue_rebirth_countdown();
    EXPECT_FALSE(menu().All_Player_Dead);
    run_frames(int(GameOverMenu::COUNTDOWN_PERIOD * FRAMES_PER_SECOND) + 2);
    EXPECT_EQ(menu().Countdown, 9);
}

TEST_F(GameOverTest, ALostDefenceWithTheScreenUpHidesRebirthAndTheCountdown) {
    go_online();
    network().Network_Player_List[Variant(int64_t(2))] = Variant(static_cast<Object*>(standing_player()));
    die();
    ASSERT_TRUE(countdown_shown());
    // Arrives while the screen is already open with its countdown running, so it has to change
    // what is shown and not merely open the screen.
    global().Game_Over_real();
    EXPECT_FALSE(countdown_shown());
    EXPECT_FALSE(button("Rebirth")->is_visible());
    EXPECT_FALSE(menu().in_Rebirth_Countdown);
}

TEST_F(GameOverTest, AGameOverWhilePausedContinuesTheGameFirst) {
    global().UI->Pause();
    ASSERT_TRUE(tree().is_paused());
    // The checks follow with no frame in between, so Game_Over itself must lift the pause.
    global().Game_Over();
    EXPECT_FALSE(tree().is_paused());
    EXPECT_TRUE(menu().is_visible());
}

}  // namespace
}  // namespace ff::game::test
