/*
 * Drives the load screen from save files on disk to a loaded game, by mouse, keyboard and
 * controller. A test writes its saves first, then starts the main menu and opens the list, which
 * turns the files into a row of cards. Loading and deleting both act on the current card, held as
 * an instance id in Current_File and moved by hovering or by the controller. Opening, closing and
 * button presses are animated, so the helpers run enough frames for the state behind them to
 * settle. The last test checks the date text of a card without any screen.
 */
#include "engine/io/TranslationServer.h"
#include "engine/platform/App.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/Label.h"
#include "game/Game.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/UI/Button_Normal.h"
#include "game/UI/Game_UI/File_UI.h"
#include "game/UI/Load_Game_UI.h"
#include "game/UI/MainMenu.h"
#include "game/Sound/Sound_UI.h"
#include "tests/game/GameFixture.h"
#include "tests/game/Sound/Sound_Probe.h"
#include "tests/support/SdlEvents.h"

#include <filesystem>
#include <fstream>

namespace ff::game::test {
namespace {

// The card sets its faces awake once the opening has played.
constexpr int OPEN_FRAMES = int((MainMenu_Item::HOVER_SECONDS + Load_Game_UI::ENTER_SECONDS) * 60) + 6;

// The name is put in quotes without escaping and the date is inserted as raw JSON, so a name must
// not contain a quote or a backslash. With MARCH_7, "a" becomes an object whose Name is "a" and
// whose Date is an object.
std::string save_text(const std::string& name, const std::string& date) {
    return R"({"Name": ")" + name + R"(", "Date": )" + date + "}";
}
// Has an hour that the cards must leave out: they show 2024_3_7.
const std::string MARCH_7 = R"({"year": 2024, "month": 3, "day": 7, "hour": 9})";

// The helpers build on each other: write the saves, open_menu(), then open_list(). screen() and
// cards() go through menu(), so they may be used only while the main menu exists.
class LoadScreenTest : public GameFixture {
protected:
    // Keeps the fixture from starting the menu, so that a test can put its saves on disk before
    // open_menu() does.
    bool start_with_main_menu() const override { return false; }

    // Binary mode writes the text as it stands on every platform. The stream is a temporary and
    // closes at the end of the statement, so the file is complete before anything reads it.
    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(user_dir() / "saves");
        std::ofstream(user_dir() / "saves" / name, std::ios::binary) << text;
    }
    // File name and recorded Name are the same here. The test in which they differ calls write()
    // itself.
    void write_saves(std::initializer_list<const char*> names) {
        for (const char* n : names) write(n, save_text(n, MARCH_7));
    }
    // The menu without its logo, so the mouse reaches it at once.
    void open_menu() {
        global().is_First_Open = false;
        start_main_scene(tree(), MAIN_SCENE);
        run_frames(1);
        ASSERT_NE(menu(), nullptr);
    }
    void open_list() {
        screen()->pressed();
        run_frames(OPEN_FRAMES);
        // A fatal assertion leaves only this helper, not the test that called it, so later
        // failures in the same test may just follow from this one.
        ASSERT_TRUE(menu()->in_Load_UI);
    }
    void close_list() {
        // Sends the key down and up, as a real press does, then waits for the closing animation,
        // which is given the same time as the opening, with a few frames to spare.
        ff::test::push_key(SDLK_ESCAPE, true);
        ff::test::push_key(SDLK_ESCAPE, false);
        run_frames(int(Load_Game_UI::ENTER_SECONDS * 60) + 4);
    }
    // Waits out the button's own "Pressed" before its signal.
    void press(const char* path) {
        auto* button = screen()->get_node_as<Button_Normal>(path);
        ASSERT_NE(button, nullptr) << path;
        button->joypad_pressed();
        run_frames(int(Button_Normal::PRESSED_SECONDS * 60) + 3);
    }
    // Goes the way a player does. The hover has to come first, since it makes the card current and
    // the panel deletes the current card.
    void delete_card(File_UI* card) {
        card->hover();
        screen()->open_delete_game_UI();
        press("Load_Screen/Delete_Game_UI/Body/Confirm_Button");
        run_frames(1);
    }

    // Looks the menu up anew at each call and gives null once a loaded game has replaced it; the
    // loading test relies on that.
    MainMenu* menu() { return dynamic_cast<MainMenu*>(root()->get_node_or_null("MainMenu")); }
    Load_Game_UI* screen() { return menu()->get_node_as<Load_Game_UI>("Load_Game_UI"); }
    std::vector<File_UI*> cards() { return screen()->files(); }
    // Whether an interface player is playing the row `id`.
    bool sounding_ui(uint32_t id) {
        // One sound row can stand for several files, so any player with one of them counts as
        // playing the row.
        const std::set<std::string> files = files_of(UI_Sound_Rows, id);
        for (AudioStreamPlayer* p : sound_ui().StreamPlayer_List)
            if (files.count(playing(p))) return true;
        return false;
    }
    // Asks for visibility in the tree, so a panel inside a hidden screen does not count as asking.
    bool asking() { return screen()->Delete_Game_UI->is_visible_in_tree(); }
    static String shown(const File_UI* card, const char* label) { return card->get_node_as<Label>(label)->get_text(); }
};

TEST_F(LoadScreenTest, ThreeSavesOpenAsThreeCardsInFolderOrderTheLastWideAndCurrentForTheController) {
    // Written out of order, so the expected a, b, c cannot come from the order of creation. The
    // text file beside them must not become a card.
    write_saves({"c", "a", "b"});
    write("notes.txt", "no save");
    open_menu();
    // With a controller connected, opening must select a card by itself, as there is no pointer to
    // do it.
    global().Joy_Connected = true;
    EXPECT_TRUE(screen()->is_available());
    screen()->pressed();
    EXPECT_TRUE(sounding_ui(Load_Game_UI::ENTER_SOUND));
    // Two frames are enough for the cards to exist but not for the opening to end, so the faces
    // must still be disabled.
    run_frames(2);
    ASSERT_EQ(cards().size(), 3u);
    // Asleep while the row slides in.
    EXPECT_TRUE(cards()[0]->File_Button->is_disabled());
    run_frames(OPEN_FRAMES);
    ASSERT_EQ(cards().size(), 3u);
    const char* order[] = {"a", "b", "c"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shown(cards()[i], "Name"), order[i]);
        EXPECT_EQ(shown(cards()[i], "Date"), "2024_3_7");
        EXPECT_FALSE(cards()[i]->File_Button->is_disabled());
        EXPECT_FALSE(cards()[i]->In_MainMenu);
    }
    EXPECT_TRUE(cards()[2]->Is_Last_File);
    EXPECT_FALSE(cards()[1]->Is_Last_File);
    // Checks the requested width and then the real one, since the layout of the row could still
    // squeeze or stretch the card.
    EXPECT_EQ(cards()[2]->get_custom_minimum_size().x, File_UI::LAST_WIDTH);
    EXPECT_EQ(cards()[2]->get_size().x, File_UI::LAST_WIDTH);
    EXPECT_EQ(screen()->Current_File, cards()[2]->get_instance_id());
    EXPECT_EQ(screen()->Current_Select_File_Num, 2);
    EXPECT_TRUE(screen()->has_Selected_File);
    EXPECT_TRUE(global().in_UI);
    EXPECT_TRUE(screen()->get_node_as<CanvasItem>("Load_Screen/Load_Control")->is_visible());

    // The D-pad walks the cards through Global, clamped; the menu's own selection stays.
    const int menu_selection = menu()->Current_Select_UI_Num;
    // From index 2, four steps left go to 1 and 0 and then stay there; the selection must not wrap
    // round to the last card.
    for (int i = 0; i < 4; ++i) global().signal_action_left.emit();
    EXPECT_EQ(screen()->Current_Select_File_Num, 0);
    EXPECT_EQ(screen()->Current_File, cards()[0]->get_instance_id());
    global().signal_action_right.emit();
    EXPECT_EQ(screen()->Current_File, cards()[1]->get_instance_id());
    // The same at the other end: from index 1, four steps right stop at 2.
    for (int i = 0; i < 4; ++i) global().signal_action_right.emit();
    EXPECT_EQ(screen()->Current_Select_File_Num, 2);
    EXPECT_EQ(menu()->Current_Select_UI_Num, menu_selection);

    // Closing starts at once with its sound and with disabled cards, but in_Load_UI stays true
    // until the animation ends. A card still awake in between could load a game from a screen that
    // is going away.
    ff::test::push_key(SDLK_ESCAPE, true);
    ff::test::push_key(SDLK_ESCAPE, false);
    run_frames(1);
    EXPECT_TRUE(sounding_ui(Load_Game_UI::QUIT_SOUND));
    EXPECT_TRUE(menu()->in_Load_UI) << "closed before its animation";
    EXPECT_TRUE(cards()[0]->File_Button->is_disabled()) << "a closing card still loads";
    // Sends a second Escape while the first is still closing the screen. The result must be one
    // plain close, with nothing opened or left half done.
    close_list();
    EXPECT_FALSE(menu()->in_Load_UI);
    EXPECT_FALSE(global().in_UI);
    EXPECT_TRUE(screen()->File_List.empty());
    EXPECT_FALSE(screen()->get_node_as<CanvasItem>("Load_Screen")->is_visible());
    EXPECT_FALSE(screen()->is_disabled());
    // File_List is empty as soon as the screen is closed, while the card nodes get one more frame
    // before the row is checked.
    run_frames(1);
    EXPECT_TRUE(screen()->get_node("Load_Screen/File_Scroll/File_Row")->get_children().empty());
}

// Runs the full opening time, so a screen that showed up late would be caught as well. in_UI must
// stay false, or the menu would lose its input to a screen that is not there.
TEST_F(LoadScreenTest, WithoutSavesTheEntryOnlyLogs) {
    open_menu();
    screen()->pressed();
    run_frames(OPEN_FRAMES);
    EXPECT_TRUE(log().contains("没有存档"));
    EXPECT_FALSE(menu()->in_Load_UI);
    EXPECT_FALSE(global().in_UI);
    EXPECT_FALSE(screen()->get_node_as<CanvasItem>("Load_Screen")->is_visible());
}

// Deleting touches several records of the same save: the file, the card, the menu's array and the
// list in the game data. All must agree afterwards, or a deleted save could come back when the
// list is opened again.
TEST_F(LoadScreenTest, DeletingTheLastCardNarrowsTheNewLastAndTakesItsFileAndEntry) {
    write_saves({"a", "b", "c"});
    open_menu();
    open_list();
    delete_card(cards()[2]);
    EXPECT_FALSE(std::filesystem::exists(user_dir() / "saves" / "c"));
    EXPECT_TRUE(std::filesystem::exists(user_dir() / "saves" / "b"));
    ASSERT_EQ(cards().size(), 2u);
    EXPECT_TRUE(cards()[1]->Is_Last_File);
    // The new last card gets a width of its own, LAST_AFTER_DELETE_WIDTH, and not the LAST_WIDTH
    // that a last card has on opening.
    EXPECT_EQ(cards()[1]->get_custom_minimum_size().x, File_UI::LAST_AFTER_DELETE_WIDTH);
    EXPECT_FALSE(asking());
    EXPECT_FALSE(screen()->has_Selected_File);
    // Current_File is an id and not a pointer, so after the deletion it has to resolve to null
    // through object_cast. Code that uses the current card must check for that.
    EXPECT_EQ(object_cast<File_UI>(screen()->Current_File), nullptr);
    EXPECT_TRUE(log().contains("已删除存档c"));
    EXPECT_EQ(menu()->Save_Game_Array.size(), 2);
    EXPECT_EQ(game_data().SaveData_List.size(), 2);
    // No card is current now: the pad has nothing to move from.
    global().signal_action_left.emit();
    EXPECT_EQ(object_cast<File_UI>(screen()->Current_File), nullptr);

    // Builds the row again from what is left, which shows that the deletion reached the source of
    // the cards and not just the row on display.
    close_list();
    open_list();
    ASSERT_EQ(cards().size(), 2u);
    EXPECT_EQ(shown(cards()[1], "Name"), "b");
}

// Deleting the last save does not close the screen by itself. The player stays in an empty row,
// and Escape must still work there and give the input back.
TEST_F(LoadScreenTest, DeletingTheOnlyCardLeavesAnEmptyRowThatStillCloses) {
    write_saves({"a"});
    open_menu();
    open_list();
    delete_card(cards()[0]);
    EXPECT_TRUE(cards().empty());
    EXPECT_TRUE(std::filesystem::is_empty(user_dir() / "saves"));
    EXPECT_TRUE(menu()->in_Load_UI);
    close_list();
    EXPECT_FALSE(menu()->in_Load_UI);
    EXPECT_FALSE(global().in_UI);
}

TEST_F(LoadScreenTest, ACardDeletesTheFileItWasReadFromAndNothingItsRecordNames) {
    // Beside the saves folder, where "../b" would reach.
    std::ofstream(user_dir() / "b") << "keep";
    // The record in file a names a path outside the saves folder, and the one in b2 names the
    // other save. The cards must show a and b2, the file names, and deleting the first may remove
    // only saves/a.
    write("a", save_text("../b", MARCH_7));
    write("b2", save_text("a", MARCH_7));
    open_menu();
    open_list();
    ASSERT_EQ(cards().size(), 2u);
    EXPECT_EQ(shown(cards()[0], "Name"), "a");
    delete_card(cards()[0]);
    EXPECT_FALSE(std::filesystem::exists(user_dir() / "saves" / "a"));
    EXPECT_TRUE(std::filesystem::exists(user_dir() / "saves" / "b2"));
    // Had the recorded name been joined to the saves folder, this file beside it would be the one
    // deleted.
    EXPECT_TRUE(std::filesystem::exists(user_dir() / "b"));
    ASSERT_EQ(cards().size(), 1u);
    EXPECT_EQ(shown(cards()[0], "Name"), "b2");
}

// The names are a folder, the parent folder, a path leading out of the saves and an empty text.
// delete_save_game must take only the plain name of an existing file, since joining any text to
// the folder could reach something else.
TEST_F(LoadScreenTest, ANameThatIsNoPlainFileOrAFolderDeletesNothing) {
    write_saves({"a"});
    std::filesystem::create_directories(user_dir() / "saves" / "old");
    open_menu();
    open_list();
    screen()->open_delete_game_UI();
    for (const char* name : {"old", "..", "../a", ""}) {
        SCOPED_TRACE(name);
        // Cleared for every name, so each refusal has to log its own line and cannot pass on an
        // earlier one.
        log().clear();
        screen()->delete_save_game(name);
        EXPECT_TRUE(log().contains("找不到存档文件"));
        // A refused deletion leaves the panel open and the cards and the menu's array as they
        // were; the panel is closed by the cancel button below.
        EXPECT_TRUE(asking());
        EXPECT_EQ(cards().size(), 1u);
        EXPECT_EQ(menu()->Save_Game_Array.size(), 1);
    }
    EXPECT_TRUE(std::filesystem::is_directory(user_dir() / "saves" / "old"));
    EXPECT_TRUE(std::filesystem::exists(user_dir() / "saves" / "a"));
    press("Load_Screen/Delete_Game_UI/Body/Cancel_Button");
    EXPECT_FALSE(asking());
    EXPECT_TRUE(std::filesystem::exists(user_dir() / "saves" / "a"));
}

TEST_F(LoadScreenTest, UsePropAsksOnlyOverAHoveredCard) {
    write_saves({"a", "b"});
    open_menu();
    open_list();
    // The motion comes before the button, because the press acts on the hovered card and the hover
    // must follow the pointer first.
    auto right_click = [&](Vector2 at) {
        ff::test::push_mouse_motion(int(at.x), int(at.y));
        ff::test::push_mouse_button(SDL_BUTTON_RIGHT, true, int(at.x), int(at.y));
        ff::test::push_mouse_button(SDL_BUTTON_RIGHT, false, int(at.x), int(at.y));
        run_frames(1);
    };
    // A point in the corner, away from the cards: nothing is hovered, so there is no save to ask
    // about.
    right_click({20, 20});
    EXPECT_FALSE(screen()->has_Selected_File);
    EXPECT_FALSE(asking());
    right_click(cards()[1]->get_global_rect().get_center());
    // The panel now lies under the pointer; the card it asks about stays current.
    EXPECT_EQ(screen()->Current_File, cards()[1]->get_instance_id());
    // The mouse moves the current card, not the controller's index.
    EXPECT_EQ(screen()->Current_Select_File_Num, 0);
    EXPECT_TRUE(asking());
    EXPECT_EQ(cards().size(), 2u);
}

TEST_F(LoadScreenTest, AClickedCardLoadsItsSaveOnce) {
    write_saves({"a"});
    open_menu();
    open_list();
    File_UI* card = cards()[0];
    const Vector2 at = card->get_global_rect().get_center();
    ff::test::push_mouse_motion(int(at.x), int(at.y));
    // Queues two whole clicks before any frame runs, as a fast double click would. The second must
    // find the card already spent, or the save would be loaded twice.
    for (int i = 0; i < 2; ++i) {
        ff::test::push_mouse_button(SDL_BUTTON_LEFT, true, int(at.x), int(at.y));
        ff::test::push_mouse_button(SDL_BUTTON_LEFT, false, int(at.x), int(at.y));
    }
    run_frames(1);
    EXPECT_EQ(log().count("载入存档：a"), 1);
    // Loading goes on over several steps, so the test polls Load_Step before it looks at the
    // result. By then the menu is gone, and screen() and cards() must no longer be called.
    ASSERT_TRUE(run_until([&] { return game_data().Load_Step == 6; }, 30));
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(game_data().Current_Save_Name, "a");
    EXPECT_FALSE(global().in_UI) << "the freed screen still holds the input";
}

TEST_F(LoadScreenTest, TheControllerPressLoadsTheCurrentCard) {
    write_saves({"a", "b"});
    open_menu();
    // Goes through the connection handler, as plugging in a controller would, before the list
    // opens, so that the last card is selected on opening.
    global().on_joy_connection_changed(true);
    open_list();
    // Moves from b, the card selected on opening, to a, so loading a proves that the press follows
    // the current selection.
    global().signal_action_left.emit();
    menu()->controller_pressed();
    EXPECT_TRUE(log().contains("手柄载入存档"));
    EXPECT_TRUE(log().contains("载入存档：a"));
    ASSERT_TRUE(run_until([&] { return game_data().Load_Step == 6; }, 30));
    EXPECT_EQ(game_data().Current_Save_Name, "a");
}

// While the panel is open, the controller belongs to it. Both the direction and the press must go
// to its buttons, because passing them on would load or change the card behind the question.
TEST_F(LoadScreenTest, TheControllerAnswersTheDeletePanelAndNeverLoadsTheCardBehindIt) {
    write_saves({"a", "b"});
    open_menu();
    global().on_joy_connection_changed(true);
    open_list();
    // Waits out the pressed animation of the panel's button, since its answer takes effect only
    // after that.
    auto pad_press = [&] {
        menu()->controller_pressed();
        run_frames(int(Button_Normal::PRESSED_SECONDS * 60) + 3);
    };
    // The panel opens on cancel.
    screen()->open_delete_game_UI();
    // Pressing without moving first hits cancel, so a hasty press deletes nothing and b is still
    // on disk.
    pad_press();
    EXPECT_FALSE(asking());
    EXPECT_FALSE(log().contains("手柄载入存档"));
    EXPECT_TRUE(std::filesystem::exists(user_dir() / "saves" / "b"));

    screen()->open_delete_game_UI();
    // This step moves from cancel to confirm inside the panel, while the current card stays b. The
    // press after it therefore deletes b.
    global().signal_action_left.emit();
    EXPECT_EQ(screen()->Current_File, cards()[1]->get_instance_id()) << "the pad walked the cards behind the panel";
    pad_press();
    EXPECT_FALSE(std::filesystem::exists(user_dir() / "saves" / "b"));
    EXPECT_FALSE(log().contains("手柄载入存档"));
    EXPECT_EQ(cards().size(), 1u);
}

TEST_F(LoadScreenTest, EveryTextOfTheScreenAndTheDialogHasBothLanguages) {
    // tr() gives back the key itself when a language has no text for it, so a result equal to the
    // key means a missing translation.
    TranslationServer& tr = TranslationServer::get();
    for (const char* key : {"K_Load_Game", "K_Load_Control", "K_Close", "K_Delete_Save_Ask", "K_Delete_Save_Yes",
                            "K_Delete_Save_No", "K_New_Save_Title", "K_New_Save_Name_Hint", "K_New_Save_Name_Refused",
                            "K_Confirm"})
        for (const char* locale : {"zh", "en"}) {
            tr.set_locale(locale);
            EXPECT_NE(tr.tr(key), key) << locale << " lacks " << key;
        }
    // The translation server is shared by the whole process, so the locale is set back to zh for
    // the tests that follow.
    tr.set_locale("zh");
}

// date_text takes whatever the save file holds, so a damaged or missing date must give a question
// mark instead of a wrong date or an error.
TEST(File_UI_Date, ShowsYearMonthAndDayOrAQuestionMark) {
    struct Case {
        const char* name;
        Variant date;
        const char* shown;
    };
    // Takes Variants and not ints, so that a case can put a value of the wrong type, such as the
    // float month, into an otherwise valid date.
    auto date = [](Variant y, Variant m, Variant d) {
        Dictionary out;
        out.set("year", y);
        out.set("month", m);
        out.set("day", d);
        return Variant(out);
    };
    // The good dates show that month and day get no leading zero: 7 March gives 2024_3_7. The bad
    // ones fail for different reasons: no dictionary, a float where an integer is needed, missing
    // keys, and a day of 0, which is an integer but out of range.
    const Case cases[] = {
        {"7 March 2024", date(2024, 3, 7), "2024_3_7"},
        {"31 December 1999", date(1999, 12, 31), "1999_12_31"},
        {"no date", Variant(), "?"},
        {"a text", Variant("2024-03-07"), "?"},
        {"a month as a float", date(2024, 3.0, 7), "?"},
        {"no day", Variant(Dictionary()), "?"},
        {"a day of 0", date(2024, 3, 0), "?"},
    };
    for (const Case& c : cases) EXPECT_EQ(File_UI::date_text(c.date), c.shown) << c.name;
}

}  // namespace
}  // namespace ff::game::test
