/*
 * Plays whole conversations between the real player scene and a partner made for the test, one
 * press at a time, and checks whose bubble shows what and how the talk ends. The partner classes
 * declare their lines, window and drink handler through the class registry, because the game's
 * code can reach a test's class by bound name alone. The fixture puts the player into its
 * conversation state and hands the partner to the speech node; next() or one of the input signals
 * then moves the lines on. A talk ends when the lines run out, when the partner has none or is
 * gone, or when the player quits, while a shop window or an after-drink paragraph keeps it open.
 */
#include "game/Dialogue/Dialog_Box.h"
#include "game/Dialogue/Dialogue_System.h"

#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Label.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Character/NPC/NPC_basic.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Maps/Global.h"
#include "game/Sound/Sound_Tables.h"
#include "game/UI/PlayerUI.h"
#include "tests/game/GameFixture.h"

#include <map>
#include <string>

namespace ff::game::test {

// A character as each resident's script declares it: its own lines.
class Talking_NPC : public NPC_basic {
    FF_CLASS(Talking_NPC, NPC_basic)
public:
    // The speech node finds the lines through this property. A plain NPC_basic has no such
    // property, and a conversation with one ends at once.
    static void bind(ClassInfo& c) { c.property("Dialogue_Map", &Talking_NPC::Dialogue_Map); }
    // Its talks end with their lines unless a test gives it options.
    Talking_NPC() { Has_Option = false; }
    Dictionary Dialogue_Map;
};
FF_IMPLEMENT_CLASS(Talking_NPC)

// The bartender's side of a drink: its window takes over once the lines end.
class Drinking_NPC : public Talking_NPC {
    FF_CLASS(Drinking_NPC, Talking_NPC)
public:
    // Bound by name so the end of an after-drink paragraph can call it on a class the game does
    // not know; the counter shows that it ran once.
    static void bind(ClassInfo& c) { c.method("finish_drink", &Drinking_NPC::finish_drink, CALL_SCRIPT); }
    int drinks_finished = 0;
    void finish_drink() { ++drinks_finished; }
};
FF_IMPLEMENT_CLASS(Drinking_NPC)

// A shop window as the display holds it: shown again when asked twice.
class Test_Shop_Window : public Control {
    FF_CLASS(Test_Shop_Window, Control)
public:
    static void bind(ClassInfo& c) {
        c.property("Player", &Test_Shop_Window::Player);
        c.method("show_UI", &Test_Shop_Window::show_UI, CALL_SCRIPT);
    }
    // Filled in by whoever opens the window; held as an id rather than a pointer.
    ObjectId Player;
    // Stays 0 for a window that was opened once and goes up when the one already held is shown
    // again, which is how a test tells reuse from a second window.
    int shown_again = 0;
    void show_UI() { ++shown_again; }
};
FF_IMPLEMENT_CLASS(Test_Shop_Window)

namespace {

Dictionary line(const char* speaker, const char* text) { return Dictionary{{"Name", speaker}, {"Content", text}}; }

// Numbers the lines from 0 and uses the numbers as string keys, so two lines give the keys "0" and
// "1". The speech node steps through these keys, and a paragraph without "0" counts as having no
// lines.
Dictionary paragraph(std::initializer_list<Variant> lines) {
    Dictionary p;
    int n = 0;
    for (const Variant& l : lines) p.set(Variant(std::to_string(n++)), l);
    return p;
}

// What a bubble shows; empty while it is hidden.
String shown(const Control* box) {
    const auto* label = box ? box->get_node_as<Label>("Label") : nullptr;
    return label && box->is_visible() ? label->get_shown_text() : String();
}

constexpr const char* SHOP_WINDOW = "Test/Shop_Window";

// Places a player and one partner with a three-line greeting in a bare level. Tests change the
// partner's lines or settings first and then call start_talking, as the paragraph is chosen when
// the talk starts.
class ConversationTest : public GameFixture {
protected:
    bool start_with_main_menu() const override { return false; }
    void SetUp() override {
        GameFixture::SetUp();
        // The registry is shared by the whole process and outlives a test, so the window is added
        // by the first test that needs it.
        if (!SceneRegistry::get().has(SHOP_WINDOW))
            SceneRegistry::get().add(SHOP_WINDOW, [] { return static_cast<Node*>(new Test_Shop_Window()); });
        auto* level = root()->add_new<Node2D>("Talk_Level");
        player_ = SceneRegistry::get().instance_as<Character_Player_Control>("Character/Character_Player");
        ASSERT_NE(player_, nullptr);
        player_->set_position({100, 600});
        level->add_child(player_);
        npc_ = static_cast<Talking_NPC*>(NPC_basic::build_into(new Talking_NPC(), "NPC_SheepGeorge"));
        npc_->set_position({300, 600});
        npc_->Dialogue_Map = Dictionary{
            {"First_Meet", Array{paragraph({line("SheepGeorge", "咩，指挥官好"), line("DizarorUzez", "你好，乔治"),
                                            line("SheepGeorge", "有空来坐坐")})}}};
        level->add_child(npc_);
        run_frames(1);
        ASSERT_NE(speech(), nullptr);
        // Counts the ends of conversations; the helper below expects exactly one.
        speech()->signal_end_conversation.connect([this] { ++ends_; });
    }
    // Where the player stands once it has walked up to the character.
    void start_talking(NPC_basic* partner) {
        player_->state = Character_Player_Basic::CONVERSATION;
        player_->can_Interact = false;
        // Without a partner the id is left null, which leads to the branch for a target that is
        // not available.
        player_->Conversation_Body = partner ? partner->get_instance_id() : ObjectId{};
        if (partner) partner->is_Busy = true;
        speech()->enter_dialogue(partner);
    }
    DizarorUzez_Dialogue_System* speech() { return player_->Dialogue_System; }
    // Collects the test windows under the interface's shop display. A player without an interface
    // gives an empty list, the same as an interface with no window open.
    std::vector<Test_Shop_Window*> shop_windows() {
        std::vector<Test_Shop_Window*> out;
        if (player_->UI && player_->UI->Shop_UI)
            for (Node* child : player_->UI->Shop_UI->get_children())
                if (auto* w = dynamic_cast<Test_Shop_Window*>(child)) out.push_back(w);
        return out;
    }
    String player_line() { return shown(speech()->Dialog_Box); }
    String npc_line() { return shown(npc_->Dialogue_System->Dialog_Box); }
    // The state after a finished talk: no paragraph, no partner, the player free and its bubble
    // hidden. It wants exactly one end signal, so a test that talks more than once sets ends_ back
    // to 0 in between.
    void expect_ended() {
        EXPECT_FALSE(speech()->in_Dialogue_Paragraph);
        EXPECT_TRUE(speech()->Character.is_null());
        EXPECT_EQ(player_->state, Character_Player_Basic::NORMAL);
        EXPECT_EQ(player_line(), "");
        EXPECT_EQ(ends_, 1);
    }

    Character_Player_Control* player_ = nullptr;
    Talking_NPC* npc_ = nullptr;
    int ends_ = 0;
};

TEST_F(ConversationTest, ThePlayerSceneCarriesItsSpeechNode) {
    auto* node = player_->get_node_as<DizarorUzez_Dialogue_System>("DizarorUzez_Dialogue_System");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(player_->Dialogue_System, node);
    // The same node has to be found by property name too, not just through the C++ field.
    EXPECT_EQ(player_->get("Dialogue_System").as_object(), node);
    EXPECT_EQ(node->Owner, player_);
    EXPECT_EQ(player_line(), "");

    auto* emoji = node->get_node_as<CanvasItem>("Interacting_Emoji");
    ASSERT_NE(emoji, nullptr);
    EXPECT_FALSE(emoji->is_visible());
    node->show_interacting_emoji();
    EXPECT_TRUE(emoji->is_visible());
    node->hide_interacting_emoji();
    EXPECT_FALSE(emoji->is_visible());
}

TEST_F(ConversationTest, EachPressShowsTheNextLineInTheSpeakersBubbleAndTheLastEndsTheConversation) {
    start_talking(npc_);
    EXPECT_TRUE(speech()->in_Dialogue_Paragraph);
    EXPECT_EQ(npc_line(), "咩，指挥官好");
    EXPECT_EQ(player_line(), "");

    speech()->next();
    EXPECT_TRUE(speech()->in_Dialogue_Paragraph);
    EXPECT_EQ(npc_line(), "");
    EXPECT_EQ(player_line(), "你好，乔治");

    speech()->next();
    EXPECT_TRUE(speech()->in_Dialogue_Paragraph);
    EXPECT_EQ(npc_line(), "有空来坐坐");
    EXPECT_EQ(player_line(), "");
    EXPECT_EQ(ends_, 0);

    // The paragraph has no line "3", and running past its last line is what ends the talk.
    speech()->next();
    expect_ended();
    EXPECT_EQ(npc_line(), "");
    EXPECT_FALSE(npc_->is_Busy);
    EXPECT_TRUE(log().contains("开始对话First_Meet"));
    EXPECT_TRUE(log().contains("结束对话"));
    EXPECT_TRUE(log().contains("Character_Player玩家离开对话"));
    // The press that ended the lines must not also start a new conversation.
    EXPECT_FALSE(player_->can_Interact);
    // The lock on interacting is lifted a frame after the end, not within the press itself.
    run_frames(1);
    EXPECT_TRUE(player_->can_Interact);

    // A press with no paragraph running must neither show a line nor signal a second end.
    speech()->next();
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(npc_line(), "");
}

// Cancel and the controller's interact move a running paragraph on; only
// once it has ended does cancel pause.
TEST_F(ConversationTest, CancelAndInteractMoveTheLinesOnInsteadOfPausing) {
    // Global has to know this player, since the cancel below goes in through Global and not
    // through the player.
    ASSERT_EQ(global().get_player(), player_);
    start_talking(npc_);
    // While lines run, cancel is spent on moving them on, so the tree must stay unpaused.
    global().ESC_pressed();
    EXPECT_EQ(player_line(), "你好，乔治");
    EXPECT_FALSE(tree().is_paused());
    global().signal_action_interact.emit();
    EXPECT_EQ(npc_line(), "有空来坐坐");
    global().signal_action_interact.emit();
    expect_ended();
    global().signal_action_interact.emit();  // no longer listening
    EXPECT_EQ(ends_, 1);
    run_frames(1);  // the interface joins Global
    global().ESC_pressed();
    EXPECT_TRUE(tree().is_paused());
}

TEST_F(ConversationTest, ALineOfAnotherSpeakerOrOfNoShapeShowsNothingButTakesAPress) {
    // Three lines that cannot be shown, then a good one: a speaker who takes no part in the talk,
    // a value that is no Dictionary, and a Dictionary without Content.
    npc_->Dialogue_Map = Dictionary{
        {"First_Meet",
         Array{paragraph({line("Fox", "欢迎光临"), Variant("K_Not_A_Line"), Dictionary{{"Name", "SheepGeorge"}},
                          line("SheepGeorge", "再见")})}}};
    start_talking(npc_);
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        EXPECT_EQ(npc_line(), "");
        EXPECT_EQ(player_line(), "");
        EXPECT_TRUE(speech()->in_Dialogue_Paragraph);
        speech()->next();
    }
    EXPECT_EQ(npc_line(), "再见");
    // Two, not three: a line of an unknown speaker has the right shape and is passed over without
    // a complaint.
    EXPECT_EQ(log().count("对话台词格式错误"), 2);
    speech()->next();
    expect_ended();
}

TEST_F(ConversationTest, AThemeOfThreeParagraphsPlaysEachAboutAThirdOfTheTime) {
    npc_->Dialogue_Map = Dictionary{{"First_Meet", Array{paragraph({line("SheepGeorge", "甲")}),
                                                         paragraph({line("SheepGeorge", "乙")}),
                                                         paragraph({line("SheepGeorge", "丙")})}}};
    // The paragraphs hold one line each with a text of its own, so the first line shown tells
    // which paragraph was drawn.
    std::map<String, int> seen;
    constexpr int TALKS = 300;
    for (int i = 0; i < TALKS; ++i) {
        start_talking(npc_);
        ++seen[npc_line()];
        // Quitting frees both sides for the next round without running a frame.
        player_->quit_conversation();
    }
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [text, count] : seen) {
        SCOPED_TRACE(text);
        // Each paragraph must come up between 61 and 139 times in 300. An even draw strays by
        // about 8, so the margin of 40 is wide.
        EXPECT_GT(count, TALKS / 3 - 40);
        EXPECT_LT(count, TALKS / 3 + 40);
    }
    // One end for each talk: quitting early signals it just as running out of lines does.
    EXPECT_EQ(ends_, TALKS);
    EXPECT_FALSE(npc_->is_Busy);
}

TEST_F(ConversationTest, APartnerWithoutLinesEndsTheConversationAtOnce) {
    // Ways in which a partner can lack lines. arrange spoils one thing in a partner that otherwise
    // has the full greeting, and logged names the theme the speech node looked for.
    struct Case {
        const char* name;
        void (*arrange)(Talking_NPC&);
        const char* logged;
    };
    const Case cases[] = {
        {"theme missing", [](Talking_NPC& n) { n.Current_Dialogue_Theme = "Greeting"; }, "对话主题没有台词：Greeting"},
        {"no paragraphs", [](Talking_NPC& n) { n.Dialogue_Map = Dictionary{{"First_Meet", Array{}}}; },
         "对话主题没有台词：First_Meet"},
        {"theme not a list", [](Talking_NPC& n) { n.Dialogue_Map = Dictionary{{"First_Meet", "甲"}}; },
         "对话主题没有台词：First_Meet"},
        {"paragraph without line 0",
         [](Talking_NPC& n) {
             n.Dialogue_Map = Dictionary{{"First_Meet", Array{Dictionary{{"1", line("SheepGeorge", "甲")}}}}};
         },
         "对话主题没有台词：First_Meet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* npc = static_cast<Talking_NPC*>(NPC_basic::build_into(new Talking_NPC(), c.name));
        // Starts from lines that work, so the change made by arrange is the one reason for the
        // talk to end.
        npc->Dialogue_Map = npc_->Dialogue_Map;
        c.arrange(*npc);
        npc_->get_parent()->add_child(npc);
        log().clear();
        // expect_ended wants a single end signal, so the count starts again with each case.
        ends_ = 0;
        start_talking(npc);
        EXPECT_TRUE(log().contains(c.logged));
        expect_ended();
        EXPECT_FALSE(npc->is_Busy);
        EXPECT_EQ(shown(npc->Dialogue_System->Dialog_Box), "");
    }
}

TEST_F(ConversationTest, ABodyOutsideTheContractOrGoneBeforeTheLinesEndsTheConversation) {
    // A plain NPC_basic declares no Dialogue_Map, so there is nothing to read lines from, whatever
    // its theme.
    auto* stranger = npc_->get_parent()->add_new<NPC_basic>("Stranger");
    start_talking(stranger);
    EXPECT_TRUE(log().contains("对话目标没有台词：Stranger"));
    expect_ended();
    // The partner was marked busy before the talk failed; left that way it would stay taken.
    EXPECT_FALSE(stranger->is_Busy);

    ends_ = 0;
    start_talking(nullptr);
    EXPECT_TRUE(log().contains("对话目标不可用"));
    EXPECT_EQ(player_->state, Character_Player_Basic::NORMAL);
    EXPECT_FALSE(speech()->in_Dialogue_Paragraph);
}

TEST_F(ConversationTest, APartnerFreedMidParagraphEndsTheConversationOnTheNextPress) {
    start_talking(npc_);
    speech()->next();
    // The node goes during the frame run below. The speech node keeps its partner as an id, so it
    // notices nothing until the next press looks the partner up and finds it gone.
    npc_->queue_free();
    run_frames(1);
    EXPECT_TRUE(speech()->in_Dialogue_Paragraph);

    speech()->next();
    EXPECT_TRUE(log().contains("对话目标不可用"));
    expect_ended();
    run_frames(1);
    EXPECT_TRUE(player_->can_Interact);
}

TEST_F(ConversationTest, LinesEndEvenWhenThePlayerHasAlreadyLeftItsConversationState) {
    start_talking(npc_);
    speech()->next();
    // This shows the third and last line, so the next press is the one that ends the paragraph.
    speech()->next();
    // Screens and maps assign the state directly.
    player_->state = Character_Player_Basic::DISABLE;
    speech()->next();
    EXPECT_FALSE(speech()->in_Dialogue_Paragraph);
    EXPECT_TRUE(speech()->Character.is_null());
    EXPECT_EQ(ends_, 1);
    // The end of the lines clears the speech node and sends its signal, but it must leave alone a
    // state that something else has set in the meantime.
    EXPECT_EQ(player_->state, Character_Player_Basic::DISABLE);
    EXPECT_FALSE(log().contains("玩家离开对话"));
}

TEST_F(ConversationTest, QuitConversationActsOnlyInTheConversationState) {
    int quits = 0;
    player_->signal_quit_conversation.connect([&quits] { ++quits; });
    npc_->is_Busy = true;
    player_->Conversation_Body = npc_->get_instance_id();
    // In these three states the call has to change nothing: neither the state, nor the partner's
    // busy flag, nor the count of quit signals.
    for (auto state : {Character_Player_Basic::NORMAL, Character_Player_Basic::DIZZY, Character_Player_Basic::DEAD}) {
        player_->state = state;
        player_->quit_conversation();
        EXPECT_EQ(player_->state, state);
    }
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(npc_->is_Busy);

    start_talking(npc_);
    player_->quit_conversation();
    EXPECT_EQ(quits, 1);
    expect_ended();
    EXPECT_FALSE(npc_->is_Busy);
    // The first quit put the player back to NORMAL, so a second one finds no conversation and
    // sends no signal.
    player_->quit_conversation();
    EXPECT_EQ(quits, 1);
}


TEST_F(ConversationTest, ShootReleaseRollAndATouchMoveTheLinesOnAsInteractDoes) {
    // Four lines, so each of the three kinds of input gets one step of its own and a fourth press
    // ends the talk.
    npc_->Dialogue_Map = Dictionary{{"First_Meet", Array{paragraph({line("SheepGeorge", "甲"), line("SheepGeorge", "乙"),
                                                                     line("SheepGeorge", "丙"), line("SheepGeorge", "丁")})}}};
    start_talking(npc_);
    player_->signal_shoot_released.emit();
    EXPECT_EQ(npc_line(), "乙");
    player_->signal_roll_pressed.emit();
    EXPECT_EQ(npc_line(), "丙");
    // Finger 0 going down; the event goes in through the tree as real input does, and a frame is
    // run before the result is read.
    tree().push_input(std::make_shared<InputEventScreenTouch>(0, true, Vector2(600, 400)));
    run_frames(1);
    EXPECT_EQ(npc_line(), "丁");
    // A lifted finger is no second press.
    tree().push_input(std::make_shared<InputEventScreenTouch>(0, false, Vector2(600, 400)));
    run_frames(1);
    EXPECT_EQ(npc_line(), "丁");
    player_->signal_shoot_released.emit();
    expect_ended();
    // Nothing listens once the talk is over.
    player_->signal_roll_pressed.emit();
    tree().push_input(std::make_shared<InputEventScreenTouch>(0, true, Vector2(600, 400)));
    run_frames(1);
    EXPECT_EQ(ends_, 1);
}

TEST_F(ConversationTest, ThePlayersLinesAreVoicedByOneOfItsFiveVoices) {
    start_talking(npc_);
    // The second line of the greeting is the player's, so one press is needed before its voice can
    // be heard.
    speech()->next();
    ASSERT_EQ(player_line(), "你好，乔治");
    ASSERT_NE(speech()->Voice_Player, nullptr);
    EXPECT_TRUE(speech()->Voice_Player->is_playing());
    const std::vector<std::string> voices = sound_row_files(Player_Dialogue_Voices);
    ASSERT_EQ(voices.size(), 5u);
    // The voice is drawn at random, so the test accepts whichever file of the row is playing.
    EXPECT_NE(std::find(voices.begin(), voices.end(), speech()->Voice_Player->get_stream()->get_path()), voices.end());
}

TEST_F(ConversationTest, ARemoteCopyOfThePlayerRunsNoLines) {
    // Set before the talk starts, as entering the dialogue is what a copy must refuse. No end is
    // signalled either, because nothing began.
    player_->is_Network_Player = true;
    start_talking(npc_);
    EXPECT_FALSE(speech()->in_Dialogue_Paragraph);
    EXPECT_TRUE(speech()->Character.is_null());
    EXPECT_EQ(npc_line(), "");
    EXPECT_EQ(ends_, 0);
}

TEST_F(ConversationTest, SkippingTheGreetingWithNothingToOfferEndsAtOnce) {
    // The partner has neither a shop nor options, so once the greeting is skipped nothing is left
    // to show. The talk ends without the log line that marks the start of a paragraph.
    npc_->Skip_Greeting = true;
    start_talking(npc_);
    EXPECT_EQ(npc_line(), "");
    expect_ended();
    EXPECT_FALSE(log().contains("开始对话"));
}

TEST_F(ConversationTest, AShopkeepersLinesEndInOneShopWindowAndLaterPressesOnlyHideBubbles) {
    ASSERT_NE(player_->UI, nullptr);
    npc_->Has_Shop = true;
    npc_->Shop_UI_Path = SHOP_WINDOW;
    start_talking(npc_);
    speech()->next();
    speech()->next();
    // The third line is still showing; the window waits for the press after it.
    EXPECT_TRUE(shop_windows().empty());
    speech()->next();
    ASSERT_EQ(shop_windows().size(), 1u);
    EXPECT_EQ(shop_windows()[0]->Player, player_->get_instance_id());
    // With the window open the paragraph still counts as running. This flag is what keeps further
    // presses from opening a second window or ending the talk.
    EXPECT_TRUE(speech()->Option_is_Showed);
    EXPECT_TRUE(speech()->in_Dialogue_Paragraph);
    for (int press = 0; press < 3; ++press) speech()->next();
    EXPECT_EQ(shop_windows().size(), 1u);
    EXPECT_EQ(shop_windows()[0]->shown_again, 0);
    EXPECT_EQ(npc_line(), "");
    EXPECT_EQ(ends_, 0);
    EXPECT_EQ(player_->state, Character_Player_Basic::CONVERSATION);

    // The window's own close ends the talk.
    player_->quit_conversation();
    expect_ended();

    // A skipped greeting opens the window the display still holds.
    npc_->Skip_Greeting = true;
    ends_ = 0;
    start_talking(npc_);
    EXPECT_EQ(npc_line(), "");
    ASSERT_EQ(shop_windows().size(), 1u);
    // One window with one repeated show means the display reused the window it held and did not
    // build another.
    EXPECT_EQ(shop_windows()[0]->shown_again, 1);
}

TEST_F(ConversationTest, TheEndOfAnAfterDrinkParagraphGivesTheBarBackAndTheTalkGoesOn) {
    auto* bartender = static_cast<Drinking_NPC*>(NPC_basic::build_into(new Drinking_NPC(), "Hotel_Bar"));
    // Lines are matched to a bubble by speaker name, so this must equal the Name in the
    // bartender's lines below.
    bartender->NPC_Name = "Bartender_Bunny";
    bartender->Has_Shop = true;
    bartender->Shop_UI_Path = SHOP_WINDOW;
    bartender->Dialogue_Map =
        Dictionary{{"First_Meet", Array{paragraph({line("Bartender_Bunny", "喝点什么")})}},
                   {"After_Drink", Array{paragraph({line("DizarorUzez", "好酒"), line("Bartender_Bunny", "慢用")})}}};
    npc_->get_parent()->add_child(bartender);
    run_frames(1);
    start_talking(bartender);
    // The greeting is a single line, so this press already opens the window.
    speech()->next();
    ASSERT_EQ(shop_windows().size(), 1u);

    // Set before the paragraph starts; with it up, the end of the lines calls finish_drink and
    // clears the flag instead of closing the talk.
    speech()->is_After_Drink = true;
    speech()->start_dialogue("After_Drink");
    EXPECT_EQ(player_line(), "好酒");
    speech()->next();
    EXPECT_EQ(shown(bartender->Dialogue_System->Dialog_Box), "慢用");
    speech()->next();
    EXPECT_EQ(bartender->drinks_finished, 1);
    EXPECT_FALSE(speech()->is_After_Drink);
    EXPECT_FALSE(speech()->in_Dialogue_Paragraph);
    // The partner stays set and the player stays in conversation, since the bar's window is open
    // again and the talk is not over.
    EXPECT_EQ(speech()->Character, bartender->get_instance_id());
    EXPECT_EQ(player_->state, Character_Player_Basic::CONVERSATION);
    EXPECT_EQ(shop_windows().size(), 1u);
    // With the drink finished and no paragraph running, a press neither finishes it twice nor ends
    // the talk.
    speech()->next();
    EXPECT_EQ(bartender->drinks_finished, 1);
    EXPECT_EQ(ends_, 0);
}

}  // namespace
}  // namespace ff::game::test
