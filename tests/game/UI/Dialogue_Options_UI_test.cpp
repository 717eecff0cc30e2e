// The conversation option bar on the real player's display: the row it
// builds, the pad's steps, the interact press, closing, and the three
// options it offers the adjutant's and the sheep's talks.
#include "game/UI/Dialogue_Options_UI.h"

#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Label.h"
#include "game/Character/NPC/NPC_SheepGeorge.h"
#include "game/Character/NPC/NPC_basic.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Mission_System/Mission_System.h"
#include "game/UI/Dialogue_Option/Dialogue_Option_Basic.h"
#include "game/UI/Shop_UI/Dialogue_Options_Button.h"
#include "tests/game/UI/Display_Fixture.h"

#include <functional>
#include <tuple>

namespace ff::game::test {

// A body that ends its talk on options and counts how often it hears the end.
class Options_Body : public NPC_basic {
    FF_CLASS(Options_Body, NPC_basic)
public:
    // Registers the map by name with the class, so it can be reached without knowing this type.
    static void bind(ClassInfo& c) { c.property("Dialogue_Map", &Options_Body::Dialogue_Map); }
    // Two themes of one line each, with different texts, so a test can tell from the bubble which
    // theme is being spoken.
    Dictionary Dialogue_Map = one_line_themes("SheepGeorge", {{"First_Meet", "K_Coin"}, {"After_Reward", "K_Coin_Des"}});
    int Ends = 0;
    void after_conversation() override {
        // Counted before the base class runs, which still has to be called because it carries out
        // the normal end of the talk.
        ++Ends;
        NPC_basic::after_conversation();
    }
};
FF_IMPLEMENT_CLASS(Options_Body)

// A running mission that counts the skips it is asked for.
class Skippable_Mission : public Node {
    FF_CLASS(Skippable_Mission, Node)
public:
    // Bound as a script method, so it can be found by name on a mission held only as a Node. A
    // plain Node has no such method, which the last test relies on.
    static void bind(ClassInfo& c) { c.method("skip_mission", &Skippable_Mission::skip_mission, CALL_SCRIPT); }
    int Skips = 0;
    void skip_mission() { ++Skips; }
};
FF_IMPLEMENT_CLASS(Skippable_Mission)

namespace {

// START asks the mission runner to begin the lessons, SKIP asks the current mission to skip
// itself, and SELL trades beast cards for money at 10 apiece.
constexpr const char* START = "UI/Dialogue_Option/ChickAdjutant/ChickAdjutant_Dialogue_Option_1";
constexpr const char* SKIP = "UI/Dialogue_Option/ChickAdjutant/ChickAdjutant_Dialogue_Option_2";
constexpr const char* SELL = "UI/Dialogue_Option/SheepGeorge/SheepGeorge_Dialogue_Option";

class OptionsBarTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        bar = ui->get_node_as<Dialogue_Options_UI>("Dialogue_Options_UI");
        ASSERT_NE(bar, nullptr);
        // The cast back relies on build_into() returning the object it was handed.
        body = static_cast<Options_Body*>(NPC_basic::build_into(new Options_Body(), "Options_Body"));
        body->set_position({200, FLOOR_Y});
        room_->add_child(body);
        run_frames(1);
        // Collects each notification the player sends out, so that tests can check its key, text
        // and colour as well as how many there were.
        player_->signal_UI_display_notification.connect(
            [this](String key, String text, String colour) { notices.push_back({key, text, colour}); });
    }
    // The player stands at the body and its first line is up, as after walking over.
    void start_talking(NPC_basic* with = nullptr) {
        // Without a partner the talk is with the fixture's own body.
        NPC_basic* partner = with ? with : body;
        player_->state = Character_Player_Basic::CONVERSATION;
        player_->can_Interact = false;
        player_->in_Conversation_Position = true;
        player_->Dialogue_has_Started = true;
        player_->Conversation_Body = partner->get_instance_id();
        partner->is_Busy = true;
        // Comes last: the state, the flags and the partner's id describe a talk already under way,
        // and enter_dialogue() then brings up the first line.
        player_->Dialogue_System->enter_dialogue(partner);
    }
    // Opens the bar on `paths` and lets the opening frame pass.
    void open(std::initializer_list<const char*> paths) {
        Array list;
        for (const char* p : paths) list.push_back(Variant(p));
        ui->show_dialogue_options(list);
        run_frames(1);
    }
    void press() { global().signal_action_interact.emit(); }
    std::vector<Control*> buttons() { return bar->buttons(); }
    Dialogue_Options_Button* button(int i) {
        // at() throws on an index past the row instead of reading beyond it. The row mixes two
        // kinds of control: an option scene wraps its button, while the leave button is one
        // itself.
        Control* c = buttons().at(size_t(i));
        if (auto* option = dynamic_cast<Dialogue_Option_Basic*>(c)) return option->button();
        return dynamic_cast<Dialogue_Options_Button*>(c);
    }
    // Returns an empty string when there is no dialogue system, box or label, or when the box is
    // hidden, so silence and a closed bubble read the same.
    String body_says() {
        const Control* box = body->Dialogue_System ? body->Dialogue_System->Dialog_Box : nullptr;
        const auto* label = box ? box->get_node_as<Label>("Label") : nullptr;
        return label && box->is_visible() ? label->get_text() : String();
    }
    Mission_System& runner() { return *global().Mission_System; }
    // Makes a counting mission the current one. The runner keeps the node's id and the name
    // separately, so a test can change the name and keep the mission.
    Skippable_Mission* run_mission(const char* name) {
        auto* mission = root()->add_new<Skippable_Mission>("Mission");
        runner().Current_Mission = mission->get_instance_id();
        runner().Current_Mission_Name = name;
        return mission;
    }

    Dialogue_Options_UI* bar = nullptr;
    Options_Body* body = nullptr;
    std::vector<std::tuple<String, String, String>> notices;
    // The runner had the lessons' message when the talk ended.
    bool sent_at_end = false;
};

TEST_F(OptionsBarTest, TwoOptionsGiveThreeButtonsLeaveLastAndThePadStepsClampedAtBothEnds) {
    // Has to be set before opening, because the first button is lit only when a controller is
    // connected.
    global().Joy_Connected = true;
    open({START, SKIP});
    ASSERT_EQ(buttons().size(), 3u);
    EXPECT_EQ(buttons()[0]->get_name(), "ChickAdjutant_Dialogue_Option_1");
    EXPECT_EQ(buttons()[1]->get_name(), "ChickAdjutant_Dialogue_Option_2");
    EXPECT_EQ(buttons()[2]->get_name(), Dialogue_Options_UI::LEAVE_NAME);
    EXPECT_EQ(button(2)->Dialogue_Label->get_text(), "K_Leave");
    EXPECT_TRUE(bar->is_visible());
    EXPECT_TRUE(global().in_UI);
    EXPECT_EQ(global().Current_UI, bar->get_instance_id());
    EXPECT_TRUE(button(0)->is_hovering());
    // A step of the pad (-1 left, +1 right) and the button it leaves lit.
    const std::pair<int, int> steps[] = {{-1, 0}, {1, 1}, {1, 2}, {1, 2}, {-1, 1}};
    // From button 0 the steps give 0, 1, 2, 2, 1: the first and the fourth push against an end and
    // must change nothing.
    for (const auto& [step, index] : steps) {
        if (step < 0)
            bar->joypad_left();
        else
            bar->joypad_right();
        EXPECT_EQ(bar->Current_Button_Num, index);
        // Exactly one button may be lit after each step, so the one left behind must go dark.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(button(i)->is_hovering(), i == index) << i;
    }
}

TEST_F(OptionsBarTest, AnUnknownSceneIsSkippedWithALineAndTheLeaveButtonStillComes) {
    // The unknown path comes first, so the good option has to move up to index 0 and leave no gap.
    open({"UI/No_Such_Option", SELL});
    ASSERT_EQ(buttons().size(), 2u);
    EXPECT_EQ(buttons()[0]->get_name(), "SheepGeorge_Dialogue_Option");
    EXPECT_EQ(button(0)->Remark_2_Label->get_text(), "10");
    EXPECT_TRUE(button(0)->Remark_Container->is_visible());
    // The price stands inside the option's frame.
    const Rect2 frame = button(0)->get_global_rect();
    const Rect2 price = button(0)->Remark_2_Label->get_global_rect();
    // Opposite corners of the price both lie in the frame, so the whole rectangle does.
    EXPECT_TRUE(frame.has_point(price.position) && frame.has_point(price.position + price.size))
        << price.position.x << "," << price.position.y;
    EXPECT_TRUE(log().contains("对话选项不是已有的场景，跳过：UI/No_Such_Option"));
}

TEST_F(OptionsBarTest, ASecondOpenWhileOpenIsIgnoredAndTheRowStays) {
    open({START, SKIP});
    const std::vector<Control*> first = buttons();
    // Moves the choice off the first button, so that a reopening which reset it would be noticed.
    bar->joypad_right();
    open({SELL});
    EXPECT_EQ(buttons(), first);
    EXPECT_EQ(bar->Current_Button_Num, 1);
}

// Without a controller nothing is lit; interact still takes the first button.
TEST_F(OptionsBarTest, ThePressOfTheOpeningFramePressesNothingAndALaterOneTheFirstButton) {
    game_data().Beast_Card_Num = 3;
    const int money = game_data().Money;
    Array list{Variant(SELL)};
    // Calls the display directly because open() would let the opening frame pass, and the first
    // press has to fall within that frame.
    ui->show_dialogue_options(list);
    press();
    EXPECT_EQ(game_data().Beast_Card_Num, 3);
    run_frames(1);
    EXPECT_FALSE(button(0)->is_hovering());
    press();
    // Three cards at 10 each pay 30, and all of them are taken.
    EXPECT_EQ(game_data().Money, money + 30);
    EXPECT_EQ(game_data().Beast_Card_Num, 0);
}

// The lines hand over to the bar: the press that ends them only opens it.
TEST_F(OptionsBarTest, ThePressThatEndsTheLinesOpensTheBarWithoutPressingIt) {
    game_data().Beast_Card_Num = 3;
    const int money = game_data().Money;
    // The options hang on the body itself, so its talk opens the bar without the test calling
    // open().
    body->Dialogue_Option_Button_List = Array{Variant(SELL)};
    start_talking();
    EXPECT_EQ(body_says(), "K_Coin");
    EXPECT_FALSE(bar->has_Showed);
    // The body has a single line, so this press ends the lines and opens the bar within the same
    // signal. The money checked below shows that it did not reach the option as well.
    press();
    EXPECT_TRUE(bar->has_Showed);
    ASSERT_EQ(buttons().size(), 2u);
    EXPECT_EQ(game_data().Money, money);
    EXPECT_EQ(body_says(), "");
    // A press meanwhile hides the bubbles and presses the bar; the row stays.
    run_frames(1);
    press();
    EXPECT_EQ(game_data().Money, money + 30);
    EXPECT_EQ(buttons().size(), 2u);
    EXPECT_EQ(player_->state, Character_Player_Basic::CONVERSATION);
}

TEST_F(OptionsBarTest, TheSheepsTalkEndsOnHisBeastCardExchange) {
    auto* sheep = SceneRegistry::get().instance_as<NPC_SheepGeorge>("Character/NPC/NPC_SheepGeorge");
    ASSERT_NE(sheep, nullptr);
    sheep->set_position({200, FLOOR_Y});
    // The fixture's body is only queued for deletion and goes with the frame run below, so it must
    // not be used later in this test.
    body->queue_free();
    room_->add_child(sheep);
    run_frames(1);
    game_data().Beast_Card_Num = 4;
    // Together these flags choose the sheep's lines: he has been met, and neither mission is
    // complete.
    game_data().SheepGeorge_Has_Meet = true;
    game_data().First_Mission_Has_been_completed = false;
    game_data().SheepGeorge_Mission_Completed = false;
    const int money = game_data().Money;
    sheep->start_dialogue();
    start_talking(sheep);
    // The number of lines is left open, up to four presses. The loop stops once the bar is up,
    // because a further press would already choose the option.
    for (int i = 0; i < 4 && !bar->has_Showed; ++i) {
        press();
        run_frames(1);
    }
    ASSERT_TRUE(bar->has_Showed);
    ASSERT_EQ(buttons().size(), 2u);
    EXPECT_EQ(buttons()[0]->get_name(), "SheepGeorge_Dialogue_Option");
    // Waits until the last bubble is gone, so that a visible box after the press can only be the
    // reward line.
    run_frames(30);
    EXPECT_FALSE(sheep->Dialogue_System->Dialog_Box->is_visible());
    press();
    run_frames(1);
    // Four cards at 10 each.
    EXPECT_EQ(game_data().Money, money + 40);
    const Control* box = sheep->Dialogue_System->Dialog_Box;
    // Compares only the start of the text, so whatever follows the key does not matter.
    EXPECT_TRUE(box->get_node_as<Label>("Label")->get_text().starts_with("K_SG_After_Reward_0"));
    EXPECT_TRUE(box->is_visible());
}

TEST_F(OptionsBarTest, ASkippedGreetingOpensTheBarAtOnce) {
    // With the greeting skipped there are no lines to press through, so entering the talk must
    // open the bar by itself.
    body->Skip_Greeting = true;
    body->Dialogue_Option_Button_List = Array{Variant(START), Variant(SKIP)};
    start_talking();
    EXPECT_EQ(body_says(), "");
    EXPECT_TRUE(bar->has_Showed);
    EXPECT_EQ(buttons().size(), 3u);
    EXPECT_FALSE(player_->Dialogue_System->in_Dialogue_Paragraph);
    global().ESC_pressed();
    run_frames(30);
    // The talk ends exactly once although no line was ever spoken.
    EXPECT_EQ(body->Ends, 1);
    EXPECT_EQ(player_->state, Character_Player_Basic::NORMAL);
}

// A click goes through the button's own press: the action waits for its "Press".
TEST_F(OptionsBarTest, AClickOnAnOptionRunsItsActionOnceThePressHasPlayed) {
    game_data().Beast_Card_Num = 2;
    const int money = game_data().Money;
    open({SELL});
    // Unlike the interact press, which pays at once, this goes through the button's own animation.
    // The money must therefore be unchanged straight after it and arrive once PRESS_SECONDS has
    // passed, with two frames to spare.
    button(0)->joypad_pressed();
    EXPECT_EQ(game_data().Money, money);
    run_frames(int(Dialogue_Options_Button::PRESS_SECONDS * 60) + 2);
    EXPECT_EQ(game_data().Money, money + 20);
}

TEST_F(OptionsBarTest, EscOrTheLeaveButtonClosesTheBarAndEndsTheTalkOnce) {
    // Each closer runs in its own round of the loop on the same body and bar, so the second round
    // also shows that the bar can be opened again after closing.
    const std::pair<const char*, std::function<void()>> closers[] = {
        {"Esc", [this] { global().ESC_pressed(); }},
        {"leave", [this] {
             // With one option the row is SELL and then leave, so a single step reaches the leave
             // button.
             bar->joypad_right();
             press();
         }}};
    for (const auto& [name, close] : closers) {
        SCOPED_TRACE(name);
        // The body is shared by both rounds, so its count starts afresh.
        body->Ends = 0;
        start_talking();
        open({SELL});
        close();
        // A second quit while the first is still closing must not end the talk again.
        bar->quit();
        run_frames(30);
        EXPECT_EQ(body->Ends, 1);
        EXPECT_EQ(player_->state, Character_Player_Basic::NORMAL);
        EXPECT_TRUE(player_->Dialogue_System->Character.is_null());
        EXPECT_EQ(body_says(), "");
        EXPECT_FALSE(global().in_UI);
        EXPECT_FALSE(bar->is_visible());
        EXPECT_FALSE(bar->has_Showed);
        EXPECT_FALSE(bar->is_Quiting);
        // Closed, the pad and the interact key leave it alone.
        press();
        // The row is gone by now, so neither input may select anything or bring a second end to
        // the talk.
        bar->joypad_right();
        EXPECT_EQ(body->Ends, 1);
        run_frames(60);
    }
}

TEST_F(OptionsBarTest, TwentyFiveCardsPay250InYellowWithTheRewardLinesAndASecondPressPaysNothing) {
    // The talk has to be running for the reward line to have someone to speak it.
    start_talking();
    game_data().Beast_Card_Num = 25;
    const int money = game_data().Money;
    open({SELL});
    bar->joypad_pressed();
    // 25 cards at 10 each pay 250, and the notice must carry that same sum.
    EXPECT_EQ(game_data().Money, money + 250);
    EXPECT_EQ(game_data().Beast_Card_Num, 0);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], std::make_tuple(String("K_Coin"), String("250"), String("Yellow")));
    run_frames(1);
    EXPECT_EQ(body_says(), "K_Coin_Des");
    EXPECT_TRUE(player_->Dialogue_System->in_Dialogue_Paragraph);
    EXPECT_TRUE(bar->has_Showed);
    EXPECT_TRUE(bar->is_visible());
    // No cards are left, so this press pays nothing and sends no second notice, though the bar is
    // still open.
    bar->joypad_pressed();
    EXPECT_EQ(game_data().Money, money + 250);
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(OptionsBarTest, TheTutorialOptionsWorkOnlyDuringTheTeachingMission) {
    Skippable_Mission* mission = run_mission("");
    // Runs at the moment the talk ends and records whether the message is in the log by then. This
    // checks the order: the runner must hear of the lessons before the conversation is over.
    player_->signal_quit_conversation.connect(
        [&] { sent_at_end = log().contains("收到任务信息start_teach_mission"); });
    // Only the exact name enables the options; another name and an empty one must both leave them
    // without effect.
    for (const char* name : {"Teach_Mission", "Tutorial", ""}) {
        SCOPED_TRACE(name);
        const bool teaching = String(name) == "Teach_Mission";
        runner().Current_Mission_Name = name;
        mission->Skips = 0;
        // Option 0 is START and option 1 is SKIP, in the order in which they are opened below.
        for (int option : {0, 1}) {
            start_talking();
            sent_at_end = false;
            // Clears what earlier rounds logged, or their message would be taken for one from this
            // round.
            log().clear();
            open({START, SKIP});
            if (option == 1) bar->joypad_right();
            bar->joypad_pressed();
            EXPECT_EQ(log().contains("收到任务信息start_teach_mission"), teaching && option == 0);
            EXPECT_EQ(sent_at_end, teaching && option == 0);
            // The skip is not carried out within the press itself; it reaches the mission in the
            // frames run below, after the bar has begun to close.
            EXPECT_EQ(mission->Skips, 0);
            EXPECT_EQ(bar->is_Quiting, teaching);
            // Outside the teaching mission the press leaves the talk running and the bar open.
            EXPECT_EQ(player_->state == Character_Player_Basic::CONVERSATION, !teaching);
            run_frames(2);
            EXPECT_EQ(mission->Skips, teaching && option == 1 ? 1 : 0);
            run_frames(30);
            EXPECT_EQ(bar->has_Showed, !teaching);
            // Nothing else closes the bar in these rounds, and one left open would ignore the next
            // round's open().
            if (!teaching) bar->quit();
            run_frames(30);
        }
    }
}

TEST_F(OptionsBarTest, SkippingAMissionThatCannotSkipOnlyLogs) {
    // The name is right but the node has no skip_mission, so the option gets past the name check
    // and must end in a log line.
    runner().Current_Mission = root()->add_new<Node>("Plain_Mission")->get_instance_id();
    runner().Current_Mission_Name = "Teach_Mission";
    open({SKIP});
    bar->joypad_pressed();
    run_frames(2);
    EXPECT_TRUE(log().contains("当前任务不能跳过"));
}

}  // namespace
}  // namespace ff::game::test
