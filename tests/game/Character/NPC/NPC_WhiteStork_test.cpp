// The logistics stork: its lines from its table, the theme of each talk, its
// meeting flag, the hotel's switch that leaves it without a window, and its
// place at the base, from the talk to the carton of the next visit.
#include "engine/io/TranslationServer.h"
#include "game/Maps/Map_Base.h"
#include "game/Prop/Express_Carton.h"
#include "tests/game/Game_Data/Save_Fixture.h"
#include "tests/game/UI/Shop_UI/WhiteStork_Logistics/Logistics_Fixture.h"

#include <map>

namespace ff::game::test {
namespace {

// Drives the talk by calls and signals instead of by walking up. The keeper is held as a general
// character, and stork() gives access to the members that belong to the stork.
class StorkTest : public LogisticsTest {
protected:
    NPC_WhiteStork* stork() const { return dynamic_cast<NPC_WhiteStork*>(keeper); }
    // The player starts a talk as on walking up; the paragraph's line count.
    int start_talk() {
        player_->state = Character_Player_Basic::CONVERSATION;
        player_->Conversation_Body = keeper->get_instance_id();
        keeper->start_dialogue();
        player_->Dialogue_System->enter_dialogue(keeper);
        return int(player_->Dialogue_System->Dialogue_Paragraph.size());
    }
    // Presses until the talk hands over or ends; how many it took.
    int presses_to_end() {
        int presses = 0;
        // Stops when the paragraph is over or a window is open, whichever comes first. Emitting
        // the interact signal stands for a key press, with a frame before each one. A first
        // meeting of 4 lines takes 4 presses. The limit of 20 keeps a stuck talk from looping
        // forever.
        while (player_->Dialogue_System->in_Dialogue_Paragraph && !object_cast<Node>(ui->Current_Shop) &&
               presses < 20) {
            run_frames(1);
            global().signal_action_interact.emit();
            ++presses;
        }
        run_frames(2);
        return presses;
    }
};

TEST_F(StorkTest, ItsTableHasItsThemesWithTheirLinesAndEveryLineIsTranslated) {
    keeper = add_keeper(&NPC_WhiteStork::build);
    EXPECT_EQ(keeper->NPC_Name, "WhiteStork");
    EXPECT_TRUE(keeper->Has_Shop);
    EXPECT_FALSE(keeper->Has_Option);
    EXPECT_EQ(keeper->Shop_UI_Path, "UI/Shop_UI/WhiteStork_Logistics/WhiteStork_Logistics_UI");
    // The number of lines in each paragraph of each theme: Greeting has two paragraphs of two
    // lines. The table's size is compared as well, so a theme added to the table must be added
    // here.
    const std::map<String, std::vector<int64_t>> themes{
        {"First_Meet", {4}}, {"Greeting", {2, 2}}, {"After_Service", {1}}, {"Express_has_Sent", {2}}};
    // The locale is shared by the whole process and the loop switches it, so a copy is kept and
    // put back after the loop for whatever runs next.
    const std::string locale_before(TranslationServer::get().get_locale());
    const Dictionary& table = stork()->Dialogue_Map;
    EXPECT_EQ(table.size(), int64_t(themes.size()));
    for (const auto& [theme, lines] : themes) {
        SCOPED_TRACE(theme);
        const Array paragraphs = table.get(theme).as_array();
        ASSERT_EQ(paragraphs.size(), int64_t(lines.size()));
        for (size_t p = 0; p < lines.size(); ++p) {
            const Dictionary paragraph = paragraphs[int64_t(p)].as_dictionary();
            EXPECT_EQ(paragraph.size(), lines[p]);
            for (const auto& [n, line] : paragraph.items()) {
                const String speaker = line.as_dictionary().get("Name").as_string();
                const String key = line.as_dictionary().get("Content").as_string();
                EXPECT_TRUE(speaker == "WhiteStork" || speaker == "DizarorUzez") << key;
                // A key has to start with its theme and end with its speaker, so a line filed
                // under the wrong theme or given to the wrong speaker fails.
                EXPECT_EQ(key.rfind("K_WS_" + theme + "_", 0), 0u) << key;
                EXPECT_EQ(key.substr(key.size() - speaker.size()), speaker) << key;
                for (const char* locale : {"zh", "en"}) {
                    TranslationServer::get().set_locale(locale);
                    // A key that comes back unchanged counts as untranslated. Both languages are
                    // tried for each line.
                    EXPECT_NE(TranslationServer::get().tr(key), key) << key << " " << locale;
                }
            }
        }
    }
    TranslationServer::get().set_locale(locale_before);
    // Ties the table to the window's own constant, so that changing one of the two without the
    // other fails.
    EXPECT_EQ(table.get("After_Service").as_array()[0].as_dictionary().get("0").as_dictionary().get("Content"),
              Variant(WhiteStork_Logistics_UI::THANKS));
}

TEST_F(StorkTest, TheFirstTalkIsTheMeetingUntilItEndsThenAGreetingAndBothOpenTheWindow) {
    keeper = add_keeper(&NPC_WhiteStork::build);
    // Mission mode is what makes an ordinary character report its talks, so the zero messages
    // expected at the end mean something only with it on.
    keeper->in_Mission_Mode = true;
    int messages = 0;
    keeper->signal_start_dialogue.connect([&](const String&) { ++messages; });
    keeper->signal_after_conversation.connect([&](const String&) { ++messages; });
    for (const char* expected : {"First_Meet", "Greeting"}) {
        SCOPED_TRACE(expected);
        const int lines = start_talk();
        EXPECT_EQ(keeper->Current_Dialogue_Theme, expected);
        EXPECT_EQ(lines, String(expected) == "First_Meet" ? 4 : 2);
        EXPECT_EQ(presses_to_end(), lines);
        window = object_cast<WhiteStork_Logistics_UI>(ui->Current_Shop);
        ASSERT_NE(window, nullptr);
        if (String(expected) == "First_Meet") {
            // Read while the window is still open: the meeting counts once the window is closed,
            // not when the last line is said. The second round skips this because the flag is
            // already set.
            EXPECT_FALSE(game_data().WhiteStork_Has_Meet) << "met once it is over";
        }
        window->quit();
        run_frames(2);
        EXPECT_TRUE(game_data().WhiteStork_Has_Meet);
        // The theme has moved on by the time the window is closed, before the next talk starts.
        EXPECT_EQ(keeper->Current_Dialogue_Theme, "Greeting");
    }
    EXPECT_EQ(messages, 0) << "no mission hears of the stork";
}

TEST_F(StorkTest, AStorkWithItsParcelSentSaysTwoLinesAndOpensNoWindow) {
    keeper = add_keeper(&NPC_WhiteStork::build);
    stork()->Express_has_Sent = true;
    // Checked before the talk, so the false value after start_talk() shows that starting the talk
    // is what took the window away.
    ASSERT_TRUE(keeper->Has_Shop);
    EXPECT_EQ(start_talk(), 2);
    EXPECT_EQ(keeper->Current_Dialogue_Theme, "Express_has_Sent");
    EXPECT_FALSE(keeper->Has_Shop);
    EXPECT_EQ(presses_to_end(), 2);
    EXPECT_FALSE(player_->Dialogue_System->in_Dialogue_Paragraph);
    EXPECT_TRUE(window_gone());
    EXPECT_FALSE(global().in_UI);
    EXPECT_EQ(player_->state, Character_Player_Basic::NORMAL);
    // This talk ends without counting as a meeting, although the stork had not been met before.
    EXPECT_FALSE(game_data().WhiteStork_Has_Meet);
}

// The whole road at the base: a talk, a parcel sent, and at the next load of
// the base the carton that holds it.
class StorkAtBaseTest : public SaveTest {};

TEST_F(StorkAtBaseTest, ThePropSentAtTheBaseComesBackAsACartonAtTheNextLoad) {
    start_at_base();
    // A fatal failure inside a helper returns from the helper alone, so it has to be asked for
    // here to stop the test.
    ASSERT_FALSE(HasFatalFailure());
    auto* base = dynamic_cast<Map_Base*>(global().get_current_scene());
    ASSERT_NE(base, nullptr);
    auto* bird = base->get_node_as<NPC_WhiteStork>("NPC/NPC_WhiteStork");
    ASSERT_NE(bird, nullptr);
    EXPECT_TRUE(bird->is_in_group("NPC"));
    // Puts one prop in the backpack as if it came from a save. It lands in backpack field 1, which
    // the window lists at index 0, since the window's list counts from zero.
    ASSERT_TRUE(backpack()->restore_saved_prop("S3", 1));
    Character_Player_Basic* me = player();
    me->state = Character_Player_Basic::CONVERSATION;
    me->Conversation_Body = bird->get_instance_id();
    bird->start_dialogue();
    me->Dialogue_System->enter_dialogue(bird);
    // Six presses are more than the four lines of a first meeting need, and the loop stops as soon
    // as the window is open.
    for (int i = 0; i < 6 && !object_cast<Node>(me->UI->Current_Shop); ++i) {
        run_frames(1);
        global().signal_action_interact.emit();
    }
    auto* window = object_cast<WhiteStork_Logistics_UI>(me->UI->Current_Shop);
    ASSERT_NE(window, nullptr);
    // Waits out the window's opening time plus six frames before its fields are read and used.
    run_frames(int(WhiteStork_Logistics_UI::START_SECONDS * 60) + 6);
    ASSERT_TRUE(window->Backpack_Field_List[0]->is_full());
    window->transfer(window->Backpack_Field_List[0]);
    window->confirm();
    run_frames(2);
    // Sending has to move the prop: its backpack field is emptied and exactly one delivery is
    // recorded in the saved data.
    EXPECT_FALSE(backpack()->field(1)->Status);
    ASSERT_EQ(data().Delivery_Prop_List.size(), 1);

    // Called directly on the base that is already loaded, in place of a second load. The cartons
    // are then counted among the base's direct children.
    base->create_delivery_prop();
    run_frames(1);
    int cartons = 0;
    for (Node* child : base->get_children())
        if (auto* c = dynamic_cast<Express_Carton*>(child)) {
            ++cartons;
            EXPECT_EQ(c->Goods_Index, "S3");
            EXPECT_EQ(c->Delivery_Num, 1);
        }
    EXPECT_EQ(cartons, 1);
}

}  // namespace
}  // namespace ff::game::test
