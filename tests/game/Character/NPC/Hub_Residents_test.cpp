// The base's residents with the real player: which theme a talk plays by the
// saved meeting flags, what a talk's end sets and reports, and the sheep's
// commission, paid once.
#include "engine/physics/CollisionShape.h"
#include "game/Building/NPC_Building_Basic.h"
#include "game/Character/NPC/NPC_ChickAdjutant.h"
#include "game/Character/NPC/NPC_Ed.h"
#include "game/Character/NPC/NPC_PigSally.h"
#include "game/Character/NPC/NPC_SheepGeorge.h"
#include "game/Character/NPC/NPC_Victor.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Dialogue_Options_UI.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Shop_UI/Shop_UI_Basic.h"
#include "tests/game/Building/Command_Post_Fixture.h"
#include "tests/game/Sound/Sound_Probe.h"

namespace ff::game::test {
namespace {

using P = Character_Player_Basic;

// What one talk showed. The theme is read once the talk has started, lines counts the presses that
// moved it on, and shop or options is true when the talk handed over to a window or to the option
// bar. Both stay false when the talk simply ended.
struct Talk {
    String theme;
    int lines = 0;
    bool shop = false;
    bool options = false;
};

class ResidentTest : public CommandPostTest {
protected:
    // Searches the scene that is current at the time of the call, so it can be used again after a
    // scene change. The result is null when there is no scene, no node at the path, or a node of
    // another type.
    template <class T>
    T* resident(const char* path) {
        Node* scene = global().get_current_scene();
        return scene ? dynamic_cast<T*>(scene->get_node_or_null(path)) : nullptr;
    }
    NPC_PigSally* pig() { return resident<NPC_PigSally>("Building/WeaponShop/NPC_PigSally"); }
    NPC_SheepGeorge* sheep() { return resident<NPC_SheepGeorge>("NPC/NPC_SheepGeorge"); }
    // The flags are set before each building is asked to detect its state. The tests that use the
    // residents under Building/ call this first and look them up afterwards.
    void open_shops() {
        data().PigSally_Unlocked = data().Victor_Unlocked = data().Ed_Unlocked = true;
        for (const char* shop : {"WeaponShop", "Laboratory", "Snack_Shop"})
            resident<NPC_Building_Basic>(cat("Building/", shop).c_str())->detect_unlock_state();
        run_frames(1);
    }
    Dialogue_Options_UI* bar() { return player()->UI->get_node_as<Dialogue_Options_UI>("Dialogue_Options_UI"); }
    // The player walks up to `npc` and presses through its lines until the
    // talk ends or hands over to a window or the option bar.
    Talk talk(NPC_basic* npc) {
        Character_Player_Control* p = player();
        p->set_global_position(npc->get_global_position() - Vector2(150, 0));
        // Both bodies and the project are set by hand, so the start of the talk does not depend on
        // the player's areas having noticed the character yet.
        p->Conversation_Body = npc->get_instance_id();
        p->Interact_Body = npc->get_instance_id();
        p->Current_interactive_projects = NPC_CONVERSATION;
        p->real_interact();
        Talk t;
        // The talk may need some frames to start, so the wait is bounded at 300. On a timeout the
        // failure is recorded and an empty Talk goes back, so the caller carries on and its own
        // checks fail too.
        if (!run_until([&] { return p->Dialogue_has_Started; }, 300)) {
            ADD_FAILURE() << "the talk did not start";
            return t;
        }
        // Taken before the first press, because the end of a talk can move the character on to
        // another theme, as it does from First_Meet to Greeting.
        t.theme = npc->Current_Dialogue_Theme;
        // The window and the bar are looked at before each press, so the pass that finds one open
        // adds no line. Pig Sally's first talk gives 9 presses and the tenth pass breaks with
        // lines at 9. The sheep's 16th press leaves CONVERSATION, which ends the loop with lines
        // at 16. The limit of 40 stops a talk that does not end from hanging the test.
        for (int i = 0; i < 40 && p->state == P::CONVERSATION; ++i) {
            t.shop = object_cast<Node>(p->UI->Current_Shop) != nullptr;
            t.options = bar()->has_Showed;
            if (t.shop || t.options) break;
            ++t.lines;
            p->Dialogue_System->next();
            run_frames(1);
        }
        return t;
    }
    // Leaves what the talk handed over to, as the cancel action does.
    void leave() {
        // Does nothing but run two frames if neither a window nor the bar is open, so it can
        // follow any outcome of talk().
        if (auto* shop = object_cast<Shop_UI_Basic>(player()->UI->Current_Shop)) shop->quit();
        if (bar()->has_Showed) bar()->quit();
        run_frames(2);
    }
};

TEST_F(ResidentTest, PigSallysFirstTalkIsHerFirstMeetingThenOneOfHerGreetings) {
    open_shops();
    const Talk first = talk(pig());
    EXPECT_EQ(first.theme, "First_Meet");
    EXPECT_EQ(first.lines, 9);
    EXPECT_TRUE(first.shop);
    leave();
    // Checked after leave(), so closing the window belongs to the path under test. The second talk
    // then depends on this flag to be a greeting.
    EXPECT_TRUE(data().PigSally_Has_Meet);
    const Talk second = talk(pig());
    EXPECT_EQ(second.theme, "Greeting");
    EXPECT_EQ(second.lines, 2);
    leave();
}

// Each resident goes through two talk ends without a real talk: first with a battle theme, then
// with First_Meet put back by hand. For Ed the battle talk already sets the flag, so the next
// update turns First_Meet into Greeting. For the other two the flag is still false, First_Meet
// stays, and it takes the end of that talk to set the flag and change the theme.
TEST_F(ResidentTest, EdCountsAnyTalkAsAMeetingPigSallyAndVictorOnlyTheirFirstMeeting) {
    open_shops();
    struct Case {
        NPC_basic* npc;
        // A pointer to member, so that the loop can read each resident's own flag from the same
        // saved data.
        bool GameData::*flag;
        bool met_by_a_battle_talk;
    } cases[] = {{resident<NPC_Ed>("Building/Snack_Shop/NPC_Ed"), &GameData::Ed_Has_Meet, true},
                 {pig(), &GameData::PigSally_Has_Meet, false},
                 {resident<NPC_Victor>("Building/Laboratory/NPC_Victor"), &GameData::Victor_Has_Meet, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.npc->get_name());
        c.npc->Current_Dialogue_Theme = "Before_WolfJack_Battle_2";
        c.npc->update_NPC_state();
        EXPECT_EQ(c.npc->Current_Dialogue_Theme, "Before_WolfJack_Battle_2") << "a battle theme stays";
        c.npc->after_conversation();
        EXPECT_EQ(data().*c.flag, c.met_by_a_battle_talk);
        c.npc->Current_Dialogue_Theme = "First_Meet";
        c.npc->update_NPC_state();
        EXPECT_EQ(c.npc->Current_Dialogue_Theme, c.met_by_a_battle_talk ? "Greeting" : "First_Meet");
        c.npc->after_conversation();
        EXPECT_TRUE(data().*c.flag);
        EXPECT_EQ(c.npc->Current_Dialogue_Theme, "Greeting");
    }
}

TEST_F(ResidentTest, ClosingPigSallysShopInMissionModeReportsOnce) {
    open_shops();
    // Set ahead so that the talk is a plain greeting and not the first meeting.
    data().PigSally_Has_Meet = true;
    std::vector<String> heard;
    // Just the end signal is connected, so the single entry expected below is the report of the
    // closed window. The text is compared whole, with its NPC_ prefix.
    pig()->signal_after_conversation.connect([&](const String& m) { heard.push_back(m); });
    pig()->in_Mission_Mode = true;
    ASSERT_TRUE(talk(pig()).shop);
    leave();
    EXPECT_EQ(heard, std::vector<String>{"NPC_PigSally_after_conversation"});
    EXPECT_FALSE(pig()->in_Mission_Mode);
    EXPECT_EQ(player()->state, P::NORMAL);
}

// Runs the sheep through three stages: the talk that pays, a later talk that must leave the money
// alone, and a fresh load of the base where he no longer stands.
TEST_F(ResidentTest, TheSheepPaysHisCommissionOnceThenGreetsAndIsGoneAtTheNextBase) {
    data().First_Mission_Has_been_completed = true;
    data().Beast_Card_Num = 0;
    // A copy from before the first talk. Both money checks compare with this same start plus one
    // reward, so a second payment would show as one reward too many.
    const int money = data().Money;
    const Talk paid = talk(sheep());
    EXPECT_EQ(paid.theme, "Complete_Commission");
    EXPECT_EQ(paid.lines, 8);
    EXPECT_TRUE(paid.options);
    leave();
    EXPECT_TRUE(data().SheepGeorge_Mission_Completed);
    EXPECT_EQ(data().Money, money + NPC_SheepGeorge::COMMISSION_REWARD);
    EXPECT_EQ(count("K_Coin", "Yellow"), 1);
    EXPECT_TRUE(ui_sound_playing(sound_ui(), 4048751586u));
    const Talk again = talk(sheep());
    EXPECT_EQ(again.theme, "Greeting");
    EXPECT_TRUE(again.options);
    leave();
    EXPECT_EQ(data().Money, money + NPC_SheepGeorge::COMMISSION_REWARD);
    global().change_scene_to("Map_Base");
    // sheep() also gives null while no scene is current, so the test waits until the shop building
    // can be found. Otherwise the last check could pass just because the base was not there yet.
    ASSERT_TRUE(run_until([&] { return resident<Node>("Building/WeaponShop") != nullptr; }, 300));
    run_frames(2);
    EXPECT_EQ(sheep(), nullptr);
}

// Covers the talk that hands over to nothing: it returns the player to NORMAL by itself, without
// leave(). It marks the sheep as met but does not complete his commission, and the greeting that
// follows does end in the option bar.
TEST_F(ResidentTest, TheUnmetSheepSaysHisSixteenLinesAndTheNextPressEndsTheTalk) {
    const Talk first = talk(sheep());
    EXPECT_EQ(first.theme, "First_Meet");
    EXPECT_EQ(first.lines, 16);
    EXPECT_FALSE(first.options);
    EXPECT_EQ(player()->state, P::NORMAL);
    EXPECT_TRUE(data().SheepGeorge_Has_Meet);
    EXPECT_FALSE(data().SheepGeorge_Mission_Completed);
    run_frames(2);
    const Talk next = talk(sheep());
    EXPECT_EQ(next.theme, "Greeting");
    EXPECT_TRUE(next.options);
    leave();
}

TEST_F(ResidentTest, TheStandingAdjutantGreetsAndSwitchesItsTalkAtOnce) {
    auto* adjutant = resident<NPC_ChickAdjutant>("NPC/NPC_ChickAdjutant");
    ASSERT_NE(adjutant, nullptr);
    EXPECT_EQ(adjutant->Current_Dialogue_Theme, "Greeting");
    auto* shape = adjutant->get_node_as<CollisionShape>("Interaction_Area/CollisionShape2D");
    // The shape is checked with no frame run in between, so the switch has to take effect within
    // the call. It is turned on again before the talk.
    adjutant->set_available(false);
    EXPECT_TRUE(shape->is_disabled());
    adjutant->set_available(true);
    EXPECT_FALSE(shape->is_disabled());
    const Talk t = talk(adjutant);
    EXPECT_EQ(t.lines, 4);
    // Fatal on failure, because the next line dereferences the current window.
    ASSERT_TRUE(t.shop) << "the talk ends in the squad loadout editor";
    EXPECT_EQ(object_cast<Node>(player()->UI->Current_Shop)->get_name(), "Configure_Chicks_UI");
    global().quit_current_UI();
    run_frames(2);
    EXPECT_EQ(player()->state, P::NORMAL);
}

// Asks for the voice directly instead of walking the player past. The shops are opened first
// because three of the five paths lie inside buildings.
TEST_F(ResidentTest, EachResidentSaysItsOwnCasualVoiceToAPasserBy) {
    open_shops();
    const struct {
        const char* path;
        uint32_t voice;
    } residents[] = {{"Building/Snack_Shop/NPC_Ed", 2736985320u},      {"Building/WeaponShop/NPC_PigSally", 1852342603u},
                     {"Building/Laboratory/NPC_Victor", 3883930567u}, {"NPC/NPC_SheepGeorge", 3410933698u},
                     {"NPC/NPC_ChickAdjutant", 3482080385u}};
    for (const auto& r : residents) {
        SCOPED_TRACE(r.path);
        auto* npc = resident<NPC_basic>(r.path);
        ASSERT_NE(npc, nullptr);
        npc->play_casual_sound(player());
        auto* bubble = dynamic_cast<NPC_Dialogue_System*>(npc->Dialogue_System);
        ASSERT_NE(bubble, nullptr);
        // A membership check: the file in the bubble's player has to be one of those listed for
        // this voice, whichever of them was picked.
        EXPECT_EQ(files_of(Character_Sound_Rows, r.voice).count(playing(bubble->Voice_Player)), 1u);
    }
}

}  // namespace
}  // namespace ff::game::test
