/*
 * Drives the main menu with synthetic mouse and key events and checks the result in the node tree,
 * the global state and the log. Pushed events only take effect while frames run, so each check
 * follows run_frames or run_until. Most tests first wait for the logo to leave the tree, because
 * until then it covers the menu and swallows clicks. The letter tests add a language reset on the
 * way out. The save-list tests hold the menu back until their files are on disk, since opening it
 * is what reads the save folder.
 */
#include "engine/io/TranslationServer.h"
#include "engine/platform/App.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/Label.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Maps/Map_Base.h"
#include "engine/platform/Url.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Letter.h"
#include "game/UI/Letter_Button_UI.h"
#include "game/UI/Logo.h"
#include "game/UI/Player_UI/NPC_Communication_UI.h"
#include "game/UI/MainMenu.h"
#include "game/UI/MainMenu_Item.h"
#include "tests/game/GameFixture.h"
#include "tests/support/SdlEvents.h"
#include "tests/support/TestUrlOpener.h"

#include <cmath>
#include <fstream>

namespace ff::game::test {
namespace {

// The whole logo: shown, held, hidden, backdrop faded.
constexpr double LOGO_SECONDS =
    Logo::SHOW_SECONDS + Logo::HOLD_SECONDS + Logo::HIDE_SECONDS + Logo::HIDE_ALL_SECONDS;
// Counts at 60 frames a second and drops the fraction, so waits built on it add a few frames of
// margin.
constexpr int LOGO_FRAMES = int(LOGO_SECONDS * 60);

// The lookups go by node path on each call and keep nothing, so they follow scene changes. A
// pointer taken from one is good only while that menu lives.
class MainMenuTest : public GameFixture {
protected:
    MainMenu* menu() { return dynamic_cast<MainMenu*>(root()->get_node_or_null("MainMenu")); }
    // Null means either that no menu is open or that its logo has already gone.
    Node* logo() { return menu() ? menu()->get_node_or_null("Logo") : nullptr; }
    // Needs an open menu. A wrong path and a node of another type both give null.
    MainMenu_Item* item(const char* path) { return dynamic_cast<MainMenu_Item*>(menu()->get_node_or_null(path)); }
    MainMenu_Item* new_game_item() { return item("Menu_List/New_Game"); }
    MainMenu_Item* exit_item() { return item("Menu_List/Exit"); }

    // Allows half a second beyond the logo's computed length. A failed ASSERT leaves only this
    // helper, so the test body goes on after it.
    void wait_for_logo() { ASSERT_TRUE(run_until([&] { return logo() == nullptr; }, LOGO_FRAMES + 30)); }
    // Queues a move to the control's centre, cut to whole pixels. Hover changes only once the
    // caller runs a frame.
    static void point_at(Control* c) {
        const Vector2 at = c->get_global_rect().get_center();
        ff::test::push_mouse_motion(int(at.x), int(at.y));
    }
    // Press and release are queued together and handled within the single frame run here, so a
    // click costs one frame in tests that count them.
    void click(Control* c) {
        const Vector2 at = c->get_global_rect().get_center();
        // The move comes first so the pointer is already over the control when the button goes
        // down.
        point_at(c);
        ff::test::push_mouse_button(SDL_BUTTON_LEFT, true, int(at.x), int(at.y));
        ff::test::push_mouse_button(SDL_BUTTON_LEFT, false, int(at.x), int(at.y));
        run_frames(1);
    }
};

// Follows the logo through its fade by counting frames, then goes back to the menu to show that
// the second one is built without a logo.
TEST_F(MainMenuTest, FirstOpenPlaysTheLogoOverTheMenuAndALaterMenuShowsNone) {
    run_frames(1);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(global().get_current_scene(), menu());
    EXPECT_FALSE(global().is_Returning_to_MainMenu);
    EXPECT_FALSE(global().is_First_Open);
    auto* picture = dynamic_cast<CanvasItem*>(logo()->get_node("Logo_Picture"));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(static_cast<CanvasItem*>(logo())->is_visible());
    // One frame into the fade-in the picture is still almost clear.
    EXPECT_LT(picture->get_modulate().a, 0.1);

    // The logo covers the menu: a click meant for the new game reaches nothing.
    click(new_game_item());
    EXPECT_FALSE(menu()->Starting_Newing_Game);

    // Two frames over the fade-in's length, so rounding cannot leave it just short of full alpha.
    run_frames(int(Logo::SHOW_SECONDS * 60) + 2);
    EXPECT_NEAR(picture->get_modulate().a, 1.0, 1e-6);
    // With the opening frame, the click's frame and the two spare ones, this brings the count to
    // LOGO_FRAMES - 6. The logo must still be there six frames before its end.
    run_frames(LOGO_FRAMES - int(Logo::SHOW_SECONDS * 60) - 10);
    EXPECT_NE(logo(), nullptr) << "the logo went before its animations ended";
    wait_for_logo();

    // The id is kept, not the pointer, because the scene change frees the first menu. Casting the
    // id of a freed object gives null, which is how its end is checked below.
    const ObjectId first = menu()->get_instance_id();
    global().back_to_mainmenu();
    EXPECT_TRUE(global().is_Returning_to_MainMenu);
    // The returning flag stays set until the new menu has opened, which these two frames allow
    // for.
    run_frames(2);
    auto* second = dynamic_cast<MainMenu*>(global().get_current_scene());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(object_cast<MainMenu>(first), nullptr);
    EXPECT_FALSE(global().is_Returning_to_MainMenu);
    EXPECT_EQ(second->get_node_or_null("Logo"), nullptr);
}

// Counts map scenes entering the tree, so a second start would show even if the first map were
// replaced at once.
TEST_F(MainMenuTest, NewGameClickedTwiceStartsTheTeachingLevelOnce) {
    wait_for_logo();
    int bases = 0;
    // Connected before the first click, so no map can slip in uncounted.
    tree().signal_node_added.connect([&bases](Node* n) { bases += dynamic_cast<Map_Base*>(n) != nullptr; });
    MainMenu* first = menu();
    click(new_game_item());
    EXPECT_TRUE(first->Starting_Newing_Game);
    // The fade runs first: the menu is still the scene when the second click lands.
    EXPECT_EQ(global().get_current_scene(), first);
    click(new_game_item());
    // Waits on the scene's type rather than a fixed time, since the fade has to end before the map
    // becomes current.
    ASSERT_TRUE(run_until([&] { return dynamic_cast<Map_Base*>(global().get_current_scene()) != nullptr; }, 60));
    // A further second gives a second start, if the second click had caused one, time to appear in
    // the count.
    run_frames(60);
    EXPECT_EQ(bases, 1);
    EXPECT_NE(global().get_player(), nullptr);
    EXPECT_EQ(menu(), nullptr);
}

// Each click runs one frame, so the counts are 1 + 9 + 1 + 6 = 17 frames with no quit yet, and 21
// with the quit requested. Had the second press at frame 11 restarted the delay, the quit would
// come after frame 28 and the last check would fail. A change to EXIT_DELAY needs these counts
// redone.
TEST_F(MainMenuTest, ExitQuitsAfterItsDelayAndASecondPressDoesNotPostponeIt) {
    wait_for_logo();
    click(exit_item());
    run_frames(9);
    click(exit_item());
    run_frames(6);
    EXPECT_FALSE(tree().is_quit_requested()) << "quit before " << MainMenu::EXIT_DELAY << " s";
    run_frames(4);
    EXPECT_TRUE(tree().is_quit_requested());
}

// Checks the light at both ends of its animation, fully on after hovering and fully off after
// leaving.
TEST_F(MainMenuTest, ItemsLightOnHoverAndNoneStaysGreyed) {
    wait_for_logo();
    MainMenu_Item* start = new_game_item();
    point_at(start);
    run_frames(1);
    EXPECT_TRUE(start->is_hovering());
    auto* hover = start->get_node_as<AnimationPlayer>("AnimationPlayer");
    EXPECT_EQ(hover->get_current_animation(), "Hover");
    // Two frames beyond the animation's length, so the alpha has settled at its end value.
    run_frames(int(MainMenu_Item::HOVER_SECONDS * 60) + 2);
    auto* glow = start->get_node_as<CanvasItem>("Highlight");
    EXPECT_NEAR(glow->get_modulate().a, 1.0, 1e-6);

    // Every screen the menu opens now exists, so no item stays greyed.
    for (const char* path : {"Load_Game_UI", "Menu_List/Cellphone_UI", "Menu_List/Handbook_UI_Button", "Menu_List/Letter_Button_UI"}) {
        SCOPED_TRACE(path);
        MainMenu_Item* later = item(path);
        ASSERT_NE(later, nullptr);
        EXPECT_TRUE(later->is_available());
    }
    // Leaving the new-game item takes its light back.
    point_at(item("Menu_List/Letter_Button_UI"));
    run_frames(1);
    EXPECT_FALSE(start->is_hovering());
    run_frames(int(MainMenu_Item::HOVER_SECONDS * 60) + 2);
    EXPECT_NEAR(glow->get_modulate().a, 0.0, 1e-6);
    // Hovering alone must start nothing: the menu is still the scene and no quit was asked for.
    EXPECT_EQ(global().get_current_scene(), menu());
    EXPECT_FALSE(tree().is_quit_requested());
}

// Runs a single frame instead of waiting for the logo, because the studio label lives inside the
// logo and would be gone.
TEST_F(MainMenuTest, EveryMenuTextHasBothLanguages) {
    run_frames(1);
    std::vector<const Label*> labels = {menu()->get_node_as<Label>("Title"), menu()->get_node_as<Label>("Subtitle"),
                                        logo()->get_node_as<Label>("Logo_Picture/Studio")};
    // Select_List holds object ids, so each one is resolved to its item before its label is taken.
    for (ObjectId id : menu()->Select_List) labels.push_back(object_cast<MainMenu_Item>(id)->get_label());
    ASSERT_EQ(menu()->Select_List.size(), 7u);
    TranslationServer& tr = TranslationServer::get();
    for (const char* locale : {"zh", "en"}) {
        tr.set_locale(locale);
        for (const Label* label : labels) {
            // The stored text stays a key in every locale. Only the shown text is translated, and
            // it equals the key when the locale has no entry.
            EXPECT_TRUE(label->get_text().starts_with("K_")) << label->get_text();
            EXPECT_NE(label->get_shown_text(), label->get_text()) << locale << " lacks " << label->get_text();
        }
    }
    // The translation server is a singleton, so a locale left at "en" would carry over into later
    // tests.
    tr.set_locale("zh");
}

// Calls the menu's step methods directly and checks that the selection stops at 0 and 6, the ends
// of the seven items.
TEST_F(MainMenuTest, TheControllerWalksTheItemsWithoutWrappingAndPressesTheChosenOne) {
    wait_for_logo();
    MainMenu* m = menu();
    m->set_joypad_mode(true);
    EXPECT_EQ(m->Current_Select_UI_Num, MainMenu::FIRST_SELECTION);
    // Six steps reach index 0 from any of the seven places, and the surplus ones must stop there
    // instead of wrapping to 6.
    for (int i = 0; i < 6; ++i) m->controller_left();
    EXPECT_EQ(m->Current_Select_UI_Num, 0);
    EXPECT_TRUE(new_game_item()->is_hovering());
    m->controller_right();
    EXPECT_FALSE(new_game_item()->is_hovering());
    // The selection stands at 1, so eight steps would lead to 9 without the clamp at 6.
    for (int i = 0; i < 8; ++i) m->controller_right();
    EXPECT_EQ(m->Current_Select_UI_Num, 6);
    EXPECT_TRUE(exit_item()->is_hovering());
    // Leaving controller mode puts the selection back to its start and takes the light off the
    // item it was on.
    m->set_joypad_mode(false);
    EXPECT_EQ(m->Current_Select_UI_Num, MainMenu::FIRST_SELECTION);
    EXPECT_FALSE(exit_item()->is_hovering());

    // "interact" presses only in controller mode.
    for (int i = 0; i < 6; ++i) m->controller_left();
    // Press and release fall in the same frame, which must still count as one press.
    auto tap_interact = [&] {
        ff::test::push_key(SDLK_e, true);
        ff::test::push_key(SDLK_e, false);
        run_frames(1);
    };
    tap_interact();
    EXPECT_FALSE(m->Starting_Newing_Game);
    m->set_joypad_mode(true);
    // Walks to index 0 again from wherever the mode switch left the selection, so the tap lands on
    // the new-game item.
    for (int i = 0; i < 6; ++i) m->controller_left();
    tap_interact();
    EXPECT_TRUE(m->Starting_Newing_Game);
}

// ---- the D-pad, the letter and the radio --------------------------------

TEST_F(MainMenuTest, GlobalsDPadMovesTheSelectionClampedAtBothEnds) {
    wait_for_logo();
    MainMenu* m = menu();
    m->set_joypad_mode(true);
    m->connect_controller_input();
    global().signal_action_left.emit();
    // An exact step also shows that the handler is connected once; two connections would move the
    // selection by two.
    EXPECT_EQ(m->Current_Select_UI_Num, MainMenu::FIRST_SELECTION - 1) << "one press, one step";
    for (int i = 0; i < 7; ++i) global().signal_action_left.emit();
    EXPECT_EQ(m->Current_Select_UI_Num, 0);
    EXPECT_TRUE(new_game_item()->is_hovering());
    // Nine steps from 0 pass the last index, 6, by three, so the upper clamp is put to use.
    for (int i = 0; i < 9; ++i) global().signal_action_right.emit();
    EXPECT_EQ(m->Current_Select_UI_Num, 6);
    EXPECT_TRUE(exit_item()->is_hovering());
    EXPECT_FALSE(new_game_item()->is_hovering());
}

// Adds the letter and its menu item to the menu fixture. Its tests may change the language, which
// the teardown puts back.
class LetterTest : public MainMenuTest {
protected:
    MainMenu_Item* letter_item() { return item("Menu_List/Letter_Button_UI"); }
    Letter* letter() { return dynamic_cast<Letter*>(menu()->get_node_or_null("Letter")); }
    void tap(SDL_Keycode key) {
        ff::test::push_key(key, true);
        ff::test::push_key(key, false);
        run_frames(1);
    }
    // Done here rather than at the end of a test, so the locale returns to "zh" even when an
    // ASSERT leaves the test early.
    void TearDown() override {
        TranslationServer::get().set_locale("zh");
        MainMenuTest::TearDown();
    }
};

// Opens the same letter twice with a language change between, so the page must be chosen at each
// opening. The first round closes it by key, the second by button.
TEST_F(LetterTest, TheLetterShowsThePageOfTheLanguageAndCancelClosesIt) {
    struct Case {
        int language;
        const char* shown;
        const char* hidden;
        const char* opening;
        bool by_button;  // else the cancel action
    };
    const Case cases[] = {{1, "en", "zh", "Dear Commander", false}, {0, "zh", "en", "亲爱的指挥官", true}};
    wait_for_logo();
    ASSERT_TRUE(letter_item()->is_available());
    ASSERT_FALSE(letter()->is_visible());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        global().set_Language(c.language);
        click(letter_item());
        ASSERT_TRUE(letter()->is_visible());
        EXPECT_TRUE(global().in_UI);
        // Current_UI holds an object id, so it is resolved before the comparison.
        EXPECT_EQ(object_cast<Letter>(global().Current_UI), letter());
        const auto* page = letter()->get_node_as<Label>(cat("Paper/", c.shown));
        EXPECT_TRUE(page->is_visible());
        EXPECT_TRUE(page->get_shown_text().starts_with(c.opening)) << page->get_shown_text();
        EXPECT_FALSE(letter()->get_node_as<CanvasItem>(cat("Paper/", c.hidden))->is_visible());
        if (c.by_button) {
            click(letter()->get_node_as<Control>("Paper/Close_Button"));
            // The button gets twelve more frames to take effect, while the cancel key must close
            // the letter within the one frame that tap runs.
            run_frames(12);
        } else {
            tap(SDLK_ESCAPE);
        }
        EXPECT_FALSE(letter()->is_visible());
        EXPECT_FALSE(global().in_UI);
    }
    EXPECT_EQ(global().get_current_scene(), menu());
}

// The same open and close without a mouse, resting on the letter being the item selected when
// controller mode starts.
TEST_F(LetterTest, WithAControllerInteractOpensTheLetterAndCancelClosesIt) {
    wait_for_logo();
    MainMenu* m = menu();
    m->set_joypad_mode(true);
    // The first selection is the letter.
    ASSERT_EQ(m->get_selected_item(), letter_item());
    tap(SDLK_e);
    ASSERT_TRUE(letter()->is_visible());
    tap(SDLK_ESCAPE);
    EXPECT_FALSE(letter()->is_visible());
    EXPECT_FALSE(global().in_UI);
    // The letter item's own quit hides it too.
    m->show_Letter();
    static_cast<Letter_Button_UI*>(letter_item())->quit();
    EXPECT_FALSE(letter()->is_visible());
    EXPECT_FALSE(global().in_UI);
}

// Catches the envelope in the middle of a flash, then checks that hovering both stops the
// animation and restores the resting pose.
TEST_F(LetterTest, HoverStopsTheEnvelopesFlashingAndSetsItUpright) {
    wait_for_logo();
    auto* item = static_cast<Letter_Button_UI*>(letter_item());
    auto* envelope = item->get_node_as<Control>("Envelope");
    auto* flash = item->get_node_as<AnimationPlayer>("Flashing_Animation");
    item->flashing();
    // An eighth of the flash time in, both tilt and alpha are away from their resting values, so
    // the reset below has something to undo.
    run_frames(int(Letter_Button_UI::FLASH_SECONDS * 60 / 8));
    EXPECT_TRUE(flash->is_playing());
    EXPECT_GT(std::abs(envelope->get_rotation()), 0.01);
    EXPECT_LT(envelope->get_modulate().a, 1.0);
    item->hover();
    run_frames(2);
    EXPECT_FALSE(flash->is_playing());
    // Exact values are expected, because the pose is set outright. Stopping the animation alone
    // would leave the envelope tilted and half clear.
    EXPECT_EQ(envelope->get_rotation(), 0);
    EXPECT_EQ(envelope->get_modulate(), Color(1, 1, 1, 1));
    EXPECT_TRUE(item->is_hovering());
}

// Runs the wish button against a recording opener, so what would be opened can be read back as a
// list.
TEST_F(LetterTest, TheWishButtonOpensOnlyASetHttpsAddress) {
    struct Case {
        const char* url;
        bool opens;
        const char* line;
    };
    const Case cases[] = {
        {"", false, "未设置商店地址"},
        {"http://store.example/featherfront", false, "只打开 https 网址"},
        {"https://store.example/featherfront", true, nullptr},
    };
    // Declared before the scoped installer, so it is destroyed after it and outlives its
    // installation.
    ff::test::TestUrlOpener opener;
    ScopedUrlOpener installed(opener);
    wait_for_logo();
    EXPECT_EQ(letter()->Store_Url, "") << "the shipped setting names no store yet";
    auto* wish = letter()->get_node_as<Control>("Paper/Wish_Button");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Both records are emptied each round, so an address or log line from an earlier case
        // cannot pass for this one's.
        opener.opened.clear();
        log().clear();
        letter()->Store_Url = c.url;
        menu()->show_Letter();
        click(wish);
        run_frames(12);
        // Compares the whole list: an accepted address must be opened exactly once and a refused
        // one not at all.
        EXPECT_EQ(opener.opened, c.opens ? std::vector<String>{c.url} : std::vector<String>{});
        if (c.line) {
            EXPECT_TRUE(log().contains(c.line));
        }
        // The wish button leaves the letter open, whether or not the address was accepted.
        EXPECT_TRUE(letter()->is_visible());
    }
}

// Runs both menu calls through a table of member pointers, since they differ only in the text they
// put on the radio.
TEST_F(MainMenuTest, TheMenusRadioCarriesTheInvitationAndTheAdvertNotice) {
    wait_for_logo();
    auto* radio = menu()->get_node_as<NPC_Communication_UI>("NPC_Communication_UI");
    ASSERT_NE(radio, nullptr);
    EXPECT_FALSE(radio->is_visible());
    struct Case {
        void (MainMenu::*call)();
        const char* text;
    };
    for (const Case& c : {Case{&MainMenu::show_invite_tip, "K_Multiplayer_0"}, Case{&MainMenu::on_ad_show, "广告已显示"}}) {
        SCOPED_TRACE(c.text);
        (menu()->*c.call)();
        run_frames(2);
        EXPECT_TRUE(radio->is_visible());
        EXPECT_EQ(radio->Current_Name, "K_ChickAdjutant");
        EXPECT_EQ(radio->Current_Icon, NPC_Communication_UI::ADJUTANT_ICON);
        // The radio may still be up from the first round, so this text is what tells the second
        // call apart.
        EXPECT_EQ(radio->Current_Text, c.text);
    }
}


// Starts without a menu, because the save folder is read as the menu opens and each test has to
// fill it first.
class SaveListTest : public MainMenuTest {
protected:
    bool start_with_main_menu() const override { return false; }
    // Creates the folder as needed, so a test that wants no folder must not call this.
    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(user_dir() / "saves");
        std::ofstream(user_dir() / "saves" / name) << text;
    }
    // Starts the main scene by hand and runs the frame after which the list can be read.
    void open_menu() {
        start_main_scene(tree(), MAIN_SCENE);
        run_frames(1);
        ASSERT_NE(menu(), nullptr);
    }
};

// Covers four kinds of entry: a record with a name is listed, plain text and a JSON array are
// logged as unusable, and a subfolder is passed over without a word.
TEST_F(SaveListTest, OneSaveBesideATextFileAndAFolderIsListedAndBothFilesAreLogged) {
    write("Anna", R"({"Name": "Anna", "Date": "2026-03-01 10:00"})");
    write("notes.txt", "not a save at all");
    write("list", "[1, 2, 3]");
    std::filesystem::create_directories(user_dir() / "saves" / "old");
    // A leftover entry shows that the listing replaces the shared list. Appending would give a
    // size of 2 below.
    game_data().SaveData_List.push_back(Variant("stale"));
    open_menu();
    MainMenu* m = menu();
    ASSERT_EQ(m->Save_Game_Array.size(), 1);
    EXPECT_EQ(m->Save_Game_Array.get(0).get<Dictionary>().get(Variant("Name")), Variant("Anna"));
    EXPECT_TRUE(m->has_Save_Game);
    EXPECT_TRUE(log().contains("找到存档：Anna"));
    EXPECT_TRUE(log().contains("不是可用的存档文件：notes.txt"));
    EXPECT_TRUE(log().contains("不是可用的存档文件：list"));
    EXPECT_FALSE(log().contains("old"));
    EXPECT_FALSE(log().contains("没有找到存档文件夹"));
    ASSERT_EQ(game_data().SaveData_List.size(), 1);
    EXPECT_EQ(game_data().SaveData_List.get(0), m->Save_Game_Array.get(0));
}

// The junk is 5,242,880 opening braces, text that would nest one level deeper with every byte and
// never closes.
TEST_F(SaveListTest, AHugeJunkFileBesideASaveIsLoggedAndSkippedButCountsAsAFile) {
    write("Anna", R"({"Name": "Anna"})");
    write("junk", std::string(5 * 1024 * 1024, '{'));
    open_menu();
    ASSERT_EQ(menu()->Save_Game_Array.size(), 1);
    EXPECT_TRUE(menu()->has_Save_Game);
    EXPECT_TRUE(log().contains("不是可用的存档文件：junk"));
    // The listing reads; it never deletes or rewrites.
    EXPECT_EQ(std::filesystem::file_size(user_dir() / "saves" / "junk"), 5u * 1024 * 1024);
}

// Separates two results of the listing: which records can be used, and whether the folder holds a
// file at all.
TEST_F(SaveListTest, NoFolderOrOnlyBrokenFilesListNothing) {
    struct Case {
        const char* name;
        bool make_folder;
        const char* file;  // null: none
        // True as soon as the folder holds a file, even one that cannot be listed.
        bool has_save;
        const char* line;
    };
    const Case cases[] = {
        {"no folder", false, nullptr, false, "没有找到存档文件夹"},
        {"empty folder", true, nullptr, false, nullptr},
        {"a record without a name", true, R"({"Date": "2026-03-01"})", true, "不是可用的存档文件：broken"},
        {"cut-off text", true, R"({"Name": "Ann)", true, "不是可用的存档文件：broken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from no folder, so a broken file from the case before cannot remain.
        std::filesystem::remove_all(user_dir() / "saves");
        if (c.make_folder) std::filesystem::create_directories(user_dir() / "saves");
        if (c.file) write("broken", c.file);
        log().clear();
        // The first case lists by opening the menu; later ones list again on the same menu, which
        // must also clear old results.
        if (!menu()) open_menu();
        else menu()->get_all_save_games();
        EXPECT_EQ(menu()->Save_Game_Array.size(), 0);
        EXPECT_EQ(menu()->has_Save_Game, c.has_save);
        EXPECT_EQ(game_data().SaveData_List.size(), 0);
        if (c.line) {
            EXPECT_TRUE(log().contains(c.line));
        }
        // An existing but empty folder is not reported as missing.
        EXPECT_EQ(log().contains("没有找到存档文件夹"), !c.make_folder);
    }
}

}  // namespace
}  // namespace ff::game::test
