/*
 * Plays out a lost game: the game over screen, the one rebirth an advert can buy, and the reload
 * of the last checkpoint or mission start. Tests normally start a mission, let the player die and
 * then take one of those roads, reading the outcome from Global, the menu and the log. The
 * mission's start rooms come from CarryTest and take Build_Frames frames to build, so a test must
 * step frames before it looks at a new scene. That count and Defeat_Mission's tally are static, so
 * they are set before the part that depends on them.
 */
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/audio/Fnv.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/Skill/Player_Rebirth.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/GameOverMenu.h"
#include "game/UI/GameUI.h"
#include "game/UI/Skill_UI/Skill_Locator.h"
#include "tests/game/Maps/Carry_Fixture.h"
#include "tests/support/SdlEvents.h"
#include "tests/support/TestAdProvider.h"

#include <optional>

namespace ff::game::test {

namespace {

// The key under which BGM_Map holds the stream that must be playing once a mission has restarted.
constexpr uint32_t MISSION_MUSIC = 1210724237u;

// A scripted mission that counts the defeats left to it.
class Defeat_Mission : public Node {
    FF_CLASS(Defeat_Mission, Node)
public:
    // The class shares no base with Global beyond the engine's own, so both methods are registered
    // under their names to be callable on a plain Node.
    static void bind(ClassInfo& c) {
        c.method("start_mission", &Defeat_Mission::start_mission, CALL_SCRIPT);
        c.method("Game_Over", &Defeat_Mission::Game_Over, CALL_SCRIPT);
    }
    // Static because the scene factory makes the node and the test never holds it. It outlives a
    // test, so it is zeroed before counting.
    static inline int defeats = 0;
    void start_mission() {}
    void Game_Over() { ++defeats; }
};
FF_IMPLEMENT_CLASS(Defeat_Mission)

class Defeat : public CarryTest {
protected:
    // The provider has to be in place before the singletons come up. The choice goes through a
    // virtual, so a derived fixture can start the same game with no provider at all.
    void before_singletons() override {
        if (with_adverts()) ads.emplace();
    }
    virtual bool with_adverts() const { return true; }

    GameOverMenu& menu() { return *global().UI->GameOverMenu; }
    Button_Normal* rebirth_button() { return menu().button("Rebirth"); }
    // All three must hold: a button can be visible yet disabled, and neither state counts while
    // the screen itself is closed.
    bool rebirth_offered() {
        return menu().is_visible() && rebirth_button()->is_visible() && !rebirth_button()->is_Disabled;
    }
    // The player falls; its corpse asks for the game over once its slow motion ends.
    void die() {
        // Dead() only begins the fall, so the wait is on Global's flag, for at most 600 frames.
        player()->Dead();
        ASSERT_TRUE(run_until([&] { return global().is_Game_Over; }, 600));
    }
    // Locators are kept by player number, and offline that number is 0. An entry that is no
    // Skill_Locator comes back as null.
    Skill_Locator* locator(int player_num) {
        return dynamic_cast<Skill_Locator*>(global().Locator_Dic.get(player_num).as_object());
    }
    // The rebirth as a player takes it: the button, the advert's reward, the mark.
    void take_rebirth(Vector2 mark) {
        menu().rebirth();
        RewardedAd::get().report_reward();
        run_frames(1);
        Skill_Locator* mark_node = locator(0);
        ASSERT_NE(mark_node, nullptr);
        mark_node->set_global_position(mark);
        player()->Aim = mark;
        global().signal_action_shoot.emit();
        run_frames(1);
    }
    void restart_from_start() {
        // The reload waits out its own delay before the map changes, and the music waits a further
        // one. Both are stepped through, with four frames to spare for rounding down and the scene
        // change.
        global().load_last_checkpoint();
        run_frames(int((Global::CHECKPOINT_DELAY + Global::RESTART_MUSIC_DELAY) * FRAMES_PER_SECOND) + 4);
    }
    std::optional<ff::test::ScopedAdProvider> ads;
};

class DefeatWithoutAdverts : public Defeat {
protected:
    // Leaves ads empty, so tests on this fixture must not call ads.value(), which would throw.
    bool with_adverts() const override { return false; }
};

TEST_F(Defeat, GameOverOpensTheScreenOnceAndAsksForItsSilentMusic) {
    const AudioStreamRef before = sound_ui().BGM_Player->get_stream();
    global().Game_Over();
    EXPECT_TRUE(global().is_Game_Over);
    EXPECT_TRUE(menu().is_visible());
    EXPECT_FALSE(rebirth_button()->is_visible()) << "outside a mission and offline there is no rebirth";
    global().Game_Over();
    EXPECT_EQ(log().count("已经处在游戏结束界面"), 1);
    // One entry for two calls shows that the second call stopped before asking for music again.
    EXPECT_EQ(log().count("3845049109"), 1);
    EXPECT_EQ(sound_ui().BGM_Player->get_stream(), before);
}

TEST_F(Defeat, DuringAScriptedMissionItsOwnGameOverRunsInstead) {
    SceneRegistry::get().add("Tests/Defeat_Mission", [] { return new Defeat_Mission(); });
    // The mission system finds a mission's scene path by name, so the scene and this entry must
    // both exist before start_mission.
    global().Mission_System->All_Mission.set("Defeat_Mission", "Tests/Defeat_Mission");
    global().Mission_System->start_mission("Defeat_Mission");
    Defeat_Mission::defeats = 0;
    global().Game_Over();
    EXPECT_EQ(Defeat_Mission::defeats, 1);
    EXPECT_FALSE(menu().is_visible());
}

TEST_F(Defeat, ALostDefenceTakesTheRebirthAwayFromTheOpenScreen) {
    // Set by hand, this is enough for the screen to offer a rebirth without a mission being
    // started.
    global().is_In_Mission_Map = true;
    global().Game_Over();
    ASSERT_TRUE(rebirth_offered());
    // Unlike Game_Over, this takes effect although the game is already over: it changes the screen
    // that is open.
    global().Game_Over_real();
    EXPECT_TRUE(menu().is_visible());
    EXPECT_FALSE(rebirth_button()->is_visible());
    EXPECT_TRUE(menu().No_Revive);
    // Closing the screen and clearing the flag makes the next call open it afresh, which shows
    // that the rebirth is refused on that road too.
    menu().close();
    global().is_Game_Over = false;
    global().Game_Over_real();
    EXPECT_TRUE(menu().is_visible());
    EXPECT_FALSE(rebirth_offered());
}

TEST_F(Defeat, AfterTheAdvertsRewardThePlayerDropsAtTheMarkOncePerMission) {
    start_normal();
    die();
    ASSERT_TRUE(rebirth_offered());
    menu().rebirth();
    EXPECT_EQ(ads.value()->shown, 1);
    // Nothing until the advert has paid out.
    EXPECT_TRUE(player()->is_Dead);
    EXPECT_TRUE(menu().is_visible());
    RewardedAd::get().report_reward();
    run_frames(1);
    EXPECT_FALSE(menu().is_visible());
    EXPECT_FALSE(global().is_Game_Over);
    // The chance is spent when the reward arrives, not when the player lands, so it is already
    // gone while the mark is still being placed.
    EXPECT_TRUE(global().No_Revive);
    ASSERT_NE(locator(0), nullptr);
    EXPECT_TRUE(player()->is_Dead);
    // The mark follows the player's aim, high above the map, until the shoot button fixes it.
    run_frames(1);
    EXPECT_EQ(locator(0)->get_global_position(), Vector2(player()->Aim.x, Skill_Locator::HEIGHT));
    // An empty optional equals no position, so a signal that never came cannot pass for a drop at
    // the origin.
    std::optional<Vector2> dropped_at;
    player()->signal_revive_with_parachute.connect([&](Vector2 at) { dropped_at = at; });
    locator(0)->in_Screen = true;
    // Worked out from the locator's place before the click, because the click fixes the mark and
    // starts the drop.
    const Vector2 mark = Player_Rebirth::drop_point(Skill_Locator::drop_point(locator(0)->Location));
    ff::test::push_mouse_button(SDL_BUTTON_LEFT, true);
    // The press gets a frame of its own before the release is queued.
    run_frames(1);
    ff::test::push_mouse_button(SDL_BUTTON_LEFT, false);
    EXPECT_FALSE(player()->is_Dead);
    EXPECT_EQ(dropped_at, mark);
    // Player_Rebirth removes itself after QUIT_SECONDS, while the locator is only hidden and can
    // still be looked up.
    run_frames(int(Player_Rebirth::QUIT_SECONDS * FRAMES_PER_SECOND) + 2);
    EXPECT_FALSE(locator(0)->is_visible());
    EXPECT_EQ(global().get_node_or_null("Player_Rebirth"), nullptr);

    die();
    EXPECT_TRUE(menu().is_visible());
    EXPECT_FALSE(rebirth_offered());
    // Calls the handler directly, past the withheld button, so the advert count staying at 1
    // proves that the handler refuses as well.
    menu().rebirth();
    EXPECT_EQ(ads.value()->shown, 1);

    restart_from_start();
    EXPECT_FALSE(global().No_Revive);
    die();
    EXPECT_TRUE(rebirth_offered());
}

TEST_F(DefeatWithoutAdverts, AMissionOffersNoRebirthWithoutAnAdvertService) {
    start_normal();
    global().Game_Over();
    // Shown as the desktop build always shows it; the press buys nothing.
    EXPECT_TRUE(rebirth_offered());
    // With no advert there is no reward, so the game must stay over and the mission's one chance
    // must stay unspent.
    menu().rebirth();
    EXPECT_TRUE(global().is_Game_Over);
    EXPECT_FALSE(global().No_Revive);
}

TEST_F(Defeat, OfflineTheLocatorIsPlayerZerosReusedUntilTheSceneChanges) {
    Node* first = global().generate_locator();
    ASSERT_NE(first, nullptr);
    const ObjectId first_id = first->get_instance_id();
    EXPECT_EQ(dynamic_cast<Skill_Locator*>(first)->Player_Num, 0);
    EXPECT_EQ(locator(0), first);
    EXPECT_EQ(first->get_parent(), global().get_current_scene());
    EXPECT_TRUE(dynamic_cast<Skill_Locator*>(first)->is_Active);
    EXPECT_EQ(global().generate_locator(), first);
    EXPECT_EQ(log().count("已生成定位器："), 1);
    start_normal();
    Node* second = global().generate_locator();
    ASSERT_NE(second, nullptr);
    // Compared by id, since the first locator belonged to the scene that was replaced and a new
    // node could be given its old address.
    EXPECT_NE(second->get_instance_id(), first_id);
    EXPECT_EQ(second->get_parent(), global().get_current_scene());
}

TEST_F(Defeat, AfterAHotelSnapshotTheReloadKeepsTheRoomAndLoadsTheSnapshot) {
    start_normal();
    data().Money = 1234;
    global().save_hotel();
    ASSERT_TRUE(run_until([&] { return scene_name() == "Map_Start_Hotel"; }, 120));
    run_frames(3);
    const int room = global().Current_Room_Num;
    ASSERT_EQ(room, 2);
    // Differs from the 1234 in the snapshot, so the final check can tell a real load from money
    // that was simply left alone.
    data().Money = 7;
    die();
    // The reloaded room has the same name as this one, so only the scene's id shows that it was
    // replaced.
    const ObjectId hotel = global().CurrentScene;
    int skill_resets = 0;
    global().signal_reset_chick_skill.connect([&] { ++skill_resets; });
    global().load_last_checkpoint();
    EXPECT_EQ(skill_resets, 1);
    EXPECT_TRUE(global().Load_Checkpoint_Mode);
    EXPECT_FALSE(global().is_Game_Over);
    EXPECT_FALSE(menu().is_visible());
    ASSERT_TRUE(run_until([&] { return global().CurrentScene != hotel && scene_name() == "Map_Start_Hotel"; }, 120));
    // The room builds in one frame, then calls load_save and reports itself ready. The load itself
    // runs on over later frames, hence finish_load.
    run_frames(2);
    EXPECT_FALSE(global().Load_Checkpoint_Mode);
    finish_load();
    EXPECT_EQ(global().Current_Room_Num, room);
    EXPECT_EQ(data().Money, 1234);
    EXPECT_TRUE(run_until([&] { return !player()->is_Dead; }, 120));
}

// However fast the first room builds, a restart brings no squad back.
TEST_F(Defeat, WithoutASnapshotTheMissionRestartsFromItsStartRecordWithNoSquad) {
    for (int build_frames : {1, 60}) {
        SCOPED_TRACE(cat("build frames ", build_frames));
        Carry_Room::Build_Frames = build_frames;
        // Set before the mission starts, so its start record holds 900. The 5 set later must be
        // gone after the restart.
        data().Money = 900;
        start_normal();
        join_chick("W0", 3, 0);
        // Puts the chick on record as a follower, so there is a squad that the restart could
        // wrongly bring back.
        global().save_follower_list(player());
        data().Money = 5;
        global().Current_Room_Num = 3;
        const ObjectId start_room = global().CurrentScene;
        // Silence first, so that music heard later can only come from the restart.
        sound_ui().play_BGM(SOUND_ID_STOP);
        global().load_last_checkpoint();
        ASSERT_TRUE(run_until([&] { return global().CurrentScene != start_room; }, 120));
        EXPECT_EQ(scene_name(), "Map_Start");
        EXPECT_EQ(global().Current_Room_Num, 1);
        // Stops four frames short of the delay, where it must still be silent. The five frames
        // that follow end one past it, which pins the start to a narrow window.
        run_frames(int(Global::RESTART_MUSIC_DELAY * FRAMES_PER_SECOND) - 4);
        EXPECT_FALSE(sound_ui().BGM_Player->is_playing());
        run_frames(5);
        EXPECT_TRUE(sound_ui().BGM_Player->is_playing());
        EXPECT_EQ(sound_ui().BGM_Player->get_stream(), sound_ui().BGM_Map.at(MISSION_MUSIC));
        // With 60 build frames the room may still be building when the music starts, so the load
        // is awaited separately.
        ASSERT_TRUE(run_until([&] { return !global().Load_Checkpoint_Mode; }, 120));
        finish_load();
        run_frames(3);
        EXPECT_EQ(data().Money, 900);
        EXPECT_TRUE(chicks_in_scene().empty());
        EXPECT_FALSE(global().Player_has_Follower);
        EXPECT_TRUE(global().Follower_List.empty());
        // The second pass has to start its mission from the base as the first did.
        global().back_to_base();
        run_frames(3);
    }
}

}  // namespace
}  // namespace ff::game::test
