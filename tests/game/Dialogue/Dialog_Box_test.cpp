// The speech bubbles: the bubble's size for a line, the timed lines of the
// three holders, and the voices they play.
#include "game/Dialogue/Dialog_Box.h"

#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Label.h"
#include "game/Dialogue/Dialogue_System.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Dialogue/NPC_Simple_Dialogue_System.h"
#include "game/Sound/Sound_UI.h"
#include "tests/game/GameFixture.h"

#include <functional>
#include <map>

namespace ff::game::test {
namespace {

// Frames in one second, as run_frames counts them.
constexpr int SECOND = 60;
// The adjutant's casual voice: a row of two files.
constexpr uint32_t TWO_STREAM_VOICE = 3482080385u;

// Gives the bubbles a bare Node2D as speaker, with no level or player around it. A test builds the
// holder it needs, which add() puts under the speaker, and then reads the holder's box and label.
class BubbleTest : public GameFixture {
protected:
    bool start_with_main_menu() const override { return false; }
    void SetUp() override {
        GameFixture::SetUp();
        speaker_ = root()->add_new<Node2D>("Speaker");
        speaker_->set_position({400, 300});
    }

public:
    template <class T>
    T* add(T* holder) {
        // The speaker becomes the holder's parent, so a test can add several bubbles and delete
        // none of them itself.
        speaker_->add_child(holder);
        return holder;
    }
    NPC_Dialogue_System* npc_bubble() { return add(NPC_Dialogue_System::build()); }
    // Built by hand from the class and its speech parts; the parts go in before the node joins the
    // tree, so it enters complete.
    Dialogue_System* character_bubble() {
        auto* speech = new Dialogue_System();
        speech->set_name("Dialogue_System");
        Dialogue_System::add_speech_parts(speech);
        return add(speech);
    }
    static Label* label(Dialog_Box* box) { return box->get_node_as<Label>("Label"); }
    // 46 wide; as tall as one line of the font, at least 15.
    static void expect_reset(Dialog_Box* box) {
        EXPECT_EQ(label(box)->get_custom_minimum_size(), Dialog_Box::RESET_SIZE);
        EXPECT_DOUBLE_EQ(label(box)->get_size().x, Dialog_Box::RESET_SIZE.x);
        EXPECT_EQ(label(box)->get_text(), "");
    }

protected:
    Node2D* speaker_ = nullptr;
};

// Follows one bubble from its reset state through a short line, a hide and a long line. The hide
// in between matters: it puts the label back to its reset width, so the long line is measured from
// there and not from the width the short one left.
TEST_F(BubbleTest, ALineThatFitsGivesANarrowBubbleAndOneThatWrapsAWideOne) {
    NPC_Dialogue_System* bubble = npc_bubble();
    Dialog_Box* box = bubble->Dialog_Box;
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->is_visible());
    expect_reset(box);

    bubble->display_dialogue("Hi");
    EXPECT_TRUE(box->is_visible());
    EXPECT_EQ(box->shown_text(), "Hi");
    EXPECT_GE(box->get_size().x, Dialog_Box::NARROW_WIDTH);
    EXPECT_LT(box->get_size().x, Dialog_Box::WIDE_WIDTH);

    bubble->hide_box();
    EXPECT_FALSE(box->is_visible());
    EXPECT_EQ(label(box)->get_text(), "");
    expect_reset(box);

    const String long_line = "The shop opens once you have the coins for it";
    bubble->display_dialogue(long_line);
    EXPECT_GE(box->get_size().x, Dialog_Box::WIDE_WIDTH);
    // The wide bubble does not stretch to hold the whole line; the label still wraps it.
    EXPECT_GE(label(box)->get_line_count(), 2);
    // It grows upwards from its holder's point.
    EXPECT_DOUBLE_EQ(box->get_position().y + box->get_size().y, 0);
}

// Without a reset a line is measured at the last line's width.
TEST_F(BubbleTest, ALineShownWithoutAResetIsMeasuredAtTheLastWidth) {
    NPC_Dialogue_System* bubble = npc_bubble();
    const String medium = "Hello there";
    // Measured from the reset width of 46 this line wraps, so it gets the wide bubble. The same
    // line comes back twice below, once after a long line and once after a hide, and the width
    // differs with what came before.
    bubble->display_dialogue(medium);
    ASSERT_GE(bubble->Dialog_Box->get_size().x, Dialog_Box::WIDE_WIDTH);
    bubble->display_dialogue("The shop opens once you have the coins for it");
    // At the long line's width it fits, so the bubble narrows and it wraps there.
    bubble->display_dialogue(medium);
    EXPECT_LT(bubble->Dialog_Box->get_size().x, Dialog_Box::WIDE_WIDTH);
    // Hiding resets the label, so the line is measured as it was the first time and is wide again.
    bubble->hide_box();
    bubble->display_dialogue(medium);
    EXPECT_GE(bubble->Dialog_Box->get_size().x, Dialog_Box::WIDE_WIDTH);
}

// Each holder's timed line: the newest wins and sets when the bubble goes.
TEST_F(BubbleTest, TheSecondTimedLineReplacesTheFirstAndHidesTwoSecondsAfterIt) {
    struct Case {
        const char* holder;
        // Builds the holder, fills the second argument with a call that says a timed line on it,
        // and returns its box. The loop can so treat two holder classes alike that are driven
        // through the same pair of arguments.
        std::function<Dialog_Box*(BubbleTest&, std::function<void(const String&, double)>&)> make;
    };
    const Case cases[] = {
        {"npc",
         [](BubbleTest& t, std::function<void(const String&, double)>& say) {
             NPC_Dialogue_System* b = t.npc_bubble();
             say = [b](const String& s, double sec) { b->display_dialogue_2(s, sec); };
             return b->Dialog_Box;
         }},
        {"character",
         [](BubbleTest& t, std::function<void(const String&, double)>& say) {
             Dialogue_System* b = t.character_bubble();
             say = [b](const String& s, double sec) { b->display_dialogue_2(s, sec); };
             return b->Dialog_Box;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holder);
        std::function<void(const String&, double)> say;
        Dialog_Box* box = c.make(*this, say);
        // Counted from this line, the second comes at frame 60 and has 120 frames, so it is due to
        // go at frame 180. The checks stand at frames 175 and 185, five frames to either side.
        say("K_First", 3);
        run_frames(SECOND);
        say("K_Second", 2);
        EXPECT_EQ(box->shown_text(), "K_Second");
        run_frames(2 * SECOND - 5);
        EXPECT_EQ(box->shown_text(), "K_Second");
        run_frames(10);
        EXPECT_EQ(box->shown_text(), "");
        // A bubble hidden by its timer must be as ready for the next line as one hidden by
        // hide_box.
        expect_reset(box);
    }
}

// The timed line would hide the bubble after 60 frames. If its timer were still running it would
// take the later line down with it, well within the 300 frames run here.
TEST_F(BubbleTest, AnUntimedLineStaysAndCancelsATimedOne) {
    NPC_Dialogue_System* bubble = npc_bubble();
    bubble->display_dialogue_2("K_Timed", 1);
    bubble->display_dialogue("K_Stays");
    run_frames(5 * SECOND);
    EXPECT_EQ(bubble->Dialog_Box->shown_text(), "K_Stays");
}

TEST_F(BubbleTest, TheCharacterBubblesTimerComesBackToThreeSeconds) {
    Dialogue_System* bubble = character_bubble();
    ASSERT_NE(bubble->Timer, nullptr);
    bubble->display_dialogue_2("K_Bark", 2);
    // The line's own seconds are lent to the shared timer and must not stay there once the bubble
    // has gone.
    EXPECT_DOUBLE_EQ(bubble->Timer->wait_time, 2);
    run_frames(2 * SECOND + 2);
    EXPECT_EQ(bubble->Dialog_Box->shown_text(), "");
    EXPECT_DOUBLE_EQ(bubble->Timer->wait_time, Dialog_Box::WAIT_SECONDS);
}

TEST_F(BubbleTest, TheLeanBubbleSaysItsLinesForItsWaitTime) {
    auto* bubble = add(NPC_Simple_Dialogue_System::build());
    // This holder's timed line takes no seconds of its own; the field sets how long it stands.
    bubble->Wait_Time = 2;
    bubble->display_dialogue_2("K_Greeting");
    run_frames(2 * SECOND - 5);
    EXPECT_EQ(bubble->Dialog_Box->shown_text(), "K_Greeting");
    run_frames(10);
    EXPECT_EQ(bubble->Dialog_Box->shown_text(), "");

    const Dictionary line{{"Name", "Bartender_Bunny"}, {"Content", "K_BB_Call"}};
    // A paragraph is a Dictionary of lines under the string keys "0", "1" and so on, and this map
    // files paragraphs by name. A caller may pass either the paragraph itself or its name.
    bubble->Initiative_Paragraphs = Dictionary{{"Salute_01", Dictionary{{"0", line}}}};
    struct Case {
        const char* what;
        Variant said;
        const char* shown;
    };
    const Case cases[] = {
        {"a paragraph", Dictionary{{"0", line}}, "K_BB_Call"},
        {"one of its own", "Salute_01", "K_BB_Call"},
        {"an unknown name", "Salute_09", ""},
        {"a paragraph without line 0", Dictionary{{"1", line}}, ""},
        {"a number", int64_t(3), ""},
    };
    // Each case starts from a hidden bubble and an empty log, so neither a line nor a complaint
    // can be left over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bubble->hide_box();
        log().clear();
        bubble->display_dialogue_initiative(c.said);
        EXPECT_EQ(bubble->Dialog_Box->shown_text(), c.shown);
        // The log must complain exactly when nothing was shown: a refused argument is never
        // silent, and an accepted one is never reported.
        EXPECT_EQ(log().contains("主动台词无效"), String(c.shown).empty());
    }
    run_frames(2 * SECOND + 5);
    EXPECT_EQ(bubble->Dialog_Box->shown_text(), "");
}

TEST_F(BubbleTest, AVoiceOfTwoStreamsPicksEachAboutHalfTheTime) {
    NPC_Dialogue_System* bubble = npc_bubble();
    const auto& row = sound_ui().Character_Sound_Map.at(TWO_STREAM_VOICE);
    ASSERT_EQ(row.size(), 2u);
    // Two equal files would fall under one key in the map below and make the counts meaningless.
    ASSERT_NE(row[0], row[1]);
    std::map<const AudioStream*, int> picked;
    constexpr int PLAYS = 400;
    for (int i = 0; i < PLAYS; ++i) {
        bubble->play_casual_sound(TWO_STREAM_VOICE);
        // Counts by the stream object, so a file has to give the same stream on each play; a fresh
        // one per play would push the map past two entries.
        ++picked[bubble->Voice_Player->get_stream().get()];
    }
    ASSERT_EQ(picked.size(), 2u);
    for (const auto& [stream, count] : picked) {
        // Of 400 plays each file must get between 151 and 249. An even draw strays by about 10 as
        // a rule, so the margin of 50 leaves plenty of room.
        EXPECT_GT(count, PLAYS / 2 - 50);
        EXPECT_LT(count, PLAYS / 2 + 50);
    }
}

TEST_F(BubbleTest, NoVoiceOrAnUnknownOnePlaysNothing) {
    for (uint32_t id : {0u, 12345u}) {
        SCOPED_TRACE(id);
        // A fresh bubble for each id, so its player holds no stream from an earlier one and
        // nullptr proves that nothing was loaded.
        NPC_Dialogue_System* bubble = npc_bubble();
        bubble->Sound_ID = id;
        bubble->display_dialogue("K_Quiet");
        bubble->display_dialogue_2("K_Quiet", 1);
        bubble->play_casual_sound(id);
        EXPECT_FALSE(bubble->Voice_Player->is_playing());
        EXPECT_EQ(bubble->Voice_Player->get_stream(), nullptr);
    }
    NPC_Dialogue_System* voiced = npc_bubble();
    voiced->Sound_ID = TWO_STREAM_VOICE;
    voiced->display_dialogue("K_Loud");
    EXPECT_TRUE(voiced->Voice_Player->is_playing());

    Dialogue_System* character = character_bubble();
    character->Sound_ID = TWO_STREAM_VOICE;
    character->display_dialogue_2("K_Bark", 2);
    // A character's timed line shows without sound even with a voice set; play_sound has to be
    // called for it. The NPC bubble above differs, as its line starts the voice itself.
    EXPECT_FALSE(character->Voice_Player->is_playing());
    character->play_sound();
    EXPECT_TRUE(character->Voice_Player->is_playing());
}

}  // namespace
}  // namespace ff::game::test
